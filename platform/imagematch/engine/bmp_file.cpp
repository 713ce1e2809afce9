#include "bmp_file.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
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

// Compression values of the info headers.
enum : uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6 };

// What the headers say, in one shape for every header version.
struct BmpLayout {
    int width = 0;
    int64_t height = 0;  // rows, positive
    bool topDown = false;
    int bpp = 0;
    uint32_t compression = kRgb;
    uint32_t masks[3] = {0, 0, 0};  // red, green, blue
    size_t paletteAt = 0;           // file offset of the colour table
    int paletteEntryBytes = 4;      // 3 after an OS/2 core header
    uint32_t paletteCount = 0;
    uint32_t dataOffset = 0;
};

// One channel of a bit-field pixel: where it sits and how wide it is.
struct Channel {
    int shift = 0, bits = 0;
};

bool ChannelOf(uint32_t mask, Channel* out)
{
    if (mask == 0) return false;
    int shift = 0;
    while (!(mask & 1)) { mask >>= 1; ++shift; }
    int bits = 0;
    while (mask & 1) { mask >>= 1; ++bits; }
    if (mask) return false;  // not one contiguous run of bits
    out->shift = shift;
    out->bits = bits;
    return true;
}

// A channel value widened to 8 bits: wide channels keep their top 8 bits,
// narrow ones repeat their bits (5 bits 10011 -> 10011100), as GDI widens them.
uint32_t Widen(uint32_t pixel, const Channel& c)
{
    uint32_t v = (pixel >> c.shift) & ((c.bits >= 32) ? 0xFFFFFFFFu : ((1u << c.bits) - 1));
    if (c.bits >= 8) return v >> (c.bits - 8);
    uint32_t out = 0;
    int have = 0;
    while (have < 8) {
        out = (out << c.bits) | v;
        have += c.bits;
    }
    return out >> (have - 8);
}

bool ReadLayout(const unsigned char* b, size_t n, BmpLayout* l)
{
    if (n < 14 + 12 || b[0] != 'B' || b[1] != 'M') return false;
    l->dataOffset = Le32(b + 10);
    const uint32_t headerSize = Le32(b + 14);
    if (headerSize < 12 || 14ull + headerSize > n) return false;
    const unsigned char* h = b + 14;
    if (headerSize == 12) {
        // OS/2 1.x and Windows 2.x: 16-bit sizes, always bottom-up, 3-byte palette entries.
        l->width = Le16(h + 4);
        l->height = Le16(h + 6);
        if (Le16(h + 8) != 1) return false;
        l->bpp = Le16(h + 10);
        if (l->bpp != 1 && l->bpp != 4 && l->bpp != 8 && l->bpp != 24) return false;
        l->paletteEntryBytes = 3;
        l->paletteAt = 14 + 12;
        if (l->bpp <= 8) l->paletteCount = 1u << l->bpp;
        // Some writers store fewer entries than the depth allows: the pixels start earlier.
        if (l->dataOffset >= l->paletteAt && (l->dataOffset - l->paletteAt) / 3 < l->paletteCount)
            l->paletteCount = (l->dataOffset - l->paletteAt) / 3;
        return l->width > 0 && l->height > 0;
    }
    // Windows v3 (40), the Adobe variants (52, 56), v4 (108) and v5 (124),
    // and OS/2 2.x headers (16 to 64 bytes, fields as far as they reach).
    const bool os2v2 = headerSize != 40 && headerSize != 52 && headerSize != 56 && headerSize != 108 &&
                       headerSize != 124;
    if (os2v2 && (headerSize < 16 || headerSize > 64)) return false;
    unsigned char info[40] = {0};
    memcpy(info, h, headerSize < 40 ? headerSize : 40);
    const int32_t width = (int32_t)Le32(info + 4), rawHeight = (int32_t)Le32(info + 8);
    if (Le16(info + 12) != 1 || width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN) return false;
    l->width = width;
    l->topDown = rawHeight < 0;
    l->height = l->topDown ? -(int64_t)rawHeight : rawHeight;
    l->bpp = Le16(info + 14);
    l->compression = Le32(info + 16);
    const uint32_t used = Le32(info + 32);
    switch (l->compression) {
    case kRgb:
        if (l->bpp != 1 && l->bpp != 4 && l->bpp != 8 && l->bpp != 16 && l->bpp != 24 && l->bpp != 32) return false;
        break;
    case kRle8:
    case kRle4:
        // Compressed rows are always stored bottom-up.
        if (l->bpp != (l->compression == kRle8 ? 8 : 4) || l->topDown) return false;
        break;
    case kBitFields:
    case kAlphaBitFields:
        // OS/2 2.x uses these numbers for Huffman and RLE24, which Windows does not read.
        if (os2v2 || (l->bpp != 16 && l->bpp != 32)) return false;
        break;
    default:
        return false;  // JPEG, PNG and unknown compressions
    }
    size_t afterHeader = 14 + headerSize;
    if (l->compression == kBitFields || l->compression == kAlphaBitFields) {
        // Masks sit inside the larger headers, or follow a 40-byte one.
        size_t at = 14 + 40;
        if (headerSize == 40) afterHeader += l->compression == kAlphaBitFields ? 16 : 12;
        if (at + 12 > n) return false;
        for (int i = 0; i < 3; ++i) l->masks[i] = Le32(b + at + 4 * i);
    } else if (l->bpp == 16) {
        l->masks[0] = 0x7C00, l->masks[1] = 0x03E0, l->masks[2] = 0x001F;
    } else if (l->bpp == 32) {
        l->masks[0] = 0xFF0000, l->masks[1] = 0x00FF00, l->masks[2] = 0x0000FF;
    }
    if (l->bpp <= 8) {
        const uint32_t most = 1u << l->bpp;
        l->paletteCount = (used == 0 || used > most) ? most : used;
    }
    l->paletteAt = afterHeader;
    return true;
}

bool WithinCaps(const BmpLayout& l)
{
    return l.width <= kMaxBmpSide && l.height <= kMaxBmpSide && (uint64_t)l.width * l.height <= kMaxBmpPixels;
}

bool ReadPalette(const unsigned char* b, size_t n, const BmpLayout& l, uint32_t* palette)
{
    if (l.paletteAt + (uint64_t)l.paletteEntryBytes * l.paletteCount > n) return false;
    for (uint32_t i = 0; i < l.paletteCount; ++i) {
        const unsigned char* e = b + l.paletteAt + (size_t)l.paletteEntryBytes * i;
        palette[i] = Rgb(e[2], e[1], e[0]);
    }
    return true;
}

// Uncompressed rows: 1, 4 and 8 bits through the palette, 16 and 32 bits
// through their masks, 24 bits as blue, green, red.
bool DecodeRows(const unsigned char* b, size_t n, const BmpLayout& l, const uint32_t* palette, PixelImage* img)
{
    const uint64_t stride = (((uint64_t)l.width * l.bpp + 31) / 32) * 4;
    if (l.dataOffset > n || stride * l.height > n - l.dataOffset) return false;
    Channel ch[3];
    if (l.bpp == 16 || l.bpp == 32)
        for (int i = 0; i < 3; ++i)
            if (!ChannelOf(l.masks[i], &ch[i])) return false;
    for (int64_t row = 0; row < l.height; ++row) {
        const unsigned char* src = b + l.dataOffset + stride * row;
        uint32_t* dst = img->Row(l.topDown ? (int)row : (int)(l.height - 1 - row));
        for (int x = 0; x < l.width; ++x) {
            switch (l.bpp) {
            case 1: dst[x] = palette[(src[x >> 3] >> (7 - (x & 7))) & 1]; break;
            case 4: dst[x] = palette[(src[x >> 1] >> ((x & 1) ? 0 : 4)) & 15]; break;
            case 8: dst[x] = palette[src[x]]; break;
            case 24: dst[x] = Rgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]); break;
            default: {
                uint32_t v = l.bpp == 16 ? Le16(src + 2 * x) : Le32(src + 4 * x);
                dst[x] = Rgb(Widen(v, ch[0]), Widen(v, ch[1]), Widen(v, ch[2]));
            }
            }
        }
    }
    return true;
}

// RLE8 and RLE4: runs of one index (RLE4: two alternating indices), absolute
// runs padded to a 16-bit boundary, and the escapes end of line, end of
// bitmap and delta. Pixels a delta or an early end of line skips stay black.
// Runs past the end of a row are cut off there. The data must reach the
// end-of-bitmap mark or fill every row.
bool DecodeRle(const unsigned char* b, size_t n, const BmpLayout& l, const uint32_t* palette, PixelImage* img)
{
    if (l.dataOffset > n) return false;
    const unsigned char* p = b + l.dataOffset;
    const unsigned char* end = b + n;
    const bool four = l.compression == kRle4;
    int64_t x = 0, row = 0;  // row counts from the bottom
    // Writes pixel i of a run at x + i; false once the rest of the run lies past the row's end.
    auto put = [&](unsigned i, unsigned index) {
        if (x + i >= l.width) return false;
        img->Row((int)(l.height - 1 - row))[x + i] = palette[index];
        return true;
    };
    while (row < l.height) {
        if (end - p < 2) return false;
        const unsigned count = p[0], value = p[1];
        p += 2;
        if (count > 0) {
            for (unsigned i = 0; i < count; ++i)
                if (!put(i, four ? ((i & 1) ? value & 15 : value >> 4) : value)) break;
            x += count;
            continue;
        }
        if (value == 0) {  // end of line
            x = 0;
            ++row;
        } else if (value == 1) {  // end of bitmap
            return true;
        } else if (value == 2) {  // delta: right and up
            if (end - p < 2) return false;
            x += p[0];
            row += p[1];
            p += 2;
        } else {  // absolute run of `value` pixels
            const size_t bytes = four ? (value + 1) / 2 : value;
            const size_t padded = (bytes + 1) & ~(size_t)1;
            if ((size_t)(end - p) < padded) return false;
            for (unsigned i = 0; i < value; ++i)
                if (!put(i, four ? ((i & 1) ? p[i / 2] & 15 : p[i / 2] >> 4) : p[i])) break;
            x += value;
            p += padded;
        }
    }
    return true;
}

}  // namespace

bool ReadBmpSize(const std::vector<unsigned char>& bytes, int* width, int* height)
{
    BmpLayout l;
    if (!ReadLayout(bytes.data(), bytes.size(), &l) || !WithinCaps(l)) return false;
    *width = l.width;
    *height = (int)l.height;
    return true;
}

bool DecodeBmp(const std::vector<unsigned char>& bytes, PixelImage* out)
{
    const unsigned char* b = bytes.data();
    const size_t n = bytes.size();
    BmpLayout l;
    if (!ReadLayout(b, n, &l) || !WithinCaps(l)) return false;
    // Indices beyond a short colour table read as black.
    uint32_t palette[256] = {0};
    if (l.bpp <= 8 && !ReadPalette(b, n, l, palette)) return false;
    PixelImage img(l.width, (int)l.height);
    const bool ok = (l.compression == kRle8 || l.compression == kRle4) ? DecodeRle(b, n, l, palette, &img)
                                                                      : DecodeRows(b, n, l, palette, &img);
    if (!ok) return false;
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
