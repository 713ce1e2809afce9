#include <windows.h>

#include "display_scale.h"
#include "globals.h"
#include "scoped.h"

double DisplayScaleForDpi(DWORD dpi)
{
    return dpi * 1.041666;
}

double GetAppliedDpi()
{
    ScopedRegKey key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop\\WindowMetrics", 0, KEY_READ, key.Out()) != ERROR_SUCCESS)
        return g_DisplayScalePercent;
    DWORD value = 0, type = 0, size = sizeof value;
    if (RegQueryValueExA(key, "AppliedDPI", nullptr, &type, (BYTE*)&value, &size) != ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof value || value == 0)
        return g_DisplayScalePercent;
    g_DisplayScalePercent = DisplayScaleForDpi(value);
    return g_DisplayScalePercent;
}
