// Course fonts: the search for the font file, the installation into the
// prefix's Windows (Fonts folder and registry), and what it never replaces.
#include <gtest/gtest.h>

#include <windows.h>

#include "course_preparation/course_fonts.h"
#include "folders.h"
#include "test_fonts.h"
#include "web_test_support.h"

namespace {

class CourseFontsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(ServicePort("http"), 0) << "the local web service is not running";
        UseLocalService(nullptr, 2000);
        folder_ = NewScratchFolder("fonts");
        family_ = UniqueFontFamily();
        font_ = FetchFontFile(folder_, family_);
        ASSERT_TRUE(FileExists(font_));
    }
    void TearDown() override { RemoveInstalledFont(family_ + ".ttf", family_); }

    CString folder_, family_, font_;
};

}  // namespace

TEST_F(CourseFontsTest, InstallsIntoTheFontsFolderAndTheRegistry) {
    EXPECT_FALSE(IsFontInstalled(family_));
    ASSERT_EQ(InstallFont(font_), 1);
    EXPECT_TRUE(IsFontInstalled(family_));
    EXPECT_EQ(ReadFileBytes(WindowsFontPath(family_ + ".ttf")), ReadFileBytes(font_));
    EXPECT_EQ(FontRegistryValue(family_), family_ + ".ttf");
    // Installing the same font again finds it all in place.
    EXPECT_EQ(InstallFont(font_), 1);
}

TEST_F(CourseFontsTest, NeverReplacesAFontOrARegistryValueOfWindows) {
    CString target = WindowsFontPath(family_ + ".ttf");
    ASSERT_TRUE(WriteFileBytes(target, "a font of Windows"));
    EXPECT_EQ(InstallFont(font_), 0);
    EXPECT_EQ(ReadFileBytes(target), "a font of Windows");
    EXPECT_EQ(FontRegistryValue(family_), "");
    DeleteFileA(target);

    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, kFontsRegistryKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(key, family_, 0, REG_SZ, (const BYTE*)"windows.ttf", 12);
    RegCloseKey(key);
    EXPECT_EQ(InstallFont(font_), 0);
    EXPECT_EQ(FontRegistryValue(family_), "windows.ttf");
    EXPECT_FALSE(FileExists(target));
    EXPECT_FALSE(IsFontInstalled(family_));
}

TEST_F(CourseFontsTest, OnlyFontFilesAreInstalled) {
    std::string fontBytes = ReadFileBytes(font_);
    struct Case {
        CString name;
        std::string bytes;
    } cases[] = {
        {family_, fontBytes},                 // no extension: would be the key's default value
        {family_ + ".txt", fontBytes},
        {family_ + ".exe", fontBytes},
        {".ttf", fontBytes},
        {family_ + "x.ttf", "not a font at all"},  // named as a font, refused by the system
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.GetString());
        CString path = folder_ + "\\other\\" + c.name;
        CreateDirectoryPath(folder_ + "\\other");
        ASSERT_TRUE(WriteFileBytes(path, c.bytes));
        EXPECT_EQ(InstallFont(path), 0);
        EXPECT_FALSE(FileExists(WindowsFontPath(c.name)));
        EXPECT_EQ(FontRegistryValue(c.name.Left(c.name.ReverseFind('.') < 0 ? c.name.GetLength() : c.name.ReverseFind('.'))), "");
    }
    EXPECT_EQ(InstallFont(""), 0);
    EXPECT_EQ(InstallFont(folder_ + "\\missing.ttf"), 0);
}

TEST(FindFontFileTest, FindsTheFontFileOfAnArchiveAsAPathInsideTheFolder) {
    struct Case {
        const char* name;
        std::vector<const char*> files;
        const char* expected;
    } cases[] = {
        {"top", {"Face.zip", "Face.ttf"}, "Face.ttf"},
        {"sub-folder", {"Face.zip", "Face\\Face.ttf"}, "Face\\Face.ttf"},
        {"deeper", {"a\\b\\Face Bold.otf"}, "a\\b\\Face Bold.otf"},
        {"zip in the name", {"Face.zip.ttf"}, "previous"},
        {"no extension", {"Face"}, "previous"},
        {"not a font", {"Face readme.txt"}, "previous"},
        {"other stem", {"Other.ttf"}, "previous"},
        {"case matters", {"face.ttf"}, "previous"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CString folder = NewScratchFolder("findfont");
        for (const char* file : c.files) {
            CString path = folder + "\\" + file;
            CreateDirectoryPath(path.Left(path.ReverseFind('\\')));
            WriteFileBytes(path, "x");
        }
        CString found = "previous";
        FindFontFile(folder, "Face", found);
        EXPECT_EQ(found, c.expected);
    }
}

TEST(FontFileNameTest, KnowsTheFontExtensions) {
    for (const char* name : {"a.ttf", "a.TTF", "a.ttc", "a.otf", "a.fon", "a.fnt", "字体.ttf"})
        EXPECT_TRUE(IsFontFileName(name)) << name;
    for (const char* name : {"a", "a.zip", ".ttf", "a.ttf.exe", "a.txt", ""})
        EXPECT_FALSE(IsFontFileName(name)) << name;
}
