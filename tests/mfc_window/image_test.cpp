// CImage: pictures loaded through GDI+, measured, and drawn blended (an alpha
// channel, or a GIF's transparent colour) or copied.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <iterator>

#include "image.h"
#include "image_files.h"
#include "pixel_canvas.h"

namespace {

struct Rgba {
    unsigned char r, g, b, a;
};

// Left half one colour, right half another.
std::vector<unsigned char> Halves(int width, int height, Rgba left, Rgba right)
{
    std::vector<unsigned char> rgba;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgba& c = x < width / 2 ? left : right;
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return rgba;
}

}  // namespace

TEST(Image, PngWithAlphaIsMeasuredAndBlendedOverTheBackground)
{
    ASSERT_TRUE(WritePicture("image_alpha.png", "png", 8, 4, Halves(8, 4, {255, 0, 0, 255}, {0, 0, 255, 128})));
    CImage image;
    ASSERT_EQ(S_OK, image.Load("image_alpha.png"));
    EXPECT_EQ(8, image.GetWidth());
    EXPECT_EQ(4, image.GetHeight());
    EXPECT_TRUE(image.HasAlpha());

    PixelCanvas canvas(20, 10, 0x00FFFFFF);
    ASSERT_TRUE(image.Draw(canvas.dc(), 2, 3));
    EXPECT_EQ(0x00FF0000u, canvas.At(3, 4) & 0xFFFFFF);
    EXPECT_TRUE(Near(canvas.At(8, 5), 0x7F7FFF, 2)) << std::hex << canvas.At(8, 5);
    EXPECT_EQ(0x00FFFFFFu, canvas.At(11, 5) & 0xFFFFFF) << "nothing drawn beyond the picture";
}

TEST(Image, JpegIsCopiedAndCanBeStretched)
{
    ASSERT_TRUE(WritePicture("image_plain.jpg", "jpg", 16, 8, Halves(16, 8, {0, 200, 0, 255}, {200, 200, 0, 255})));
    CImage image;
    ASSERT_EQ(S_OK, image.Load("image_plain.jpg"));
    EXPECT_FALSE(image.HasAlpha());

    PixelCanvas canvas(40, 20, 0x00FFFFFF);
    ASSERT_TRUE(image.Draw(canvas.dc(), 0, 0, 32, 16));
    EXPECT_TRUE(Near(canvas.At(4, 8), 0x00C800, 12)) << std::hex << canvas.At(4, 8);
    EXPECT_TRUE(Near(canvas.At(28, 8), 0xC8C800, 12)) << std::hex << canvas.At(28, 8);
    EXPECT_EQ(0x00FFFFFFu, canvas.At(34, 8) & 0xFFFFFF);
}

TEST(Image, GifTransparentColourLetsTheBackgroundThrough)
{
    // TinyGif (red, blue) with blue marked transparent, as a GIF's plus sign
    // on a colour-keyed overlay has its surroundings.
    std::vector<unsigned char> gif = TinyGif();
    const unsigned char blueTransparent[] = {0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x01, 0x00};
    gif.insert(gif.begin() + 19, std::begin(blueTransparent), std::end(blueTransparent));
    ASSERT_TRUE(WriteBytes("image_transparent.gif", gif));
    CImage image;
    ASSERT_EQ(S_OK, image.Load("image_transparent.gif"));
    EXPECT_TRUE(image.HasAlpha());

    PixelCanvas canvas(4, 2, 0x00FFFFFF);
    ASSERT_TRUE(image.Draw(canvas.dc(), 1, 1));
    EXPECT_EQ(0x00FF0000u, canvas.At(1, 1) & 0xFFFFFF);
    EXPECT_EQ(0x00FFFFFFu, canvas.At(2, 1) & 0xFFFFFF) << std::hex << canvas.At(2, 1);
}

TEST(Image, PictureUnderAChinesePathLoads)
{
    CreateDirectoryA("截图", nullptr);
    ASSERT_TRUE(WritePicture("截图\\老师.png", "png", 3, 2, Halves(3, 2, {1, 2, 3, 255}, {1, 2, 3, 255})));
    CImage image;
    EXPECT_EQ(S_OK, image.Load("截图\\老师.png"));
    EXPECT_EQ(3, image.GetWidth());
}

TEST(Image, MissingOrBrokenFileLeavesAnEmptyImage)
{
    ASSERT_TRUE(WriteBytes("image_broken.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}));
    CImage image;
    ASSERT_EQ(S_OK, [&] {
        WritePicture("image_ok.png", "png", 2, 2, Halves(2, 2, {9, 9, 9, 255}, {9, 9, 9, 255}));
        return image.Load("image_ok.png");
    }());
    for (const char* path : {"image_missing.png", "image_broken.png"}) {
        EXPECT_EQ(E_FAIL, image.Load(path)) << path;
        EXPECT_TRUE(image.IsNull()) << "a failed load drops the earlier picture";
        EXPECT_EQ(0, image.GetWidth());
        PixelCanvas canvas(4, 4);
        EXPECT_FALSE(image.Draw(canvas.dc(), 0, 0));
    }
}
