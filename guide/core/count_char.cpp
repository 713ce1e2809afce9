#include "count_char.h"

int CountChar(const char* text, char ch)
{
    if (!text) return 0;
    int count = 0;
    for (const char* p = text; *p; ++p)
        if (*p == ch) ++count;
    return count;
}
