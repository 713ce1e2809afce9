// The control factory and the dialog builder: class names and their letter
// case in the two revisions, the window settings and resources a layout
// registers, the order in which a control gets its children, parent, default
// and own attributes, includes, child layouts, and what the builder does with
// elements it cannot use.
#include <gtest/gtest.h>

#include <string>

#include "button/button.h"
#include "container/container.h"
#include "control_factory.h"
#include "label/label.h"
#include "layout/tile_layout.h"
#include "layout/vertical_layout.h"
#include "paint_manager.h"
#include "shadow.h"
#include "skin_fixture.h"
#include "wait_desktop.h"

using namespace KiteLib;

namespace {

// Most tests build a small layout against the paint manager of a newly opened window, then read
// back the manager's settings or walk the returned tree. A root that comes from Build belongs to
// the test, which deletes it; Build does not attach it to the window. The factory tests need no
// window and work on the one factory instance shared by the process. Tests that load files set the
// static resource path before building, because file names in the markup are resolved against it.
// KITE_SHARED_REVISION selects the expectations where the two revisions differ.
class BuilderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { WaitForDesktop(); }
    void SetUp() override { host_.Open(30, 30, 320, 240); }

    CControlUI* Build(const std::string& xml, IDialogBuilderCallback* callback = nullptr)
    {
        // The builder lives only for this call, while the controls it made live on. The callback
        // is optional, and the null type marks the first argument as something other than a
        // program resource.
        CDialogBuilder builder;
        return builder.Create(xml.c_str(), static_cast<LPCSTR>(nullptr), callback, &host_.pm);
    }

    HostWindow host_;
};

// Records the element names that reach the window's callback.
class RecordingCallback : public IDialogBuilderCallback {
public:
    CControlUI* CreateControl(LPCSTR pstrClass) override
    {
        // The name is stored before the decision, so refused names are recorded too. That lets a
        // test see which elements the builder could not make by itself.
        names.push_back(pstrClass);
        if (strcmp(pstrClass, "Custom") == 0) return new CLabelUI;
        return nullptr;
    }
    std::vector<std::string> names;
};

CControlUI* CreatePlugged(LPCSTR pstrName)
{
    // The comparison is exact, and null tells the builder that this plug-in does not make the
    // class.
    return strcmp(pstrName, "Plugged") == 0 ? new CButtonUI : nullptr;
}

// It makes a label on purpose: when registered under a button's name, the class of the result
// shows which creator ran.
CControlUI* CreateCounted() { return new CLabelUI; }

// Counts the root itself as well as everything below it; the root must not be null. Only controls
// that answer to "Container" are entered, so the content of a child layout is not counted.
int CountNamed(CControlUI* root, const char* name)
{
    int n = 0;
    CContainerUI* container = static_cast<CContainerUI*>(root->GetInterface("Container"));
    if (root->GetName() == name) n++;
    if (container == nullptr) return n;
    for (int i = 0; i < container->GetCount(); i++) n += CountNamed(container->GetItemAt(i), name);
    return n;
}

}  // namespace

TEST(ControlFactoryTest, ClassNamesFollowTheRevisionsLetterCaseRule)
{
    struct Case {
        const char* name;
        bool created;
    };
    // The factory wants the whole class name. "Button" works as an element in a layout but makes
    // nothing here, and a trailing blank is not trimmed.
    const Case cases[] = {
        {"CButtonUI", true},
#if KITE_SHARED_REVISION
        {"cbuttonui", false},
        {"CBUTTONUI", false},
#else
        {"cbuttonui", true},
        {"CBUTTONUI", true},
#endif
        {"CButtonUI ", false},
        {"Button", false},
        {"", false},
    };
    CControlFactory* factory = CControlFactory::GetInstance();
    ASSERT_NE(nullptr, factory);
    EXPECT_EQ(factory, CControlFactory::GetInstance());
    for (const Case& c : cases) {
        // A named string object, so that the check after the call would notice a factory that
        // changed the letters in place.
        CKiteString name(c.name);
        CControlUI* control = factory->CreateControl(name);
        EXPECT_EQ(c.created, control != nullptr) << c.name;
        if (control != nullptr) {
            EXPECT_STREQ("ButtonUI", control->GetClass());
        }
        EXPECT_STREQ(c.name, name.GetData()) << "the caller's name keeps its letters";
        // Deleting null does nothing, so the rows that expect no control need no branch.
        delete control;
    }
}

TEST(ControlFactoryTest, TheFirstRegistrationOfANameStays)
{
    CControlFactory* factory = CControlFactory::GetInstance();
    // If this second registration replaced the first, the next call would return a LabelUI.
    factory->RegistControl("CButtonUI", CreateCounted);
    CControlUI* button = factory->CreateControl("CButtonUI");
    ASSERT_NE(nullptr, button);
    EXPECT_STREQ("ButtonUI", button->GetClass());
    CControlUI* another = factory->CreateControl("CButtonUI");
    // Both objects are alive at this point, so different addresses prove that each call makes a
    // new control.
    EXPECT_NE(button, another);
    delete button;
    delete another;

    factory->RegistControl("CCountedUI", CreateCounted);
    CControlUI* counted = factory->CreateControl("CCountedUI");
    ASSERT_NE(nullptr, counted);
    EXPECT_STREQ("LabelUI", counted->GetClass());
    delete counted;
    CControlUI* lower = factory->CreateControl("ccountedui");
    // The macro is used as a value here: 1 expects null for the small-letter name, 0 expects a
    // control.
    EXPECT_EQ(!KITE_SHARED_REVISION, lower != nullptr);
    delete lower;
}

// Releasing the factory used to leave the instance pointer dangling; the next
// GetInstance now makes a new, working factory.
TEST(ControlFactoryTest, AFactoryAskedForAfterItsReleaseWorks)
{
    CControlFactory::GetInstance()->Release();
    // The pointer is fetched again because the one used for Release belongs to the released
    // instance.
    CControlFactory* factory = CControlFactory::GetInstance();
    ASSERT_NE(nullptr, factory);
    CControlUI* label = factory->CreateControl("CLabelUI");
    ASSERT_NE(nullptr, label);
    delete label;
}

TEST_F(BuilderTest, TheWindowElementSetsTheWindow)
{
    // The mixed letter case is deliberate. SIZEBOX and Caption still take effect, whereas Layered
    // and BKTRANS do not, as the checks below show.
    CControlUI* root = Build(
        "<Window size=\"300,200\" SIZEBOX=\"4,5,6,7\" Caption=\"0,0,0,30\" roundcorner=\"3,3\" mininfo=\"120,80\" "
        "maxinfo=\"800,0\" Layered=\"true\" BKTRANS=\"true\" shadowsize=\"6\" showshadow=\"true\" "
        "tooltiphovertime=\"900\" defaultfontcolor=\"#FF112233\"><Control/></Window>");
    ASSERT_NE(nullptr, root);
    EXPECT_EQ(300, host_.pm.GetInitSize().cx);
    EXPECT_EQ(200, host_.pm.GetInitSize().cy);
    EXPECT_RECT(RECT({4, 5, 6, 7}), host_.pm.GetSizeBox());
    // The numbers fill left, top, right and bottom in that order, so "0,0,0,30" leaves right at 0
    // and sets bottom to 30.
    EXPECT_RECT(RECT({0, 0, 0, 30}), host_.pm.GetCaptionRect());
    EXPECT_EQ(3, host_.pm.GetRoundCorner().cx);
    EXPECT_EQ(120, host_.pm.GetMinInfo().cx);
    EXPECT_EQ(800, host_.pm.GetMaxInfo().cx);
    EXPECT_EQ(0, host_.pm.GetMaxInfo().cy);
    EXPECT_FALSE(host_.pm.IsLayered()) << "layered and bktrans count only in small letters";
    EXPECT_TRUE(host_.pm.GetShadow()->IsShowShadow());
    EXPECT_EQ(0xFF112233u, host_.pm.GetDefaultFontColor());
#if KITE_SHARED_REVISION
    // Only the refusal is checked; the revision's own default time is left open.
    EXPECT_NE(900, host_.pm.GetTooltipHoverTime()) << "the shared library knows no tooltiphovertime";
#else
    EXPECT_EQ(900, host_.pm.GetTooltipHoverTime());
#endif
    // SetUp opened the window 320 wide, so a width of 300 can only come from the size attribute.
    RECT rc;
    GetWindowRect(host_.GetHWND(), &rc);
    EXPECT_EQ(300, rc.right - rc.left) << "the initial size resizes a window without a root";
    delete root;
}

// Lists too short for their attribute used to be read on past the value into
// the document; the missing numbers are 0 now.
TEST_F(BuilderTest, ShortNumberListsEndAtTheirValue)
{
    // The caption has two of its four numbers and mininfo one of two: "120" gives cx 120 and cy 0.
    CControlUI* root = Build("<Window caption=\"0,0\" mininfo=\"120\"><Control/></Window>");
    ASSERT_NE(nullptr, root);
    EXPECT_RECT(RECT({0, 0, 0, 0}), host_.pm.GetCaptionRect());
    EXPECT_EQ(120, host_.pm.GetMinInfo().cx);
    EXPECT_EQ(0, host_.pm.GetMinInfo().cy);
    delete root;
}

TEST_F(BuilderTest, ALayoutNotNamedWindowRegistersResourcesButNoWindowSettings)
{
    // The value of a Style or Default is itself a list of attributes, so its inner quotes are
    // written as entities. The resources stand after the labels that use them, to show that they
    // are registered before controls are made.
    CControlUI* root = Build(
        "<Page caption=\"0,0,0,44\"><Label name=\"first\" style=\"blue\"/><Label name=\"second\"/>"
        "<Style name=\"blue\" value=\"textcolor=&quot;#FF0000FF&quot;\"/>"
        "<Default name=\"Label\" value=\"height=&quot;17&quot; textcolor=&quot;#FF00FF00&quot;\"/>"
        "<Font id=\"3\" name=\"Tahoma\" size=\"15\" bold=\"true\"/></Page>");
    ASSERT_NE(nullptr, root);
    EXPECT_STREQ("first", root->GetName()) << "the first control at the root's level is returned";
    EXPECT_EQ(0, host_.pm.GetCaptionRect().bottom);
    EXPECT_NE(nullptr, host_.pm.GetStyle("blue")) << "styles written after the controls are registered first";
    CLabelUI* label = static_cast<CLabelUI*>(root->GetInterface("Label"));
    ASSERT_NE(nullptr, label);
    EXPECT_EQ(17, label->GetFixedHeight()) << "the default list of the element's name";
    // The default list sets green, 0xFF00FF00, and the style sets blue, 0xFF0000FF. Applied the
    // other way round, the label would end up green; the height of 17 survives because the style
    // does not mention it.
    EXPECT_EQ(0xFF0000FFu, label->GetTextColor()) << "own attributes (here a style) come after the default list";
    TFontInfo* font = host_.pm.GetFontInfo(3);
    EXPECT_EQ(15, font->nSize);
    EXPECT_TRUE(font->bBold);
    delete root;
}

TEST_F(BuilderTest, AManagerWithoutAWindowTakesResourcesButNoWindowSettings)
{
    // This manager never gets an Init call, so it has no window that the settings could apply to.
    CPaintManagerUI loose;
    CDialogBuilder builder;
    CControlUI* root = builder.Create("<Window caption=\"0,0,0,30\"><Style name=\"s\" value=\"\"/><Control/></Window>",
                                      static_cast<LPCSTR>(nullptr), nullptr, &loose);
    ASSERT_NE(nullptr, root);
    EXPECT_EQ(0, loose.GetCaptionRect().bottom);
    EXPECT_NE(nullptr, loose.GetStyle("s"));
    // Deleted while the manager it was built with still exists.
    delete root;
}

TEST_F(BuilderTest, AFontIsRegisteredOnlyWithAnId)
{
    // Remembered rather than written as a number, because the framework's default is not set here.
    // The check can only notice a wrongly taken font while that default is not 31.
    const int before = host_.pm.GetDefaultFontInfo()->nSize;
    CControlUI* root = Build("<Window><Font name=\"Tahoma\" size=\"31\" default=\"true\"/><Control/></Window>");
    ASSERT_NE(nullptr, root);
    EXPECT_EQ(before, host_.pm.GetDefaultFontInfo()->nSize) << "no id: nothing, not even the default";
    delete root;
    // Zero is a real id and must not be mistaken for a missing one. The font has to appear both
    // under its id and as the default.
    root = Build("<Window><Font id=\"0\" name=\"Tahoma\" size=\"19\" default=\"true\"/><Control/></Window>");
    ASSERT_NE(nullptr, root);
    EXPECT_EQ(19, host_.pm.GetFontInfo(0)->nSize);
    EXPECT_EQ(19, host_.pm.GetDefaultFontInfo()->nSize);
    delete root;
}

TEST_F(BuilderTest, ResourceElementsDeeperThanTheRootMakeNothing)
{
    CControlUI* root = Build(
        "<Window><VerticalLayout><Font id=\"7\" name=\"Tahoma\" size=\"27\"/><Label name=\"l\"/></VerticalLayout>"
        "</Window>");
    ASSERT_NE(nullptr, root);
    CContainerUI* layout = static_cast<CContainerUI*>(root->GetInterface("Container"));
    ASSERT_NE(nullptr, layout);
    // The nested Font element leaves no control behind either, so the label is the only child.
    EXPECT_EQ(1, layout->GetCount());
    // The test relies on an unregistered id still giving a font to read, so it compares the size
    // instead of expecting null.
    EXPECT_NE(27, host_.pm.GetFontInfo(7)->nSize);
    delete root;
}

TEST_F(BuilderTest, UnknownElementsAreSkippedWithTheirChildren)
{
    RecordingCallback callback;
    // The plug-in list is static and shared by the process. It holds plain pointers, so the same
    // cast is needed to add the function and to find it again.
    CPaintManagerUI::GetPlugins()->Add(reinterpret_cast<void*>(CreatePlugged));
    CControlUI* root = Build(
        "<Window><VerticalLayout><Frobnicate><Label name=\"hidden\"/></Frobnicate><Custom name=\"custom\"/>"
        "<Plugged name=\"plugged\"/><Label name=\"after\"/></VerticalLayout></Window>",
        &callback);
    // Removed before the first assertion: a failing ASSERT leaves the test at once and would leave
    // the plug-in registered for later tests.
    CPaintManagerUI::GetPlugins()->Remove(CPaintManagerUI::GetPlugins()->Find(reinterpret_cast<void*>(CreatePlugged)));
    ASSERT_NE(nullptr, root);
    CContainerUI* layout = static_cast<CContainerUI*>(root->GetInterface("Container"));
    // Frobnicate is gone, which leaves custom, plugged and after. The check is fatal because the
    // lines below index items 0 to 2.
    ASSERT_EQ(3, layout->GetCount());
    EXPECT_STREQ("custom", layout->GetItemAt(0)->GetName());
    EXPECT_STREQ("LabelUI", layout->GetItemAt(0)->GetClass()) << "made by the window's callback";
    EXPECT_STREQ("ButtonUI", layout->GetItemAt(1)->GetClass()) << "made by the plug-in";
    EXPECT_STREQ("after", layout->GetItemAt(2)->GetName());
    EXPECT_EQ(0, CountNamed(root, "hidden"));
    ASSERT_FALSE(callback.names.empty());
    // Window and VerticalLayout come earlier in the markup, yet the first recorded name is
    // Frobnicate, so the callback was not asked about them.
    EXPECT_EQ("Frobnicate", callback.names[0]);
    delete root;
}

// A button is no container: the label inside it ends that inner level, the
// label's later siblings are not built, the outer levels go on.
TEST_F(BuilderTest, AChildOfAControlThatHoldsNoChildrenEndsItsLevel)
{
    CControlUI* root = Build(
        "<Window><VerticalLayout><Button name=\"b\"><Label name=\"inner\"/><Label name=\"inner2\"/></Button>"
        "<Label name=\"next\"/></VerticalLayout></Window>");
    ASSERT_NE(nullptr, root);
    CContainerUI* layout = static_cast<CContainerUI*>(root->GetInterface("Container"));
    // The two that remain are the button, kept although its content was refused, and the label
    // after it.
    ASSERT_EQ(2, layout->GetCount());
    EXPECT_STREQ("b", layout->GetItemAt(0)->GetName());
    EXPECT_STREQ("next", layout->GetItemAt(1)->GetName());
    EXPECT_EQ(0, CountNamed(root, "inner") + CountNamed(root, "inner2"));
    delete root;
}

TEST_F(BuilderTest, WithoutAParentTheFirstOfTheTopLevelControlsIsReturned)
{
    CDialogBuilder builder;
    // Building works with neither a window nor a manager; the control then reports a null manager.
    CControlUI* first = builder.Create("<Window><Label name=\"one\"/><Button name=\"two\"/></Window>",
                                       static_cast<LPCSTR>(nullptr), nullptr, nullptr);
    ASSERT_NE(nullptr, first);
    EXPECT_STREQ("one", first->GetName());
    EXPECT_EQ(nullptr, first->GetManager());
    delete first;
}

#if KITE_SHARED_REVISION
TEST_F(BuilderTest, TheSharedLibraryLooksImportUpAsAControl)
{
    RecordingCallback callback;
    // The callback serves as a probe: a name gets there only when the builder looks for a control.
    // The build still succeeds because an element that nobody can make is skipped.
    CControlUI* root = Build("<Window><Import fontfile=\"none.ttf\"/><Control/></Window>", &callback);
    ASSERT_NE(nullptr, root);
    ASSERT_EQ(1u, callback.names.size());
    EXPECT_EQ("Import", callback.names[0]);
    delete root;
}
#else
TEST_F(BuilderTest, TheInstallersBuilderTakesImportAsAResource)
{
    RecordingCallback callback;
    CControlUI* root = Build("<Window><Import fontfile=\"none.ttf\"/><Control/></Window>", &callback);
    ASSERT_NE(nullptr, root);
    // An empty list shows that Import was taken before the search for a control began.
    EXPECT_TRUE(callback.names.empty());
    delete root;
}
#endif

// A layout from the program's resources; its includes are resource numbers
// of the same type.
TEST_F(BuilderTest, ALayoutFromAProgramResourceIncludesByNumber)
{
    CDialogBuilder builder;
    // With a type given, the first argument is a resource number. The expected counts mirror the
    // layout stored under 301, so the two must change together.
    CControlUI* root = builder.Create(STRINGorID(301), "KITELAYOUT", nullptr, &host_.pm);
    ASSERT_NE(nullptr, root);
    EXPECT_EQ(2, CountNamed(root, "resrow"));
    EXPECT_EQ(1, CountNamed(root, "resend"));
    delete root;

    CDialogBuilder missing;
    EXPECT_EQ(nullptr, missing.Create(STRINGorID(399), "KITELAYOUT", nullptr, &host_.pm));
    // Number 301 exists, but only the right pair of number and type finds it.
    CDialogBuilder wrongType;
    EXPECT_EQ(nullptr, wrongType.Create(STRINGorID(301), "OTHERTYPE", nullptr, &host_.pm));
}

TEST_F(BuilderTest, IncludeRepeatsALayoutIntoTheSameParent)
{
    const std::string folder = FreshFolder("include");
    // The Window element of an included file adds no control of its own; its label goes straight
    // into the including layout.
    ASSERT_TRUE(WriteText(folder + "row.xml", "<Window><Label name=\"row\" height=\"10\"/></Window>"));
    CPaintManagerUI::SetResourcePath(folder.c_str());
    struct Case {
        const char* include;
        int rows;
    };
    // A missing count means one, while "0" and the unreadable "x" both mean none. A missing source
    // or file adds nothing, and the "end" label after the include shows that the build goes on.
    const Case cases[] = {
        {"<Include source=\"row.xml\" count=\"3\"/>", 3},
        {"<Include source=\"row.xml\"/>", 1},
        {"<Include source=\"row.xml\" count=\"0\"/>", 0},
        {"<Include source=\"row.xml\" count=\"x\"/>", 0},
        {"<Include count=\"2\"/>", 0},
        {"<Include/>", 0},
        {"<Include source=\"missing.xml\" count=\"5\"/>", 0},
    };
    for (const Case& c : cases) {
        CControlUI* root = Build(std::string("<Window><VerticalLayout>") + c.include +
                                 "<Label name=\"end\"/></VerticalLayout></Window>");
        ASSERT_NE(nullptr, root) << c.include;
        EXPECT_EQ(c.rows, CountNamed(root, "row")) << c.include;
        EXPECT_EQ(1, CountNamed(root, "end")) << c.include;
        delete root;
    }
    CPaintManagerUI::SetResourcePath("");
}

// Includes that come back to themselves, directly or through another file,
// are skipped where the loop closes; huge counts stop at the build's budget.
TEST_F(BuilderTest, IncludeLoopsAndHugeCountsEnd)
{
    const std::string folder = FreshFolder("include_loops");
    ASSERT_TRUE(WriteText(folder + "self.xml",
                          "<Window><Label name=\"self\"/><Include source=\"self.xml\"/></Window>"));
    ASSERT_TRUE(WriteText(folder + "a.xml", "<Window><Label name=\"a\"/><Include source=\"b.xml\"/></Window>"));
    // The different letter case matters: a.xml makes "a" and includes b.xml, which makes "b" and
    // asks for A.XML. The loop is closed there only if the names compare without regard to case;
    // otherwise "a" would be counted twice.
    ASSERT_TRUE(WriteText(folder + "b.xml", "<Window><Label name=\"b\"/><Include source=\"A.XML\"/></Window>"));
    ASSERT_TRUE(WriteText(folder + "row.xml", "<Window><Label name=\"row\"/></Window>"));
    CPaintManagerUI::SetResourcePath(folder.c_str());

    CControlUI* root = Build("<Window><VerticalLayout><Include source=\"self.xml\"/><Include source=\"a.xml\"/>"
                             "</VerticalLayout></Window>");
    ASSERT_NE(nullptr, root);
    EXPECT_EQ(1, CountNamed(root, "self"));
    EXPECT_EQ(1, CountNamed(root, "a"));
    EXPECT_EQ(1, CountNamed(root, "b"));
    delete root;

    root = Build("<Window><VerticalLayout><Include source=\"row.xml\" count=\"2000000000\"/></VerticalLayout></Window>");
    ASSERT_NE(nullptr, root);
    const int rows = CountNamed(root, "row");
    // The lower bound makes sure that ordinary repetition is not cut short, the upper one that the
    // budget holds.
    EXPECT_GT(rows, 100);
    EXPECT_LE(rows, static_cast<int>(CDialogBuilder::MAX_BUILD_CONTROLS));
    delete root;
    CPaintManagerUI::SetResourcePath("");
}

TEST_F(BuilderTest, AChildLayoutTakesItsContentFromItsFile)
{
    const std::string folder = FreshFolder("child_layout");
    ASSERT_TRUE(WriteText(folder + "part.xml", "<Window><Label name=\"part\"/></Window>"));
    ASSERT_TRUE(WriteText(folder + "itself.xml",
                          "<Window><ChildLayout name=\"again\" xmlfile=\"itself.xml\"/></Window>"));
    CPaintManagerUI::SetResourcePath(folder.c_str());
    // BuildInto is used because FindControl searches the tree known to the manager. The root is
    // not deleted by this test.
    CControlUI* root = BuildInto(host_,
                                 "<Window><VerticalLayout><ChildLayout name=\"child\" xmlfile=\"part.xml\"/>"
                                 "<ChildLayout name=\"missing\" xmlfile=\"missing.xml\"/>"
                                 "<ChildLayout name=\"loop\" xmlfile=\"itself.xml\"/></VerticalLayout></Window>");
    ASSERT_NE(nullptr, root);
    // Asked for under its own name, since "Container" gives null. For the same reason CountNamed
    // would not see "part", so the manager looks it up.
    CContainerUI* child = static_cast<CContainerUI*>(host_.pm.FindControl("child")->GetInterface("ChildLayout"));
    ASSERT_NE(nullptr, child);
    EXPECT_EQ(nullptr, child->GetInterface("Container")) << "a child layout is not offered as a container";
    EXPECT_EQ(1, child->GetCount());
    EXPECT_NE(nullptr, host_.pm.FindControl("part"));
    // A missing file still leaves the child layout control in the tree, just without children.
    EXPECT_EQ(0, static_cast<CContainerUI*>(host_.pm.FindControl("missing")->GetInterface("ChildLayout"))->GetCount());
    // A file that holds a child layout of itself is built once more at most.
    EXPECT_NE(nullptr, host_.pm.FindControl("again"));
    CPaintManagerUI::SetResourcePath("");
}
