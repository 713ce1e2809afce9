// Malformed documents never crash the parser, never make it read outside its
// text, and always end in either a tree or an error text.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "markup.h"
#include "markup_tree_probe.h"

using namespace KiteLib;

namespace {

// Walks the whole tree, checking that every text the nodes hand out lies inside
// the document's own buffer. Returns the number of elements seen.
int CheckTree(CMarkup& m, size_t textLength)
{
    const char* begin = CMarkupInspector::Text(m);
    // The extra byte admits the terminating NUL. For a text of 4 characters, offsets 0 to 4 count
    // as inside, so an empty name or value that points at the terminator passes.
    const char* end = begin + textLength + 1;
    // An unknown length (-1) checks only that the texts exist.
    bool known = textLength != (size_t)-1;
    auto inside = [&](const char* p) { return p != nullptr && (!known || (p >= begin && p < end)); };
    int seen = 0;
    std::vector<CMarkupNode> stack;
    // A document may load without any element. The walk then relies on an invalid root handing out
    // an invalid sibling, which leaves the stack empty and the result 0.
    if (m.GetRoot().IsValid()) stack.push_back(m.GetRoot());
    // Top-level siblings of the root.
    for (CMarkupNode n = m.GetRoot().GetSibling(); n.IsValid(); n = n.GetSibling()) stack.push_back(n);
    while (!stack.empty()) {
        CMarkupNode node = stack.back();
        stack.pop_back();
        ++seen;
        EXPECT_LE((unsigned long)seen, CMarkupInspector::Elements(m));
        // EXPECT_LE only records a failure and carries on. This return is what ends the walk if a
        // child link leads back to an element already visited.
        if ((unsigned long)seen > CMarkupInspector::Elements(m)) return seen;
        EXPECT_TRUE(inside(node.GetName()));
        int count = node.GetAttributeCount();
        EXPECT_LE(count, 64);
        for (int i = 0; i < count; i++) {
            const char* name = node.GetAttributeName(i);
            const char* value = node.GetAttributeValue(i);
            EXPECT_TRUE(inside(name));
            EXPECT_TRUE(inside(value));
            // EXPECT_TRUE does not stop the test either, so strlen runs only on a pointer already
            // known to be inside the buffer. The sum then shows that the value's terminator lies
            // inside too.
            if (known && inside(value)) {
                EXPECT_LT(value + strlen(value), end);
            }
        }
        for (CMarkupNode child = node.GetChild(); child.IsValid(); child = child.GetSibling())
            stack.push_back(child);
    }
    return seen;
}

void LoadAndCheck(const std::string& text)
{
    CMarkup m;
    if (m.Load(text.c_str())) {
        EXPECT_EQ("", CMarkupInspector::Error(m)) << text;
        // The parser sees the text only up to its first NUL, so the length comes from strlen and
        // not from text.size().
        CheckTree(m, strlen(text.c_str()));
    } else {
        EXPECT_NE("", CMarkupInspector::Error(m)) << text;
        EXPECT_FALSE(m.GetRoot().IsValid());
    }
}

const char* const kSeeds[] = {
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<Window size=\"580,400\" caption=\"0,0,0,30\" roundcorner=\"4,4\">\n"
    "  <Font id=\"0\" name=\"微软雅黑\" size=\"12\" bold=\"false\" />\n"
    "  <!-- the body -->\n"
    "  <VerticalLayout bkcolor=\"#FFFFFFFF\">\n"
    "    <Label name=\"title\" text=\"安装 &amp; 卸载\" float=\"true\" pos=\"10,10,200,30\"/>\n"
    "    <Button name=\"closebtn\" normalimage=\"file='close.png' source='0,0,20,20'\" />\n"
    "    <Text>a &lt; b &gt; c</Text>\n"
    "  </VerticalLayout>\n"
    "</Window>\n",
    "<Res><Xml id=\"XML_MAIN\" path=\"main.xml\"/><Group><Image id=\"logo\" path=\"logo.png\"/></Group></Res>",
    "<a><b><c d=\"e\">f</c></b></a>",
};

}  // namespace

TEST(MarkupMalformed, TableOfBrokenDocuments)
{
    // Most entries stop in the middle of a construct, so the parser meets the terminator in each
    // of its states. 0xB1 is a GBK lead byte: placed last, it tempts a two-byte step over the
    // terminating NUL.
    const char* const cases[] = {
        "<", "<<", "<>", "</", "</>", "<!", "<!-", "<!--", "<!-- x -", "<?", "<?x", "<?x?",
        "<a", "<a ", "<a b", "<a b ", "<a b=", "<a b=\"", "<a b=\"&", "<a b=\"&amp", "<a b=\"1\"",
        "<a b=\"1\" /", "<a/", "<a>", "<a>&", "<a>&amp", "<a></", "<a></a", "<a></a ", "<a></b>",
        "<a><b></b", "<a><b></c></a>", "<a><b><c><d>", "<a><b><c></c>", "<a =\"\"/>", "<a \"\"/>",
        "<a b=\"\"\"/>", "<a b=\"1\"c=\"2\"/>", "<a\t\r\nb=\"1\"/>", "<a b = \"1\" / >",
        "<\xB1", "<a\xB1", "<a b=\"\xB1", "<a>\xB1", "<a>\xB1<", "<a b=\"\xB1\"\"/>",
        "\xEF\xBB\xBF<a/>", "<a/>\x01", "<a>x</a>\x01", "<a/></a>", "</a><a/>", "<a></a></a>",
        "<a x=\"1\">\"", "<a x=\"1\">", "<a x=\"1\" >\"q\" y=\"2\"", "<a><b x=\"1\">\"",
        "<!DOCTYPE x [ <!ENTITY y \"z\"> ]><a/>", "<![CDATA[ <a/> ]]><b/>",
    };
    for (const char* text : cases) LoadAndCheck(text);
}

TEST(MarkupMalformed, SeededMutationsEndInTreeOrError)
{
    // The fixed seed and plain modulo arithmetic give the same documents on every run and every
    // standard library. The standard distributions would not promise that.
    std::mt19937 random(20261217);
    const char specials[] = "<>/=\"'&!?-; \t\r\n:_\xB1\xED\x80\xFE\x01";
    int loaded = 0, failed = 0;
    for (int round = 0; round < 6000; round++) {
        std::string text = kSeeds[round % (sizeof(kSeeds) / sizeof(kSeeds[0]))];
        int mutations = 1 + (int)(random() % 6);
        // Erasing or cutting can leave nothing, and the modulo by text.size() below would then
        // divide by zero.
        for (int k = 0; k < mutations && !text.empty(); k++) {
            size_t pos = random() % text.size();
            switch (random() % 6) {
            // The array ends with the literal's own NUL. Subtracting 1 keeps it from being drawn,
            // as it would cut the text short unnoticed.
            case 0: text[pos] = specials[random() % (sizeof(specials) - 1)]; break;
            case 1: text.erase(pos, 1 + random() % 8); break;
            case 2: text.insert(pos, 1, specials[random() % (sizeof(specials) - 1)]); break;
            case 3: text.resize(pos); break;
            case 4: {
                size_t from = random() % text.size();
                // substr returns a copy, so inserting a piece of the text into itself is well
                // defined.
                text.insert(pos, text.substr(from, 1 + random() % 16));
                break;
            }
            // The range is 1 to 255: a remainder of 0 gives 1 and 254 gives 255, so no NUL is
            // written.
            default: text[pos] = (char)(random() % 255 + 1); break;
            }
        }
        CMarkup m;
        if (m.Load(text.c_str())) {
            ++loaded;
            EXPECT_EQ("", CMarkupInspector::Error(m));
            CheckTree(m, strlen(text.c_str()));
        } else {
            ++failed;
            EXPECT_NE("", CMarkupInspector::Error(m)) << text;
        }
        // One broken rule could fail thousands of rounds, so the first failing document ends the
        // loop.
        if (HasFailure()) break;
    }
    // If either count stayed 0, the rounds would have exercised only one of the two outcomes.
    EXPECT_GT(loaded, 0);
    EXPECT_GT(failed, 0);
}

TEST(MarkupMalformed, RandomBytesInEveryEncoding)
{
    std::mt19937 random(7);
    for (int round = 0; round < 1500; round++) {
        std::string bytes(random() % 64, '\0');
        for (char& c : bytes) c = (char)(random() % 256);
        // Rounds 1, 4, 7 and so on get the little-endian mark, rounds 2, 5, 8 the big-endian one,
        // and the rest stay raw. The size check keeps both writes inside the string.
        if (round % 3 == 1 && bytes.size() >= 2) { bytes[0] = '\xFF'; bytes[1] = '\xFE'; }
        if (round % 3 == 2 && bytes.size() >= 2) { bytes[0] = '\xFE'; bytes[1] = '\xFF'; }
        for (int encoding : { XMLFILE_ENCODING_UTF8, XMLFILE_ENCODING_UNICODE, XMLFILE_ENCODING_ASNI }) {
            // LoadFromMem takes a writable pointer. A new copy per encoding means that no load can
            // change the input of the next.
            std::string copy = bytes;
            CMarkup m;
            bool ok = m.LoadFromMem(copy.empty() ? nullptr : reinterpret_cast<BYTE*>(&copy[0]),
                                    (DWORD)copy.size(), encoding);
            if (ok) {
                // The parsed text can differ in length from the input after conversion, so the
                // byte count is no usable bound here.
                CheckTree(m, (size_t)-1);
            } else {
                EXPECT_NE("", CMarkupInspector::Error(m));
            }
        }
    }
}
