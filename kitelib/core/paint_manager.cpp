// The paint manager's core: construction, binding to a window, the root of
// the control tree, destruction and the process-wide clean-up.
#include "paint_manager.h"

#include <objidl.h>
#include <gdiplus.h>

#include <mutex>

#include "control.h"
#include "control_factory.h"
#include "draw_info.h"
#include "render_engine.h"
#include "resource_manager.h"

namespace KiteLib {

CStdPtrArray CPaintManagerUI::m_aPreMessages;
TResInfo CPaintManagerUI::m_SharedResInfo;
PVOID CPaintManagerUI::m_pfnUpdateLayeredWindow = NULL;

namespace {
bool g_bProcessSetUp = false;
// Overlays and dialogs run message loops on threads of their own, and each
// binds and frees its managers there.
std::mutex g_preMessagesLock;
}

void CPaintManagerUI::AddPreMessage(CPaintManagerUI* pManager)
{
    std::lock_guard<std::mutex> hold(g_preMessagesLock);
    if (m_aPreMessages.Find(pManager) < 0) m_aPreMessages.Add(pManager);
}

void CPaintManagerUI::RemovePreMessage(CPaintManagerUI* pManager)
{
    std::lock_guard<std::mutex> hold(g_preMessagesLock);
    const int i = m_aPreMessages.Find(pManager);
    if (i >= 0) m_aPreMessages.Remove(i);
}

// A thread's messages are for its own windows, whose managers only this
// thread frees: the copy stays valid after the lock is let go, and a handler
// that opens or closes a window does not wait on another thread.
void CPaintManagerUI::ThisThreadsPreMessages(CStdPtrArray& aManagers)
{
    const DWORD thread = ::GetCurrentThreadId();
    std::lock_guard<std::mutex> hold(g_preMessagesLock);
    for (int i = 0; i < m_aPreMessages.GetSize(); i++) {
        CPaintManagerUI* pT = static_cast<CPaintManagerUI*>(m_aPreMessages[i]);
        if (::GetWindowThreadProcessId(pT->GetPaintWindow(), NULL) == thread) aManagers.Add(pT);
    }
}

tagTResInfo::tagTResInfo()
    : dwDisabledTextColor(0),
      dwTextColor(0),
      dwLinkColor(0),
      dwLinkHoverColor(0),
      dwSelectedBkColor(0),
      mFonts(83),
      mImages(83),
      mAttrLists(83),
      mStyles(83),
      mDrawInfos(83)
{
    DefaultFont.hFont = NULL;
    DefaultFont.nSize = 0;
    DefaultFont.bBold = false;
    DefaultFont.bUnderline = false;
    DefaultFont.bItalic = false;
    ZeroMemory(&DefaultFont.tmMetrics, sizeof(DefaultFont.tmMetrics));
}

namespace {

// The shared colours and the shared default font, set by the first manager
// of the process.
void SetUpSharedResources(TResInfo& shared)
{
    shared.dwDisabledTextColor = 0xFFA7A6AA;
    shared.dwTextColor = 0xFF000000;
    shared.dwLinkColor = 0xFF0000FF;
    shared.dwLinkHoverColor = 0xFFD3215F;
    shared.dwSelectedBkColor = 0xFFBAE4FF;

    LOGFONTA lf = {0};
    ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof(LOGFONTA), &lf);
    lf.lfCharSet = DEFAULT_CHARSET;
    HFONT hDefaultFont = ::CreateFontIndirectA(&lf);
    shared.DefaultFont.hFont = hDefaultFont;
    shared.DefaultFont.sFaceName = lf.lfFaceName;
    shared.DefaultFont.nSize = -lf.lfHeight;
    shared.DefaultFont.bBold = lf.lfWeight >= FW_BOLD;
    shared.DefaultFont.bUnderline = lf.lfUnderline == TRUE;
    shared.DefaultFont.bItalic = lf.lfItalic == TRUE;
    ZeroMemory(&shared.DefaultFont.tmMetrics, sizeof(shared.DefaultFont.tmMetrics));
}

}  // namespace

CPaintManagerUI::CPaintManagerUI()
    : CIDropTarget(NULL),
      m_hPaintWnd(NULL),
      m_hPaintDC(NULL),
      m_hOffscreenDC(NULL),
      m_hOffscreenBitmap(NULL),
      m_pOffscreenBits(NULL),
      m_pDpiScale(NULL),
      m_bShowDirtyRects(false),
      m_bGdiplusText(false),
      m_nTextRenderHint(0),
      m_uGdiplusToken(0),
      m_pGdiplusStartupInput(NULL),
      m_hTooltipWnd(NULL),
      m_nTooltipHoverMs(400),
      m_bCaretBlinkOn(false),
      m_bCaretShown(false),
      m_pCaretOwner(NULL),
      m_pRootControl(NULL),
      m_pFocusControl(NULL),
      m_pHoverControl(NULL),
      m_pClickControl(NULL),
      m_pKeyControl(NULL),
      m_nTimerSeq(0x1000),
      m_bFirstLayout(true),
      m_bRelayoutNeeded(false),
      m_bFocusNeeded(false),
      m_nWindowAlpha(255),
      m_bLayeredWnd(false),
      m_bMouseTracking(false),
      m_bHasCapture(false),
      m_bInPaint(false),
      m_bNotifyVirtualWnd(false),
      m_nFontHolds(0),
      m_mControlsByName(83),
      m_mOptionGroups(83),
      m_bSharedResOnly(false),
      m_bDragActive(false),
      m_hDragBitmap(NULL),
      m_bDropRegistered(false)
{
    ZeroMemory(&m_TooltipInfo, sizeof(m_TooltipInfo));
    ::SetRectEmpty(&m_rcCaret);
    m_ptLastMouse.x = m_ptLastMouse.y = -1;
    m_szMinTrack.cx = m_szMinTrack.cy = 0;
    m_szMaxTrack.cx = m_szMaxTrack.cy = 0;
    m_szInitial.cx = m_szInitial.cy = 0;
    ::SetRectEmpty(&m_rcResizeBorder);
    m_szCornerRound.cx = m_szCornerRound.cy = 0;
    ::SetRectEmpty(&m_rcCaptionArea);
    ::SetRectEmpty(&m_rcLayeredDirty);

    if (m_SharedResInfo.DefaultFont.sFaceName.IsEmpty()) SetUpSharedResources(m_SharedResInfo);
    m_WndRes.dwDisabledTextColor = m_SharedResInfo.dwDisabledTextColor;
    m_WndRes.dwTextColor = m_SharedResInfo.dwTextColor;
    m_WndRes.dwLinkColor = m_SharedResInfo.dwLinkColor;
    m_WndRes.dwLinkHoverColor = m_SharedResInfo.dwLinkHoverColor;
    m_WndRes.dwSelectedBkColor = m_SharedResInfo.dwSelectedBkColor;

    if (!g_bProcessSetUp) {
        g_bProcessSetUp = true;
        ::InitCommonControls();
        // Stays loaded for the process: the render engine takes its
        // alpha-blending and gradient functions from it.
        ::LoadLibraryA("msimg32.dll");
    }
    Gdiplus::GdiplusStartupInput* input = new Gdiplus::GdiplusStartupInput();
    m_pGdiplusStartupInput = input;
    Gdiplus::GdiplusStartup(&m_uGdiplusToken, input, NULL);
    CShadowUI::Initialize(m_hInstance);
}

CPaintManagerUI::~CPaintManagerUI()
{
    for (int i = 0; i < m_aPendingDelete.GetSize(); i++)
        delete static_cast<CControlUI*>(m_aPendingDelete[i]);
    m_aPendingDelete.Empty();
    for (int i = 0; i < m_aQueuedNotify.GetSize(); i++)
        delete static_cast<TNotifyUI*>(m_aQueuedNotify[i]);
    m_aQueuedNotify.Empty();

    m_mControlsByName.Resize(0);
    delete m_pRootControl;
    m_pRootControl = NULL;

    if (m_WndRes.DefaultFont.hFont != NULL) ::DeleteObject(m_WndRes.DefaultFont.hFont);
    m_WndRes.DefaultFont.hFont = NULL;
    m_nFontHolds = 1;
    ReleaseHeldFonts();
    RemoveWindowTables();
    RemoveAllDrawInfos();

    if (m_hTooltipWnd != NULL) ::DestroyWindow(m_hTooltipWnd);
    m_hTooltipWnd = NULL;
    for (int i = 0; i < m_aMemFonts.GetSize(); i++) ::RemoveFontMemResourceEx(static_cast<HANDLE>(m_aMemFonts[i]));
    m_aMemFonts.Empty();

    if (m_hOffscreenDC != NULL) ::DeleteDC(m_hOffscreenDC);
    if (m_hOffscreenBitmap != NULL) ::DeleteObject(m_hOffscreenBitmap);
    if (m_hPaintDC != NULL) ::ReleaseDC(m_hPaintWnd, m_hPaintDC);
    RevokeDropTarget();
    RemovePreMessage(this);
    if (m_hDragBitmap != NULL) ::DeleteObject(m_hDragBitmap);

    Gdiplus::GdiplusShutdown(m_uGdiplusToken);
    delete static_cast<Gdiplus::GdiplusStartupInput*>(m_pGdiplusStartupInput);
    delete m_pDpiScale;
    m_pDpiScale = NULL;
}

// The window's own fonts, images, styles, attribute lists, option groups and
// timers (never the shared tables).
void CPaintManagerUI::RemoveWindowTables()
{
    RemoveAllFonts();
    RemoveAllImages();
    RemoveAllStyle();
    RemoveAllDefaultAttributeList();
    RemoveAllOptionGroups();
    RemoveAllTimers();
}

STDMETHODIMP_(ULONG) CPaintManagerUI::AddRef()
{
    return static_cast<ULONG>(::InterlockedIncrement(&m_cRefCount));
}

STDMETHODIMP_(ULONG) CPaintManagerUI::Release()
{
    const long count = ::InterlockedDecrement(&m_cRefCount);
    return static_cast<ULONG>(count < 0 ? 0 : count);
}

// Binding again to the same window only forgets the window's tables; binding
// to another window first lets go of the old one (its DC and its drop-target
// registration), so the manager stays listed once.
void CPaintManagerUI::Init(HWND hWnd, LPCSTR pstrName)
{
    m_mControlsByName.Resize(83);
    RemoveWindowTables();

    m_sManagerName.Empty();
    if (pstrName != NULL) m_sManagerName = pstrName;

    if (m_hPaintWnd != hWnd) {
        RevokeDropTarget();
        if (m_hPaintDC != NULL) ::ReleaseDC(m_hPaintWnd, m_hPaintDC);
        if (m_hOffscreenDC != NULL) ::DeleteDC(m_hOffscreenDC);
        if (m_hOffscreenBitmap != NULL) ::DeleteObject(m_hOffscreenBitmap);
        m_hOffscreenDC = NULL;
        m_hOffscreenBitmap = NULL;
        m_pOffscreenBits = NULL;
        // A window object made anew after its native window ended: the old
        // tree belonged to that window; the new one is built from the skin
        // again, and the skin's size must reach the new window.
        CControlUI* pOldRoot = m_hPaintWnd != NULL ? m_pRootControl : NULL;
        if (pOldRoot != NULL) m_pRootControl = NULL;
        m_hPaintWnd = hWnd;
        m_hPaintDC = ::GetDC(hWnd);
        if (pOldRoot != NULL) AddDelayedCleanup(pOldRoot);
        AddPreMessage(this);
    }
    SetTargetWnd(hWnd);
    InitDragDrop();
}

bool CPaintManagerUI::AttachDialog(CControlUI* pControl)
{
    m_Shadow.Create(this);
    SetFocus(NULL);
    m_pKeyControl = NULL;
    m_pHoverControl = NULL;
    m_pClickControl = NULL;
    if (m_pRootControl != NULL) {
        m_aPostPainters.Empty();
        AddDelayedCleanup(m_pRootControl);
    }
    m_pRootControl = pControl;
    m_bFirstLayout = true;
    m_bRelayoutNeeded = true;
    m_bFocusNeeded = true;
    return InitControls(pControl);
}

void CPaintManagerUI::Term()
{
    CControlFactory* pFactory = CControlFactory::GetInstance();
    if (pFactory != NULL) pFactory->Release();
    CResourceManager* pResourceManager = CResourceManager::GetInstance();
    if (pResourceManager != NULL) pResourceManager->Release();

    RemoveAllImagesOf(m_SharedResInfo);
    RemoveAllFontsOf(m_SharedResInfo);
    if (m_SharedResInfo.DefaultFont.hFont != NULL) ::DeleteObject(m_SharedResInfo.DefaultFont.hFont);
    m_SharedResInfo.DefaultFont.hFont = NULL;
    m_SharedResInfo.DefaultFont.sFaceName.Empty();  // the next manager sets it up again
    RemoveAllTextsOf(m_SharedResInfo.mStyles);
    RemoveAllTextsOf(m_SharedResInfo.mAttrLists);

    if (m_bCachedResourceZip && m_hResourceZip != NULL) {
        KiteZipClose(m_hResourceZip);
        m_hResourceZip = NULL;
    }
}

}  // namespace KiteLib
