// DPI scaling: skins are written for 96 DPI; a scale object turns skin units
// into device pixels (and back) for one window, in whole percentages.
#pragma once

#include <windows.h>

#include "kite_export.h"
#include "kite_string.h"

namespace KiteLib {

// Awareness values, as the system's PROCESS_DPI_AWARENESS.
enum {
    KITE_DPI_UNAWARE = 0,
    KITE_DPI_SYSTEM_AWARE = 1,
    KITE_DPI_PER_MONITOR_AWARE = 2,
};

class KITELIB_API CDpiScale {
public:
    CDpiScale();

    int GetDPI() const;
    int GetScale() const;
    void SetScale(int dpi);

    int GetAwareness() const;
    void SetAwareness(int awareness);

    int Scale(int value) const;
    int ScaleBack(int value) const;
    RECT Scale(RECT rc) const;
    void Scale(RECT* rc) const;
    void ScaleBack(RECT* rc) const;
    void Scale(POINT* pt) const;
    POINT Scale(POINT pt) const;
    void Scale(SIZE* sz) const;
    SIZE Scale(SIZE sz) const;

#if KITE_SHARED_REVISION
    // The shared library keeps one scale for the whole process and can ask and
    // set the process's awareness through Shcore.dll (loaded by name).
    static CDpiScale* GetProcessScale();
    static int GetProcessDPIAwareness();  // -1 when it cannot be read
    static bool SetProcessDPIAwareness(int awareness);
#endif

private:
    int EffectiveScale() const;

    int m_nScale;        // per-monitor scale in percent
    int m_nSystemScale;  // fixed by the first SetScale
    int m_nAwareness;
};

// The image file for a DPI scale: at 150 percent "img\\btn.png" becomes
// "img\\btn@150.png". Only the extension's dot takes the scale (dots in folder
// names and earlier in the file name stay), a name that already carries it is
// left alone, and at 100 percent or without an extension the name is unchanged.
KITELIB_API CKiteString DpiImageName(const char* name, int scale);

}  // namespace KiteLib
