/*
 * Decides whether a text may serve as a single file name. The narrow overload converts to UTF-16
 * and hands over to the wide one, which refuses bad characters and shapes and asks IsDeviceName
 * last.
 */
#include "files/file_name.h"

#include <windows.h>

#include <cwctype>

#include "text/code_page.h"

bool IsDeviceName(const std::wstring& name) {
    // Only the part before the first dot counts, less its trailing blanks: "con .txt" is reduced
    // to "con", raised to "CON" and recognised.
    std::wstring base = name.substr(0, name.find(L'.'));
    while (!base.empty() && base.back() == L' ') base.pop_back();
    for (wchar_t& c : base) c = (wchar_t)towupper(c);
    for (const wchar_t* device : {L"CON", L"PRN", L"AUX", L"NUL"})
        if (base == device) return true;
    // Exactly four characters with a digit from 1 to 9: "lpt1.txt" is a device, "COM0" and "COM10"
    // are not.
    return base.size() == 4 && (base.compare(0, 3, L"COM") == 0 || base.compare(0, 3, L"LPT") == 0) &&
           base[3] >= L'1' && base[3] <= L'9';
}

bool IsPlainFileName(const std::wstring& name) {
    if (name.empty() || name.find(L"..") != std::wstring::npos) return false;
    for (wchar_t c : name)
        if (c < 0x20 || wcschr(L"\\/:*?\"<>|", c)) return false;
    if (name.find_first_not_of(L". ") == std::wstring::npos) return false;
    return !IsDeviceName(name);
}

bool IsPlainFileName(const char* name) {
    if (!name || !*name) return false;
    // An incomplete character (a lone lead byte) is dropped by the path
    // functions, so "..\x81" would name the folder above.
    if (MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, name, -1, nullptr, 0) <= 0) return false;
    std::wstring wide = AnsiToWide(name);
    return !wide.empty() && IsPlainFileName(wide);
}
