// CShadowUI: the soft drop shadow of a framework window. Every paint manager
// has one; a skin switches it on. It is then a layered, click-through pop-up
// window owned by the framework window, following it through the framework
// window's window procedure (subclassed) on every move, size, show, hide and
// activation. Its picture is computed from the window's region (darkness,
// blur width, size, offset, colour) or drawn from a skin image as a
// nine-part frame with an empty middle.
//   shadow.cpp          settings, the shadow window and following the parent
//   shadow_picture.cpp  the computed picture
#pragma once

#include <windows.h>

#include <map>

#include "kite_export.h"
#include "kite_string.h"

namespace KiteLib {

class CPaintManagerUI;

// The settings that shape a computed shadow.
struct KITELIB_API TShadowShape {
    int size;         // pixels the shadow exceeds the window on each side
    int sharpness;    // width of the blurred border
    int darkness;     // alpha of the shadow's core, 0..255
    int xOffset;
    int yOffset;
    DWORD colour;     // 0xAARRGGBB; the alpha byte is not used
};

// Computes a shadow picture into pixels: a bottom-up 32-bit premultiplied
// bitmap of (width + 2 size) x (height + 2 size) pixels, all zero on entry.
// region is the window's region in window coordinates (NULL or empty: no
// outline, the picture stays transparent).
KITELIB_API void KiteComputeShadow(DWORD* pixels, int width, int height, HRGN region, const TShadowShape& shape);

// A colour's red, green and blue each multiplied by alpha / 255 (truncated),
// in place; the top byte is 0.
DWORD KiteShadowPreMultiply(DWORD colour, unsigned char alpha);

class KITELIB_API CShadowUI {
public:
    CShadowUI();
    virtual ~CShadowUI();

    // Registers the shadow window class once per process.
    static bool Initialize(HINSTANCE hInstance);

    void ShowShadow(bool bShow);
    bool IsShowShadow() const;
    bool SetSize(int NewSize = 0);
    bool SetSharpness(unsigned int NewSharpness = 5);
    bool SetDarkness(unsigned int NewDarkness = 200);
    bool SetPosition(int NewXOffset = 5, int NewYOffset = 5);
    bool SetColor(DWORD NewColor = 0);
    bool SetImage(LPCSTR szImage);
    bool SetShadowCorner(RECT rcCorner);
    bool CopyShadow(CShadowUI* pShadow);

    // Creates the shadow window for the manager's window (with the shadow on).
    void Create(CPaintManagerUI* pPaintManager);

    // The shadow window (NULL while there is none), for tests and owners.
    HWND GetShadowWindow() const { return m_hWnd; }
    // Redraws the shadow for the window's current rectangle; nothing while
    // the shadow is off or hidden.
    void Update(HWND hParent);

protected:
    enum ShadowStatus {
        SS_ENABLED = 1,        // attached to its window
        SS_VISABLE = 1 << 1,   // the shadow window is shown
        SS_PARENTVISIBLE = 1 << 2,
    };

    // The shadows by the window they follow. Every UI thread's windows share
    // the one map, so it is only ever touched under its lock, one call each.
    static std::map<HWND, CShadowUI*>& GetShadowMap();
    static CShadowUI* FindShadow(HWND hParent);
    // False, and nothing recorded, when the window already has a shadow.
    static bool AddShadow(HWND hParent, CShadowUI* pShadow);
    // Forgets the window's shadow; with pOnly, only when it is that one.
    static void RemoveShadow(HWND hParent, const CShadowUI* pOnly = NULL);
    static LRESULT CALLBACK ParentProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    LRESULT MyParentProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    void MakeShadow(UINT32* pShadBits, HWND hParent, RECT* rcParent);
    static DWORD PreMultiply(COLORREF cl, unsigned char nAlpha);

    // Where the shadow window goes for the parent's window rectangle.
    POINT Placement(const RECT& rcParent) const;
    void ShowShadowWindow(int nCmdShow);
    void HideShadowWindow();
    void FollowZOrder(HWND hParent, UINT uFlags);

    static bool s_bHasInit;
    static HINSTANCE s_hInstance;

    CPaintManagerUI* m_pManager;
    HWND m_hWnd;
    HWND m_hParent;  // the window followed (its procedure is replaced)
    LONG_PTR m_OriParentProc;
    BYTE m_Status;
    bool m_bIsImageMode;
    bool m_bIsShowShadow;
    unsigned char m_nDarkness;
    unsigned char m_nSharpness;
    signed char m_nSize;
    signed char m_nxOffset;
    signed char m_nyOffset;
    LPARAM m_WndSize;
    bool m_bUpdate;
    DWORD m_Color;
    CKiteString m_sShadowImage;
    RECT m_rcShadowCorner;

private:
    CShadowUI(const CShadowUI&);
    CShadowUI& operator=(const CShadowUI&);
};

}  // namespace KiteLib
