// The XML markup parser: documents that load, every parse error with its
// location, entities, encodings, the attribute limit and GBK text.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>

#include "markup.h"
#include "markup_tree_probe.h"

using namespace KiteLib;

namespace {

std::string Error(const CMarkup& m) { return CMarkupInspector::Error(m); }
std::string Location(const CMarkup& m) { return CMarkupInspector::Location(m); }

// The copy is needed because LoadFromMem takes a non-const pointer. The size passed is the byte
// count without the string's terminator, so the parser is not promised a NUL inside the given
// range.
bool LoadUtf8(CMarkup& m, const std::string& bytes)
{
    std::string copy = bytes;
    return m.LoadFromMem(reinterpret_cast<BYTE*>(&copy[0]), (DWORD)copy.size(), XMLFILE_ENCODING_UTF8);
}

// Builds the bytes by shifting, so the result does not depend on the host's byte order. The unit
// 0x786E becomes 78 6E in big-endian and 6E 78 in little-endian form. Only the low 16 bits of each
// wchar_t are written, and the byte order mark always comes first.
std::string Utf16(const std::wstring& text, bool bigEndian)
{
    std::string bytes = bigEndian ? std::string("\xFE\xFF", 2) : std::string("\xFF\xFE", 2);
    for (wchar_t c : text) {
        char lo = (char)(c & 0xFF), hi = (char)((c >> 8) & 0xFF);
        bytes += bigEndian ? hi : lo;
        bytes += bigEndian ? lo : hi;
    }
    return bytes;
}

}  // namespace

TEST(Markup, ParseErrorsCarryTheirMessageAndLocation)
{
    struct Case { const char* text; const char* message; const char* location; };
    // The location is the rest of the text from where the parser stopped, and that point depends
    // on the error. For a missing attribute value the offending character is already consumed:
    // with b='1' the location starts at the 1, behind the quote. For a missing equals sign it
    // still starts at the offending character. An empty location means that the parser stopped at
    // the end of the text. Tag names are compared with their letter case, so a closing A does not
    // match an opening a.
    const Case cases[] = {
        { "<a b='1'/>", "Expected attribute value", "1'/>" },
        { "<a b=>", "Expected attribute value", "" },
        { "<a b=", "Expected attribute value", "" },
        { "<a b/>", "Error while parsing attributes", "/>" },
        { "<a b=\"1\" c>", "Error while parsing attributes", ">" },
        { "<a b=\"1", "Error while parsing attribute string", "" },
        { "<a", "Error parsing element name", "" },
        { "<a b=\"1\"", "Expected start-tag closing", "" },
        { "<a x=\"1\" ?>", "Error while parsing attributes", "?>" },
        { "<a x=\"1\"/ >", "Expected start-tag closing", "/ >" },
        { "<a></A>", "Unmatched closing tag", "A>" },
        { "<a><b></a></b>", "Unmatched closing tag", "a></b>" },
        { "<a></a x>", "Unmatched closing tag", ">" },
        { "<a></a", "Unmatched closing tag", "" },
        { "<a/></b>", "Unmatched closing tag", "b>" },
        { "text", "Expected start tag", "text" },
        { "<a/>trailing", "Expected start tag", "trailing" },
        { "<a>x</a>y", "Expected start tag", "y" },
        { "<a>x<b/>y</a>", "Expected start tag", "y</a>" },
        { "<a><b><c/>", "Expected start tag", "" },
        { "<a><b><c>", "Expected end-tag start", "" },
        { "<\xB1\xED/>", "Error while parsing attributes", "\xED/>" },
        { "<a\xB1\xED/>", "Error while parsing attributes", "\xED/>" },
    };
    for (const Case& c : cases) {
        CMarkup m;
        EXPECT_FALSE(m.Load(c.text)) << c.text;
        // Error and Location return std::string, so these lines compare characters. With two plain
        // char pointers EXPECT_EQ would compare addresses.
        EXPECT_EQ(c.message, Error(m)) << c.text;
        EXPECT_EQ(c.location, Location(m)) << c.text;
        EXPECT_FALSE(m.GetRoot().IsValid()) << c.text;  // a failed load leaves nothing
    }
}

TEST(Markup, DeclarationAndEmptyElementTag)
{
    CMarkup m;
    ASSERT_TRUE(LoadUtf8(m, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Window size=\"1,2\" />"));
    CMarkupNode root = m.GetRoot();
    ASSERT_TRUE(root.IsValid());
    EXPECT_STREQ("Window", root.GetName());
    ASSERT_EQ(1, root.GetAttributeCount());
    EXPECT_STREQ("size", root.GetAttributeName(0));
    EXPECT_STREQ("1,2", root.GetAttributeValue(0));
    EXPECT_FALSE(root.HasChildren());
    // Navigation past the edge of the tree yields a node object that is not valid, so calls can be
    // chained and need checking only at the end.
    EXPECT_FALSE(root.GetSibling().IsValid());
    EXPECT_FALSE(root.GetChild().IsValid());
}

TEST(Markup, ByteOrderMarkChangesNothing)
{
    const std::string doc = "<Res><Xml id=\"XML_MAIN\" path=\"main.xml\"/></Res>";
    for (const std::string& bytes : { doc, "\xEF\xBB\xBF" + doc }) {
        CMarkup m;
        ASSERT_TRUE(LoadUtf8(m, bytes));
        CMarkupNode child = m.GetRoot().GetChild();
        EXPECT_STREQ("Xml", child.GetName());
        char path[32] = {};
        // The attribute is written path and asked for as PATH, so the lookup ignores letter case.
        // The last byte of the zeroed buffer is held back from the copy, because a value that
        // fills the limit gets no terminator.
        EXPECT_TRUE(child.GetAttributeValue("PATH", path, sizeof(path) - 1));
        EXPECT_STREQ("main.xml", path);
    }
    CMarkup bomOnly;
    EXPECT_TRUE(LoadUtf8(bomOnly, "\xEF\xBB\xBF"));
    EXPECT_FALSE(bomOnly.GetRoot().IsValid());
}

TEST(Markup, TextsWithoutElementsLoadWithoutRoot)
{
    // A successful load does not promise a root. Code that goes on to read the tree must check
    // GetRoot().IsValid() as well as the result of Load.
    for (const char* text : { "", "  \r\n\t ", "<!-- only a comment -->", "<?xml version=\"1.0\"?>" }) {
        CMarkup m;
        EXPECT_TRUE(m.Load(text)) << text;
        EXPECT_FALSE(m.GetRoot().IsValid()) << text;
        EXPECT_EQ(nullptr, m.GetRoot().GetName());
    }
}

TEST(Markup, EntitiesInValuesAndData)
{
    struct Case { const char* value; const char* decoded; };
    // Decoding shortens the text: the 12 characters of the first value become 5. In the second
    // case the first ampersand starts no known entity and is kept, while the one right behind it
    // still begins a decoded one.
    const Case cases[] = {
        { "x&amp;y&lt;z", "x&y<z" },
        { "a&&lt;", "a&<" },
        { "&gt;&quot;&apos;", ">\"'" },
        { "&#65;", "&#65;" },          // numeric references stay as written
        { "&nbsp;", "&nbsp;" },        // so do other named entities
        { "&AMP;", "&AMP;" },          // names keep their letter case
        { "end&", "end&" },
    };
    for (const Case& c : cases) {
        CMarkup m;
        // The second attribute shows that the parser finds its way on after a value whose decoded
        // form is shorter than its source.
        std::string doc = std::string("<a v=\"") + c.value + "\" w=\"next\"/>";
        ASSERT_TRUE(m.Load(doc.c_str())) << doc;
        CMarkupNode root = m.GetRoot();
        EXPECT_STREQ(c.decoded, root.GetAttributeValue(0)) << doc;
        EXPECT_STREQ("next", root.GetAttributeValue(1)) << doc;

        // The same values are used as element data. The child right behind them must still be
        // found, even when the data ends in a bare ampersand directly before the child's opening
        // bracket.
        std::string data = std::string("<a>") + c.value + "<b/></a>";
        CMarkup d;
        ASSERT_TRUE(d.Load(data.c_str())) << data;
        CMarkupNode node = d.GetRoot();
        EXPECT_STREQ("b", node.GetChild().GetName());
#if KITE_SHARED_REVISION
        EXPECT_STREQ(c.decoded, node.GetValue()) << data;
#endif
    }
}

TEST(Markup, TreeShapeOfNestedAndUnclosedElements)
{
    CMarkup open;
    // One more open level turns this into an error: in the table of parse errors, three nested
    // open elements fail with "Expected end-tag start".
    ASSERT_TRUE(open.Load("<a><b>"));  // the text may end inside the root's children
    EXPECT_STREQ("a", open.GetRoot().GetName());
    EXPECT_STREQ("b", open.GetRoot().GetChild().GetName());

    CMarkup data;
    // Data is accepted before the first child only. The error table has the same document with
    // data behind the child, which fails with "Expected start tag".
    ASSERT_TRUE(data.Load("<a>x<b/></a>"));
    EXPECT_STREQ("b", data.GetRoot().GetChild().GetName());

    CMarkup spaced;
    // White space is allowed after the opening bracket and before the closing one, and it does not
    // become part of the name.
    ASSERT_TRUE(spaced.Load("< a >x</a >"));
    EXPECT_STREQ("a", spaced.GetRoot().GetName());

    CMarkup tree;
    // Neither comment becomes a node: Window is the root in spite of the comment before it, and A
    // is its first child. D, with separate start and end tags and nothing between them, is an
    // ordinary last sibling.
    ASSERT_TRUE(tree.Load("<!-- head --><Window><!-- c --><A/><B><C k=\"v\"/></B><D></D></Window><Tail/>"));
    CMarkupNode root = tree.GetRoot();
    EXPECT_STREQ("Window", root.GetName());
    CMarkupNode a = root.GetChild();
    CMarkupNode b = a.GetSibling();
    CMarkupNode d = b.GetSibling();
    EXPECT_STREQ("A", a.GetName());
    EXPECT_STREQ("B", b.GetName());
    EXPECT_STREQ("D", d.GetName());
    EXPECT_FALSE(d.GetSibling().IsValid());
    EXPECT_TRUE(b.HasChildren());
    EXPECT_STREQ("C", b.GetChild().GetName());
    EXPECT_STREQ("Tail", root.GetSibling().GetName());  // top-level siblings of the root
}

TEST(Markup, AttributeLookupAndLimits)
{
    std::string doc = "<a";
    // Attribute number i is stored at index i - 1, so the last one kept, n64, sits at index 63.
    // The 65th is dropped without failing the load.
    for (int i = 1; i <= 65; i++) doc += " n" + std::to_string(i) + "=\"v" + std::to_string(i) + "\"";
    doc += "/>";
    CMarkup m;
    ASSERT_TRUE(m.Load(doc.c_str()));
    CMarkupNode root = m.GetRoot();
    EXPECT_EQ(64, root.GetAttributeCount());
    EXPECT_STREQ("v64", root.GetAttributeValue(63));
    char value[16] = {};
    EXPECT_TRUE(root.GetAttributeValue("N64", value, sizeof(value) - 1));
    EXPECT_FALSE(root.GetAttributeValue("n65", value, sizeof(value) - 1));
    // A valid node answers an index out of range with an empty string. An invalid node answers
    // with a null pointer, as checked further down, so callers must be ready for both.
    EXPECT_STREQ("", root.GetAttributeValue(64));
    EXPECT_STREQ("", root.GetAttributeName(-1));
    EXPECT_STREQ("", root.GetAttributeName(64));

    CMarkup plain;
    ASSERT_TRUE(plain.Load("<a><b/></a>"));
    EXPECT_FALSE(plain.GetRoot().HasAttributes());
    EXPECT_EQ(0, plain.GetRoot().GetAttributeCount());
    EXPECT_STREQ("", plain.GetRoot().GetAttributeName(0));

    // The element b has no children, so this is an invalid node reached by plain navigation. Its
    // accessors may be called, but the texts they return must not be used as strings.
    CMarkupNode invalid = plain.GetRoot().GetChild().GetChild();
    EXPECT_FALSE(invalid.IsValid());
    EXPECT_EQ(nullptr, invalid.GetName());
    EXPECT_EQ(nullptr, invalid.GetAttributeName(0));
    EXPECT_EQ(nullptr, invalid.GetAttributeValue(0));
    EXPECT_FALSE(invalid.GetAttributeValue("x", value, sizeof(value) - 1));
    EXPECT_EQ(0, invalid.GetAttributeCount());
    EXPECT_FALSE(invalid.HasChildren());

    CMarkup twice;  // an attribute given twice: both are seen, the first found by name
    // The single quotes make this load fail. The next line reuses the same object, which shows
    // that a failed parse does not spoil a later one.
    ASSERT_TRUE(twice.Load("<a k=\"1\" k=\"2\" ='e'/>") == false);
    ASSERT_TRUE(twice.Load("<a k=\"1\" k=\"2\" =\"e\"/>"));
    EXPECT_EQ(3, twice.GetRoot().GetAttributeCount());
    // An empty name is also the answer for an index out of range. Only the count of 3 and the
    // value e show that a nameless attribute was really stored.
    EXPECT_STREQ("", twice.GetRoot().GetAttributeName(2));
    EXPECT_STREQ("e", twice.GetRoot().GetAttributeValue(2));
}

TEST(Markup, AttributesBeforeElementDataAreNotConfused)
{
    // The data of an element must never be read as one of its attributes.
    CMarkup m;
    // The data begins with a quote, just as a value does. A count of 1 shows that the attribute
    // walk ends with the start tag instead of judging by the next character.
    ASSERT_TRUE(m.Load("<a x=\"1\">\"q\"</a>"));
    EXPECT_EQ(1, m.GetRoot().GetAttributeCount());
    CMarkup open;
    // Harder variant: a space before the closing bracket, data that looks like a further
    // attribute, and a text that ends inside the root.
    ASSERT_TRUE(open.Load("<a x=\"1\" >\"q\" y=\"2\""));
    EXPECT_EQ(1, open.GetRoot().GetAttributeCount());
    EXPECT_STREQ("a", open.GetRoot().GetName());
}

TEST(Markup, BoundedCopyOfValues)
{
    CMarkup m;
    ASSERT_TRUE(m.Load("<a t=\"确定ab\"/>"));  // GBK: two double-byte characters
    CMarkupNode root = m.GetRoot();
    char buf[8];
    // The filler shows which bytes a copy touched. The value is 6 bytes long: C8 B7 and B6 A8 for
    // the two characters, then a and b.
    memset(buf, 'Z', sizeof(buf));
    // With a limit of 3, the first character takes 2 bytes and only the lead byte B6 of the second
    // would fit. A NUL is written in its place, so no half character is left behind.
    ASSERT_TRUE(root.GetAttributeValue("t", buf, 3));
    EXPECT_EQ(std::string("\xC8\xB7\0", 3), std::string(buf, 3));  // second character cut to NUL
    EXPECT_EQ('Z', buf[3]);
    memset(buf, 'Z', sizeof(buf));
    ASSERT_TRUE(root.GetAttributeValue("t", buf, 7));
    // The literal is split before ab because a hex escape takes in every hex digit that follows,
    // and a and b are hex digits.
    EXPECT_EQ(std::string("\xC8\xB7\xB6\xA8" "ab\0", 7), std::string(buf, 7));  // padded
    memset(buf, 'Z', sizeof(buf));
    // With the limit equal to the value's 6 bytes, all of them are copied and nothing ends the
    // string. Callers therefore pass one less than the buffer size and clear the buffer first.
    ASSERT_TRUE(root.GetAttributeValue("t", buf, 6));  // exactly fills: no terminator
    EXPECT_EQ('Z', buf[6]);
}

TEST(Markup, GbkTextInAnsiAndConvertedEncodings)
{
    CMarkup ansi;
    std::string gbk = "<按钮 text=\"确定\"/>";
    // Double-byte characters are refused in an element name, though they are accepted in attribute
    // values and in data, as the next document shows.
    ASSERT_FALSE(ansi.LoadFromMem(reinterpret_cast<BYTE*>(&gbk[0]), (DWORD)gbk.size(), XMLFILE_ENCODING_ASNI));
    EXPECT_EQ("Error while parsing attributes", Error(ansi));

    std::string doc = "<Button text=\"确定\">图层 2</Button>";
    ASSERT_TRUE(ansi.LoadFromMem(reinterpret_cast<BYTE*>(&doc[0]), (DWORD)doc.size(), XMLFILE_ENCODING_ASNI));
    EXPECT_STREQ("确定", ansi.GetRoot().GetAttributeValue(0));

    CMarkup utf8;
    // The u8 prefix gives UTF-8 bytes, while the plain literal on the next line holds the GBK
    // bytes expected after conversion. Passing a u8 literal as std::string works up to C++17 only;
    // from C++20 on it has another character type.
    ASSERT_TRUE(LoadUtf8(utf8, u8"<Button text=\"确定\"/>"));
    EXPECT_STREQ("确定", utf8.GetRoot().GetAttributeValue(0));  // GBK after conversion

    for (bool bigEndian : { false, true }) {
        // The two escapes are the code points of the characters in the expected value. Both byte
        // orders are loaded with the same encoding constant, so the byte order mark alone tells
        // them apart.
        std::string bytes = Utf16(L"<Button text=\"\x786E\x5B9A\"/>", bigEndian);
        std::string original = bytes;
        CMarkup utf16;
        ASSERT_TRUE(utf16.LoadFromMem(reinterpret_cast<BYTE*>(&bytes[0]), (DWORD)bytes.size(),
                                      XMLFILE_ENCODING_UNICODE)) << bigEndian;
        EXPECT_STREQ("确定", utf16.GetRoot().GetAttributeValue(0));
        EXPECT_EQ(original, bytes);  // the caller's buffer is left as it was
    }

    // The mark and four units make 10 bytes, and the added x is the 11th, which completes no unit.
    std::string odd = Utf16(L"<a/>", false) + "x";  // an odd last byte is ignored
    CMarkup oddLoad;
    EXPECT_TRUE(oddLoad.LoadFromMem(reinterpret_cast<BYTE*>(&odd[0]), (DWORD)odd.size(), XMLFILE_ENCODING_UNICODE));
    EXPECT_STREQ("a", oddLoad.GetRoot().GetName());

    // UTF-16 input needs its byte order mark. The inputs are one byte, too short for a mark; a
    // well-formed document of 8 bytes without one; and no bytes at all, passed as a null pointer.
    // The explicit length of 8 keeps the embedded NULs in the string.
    for (std::string bad : { std::string("<"), std::string("<\0a\0/\0>\0", 8), std::string() }) {
        CMarkup noBom;
        EXPECT_FALSE(noBom.LoadFromMem(bad.empty() ? nullptr : reinterpret_cast<BYTE*>(&bad[0]),
                                       (DWORD)bad.size(), XMLFILE_ENCODING_UNICODE));
        EXPECT_FALSE(noBom.GetRoot().IsValid());
    }
}

TEST(Markup, WhitespaceIsPreservedInData)
{
    CMarkup m;
    ASSERT_TRUE(m.Load("<a v=\"x  \t y\"/>"));
    EXPECT_STREQ("x  \t y", m.GetRoot().GetAttributeValue(0));
}

TEST(Markup, NestingIsBounded)
{
    // Builds depth - 1 enclosing elements around one empty element, so the innermost counts as a
    // level too: depth 3 gives two start tags, the empty element and two end tags. The two loads
    // below thus meet the limit exactly and pass it by one.
    auto nested = [](int depth) {
        std::string doc;
        for (int i = 0; i < depth - 1; i++) doc += "<a>";
        doc += "<a/>";
        for (int i = 0; i < depth - 1; i++) doc += "</a>";
        return doc;
    };
    CMarkup deepest;
    EXPECT_TRUE(deepest.Load(nested(CMarkup::MAX_NESTING).c_str()));
    CMarkup tooDeep;
    EXPECT_FALSE(tooDeep.Load(nested(CMarkup::MAX_NESTING + 1).c_str()));
    EXPECT_EQ("Nesting too deep", Error(tooDeep));
    CMarkup huge;  // far beyond: fails the same way instead of running out of stack
    std::string opens;
    // None of these elements is closed, yet the error reported is the nesting one. The depth has
    // to be checked on the way down, before the end of the text is reached.
    for (int i = 0; i < 100000; i++) opens += "<a>";
    EXPECT_FALSE(huge.Load(opens.c_str()));
    EXPECT_EQ("Nesting too deep", Error(huge));
}

TEST(Markup, ReloadAndReleaseKeepTheLastError)
{
    CMarkup m("<a/>");
    EXPECT_TRUE(m.GetRoot().IsValid());
    EXPECT_FALSE(m.Load("<a"));
    EXPECT_EQ("Error parsing element name", Error(m));
    // Release gives up the document but leaves the error texts alone, so the reason for a failed
    // load can still be read afterwards. The object can be loaded again, as the next load shows.
    m.Release();
    EXPECT_EQ("Error parsing element name", Error(m));
    EXPECT_TRUE(m.Load("<b/>"));
    EXPECT_EQ("", Error(m));  // each parse starts with cleared error texts
    EXPECT_STREQ("b", m.GetRoot().GetName());
}

// The operations only the shared library has, and the installer's build lacks.
namespace {
// The primary template answers false. The specialisation is chosen only if the expression inside
// void_t compiles for T, so a missing method gives false instead of a compile error.
template <typename T, typename = void> struct HasGetValue : std::false_type {};
template <typename T>
struct HasGetValue<T, std::void_t<decltype(std::declval<T&>().GetValue())>> : std::true_type {};
template <typename T, typename = void> struct HasPreserveSwitch : std::false_type {};
template <typename T>
struct HasPreserveSwitch<T, std::void_t<decltype(std::declval<T&>().SetPreserveWhitespace(false))>>
    : std::true_type {};
// GetChild without an argument exists in both builds. The probe has to pass a name, or it would be
// true everywhere.
template <typename T, typename = void> struct HasNamedChild : std::false_type {};
template <typename T>
struct HasNamedChild<T, std::void_t<decltype(std::declval<T&>().GetChild("x"))>> : std::true_type {};
}  // namespace

TEST(MarkupRevision, SharedLibraryOnlyOperationsFollowTheBuild)
{
    // The macro is used here as an expression, so it must be defined with a value in both builds.
    // Leaving it undefined would be enough for #if but would not compile here.
    EXPECT_EQ(KITE_SHARED_REVISION != 0, HasGetValue<CMarkupNode>::value);
    EXPECT_EQ(KITE_SHARED_REVISION != 0, HasNamedChild<CMarkupNode>::value);
    EXPECT_EQ(KITE_SHARED_REVISION != 0, HasPreserveSwitch<CMarkup>::value);
}

#if KITE_SHARED_REVISION
TEST(MarkupRevision, SharedLibraryNodeOperations)
{
    CMarkup m;
    ASSERT_TRUE(m.Load("<Window><Label Text=\"hi\" x=\"1\">data &amp; more</Label><Button/></Window>"));
    EXPECT_TRUE(m.IsValid());
    CMarkupNode root = m.GetRoot();
    EXPECT_FALSE(root.GetParent().IsValid());
    // The lookup ignores letter case, but the node keeps the name as written, so GetName returns
    // Label.
    CMarkupNode label = root.GetChild("label");
    ASSERT_TRUE(label.IsValid());
    EXPECT_STREQ("Label", label.GetName());
    EXPECT_STREQ("Window", label.GetParent().GetName());
    EXPECT_TRUE(label.HasSiblings());
    // HasSiblings looks forward only: Button is the last child and reports none, although Label
    // stands before it.
    EXPECT_FALSE(root.GetChild("BUTTON").HasSiblings());
    EXPECT_FALSE(root.GetChild("Edit").IsValid());
    EXPECT_STREQ("data & more", label.GetValue());
    // An element without data gives an empty string, while the invalid node further down gives a
    // null pointer.
    EXPECT_STREQ("", root.GetChild("Button").GetValue());
    EXPECT_TRUE(label.HasAttribute("TEXT"));
    EXPECT_FALSE(label.HasAttribute("y"));
    EXPECT_STREQ("hi", label.GetAttributeValue("text"));
    // A missing attribute and an empty one both read as an empty string here; HasAttribute is the
    // way to tell them apart.
    EXPECT_STREQ("", label.GetAttributeValue("y"));
    char buf[8] = {};
    // This overload takes the position in the tag: Text is 0, x is 1, and 2 is past the end.
    EXPECT_TRUE(label.GetAttributeValue(1, buf, sizeof(buf) - 1));
    EXPECT_STREQ("1", buf);
    EXPECT_FALSE(label.GetAttributeValue(2, buf, sizeof(buf) - 1));

    CMarkupNode none = root.GetChild("Edit");
    EXPECT_EQ(nullptr, none.GetValue());
    EXPECT_EQ(nullptr, none.GetAttributeValue("text"));
    EXPECT_FALSE(none.HasAttribute("text"));
    EXPECT_FALSE(none.HasSiblings());

    char message[100] = {}, location[50] = {};
    EXPECT_FALSE(m.Load("<a b='1'/>"));
    EXPECT_FALSE(m.IsValid());
    m.GetLastErrorMessage(message, sizeof(message) - 1);
    m.GetLastErrorLocation(location, sizeof(location) - 1);
    EXPECT_STREQ("Expected attribute value", message);
    EXPECT_STREQ("1'/>", location);
}

TEST(MarkupRevision, SharedLibraryCanShrinkWhitespaceRuns)
{
    CMarkup m;
    m.SetPreserveWhitespace(false);
    ASSERT_TRUE(m.Load("<a v=\"x   \t y\">p  q</a>"));
    // The run of three spaces, a tab and a space becomes a single space, so a tab does not survive
    // even as the one character kept.
    EXPECT_STREQ("x y", m.GetRoot().GetAttributeValue(0));
    EXPECT_STREQ("p q", m.GetRoot().GetValue());
}
#endif
