#include "attribute_values.h"

#include <stdlib.h>
#include <string.h>

namespace KiteLib {

bool KiteIsTrue(LPCSTR pstrValue) { return pstrValue != NULL && _stricmp(pstrValue, "true") == 0; }

void KiteReadNumbers(LPCSTR pstrValue, LONG* numbers, int count)
{
    for (int i = 0; i < count; i++) numbers[i] = 0;
    if (pstrValue == NULL) return;
    const char* p = pstrValue;
    for (int i = 0; i < count; i++) {
        char* end = NULL;
        numbers[i] = strtol(p, &end, 10);
        p = end;
        if (*p == '\0') return;
        p++;
    }
}

RECT KiteReadRect(LPCSTR pstrValue)
{
    LONG n[4];
    KiteReadNumbers(pstrValue, n, 4);
    RECT rc = {n[0], n[1], n[2], n[3]};
    return rc;
}

SIZE KiteReadSize(LPCSTR pstrValue)
{
    LONG n[2];
    KiteReadNumbers(pstrValue, n, 2);
    SIZE sz = {n[0], n[1]};
    return sz;
}

DWORD KiteReadColour(LPCSTR pstrValue, bool bSkipBlanks)
{
    if (pstrValue == NULL) return 0;
    if (bSkipBlanks) {
        while (*pstrValue > '\0' && *pstrValue <= ' ') pstrValue++;
    }
    if (*pstrValue == '#') pstrValue++;
    return strtoul(pstrValue, NULL, 16);
}

}  // namespace KiteLib
