// Labels, buttons, the text control with links, the fade button and the
// animation mixin: their attributes, state changes, notifications and the
// images they choose, driven by events on a real window's tree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation.h"
#include "button/button.h"
#include "button/fade_button.h"
#include "label/label.h"
#include "label/text.h"
#include "layout/vertical_layout.h"
#include "paint_manager.h"
#include "render_engine.h"
#include "skin_fixture.h"
#include "wait_desktop.h"

using namespace KiteLib;

namespace {

// Each test gets its own host window, opened in SetUp with a size of 300 by 200. Trees are built
// into it and events are then handed to the controls directly, so no real mouse input is involved.
class ControlsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { WaitForDesktop(); }
    void SetUp() override { host_.Open(60, 60, 300, 200); }

    CControlUI* Named(const char* name) { return host_.pm.FindControl(name); }

    // An event of a type at a point, straight to the control.
    static void Send(CControlUI* control, int type, int x = 0, int y = 0, WPARAM wParam = 0)
    {
        // Zero-initialising leaves every field not passed in at zero. The event goes straight to
        // the given control without hit-testing, so a test can send a point that lies outside the
        // control, as the drag and release checks do.
        TEventUI e = {};
        e.nType = type;
        e.pSourceControl = control;
        e.ptCursor = POINT({x, y});
        e.wParam = wParam;
        control->Event(e);
    }

    HostWindow host_;
};

// A control that records its animation callbacks.
class AnimatedControl : public CControlUI, public CUIAnimation {
public:
    // CControlUI is listed first among the bases and so is constructed before CUIAnimation, which
    // means the pointer passed on refers to a control that already exists.
    AnimatedControl() : CUIAnimation(this) {}
    // The exclamation mark records the first flag: id 3 gives "start3!" when first is set and
    // "start3" otherwise.
    void OnAnimationStart(int id, BOOL first) override { calls.push_back("start" + std::to_string(id) + (first ? "!" : "")); }
    void OnAnimationStep(int total, int frame, int id) override
    {
        (void)total;
        (void)id;
        // Only the frame goes into the log, so a run reads as "0 1 2" between its start and stop
        // entries.
        calls.push_back(std::to_string(frame));
    }
    void OnAnimationStop(int id) override { calls.push_back("stop" + std::to_string(id)); }
    std::vector<std::string> calls;
};

// Puts a space before each part once the text is no longer empty: "start3!" and "0" become
// "start3! 0". One string compares the callbacks and their order together.
std::string Joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& p : parts) text += (text.empty() ? "" : " ") + p;
    return text;
}

}  // namespace

TEST(LabelTest, StyleAttributes)
{
    // The label stands alone with no window or manager, since setting attributes and reading the
    // style back needs neither.
    CLabelUI label;
    EXPECT_EQ(static_cast<UINT>(DT_VCENTER | DT_SINGLELINE), label.GetTextStyle());
    // Both words apply to the same pair of bits. DT_LEFT is 0 in Win32, so the mask with DT_CENTER
    // and DT_RIGHT shows that the centring remained.
    label.SetAttribute("align", "left center");
    EXPECT_EQ(static_cast<UINT>(DT_CENTER), label.GetTextStyle() & (DT_CENTER | DT_RIGHT));
    // Turning word breaks on has to drop DT_SINGLELINE as well, because DrawText does not wrap
    // text in single-line mode.
    label.SetAttribute("wordbreak", "true");
    EXPECT_EQ(static_cast<UINT>(DT_WORDBREAK | DT_EDITCONTROL), label.GetTextStyle() & (DT_WORDBREAK | DT_EDITCONTROL));
    EXPECT_EQ(0u, label.GetTextStyle() & DT_SINGLELINE);
    // DT_TOP is 0 too, so the top alignment shows only through the missing DT_VCENTER. The
    // attribute also undoes the word breaks set above and puts DT_SINGLELINE back.
    label.SetAttribute("valign", "top");
    EXPECT_EQ(0u, label.GetTextStyle() & (DT_WORDBREAK | DT_VCENTER));
    EXPECT_NE(0u, label.GetTextStyle() & DT_SINGLELINE);
    // "TRUE" is accepted in capitals, while "yes" below does not count as true and leaves its flag
    // off.
    label.SetAttribute("endellipsis", "TRUE");
    EXPECT_NE(0u, label.GetTextStyle() & DT_END_ELLIPSIS);
    label.SetAttribute("noprefix", "yes");
    EXPECT_EQ(0u, label.GetTextStyle() & DT_NOPREFIX);
    // Eight hex digits are read with alpha first. The text that follows is no colour and leaves 0,
    // not the colour set before it.
    label.SetAttribute("textcolor", "#FF0065e2");
    EXPECT_EQ(0xFF0065E2u, label.GetTextColor());
    label.SetAttribute("textcolor", "nonsense");
    EXPECT_EQ(0u, label.GetTextColor());
    label.SetAttribute("textpadding", "5,2,5,2");
    EXPECT_RECT(RECT({5, 2, 5, 2}), label.GetTextPadding());
    label.SetAttribute("textpadding", "7");
    EXPECT_RECT(RECT({7, 0, 0, 0}), label.GetTextPadding()) << "a short list ends at its value";
}

TEST_F(ControlsTest, ALabelSizesItselfToItsText)
{
    ASSERT_NE(nullptr, BuildInto(host_,
                                 "<Window><HorizontalLayout><Label name=\"auto\" text=\"Kite\" autocalcwidth=\"true\" "
                                 "textpadding=\"5,0,6,0\"/><Label name=\"rest\"/></HorizontalLayout></Window>"));
    // The expected width is measured through the render engine in the label's own style, so the
    // test does not depend on the metrics of the font installed.
    CLabelUI* label = static_cast<CLabelUI*>(Named("auto")->GetInterface("Label"));
    RECT rcText = {0, 0, 9999, 9999};
    CRenderEngine::DrawText(host_.pm.GetPaintDC(), &host_.pm, rcText, "Kite", 0, -1,
                            label->GetTextStyle() | DT_CALCRECT);
    // The 11 is the left text padding 5 plus the right text padding 6.
    const int expected = rcText.right - rcText.left + 11;
    EXPECT_EQ(expected, label->GetWidth());
    // The measured width is also stored as the fixed width, so the parent treats the label as a
    // fixed child and gives the remainder to "rest".
    EXPECT_EQ(expected, label->GetFixedWidth());
    EXPECT_EQ(host_.pm.GetDefaultFontInfo()->tmMetrics.tmHeight + 4, label->EstimateSize(SIZE({0, 0})).cy);
    label->SetText("Kite Kite Kite");
    LayOutNow(host_);
    EXPECT_GT(label->GetWidth(), expected) << "a new text lays the parent out again";
}

TEST_F(ControlsTest, AButtonClicksOnAPressCompletedInside)
{
    // The button covers the top 40 pixels. A y of 20 is therefore inside it and a y of 100 is over
    // the control below.
    ASSERT_NE(nullptr, BuildInto(host_, "<Window><VerticalLayout><Button name=\"ok\" height=\"40\"/>"
                                        "<Control/></VerticalLayout></Window>"));
    CButtonUI* ok = static_cast<CButtonUI*>(Named("ok")->GetInterface("Button"));
    host_.notes.clear();
    Send(ok, EventButtonDown, 10, 10);
    // The focus bit is masked out so that the exact comparisons cover only the pushed and captured
    // bits, whether or not the press moved the focus.
    const auto state = [ok] { return ok->GetButtonState() & ~static_cast<UINT>(UISTATE_FOCUSED); };
    EXPECT_EQ(static_cast<UINT>(UISTATE_PUSHED | UISTATE_CAPTURED), state());
    // Capture lasts from press to release, while the pushed bit comes and goes with the pointer.
    // That lets a user leave the button, return and still complete the click.
    Send(ok, EventMouseMove, 10, 100);
    EXPECT_EQ(static_cast<UINT>(UISTATE_CAPTURED), state()) << "pushed follows the pointer";
    Send(ok, EventMouseMove, 10, 20);
    EXPECT_EQ(static_cast<UINT>(UISTATE_PUSHED | UISTATE_CAPTURED), state());
    Send(ok, EventButtonUp, 10, 20);
    EXPECT_EQ(1, host_.CountNotes("click:ok"));

    Send(ok, EventButtonDown, 10, 10);
    // The release clears both bits even though it yields no click, so the next release finds no
    // press to complete.
    Send(ok, EventButtonUp, 10, 100);
    EXPECT_EQ(1, host_.CountNotes("click:ok")) << "released outside: no click";
    EXPECT_EQ(0u, state());
    Send(ok, EventButtonUp, 10, 10);
    EXPECT_EQ(1, host_.CountNotes("click:ok")) << "a release without a press";

    // Space and Return each activate the button once, which takes the count from 1 to 3. The event
    // still holds VK_RETURN when it is sent again to the disabled button.
    TEventUI key = {};
    key.nType = EventKeyDown;
    key.chKey = VK_SPACE;
    ok->Event(key);
    key.chKey = VK_RETURN;
    ok->Event(key);
    EXPECT_EQ(3, host_.CountNotes("click:ok"));
    ok->SetEnabled(false);
    ok->Event(key);
    EXPECT_EQ(3, host_.CountNotes("click:ok")) << "a disabled button does not activate";
}

TEST_F(ControlsTest, AButtonSwallowsAContextMenuItDoesNotUse)
{
    // The parent has its own menu switched on, so an event passed upwards could show up as a note.
    // The empty list rules that out as well as a note from the button.
    ASSERT_NE(nullptr, BuildInto(host_, "<Window><VerticalLayout name=\"parent\" menu=\"true\">"
                                        "<Button name=\"b\" height=\"40\"/></VerticalLayout></Window>"));
    host_.notes.clear();
    Send(Named("b"), EventContextMenu, 5, 5);
    EXPECT_TRUE(host_.notes.empty());
    Named("b")->SetContextMenuUsed(true);
    Send(Named("b"), EventContextMenu, 5, 5);
    EXPECT_EQ(1, host_.CountNotes("menu:b"));
}

TEST_F(ControlsTest, AStateImageIsCutIntoTheStatesImages)
{
    const std::string folder = FreshFolder("state_image");
    // The strips hold equal frames side by side: three of 70 by 30 make 210 by 30, and four of 25
    // by 10 make 100 by 10.
    ASSERT_TRUE(WriteStripPng(folder + "states.png", 70, 30, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF}));
    ASSERT_TRUE(WriteStripPng(folder + "odd.png", 25, 10, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF000000}));
    // The resource path is set through a static call and is not tied to host_, which is why the
    // test sets it again at its end.
    CPaintManagerUI::SetResourcePath(folder.c_str());
    ASSERT_NE(nullptr, BuildInto(host_,
                                 "<Window><VerticalLayout><Button name=\"three\" height=\"30\" stateimage=\"states.png\" "
                                 "statecount=\"3\"/><Button name=\"two\" height=\"30\" statecount=\"2\" "
                                 "stateimage=\"states.png\"/><Button name=\"four\" height=\"30\" statecount=\"4\" "
                                 "stateimage=\"odd.png\"/><Button name=\"kept\" height=\"30\" stateimage=\"states.png\" "
                                 "statecount=\"3\" normalimage=\"own.png\"/></VerticalLayout></Window>"));
    CButtonUI* three = static_cast<CButtonUI*>(Named("three")->GetInterface("Button"));
    // The 210 pixels divided by three states give 70 each: normal from 0, hot from 70 and pushed
    // from 140. "two" names its count before its image, so the cut has to work in either attribute
    // order.
    EXPECT_STREQ("res='states.png' restype='' dest='0,0,0,0' source='0,0,70,30'", three->GetNormalImage());
    EXPECT_STREQ("res='states.png' restype='' dest='0,0,0,0' source='70,0,140,30'", three->GetHotImage());
    EXPECT_STREQ("res='states.png' restype='' dest='0,0,0,0' source='140,0,210,30'", three->GetPushedImage());
    CButtonUI* two = static_cast<CButtonUI*>(Named("two")->GetInterface("Button"));
    // With two states there is no third piece, and the pushed state shares the hot one.
    EXPECT_STREQ(two->GetHotImage(), two->GetPushedImage());
    CButtonUI* four = static_cast<CButtonUI*>(Named("four")->GetInterface("Button"));
    // The fourth piece is the disabled image: 3 * 25 = 75 up to 100.
    EXPECT_STREQ("res='odd.png' restype='' dest='0,0,0,0' source='75,0,100,10'", four->GetDisabledImage());
    CButtonUI* kept = static_cast<CButtonUI*>(Named("kept")->GetInterface("Button"));
    EXPECT_STREQ("own.png", kept->GetNormalImage()) << "a normal image after the state image turns cutting off";
    CPaintManagerUI::SetResourcePath("");
}

TEST_F(ControlsTest, TheTextControlRecordsAndReportsItsLinks)
{
    // Braces serve as tag brackets here because a raw "<" is not allowed inside an XML attribute.
    ASSERT_NE(nullptr,
              BuildInto(host_, "<Window><VerticalLayout><Text name=\"t\" showhtml=\"true\" "
                               "text=\"{a one}first{/a}{n}{a two}second{/a}{n}{a three}third{/a}\"/></VerticalLayout></Window>"));
    CTextUI* text = static_cast<CTextUI*>(Named("t")->GetInterface("Text"));
    // Link indexes start at 0, so three links fill 0 to 2 and index 3 gives null. The assertion
    // comes first because the next line dereferences a result.
    ASSERT_NE(nullptr, text->GetLinkContent(2));
    EXPECT_STREQ("two", text->GetLinkContent(1)->GetData());
    EXPECT_EQ(nullptr, text->GetLinkContent(3));
    EXPECT_EQ(static_cast<UINT>(ControlFlagSetCursor), text->GetControlFlags());
    host_.notes.clear();
    // A release on the second link: "link" with its index.
    Send(text, EventButtonDown, 5, 150);
    // One line height plus 3 below the top lands in the second line. The press was at y 150, so it
    // is the release point that picks the link.
    Send(text, EventButtonUp, 2 + 3, text->GetPos().top + host_.pm.GetDefaultFontInfo()->tmMetrics.tmHeight + 3);
    ASSERT_EQ(1, host_.CountNotes("link:t"));
    EXPECT_EQ(1u, host_.noteParams.back());

    // Each of the nine links, l0 to l8, stands on its own line. The last one to get a slot is
    // index 7.
    std::string nine;
    for (int i = 0; i < 9; i++) nine += "{a l" + std::to_string(i) + "}x{/a}{n}";
    text->SetText(nine.c_str());
    LayOutNow(host_);
    EXPECT_NE(nullptr, text->GetLinkContent(7));
    EXPECT_EQ(nullptr, text->GetLinkContent(8)) << "only eight link pieces are recorded";
}

TEST_F(ControlsTest, TheFadeButtonCrossFadesInThirtyOneSteps)
{
    // The test writes neither picture. It checks the animation's course, not what is painted.
    ASSERT_NE(nullptr, BuildInto(host_, "<Window><VerticalLayout><FadeButton name=\"f\" height=\"30\" "
                                        "normalimage=\"n.png\" hotimage=\"h.png\"/></VerticalLayout></Window>"));
    CControlUI* control = Named("f");
    CFadeButtonUI* fade = static_cast<CFadeButtonUI*>(control->GetInterface("FadeButton"));
    ASSERT_NE(nullptr, fade);
    // The button's name is accepted in other letter cases, as the capitals below show.
    EXPECT_EQ(nullptr, control->GetInterface("fadebutton")) << "its own name in exact letter case";
    EXPECT_NE(nullptr, control->GetInterface("BUTTON"));
    Send(control, EventMouseEnter, 5, 5);
    EXPECT_TRUE(fade->IsAnimationRunning(CFadeButtonUI::FADE_IN_ID));
    EXPECT_EQ(0u, fade->GetButtonState() & UISTATE_HOT) << "entering starts the fade, not the hot state";
    host_.notes.clear();
    int ticks = 0;
    // The timer events are sent by hand with the animation id in wParam, so no real time has to
    // pass. The limit of 100 ends the loop if the fade never stops.
    while (fade->IsAnimationRunning(CFadeButtonUI::FADE_IN_ID) && ticks < 100) {
        Send(control, EventTimer, 0, 0, CFadeButtonUI::FADE_IN_ID);
        ticks++;
    }
    // This equals the number of frames from 0 to 30 with both ends counted, the same counting the
    // animation test shows for a total of 3.
    EXPECT_EQ(31, ticks);
    EXPECT_EQ(31, host_.CountNotes("timer:f")) << "every step is also a timer notification";
    Send(control, EventMouseLeave, 5, 5);
    EXPECT_TRUE(fade->IsAnimationRunning(CFadeButtonUI::FADE_OUT_ID));
    EXPECT_FALSE(fade->IsAnimationRunning(CFadeButtonUI::FADE_IN_ID));
}

TEST_F(ControlsTest, AnimationFramesStartsAndStops)
{
    // The root takes the control and the manager takes the root, so the test deletes neither of
    // them.
    AnimatedControl* control = new AnimatedControl;
    CVerticalLayoutUI* root = new CVerticalLayoutUI;
    root->Add(control);
    host_.pm.AttachDialog(root);

    // A zero in either of the first two arguments is refused, and the refusal leaves id 3 free for
    // the valid start that follows.
    EXPECT_FALSE(control->StartAnimation(10, 0, 3));
    EXPECT_FALSE(control->StartAnimation(0, 3, 3));
    ASSERT_TRUE(control->StartAnimation(10, 3, 3));
    EXPECT_FALSE(control->StartAnimation(10, 3, 3)) << "an id runs once";
    // Frames 0 up to and including the total can be set, so 3 is accepted and 4 is not. Going back
    // to 0 makes the run below start from its beginning.
    EXPECT_TRUE(control->SetCurrentFrame(3, 3));
    EXPECT_FALSE(control->SetCurrentFrame(4, 3));
    EXPECT_TRUE(control->SetCurrentFrame(0, 3));
    // A total of 3 takes four elapses, for frames 0, 1, 2 and 3. The stop callback follows the
    // last frame without needing a fifth.
    for (int i = 0; i < 4; i++) control->OnAnimationElapse(3);
    EXPECT_EQ("start3! 0 1 2 3 stop3", Joined(control->calls));
    EXPECT_FALSE(control->IsAnimationRunning(3));
    // Once a run has ended its id has no current frame, and -1 stands for that.
    EXPECT_EQ(-1, control->GetCurrentFrame(3));

    control->calls.clear();
    ASSERT_TRUE(control->StartAnimation(10, 2, 5, TRUE));
    // Five elapses cover frames 0, 1, 2 and then 1, 2. Each pass ends with a stop callback, but
    // the start callback comes only once.
    for (int i = 0; i < 5; i++) control->OnAnimationElapse(5);
    EXPECT_EQ("start5! 0 1 2 stop5 1 2 stop5", Joined(control->calls)) << "a loop goes on at frame 1";
    ASSERT_TRUE(control->StartAnimation(10, 2, 6));
    // Clearing after the start leaves the log with nothing but what StopAnimation adds.
    control->calls.clear();
    // Id 0 stands for all of the control's animations: the loop with id 5 and the new run with id
    // 6 both end.
    control->StopAnimation(0);
    EXPECT_FALSE(control->IsAnimationRunning(5));
    EXPECT_FALSE(control->IsAnimationRunning(6));
    EXPECT_TRUE(control->calls.empty()) << "stopping calls no stop callback";
}

