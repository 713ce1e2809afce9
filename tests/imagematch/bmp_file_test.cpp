// BMP decoding: every form Windows writes, exact to the pixel, and every
// malformed file refused.
#include <gtest/gtest.h>

#include "bmp_file.h"
#include "bmp_forms.h"
#include "engine_images.h"
#include "prerequisite.h"
#include "search_requests.h"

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
        {"2 bits", [](auto& v) { v[28] = 2; }},
        {"RLE8 on 24 bits", [](auto& v) { Put32(v, 30, 1); }},
        {"JPEG inside", [](auto& v) { Put32(v, 30, 4); }},
        {"PNG inside", [](auto& v) { Put32(v, 30, 5); }},
        {"bit fields on 24 bits", [](auto& v) { Put32(v, 30, 3); }},
        {"unknown header size", [](auto& v) { Put32(v, 14, 100); }},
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

// A small RLE8 file by hand: 4 x 3 pixels, colour table red, green, blue.
std::vector<unsigned char> Rle8File(const std::vector<unsigned char>& data, int height = 3)
{
    std::vector<unsigned char> v(54 + 12 + data.size(), 0);
    v[0] = 'B';
    v[1] = 'M';
    Put32(v, 10, 54 + 12);
    Put32(v, 14, 40);
    Put32(v, 18, 4);
    Put32(v, 22, (uint32_t)height);
    v[26] = 1;
    v[28] = 8;
    Put32(v, 30, 1);
    Put32(v, 46, 3);
    Put32(v, 54, 0xff0000);
    Put32(v, 58, 0x00ff00);
    Put32(v, 62, 0x0000ff);
    std::copy(data.begin(), data.end(), v.begin() + 54 + 12);
    Put32(v, 2, (uint32_t)v.size());
    return v;
}

TEST(BmpFile, RleEscapesSkipPixelsAndCutRunsAtTheRowsEnd)
{
    const std::vector<unsigned char> data = {
        6, 1,              // bottom row: a run of six greens, cut after four
        0, 0,              // end of line
        0, 3, 0, 1, 2, 0,  // middle row: red, green, blue (absolute, padded), then the row ends early
        0, 0,              // end of line
        0, 2, 2, 0,        // top row: two pixels right
        2, 2,              // two blues
        0, 1,              // end of bitmap
    };
    PixelImage img;
    ASSERT_TRUE(DecodeBmp(Rle8File(data), &img));
    const uint32_t K = 0, R = 0xff0000, G = 0x00ff00, B = 0x0000ff;
    const uint32_t expected[3][4] = {{K, K, B, B}, {R, G, B, K}, {G, G, G, G}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(expected[y][x], img.At(x, y)) << x << "," << y;

    // Damaged or impossible RLE files.
    struct Case {
        const char* what;
        std::vector<unsigned char> file;
    } cases[] = {
        {"data ends before the last row", Rle8File({4, 1, 0, 0, 4, 1})},
        {"absolute run past the end", Rle8File({0, 9, 1, 2})},
        {"delta without its offsets", Rle8File({0, 2, 1})},
        {"top-down", [&] { auto v = Rle8File(data); Put32(v, 22, (uint32_t)-3); return v; }()},
        {"over the pixel cap", [&] { auto v = Rle8File(data); Put32(v, 18, 16384); Put32(v, 22, 16384); return v; }()},
    };
    for (const Case& c : cases) {
        PixelImage out;
        EXPECT_FALSE(DecodeBmp(c.file, &out)) << c.what;
    }
}

TEST(BmpFile, EveryFormWindowsWritesDecodesExactly)
{
    const std::vector<BmpForm> forms = ReadBmpForms();
    REQUIRE_PREREQUISITE(!forms.empty(), "no BMP forms were written (ImageMagick's convert or python3 missing)");
    EXPECT_GE(forms.size(), 22u);
    for (const BmpForm& form : forms) {
        PixelImage truth = ReadPpm(form.truth), decoded;
        ASSERT_FALSE(truth.Empty()) << form.what;
        ASSERT_TRUE(LoadBmpFile(form.file, &decoded)) << form.what;
        ASSERT_EQ(truth.width, decoded.width) << form.what;
        ASSERT_EQ(truth.height, decoded.height) << form.what;
        int wrong = 0;
        for (size_t i = 0; i < truth.pixels.size(); ++i) wrong += (truth.pixels[i] != (decoded.pixels[i] & 0xFFFFFF));
        EXPECT_EQ(0, wrong) << form.what;

        // Found at its place on a screen that holds it.
        PixelImage screen = NoiseImage(160, 90, 11);
        screen.Paste(truth, 101, 53);
        ImagePixelSource source(screen);
        PicturePoint p{-1, -1};
        EXPECT_EQ(0, FindPicRequest(source, {0, 0, 159, 89}, form.file, L"000000", 1.0, 0, L"", &p)) << form.what;
        EXPECT_EQ(101, p.x) << form.what;
        EXPECT_EQ(53, p.y) << form.what;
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
