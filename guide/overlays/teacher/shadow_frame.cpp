// The comparison window's look and movement: the drop shadow composed from
// its pieces and pushed as a per-pixel alpha layered window, its title, its
// dragging, and the picture window kept 10 pixels inside it.
#include <objidl.h>
#include <gdiplus.h>

#include "globals.h"
#include "image.h"
#include "teacher/shadow.h"
#include "teacher/shadow_tiles.h"
#include "teacher/teacher_messages.h"

namespace {

typedef BOOL(WINAPI* UpdateLayeredWindowFn)(HWND, HDC, POINT*, SIZE*, HDC, POINT*, COLORREF, BLENDFUNCTION*,
                                            DWORD);

// A top-down 32-bit surface, all zero (fully transparent).
HBITMAP CreateSurface(HDC dc, int w, int h, void** bits)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return CreateDIBSection(dc, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

int Clamp(int v, int low, int high)
{
    return v < low ? low : v > high ? high : v;
}

}  // namespace

BOOL CShadow::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    SetWindowText(kShadowWndTitle);
    m_strMainPicPath = m_strPicPath;
    g_ComparePicturePath = m_strPicPath;
    return FALSE;  // no focus given: the dialog would take the foreground from the editor
}

bool CShadow::FrameSize(int& width, int& height)
{
    CImage picture;
    if (FAILED(picture.Load(m_strPicPath))) return false;
    const int w = picture.GetWidth(), h = picture.GetHeight();
    if (m_pPicWnd) {
        // Exactly the picture window's size (as its paint sets it for this
        // picture) and 10 pixels on every side, so the shadow surrounds the
        // picture in the plain layout too.
        const bool pageList = m_pPicWnd->m_bStyleList && m_pPicWnd->m_nStyleCount > 1;
        width = w + (pageList ? 160 : 10) + 20;
        height = h + (pageList ? 50 : 35) + 20;
    } else {
        width = w + (m_bStyleList ? 180 : 10);
        height = h + (m_bStyleList ? 70 : 35);
    }
    return true;
}

void CShadow::ReleaseSurface()
{
    if (m_hMemDC) {
        if (m_hOldBitmap) SelectObject(m_hMemDC, m_hOldBitmap);
        DeleteDC(m_hMemDC);
    }
    if (m_hMemBitmap) DeleteObject(m_hMemBitmap);
    m_hMemDC = nullptr;
    m_hMemBitmap = nullptr;
    m_hOldBitmap = nullptr;
}

void CShadow::OnPaint()
{
    CPaintDC paint(this);  // nothing is drawn into it: the layered window shows the surface
    int w = 0, h = 0;
    if (FrameSize(w, h)) {
        m_nWndWidth = w;
        m_nWndHeight = h;
    }
    if (m_nWndWidth <= 0 || m_nWndHeight <= 0) {
        // No picture has loaded yet: the window's own size.
        CRect r;
        GetWindowRect(&r);
        m_nWndWidth = r.Width();
        m_nWndHeight = r.Height();
    }
    const int width = Clamp(m_nWndWidth, 1, kShadowSurface), height = Clamp(m_nWndHeight, 1, kShadowSurface);
    // Never activated: the learner's dialog beside it keeps the keyboard (and
    // stays the window in front that a step run again looks for).
    SetWindowPos(&wndTop, 0, 0, width, height, SWP_NOMOVE | SWP_NOACTIVATE);

    m_blend.BlendOp = AC_SRC_OVER;
    m_blend.BlendFlags = 0;
    m_blend.SourceConstantAlpha = 255;
    m_blend.AlphaFormat = AC_SRC_ALPHA;
    ModifyStyleEx(0, WS_EX_LAYERED);

    HDC windowDc = ::GetDC(m_hWnd);
    ReleaseSurface();
    m_hMemDC = CreateCompatibleDC(windowDc);
    void* bits = nullptr;
    m_hMemBitmap = CreateSurface(windowDc, kShadowSurface, kShadowSurface, &bits);
    if (m_hMemDC && m_hMemBitmap) {
        m_hOldBitmap = SelectObject(m_hMemDC, m_hMemBitmap);
        if (AfxStartGdiplus()) {
            // Drawn straight into the surface as premultiplied ARGB, the form
            // that the layered window's per-pixel alpha takes.
            Gdiplus::Bitmap surface(kShadowSurface, kShadowSurface, kShadowSurface * 4, PixelFormat32bppPARGB,
                                    static_cast<BYTE*>(bits));
            Gdiplus::Graphics graphics(&surface);
            DrawShadowPieces(graphics, width, height);
        }
        CRect window;
        GetWindowRect(&window);
        HMODULE user32 = LoadLibraryA("User32.DLL");
        auto update = user32 ? reinterpret_cast<UpdateLayeredWindowFn>(
                                   reinterpret_cast<void*>(GetProcAddress(user32, "UpdateLayeredWindow")))
                             : nullptr;
        if (update) {
            POINT destination = {window.left, window.top};
            SIZE size = {width, height};
            POINT source = {0, 0};
            update(m_hWnd, windowDc, &destination, &size, m_hMemDC, &source, 0, &m_blend, ULW_ALPHA);
        }
        if (user32) FreeLibrary(user32);
    }
    ::ReleaseDC(m_hWnd, windowDc);
}

void CShadow::OnMove(int, int)
{
    Default();
    if (!m_pPicWnd || !m_pPicWnd->m_hWnd) return;
    CRect r;
    GetWindowRect(&r);
    r.DeflateRect(10, 10);
    m_pPicWnd->MoveWindow(&r, TRUE);
}

LRESULT CShadow::OnNcHitTest(CPoint)
{
    LRESULT hit = Default();
    return hit == HTCLIENT ? HTCAPTION : hit;
}

void CShadow::OnClose()
{
    if (m_pPicWnd) {
        if (m_pPicWnd->m_hWnd) m_pPicWnd->SendMessage(WM_CLOSE);
        delete m_pPicWnd;
        m_pPicWnd = nullptr;
    }
    Default();
}
