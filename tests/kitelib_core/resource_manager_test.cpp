// The resource manager: ids from resource descriptions given as text, as a skin
// file or as a program resource, and resource texts through the query callback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "paint_manager.h"
#include "resource_manager.h"
#include "zip_maker.h"

using namespace KiteLib;

namespace {

// Asks for the instance on each call instead of keeping a pointer, which would dangle after
// Release. The manager outlives the single test and what it has loaded stays known, so the tests
// use ids of their own.
CResourceManager* Manager() { return CResourceManager::GetInstance(); }

const char kShipped[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
    "<Res>\r\n"
    "  <Xml id=\"XML_MAIN\" path=\"main.xml\"/>\r\n"
    "  <Xml id=\"XML_MSG\" path=\"msg.xml\"/>\r\n"
    "  <Xml id=\"XML_SETTING\" path=\"setting.xml\"/>\r\n"
    "  <Xml id=\"XML_ABOUT\" path=\"about.xml\"/>\r\n"
    "</Res>\r\n";

class CountingQuery : public IQueryControlText {
public:
    const char* QueryControlText(const char* id, const char* type) override
    {
        // Records each question in order, with a null type spelled out so that it can be compared
        // as text.
        calls.push_back(std::string(id) + "|" + (type ? type : "(null)"));
        if (std::string(id) == "TXT_NULL") return nullptr;
        answer = std::string("text of ") + id;
        // The pointer refers to the member answer, so it is good only until the next answered
        // question overwrites it or the object goes away.
        return answer.c_str();
    }
    std::vector<std::string> calls;
    std::string answer;
};

}  // namespace

TEST(ResourceManager, OneInstance)
{
    ASSERT_NE(nullptr, Manager());
    EXPECT_EQ(Manager(), CResourceManager::GetInstance());
}

// The framework's clean-up releases the singleton; whoever asks afterwards gets
// a new, working manager, never the deleted one.
TEST(ResourceManager, ReleaseLeavesNoDanglingInstance)
{
    ASSERT_TRUE(Manager()->LoadResource("<Res><Xml id=\"OLD\" path=\"old.xml\"/></Res>"));
    Manager()->Release();
    CResourceManager* fresh = CResourceManager::GetInstance();
    ASSERT_NE(nullptr, fresh);
    // The lost id is the proof of a new manager. Comparing addresses would prove nothing, since
    // the allocator may hand out the same one again.
    EXPECT_EQ(nullptr, fresh->GetXmlPath("OLD"));
    ASSERT_TRUE(fresh->LoadResource("<Res><Xml id=\"NEW\" path=\"new.xml\"/></Res>"));
    EXPECT_STREQ("new.xml", fresh->GetXmlPath("NEW"));
    EXPECT_EQ(fresh, CResourceManager::GetInstance());
}

TEST(ResourceManager, ShippedDescriptionAndFirstDefinitionWins)
{
    ASSERT_TRUE(Manager()->LoadResource(kShipped));
    EXPECT_STREQ("main.xml", Manager()->GetXmlPath("XML_MAIN"));
    EXPECT_STREQ("about.xml", Manager()->GetXmlPath("XML_ABOUT"));
    EXPECT_EQ(nullptr, Manager()->GetXmlPath("xml_main"));  // ids keep their letter case
    // Xml and Image ids are looked up separately, so an id known as one kind is unknown as the
    // other.
    EXPECT_EQ(nullptr, Manager()->GetImagePath("XML_MAIN"));
    EXPECT_EQ(nullptr, Manager()->GetXmlPath(nullptr));

    // A further load adds to what is known and does not replace it. XML_MAIN keeps its path from
    // the earlier description, and DUP keeps the first of its two paths within this one.
    ASSERT_TRUE(Manager()->LoadResource(
        "<Res><Xml id=\"XML_MAIN\" path=\"other.xml\"/><Xml id=\"DUP\" path=\"first.xml\"/>"
        "<Xml id=\"DUP\" path=\"second.xml\"/></Res>"));
    EXPECT_STREQ("main.xml", Manager()->GetXmlPath("XML_MAIN"));
    EXPECT_STREQ("first.xml", Manager()->GetXmlPath("DUP"));
}

TEST(ResourceManager, ElementRulesTable)
{
    // Element and attribute names match in any letter case, unlike the ids themselves. The Xml
    // element with a path but no id has no row in the table below; it must merely not upset the
    // load.
    ASSERT_TRUE(Manager()->LoadResource(
        "<Res>"
        "<Xml id=\"FULL\" path=\"full.xml\"/><Xml id=\"ONLY_ID\"/><Xml path=\"only_path.xml\"/>"
        "<XML ID=\"UPPER\" PATH=\"upper.xml\"/>"
        "<image id=\"LOWER_IMG\" path=\"lower.png\"/>"
        "<Group><Deeper><Image id=\"DEEP_IMG\" path=\"deep.png\"/></Deeper></Group>"
        "<Image id=\"PARENT_IMG\" path=\"parent.png\"><Xml id=\"IN_IMAGE\" path=\"in.xml\"/></Image>"
        "<Other id=\"OTHER\" path=\"other.xml\"/>"
        "<Xml id=\"TWICE\" path=\"a.xml\" path=\"b.xml\"/>"
        "<Xml id=\"ATTRS\" extra=\"1\" path=\"attrs.xml\"/>"
        "</Res>"));
    struct Case { const char* id; bool image; const char* path; };
    // A null path means that the id must stay unknown. PARENT_IMG is not registered because it has
    // a child, yet that child, IN_IMAGE, is found. With TWICE the later path attribute wins, the
    // opposite of the rule for two elements that share an id.
    const Case cases[] = {
        { "FULL", false, "full.xml" },
        { "ONLY_ID", false, nullptr },
        { "UPPER", false, "upper.xml" },
        { "LOWER_IMG", true, "lower.png" },
        { "DEEP_IMG", true, "deep.png" },
        { "PARENT_IMG", true, nullptr },  // an element with children is a group
        { "IN_IMAGE", false, "in.xml" },
        { "OTHER", false, nullptr },
        { "TWICE", false, "b.xml" },
        { "ATTRS", false, "attrs.xml" },
    };
    for (const Case& c : cases) {
        const char* path = c.image ? Manager()->GetImagePath(c.id) : Manager()->GetXmlPath(c.id);
        if (c.path == nullptr)
            EXPECT_EQ(nullptr, path) << c.id;
        else
            EXPECT_STREQ(c.path, path) << c.id;
    }
}

TEST(ResourceManager, FailedLoadsKeepWhatWasKnown)
{
    ASSERT_TRUE(Manager()->LoadResource("<Res><Xml id=\"KEEP\" path=\"keep.xml\"/></Res>"));
    // The text may end inside the root element, not deeper down.
    EXPECT_FALSE(Manager()->LoadResource("<Res><Group><Xml id=\"BAD\" path=\"bad.xml\"/>"));
    EXPECT_FALSE(Manager()->LoadResource("<Res><Xml id='X'/></Res>"));
    EXPECT_FALSE(Manager()->LoadResource("<!-- nothing -->"));  // no root element
    // Success depends on a root element, not on finding anything usable in it: an unknown element
    // is skipped and the load still succeeds.
    EXPECT_TRUE(Manager()->LoadResource("<Res><Other/></Res>"));
    // This text is not markup but the name of a skin file that does not exist.
    EXPECT_FALSE(Manager()->LoadResource("no_such_description.xml"));
    EXPECT_STREQ("keep.xml", Manager()->GetXmlPath("KEEP"));
    // The broken description names BAD before its text ends too early. The id must not be known,
    // so a failed parse registers nothing, not even the elements that were complete.
    EXPECT_EQ(nullptr, Manager()->GetXmlPath("BAD"));
}

TEST(ResourceManager, DescriptionFromSkinFolderAndArchive)
{
    TempFolder folder;
    CPaintManagerUI::SetResourcePath(folder.Path().c_str());
    WriteWholeFile(folder.File("res.xml"), "\xEF\xBB\xBF<Res><Xml id=\"FROM_FILE\" path=\"file.xml\"/></Res>");
    EXPECT_TRUE(Manager()->LoadResource("res.xml", "ignored type"));
    EXPECT_STREQ("file.xml", Manager()->GetXmlPath("FROM_FILE"));

    // The entry is stored as Res.XML and asked for as res.xml, so names in the archive match in
    // any letter case.
    ASSERT_TRUE(MakeZipFile(folder.File("skin.zip"),
                            { { "Res.XML", "<Res><Image id=\"FROM_ZIP\" path=\"zip.png\"/></Res>" } }));
    CPaintManagerUI::SetResourceZipFile("skin.zip");
    // The plain res.xml still lies in the folder. Finding FROM_ZIP shows that the archive is read
    // once it is set.
    EXPECT_TRUE(Manager()->LoadResource("res.xml"));
    EXPECT_STREQ("zip.png", Manager()->GetImagePath("FROM_ZIP"));
    // Both settings are static and would otherwise carry over into later tests, pointing at a
    // temporary folder.
    CPaintManagerUI::SetResourceZipFile("", true);  // back to plain files, as at start
    CPaintManagerUI::SetResourcePath("");
}

TEST(ResourceManager, DescriptionFromProgramResource)
{
    // The instance handle is shared by the whole program, so it is saved here and put back at the
    // end. In between, resources come from the running executable.
    HINSTANCE before = CPaintManagerUI::GetInstance();
    CPaintManagerUI::SetInstance(GetModuleHandleA(NULL));
    EXPECT_FALSE(Manager()->LoadResource(STRINGorID(201u), "OTHERTYPE"));
    EXPECT_FALSE(Manager()->LoadResource(STRINGorID(202u), "XMLRES"));
    // Checked before the load that succeeds, to show that the wrong type and the unusable resource
    // left nothing behind.
    EXPECT_EQ(nullptr, Manager()->GetXmlPath("RC_MAIN"));
    EXPECT_TRUE(Manager()->LoadResource(STRINGorID(201u), "XMLRES"));
    EXPECT_STREQ("rc_main.xml", Manager()->GetXmlPath("RC_MAIN"));
    EXPECT_STREQ("logo.png", Manager()->GetImagePath("RC_LOGO"));
    CPaintManagerUI::SetInstance(before);
}

TEST(ResourceManager, TextsFromTheQueryCallback)
{
    Manager()->SetTextQueryInterface(nullptr);
    // Were the id cached as its own text, the callback set below would not be asked for TXT_PLAIN.
    EXPECT_STREQ("TXT_PLAIN", Manager()->GetText("TXT_PLAIN"));  // the id itself, not cached
    EXPECT_STREQ("", Manager()->GetText(nullptr));

    CountingQuery query;
    Manager()->SetTextQueryInterface(&query);
    EXPECT_STREQ("text of TXT_PLAIN", Manager()->GetText("TXT_PLAIN", "label"));
    // The cache goes by id alone. The type reaches the callback only with the first question, so
    // tooltip gets the text fetched for label.
    EXPECT_STREQ("text of TXT_PLAIN", Manager()->GetText("TXT_PLAIN", "tooltip"));
    EXPECT_STREQ("text of TXT_PLAIN", Manager()->GetText("TXT_PLAIN"));
    EXPECT_STREQ("", Manager()->GetText("TXT_NULL"));
    // A null answer becomes an empty string and is cached as well, so the second request does not
    // reach the callback.
    EXPECT_STREQ("", Manager()->GetText("TXT_NULL"));
    // Five requests lead to two questions, one for each id.
    std::vector<std::string> expected = { "TXT_PLAIN|label", "TXT_NULL|(null)" };
    EXPECT_EQ(expected, query.calls);

    // The query object is local while the manager lives on, so it has to be detached before this
    // test returns.
    Manager()->SetTextQueryInterface(nullptr);
    EXPECT_STREQ("text of TXT_PLAIN", Manager()->GetText("TXT_PLAIN"));  // stays cached
}
