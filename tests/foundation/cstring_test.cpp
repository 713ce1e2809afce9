// CString under code page 936: byte lengths, and searches that never split a
// double-byte character ("乗" is 81 5C, its trail byte is '\'; "亅" ends in '|').
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include "cstring.h"

TEST(CString, RunsUnderTheChineseCodePage)
{
    ASSERT_EQ(936u, GetACP()) << "tests must run with LC_ALL=zh_CN.UTF-8";
    EXPECT_STREQ("\xCD\xBC\xB2\xE3", CString("图层"));  // literals are GBK bytes
}

TEST(CString, CharacterSearchesStepOverDoubleByteCharacters)
{
    struct Case { const char* text; char ch; int find; int reverse; } cases[] = {
        {"C:\\乗\\a.ini", '\\', 2, 5},
        {"乗乗", '\\', -1, -1},
        {"亅|亅", '|', 2, 2},
        {"abc", 'z', -1, -1},
        {"", 'a', -1, -1},
    };
    for (const Case& c : cases) {
        CString s(c.text);
        EXPECT_EQ(c.find, s.Find(c.ch)) << c.text;
        EXPECT_EQ(c.reverse, s.ReverseFind(c.ch)) << c.text;
    }
}

TEST(CString, SubstringSearchAndOneOf)
{
    CString s("_vesk1前,图层 2,x");
    EXPECT_EQ(0, s.Find("_vesk"));
    EXPECT_EQ(9, s.Find("图层"));
    EXPECT_EQ(-1, s.Find("图层", 10));
    EXPECT_EQ(8, s.Find(','));
    EXPECT_EQ(15, s.Find(',', 9));
    EXPECT_EQ(8, s.FindOneOf(",x"));
    EXPECT_EQ(-1, CString("乗").FindOneOf("\\"));
}

TEST(CString, ExtractionClampsLikeTheClassLibrary)
{
    CString s("abcdef");
    EXPECT_STREQ("cde", s.Mid(2, 3));
    EXPECT_STREQ("ef", s.Mid(4, 100));
    EXPECT_STREQ("", s.Mid(10));
    EXPECT_STREQ("abcdef", s.Mid(-3));
    EXPECT_STREQ("ab", s.Left(2));
    EXPECT_STREQ("", s.Left(-1));
    EXPECT_STREQ("abcdef", s.Right(99));
    EXPECT_STREQ("f", s.Right(1));
    EXPECT_STREQ("abc", CString("abc;def").SpanExcluding(";"));
    EXPECT_STREQ("12", CString("12ab").SpanIncluding("0123456789"));
}

TEST(CString, ChangesKeepDoubleByteCharactersWhole)
{
    CString s("乗\\乗");
    EXPECT_EQ(1, s.Replace('\\', '/'));
    EXPECT_STREQ("乗/乗", s);

    CString r("a,b,,c");
    EXPECT_EQ(3, r.Replace(",", ";;"));
    EXPECT_STREQ("a;;b;;;;c", r);
    EXPECT_EQ(0, r.Replace("", "x"));

    CString m("亅|亅|");
    EXPECT_EQ(2, m.Remove('|'));
    EXPECT_STREQ("亅亅", m);

    CString u("Ab图c");
    EXPECT_STREQ("AB图C", u.MakeUpper());
    EXPECT_STREQ("ab图c", u.MakeLower());
    EXPECT_STREQ("c图ba", CString("ab图c").MakeReverse());

    CString ins("ac");
    ins.Insert(1, 'b');
    ins.Insert(99, "图");
    EXPECT_STREQ("abc图", ins);
    ins.Delete(0, 2);
    EXPECT_STREQ("c图", ins);
}

TEST(CString, Trimming)
{
    EXPECT_STREQ("a b", CString("  a b \t\r\n").Trim());
    EXPECT_STREQ("图", CString("xx图xx").Trim('x'));
    EXPECT_STREQ("乗", CString("乗\\\\").TrimRight('\\'));  // the trail 5C stays
    EXPECT_STREQ("b,,", CString(",,b,,").TrimLeft(','));
}

TEST(CString, CompareAndConcatenate)
{
    EXPECT_EQ(0, CString("Photoshop").CompareNoCase("PHOTOSHOP"));
    EXPECT_LT(CString("a").Compare("b"), 0);
    EXPECT_TRUE(CString("x") == "x");
    EXPECT_TRUE("y" != CString("x"));
    CString s = CString("a") + "b" + 'c' + CString("图");
    EXPECT_STREQ("abc图", s);
    EXPECT_EQ(5, s.GetLength());
}

TEST(CString, FormatGrowsAsNeeded)
{
    CString s;
    s.Format("%s%d", "vesk", 12);
    EXPECT_STREQ("vesk12", s);
    s.AppendFormat("_%s%d前", "vesk", 3);
    EXPECT_STREQ("vesk12_vesk3前", s);
    CString big;
    big.Format("%5000d", 1);
    EXPECT_EQ(5000, big.GetLength());
}

// GBK second bytes run from 0x40 to 0xFE, letters included: "\x81\x41" and
// "\x81\x61" are two different characters, not one in two cases.
TEST(CString, CompareNoCaseFoldsOnlySingleByteLetters)
{
    struct Case {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"\x81\x41", "\x81\x61", -1},
        {"\x81\x61", "\x81\x41", 1},
        {"A\x81\x41", "a\x81\x41", 0},
        {"\x81\x41Z", "\x81\x41z", 0},
        {"图层A", "图层a", 0},
        {"PS\x81\x5A", "ps\x81\x7A", -1},
        {"ab", "abc", -1},
    };
    for (const Case& c : cases) {
        int r = CString(c.a).CompareNoCase(c.b);
        EXPECT_EQ(c.sign, r > 0 ? 1 : r < 0 ? -1 : 0) << c.a << " / " << c.b;
    }
}

// Format counts the room it needs and writes with the same formatter: the
// result is exactly what snprintf writes, whole, with no NUL inside.
TEST(CString, FormatCountsAndWritesAlike)
{
    long double wide = 1234567.5L;
    size_t size = 42;
    long long big = -9000000000LL;
    char expected[256];

    CString s;
    s.Format("%Lf|%zu|%lld|%s", wide, size, big, "图层");
    snprintf(expected, sizeof expected, "%Lf|%zu|%lld|%s", wide, size, big, "图层");
    EXPECT_STREQ(expected, s);
    EXPECT_EQ((int)strlen(expected), s.GetLength());

    s.AppendFormat("+%Lf", wide);
    snprintf(expected + strlen(expected), 64, "+%Lf", wide);
    EXPECT_STREQ(expected, s);
    EXPECT_EQ((int)strlen(expected), s.GetLength());
}

TEST(CString, BufferAccess)
{
    CString s("old");
    char* p = s.GetBuffer(64);
    strcpy(p, "C:\\乗\\x");
    s.ReleaseBuffer();
    EXPECT_STREQ("C:\\乗\\x", s);
    EXPECT_EQ(7, s.GetLength());
    p = s.GetBuffer(0);
    s.ReleaseBuffer(2);
    EXPECT_STREQ("C:", s);
}

TEST(CString, TokenizeSkipsEmptyTokens)
{
    CString s(",a,,图层,");
    int pos = 0;
    EXPECT_STREQ("a", s.Tokenize(",", pos));
    EXPECT_STREQ("图层", s.Tokenize(",", pos));
    EXPECT_STREQ("", s.Tokenize(",", pos));
    EXPECT_EQ(-1, pos);
}

TEST(CString, WideConversionRoundTrips)
{
    CString s("图层 2");
    std::wstring w = s.ToWide();
    EXPECT_EQ(std::wstring(L"\x56fe\x5c42 2"), w);
    EXPECT_STREQ("图层 2", CString::FromWide(w.c_str()));
    BSTR b = s.AllocSysString();
    EXPECT_EQ(4u, SysStringLen(b));
    SysFreeString(b);
}
