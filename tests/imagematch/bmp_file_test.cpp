// BMP decoding: the layouts real files use, and every malformed file refused.
#include <gtest/gtest.h>

#include "bmp_file.h"
#include "engine_images.h"

namespace {

void Put32(std::vector<unsigned char>& v, size_t at, uint32_t x)
{
    for (int i = 0; i < 4; ++i) v[at + i] = (unsigned char)(x >> (8 * i));
}

}  // namespace

TEST(BmpFile, RoundTripsTwentyFourAndThirtyTwoBits)
{
    PixelImage img = NoiseImage(13, 7, 5);  // odd width: rows are padded
    for (int bpp : {24, 32}) {
        PixelImage back;
        ASSERT_TRUE(DecodeBmp(EncodeBmp(img, bpp), &back)) << bpp;
        EXPECT_EQ(back.width, 13);
        EXPECT_EQ(back.height, 7);
        EXPECT_EQ(back.pixels, img.pixels) << bpp;
    }
}

TEST(BmpFile, ReadsTopDownFilesAndPalettes)
{
    PixelImage img = NoiseImage(4, 3, 9);
    std::vector<unsigned char> bytes = EncodeBmp(img, 24);
    // Top-down: negative height, rows stored first row first.
    std::vector<unsigned char> topDown = bytes;
    Put32(topDown, 22, (uint32_t)-3);
    const size_t stride = 12;
    for (int r = 0; r < 3; ++r)
        std::copy(bytes.begin() + 54 + stride * (2 - r), bytes.begin() + 54 + stride * (3 - r),
                  topDown.begin() + 54 + stride * r);
    PixelImage back;
    ASSERT_TRUE(DecodeBmp(topDown, &back));
    EXPECT_EQ(back.pixels, img.pixels);

    // 8-bit with a two-colour palette.
    std::vector<unsigned char> pal(54 + 8 + 4 * 2, 0);
    pal[0] = 'B';
    pal[1] = 'M';
    Put32(pal, 10, 62);
    Put32(pal, 14, 40);
    Put32(pal, 18, 2);
    Put32(pal, 22, 2);
    pal[26] = 1;
    pal[28] = 8;
    Put32(pal, 46, 2);
    Put32(pal, 54, 0x00112233);
    Put32(pal, 58, 0x00aabbcc);
    pal[62] = 0; pal[63] = 1;  // bottom row
    pal[66] = 1; pal[67] = 0;  // top row
    ASSERT_TRUE(DecodeBmp(pal, &back));
    EXPECT_EQ(back.At(0, 0), 0xaabbccu);
    EXPECT_EQ(back.At(1, 0), 0x112233u);
    EXPECT_EQ(back.At(1, 1), 0xaabbccu);
}

TEST(BmpFile, RefusesMalformedFiles)
{
    const std::vector<unsigned char> good = EncodeBmp(NoiseImage(8, 8, 1), 24);
    struct Case {
        const char* what;
        std::function<void(std::vector<unsigned char>&)> spoil;
    } cases[] = {
        {"empty", [](auto& v) { v.clear(); }},
        {"header only", [](auto& v) { v.resize(20); }},
        {"truncated pixels", [](auto& v) { v.resize(v.size() - 1); }},
        {"wrong magic", [](auto& v) { v[0] = 'X'; }},
        {"zero width", [](auto& v) { Put32(v, 18, 0); }},
        {"negative width", [](auto& v) { Put32(v, 18, (uint32_t)-8); }},
        {"zero height", [](auto& v) { Put32(v, 22, 0); }},
        {"huge width", [](auto& v) { Put32(v, 18, 0x7fffffff); }},
        {"huge height", [](auto& v) { Put32(v, 22, 0x40000000); }},
        {"most negative height", [](auto& v) { Put32(v, 22, 0x80000000u); }},
        {"16 bits", [](auto& v) { v[28] = 16; }},
        {"RLE", [](auto& v) { Put32(v, 30, 1); }},
        {"offset past end", [](auto& v) { Put32(v, 10, 0xfffffff0u); }},
        {"header size past end", [](auto& v) { Put32(v, 14, 0x7fffffff); }},
        {"two planes", [](auto& v) { v[26] = 2; }},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> v = good;
        c.spoil(v);
        PixelImage out;
        EXPECT_FALSE(DecodeBmp(v, &out)) << c.what;
    }
}

TEST(BmpFile, MissingFileAndOversizedFileAreRefused)
{
    std::wstring dir = TestFolder(L"imagematch_bmp");
    PixelImage out;
    EXPECT_FALSE(LoadBmpFile(dir + L"nothing.bmp", &out));
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(SaveBmpFile(dir + L"small.bmp", NoiseImage(3, 3, 2)));
    EXPECT_FALSE(ReadWholeFile(dir + L"small.bmp", 10, &bytes));
    EXPECT_TRUE(LoadBmpFile(dir + L"small.bmp", &out));
}
