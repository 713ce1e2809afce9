// The installed third-party libraries work in the cross build: zlib, minizip, stb_image.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <windows.h>
#include <zlib.h>
#include <unzip.h>
#include <zip.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

std::string TempPath(const char* name)
{
    char dir[MAX_PATH];
    GetTempPathA(MAX_PATH, dir);
    return std::string(dir) + name;
}

}  // namespace

TEST(Deps, ZlibRoundTrip)
{
    std::string text(5000, 'a');
    text += "图层";
    uLongf packedLen = compressBound(text.size());
    std::vector<Bytef> packed(packedLen);
    ASSERT_EQ(Z_OK, compress(packed.data(), &packedLen, (const Bytef*)text.data(), text.size()));
    EXPECT_LT(packedLen, text.size() / 10);
    std::vector<char> back(text.size());
    uLongf backLen = back.size();
    ASSERT_EQ(Z_OK, uncompress((Bytef*)back.data(), &backLen, packed.data(), packedLen));
    EXPECT_EQ(text, std::string(back.data(), backLen));
}

TEST(Deps, MinizipReadsAZipMadeHere)
{
    std::string path = TempPath("lumora_deps.zip");
    zipFile zf = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(nullptr, zf);
    const char* names[] = {"skin/main.xml", "图片/1.bmp"};
    const char* bodies[] = {"<Window/>", "BM-not-really"};
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(ZIP_OK, zipOpenNewFileInZip(zf, names[i], nullptr, nullptr, 0, nullptr, 0, nullptr,
                                              Z_DEFLATED, Z_DEFAULT_COMPRESSION));
        ASSERT_EQ(ZIP_OK, zipWriteInFileInZip(zf, bodies[i], strlen(bodies[i])));
        zipCloseFileInZip(zf);
    }
    ASSERT_EQ(ZIP_OK, zipClose(zf, nullptr));

    unzFile uf = unzOpen(path.c_str());
    ASSERT_NE(nullptr, uf);
    unz_global_info info;
    ASSERT_EQ(UNZ_OK, unzGetGlobalInfo(uf, &info));
    EXPECT_EQ(2u, info.number_entry);
    int i = 0;
    for (int r = unzGoToFirstFile(uf); r == UNZ_OK; r = unzGoToNextFile(uf), ++i) {
        char name[256];
        unzGetCurrentFileInfo(uf, nullptr, name, sizeof name, nullptr, 0, nullptr, 0);
        EXPECT_STREQ(names[i], name);
        ASSERT_EQ(UNZ_OK, unzOpenCurrentFile(uf));
        char body[64] = {};
        int n = unzReadCurrentFile(uf, body, sizeof body);
        EXPECT_EQ((int)strlen(bodies[i]), n);
        EXPECT_STREQ(bodies[i], body);
        unzCloseCurrentFile(uf);
    }
    EXPECT_EQ(2, i);
    unzClose(uf);
    DeleteFileA(path.c_str());
}

TEST(Deps, StbImageDecodesAPngMadeHere)
{
    const int w = 3, h = 2;
    unsigned char rgba[w * h * 4];
    for (int p = 0; p < w * h; ++p) {
        rgba[p * 4 + 0] = (unsigned char)(p * 40);
        rgba[p * 4 + 1] = 200;
        rgba[p * 4 + 2] = (unsigned char)(255 - p);
        rgba[p * 4 + 3] = (unsigned char)(p == 0 ? 0 : 255);
    }
    int len = 0;
    unsigned char* png = stbi_write_png_to_mem(rgba, w * 4, w, h, 4, &len);
    ASSERT_NE(nullptr, png);

    int gotW = 0, gotH = 0, channels = 0;
    unsigned char* pixels = stbi_load_from_memory(png, len, &gotW, &gotH, &channels, 4);
    ASSERT_NE(nullptr, pixels);
    EXPECT_EQ(w, gotW);
    EXPECT_EQ(h, gotH);
    EXPECT_EQ(4, channels);
    EXPECT_EQ(0, memcmp(rgba, pixels, sizeof rgba));
    stbi_image_free(pixels);
    STBIW_FREE(png);

    unsigned char junk[16] = {0x89, 'P', 'N', 'G'};
    EXPECT_EQ(nullptr, stbi_load_from_memory(junk, sizeof junk, &gotW, &gotH, &channels, 4));
}
