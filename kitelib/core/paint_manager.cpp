// The per-window part of the paint manager: binding, DPI object, drop target
// and keyboard pre-processing.
#include "paint_manager.h"

#include <commctrl.h>
#include <objidl.h>
#include <gdiplus.h>
#include <shellapi.h>

namespace KiteLib {

CStdPtrArray CPaintManagerUI::m_aPreMessages;

namespace {
bool g_bProcessSetUp = false;
}

// --- Construction and binding -----------------------------------------------

CPaintManagerUI::CPaintManagerUI()
    : CIDropTarget(NULL),
      m_hPaintWnd(NULL),
      m_hPaintDC(NULL),
      m_pDpiScale(NULL),
      m_uGdiplusToken(0),
      m_pGdiplusStartupInput(NULL),
      m_bDragActive(false),
      m_hDragBitmap(NULL)
{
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
}

CPaintManagerUI::~CPaintManagerUI()
{
    if (m_hPaintDC != NULL) ::ReleaseDC(m_hPaintWnd, m_hPaintDC);
    m_aPreMessages.Remove(m_aPreMessages.Find(this));
    if (m_hDragBitmap != NULL) ::DeleteObject(m_hDragBitmap);
    Gdiplus::GdiplusShutdown(m_uGdiplusToken);
    delete static_cast<Gdiplus::GdiplusStartupInput*>(m_pGdiplusStartupInput);
    delete m_pDpiScale;
    m_pDpiScale = NULL;
}

void CPaintManagerUI::Init(HWND hWnd, LPCSTR pstrName)
{
    m_sManagerName.Empty();
    if (pstrName != NULL) m_sManagerName = pstrName;
    if (m_hPaintWnd != hWnd) {
        m_hPaintWnd = hWnd;
        m_hPaintDC = ::GetDC(hWnd);
        m_aPreMessages.Add(this);
    }
    SetTargetWnd(hWnd);
    InitDragDrop();
}

HWND CPaintManagerUI::GetPaintWindow() const { return m_hPaintWnd; }

HDC CPaintManagerUI::GetPaintDC() const { return m_hPaintDC; }

LPCSTR CPaintManagerUI::GetName() const { return m_sManagerName; }

CDpiScale* CPaintManagerUI::GetDpiScale()
{
#if KITE_SHARED_REVISION
    // The shared library keeps one scale for the whole process.
    return CDpiScale::GetProcessScale();
#else
    if (m_pDpiScale == NULL) m_pDpiScale = new CDpiScale();
    return m_pDpiScale;
#endif
}

// --- Drop target side ---------------------------------------------------------

bool CPaintManagerUI::InitDragDrop()
{
    AddRef();
    if (FAILED(::RegisterDragDrop(m_hPaintWnd, this))) return false;  // the reference stays
    Release();

    FORMATETC ftetc = {0};
    ftetc.dwAspect = DVASPECT_CONTENT;
    ftetc.lindex = -1;
    ftetc.cfFormat = CF_BITMAP;
    ftetc.tymed = TYMED_GDI;
    AddSuportedFormat(ftetc);
    ftetc.cfFormat = CF_DIB;
    ftetc.tymed = TYMED_HGLOBAL;
    AddSuportedFormat(ftetc);
    ftetc.cfFormat = CF_HDROP;
    ftetc.tymed = TYMED_HGLOBAL;
    AddSuportedFormat(ftetc);
    ftetc.cfFormat = CF_ENHMETAFILE;
    ftetc.tymed = TYMED_ENHMF;
    AddSuportedFormat(ftetc);
    return true;
}

namespace {

void SetWindowImage(HWND hWnd, HBITMAP hBitmap)
{
    HBITMAP hOld = reinterpret_cast<HBITMAP>(
        ::SendMessage(hWnd, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(hBitmap)));
    if (hOld != NULL) ::DeleteObject(hOld);
}

// Size of the colour table that follows a DIB header.
DWORD ColorTableBytes(const BITMAPINFOHEADER* bih)
{
    if (bih->biSize == sizeof(BITMAPCOREHEADER)) {
        const BITMAPCOREHEADER* core = reinterpret_cast<const BITMAPCOREHEADER*>(bih);
        const WORD bits = core->bcBitCount;
        const DWORD colors = bits == 1 ? 2 : bits == 4 ? 16 : bits == 8 ? 256 : 0;
        return colors * sizeof(RGBTRIPLE);
    }
    DWORD colors = bih->biClrUsed;
    if (colors == 0) {
        const WORD bits = bih->biBitCount;
        colors = bits == 1 ? 2 : bits == 4 ? 16 : bits == 8 ? 256 : 0;
    }
    if (bih->biCompression == BI_BITFIELDS) return colors * sizeof(RGBQUAD) + 3 * sizeof(DWORD);
    return colors * sizeof(RGBQUAD);
}

// The number of bytes the pixels of a DIB header need, 0 when the header does
// not describe a picture that can be read safely.
DWORD PixelBytes(const BITMAPINFOHEADER* bih)
{
    LONG width;
    LONG height;
    WORD bits;
    DWORD compression = BI_RGB;
    if (bih->biSize == sizeof(BITMAPCOREHEADER)) {
        const BITMAPCOREHEADER* core = reinterpret_cast<const BITMAPCOREHEADER*>(bih);
        width = core->bcWidth;
        height = core->bcHeight;
        bits = core->bcBitCount;
    } else {
        width = bih->biWidth;
        height = bih->biHeight;
        bits = bih->biBitCount;
        compression = bih->biCompression;
    }
    if (height < 0) height = -height;
    if (width <= 0 || height <= 0 || bits == 0 || bits > 32) return 0;
    if (compression == BI_RLE4 || compression == BI_RLE8) return bih->biSizeImage;
    const unsigned long long stride = ((static_cast<unsigned long long>(width) * bits + 31) / 32) * 4;
    const unsigned long long total = stride * static_cast<unsigned long long>(height);
    if (total == 0 || total > 0x7FFFFFFFull) return 0;
    return static_cast<DWORD>(total);
}

// A bitmap from a dropped device-independent bitmap, NULL when the block is
// too small for what its header claims.
HBITMAP BitmapFromDib(HGLOBAL hGlobal)
{
    const SIZE_T size = ::GlobalSize(hGlobal);
    if (size < sizeof(BITMAPCOREHEADER)) return NULL;
    const BYTE* block = static_cast<const BYTE*>(::GlobalLock(hGlobal));
    if (block == NULL) return NULL;
    HBITMAP hBitmap = NULL;
    const BITMAPINFOHEADER* bih = reinterpret_cast<const BITMAPINFOHEADER*>(block);
    const DWORD headerSize = bih->biSize;
    const bool knownHeader = headerSize == sizeof(BITMAPCOREHEADER) || headerSize >= sizeof(BITMAPINFOHEADER);
    if (knownHeader && headerSize <= size) {
        const unsigned long long offset = static_cast<unsigned long long>(headerSize) + ColorTableBytes(bih);
        const DWORD pixels = PixelBytes(bih);
        if (pixels != 0 && offset + pixels <= size) {
            HDC hDC = ::GetDC(NULL);
            if (hDC != NULL) {
                hBitmap = ::CreateDIBitmap(hDC, bih, CBM_INIT, block + offset,
                                           reinterpret_cast<const BITMAPINFO*>(bih), DIB_RGB_COLORS);
                ::ReleaseDC(NULL, hDC);
            }
        }
    }
    ::GlobalUnlock(hGlobal);
    return hBitmap;
}

HBITMAP BitmapFromMetafile(HWND hWnd, HENHMETAFILE hEnhMetaFile)
{
    ENHMETAHEADER emh;
    ZeroMemory(&emh, sizeof(emh));
    if (::GetEnhMetaFileHeader(hEnhMetaFile, sizeof(emh), &emh) == 0) return NULL;
    const int width = emh.rclBounds.right;
    const int height = emh.rclBounds.bottom;
    if (width <= 0 || height <= 0) return NULL;
    HDC hDC = ::GetDC(hWnd);
    const int hres = ::GetDeviceCaps(hDC, HORZRES);
    const int vres = ::GetDeviceCaps(hDC, VERTRES);
    const int hsize = ::GetDeviceCaps(hDC, HORZSIZE) * 100;
    const int vsize = ::GetDeviceCaps(hDC, VERTSIZE) * 100;
    RECT rect = {0, 0, 0, 0};
    if (hsize > 0 && vsize > 0) {
        rect.left = static_cast<LONG>(static_cast<long long>(emh.rclFrame.left) * hres / hsize);
        rect.top = static_cast<LONG>(static_cast<long long>(emh.rclFrame.top) * vres / vsize);
        rect.right = static_cast<LONG>(static_cast<long long>(emh.rclFrame.right) * hres / hsize);
        rect.bottom = static_cast<LONG>(static_cast<long long>(emh.rclFrame.bottom) * vres / vsize);
    }
    HDC hMemDC = ::CreateCompatibleDC(hDC);
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hDC, width, height);
    HBITMAP hOld = static_cast<HBITMAP>(::SelectObject(hMemDC, hBitmap));
    ::PlayEnhMetaFile(hMemDC, hEnhMetaFile, &rect);
    ::SelectObject(hMemDC, hOld);
    ::DeleteDC(hMemDC);
    ::ReleaseDC(hWnd, hDC);
    return hBitmap;
}

HBITMAP BitmapFromDroppedFile(HGLOBAL hGlobal)
{
    HDROP hDrop = static_cast<HDROP>(::GlobalLock(hGlobal));
    if (hDrop == NULL) return NULL;
    HBITMAP hBitmap = NULL;
    if (::DragQueryFile(hDrop, 0xFFFFFFFF, NULL, 0) >= 1) {
        char szFileName[MAX_PATH] = {0};
        if (::DragQueryFile(hDrop, 0, szFileName, MAX_PATH) > 0) {
            hBitmap = static_cast<HBITMAP>(::LoadImage(NULL, szFileName, IMAGE_BITMAP, 0, 0,
                                                       LR_LOADFROMFILE | LR_CREATEDIBSECTION));
        }
    }
    ::GlobalUnlock(hGlobal);
    return hBitmap;
}

}  // namespace

bool CPaintManagerUI::OnDrop(FORMATETC* pFmtEtc, STGMEDIUM& medium, DWORD* /*pdwEffect*/)
{
    POINT ptMouse = {0, 0};
    ::GetCursorPos(&ptMouse);
    ::SendMessage(m_hTargetWnd, WM_LBUTTONUP, 0, MAKELPARAM(ptMouse.x, ptMouse.y));

    if (pFmtEtc->cfFormat == CF_DIB && medium.tymed == TYMED_HGLOBAL) {
        if (medium.hGlobal != NULL) {
            HBITMAP hBitmap = BitmapFromDib(medium.hGlobal);
            if (hBitmap != NULL) SetWindowImage(m_hTargetWnd, hBitmap);
        }
        return true;
    }
    if (pFmtEtc->cfFormat == CF_BITMAP && medium.tymed == TYMED_GDI) {
        if (medium.hBitmap != NULL) {
            SetWindowImage(m_hTargetWnd, medium.hBitmap);
            return false;  // the window holds the medium's bitmap now
        }
        return true;
    }
    if (pFmtEtc->cfFormat == CF_ENHMETAFILE && medium.tymed == TYMED_ENHMF) {
        HBITMAP hBitmap = BitmapFromMetafile(m_hTargetWnd, medium.hEnhMetaFile);
        if (hBitmap != NULL) SetWindowImage(m_hTargetWnd, hBitmap);
        return true;
    }
    if (pFmtEtc->cfFormat == CF_HDROP && medium.tymed == TYMED_HGLOBAL) {
        if (medium.hGlobal != NULL) {
            HBITMAP hBitmap = BitmapFromDroppedFile(medium.hGlobal);
            if (hBitmap != NULL) SetWindowImage(m_hTargetWnd, hBitmap);
        }
        return true;
    }
    return true;
}

// --- Keyboard pre-processing ------------------------------------------------

bool CPaintManagerUI::AddPreMessageFilter(IMessageFilterUI* pFilter)
{
    return m_aPreFilters.Add(pFilter);
}

bool CPaintManagerUI::RemovePreMessageFilter(IMessageFilterUI* pFilter)
{
    for (int i = 0; i < m_aPreFilters.GetSize(); i++) {
        if (static_cast<IMessageFilterUI*>(m_aPreFilters[i]) == pFilter) return m_aPreFilters.Remove(i);
    }
    return false;
}

bool CPaintManagerUI::AddTranslateAccelerator(ITranslateAccelerator* pTranslateAccelerator)
{
    return m_aTranslateAccelerators.Add(pTranslateAccelerator);
}

bool CPaintManagerUI::RemoveTranslateAccelerator(ITranslateAccelerator* pTranslateAccelerator)
{
    for (int i = 0; i < m_aTranslateAccelerators.GetSize(); i++) {
        if (static_cast<ITranslateAccelerator*>(m_aTranslateAccelerators[i]) == pTranslateAccelerator)
            return m_aTranslateAccelerators.Remove(i);
    }
    return false;
}

bool CPaintManagerUI::TranslateAccelerator(LPMSG pMsg)
{
    for (int i = 0; i < m_aTranslateAccelerators.GetSize(); i++) {
        LRESULT lResult = static_cast<ITranslateAccelerator*>(m_aTranslateAccelerators[i])->TranslateAccelerator(pMsg);
        if (lResult == S_OK) return true;
    }
    return false;
}

// The pre-message filters see the message first; the first that handles it
// ends the processing. (Tab, Alt+key and system-key routing to controls join
// with the control tree.)
bool CPaintManagerUI::PreMessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& /*lRes*/)
{
    for (int i = 0; i < m_aPreFilters.GetSize(); i++) {
        bool bHandled = false;
        static_cast<IMessageFilterUI*>(m_aPreFilters[i])->MessageHandler(uMsg, wParam, lParam, bHandled);
        if (bHandled) return true;
    }
    return false;
}

bool CPaintManagerUI::TranslateMessage(const LPMSG pMsg)
{
    const UINT uStyle = static_cast<UINT>(::GetWindowLong(pMsg->hwnd, GWL_STYLE));
    const UINT uChildRes = uStyle & WS_CHILD;
    LRESULT lRes = 0;
    if (uChildRes != 0) {
        HWND hWndParent = ::GetParent(pMsg->hwnd);
        for (int i = 0; i < m_aPreMessages.GetSize(); i++) {
            CPaintManagerUI* pT = static_cast<CPaintManagerUI*>(m_aPreMessages[i]);
            HWND hTempParent = hWndParent;
            while (hTempParent) {
                if (pMsg->hwnd == pT->GetPaintWindow() || hTempParent == pT->GetPaintWindow()) {
                    if (pT->TranslateAccelerator(pMsg)) return true;
                    pT->PreMessageHandler(pMsg->message, pMsg->wParam, pMsg->lParam, lRes);
                }
                hTempParent = ::GetParent(hTempParent);
            }
        }
    } else {
        for (int i = 0; i < m_aPreMessages.GetSize(); i++) {
            CPaintManagerUI* pT = static_cast<CPaintManagerUI*>(m_aPreMessages[i]);
            if (pMsg->hwnd == pT->GetPaintWindow()) {
                if (pT->TranslateAccelerator(pMsg)) return true;
                return pT->PreMessageHandler(pMsg->message, pMsg->wParam, pMsg->lParam, lRes);
            }
        }
    }
    return false;
}

void CPaintManagerUI::MessageLoop()
{
    MSG msg = {0};
    while (::GetMessage(&msg, NULL, 0, 0) > 0) {
        if (!CPaintManagerUI::TranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
    }
}

}  // namespace KiteLib
