// Option and check boxes: a group keeps one member selected under the
// learner's clicks, ungrouped options and check boxes toggle, auto check
// toggles on the press, the notifications come in their order, selected
// pictures are cut from a strip and drawn, and disabling keeps only the
// selected bit.
#include "widget_host.h"

#include "option/option.h"

using namespace KiteLib;

namespace {

const DWORD kPlain = 0xE0E0E0;
const DWORD kChosen = 0x2060C0;

// Three grouped options in a row (each 100 wide), an ungrouped option and two
// check boxes below them.
const char kOptions[] =
    "<Window><VerticalLayout bkcolor=\"#FFFFFFFF\">"
    "<HorizontalLayout height=\"40\">"
    "<Option name=\"a\" width=\"100\" group=\"mode\" bkcolor=\"#FFE0E0E0\" selectedbkcolor=\"#FF2060C0\" selected=\"true\"/>"
    "<Option name=\"b\" width=\"100\" group=\"mode\" bkcolor=\"#FFE0E0E0\" selectedbkcolor=\"#FF2060C0\"/>"
    "<Option name=\"c\" width=\"100\" group=\"mode\" bkcolor=\"#FFE0E0E0\" selectedbkcolor=\"#FF2060C0\"/>"
    "</HorizontalLayout>"
    "<HorizontalLayout height=\"40\">"
    "<Option name=\"free\" width=\"100\" bkcolor=\"#FFE0E0E0\" selectedbkcolor=\"#FF2060C0\"/>"
    "<CheckBox name=\"check\" width=\"100\" bkcolor=\"#FFE0E0E0\" selectedbkcolor=\"#FF2060C0\"/>"
    "<CheckBox name=\"auto\" width=\"100\" EnableAutoCheck=\"true\" bkcolor=\"#FFE0E0E0\" selectedbkcolor=\"#FF2060C0\"/>"
    "</HorizontalLayout>"
    "</VerticalLayout></Window>";

class TwoStateTest : public WidgetTest {
protected:
    COptionUI* Option(const char* name) { return Named<COptionUI>(name, "Option"); }
    CCheckBoxUI* Check(const char* name) { return Named<CCheckBoxUI>(name, "CheckBox"); }
    std::string Selection()
    {
        std::string s;
        for (const char* n : {"a", "b", "c"}) s += Option(n)->IsSelected() ? n : "-";
        return s;
    }
};

}  // namespace

TEST_F(TwoStateTest, AGroupKeepsOneSelectedUnderTheLearnersClicks)
{
    ASSERT_NE(nullptr, Build(kOptions));
    ASSERT_TRUE(LearnerPointerAvailable());
    EXPECT_EQ("a--", Selection());
    ASSERT_TRUE(ScreenShows(50, 20, kChosen));
    Forget();

    ASSERT_TRUE(ClickAt(150, 20));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return Option("b")->IsSelected(); }, kWait));
    EXPECT_EQ("-b-", Selection());
    EXPECT_EQ("click:b selectchanged:b ", Notes()) << "one notification, from the newly selected member";
    EXPECT_TRUE(ScreenShows(150, 20, kChosen));
    EXPECT_TRUE(ScreenShows(50, 20, kPlain));

    Forget();
    ASSERT_TRUE(ClickAt(150, 20));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return Notes("click:b") == 1; }, kWait));
    EXPECT_EQ("-b-", Selection()) << "clicking the selected member keeps it";
    EXPECT_EQ(0, Notes("selectchanged:b"));

    ASSERT_TRUE(ClickAt(250, 20));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return Option("c")->IsSelected(); }, kWait));
    EXPECT_EQ("--c", Selection());
    Screenshot("option_group");
}

TEST_F(TwoStateTest, UngroupedOptionsAndCheckBoxesToggle)
{
    ASSERT_NE(nullptr, Build(kOptions));
    Forget();
    ASSERT_TRUE(ClickAt(50, 60));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return Option("free")->IsSelected(); }, kWait));
    EXPECT_TRUE(ScreenShows(50, 60, kChosen));
    ASSERT_TRUE(ClickAt(50, 60));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return !Option("free")->IsSelected(); }, kWait));
    EXPECT_EQ("click:free selectchanged:free click:free selectchanged:free ", Notes());

    // The check box's notification carries its new state.
    Forget();
    ASSERT_TRUE(ClickAt(150, 60));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return Check("check")->GetCheck(); }, kWait));
    ASSERT_TRUE(ClickAt(150, 60));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return !Check("check")->GetCheck(); }, kWait));
    ASSERT_EQ("click:check selectchanged:check click:check selectchanged:check ", Notes());
    EXPECT_EQ(1u, Told()[1].second);
    EXPECT_EQ(0u, Told()[3].second);
}

TEST_F(TwoStateTest, AutoCheckTogglesOnThePressAndSendsNoClick)
{
    ASSERT_NE(nullptr, Build(kOptions));
    Forget();
    ASSERT_TRUE(PointAt(250, 60));
    ASSERT_TRUE(LearnerButton(true));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return Check("auto")->GetCheck(); }, kWait)) << "toggled while the button is still down";
    ASSERT_TRUE(LearnerButton(false));
    ASSERT_TRUE(ScreenShows(250, 60, kChosen));
    EXPECT_EQ("selectchanged:auto checkclick:auto ", Notes());
    EXPECT_EQ(1u, Told()[0].second);
    Screenshot("check_boxes");
}

TEST_F(TwoStateTest, GroupRulesWithoutInput)
{
    ASSERT_NE(nullptr, Build(kOptions));
    Forget();
    Option("a")->Selected(false);
    EXPECT_EQ("", Notes()) << "deselecting a grouped option is quiet";
    EXPECT_EQ("---", Selection());
    Option("c")->Selected(true);
    EXPECT_EQ("--c", Selection());
    EXPECT_EQ("selectchanged:c ", Notes());

    // Leaving the group: selecting a former companion no longer deselects it.
    Option("c")->SetGroup(nullptr);
    Option("a")->Selected(true);
    EXPECT_TRUE(Option("c")->IsSelected());
    EXPECT_FALSE(Option("b")->IsSelected());

    // Disabled: only the selected bit stays.
    Option("a")->SetEnabled(false);
    EXPECT_EQ(static_cast<UINT>(UISTATE_SELECTED), Option("a")->GetButtonState());
    Option("b")->SetEnabled(false);
    EXPECT_EQ(0u, Option("b")->GetButtonState());
}

// Selected pictures cut from a strip of three frames, 20 wide each.
TEST_F(TwoStateTest, SelectedStripIsCutIntoFrames)
{
    const std::string folder = FreshFolder(std::string("widgets_strip_") + kRevision);
    ASSERT_TRUE(WriteStripPng(folder + "sel.png", 20, 10, {0xFF0000C0, 0xFF00C000, 0xFFC00000}));
    CPaintManagerUI::SetResourcePath(folder.c_str());
    struct Case {
        int count;
        const char* selected;
        const char* hot;
        const char* pushed;
    };
    const Case cases[] = {
        {3, "source='0,0,20,10'", "source='20,0,40,10'", "source='40,0,60,10'"},
#if KITE_SHARED_REVISION
        {2, "source='0,0,30,10'", "source='30,0,60,10'", ""},
#else
        {2, "source='0,0,30,10'", "source='30,0,60,10'", "source='30,0,60,10'"},
#endif
        {1, "source='0,0,60,10'", "", ""},
    };
    for (const Case& c : cases) {
        const std::string xml = "<Window><VerticalLayout><Option name=\"o\" height=\"10\" selected=\"true\" "
                                "selectedstateimage=\"sel.png\" selectedstatecount=\"" + std::to_string(c.count) +
                                "\"/></VerticalLayout></Window>";
        ASSERT_NE(nullptr, Build(xml.c_str()));
        COptionUI* o = Option("o");
        LayOutNow(host_);
        EXPECT_NE(nullptr, strstr(o->GetSelectedImage(), c.selected)) << c.count << ": " << o->GetSelectedImage();
        EXPECT_EQ(*c.hot == '\0', *o->GetSelectedHotImage() == '\0') << c.count;
        if (*c.hot != '\0') {
            EXPECT_NE(nullptr, strstr(o->GetSelectedHotImage(), c.hot)) << c.count;
        }
        EXPECT_EQ(*c.pushed == '\0', *o->GetSelectedPushedImage() == '\0') << c.count;
        if (*c.pushed != '\0') {
            EXPECT_NE(nullptr, strstr(o->GetSelectedPushedImage(), c.pushed)) << c.count;
        }
    }
    EXPECT_TRUE(ScreenShows(5, 5, 0x0000C0)) << "the selected frame is on the screen";

    // An explicit selected picture wins over the strip.
    ASSERT_NE(nullptr, Build("<Window><VerticalLayout><Option name=\"o\" height=\"10\" selected=\"true\" "
                             "selectedimage=\"sel.png\" selectedstateimage=\"sel.png\" selectedstatecount=\"3\"/>"
                             "</VerticalLayout></Window>"));
    EXPECT_STREQ("sel.png", Option("o")->GetSelectedImage());
    EXPECT_STREQ("", Option("o")->GetSelectedHotImage());
    CPaintManagerUI::SetResourcePath("");
}
