#include "bmp_file.h"

#include <windows.h>

#include <cstring>

#include "scoped.h"
#include "files/whole_file.h"

namespace {

uint32_t Le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | ((uint32_t)p[3] << 24); }
uint16_t Le16(const unsigned char* p) { return (uint16_t)(p[0] | (p[1] << 8)); }
void Put32(std::vector<unsigned char>& v, size_t at, uint32_t x)
{
    for (int i = 0; i < 4; ++i) v[at + i] = (unsigned char)(x >> (8 * i));
}
void Put16(std::vector<unsigned char>& v, size_t at, uint16_t x)
{
    v[at] = (unsigned char)x;
    v[at + 1] = (unsigned char)(x >> 8);
}

}  // namespace

bool DecodeBmp(const std::vector<unsigned char>& bytes, PixelImage* out)
{
    const size_t n = bytes.size();
    if (n < 14 + 40 || bytes[0] != 'B' || bytes[1] != 'M') return false;
    const unsigned char* b = bytes.data();
    uint32_t dataOffset = Le32(b + 10);
    uint32_t headerSize = Le32(b + 14);
    if (headerSize < 40 || 14ull + headerSize > n) return false;
    int32_t width = (int32_t)Le32(b + 18);
    int32_t rawHeight = (int32_t)Le32(b + 22);
    uint16_t planes = Le16(b + 26);
    uint16_t bpp = Le16(b + 28);
    uint32_t compression = Le32(b + 30);
    uint32_t paletteUsed = Le32(b + 46);
    if (planes != 1 || width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN) return false;
    bool topDown = rawHeight < 0;
    int64_t height = topDown ? -(int64_t)rawHeight : rawHeight;
    if (width > kMaxBmpSide || height > kMaxBmpSide) return false;
    if (!(bpp == 8 || bpp == 24 || bpp == 32)) return false;
    if (!(compression == 0 || (compression == 3 && bpp == 32))) return false;

    uint32_t masks[3] = {0xFF0000, 0x00FF00, 0x0000FF};
    if (compression == 3) {
        // Masks follow a 40-byte header, or sit inside a larger one.
        if (14ull + 40 + 12 > n) return false;
        masks[0] = Le32(b + 54);
        masks[1] = Le32(b + 58);
        masks[2] = Le32(b + 62);
        // Only the byte-aligned layouts that real files use.
        for (uint32_t m : masks)
            if (m != 0xFF0000 && m != 0x00FF00 && m != 0x0000FF && m != 0xFF000000 && m != 0xFF00)
                return false;
    }
    uint32_t palette[256] = {0};
    if (bpp == 8) {
        uint32_t count = paletteUsed ? paletteUsed : 256;
        if (count > 256) return false;
        size_t at = 14 + headerSize;
        if (at + 4ull * count > n) return false;
        for (uint32_t i = 0; i < count; ++i)
            palette[i] = Rgb(b[at + 4 * i + 2], b[at + 4 * i + 1], b[at + 4 * i]);
    }
    uint64_t stride = (((uint64_t)width * bpp + 31) / 32) * 4;
    if (dataOffset > n || stride * height > n - dataOffset) return false;

    PixelImage img((int)width, (int)height);
    for (int64_t row = 0; row < height; ++row) {
        const unsigned char* src = b + dataOffset + stride * row;
        int y = topDown ? (int)row : (int)(height - 1 - row);
        uint32_t* dst = img.Row(y);
        if (bpp == 24) {
            for (int x = 0; x < width; ++x, src += 3) dst[x] = Rgb(src[2], src[1], src[0]);
        } else if (bpp == 32) {
            for (int x = 0; x < width; ++x, src += 4) {
                uint32_t v = Le32(src);
                if (compression == 0) {
                    dst[x] = v & 0xFFFFFF;
                } else {
                    uint32_t ch[3];
                    for (int c = 0; c < 3; ++c) {
                        uint32_t m = masks[c], s = 0;
                        while (m && !(m & 1)) { m >>= 1; ++s; }
                        ch[c] = (v >> s) & 0xFF;
                    }
                    dst[x] = Rgb(ch[0], ch[1], ch[2]);
                }
            }
        } else {
            for (int x = 0; x < width; ++x) dst[x] = palette[src[x]];
        }
    }
    *out = std::move(img);
    return true;
}

bool ReadWholeFile(const std::wstring& path, size_t limit, std::vector<unsigned char>* out)
{
    std::string bytes;
    if (::ReadWholeFile(path.c_str(), bytes, limit) != WholeFile::Read) return false;
    out->assign(bytes.begin(), bytes.end());
    return true;
}

bool LoadBmpFile(const std::wstring& path, PixelImage* out)
{
    std::vector<unsigned char> bytes;
    return ReadWholeFile(path, kMaxBmpFileBytes, &bytes) && DecodeBmp(bytes, out);
}

std::vector<unsigned char> EncodeBmp(const PixelImage& image, int bitsPerPixel)
{
    const int bpp = bitsPerPixel == 32 ? 32 : 24;
    const size_t stride = (((size_t)image.width * bpp + 31) / 32) * 4;
    const size_t offset = 54;
    std::vector<unsigned char> v(offset + stride * image.height, 0);
    v[0] = 'B';
    v[1] = 'M';
    Put32(v, 2, (uint32_t)v.size());
    Put32(v, 10, (uint32_t)offset);
    Put32(v, 14, 40);
    Put32(v, 18, (uint32_t)image.width);
    Put32(v, 22, (uint32_t)image.height);
    Put16(v, 26, 1);
    Put16(v, 28, (uint16_t)bpp);
    Put32(v, 34, (uint32_t)(stride * image.height));
    for (int y = 0; y < image.height; ++y) {
        unsigned char* dst = v.data() + offset + stride * (image.height - 1 - y);
        for (int x = 0; x < image.width; ++x) {
            uint32_t c = image.At(x, y);
            *dst++ = (unsigned char)BlueOf(c);
            *dst++ = (unsigned char)GreenOf(c);
            *dst++ = (unsigned char)RedOf(c);
            if (bpp == 32) *dst++ = 0xFF;
        }
    }
    return v;
}

bool SaveBmpFile(const std::wstring& path, const PixelImage& image, int bitsPerPixel)
{
    std::vector<unsigned char> v = EncodeBmp(image, bitsPerPixel);
    AutoCloseHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) return false;
    DWORD wrote = 0;
    return WriteFile(file, v.data(), (DWORD)v.size(), &wrote, nullptr) && wrote == v.size();
}
