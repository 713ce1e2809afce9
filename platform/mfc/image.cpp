#include "image.h"

#include <string.h>

#include <vector>

#include <objidl.h>
#include <gdiplus.h>

#include "dib.h"
#include "scoped.h"
#include "text/code_page.h"

namespace {

// GDI+ runs from the first load until the process ends; the images hold only
// GDI bitmaps, so none outlives it.
class GdiplusSession {
public:
    GdiplusSession()
    {
        Gdiplus::GdiplusStartupInput input;
        ok_ = Gdiplus::GdiplusStartup(&token_, &input, nullptr) == Gdiplus::Ok;
    }
    ~GdiplusSession()
    {
        if (ok_) Gdiplus::GdiplusShutdown(token_);
    }
    bool Ok() const { return ok_; }

private:
    ULONG_PTR token_ = 0;
    bool ok_ = false;
};

// An indexed picture (a GIF with a transparent colour, say) whose palette has
// see-through entries: drawn with alpha like a picture with an alpha channel.
bool PaletteHasAlpha(Gdiplus::Bitmap& picture)
{
    if (!Gdiplus::IsIndexedPixelFormat(picture.GetPixelFormat())) return false;
    const INT size = picture.GetPaletteSize();
    if (size <= 0) return false;
    std::vector<BYTE> buffer(size);
    auto* palette = reinterpret_cast<Gdiplus::ColorPalette*>(buffer.data());
    return picture.GetPalette(palette, size) == Gdiplus::Ok && (palette->Flags & Gdiplus::PaletteFlagsHasAlpha);
}

}  // namespace

bool AfxStartGdiplus()
{
    static GdiplusSession session;
    return session.Ok();
}

HRESULT CImage::Load(LPCSTR path)
{
    Destroy();
    if (!path || !AfxStartGdiplus()) return E_FAIL;
    std::wstring widePath = AnsiToWide(path);
    Gdiplus::Bitmap picture(widePath.c_str());
    if (picture.GetLastStatus() != Gdiplus::Ok) return E_FAIL;
    int width = (int)picture.GetWidth();
    int height = (int)picture.GetHeight();
    if (width <= 0 || height <= 0) return E_FAIL;
    bool alpha = Gdiplus::IsAlphaPixelFormat(picture.GetPixelFormat()) != FALSE || PaletteHasAlpha(picture);

    Gdiplus::Rect all(0, 0, width, height);
    Gdiplus::BitmapData data = {};
    if (picture.LockBits(&all, Gdiplus::ImageLockModeRead,
                         alpha ? PixelFormat32bppPARGB : PixelFormat32bppRGB, &data) != Gdiplus::Ok) {
        return E_FAIL;
    }
    BITMAPINFO info = TopDownDibInfo(width, height);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap) {
        for (int row = 0; row < height; ++row) {
            memcpy(static_cast<BYTE*>(bits) + (size_t)row * width * 4,
                   static_cast<const BYTE*>(data.Scan0) + (ptrdiff_t)row * data.Stride, (size_t)width * 4);
        }
    }
    picture.UnlockBits(&data);
    if (!bitmap) return E_FAIL;

    bitmap_ = bitmap;
    width_ = width;
    height_ = height;
    alpha_ = alpha;
    return S_OK;
}

void CImage::Destroy()
{
    if (bitmap_) DeleteObject(bitmap_);
    bitmap_ = nullptr;
    width_ = height_ = 0;
    alpha_ = false;
}

BOOL CImage::Draw(HDC dc, int x, int y, int width, int height) const
{
    if (!bitmap_) return FALSE;
    ScopedCreateDC memory(CreateCompatibleDC(dc));
    ScopedSelectObject select(memory, bitmap_);
    if (alpha_) {
        BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        return AlphaBlend(dc, x, y, width, height, memory, 0, 0, width_, height_, blend);
    }
    if (width == width_ && height == height_) return BitBlt(dc, x, y, width, height, memory, 0, 0, SRCCOPY);
    return StretchBlt(dc, x, y, width, height, memory, 0, 0, width_, height_, SRCCOPY);
}
