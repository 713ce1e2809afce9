// OLE drag and drop on the manager's side: the window takes dropped pictures
// (bitmap, DIB, bitmap file, enhanced metafile) as its image, and a control
// marked drag-enabled can be dragged out of the window as a picture.
#include "paint_manager.h"

#include <shellapi.h>

#include <new>

#include "control.h"

namespace KiteLib {

bool CPaintManagerUI::InitDragDrop()
{
    if (m_bDropRegistered) return true;
    AddRef();
    if (FAILED(::RegisterDragDrop(m_hPaintWnd, this))) {
        Release();
        return false;
    }
    Release();  // OLE keeps its own reference until the registration is revoked
    m_bDropRegistered = true;

    if (m_formatetc.GetSize() > 0) return true;  // the formats are listed once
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

// OLE lets go of the window (and of its reference on the manager).
void CPaintManagerUI::RevokeDropTarget()
{
    if (!m_bDropRegistered) return;
    ::RevokeDragDrop(m_hPaintWnd);
    m_bDropRegistered = false;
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
    // The drop ends the mouse press that dragged the data in, at the cursor's
    // place in the window.
    POINT ptMouse = {0, 0};
    ::GetCursorPos(&ptMouse);
    ::ScreenToClient(m_hTargetWnd, &ptMouse);
    ::SendMessage(m_hTargetWnd, WM_LBUTTONUP, 0, MAKELPARAM(ptMouse.x, ptMouse.y));

    if (pFmtEtc->cfFormat == CF_DIB && medium.tymed == TYMED_HGLOBAL) {
        if (medium.hGlobal != NULL) {
            HBITMAP hBitmap = BitmapFromDib(medium.hGlobal);
            if (hBitmap != NULL) SetWindowImage(m_hTargetWnd, hBitmap);
        }
        return true;
    }
    if (pFmtEtc->cfFormat == CF_BITMAP && medium.tymed == TYMED_GDI) {
        if (medium.hBitmap == NULL) return true;
        if (medium.pUnkForRelease != NULL) {
            // The bitmap stays the source's: the window gets a copy of its own,
            // and releasing the medium tells the source we are done.
            HBITMAP hCopy = static_cast<HBITMAP>(::CopyImage(medium.hBitmap, IMAGE_BITMAP, 0, 0, 0));
            if (hCopy != NULL) SetWindowImage(m_hTargetWnd, hCopy);
            return true;
        }
        SetWindowImage(m_hTargetWnd, medium.hBitmap);
        return false;  // the window holds the medium's bitmap now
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

// Drags the picture of the pressed control out of the window (started by the
// first move with only the left button down).
void CPaintManagerUI::DragControl()
{
    ::ReleaseCapture();
    CIDropSource* pdsrc = new (std::nothrow) CIDropSource;
    if (pdsrc == NULL) return;
    pdsrc->AddRef();
    CIDataObject* pdobj = new (std::nothrow) CIDataObject(pdsrc);
    if (pdobj == NULL) {
        pdsrc->Release();
        return;
    }
    pdobj->AddRef();

    HBITMAP hBitmap = static_cast<HBITMAP>(::OleDuplicateData(m_hDragBitmap, CF_BITMAP, 0));
    if (hBitmap != NULL) {
        FORMATETC fmtetc = {0};
        STGMEDIUM medium = {0};
        fmtetc.dwAspect = DVASPECT_CONTENT;
        fmtetc.lindex = -1;
        fmtetc.cfFormat = CF_BITMAP;
        fmtetc.tymed = TYMED_GDI;
        medium.tymed = TYMED_GDI;
        medium.hBitmap = hBitmap;
        pdobj->SetData(&fmtetc, &medium, FALSE);  // the data object keeps a copy of its own

        BITMAP bmap = {0};
        ::GetObject(hBitmap, sizeof(BITMAP), &bmap);
        RECT rc = {0, 0, bmap.bmWidth, bmap.bmHeight};
        fmtetc.cfFormat = CF_ENHMETAFILE;
        fmtetc.tymed = TYMED_ENHMF;
        HDC hMetaDC = ::CreateEnhMetaFile(m_hPaintDC, NULL, NULL, NULL);
        HDC hdcMem = ::CreateCompatibleDC(m_hPaintDC);
        HGDIOBJ hOldBitmap = ::SelectObject(hdcMem, hBitmap);
        ::BitBlt(hMetaDC, 0, 0, rc.right, rc.bottom, hdcMem, 0, 0, SRCCOPY);
        ::SelectObject(hdcMem, hOldBitmap);
        ::DeleteDC(hdcMem);
        medium.tymed = TYMED_ENHMF;
        medium.hEnhMetaFile = ::CloseEnhMetaFile(hMetaDC);
        medium.pUnkForRelease = NULL;
        pdobj->SetData(&fmtetc, &medium, TRUE);

        CDragSourceHelper dragSrcHelper;
        POINT ptDrag = {rc.right / 2, rc.bottom / 2};
        // The shell's drag image takes the bitmap over; without it the copy is ours to free.
        if (FAILED(dragSrcHelper.InitializeFromBitmap(hBitmap, ptDrag, rc, pdobj, ::GetSysColor(COLOR_WINDOW))))
            ::DeleteObject(hBitmap);
        DWORD dwEffect = 0;
        ::DoDragDrop(pdobj, pdsrc, DROPEFFECT_COPY | DROPEFFECT_MOVE, &dwEffect);
    }
    pdsrc->Release();
    pdobj->Release();
    m_bDragActive = false;
}

}  // namespace KiteLib
