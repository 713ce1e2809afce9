// The shadow window: its settings, its creation beside the framework window,
// the framework window's messages it follows, and the picture it shows.
//
// The two revisions differ in the ranges of the settings and in how closely
// the shadow follows its window: the shared library shows it again after
// every position change and on every move, and places the image form by the
// offsets too.
#include "shadow.h"

#include "lock.h"
#include "paint_manager.h"
#include "render_engine.h"

namespace KiteLib {

namespace {

const char kShadowClassName[] = "ZorpaShadowWnd";

#if KITE_SHARED_REVISION
const int kMaxSize = 20;
const int kMaxSharpness = 20;
#else
const int kMaxSize = 35;
const int kMaxSharpness = 35;
#endif

// A memory DC holding a bottom-up 32-bit DIB section; released on scope exit.
class ShadowSurface {
public:
    ShadowSurface(int width, int height) : m_hDC(NULL), m_hBitmap(NULL), m_hOld(NULL), m_pBits(NULL)
    {
        BITMAPINFO bmi = {};
        bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bmi.bmiHeader.biWidth = width;
        bmi.bmiHeader.biHeight = height;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        bmi.bmiHeader.biCompression = BI_RGB;
        bmi.bmiHeader.biSizeImage = static_cast<DWORD>(width) * height * 4;
        void* pBits = NULL;
        m_hBitmap = ::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
        m_hDC = ::CreateCompatibleDC(NULL);
        if (m_hBitmap != NULL && m_hDC != NULL) {
            m_hOld = ::SelectObject(m_hDC, m_hBitmap);
            m_pBits = static_cast<UINT32*>(pBits);
        }
    }
    ~ShadowSurface()
    {
        if (m_hOld != NULL) ::SelectObject(m_hDC, m_hOld);
        if (m_hBitmap != NULL) ::DeleteObject(m_hBitmap);
        if (m_hDC != NULL) ::DeleteDC(m_hDC);
    }
    bool IsValid() const { return m_pBits != NULL; }
    HDC DC() const { return m_hDC; }
    UINT32* Bits() const { return m_pBits; }

private:
    ShadowSurface(const ShadowSurface&);
    ShadowSurface& operator=(const ShadowSurface&);
    HDC m_hDC;
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOld;
    UINT32* m_pBits;
};

}  // namespace

bool CShadowUI::s_bHasInit = false;
HINSTANCE CShadowUI::s_hInstance = NULL;

CShadowUI::CShadowUI()
    : m_pManager(NULL),
      m_hWnd(NULL),
      m_hParent(NULL),
      m_OriParentProc(0),
      m_Status(0),
      m_bIsImageMode(false),
      m_bIsShowShadow(false),
      m_nDarkness(150),
      m_nSharpness(5),
      m_nSize(0),
      m_nxOffset(0),
      m_nyOffset(0),
      m_WndSize(0),
      m_bUpdate(false),
      m_Color(RGB(0, 0, 0))
{
    ::SetRectEmpty(&m_rcShadowCorner);
}

// A shadow that goes while its window lives lets go of the window first, so
// the window's procedure never reaches a freed shadow.
CShadowUI::~CShadowUI()
{
    if (m_hParent == NULL) return;
    RemoveShadow(m_hParent, this);
    if (::IsWindow(m_hParent) &&
        ::GetWindowLongPtr(m_hParent, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(ParentProc))
        ::SetWindowLongPtr(m_hParent, GWLP_WNDPROC, m_OriParentProc);
    if (m_hWnd != NULL && ::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
}

bool CShadowUI::Initialize(HINSTANCE hInstance)
{
    if (s_bHasInit) return false;
    s_hInstance = hInstance != NULL ? hInstance : ::GetModuleHandle(NULL);
    WNDCLASSEXA wcex = {};
    wcex.cbSize = sizeof(WNDCLASSEXA);
    wcex.style = CS_HREDRAW | CS_VREDRAW;
    wcex.lpfnWndProc = DefWindowProcA;
    wcex.hInstance = s_hInstance;
    wcex.hCursor = ::LoadCursor(NULL, IDC_ARROW);
    wcex.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wcex.lpszClassName = kShadowClassName;
    ::RegisterClassExA(&wcex);
    s_bHasInit = true;
    return true;
}

namespace {

// Made on first use (the compiler guards a local static's construction), kept
// to process exit.
CLockCS& ShadowMapLock()
{
    static CLockCS s_lock;
    return s_lock;
}

}  // namespace

std::map<HWND, CShadowUI*>& CShadowUI::GetShadowMap()
{
    static std::map<HWND, CShadowUI*> s_Shadowmap;
    return s_Shadowmap;
}

CShadowUI* CShadowUI::FindShadow(HWND hParent)
{
    CAutoLock hold(ShadowMapLock());
    std::map<HWND, CShadowUI*>::const_iterator it = GetShadowMap().find(hParent);
    return it != GetShadowMap().end() ? it->second : NULL;
}

bool CShadowUI::AddShadow(HWND hParent, CShadowUI* pShadow)
{
    CAutoLock hold(ShadowMapLock());
    return GetShadowMap().insert(std::make_pair(hParent, pShadow)).second;
}

void CShadowUI::RemoveShadow(HWND hParent, const CShadowUI* pOnly)
{
    CAutoLock hold(ShadowMapLock());
    std::map<HWND, CShadowUI*>& shadows = GetShadowMap();
    std::map<HWND, CShadowUI*>::iterator it = shadows.find(hParent);
    if (it != shadows.end() && (pOnly == NULL || it->second == pOnly)) shadows.erase(it);
}

// --- Settings -----------------------------------------------------------------------------

void CShadowUI::ShowShadow(bool bShow) { m_bIsShowShadow = bShow; }

bool CShadowUI::IsShowShadow() const { return m_bIsShowShadow; }

// A setting that changes a visible shadow shows at once.
#define KITE_SHADOW_CHANGED()                                                          \
    do {                                                                               \
        if (m_hWnd != NULL && (m_Status & SS_VISABLE) != 0) Update(::GetParent(m_hWnd)); \
    } while (0)

bool CShadowUI::SetSize(int NewSize)
{
    if (NewSize > kMaxSize || NewSize < -kMaxSize) return false;
    m_nSize = static_cast<signed char>(NewSize);
    KITE_SHADOW_CHANGED();
    return true;
}

bool CShadowUI::SetSharpness(unsigned int NewSharpness)
{
    if (NewSharpness > static_cast<unsigned int>(kMaxSharpness)) return false;
    m_nSharpness = static_cast<unsigned char>(NewSharpness);
    KITE_SHADOW_CHANGED();
    return true;
}

bool CShadowUI::SetDarkness(unsigned int NewDarkness)
{
    if (NewDarkness > 255) return false;
    m_nDarkness = static_cast<unsigned char>(NewDarkness);
    KITE_SHADOW_CHANGED();
    return true;
}

bool CShadowUI::SetPosition(int NewXOffset, int NewYOffset)
{
    if (NewXOffset > kMaxSize || NewXOffset < -kMaxSize || NewYOffset > kMaxSize || NewYOffset < -kMaxSize)
        return false;
    m_nxOffset = static_cast<signed char>(NewXOffset);
    m_nyOffset = static_cast<signed char>(NewYOffset);
    KITE_SHADOW_CHANGED();
    return true;
}

bool CShadowUI::SetColor(DWORD NewColor)
{
    m_Color = NewColor;
    KITE_SHADOW_CHANGED();
    return true;
}

bool CShadowUI::SetImage(LPCSTR szImage)
{
    if (szImage == NULL) return false;
    m_bIsImageMode = true;
    m_sShadowImage = szImage;
    KITE_SHADOW_CHANGED();
    return true;
}

bool CShadowUI::SetShadowCorner(RECT rcCorner)
{
    if (rcCorner.left < 0 || rcCorner.top < 0 || rcCorner.right < 0 || rcCorner.bottom < 0) return false;
    m_rcShadowCorner = rcCorner;
    KITE_SHADOW_CHANGED();
    return true;
}

#undef KITE_SHADOW_CHANGED

bool CShadowUI::CopyShadow(CShadowUI* pShadow)
{
#if KITE_SHARED_REVISION
    pShadow->SetSize(m_nSize);
    pShadow->SetSharpness(m_nSharpness);
    pShadow->SetDarkness(m_nDarkness);
    pShadow->SetColor(m_Color);
    pShadow->SetPosition(m_nxOffset, m_nyOffset);
    if (m_bIsImageMode) {
        pShadow->SetSize(m_nSize);
        pShadow->SetImage(m_sShadowImage);
        pShadow->SetShadowCorner(m_rcShadowCorner);
    }
#else
    if (m_bIsImageMode) {
        pShadow->SetImage(m_sShadowImage);
        pShadow->SetShadowCorner(m_rcShadowCorner);
        pShadow->SetSize(m_nSize);
    } else {
        pShadow->SetSize(m_nSize);
        pShadow->SetSharpness(m_nSharpness);
        pShadow->SetDarkness(m_nDarkness);
        pShadow->SetColor(m_Color);
        pShadow->SetPosition(m_nxOffset, m_nyOffset);
    }
    pShadow->ShowShadow(m_bIsShowShadow);
#endif
    return true;
}

// --- The window -------------------------------------------------------------------------------

void CShadowUI::ShowShadowWindow(int nCmdShow)
{
    ::ShowWindow(m_hWnd, nCmdShow);
    m_Status |= SS_VISABLE | SS_PARENTVISIBLE;
}

void CShadowUI::HideShadowWindow()
{
    ::ShowWindow(m_hWnd, SW_HIDE);
    m_Status &= ~SS_VISABLE;
}

POINT CShadowUI::Placement(const RECT& rcParent) const
{
    POINT pt = {rcParent.left - m_nSize, rcParent.top - m_nSize};
#if !KITE_SHARED_REVISION
    if (m_bIsImageMode) return pt;
#endif
    pt.x += m_nxOffset;
    pt.y += m_nyOffset;
    return pt;
}

// A window gets one shadow: a second Create for the same window is ignored
// (it would replace the window's procedure by itself).
void CShadowUI::Create(CPaintManagerUI* pPaintManager)
{
    if (!m_bIsShowShadow || pPaintManager == NULL) return;
    HWND hParentWnd = pPaintManager->GetPaintWindow();
    if (hParentWnd == NULL || !AddShadow(hParentWnd, this)) return;
    m_pManager = pPaintManager;
    m_hParent = hParentWnd;

    const LONG_PTR lParentStyle = ::GetWindowLongPtr(hParentWnd, GWL_STYLE);
    m_hWnd = ::CreateWindowExA(WS_EX_LAYERED | WS_EX_TRANSPARENT, kShadowClassName, NULL,
                               WS_POPUPWINDOW | (static_cast<DWORD>(lParentStyle) & WS_CAPTION), CW_USEDEFAULT, 0, 0,
                               0, hParentWnd, NULL, s_hInstance, NULL);
    if ((lParentStyle & WS_VISIBLE) == 0) {
        m_Status = SS_ENABLED;
    } else if ((lParentStyle & (WS_MAXIMIZE | WS_MINIMIZE)) != 0) {
        m_Status = SS_ENABLED | SS_PARENTVISIBLE;
    } else {
        m_Status = SS_ENABLED | SS_VISABLE | SS_PARENTVISIBLE;
#if KITE_SHARED_REVISION
        ::ShowWindow(m_hWnd, SW_SHOWNA);
#else
        ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
#endif
        Update(hParentWnd);
    }
    m_OriParentProc = ::GetWindowLongPtr(hParentWnd, GWLP_WNDPROC);
    ::SetWindowLongPtr(hParentWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ParentProc));
}

LRESULT CALLBACK CShadowUI::ParentProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // The lock is not held while the window's messages run: they may reach
    // windows of other threads. Only this window's thread removes its shadow.
    CShadowUI* pShadow = FindShadow(hwnd);
    if (pShadow == NULL) return ::DefWindowProcA(hwnd, uMsg, wParam, lParam);
    return pShadow->MyParentProc(hwnd, uMsg, wParam, lParam);
}

void CShadowUI::FollowZOrder(HWND hParent, UINT uFlags)
{
    ::SetWindowPos(m_hWnd, hParent, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | uFlags);
}

LRESULT CShadowUI::MyParentProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const WNDPROC pfnPrevious = reinterpret_cast<WNDPROC>(m_OriParentProc);
    RECT rcParent = {0, 0, 0, 0};
    switch (uMsg) {
#if KITE_SHARED_REVISION
    case WM_NCACTIVATE:
        FollowZOrder(hwnd, SWP_NOACTIVATE);
        break;
    case WM_WINDOWPOSCHANGED:
        FollowZOrder(hwnd, SWP_NOACTIVATE);
        if (::IsWindowVisible(hwnd) && !::IsZoomed(hwnd) && !::IsIconic(hwnd)) {
            ShowShadowWindow(SW_SHOWNOACTIVATE);
            Update(hwnd);
        }
        break;
    case WM_MOVE: {
        ::GetWindowRect(hwnd, &rcParent);
        const POINT pt = Placement(rcParent);
        ::SetWindowPos(m_hWnd, hwnd, pt.x, pt.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        break;
    }
#else
    case WM_ACTIVATEAPP:
    case WM_NCACTIVATE:
        FollowZOrder(hwnd, SWP_NOREDRAW | SWP_NOACTIVATE);
        break;
    case WM_MOVE:
        if ((m_Status & SS_VISABLE) == 0) break;
        // fall through: placed as after a position change
    case WM_WINDOWPOSCHANGED: {
        ::GetWindowRect(hwnd, &rcParent);
        const POINT pt = Placement(rcParent);
        ::SetWindowPos(m_hWnd, hwnd, pt.x, pt.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
        break;
    }
#endif
    case WM_SIZE:
        if ((m_Status & SS_ENABLED) == 0) break;
        if (wParam == SIZE_MAXIMIZED || wParam == SIZE_MINIMIZED) {
            HideShadowWindow();
        } else if ((m_Status & SS_PARENTVISIBLE) != 0) {
#if KITE_SHARED_REVISION
            if ((m_Status & SS_VISABLE) == 0 && !::IsZoomed(hwnd) && !::IsIconic(hwnd))
                ShowShadowWindow(SW_SHOWNOACTIVATE);
#endif
            // A larger window is drawn at its next paint, a smaller one at once.
            if (LOWORD(lParam) > LOWORD(m_WndSize) || HIWORD(lParam) > HIWORD(m_WndSize)) m_bUpdate = true;
            else Update(hwnd);
#if !KITE_SHARED_REVISION
            if ((m_Status & SS_VISABLE) == 0) ShowShadowWindow(SW_SHOWNOACTIVATE);
#endif
        }
        m_WndSize = lParam;
        break;
    case WM_PAINT:
        if (m_bUpdate) {
            Update(hwnd);
            m_bUpdate = false;
        }
        break;
    case WM_EXITSIZEMOVE:
#if !KITE_SHARED_REVISION
        if ((m_Status & SS_VISABLE) != 0)
#endif
            Update(hwnd);
        break;
    case WM_SHOWWINDOW: {
        if ((m_Status & SS_ENABLED) == 0) break;
#if KITE_SHARED_REVISION
        const LRESULT lResult = ::CallWindowProcA(pfnPrevious, hwnd, uMsg, wParam, lParam);
        if (!wParam) {
            HideShadowWindow();
            m_Status &= ~SS_PARENTVISIBLE;
        } else if (!::IsZoomed(hwnd) && !::IsIconic(hwnd)) {
            ShowShadowWindow(SW_SHOWNOACTIVATE);
            Update(hwnd);
        }
        return lResult;
#else
        if (!wParam) {
            HideShadowWindow();
            m_Status &= ~SS_PARENTVISIBLE;
        } else if ((m_Status & SS_PARENTVISIBLE) == 0) {
            m_bUpdate = true;
            ShowShadowWindow(SW_SHOWNOACTIVATE);
        }
        break;
#endif
    }
    case WM_DESTROY:
        ::DestroyWindow(m_hWnd);
        m_hWnd = NULL;
        break;
    case WM_NCDESTROY:
#if KITE_SHARED_REVISION
        m_Status = 0;
#endif
        RemoveShadow(hwnd);
        m_hParent = NULL;
        break;
    default:
        break;
    }
    return ::CallWindowProcA(pfnPrevious, hwnd, uMsg, wParam, lParam);
}

// --- The picture -------------------------------------------------------------------------------

void CShadowUI::Update(HWND hParent)
{
    if (!m_bIsShowShadow || (m_Status & SS_VISABLE) == 0 || m_hWnd == NULL) return;
    RECT rcParent = {0, 0, 0, 0};
    ::GetWindowRect(hParent, &rcParent);
    const int nShadWndWid = rcParent.right - rcParent.left + m_nSize * 2;
    const int nShadWndHei = rcParent.bottom - rcParent.top + m_nSize * 2;
#if !KITE_SHARED_REVISION
    if (m_bIsImageMode ? m_sShadowImage.IsEmpty() : m_nSize == 0) return;
#endif
    if (nShadWndWid <= 0 || nShadWndHei <= 0) return;

    // Nothing is drawn into a surface that could not be made.
    ShadowSurface surface(nShadWndWid, nShadWndHei);
    if (!surface.IsValid()) return;
    if (m_bIsImageMode) {
        const tagTImageInfo* data =
            m_pManager != NULL ? m_pManager->GetImageEx(m_sShadowImage, NULL, 0, false, NULL) : NULL;
        if (data == NULL) return;
        const RECT rcPaint = {0, 0, nShadWndWid, nShadWndHei};
        const RECT rcBmpPart = {0, 0, data->nWidth, data->nHeight};
        CRenderEngine::DrawImage(surface.DC(), data->hBitmap, rcPaint, rcPaint, rcBmpPart, m_rcShadowCorner,
                                 data->bHasAlpha, 255, true, false, false);
    } else {
        ZeroMemory(surface.Bits(), static_cast<size_t>(nShadWndWid) * nShadWndHei * 4);
        MakeShadow(surface.Bits(), hParent, &rcParent);
    }

    POINT ptDst = Placement(rcParent);
    POINT ptSrc = {0, 0};
    SIZE szWnd = {nShadWndWid, nShadWndHei};
    BLENDFUNCTION blendPixelFunction = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    ::MoveWindow(m_hWnd, ptDst.x, ptDst.y, nShadWndWid, nShadWndHei, FALSE);
    ::UpdateLayeredWindow(m_hWnd, NULL, &ptDst, &szWnd, surface.DC(), &ptSrc, 0, &blendPixelFunction, ULW_ALPHA);
}

void CShadowUI::MakeShadow(UINT32* pShadBits, HWND hParent, RECT* rcParent)
{
    HRGN hParentRgn = ::CreateRectRgn(0, 0, 0, 0);
    ::GetWindowRgn(hParent, hParentRgn);
    const TShadowShape shape = {m_nSize, m_nSharpness, m_nDarkness, m_nxOffset, m_nyOffset, m_Color};
    KiteComputeShadow(reinterpret_cast<DWORD*>(pShadBits), rcParent->right - rcParent->left,
                      rcParent->bottom - rcParent->top, hParentRgn, shape);
    ::DeleteObject(hParentRgn);
}

DWORD CShadowUI::PreMultiply(COLORREF cl, unsigned char nAlpha) { return KiteShadowPreMultiply(cl, nAlpha); }

}  // namespace KiteLib
