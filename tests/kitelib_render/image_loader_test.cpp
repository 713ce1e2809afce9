// Loading PNG, JPEG, BMP and GIF files made here, from the skin folder, a skin
// archive and plain paths, into premultiplied DIB sections.
#include <gtest/gtest.h>

#include <windows.h>
#include <psapi.h>

#include <objidl.h>
#include <gdiplus.h>

#include <memory>

#include "image_files.h"
#include "paint_manager.h"
#include "render_engine.h"
#include "resource_manager.h"

using KiteLib::CPaintManagerUI;
using KiteLib::CRenderEngine;
using KiteLib::tagTImageInfo;

namespace {

// Passing true makes FreeImage release the record as well as its bitmap, so an ImagePtr must be
// the only owner.
struct ImageDeleter {
    void operator()(tagTImageInfo* info) const { CRenderEngine::FreeImage(info, true); }
};
typedef std::unique_ptr<tagTImageInfo, ImageDeleter> ImagePtr;

// The pixel of a loaded image as 0xAARRGGBB.
DWORD PixelOf(const tagTImageInfo* info, int x, int y)
{
    // GetObject fills in the address of the pixels only for a DIB section. The index below assumes
    // 32-bit pixels stored from the top row down.
    DIBSECTION ds = {};
    GetObject(info->hBitmap, sizeof(ds), &ds);
    // GDI batches its drawing, so pending work must be finished before the pixels are read
    // directly.
    GdiFlush();
    return static_cast<const DWORD*>(ds.dsBm.bmBits)[y * info->nWidth + x];
}

std::vector<unsigned char> Rgba(std::initializer_list<DWORD> argb)
{
    // Reorders each value into the R, G, B, A bytes that WritePicture takes: 0x80C86432 becomes
    // C8, 64, 32, 80.
    std::vector<unsigned char> out;
    for (DWORD c : argb) {
        out.push_back(static_cast<unsigned char>(c >> 16));
        out.push_back(static_cast<unsigned char>(c >> 8));
        out.push_back(static_cast<unsigned char>(c));
        out.push_back(static_cast<unsigned char>(c >> 24));
    }
    return out;
}

// The trailing backslash matters, since file names are appended directly to it below.
const char kDir[] = "kite_images\\";

class ImageLoaderTest : public ::testing::Test {
protected:
    // Runs once for the whole suite. A failing ASSERT ends it at that point, so later files would
    // not be made.
    static void SetUpTestSuite()
    {
        CreateDirectoryA("kite_images", nullptr);
        CreateDirectoryA("kite_images\\img", nullptr);
        ASSERT_TRUE(WritePicture("kite_images\\opaque.png", "png", 2, 2,
                                 Rgba({0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF})));
        // The second pixel is white with zero alpha, so a loader that skips premultiplying would
        // leave its colour visible.
        ASSERT_TRUE(WritePicture("kite_images\\alpha.png", "png", 2, 1, Rgba({0x80C86432, 0x00FFFFFF})));
        ASSERT_TRUE(WritePicture("kite_images\\magenta.png", "png", 2, 1, Rgba({0xFFFF00FF, 0xFF102030})));
        ASSERT_TRUE(WritePicture("kite_images\\picture.bmp", "bmp", 2, 2,
                                 Rgba({0xFF112233, 0xFF445566, 0xFF778899, 0xFFAABBCC})));
        // A single flat colour keeps JPEG loss small enough for a tight comparison.
        std::vector<unsigned char> block;
        for (int i = 0; i < 16 * 16; ++i) {
            const auto px = Rgba({0xFF2050E0});
            block.insert(block.end(), px.begin(), px.end());
        }
        ASSERT_TRUE(WritePicture("kite_images\\photo.jpg", "jpg", 16, 16, block));
        ASSERT_TRUE(WriteBytes("kite_images\\tiny.gif", TinyGif()));
        ASSERT_TRUE(WriteBytes("kite_images\\empty.png", {}));
        ASSERT_TRUE(WriteBytes("kite_images\\notes.txt", {'n', 'o', 't', 'e', 's'}));
        // Green on purpose: the archive holds a red picture under a matching name, so the colour
        // tells which source was used.
        ASSERT_TRUE(WritePicture("kite_images\\img\\btn.png", "png", 1, 1, Rgba({0xFF00FF00})));

        // Truncated copies of each format.
        for (const char* name : {"opaque.png", "picture.bmp", "photo.jpg", "tiny.gif"}) {
            std::vector<unsigned char> bytes = ReadBytes(std::string(kDir) + name);
            // Half the bytes keeps the start of each file, so the format is still recognisable but
            // the data runs out.
            bytes.resize(bytes.size() / 2);
            ASSERT_TRUE(WriteBytes(std::string(kDir) + "cut_" + name, bytes));
        }
        // A PNG whose header claims 100000 x 100000 pixels.
        std::vector<unsigned char> huge = ReadBytes("kite_images\\opaque.png");
        const unsigned char big[8] = {0x00, 0x01, 0x86, 0xA0, 0x00, 0x01, 0x86, 0xA0};
        // Offset 16 skips the 8-byte PNG signature, the 4-byte chunk length and the 4-byte chunk
        // type, which puts the write on width and height.
        memcpy(huge.data() + 16, big, 8);
        ASSERT_TRUE(WriteBytes("kite_images\\huge.png", huge));

        // Entry names use a forward slash and mixed case, unlike the names the tests ask for.
        ASSERT_TRUE(WriteZip("kite_images\\skin.zip",
                             {{"IMG/Btn.PNG", ReadBytes("kite_images\\opaque.png")},
                              {"anim.gif", TinyGif()},
                              {"empty.png", {}}}));
    }

    // Skin path and archive are static settings shared by the process, so each test starts again
    // from the folder.
    void SetUp() override
    {
        CPaintManagerUI::SetResourcePath(kDir);
        UseFolder();
    }
    // Puts the shared settings back, so tests outside this fixture do not inherit the skin folder
    // or archive.
    void TearDown() override
    {
        UseFolder();
        CPaintManagerUI::SetResourcePath("");
    }
    // The two builds declare SetResourceZipFile with different parameter lists; this helper and
    // the next keep that out of the tests.
    static void UseFolder()
    {
#if KITE_SHARED_REVISION
        CPaintManagerUI::SetResourceZipFile("", false);
#else
        CPaintManagerUI::SetResourceZipFile("", false, nullptr);
#endif
    }
    // The archive name is relative to the skin folder set in SetUp.
    static void UseArchive(bool cached)
    {
#if KITE_SHARED_REVISION
        CPaintManagerUI::SetResourceZipFile("skin.zip", cached);
#else
        CPaintManagerUI::SetResourceZipFile("skin.zip", cached, nullptr);
#endif
    }
};

}  // namespace

TEST_F(ImageLoaderTest, OpaquePngKeepsItsColoursWithoutAlpha)
{
    ImagePtr info(CRenderEngine::LoadImage("opaque.png"));
    ASSERT_TRUE(info);
    EXPECT_EQ(2, info->nWidth);
    EXPECT_EQ(2, info->nHeight);
    EXPECT_FALSE(info->bHasAlpha);
    // Neither pixel buffer is expected after a plain load; the picture lives in the DIB section
    // alone.
    EXPECT_EQ(nullptr, info->pPixels);
    EXPECT_EQ(nullptr, info->pSavedPixels);
    EXPECT_EQ(0xFFFF0000u, PixelOf(info.get(), 0, 0));  // rows run from the top
    EXPECT_EQ(0xFF00FF00u, PixelOf(info.get(), 1, 0));
    EXPECT_EQ(0xFF0000FFu, PixelOf(info.get(), 0, 1));
    DIBSECTION ds = {};
    GetObject(info->hBitmap, sizeof(ds), &ds);
    EXPECT_EQ(32, ds.dsBmih.biBitCount);
}

TEST_F(ImageLoaderTest, TranslucentPixelsArePremultiplied)
{
    ImagePtr info(CRenderEngine::LoadImage("alpha.png"));
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->bHasAlpha);
    // Each channel is c * 128 / 255, cut to a whole number: 200 gives 100 (0x64), 100 gives 50
    // (0x32), 50 gives 25 (0x19).
    EXPECT_EQ(0x80643219u, PixelOf(info.get(), 0, 0));  // 200, 100, 50 at 128
    EXPECT_EQ(0x00000000u, PixelOf(info.get(), 1, 0));
}

TEST_F(ImageLoaderTest, MaskColourKeysOutMatchingOpaquePixels)
{
    // The mask is compared with its alpha byte included. A keyed pixel becomes fully zero, which
    // turns an opaque file into an image with alpha.
    ImagePtr keyed(CRenderEngine::LoadImage("magenta.png", nullptr, 0xFFFF00FF));
    ASSERT_TRUE(keyed);
    EXPECT_TRUE(keyed->bHasAlpha);
    EXPECT_EQ(0u, PixelOf(keyed.get(), 0, 0));
    EXPECT_EQ(0xFF102030u, PixelOf(keyed.get(), 1, 0));

    // With a zero alpha byte the mask differs from the opaque 0xFFFF00FF, so nothing is keyed out.
    ImagePtr sixDigits(CRenderEngine::LoadImage("magenta.png", nullptr, 0x00FF00FF));
    ASSERT_TRUE(sixDigits);
    EXPECT_FALSE(sixDigits->bHasAlpha);
    EXPECT_EQ(0xFFFF00FFu, PixelOf(sixDigits.get(), 0, 0));
}

TEST_F(ImageLoaderTest, DecodesBmpJpegAndGif)
{
    ImagePtr bmp(CRenderEngine::LoadImage("picture.bmp"));
    ASSERT_TRUE(bmp);
    // This corner and the opposite one together show that neither the row order nor the red and
    // blue bytes are swapped.
    EXPECT_EQ(0xFF112233u, PixelOf(bmp.get(), 0, 0));
    EXPECT_EQ(0xFFAABBCCu, PixelOf(bmp.get(), 1, 1));

    ImagePtr jpg(CRenderEngine::LoadImage("photo.jpg"));
    ASSERT_TRUE(jpg);
    EXPECT_EQ(16, jpg->nWidth);
    EXPECT_FALSE(jpg->bHasAlpha);
    const DWORD centre = PixelOf(jpg.get(), 8, 8);
    EXPECT_EQ(0xFFu, centre >> 24);
    // The shifts pick blue, green and red in turn; for blue the wanted value is 0xE0 = 224, so 220
    // to 228 passes.
    for (int shift : {0, 8, 16}) {  // lossy: each channel within a few steps
        const int got = (centre >> shift) & 0xFF, want = (0x2050E0 >> shift) & 0xFF;
        EXPECT_NEAR(want, got, 4) << shift;
    }

    ImagePtr gif(CRenderEngine::LoadImage("tiny.gif"));
    ASSERT_TRUE(gif);
    EXPECT_EQ(2, gif->nWidth);
    EXPECT_EQ(1, gif->nHeight);
    EXPECT_EQ(0xFFFF0000u, PixelOf(gif.get(), 0, 0));
    EXPECT_EQ(0xFF0000FFu, PixelOf(gif.get(), 1, 0));
}

TEST_F(ImageLoaderTest, BadFilesGiveNoImage)
{
    // The cases cover a missing file, no bytes, no picture format, an absurd size and data that
    // ends early. The huge one would need 100000 * 100000 * 4 = 40,000,000,000 bytes, so it must
    // be refused.
    for (const char* name : {"missing.png", "empty.png", "notes.txt", "huge.png", "cut_opaque.png",
                             "cut_picture.bmp", "cut_tiny.gif", "cut_photo.jpg"}) {
        ImagePtr info(CRenderEngine::LoadImage(name));
        EXPECT_FALSE(info) << name;
    }
    // The cast gives the null pointer the type of a string name.
    EXPECT_EQ(nullptr, CRenderEngine::LoadImage(static_cast<LPCSTR>(nullptr)));
}

TEST_F(ImageLoaderTest, FallsBackToThePlainPath)
{
    // This skin folder does not exist, so only the full path can find the picture.
    CPaintManagerUI::SetResourcePath("no_such_skin_folder\\");
    ImagePtr info(CRenderEngine::LoadImage(FullPath("kite_images\\opaque.png").c_str()));
    EXPECT_TRUE(info);
}

TEST_F(ImageLoaderTest, SkinArchiveEntriesMatchIgnoringCaseAndSlashes)
{
    for (bool cached : {false, true}) {
        UseArchive(cached);
        ImagePtr info(CRenderEngine::LoadImage("img\\btn.png"));
        ASSERT_TRUE(info) << cached;
        // Red is the first pixel of the archived opaque.png. Green would mean that img\btn.png had
        // been read from the folder.
        EXPECT_EQ(0xFFFF0000u, PixelOf(info.get(), 0, 0));
        ImagePtr empty(CRenderEngine::LoadImage("empty.png"));  // empty entry, empty file
        EXPECT_FALSE(empty);
        ImagePtr missing(CRenderEngine::LoadImage("nothing.png"));
        EXPECT_FALSE(missing);
        // Not in the archive, but a plain path.
        ImagePtr plain(CRenderEngine::LoadImage(FullPath("kite_images\\tiny.gif").c_str()));
        EXPECT_TRUE(plain) << cached;
    }
}

TEST_F(ImageLoaderTest, ResourceTypeReadsModuleResourcesOnly)
{
    // The test module is expected to have no resource with this number, and a number offers no
    // path to fall back to.
    EXPECT_EQ(nullptr, CRenderEngine::LoadImage(4711u, "PNG"));
    EXPECT_EQ(nullptr, CRenderEngine::LoadImage(4711u));  // a number is no path
    // A named resource that is missing falls back to the name as a path.
    ImagePtr info(CRenderEngine::LoadImage(FullPath("kite_images\\opaque.png").c_str(), "PNG"));
    EXPECT_TRUE(info);
}

TEST_F(ImageLoaderTest, ResourceManagerAliasReplacesTheName)
{
    // The manager is a single shared instance, so the alias is not tied to this fixture. Setup
    // creates no file called IMG_TINY, so the load depends on the alias.
    KiteLib::CResourceManager* manager = KiteLib::CResourceManager::GetInstance();
    ASSERT_TRUE(manager->LoadResource("<Res><Image id=\"IMG_TINY\" path=\"tiny.gif\"/></Res>"));
    ImagePtr info(CRenderEngine::LoadImage("IMG_TINY"));
    ASSERT_TRUE(info);
    EXPECT_EQ(2, info->nWidth);
}

TEST_F(ImageLoaderTest, FreeImageWithoutDeleteKeepsTheRecord)
{
    tagTImageInfo* info = CRenderEngine::LoadImage("opaque.png");
    ASSERT_NE(nullptr, info);
    info->sResType = "PNG";
    // Ownership passes to FreeImage, which has to release the array. Four values match the 2 x 2
    // picture.
    info->pSavedPixels = new DWORD[4];
    CRenderEngine::FreeImage(info, false);
    // The handle must be cleared as well as deleted, because the same record is freed again below.
    EXPECT_EQ(nullptr, info->hBitmap);
    EXPECT_EQ(nullptr, info->pSavedPixels);
    EXPECT_STREQ("PNG", info->sResType.GetData());
    // Runs on a record whose bitmap and buffer are already gone, and now releases the record too.
    CRenderEngine::FreeImage(info, true);
    CRenderEngine::FreeImage(nullptr, true);
}

TEST_F(ImageLoaderTest, GifFromMemoryBecomesAGdiplusImage)
{
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    // GDI+ must be started before any image is created.
    ASSERT_EQ(Gdiplus::Ok, Gdiplus::GdiplusStartup(&token, &input, nullptr));
    {
        // The inner scope destroys the images before GdiplusShutdown; deleting them afterwards
        // would call into a library that has stopped.
        const std::vector<unsigned char> gif = TinyGif();
        std::unique_ptr<Gdiplus::Image> image(KiteLib::LoadGifFromMemory(gif.data(), static_cast<UINT>(gif.size())));
        ASSERT_TRUE(image);
        EXPECT_EQ(2u, image->GetWidth());
        EXPECT_GE(image->GetFrameDimensionsCount(), 1u);
        const unsigned char junk[] = {1, 2, 3, 4};
        // Bytes that are no picture must give null, not an image object in an error state.
        EXPECT_EQ(nullptr, KiteLib::LoadGifFromMemory(junk, sizeof(junk)));
        EXPECT_EQ(nullptr, KiteLib::LoadGifFromMemory(nullptr, 0));
#if !KITE_SHARED_REVISION
        UseArchive(true);
        std::unique_ptr<Gdiplus::Image> fromSkin(CRenderEngine::LoadGdiplusImage("anim.gif"));
        ASSERT_TRUE(fromSkin);
        EXPECT_GE(fromSkin->GetFrameDimensionsCount(), 1u);
        UseFolder();
        // The file exists but holds plain text, so a null result comes from decoding, not from a
        // failed lookup.
        EXPECT_EQ(nullptr, CRenderEngine::LoadGdiplusImage("notes.txt"));
#endif
    }
    Gdiplus::GdiplusShutdown(token);
}

// Deleting a GIF image frees the memory copy it was read from: loading a
// large picture many times must not keep one copy per load.
TEST_F(ImageLoaderTest, GifImagesFreeTheirMemoryWithTheImage)
{
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    ASSERT_EQ(Gdiplus::Ok, Gdiplus::GdiplusStartup(&token, &input, nullptr));
    std::vector<unsigned char> gif = TinyGif();
    // The padding makes a kept copy easy to measure: 30 loads of 8 MB would hold about 240 MB,
    // well over the 100 MB limit.
    gif.resize(gif.size() + 8 * 1024 * 1024, 0);  // bytes after the trailer are ignored
    auto privateBytes = [] {
        PROCESS_MEMORY_COUNTERS counters = {sizeof(counters)};
        K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
        // Counts committed memory, which, unlike the working set, does not shrink when pages are
        // swapped out.
        return static_cast<long long>(counters.PagefileUsage);
    };
    // Taken after the padded buffer exists, so the buffer itself is not counted as growth.
    const long long before = privateBytes();
    for (int i = 0; i < 30; ++i) {
        // The pointer deletes the image at the end of each pass, which is when its memory copy
        // must go too.
        std::unique_ptr<Gdiplus::Image> image(KiteLib::LoadGifFromMemory(gif.data(), static_cast<UINT>(gif.size())));
        ASSERT_TRUE(image);
    }
    const long long grown = privateBytes() - before;
    EXPECT_LT(grown, 100LL * 1024 * 1024) << "30 loads of 8 MB kept " << grown << " bytes";
    Gdiplus::GdiplusShutdown(token);
}

#if KITE_SHARED_REVISION
TEST_F(ImageLoaderTest, SharedLibraryPicksDpiSpecificFiles)
{
    ASSERT_TRUE(WritePicture("kite_images\\scaled@150.png", "png", 3, 3, Rgba(std::initializer_list<DWORD>(
        {0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000}))));
    KiteLib::CDpiScale* scale = KiteLib::CDpiScale::GetProcessScale();
    // 144 / 96 is 150 percent, which selects the "@150" files. The scale is shared by the whole
    // process.
    scale->SetScale(144);
    CreateDirectoryA("kite_images\\set.v2", nullptr);
    ASSERT_TRUE(WritePicture("kite_images\\set.v2\\dotted@150.png", "png", 1, 1,
                             Rgba(std::initializer_list<DWORD>({0xFF000000}))));
    ImagePtr info(CRenderEngine::LoadImage("scaled.png"));
    ImagePtr inDottedFolder(CRenderEngine::LoadImage("set.v2\\dotted.png"));
    // Restored before the checks, because a failing ASSERT returns at once and would leave later
    // tests at 150 percent.
    scale->SetScale(96);
    ASSERT_TRUE(info);
    EXPECT_EQ(3, info->nWidth);
    EXPECT_TRUE(inDottedFolder);  // the folder's dot keeps its name
    // No scaled.png was written, only the "@150" file, so finding nothing shows that the suffix is
    // not used at this scale.
    ImagePtr plain(CRenderEngine::LoadImage("scaled.png"));  // at 100 percent: the plain name
    EXPECT_FALSE(plain);
}
#endif
