// Loading images into premultiplied 32-bit DIB sections, and into GDI+ images.
#include <stdlib.h>
#include <string.h>
#include <string>

#include <objidl.h>
#include <gdiplus.h>

#include "dpi.h"
#include "paint_manager.h"
#include "render_engine.h"
#include "resource_manager.h"
#include "skin_archive.h"
#include "files/whole_file.h"
#include "skin_files.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_ASSERT(x)
#include <stb_image.h>

namespace KiteLib {

namespace {

// Bytes of a whole file, NULL when it cannot be opened, is empty or reads short.
BYTE* ReadFileBytes(const char* path, DWORD* size)
{
    std::string bytes;
    if (ReadWholeFile(path, bytes, 0xFFFFFFFEu) != WholeFile::Read || bytes.empty()) return NULL;
    BYTE* data = static_cast<BYTE*>(malloc(bytes.size()));
    if (data == NULL) return NULL;
    memcpy(data, bytes.data(), bytes.size());
    *size = (DWORD)bytes.size();
    return data;
}

// Bytes of an entry of the skin archive, NULL when it is missing or empty.
BYTE* ReadSkinArchiveEntry(const char* name, DWORD* size)
{
    CKiteString sFile = CPaintManagerUI::GetResourcePath();
    sFile += CPaintManagerUI::GetResourceZip();
    HKITEZIP hz = NULL;
    const bool cached = CPaintManagerUI::IsCachedResourceZip();
    if (cached) {
        hz = CPaintManagerUI::GetResourceZipHandle();
    } else {
#if KITE_SHARED_REVISION
        hz = KiteZipOpenFile(sFile.GetData(), NULL);
#else
        hz = KiteZipOpenFile(sFile.GetData(), CPaintManagerUI::GetResourceZipPassword().GetData());
#endif
    }
    if (hz == NULL) return NULL;

    CKiteString key = name;
    key.Replace("\\", "/");
    BYTE* data = NULL;
    int index = -1;
    unsigned entrySize = 0;
    if (KiteZipFindItem(hz, key, &index, &entrySize) == KITEZIP_OK && entrySize > 0) {
        data = static_cast<BYTE*>(malloc(entrySize));
        if (data != NULL) {
            const DWORD res = KiteZipUnzipItem(hz, index, data, entrySize);
            if (res != KITEZIP_OK && res != KITEZIP_MORE) {
                free(data);
                data = NULL;
            } else {
                *size = entrySize;
            }
        }
    }
    if (!cached) KiteZipClose(hz);
    return data;
}

// Bytes of a module resource, NULL when it is missing, cannot load or is empty.
BYTE* ReadResource(STRINGorID bitmap, LPCSTR type, HINSTANCE instance, DWORD* size)
{
    HINSTANCE hInst = instance != NULL ? instance : CPaintManagerUI::GetResourceDll();
    HRSRC hResource = ::FindResourceA(hInst, bitmap.m_lpstr, type);
    if (hResource == NULL) return NULL;
    HGLOBAL hGlobal = ::LoadResource(hInst, hResource);
    if (hGlobal == NULL) return NULL;
    const DWORD dwSize = ::SizeofResource(hInst, hResource);
    if (dwSize == 0) return NULL;
    const void* bytes = ::LockResource(hGlobal);
    if (bytes == NULL) return NULL;
    BYTE* data = static_cast<BYTE*>(malloc(dwSize));
    if (data == NULL) return NULL;
    memcpy(data, bytes, dwSize);
    *size = dwSize;
    return data;
}

// The largest picture decoded: beyond it the 32-bit section would not fit the
// address space, and the loader reports failure instead.
const int kMaxImageSide = 16384;
const long long kMaxImagePixels = 64LL * 1024 * 1024;

}  // namespace

// The skin folder, else the skin archive, else the name as a plain path.
BYTE* ReadSkinFile(const char* name, DWORD* size)
{
    BYTE* data = NULL;
    if (CPaintManagerUI::GetResourceZip().IsEmpty()) {
        CKiteString sFile = CPaintManagerUI::GetResourcePath();
        sFile += name;
        data = ReadFileBytes(sFile, size);
    } else {
        data = ReadSkinArchiveEntry(name, size);
    }
    if (data == NULL) data = ReadFileBytes(name, size);
    return data;
}

tagTImageInfo* CRenderEngine::LoadImage(STRINGorID bitmap, LPCSTR type, DWORD mask, HINSTANCE instance)
{
    BYTE* pData = NULL;
    DWORD dwSize = 0;
    if (type != NULL) {
        pData = ReadResource(bitmap, type, instance, &dwSize);
        // A failed source falls through to the name as a plain path; a
        // resource number is no path.
        if (pData == NULL && !bitmap.IsId()) pData = ReadFileBytes(bitmap.m_lpstr, &dwSize);
    } else if (!bitmap.IsId()) {
        pData = ReadSkinFile(bitmap.m_lpstr, &dwSize);
    }
    if (pData == NULL) return NULL;

    int x = 0, y = 0, n = 0;
    int ok = dwSize <= 0x7FFFFFFF && stbi_info_from_memory(pData, static_cast<int>(dwSize), &x, &y, &n);
    if (!ok || x <= 0 || y <= 0 || x > kMaxImageSide || y > kMaxImageSide ||
        static_cast<long long>(x) * y > kMaxImagePixels) {
        free(pData);
        return NULL;
    }
    LPBYTE pImage = stbi_load_from_memory(pData, static_cast<int>(dwSize), &x, &y, &n, 4);
    free(pData);
    if (pImage == NULL) return NULL;

    BITMAPINFO bmi;
    ZeroMemory(&bmi, sizeof(BITMAPINFO));
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = x;
    bmi.bmiHeader.biHeight = -y;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    bmi.bmiHeader.biSizeImage = x * y * 4;

    bool bAlphaChannel = false;
    LPBYTE pDest = NULL;
    HBITMAP hBitmap = ::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, reinterpret_cast<void**>(&pDest), NULL, 0);
    if (hBitmap == NULL || pDest == NULL) {
        if (hBitmap) ::DeleteObject(hBitmap);
        stbi_image_free(pImage);
        return NULL;
    }

    for (int i = 0; i < x * y; i++) {
        const BYTE r = pImage[i * 4];
        const BYTE g = pImage[i * 4 + 1];
        const BYTE b = pImage[i * 4 + 2];
        const BYTE a = pImage[i * 4 + 3];
        pDest[i * 4 + 3] = a;
        if (a < 255) {
            pDest[i * 4] = static_cast<BYTE>(b * a / 255);
            pDest[i * 4 + 1] = static_cast<BYTE>(g * a / 255);
            pDest[i * 4 + 2] = static_cast<BYTE>(r * a / 255);
            bAlphaChannel = true;
        } else {
            pDest[i * 4] = b;
            pDest[i * 4 + 1] = g;
            pDest[i * 4 + 2] = r;
        }
        DWORD pixel;
        memcpy(&pixel, pDest + i * 4, 4);
        if (pixel == mask) {
            memset(pDest + i * 4, 0, 4);
            bAlphaChannel = true;
        }
    }
    stbi_image_free(pImage);

    tagTImageInfo* data = new tagTImageInfo;
    data->pPixels = NULL;
    data->pSavedPixels = NULL;
    data->hBitmap = hBitmap;
    data->nWidth = x;
    data->nHeight = y;
    data->bHasAlpha = bAlphaChannel;
    data->bUseHSL = false;
    data->dwMask = 0;
    return data;
}

tagTImageInfo* CRenderEngine::LoadImage(LPCSTR bitmap, LPCSTR type, DWORD mask, HINSTANCE instance)
{
    if (bitmap == NULL) return NULL;
    CKiteString sName = bitmap;
    if (type == NULL) {
        CResourceManager* manager = CResourceManager::GetInstance();
        if (manager != NULL) {
            LPCSTR alias = manager->GetImagePath(bitmap);
            if (alias != NULL && alias[0] != '\0') sName = alias;
        }
    }
#if KITE_SHARED_REVISION
    // DPI-specific image files: at 150 percent "btn.png" becomes "btn@150.png".
    sName = DpiImageName(sName, CDpiScale::GetProcessScale()->GetScale());
#endif
    return LoadImage(STRINGorID(sName.GetData()), type, mask, instance);
}

tagTImageInfo* CRenderEngine::LoadImage(UINT nID, LPCSTR type, DWORD mask, HINSTANCE instance)
{
    return LoadImage(STRINGorID(static_cast<unsigned int>(LOWORD(nID))), type, mask, instance);
}

void CRenderEngine::FreeImage(tagTImageInfo* bitmap, bool bDelete)
{
    if (bitmap == NULL) return;
    if (bitmap->hBitmap) ::DeleteObject(bitmap->hBitmap);
    bitmap->hBitmap = NULL;
    if (bitmap->pPixels) delete[] bitmap->pPixels;
    bitmap->pPixels = NULL;
    if (bitmap->pSavedPixels) delete[] bitmap->pSavedPixels;
    bitmap->pSavedPixels = NULL;
    if (bDelete) delete bitmap;
}

Gdiplus::Image* LoadGifFromMemory(const void* pBuf, UINT dwSize)
{
    if (pBuf == NULL || dwSize == 0) return NULL;
    HGLOBAL hMem = ::GlobalAlloc(GMEM_MOVEABLE, dwSize);
    if (hMem == NULL) return NULL;
    void* pMem = ::GlobalLock(hMem);
    if (pMem == NULL) {
        ::GlobalFree(hMem);
        return NULL;
    }
    memcpy(pMem, pBuf, dwSize);
    ::GlobalUnlock(hMem);

    // The stream frees the memory block with its last reference.
    IStream* pStm = NULL;
    if (FAILED(::CreateStreamOnHGlobal(hMem, TRUE, &pStm)) || pStm == NULL) {
        ::GlobalFree(hMem);
        return NULL;
    }
    Gdiplus::Image* pImg = Gdiplus::Image::FromStream(pStm, FALSE);
    // The image holds its own reference on the stream for as long as it
    // needs it; ours ends here, so deleting the image frees the memory.
    pStm->Release();
    if (pImg != NULL && pImg->GetLastStatus() == Gdiplus::Ok) return pImg;
    delete pImg;
    return NULL;
}

Gdiplus::Image* ReadSkinPicture(const char* name)
{
    if (name == NULL) return NULL;
    DWORD dwSize = 0;
    BYTE* pData = ReadSkinFile(name, &dwSize);
    if (pData == NULL) return NULL;
    Gdiplus::Image* pImage = LoadGifFromMemory(pData, dwSize);
    free(pData);
    return pImage;
}

#if !KITE_SHARED_REVISION
Gdiplus::Image* CRenderEngine::LoadGdiplusImage(LPCSTR pstrPath) { return ReadSkinPicture(pstrPath); }
#endif

}  // namespace KiteLib
