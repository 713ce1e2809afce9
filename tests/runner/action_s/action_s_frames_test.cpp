// Action S in the Layers, Channels and Paths panels, the parts that need no
// screen: where each frame goes, the fold flags an expander step records,
// the bubble's words by the panel tab, the scroll direction, and the bounded
// wait for a worker thread's answer.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "editor_view/action_s_layer_frames.h"
#include "globals.h"
#include "guide_stop.h"

namespace {

// With rows of 36 px most label-placed frames come out 44 px high, the row and 8 px more; the 27
// px case further down gives 35 in the same way.
const RowMetrics kDefault{36, 35};

// Puts a whole frame into one string, so a single comparison covers writer, place and size, and a
// failure prints all of them.
std::string Show(const RowFrame& f)
{
    // Indexed by the writer's enum value, so the names must stay in the enum's order, and a new
    // writer needs its name here.
    const char* writers[] = {"none", "rect", "rect14", "list"};
    return std::string(writers[(int)f.writer]) + " " + std::to_string(f.x) + "," + std::to_string(f.y) + " " +
           std::to_string(f.width) + "x" + std::to_string(f.height);
}

RowPlacement ByLabel() { return RowPlacement(); }

// A y of -1 stands for a locator that found no row; the frame functions must then answer "none"
// and not fall back to the label's anchor.
RowPlacement ByLocator(int y)
{
    RowPlacement p;
    p.byLocator = true;
    p.locatedY = y;
    return p;
}

}  // namespace

// The clipping arrow moves a thumbnail's frame 16 px right (1014 to 1030, 1060 to 1076) but a
// whole row's only 10 px (1014 to 1024). In mask thumbnail mode the 38 px frame comes even with
// hasMask false.
TEST(LayerFrames, ALayerByNumberIsFramedByModeMaskAndClippingArrow)
{
    struct Case {
        bool maskThumbnail, hasMask, clipped;
        const char* frame;
    } cases[] = {
        {false, true, true, "rect 1030,301 35x44"},     // L with a mask: the layer's thumbnail
        {false, true, false, "rect 1014,301 35x44"},
        {false, false, true, "rect 1024,306 190x44"},   // L without a mask: the whole row
        {false, false, false, "rect 1014,306 190x44"},
        {true, false, true, "rect 1076,306 38x44"},     // M, Z, Right: the mask thumbnail
        {true, true, false, "rect 1060,306 38x44"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.frame, Show(LayerNumberFrame(c.maskThumbnail, c.hasMask, c.clipped, 1000, 300, kDefault)))
            << c.maskThumbnail << c.hasMask << c.clipped;
}

TEST(LayerFrames, AMaskThumbnailIsFramedLeftOfItsNameOrBesideTheEyeColumn)
{
    // Found name at (500, 200): anchor x = 465, anchor y = 200 + 7 - 11.
    EXPECT_EQ("rect 467,196 35x44", Show(LayerMaskFrame(ByLabel(), 0, 0, 465, 196, kDefault)))
        << "33 px left of the name, 4 px above its top";
    // Placed by the locator, the frame takes its y from the located row and its x from the eye
    // column, 1044 + 44 = 1088; the label's anchor (465, 196) plays no part.
    EXPECT_EQ("rect 1088,300 42x41", Show(LayerMaskFrame(ByLocator(300), 0, 1044, 465, 196, kDefault)));
    EXPECT_EQ("rect 1128,300 42x41", Show(LayerMaskFrame(ByLocator(300), 2, 1044, 465, 196, kDefault)))
        << "two groups deep: 40 px further right";
    EXPECT_EQ("none 0,0 0x0", Show(LayerMaskFrame(ByLocator(-1), 0, 1044, 465, 196, kDefault)))
        << "the row locator found no row";
}

// Several cases set more than one field on purpose: the expected frame shows which condition wins,
// so reordering the checks in LayerRowFrame breaks them.
TEST(LayerFrames, ARowIsFramedByTheFirstCaseThatApplies)
{
    // The metrics are left at their defaults. Without a mask the width follows from the editor's
    // right edge: 1280 - 10 - 1042 = 228.
    RowFrameCase base;
    base.rowX = 1044;
    base.anchorY = 300;
    base.bubbleX = 1043;
    base.photoshopRight = 1280;
    struct Case {
        const char* name;
        // The lambdas capture nothing, which lets them convert to this plain function pointer; a
        // change can only touch the case it is handed.
        void (*change)(RowFrameCase&);
        const char* frame;
    } cases[] = {
        {"no mask: to 10 px before the editor's right edge", [](RowFrameCase&) {}, "rect 1042,299 228x44"},
        {"no mask, the maker's address", [](RowFrameCase& c) { c.makerAddress = true; }, "rect 1042,295 228x44"},
        {"mask: the layer's thumbnail", [](RowFrameCase& c) { c.hasMask = true; }, "rect 1042,299 35x44"},
        {"mask and clipping arrow: 17 px further right",
         [](RowFrameCase& c) {
             c.hasMask = true;
             c.clipped = true;
         },
         "rect 1059,299 35x44"},
        {"mask, the maker's address",
         [](RowFrameCase& c) {
             c.hasMask = true;
             c.makerAddress = true;
             // The arrow's 17 px shift does not apply at the maker's address: x stays 1042.
             c.clipped = true;
         },
         "rect 1042,295 35x44"},
        {"the next step double-clicks",
         [](RowFrameCase& c) {
             c.doubleClick = true;
             // The mask is set as well, yet the double click decides: 45 px wide instead of the
             // thumbnail's 35.
             c.hasMask = true;
         },
         "rect14 1032,295 45x44"},
        {"Channels tab before the double click",
         [](RowFrameCase& c) {
             c.tab = 1;
             c.doubleClick = true;
         },
         "rect 1038,302 35x44"},
        {"a list just opened before the tab",
         [](RowFrameCase& c) {
             c.tab = 2;
             c.listJustOpened = true;
         },
         "list 1043,310 0x0"},
        {"the row locator before everything",
         [](RowFrameCase& c) {
             c.listJustOpened = true;
             c.placement = ByLocator(420);
         },
         "rect 1042,426 35x41"},
        {"the row locator found no row: nothing",
         [](RowFrameCase& c) {
             c.hasMask = true;
             c.placement = ByLocator(-1);
         },
         "none 0,0 0x0"},
        {"rows of 27 px", [](RowFrameCase& c) { c.metrics.rowHeight = 27; }, "rect 1042,299 228x35"},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh copy, so no change carries over into the next one.
        RowFrameCase input = base;
        c.change(input);
        EXPECT_EQ(c.frame, Show(LayerRowFrame(input))) << c.name;
    }
    EXPECT_EQ("rect 985,300 226x44", Show(PathRowFrame(1005, 300, kDefault)));
}

// At the button, the first flag turns a 30 px high frame into one of 46 px that starts 7 px higher
// (315 to 308). Beside the eye column the flag makes no difference: y is the located row plus 9
// either way.
TEST(LayerFrames, ExpandersAreFramedAtTheirButtonOrBesideTheEyeColumn)
{
    const POINT button = {1030, 313};
    EXPECT_EQ("rect 1035,315 20x30", Show(ExpanderFrame(false, ByLabel(), 1043, button, kDefault)));
    EXPECT_EQ("rect 1035,308 20x46", Show(ExpanderFrame(true, ByLabel(), 1043, button, kDefault)));
    EXPECT_EQ("rect 1043,409 20x30", Show(ExpanderFrame(false, ByLocator(400), 1043, button, kDefault)));
    EXPECT_EQ("rect 1043,409 20x30", Show(ExpanderFrame(true, ByLocator(400), 1043, button, kDefault)));
    EXPECT_EQ("none 0,0 0x0", Show(ExpanderFrame(true, ByLocator(-1), 1043, button, kDefault)));
}

// Values 0 to 3 touch the group's fold only and 4 to 7 the style entries' only; the other flag
// must stay -1, or a step would overwrite a fold state it did not change. 8 touches neither.
TEST(LayerFrames, ExpanderStepsRecordTheirOwnFoldValuesOnly)
{
    // field 4 -> group folded, style entries folded (-1: unchanged)
    const int expected[][2] = {{0, -1}, {0, -1}, {1, -1}, {1, -1}, {-1, 1}, {-1, 1}, {-1, 0}, {-1, 0}, {-1, -1}};
    for (int field4 = 0; field4 <= 8; ++field4) {
        EXPECT_EQ(expected[field4][0], ExpanderFoldFlag(false, field4)) << field4;
        EXPECT_EQ(expected[field4][1], ExpanderFoldFlag(true, field4)) << field4;
    }
    // Checked apart from the loop, since -1 cannot index the table.
    EXPECT_EQ(-1, ExpanderFoldFlag(false, -1));
}

// Only the Layers tab speaks of a double click; the Channels case sets the flag and still expects
// 点击. The leading space in the Channels and Paths texts is part of the expected string.
TEST(LayerFrames, TheRowBubbleNamesThePanelOfItsTab)
{
    struct Case {
        int tab;
        bool doubleClick;
        const char *text, *title, *first, *last;
    } cases[] = {
        {0, false, "点击红框提示图层", "选取图层", "点击", "图层"},
        {0, true, "双击红框提示图层", "选取图层", "双击", "图层"},
        {1, true, " 点击红框提示通道", "选取通道", "点击", "通道"},
        {2, false, " 点击红框提示路径", "选取路径", "点击", "路径"},
    };
    for (const Case& c : cases) {
        const RowPrompt p = LayerRowPrompt(c.tab, c.doubleClick);
        EXPECT_STREQ(c.text, p.text) << c.tab;
        EXPECT_STREQ(c.title, p.title) << c.tab;
        EXPECT_STREQ(c.first, p.firstPiece) << c.tab;
        EXPECT_STREQ(c.last, p.lastPiece) << c.tab;
    }
}

// The division is an integer one and the bound itself does not count as the right third: a
// highlight at 854 leaves the bubble at (400, 300), one at 853 moves it by 60 and 26 to (460,
// 326).
TEST(LayerFrames, TheBubbleGoesBesideTheLastHighlightUnlessItLiesInTheRightThird)
{
    // 2 * 1280 / 3 = 853
    POINT p = BubbleBesideHighlight(400, 300, 854, 60, 26, 1280);
    EXPECT_EQ(400, p.x);
    EXPECT_EQ(300, p.y);
    p = BubbleBesideHighlight(400, 300, 853, 60, 26, 1280);
    EXPECT_EQ(460, p.x);
    EXPECT_EQ(326, p.y);
}

// Without a usable word from the step before, a target below the last selected number scrolls
// down, one above it up, and an equal one not at all. The word is case-sensitive: "down" counts as
// none.
TEST(LayerFrames, TheScrollDirectionFollowsTheStepBeforeThenTheLayerSelectedLast)
{
    struct Case {
        const char* previous;
        int target, selectedLast;
        ScrollDirection direction;
    } cases[] = {
        {"DOWN", 9, 2, ScrollDirection::Down},  // named by the step before, against the numbers
        {"UP", 1, 5, ScrollDirection::Down},    // "UP" only when the down test fails
        {"UP", 5, 5, ScrollDirection::Up},
        {"", 1, 5, ScrollDirection::Down},
        {"", 9, 5, ScrollDirection::Up},
        {"", 5, 5, ScrollDirection::None},
        {"down", 5, 5, ScrollDirection::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.direction, ScrollHintDirection(c.previous, c.target, c.selectedLast))
            << c.previous << " " << c.target << " " << c.selectedLast;
}

namespace {

// 0 means no answer yet, so it must be set back to 0 before each wait; atomic because the worker
// thread writes it while the test reads it.
std::atomic<int> s_Answer{0};

DWORD WINAPI AnswerLater(LPVOID)
{
    // The delay lets the wait begin before the answer is there, so the test covers waiting and not
    // just reading a value already set.
    Sleep(50);
    s_Answer = -1;
    return 0;
}

}  // namespace

TEST(LayerFrames, AWorkersAnswerIsAwaitedWithinItsLimit)
{
    ResetGuideStop();
    // The request is a global that ends a wait early, as the last part of this test shows, so one
    // left over would fail the first wait.
    g_RedoStepRequest = 0;
    s_Answer = 0;
    HANDLE t = CreateThread(nullptr, 0, AnswerLater, nullptr, 0, nullptr);
    int value = 0;
    EXPECT_TRUE(AwaitWorkerAnswer(s_Answer, 1, 5000, value));
    EXPECT_EQ(-1, value) << "the worker's \"none\" is an answer";
    // The worker must be finished before s_Answer is cleared below: a late store of -1 would pass
    // for an answer in the wait that expects none.
    WaitForSingleObject(t, 5000);
    CloseHandle(t);

    s_Answer = 0;
    const DWORD start = GetTickCount();
    EXPECT_FALSE(AwaitWorkerAnswer(s_Answer, 10, 200, value)) << "no answer";
    // 10 px short of nothing but the clock: GetTickCount advances in coarse steps, so a full 200
    // ms wait may measure slightly less. The unsigned difference also holds across the counter's
    // wrap.
    EXPECT_GE(GetTickCount() - start, 190u);

    // s_Answer is still 0 here, so the request alone can end this wait early; if it went
    // unnoticed, the test would stall for the whole minute.
    g_RedoStepRequest = 1;
    EXPECT_FALSE(AwaitWorkerAnswer(s_Answer, 10, 60000, value)) << "the step is to run again";
    // Cleared so that later tests in the same process do not find a request pending.
    g_RedoStepRequest = 0;
}
