// CKiteString: storage rule, searching, cutting, replacing and formatting.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "kite_string.h"

using KiteLib::CKiteString;

namespace {

std::string Bytes(int n, char c = 'x') { return std::string(n, c); }

}  // namespace

TEST(KiteString, TextsShorterThan63BytesStayInline)
{
    CKiteString s62(Bytes(62).c_str());
    EXPECT_TRUE(s62.IsInline());
    EXPECT_EQ(62, s62.GetLength());

    CKiteString s63(Bytes(63).c_str());
    EXPECT_FALSE(s63.IsInline());
    EXPECT_EQ(63, s63.GetLength());

    s62 += "y";
    EXPECT_FALSE(s62.IsInline());
    EXPECT_EQ(Bytes(62) + "y", std::string(s62.GetData()));
}

TEST(KiteString, ShortAssignmentReturnsToInlineBufferAndLongReusesBlock)
{
    CKiteString s(Bytes(200).c_str());
    const char* block = s.GetData();
    s = Bytes(100).c_str();  // the block is long enough and kept
    EXPECT_EQ(block, s.GetData());
    EXPECT_EQ(100, s.GetLength());
    s = "short";
    EXPECT_TRUE(s.IsInline());
    EXPECT_STREQ("short", s);
    s.Empty();
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_TRUE(s.IsInline());
}

TEST(KiteString, ConstructionAndNullArguments)
{
    EXPECT_STREQ("", CKiteString());
    EXPECT_STREQ("a", CKiteString('a'));
    EXPECT_STREQ("", CKiteString('\0'));
    EXPECT_STREQ("abc", CKiteString("abcdef", 3));
    EXPECT_STREQ("abcdef", CKiteString("abcdef", -1));
    EXPECT_STREQ("", CKiteString((const char*)NULL));

    CKiteString s("keep");
    s += (const char*)NULL;
    EXPECT_STREQ("keep", s);
    EXPECT_STREQ("keep", s + (const char*)NULL);
    s = (const char*)NULL;
    EXPECT_TRUE(s.IsEmpty());
    s += 'z';
    s += CKiteString("yx");
    EXPECT_STREQ("zyx", s);
    EXPECT_STREQ("zyx!", s + "!");
    EXPECT_STREQ("zyxzyx", s + s);
}

TEST(KiteString, AssigningOrAppendingItsOwnTextIsSafe)
{
    CKiteString s(Bytes(40).c_str());
    s += s;  // inline text grows into a heap block while reading itself
    EXPECT_EQ(Bytes(80), std::string(s.GetData()));
    s += s.GetData();
    EXPECT_EQ(Bytes(160), std::string(s.GetData()));
    s = s.GetData() + 150;  // heap text replaced by a short piece of itself
    EXPECT_EQ(Bytes(10), std::string(s.GetData()));
    EXPECT_TRUE(s.IsInline());
}

TEST(KiteString, FindTable)
{
    struct Case { const char* text; const char* what; int start; int expected; };
    const Case cases[] = {
        { "", "a", 0, -1 },
        { "hello", "l", 0, 2 },
        { "hello", "l", 3, 3 },
        { "hello", "lo", 0, 3 },
        { "hello", "o", 5, -1 },   // the empty tail
        { "hello", "o", 6, -1 },   // start past the end
        { "hello", "h", -1, -1 },
        { "hello", "", 5, 5 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, CKiteString(c.text).Find(c.what, c.start))
            << c.text << " / " << c.what << " from " << c.start;
    }
    struct CharCase { const char* text; char ch; int start; int expected; };
    const CharCase charCases[] = {
        { "hello", 'l', 0, 2 },
        { "hello", 'l', 3, 3 },
        { "hello", 'o', 5, -1 },
        { "hello", 'z', 0, -1 },
        { "hello", 'h', -1, -1 },
        { "", 'a', 0, -1 },
    };
    for (const CharCase& c : charCases) {
        EXPECT_EQ(c.expected, CKiteString(c.text).Find(c.ch, c.start))
            << c.text << " / " << c.ch << " from " << c.start;
    }
    EXPECT_EQ(3, CKiteString("hello").ReverseFind('l'));
    EXPECT_EQ(-1, CKiteString("hello").ReverseFind('z'));
}

TEST(KiteString, SearchesStepOverDoubleByteCharacters)
{
    // "表" is B1 ED and "\\" can be the second byte of a GBK character: "\x95\x5C".
    CKiteString text("\x95\x5C" "a\\b");
    EXPECT_EQ(3, text.Find('\\'));
    EXPECT_EQ(3, text.ReverseFind('\\'));
    EXPECT_EQ(3, text.Find("\\"));
    EXPECT_EQ(1, text.Replace("\\", "/"));
    EXPECT_STREQ("\x95\x5C" "a/b", text);
}

TEST(KiteString, LeftMidRightTable)
{
    CKiteString abc("abc");
    EXPECT_STREQ("c", abc.Mid(2));
    EXPECT_STREQ("", abc.Mid(5));
    EXPECT_STREQ("b", abc.Mid(1, 1));
    EXPECT_STREQ("bc", abc.Mid(1, 10));
    EXPECT_STREQ("", abc.Mid(1, 0));
    EXPECT_STREQ("abc", abc.Left(10));
    EXPECT_STREQ("", abc.Left(-2));
    EXPECT_STREQ("ab", abc.Left(2));
    EXPECT_STREQ("abc", abc.Right(10));
    EXPECT_STREQ("bc", abc.Right(2));
    EXPECT_STREQ("", abc.Right(0));
}

// Lengths far beyond the text are clamped, never added up into an overflow.
TEST(KiteString, HugeLengthsAreClampedToTheText)
{
    CKiteString abc("abc");
    EXPECT_STREQ("bc", abc.Mid(1, INT_MAX));
    EXPECT_STREQ("abc", abc.Mid(0, INT_MAX));
    EXPECT_STREQ("", abc.Mid(INT_MAX, INT_MAX));
    EXPECT_STREQ("abc", abc.Left(INT_MAX));
    EXPECT_STREQ("abc", abc.Right(INT_MAX));
    EXPECT_STREQ("", abc.Right(INT_MIN));

    CKiteString longText(Bytes(100).c_str());
    EXPECT_EQ(99, longText.Mid(1, INT_MAX).GetLength());
    EXPECT_STREQ("xyz", CKiteString("xyz", INT_MAX));
    CKiteString assigned;
    assigned.Assign(longText.GetData(), INT_MAX);
    EXPECT_EQ(100, assigned.GetLength());
}

TEST(KiteString, ReplaceTable)
{
    struct Case { const char* text; const char* from; const char* to; int count; const char* result; };
    const Case cases[] = {
        { "a\\b\\c", "\\", "/", 2, "a/b/c" },
        { "aa", "a", "aa", 2, "aaaa" },
        { "abcabc", "bc", "", 2, "aa" },
        { "abc", "x", "y", 0, "abc" },
        { "abc", "", "y", 0, "abc" },
    };
    for (const Case& c : cases) {
        CKiteString s(c.text);
        EXPECT_EQ(c.count, s.Replace(c.from, c.to)) << c.text;
        EXPECT_STREQ(c.result, s) << c.text;
    }
}

TEST(KiteString, CompareAndCase)
{
    CKiteString s("Skin");
    EXPECT_TRUE(s == "Skin");
    EXPECT_FALSE(s == "skin");
    EXPECT_TRUE(s != "skin");
    EXPECT_EQ(0, s.CompareNoCase("SKIN"));
    EXPECT_LT(CKiteString("abc").Compare("abd"), 0);
    EXPECT_TRUE(CKiteString("ab") < "abc");
    EXPECT_TRUE(CKiteString("z") < "\xB1\xED");  // double-byte texts sort after ASCII
    s.MakeLower();
    EXPECT_STREQ("skin", s);
    CKiteString mixed("AB\xB1\xED" "CD");  // GBK character kept as it is
    mixed.MakeLower();
    EXPECT_STREQ("ab\xB1\xED" "cd", mixed);
    // A double-byte character whose second byte is an ASCII capital ("\x81\x41")
    // is one character: lower-casing and case-blind comparison leave it whole.
    CKiteString trail("\x81\x41" "Z");
    trail.MakeLower();
    EXPECT_STREQ("\x81\x41" "z", trail);
    trail.MakeUpper();
    EXPECT_STREQ("\x81\x41" "Z", trail);
    EXPECT_NE(0, CKiteString("\x81\x41").CompareNoCase("\x81\x61"));
    EXPECT_EQ(0, CKiteString("\x81\x41" "a").CompareNoCase("\x81\x41" "A"));
}

TEST(KiteString, FormatOfAnyLengthAndSmallFormat)
{
    CKiteString s;
    EXPECT_EQ(5, s.Format("%d-%s", 12, "ab"));
    EXPECT_STREQ("12-ab", s);
    std::string big = Bytes(1000, 'q');
    EXPECT_EQ(1002, s.Format("<%s>", big.c_str()));
    EXPECT_EQ("<" + big + ">", std::string(s.GetData()));

    std::string s63 = Bytes(63, 'w');
    s.SmallFormat("%s", s63.c_str());
    EXPECT_EQ(s63, std::string(s.GetData()));
    s.SmallFormat("%s", big.c_str());  // cut, never read past the scratch buffer
    EXPECT_EQ(63, s.GetLength());
    s.SmallFormat("%d,%d", 3, 4);
    EXPECT_STREQ("3,4", s);
}
