// CShadowUI: the layered drop shadow that follows a framework window. Every
// paint manager has one as a member; it stays off (and draws nothing) until a
// skin switches it on. This is the part the paint manager calls: the class
// preparation, attaching to the manager's window and the redraw after a layout.
#pragma once

#include <windows.h>

#include "kite_export.h"

namespace KiteLib {

class CPaintManagerUI;

class KITELIB_API CShadowUI {
public:
    CShadowUI();
    ~CShadowUI();

    // Prepares the shadow window class once per process.
    static bool Initialize(HINSTANCE hInstance);
    // With the shadow on, creates its window for the manager's window.
    void Create(CPaintManagerUI* pPaintManager);
    // Redraws the shadow for the window's current rectangle (nothing while off).
    void Update(HWND hParent);

    void ShowShadow(bool bShow);
    bool IsShowShadow() const;

private:
    CShadowUI(const CShadowUI&);
    CShadowUI& operator=(const CShadowUI&);

    static bool s_bHasInitialized;
    bool m_bIsShowShadow;
    HWND m_hWnd;  // the shadow window, NULL while there is none
    CPaintManagerUI* m_pManager;
};

}  // namespace KiteLib
