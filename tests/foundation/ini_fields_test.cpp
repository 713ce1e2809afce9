// The INI field readers on real files with GBK keys and values.
#include <gtest/gtest.h>

#include <string>

#include "ini_fields.h"

namespace {

class IniFieldsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetTempPathA(MAX_PATH, path_);
        strcat(path_, "lumora_fields_测试.ini");
        DeleteFileA(path_);
        Write("vesk", "vesk1", "S,T_MOVE,图层 2,10,20,30,40,第一步");
        Write("vesk", "_vesk1前", "请点击,voice1.mp3");
        Write("vesk", "empty", "");
        Write("vesk", "stars", "a*图*c");
        Write("vesk", "commas", ",,x,");
    }
    void TearDown() override { DeleteFileA(path_); }
    void Write(const char* s, const char* k, const char* v) { WritePrivateProfileStringA(s, k, v, path_); }

    char path_[MAX_PATH];
};

}  // namespace

TEST_F(IniFieldsTest, ReadsFieldsByNumber)
{
    struct Case { const char* section; const char* key; int n; int result; const char* out; } cases[] = {
        {"vesk", "vesk1", 0, 1, "S"},
        {"vesk", "vesk1", 2, 1, "图层 2"},
        {"vesk", "vesk1", 7, 1, "第一步"},
        {"vesk", "vesk1", 8, 1, ""},              // fewer fields than asked
        {"vesk", "_vesk1前", 1, 1, "voice1.mp3"},
        {"vesk", "commas", 0, 1, ""},
        {"vesk", "commas", 2, 1, "x"},
        {"vesk", "commas", 3, 1, ""},
        {"vesk", "empty", 0, 0, "untouched"},     // empty value
        {"vesk", "missing", 0, 0, "untouched"},   // missing key
        {"other", "vesk1", 0, 0, "untouched"},    // missing section
    };
    for (const auto& c : cases) {
        CString out("untouched");
        EXPECT_EQ(c.result, ReadIniField(path_, c.section, c.key, out, c.n)) << c.key << " " << c.n;
        EXPECT_STREQ(c.out, out) << c.key << " " << c.n;
    }
}

TEST_F(IniFieldsTest, StarSeparatedFields)
{
    CString out;
    EXPECT_EQ(1, ReadIniStarField(path_, "vesk", "stars", out, 1));
    EXPECT_STREQ("图", out);
    EXPECT_EQ(1, ReadIniStarField(path_, "vesk", "vesk1", out, 0));
    EXPECT_STREQ("S,T_MOVE,图层 2,10,20,30,40,第一步", out);  // no star: the whole value
}

TEST_F(IniFieldsTest, MissingFileLeavesOutAsItWas)
{
    CString out("keep");
    EXPECT_EQ(0, ReadIniField("C:\\no-such-folder\\none.ini", "vesk", "vesk1", out, 0));
    EXPECT_STREQ("keep", out);
}

TEST_F(IniFieldsTest, LongValuesAreCutAt10239Bytes)
{
    std::string longValue(12000, 'x');
    longValue[10238] = ',';
    Write("vesk", "long", longValue.c_str());
    CString out;
    EXPECT_EQ(1, ReadIniField(path_, "vesk", "long", out, 0));
    EXPECT_EQ(10238, out.GetLength());
    EXPECT_EQ(1, ReadIniField(path_, "vesk", "long", out, 1));
    EXPECT_STREQ("", out);  // the byte after the comma was the last one kept
}

// Values read from a file that has not changed for a while are kept between
// reads: a rewrite (another length, or the same length) is read anew, and so
// is a file written just now, whatever its time says.
TEST_F(IniFieldsTest, AValueRewrittenAfterItWasReadIsReadAnew)
{
    const auto settle = [this] {
        // The file's time a minute back, as a lesson's script unchanged since it was unpacked.
        HANDLE file = CreateFileA(path_, FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(INVALID_HANDLE_VALUE, file);
        FILETIME now;
        GetSystemTimeAsFileTime(&now);
        ULARGE_INTEGER t;
        t.LowPart = now.dwLowDateTime;
        t.HighPart = now.dwHighDateTime;
        t.QuadPart -= 60ULL * 10000000;
        FILETIME back = {t.LowPart, t.HighPart};
        EXPECT_TRUE(SetFileTime(file, nullptr, nullptr, &back));
        CloseHandle(file);
    };
    struct Case { const char* value; bool settled; const char* field2; } cases[] = {
        {"S,T_MOVE,图层 3,10", true, "图层 3"},    // the same length as before
        {"S,T_MOVE,背景图层,10", true, "背景图层"},  // another length
        {"S,T_MOVE,图层 4,10", false, "图层 4"},    // written just now
        {"S,T_MOVE,图层 5,10", false, "图层 5"},
    };
    settle();
    CString out;
    ASSERT_EQ(1, ReadIniField(path_, "vesk", "vesk1", out, 2));
    EXPECT_STREQ("图层 2", out);
    for (const auto& c : cases) {
        Write("vesk", "vesk1", c.value);
        if (c.settled) settle();
        for (int read = 0; read < 2; ++read) {
            ASSERT_EQ(1, ReadIniField(path_, "vesk", "vesk1", out, 2)) << c.value;
            EXPECT_STREQ(c.field2, out) << c.value;
        }
        EXPECT_EQ(1, ReadIniField(path_, "vesk", "_vesk1前", out, 1));
        EXPECT_STREQ("voice1.mp3", out);
    }
}
