// The Alt and the Alt with Shift drags as planned from what their handlers
// read: the held-key hint, the bubble text by mode and the spoken fragments
// per tool and keyword, the same-tool follow-up, the teacher-picture gates of
// the pen and the convert-point tool, the polygon's side count; and the
// teacher's recorded stroke as draw_line.ini holds it.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "globals.h"
#include "modifier_drags/alt_drag_plans.h"
#include "modifier_drags/alt_drag_stroke.h"
#include "spoken_line.h"
#include "work_folder.h"

namespace {

// Makes one case for PlanAltDrag. What it leaves unset (the follow-up, the novice flag, the end y
// field, the previous picture) keeps the defaults of AltDragCase, so a test that needs those sets
// them on the returned value.
AltDragCase Alt(bool before, int tool, int mode, const char* field2 = nullptr)
{
    AltDragCase c;
    c.before = before;
    c.toolId = tool;
    // Without a text of its own the tool field is the number in decimal, "21" for tool 21. The
    // clone stamp's rows pass theirs, because the same tool id 16 gives two different plans
    // depending on this text.
    c.toolField = field2 ? field2 : std::to_string(tool).c_str();
    // A mode other than kGuided counts as the demonstration.
    c.guided = mode == kGuided;
    // The shape rows expect "绘制形状" and "与原有形状相减" because of this word; a test of another word
    // overwrites it afterwards.
    c.modeWord = "形状";
    return c;
}

}  // namespace

// ---- Alt ----------------------------------------------------------------------------

TEST(AltDragPlans, EachToolsHintBubbleAndFragmentsByKeywordAndMode)
{
    // "before" stands for the "_befor" keyword, and a null field2 for the plain tool number. Texts
    // are compared exactly, so the spaces at their ends count. "gap" entries are part of the
    // expected fragments: one lost or moved fails its row. The place of ALT matters too: "16ALT"
    // expects the text that defines the source, "ALT16" the painting text.
    struct Row {
        bool before;
        int tool;
        int mode;
        const char* field2;
        bool hint, bubble;
        const char* text;
        const char* fragments;
    } rows[] = {
        {false, 1, kGuided, nullptr, true, true, "然后参照老师缩略图，按住鼠标拖动，以中心点为圆心调整图像大小与位置",
         "然后,参照老师缩略图,gap,按住鼠标拖动,gap,以中心点为圆心,调整图像大小与位置"},
        {true, 1, kDemo, nullptr, true, true, "然后按住鼠标拖动，以中心点为圆心调整图像大小与位置",
         "然后,gap,按住鼠标拖动,gap,以中心点为圆心,调整图像大小与位置"},
        // The clone stamp: "16ALT" defines the source, plain 16 paints with it.
        {false, 16, kGuided, "16ALT", true, true, "然后点击与缩略图中红点相对应的位置，定义仿制图章工具取样点",
         "然后,点击与缩略图中红点标注相对应的位置,gap,定义,仿制图章工具,取样点"},
        {false, 16, kDemo, "16ALT", true, true, "然后在画布相应位置，点击画面，定义仿制图章工具取样点 ",
         "然后,在画布相应位置,gap,点击画面,gap,定义,仿制图章工具,取样点"},
        {true, 16, kGuided, "16", false, true, "参照缩略图，涂抹目标位置，使取样点内容替换目标位置内容",
         "参照右侧的缩略图,gap,涂抹目标位置,gap,使取样点内容替换目标位置内容,gap"},
        {false, 16, kDemo, "ALT16", false, true, "涂抹目标位置，使取样点内容替换目标位置内容",
         "涂抹目标位置,gap,使取样点内容替换目标位置内容,gap"},
        {false, 21, kGuided, nullptr, true, true, "然后参照右侧缩略图，拖动鼠标，复制被选中的内容",
         "参照右侧的缩略图,gap,拖动鼠标,gap,复制被选中的内容"},
        {true, 76, kDemo, nullptr, true, true, "拖动鼠标，复制被选中的内容", "拖动鼠标,gap,复制被选中的内容"},
        {false, 60, kGuided, nullptr, true, true, " 然后参照右侧的缩略图，在画布相应位置，按住鼠标拖动，复制图层内容",
         "然后,参照右侧的缩略图,gap,在画布相应位置,gap,按住鼠标拖动,gap,复制,图层内容"},
        {false, 60, kDemo, nullptr, true, true, "然后在画布相应位置，按住鼠标拖动，复制图层内容",
         "然后,在画布相应位置,gap,按住鼠标拖动,gap,复制,图层内容"},
        {false, 51, kDemo, nullptr, true, true, "然后点击画布相应位置，定义取样点", "然后,点击画布相应位置,gap,定义取样点"},
        {true, 51, kGuided, nullptr, true, true, "然后点击与缩略图中红点相对应的位置，定义取样点",
         "然后,点击与缩略图中红点相对应的位置,gap,定义取样点"},
        // The lasso's bubble only guided; its fragments in both modes.
        {false, 11, kDemo, nullptr, true, false, " 然后在画布相应位置，按住鼠标拖动，绘制选区与原有选区相减",
         "然后,在画布相应位置,gap,按住鼠标拖动,gap,绘制选区,与原有选区相减"},
        {false, 11, kGuided, nullptr, true, true, " 然后在画布相应位置，按住鼠标拖动，绘制选区与原有选区相减",
         "然后,在画布相应位置,gap,按住鼠标拖动,gap,绘制选区,与原有选区相减"},
        // The marquees: a hint with "_befor" only.
        {false, 10, kDemo, nullptr, false, true, " 在画布相应位置，按住鼠标拖动过程中，按住Alt键，以中心点为圆心, 绘制矩形选区 ",
         "在画布相应位置,gap,按住鼠标拖动过程中,gap,按住,Alt,键,gap,以中心点为圆心,gap,绘制,绘制矩形选区"},
        {false, 10, kGuided, nullptr, false, true,
         " 参照右侧的缩略图，在画布相应位置，按住鼠标拖动过程中，按住Alt键，以中心点为圆心, 绘制矩形选区",
         "在画布相应位置,gap,按住鼠标拖动过程中,gap,按住,Alt,键,gap,以中心点为圆心,gap,绘制,绘制矩形选区"},
        {true, 10, kDemo, nullptr, true, true, " 然后在画布相应位置，按住鼠标拖动，绘制选区与原有选区相减",
         "然后,在画布相应位置,gap,按住鼠标拖动,gap,绘制选区,与原有选区相减"},
        {false, 37, kGuided, nullptr, false, true, " 在画布相应位置，按住鼠标拖动过程中，按住Alt键，以中心点为圆心, 绘制圆形选区",
         "在画布相应位置,gap,按住鼠标拖动过程中,gap,按住,Alt,键,gap,以中心点为圆心,gap,绘制,圆形选区"},
        {true, 37, kDemo, nullptr, true, true, " 按住Alt键，然后在画布相应位置，按住鼠标拖动，绘制选区与原有选区相减",
         "然后,在画布相应位置,gap,按住鼠标拖动,gap,绘制选区,与原有选区相减"},
        {true, 37, kGuided, nullptr, true, true, "然后在画布相应位置，按住鼠标拖动，绘制选区与原有选区相减",
         "然后,在画布相应位置,gap,按住鼠标拖动,gap,绘制选区,与原有选区相减"},
        // The shapes: from the centre, or subtracting with "_befor".
        {false, 78, kDemo, nullptr, false, true, " 在画布相应位置，按住鼠标拖动过程中，按住Alt键，以中心点为圆心, 绘制椭圆 ",
         "在画布相应位置,gap,按住鼠标拖动过程中,gap,按住,Alt,键,gap,以中心点为圆心,gap,绘制, 绘制椭圆"},
        {false, 81, kGuided, nullptr, false, true,
         " 参照右侧的缩略图，在画布相应位置，按住鼠标拖动过程中，按住Alt键，以中心点为圆心,  绘制自定形状 ",
         "在画布相应位置,gap,按住鼠标拖动过程中,gap,按住,Alt,键,gap,以中心点为圆心,gap,绘制, 绘制自定形状"},
        {true, 3, kDemo, nullptr, true, true, " 按住Alt键，然后在画布相应位置，按住鼠标拖动，绘制形状与原有形状相减",
         "然后,在画布相应位置,gap,按住鼠标拖动,gap,绘制形状,与原有形状相减"},
        {true, 79, kGuided, nullptr, true, true, "然后在画布相应位置，按住鼠标拖动，绘制形状与原有形状相减",
         "然后,在画布相应位置,gap,按住鼠标拖动,gap,绘制形状,与原有形状相减"},
        // The convert point: a hint without "_befor" only.
        {false, 72, kGuided, nullptr, true, true, "点击锚点处拖出调节杆，调节路径弧度与老师一致，将调节杆由双向调节转换为单向调节",
         "点击锚点处拖出调节杆,gap,调节路径弧度与老师一致,gap,将调节杆由双向调节转换为单向调节"},
        {true, 72, kDemo, nullptr, false, true,
         "点击锚点处拖出调节杆，调节路径弧度与老师一致，然后按住Alt键，将调节杆由双向调节转换为单向调节",
         "点击锚点处拖出调节杆,gap,调节路径弧度与老师一致,gap,然后按住Alt键,gap,将调节杆由双向调节转换为单向调节"},
    };
    for (const Row& r : rows) {
        const AltDragPlan p = PlanAltDrag(Alt(r.before, r.tool, r.mode, r.field2));
        const std::string what = "tool " + std::to_string(r.tool) + (r.before ? " _befor" : "") +
                                 (r.mode == kDemo ? " demonstration" : " guided");
        EXPECT_EQ(r.hint, p.hint) << what;
        // The flag and the text are checked apart because a plan may carry a text it does not
        // show: tool 11 in the demonstration has its text filled in but bubble false. A caller
        // must go by the flag, not by whether the text is empty.
        EXPECT_EQ(r.bubble, p.bubble) << what;
        EXPECT_STREQ(r.text, p.bubbleText.GetString()) << what;
        EXPECT_EQ(r.fragments, SpokenLine(p.fragments)) << what;
    }
}

// No plan does not mean that Alt is meaningless for a tool: 5, 7, 41 and 65 are in the painting
// list below, and 38 and 39 get a hint with the novice tip. The negative ids and the two int
// limits make sure that an odd number from a lesson record finds no row instead of reaching past a
// table.
TEST(AltDragPlans, ToolsWithoutARowShowAndSpeakNothing)
{
    for (int tool : {-1, 0, 2, 5, 7, 13, 38, 39, 41, 65, 92, INT_MIN, INT_MAX})
        for (bool before : {false, true}) {
            const AltDragPlan p = PlanAltDrag(Alt(before, tool, kGuided));
            EXPECT_FALSE(p.hint || p.bubble) << tool;
            EXPECT_TRUE(p.fragments.empty()) << tool;
            // With no gate the plan does not make the step depend on a teacher picture.
            EXPECT_EQ(ResultPictureGate::None, p.gate) << tool;
        }
}

// One case is planned three times with just followUp and modeWord changed in between, so a
// difference between the results comes from those two. Because the case is reused, the order of
// the blocks matters.
TEST(AltDragPlans, ASameToolFollowUpShapeSubtractsWithTheOptionsBarsWord)
{
    // A "DRAW_MOVE_ALT" rectangle right after a plain drag with tool 3.
    AltDragCase c = Alt(false, 3, kGuided);
    // Unlike the helper's word, so that the test shows the word is taken from the case. It has to
    // turn up twice in the result: in what is drawn and in what it is subtracted from.
    c.modeWord = "路径";
    // The previous step's action and tool text are held against the current tool id. The assertion
    // after it stops the test, since the subtracting texts below would make no sense without a
    // follow-up.
    c.followUp = IsSameToolFollowUp("DRAW_MOVE", "3", 3);
    ASSERT_TRUE(c.followUp);
    AltDragPlan p = PlanAltDrag(c);
    EXPECT_STREQ("然后在画布相应位置，按住鼠标拖动，绘制路径与原有路径相减", p.bubbleText.GetString());
    EXPECT_EQ("然后,在画布相应位置,gap,按住鼠标拖动,gap,绘制路径,与原有路径相减", SpokenLine(p.fragments));
    EXPECT_FALSE(p.hint) << "only \"_befor\" shows the hint";

    // After a drag with another tool: from the centre.
    c.followUp = IsSameToolFollowUp("DRAW_MOVE", "78", 3);
    // The step before used tool 78, not 3, so the shape is no longer subtracted but drawn from its
    // centre. The space at the start of the last fragment belongs to it, as in the shape rows of
    // the table above.
    p = PlanAltDrag(c);
    EXPECT_EQ("在画布相应位置,gap,按住鼠标拖动过程中,gap,按住,Alt,键,gap,以中心点为圆心,gap,绘制, 绘制矩形", SpokenLine(p.fragments));

    // An empty mode word (no options bar): no fragment without a voice file.
    c.followUp = true;
    // The word sits at the end of one fragment and in the middle of the other. Left empty, they
    // shrink to "绘制" and "与原有相减" but both stay in the line.
    c.modeWord = "";
    p = PlanAltDrag(c);
    EXPECT_EQ("然后,在画布相应位置,gap,按住鼠标拖动,gap,绘制,与原有相减", SpokenLine(p.fragments));
}

// Two rules over the same three inputs, the second narrower: in these rows a step that needs no
// finish is also a follow-up, while a Shift drag or a "_befor" drag before it makes a follow-up
// that still needs one.
TEST(AltDragPlans, FollowUpRules)
{
    // The tool text is matched by its number, so "3ALT" is tool 3, but a matching tool is not
    // enough: "M" with tool 3 is no drag. The row with id 0 matters because an empty text converts
    // to 0 with atoi; comparing numbers alone would take the first step of a lesson for a
    // follow-up.
    struct Row {
        const char* action;
        const char* tool;
        int toolId;
        bool followUp, noFinish;
    } rows[] = {
        {"DRAW_MOVE", "3", 3, true, true},
        {"DRAW_MOVE_ALT", "3ALT", 3, true, true},
        {"DRAW_MOVE_SHIFT", "3", 3, true, false},
        {"DRAW_MOVE_ALT_befor", "3", 3, true, false},
        {"DRAW_MOVE", "77", 3, false, false},
        {"M", "3", 3, false, false},
        {"", "", 0, false, false},  // the first step: no step before
        {"", "", 3, false, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.followUp, IsSameToolFollowUp(r.action, r.tool, r.toolId)) << r.action << " " << r.tool;
        EXPECT_EQ(r.noFinish, FollowUpNeedsNoFinish(r.action, r.tool, r.toolId)) << r.action << " " << r.tool;
    }
}

// For the pen the ending of the end y field picks the prompt: "200" , "200L" and "200B" give three
// different texts. The case is changed step by step, and from the "_befor" block on, before stays
// true, so blocks cannot be reordered without setting the fields again.
TEST(AltDragPlans, ThePenNeedsItsPictureFirstTheConvertPointAfterItsHint)
{
    // Tool 20 without "_befor": the gate comes before the hint, so the picture is looked for
    // before anything is shown, and there is no hint to show.
    AltDragCase c = Alt(false, 20, kGuided);
    c.endYField = "200";
    AltDragPlan p = PlanAltDrag(c);
    EXPECT_EQ(ResultPictureGate::BeforeHint, p.gate);
    EXPECT_FALSE(p.hint);
    EXPECT_STREQ("依次点击或者拖动鼠标，灵活运用Alt和Ctrl键，直至绘制完成整段路径，并保持锚点数量与位置-跟老师一致",
                 p.bubbleText.GetString()) << "free drawing: no picture before, no marker";
    EXPECT_EQ("依次点击或者拖动鼠标,gap,灵活运用Alt和Ctrl键,gap,直至绘制完成整段,路径,gap,并保持锚点数量与位置跟老师一致",
              SpokenLine(p.fragments));

    // The L ending changes the prompts to pulling out a handle and pressing Alt before the
    // release. As Alt comes in the middle of the drag, there is still no hint to hold it from the
    // start.
    c.endYField = "200L";
    p = PlanAltDrag(c);
    EXPECT_FALSE(p.hint);
    EXPECT_EQ("按住鼠标不放,并拖出锚点调节杆,gap,调节曲线弧度与老师一致,gap,释放鼠标之前,按住Alt键,gap,将曲线锚点转换为直线锚点",
              SpokenLine(p.fragments));

    // Both fields change here: "_befor" brings the hint, the B ending brings the text about
    // closing the path.
    c.before = true;
    c.endYField = "200B";
    p = PlanAltDrag(c);
    EXPECT_TRUE(p.hint);
    EXPECT_STREQ("然后点击闭合路径并调节最后一段曲线与老师一致", p.bubbleText.GetString());

    // Back to a plain number, but now with the previous picture there: the prompt becomes dragging
    // the end of a handle instead of drawing freely. The same flag also decides the novice tip's
    // hint below, which goes away when it is cleared.
    c.endYField = "200";
    c.previousPicture = true;
    p = PlanAltDrag(c);
    EXPECT_TRUE(p.hint);
    EXPECT_EQ("然后,参照老师缩略图,gap,拖动调节杆末端黑色圆点,gap,使调节杆走向与长度跟老师一致", SpokenLine(p.fragments));
    EXPECT_TRUE(AltNoviceTipShowsHint(c));
    c.previousPicture = false;
    EXPECT_FALSE(AltNoviceTipShowsHint(c)) << "the pen's free drawing: no hint with the novice tip";

    // The convert-point tool keeps its gate after the hint with and without "_befor", though its
    // hint itself depends on the keyword.
    EXPECT_EQ(ResultPictureGate::AfterHint, PlanAltDrag(Alt(false, 72, kDemo)).gate);
    EXPECT_EQ(ResultPictureGate::AfterHint, PlanAltDrag(Alt(true, 72, kDemo)).gate);
}

// The novice flag takes away the bubble and the fragments and leaves the hint as it would be
// anyway. What remains therefore depends on the keyword.
TEST(AltDragPlans, ANoviceMarqueeKeepsItsHintAloneAndTheNoviceTipsHintRule)
{
    AltDragCase c = Alt(true, 10, kGuided);
    c.novice = true;
    AltDragPlan p = PlanAltDrag(c);
    EXPECT_TRUE(p.hint);
    EXPECT_FALSE(p.bubble);
    EXPECT_TRUE(p.fragments.empty());
    // Tool 37 without "_befor" normally has a bubble but no hint, so with the bubble gone nothing
    // is left.
    c.toolId = 37;
    c.before = false;
    p = PlanAltDrag(c);
    EXPECT_FALSE(p.hint || p.bubble);
    EXPECT_TRUE(p.fragments.empty());

    // The novice tip has its own hint rule, not the plan's. Tool 10 without "_befor" gets a hint
    // here but none from PlanAltDrag; guided tool 72 without it is the other way round. Changing
    // one rule does not change the other.
    for (int tool : {1, 10, 21, 37, 38, 39, 60}) EXPECT_TRUE(AltNoviceTipShowsHint(Alt(false, tool, kGuided))) << tool;
    for (int tool : {3, 11, 16, 51, 72, 76}) {
        EXPECT_FALSE(AltNoviceTipShowsHint(Alt(false, tool, kGuided))) << tool;
        EXPECT_TRUE(AltNoviceTipShowsHint(Alt(true, tool, kGuided))) << tool;
    }
}

TEST(AltDragPlans, PaintingToolsAndTheCloneSource)
{
    std::vector<int> painting;
    // The sweep gathers what the rule accepts from -1 to 100 and compares the whole list, so a
    // tool added by mistake fails as surely as one dropped. A new painting tool must be entered in
    // the list below.
    for (int t = -1; t <= 100; ++t)
        if (IsAltPaintingTool(t)) painting.push_back(t);
    EXPECT_EQ((std::vector<int>{5, 7, 11, 15, 16, 17, 18, 19, 40, 41, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62,
                                65, 66, 67, 68}),
              painting);
    // Both parts are needed, the number and ALT after it; a space between them is allowed. "ALT"
    // alone and "16" alone are no source step.
    EXPECT_TRUE(IsCloneSourceStep("16ALT"));
    EXPECT_TRUE(IsCloneSourceStep("16 ALT"));
    EXPECT_FALSE(IsCloneSourceStep("ALT"));
    EXPECT_FALSE(IsCloneSourceStep("16"));
    EXPECT_FALSE(IsCloneSourceStep(""));
}

// ---- Alt with Shift ----------------------------------------------------------------------

namespace {

// Takes the keyword already parsed, so the plans are tested apart from ParseAltShiftKeyword. A
// side count of 0 stands for one that was not read; it matters to the polygon, tool 79.
AltShiftDragCase AltShift(AltShiftKeyword k, int tool, int mode, const char* word = "形状", int sides = 0)
{
    AltShiftDragCase c;
    c.keyword = k;
    c.toolId = tool;
    c.guided = mode == kGuided;
    c.modeWord = word;
    c.sides = sides;
    return c;
}

// The keyword for keys pressed while dragging has no hint, and its pointer is null. Turning that
// into "none" lets the table state it as an expected value and keeps the comparison from reading
// through null.
const char* HintText(const AltShiftHint* h) { return h ? h->keys.hintText : "none"; }

}  // namespace

TEST(AltShiftDragPlans, KeywordsAndTheirHints)
{
    // The lists hold Windows virtual key codes, 18 for Alt and 16 for Shift, filled up with 0 to
    // three places. keysAfter is the list for when the first key is held: "18,0,0" becomes
    // "18,16,0", the first key keeping its place. The last three rows show that the whole keyword
    // must match, in upper case, and that a shorter one is refused.
    struct Row {
        const char* action;
        bool known;
        AltShiftKeyword keyword;
        const char* hint;
        const char* keys;
        const char* keysAfter;
    } rows[] = {
        {"DRAW_MOVE_ALT_SHIFT", true, AltShiftKeyword::WhileDragging, "none", "", ""},
        {"DRAW_MOVE_ALT_SHIFT_befor", true, AltShiftKeyword::BothBefore, "一直按住(Alt + Shift)", "18,16,0", ""},
        {"DRAW_MOVE_ALT_befor_SHIFT", true, AltShiftKeyword::AltBefore, "一直按住(Alt)", "18,0,0", "18,16,0"},
        {"DRAW_MOVE_SHIFT_befor_ALT", true, AltShiftKeyword::ShiftBefore, "一直按住(Shift)", "16,0,0", "16,18,0"},
        {"DRAW_MOVE_ALT", false, AltShiftKeyword::WhileDragging, nullptr, nullptr, nullptr},
        {"draw_move_alt_shift", false, AltShiftKeyword::WhileDragging, nullptr, nullptr, nullptr},
        {"", false, AltShiftKeyword::WhileDragging, nullptr, nullptr, nullptr},
    };
    for (const Row& r : rows) {
        AltShiftKeyword k = AltShiftKeyword::WhileDragging;
        // A wrong answer here ends the test, because the keyword in k means nothing unless the
        // action was recognised.
        ASSERT_EQ(r.known, ParseAltShiftKeyword(r.action, k)) << r.action;
        // Rows of unknown actions have null in their hint and key columns, so they must not reach
        // the comparisons below.
        if (!r.known) continue;
        EXPECT_EQ(r.keyword, k) << r.action;
        const AltShiftHint* h = AltShiftKeywordHint(k);
        EXPECT_STREQ(r.hint, HintText(h)) << r.action;
        if (!h) continue;
        EXPECT_STREQ(r.keys, HeldKeysWatchList(h->keys).GetString()) << r.action;
        // A null keyListAfter means that the watched keys do not change later, as with both keys
        // held from the start; the table writes it as an empty string.
        EXPECT_STREQ(r.keysAfter, h->keyListAfter ? h->keyListAfter : "") << r.action;
    }
    // Free transform: the two-key hint whatever the keyword.
    EXPECT_EQ(&kAltShiftHint, PlanAltShiftDrag(AltShift(AltShiftKeyword::ShiftBefore, 1, kGuided)).hint);
    EXPECT_EQ(16, kAltShiftHint.keys.watch[1]);
}

TEST(AltShiftDragPlans, EachToolsBubbleAndFragments)
{
    using K = AltShiftKeyword;
    // The polygon's name follows the side count: 3 gives "三角形", 4 gives "正方形", and 6 is spoken as
    // two fragments, "6" and "边形". A count of 2 or 0 falls back to "多边形". An empty mode word adds
    // no fragment of its own at the end of the line.
    struct Row {
        K keyword;
        int tool;
        int mode;
        const char* word;
        int sides;
        const char* text;
        const char* fragments;
    } rows[] = {
        {K::WhileDragging, 1, kGuided, "", 0, " 参照老师缩略图，按住鼠标拖动，以中心点为圆心等比调整图像大小与位置",
         "参照老师缩略图,gap,按住鼠标拖动,gap,以中心点为圆心,等比,调整图像大小与位置"},
        {K::BothBefore, 1, kDemo, "", 0, " 一直按住(Alt + Shift)键，按住鼠标拖动，以中心点为圆心等比调整图像大小与位置",
         "gap,按住鼠标拖动,gap,以中心点为圆心,等比,调整图像大小与位置"},
        {K::WhileDragging, 37, kDemo, "", 0, " 在画布相应位置，按住鼠标拖动过程中，按住Alt Shift键，以中心点为圆心, 绘制正圆选区 ",
         "在画布相应位置,gap,按住鼠标拖动过程中,gap,按住,Alt,加,Shift,键,gap,以中心点为圆心,gap,绘制,正圆,选区"},
        {K::WhileDragging, 10, kGuided, "", 0,
         " 参照右侧的缩略图，在画布相应位置，按住鼠标拖动过程中，按住Alt Shift键，以中心点为圆心, 绘制正方形选区 ",
         "在画布相应位置,gap,按住鼠标拖动过程中,gap,按住,Alt,加,Shift,键,gap,以中心点为圆心,gap,绘制,正方形选区"},
        {K::AltBefore, 10, kDemo, "", 0, " 在画布相应位置，按住鼠标拖动，绘制选区，与原有选区相减 ",
         "然后,在画布相应位置,gap,按住鼠标拖动,gap,绘制选区,与原有选区相减"},
        {K::ShiftBefore, 10, kDemo, "", 0, " 在画布相应位置，按住鼠标拖动， 绘制选区，与原有选区相加  ",
         "然后,在画布相应位置,gap,按住鼠标拖动,gap,绘制选区,与原有选区相加"},
        {K::ShiftBefore, 37, kGuided, "", 0, "然后在画布相应位置，按住鼠标拖动，绘制选区，与原有选区相加 ",
         "然后,在画布相应位置,gap,按住鼠标拖动,gap,绘制选区,与原有选区相加"},
        {K::BothBefore, 37, kDemo, "", 0, " 按住Alt Shift键，然后在画布相应位置，按住鼠标拖动，绘制选区与原有选区相交",
         "然后,在画布相应位置,gap,按住鼠标拖动,gap,绘制选区,与原有选区相交"},
        {K::WhileDragging, 77, kDemo, "形状", 0, "在画布相应位置，按住鼠标拖动过程中，按住Alt Shift键，绘制圆角正方形形状 ",
         "在画布相应位置,gap,按住鼠标拖动过程中,gap,按住,Alt,加,Shift,键,gap,绘制,圆角正方形,形状"},
        {K::WhileDragging, 78, kGuided, "像素", 0, "参照右侧的缩略图，在画布相应位置，按住鼠标拖动，按住Alt Shift键，绘制正圆像素 ",
         "参照右侧的缩略图,gap,在画布相应位置,gap,按住鼠标拖动过程中,gap,按住,Alt,加,Shift,键,gap,绘制,正圆,像素"},
        {K::WhileDragging, 79, kDemo, "形状", 3, "在画布相应位置，按住鼠标拖动过程中，按住Alt Shift键，绘制三角形形状 ",
         "在画布相应位置,gap,按住鼠标拖动过程中,gap,按住,Alt,加,Shift,键,gap,绘制,三角形,形状"},
        {K::WhileDragging, 79, kGuided, "形状", 4, "参照右侧缩略图，在画布相应位置，按住鼠标拖动过程中，按住Alt Shift键, 绘制正方形形状 ",
         "参照右侧的缩略图,gap,在画布相应位置,gap,按住鼠标拖动过程中,gap,按住,Alt,加,Shift,键,gap,绘制,正方形,形状"},
        {K::WhileDragging, 79, kGuided, "路径", 6, "参照右侧缩略图，在画布相应位置，按住鼠标拖动过程中，按住Alt Shift键，绘制6边形路径 ",
         "参照右侧的缩略图,gap,在画布相应位置,gap,按住鼠标拖动过程中,gap,按住,Alt,加,Shift,键,gap,绘制,6,边形,路径"},
        // The side count unread (no options bar) or no polygon's: the polygon by its name.
        {K::WhileDragging, 79, kGuided, "形状", 2, "参照右侧缩略图，在画布相应位置，按住鼠标拖动过程中，按住Alt Shift键，绘制多边形形状 ",
         "参照右侧的缩略图,gap,在画布相应位置,gap,按住鼠标拖动过程中,gap,按住,Alt,加,Shift,键,gap,绘制,多边形,形状"},
        {K::WhileDragging, 79, kDemo, "", 0, "在画布相应位置，按住鼠标拖动过程中，按住Alt Shift键，绘制多边形 ",
         "在画布相应位置,gap,按住鼠标拖动过程中,gap,按住,Alt,加,Shift,键,gap,绘制,多边形"},
        {K::AltBefore, 3, kGuided, "路径", 0, "然后在画布相应位置，按住鼠标拖动，绘制路径与原有路径相减",
         "然后,在画布相应位置,gap,按住鼠标拖动,gap,绘制路径,与原有路径相减"},
        {K::ShiftBefore, 80, kDemo, "形状", 0, "然后在画布相应位置，按住鼠标拖动，绘制形状与原有形状相加",
         "然后,在画布相应位置,gap,按住鼠标拖动,gap,绘制路径,与原有形状相加"},
        {K::BothBefore, 81, kGuided, "形状", 0, "然后在画布相应位置，按住鼠标拖动，绘制形状与原有形状相交",
         "然后,在画布相应位置,gap,按住鼠标拖动,gap,绘制路径,与原有形状相交"},
    };
    for (const Row& r : rows) {
        const AltShiftDragPlan p = PlanAltShiftDrag(AltShift(r.keyword, r.tool, r.mode, r.word, r.sides));
        const std::string what = "tool " + std::to_string(r.tool) + " keyword " + std::to_string(int(r.keyword)) +
                                 (r.mode == kDemo ? " demonstration" : " guided");
        EXPECT_TRUE(p.bubble) << what;
        EXPECT_STREQ(r.text, p.bubbleText.GetString()) << what;
        EXPECT_EQ(r.fragments, SpokenLine(p.fragments)) << what;
        // Free transform shows the two-key hint whatever its keyword, so the keyword's own hint is
        // the wrong thing to compare with; its row with the keys pressed while dragging would
        // expect null.
        if (r.tool != 1) {
            EXPECT_EQ(AltShiftKeywordHint(r.keyword), p.hint) << what;
        }
    }
}

TEST(AltShiftDragPlans, OtherToolsShowNothingAndTheShapeRules)
{
    // Tools 11, 60 and 72 have rows for Alt alone, and 20 has its pen prompts; having an Alt plan
    // gives a tool none for Alt with Shift.
    for (int tool : {5, 0, -1, 11, 20, 60, 72, INT_MAX}) {
        const AltShiftDragPlan p = PlanAltShiftDrag(AltShift(AltShiftKeyword::WhileDragging, tool, kGuided));
        EXPECT_FALSE(p.hint || p.bubble) << tool;
        EXPECT_TRUE(p.fragments.empty()) << tool;
    }
    EXPECT_TRUE(AltShiftNeedsSides(79));
    EXPECT_FALSE(AltShiftNeedsSides(78));
    // The pen, the rectangle and 77 to 81. The tools 76 and 82 in the next line lie just outside
    // that run and guard both of its ends.
    for (int tool : {20, 3, 77, 78, 79, 80, 81}) EXPECT_TRUE(AltShiftSyncsShapeLayer(tool)) << tool;
    for (int tool : {1, 10, 37, 21, 82, 76}) EXPECT_FALSE(AltShiftSyncsShapeLayer(tool)) << tool;
}

// ---- The recorded stroke ---------------------------------------------------------------

TEST(AltDragStroke, TheSectionOfTheStepNumberItsPointsAndItsBounds)
{
    WorkFolder folder;
    const std::string file = folder.Path() + "\\draw_line.ini";
    WriteFileText(file.c_str(),
                  "[4]\r\nNUM=3\r\n1=10,20\r\n2=,25\r\n3=30x,40\r\n"
                  "[5]\r\nNUM=abc\r\n1=1,1\r\n"
                  "[6]\r\nNUM=\r\n1=1,1\r\n"
                  "[7]\r\nNUM=2\r\n1=5,6\r\n"           // point 2 missing: skipped
                  "[8]\r\nNUM=999999\r\n1=1,2\r\n"      // past the bound
                  "[9]\r\nNUM=-4\r\n");
    // Section 4 has NUM=3 and a second point without x. That point stays in the list, marked as
    // skipped, so the third point is still at index 2 and positions keep matching the keys of the
    // file.
    RecordedStroke s = ReadRecordedStroke(file.c_str(), 4);
    ASSERT_TRUE(s.present);
    ASSERT_EQ(3u, s.points.size());
    EXPECT_FALSE(s.points[0].skipped);
    EXPECT_EQ(10, s.points[0].x);
    EXPECT_EQ(20, s.points[0].y);
    EXPECT_TRUE(s.points[1].skipped) << "an empty x";
    EXPECT_EQ(30, s.points[2].x) << "atoi: the digits";
    EXPECT_EQ(40, s.points[2].y);

    // A NUM that is no number still makes a stroke that is present, only without points, although
    // the section has a point under key 1. An empty NUM counts as no stroke at all, the same as a
    // missing section or a missing file.
    s = ReadRecordedStroke(file.c_str(), 5);
    EXPECT_TRUE(s.present);
    EXPECT_TRUE(s.points.empty()) << "NUM no number";
    EXPECT_FALSE(ReadRecordedStroke(file.c_str(), 6).present) << "NUM empty";
    EXPECT_FALSE(ReadRecordedStroke(file.c_str(), 3).present) << "no section";
    EXPECT_FALSE(ReadRecordedStroke((folder.Path() + "\\missing.ini").c_str(), 4).present);
    // NUM decides the length, not the keys found: with NUM=2 and just key 1 written, the list has
    // two entries and the second is skipped.
    s = ReadRecordedStroke(file.c_str(), 7);
    ASSERT_EQ(2u, s.points.size());
    EXPECT_TRUE(s.points[1].skipped);
    // NUM=999999 is cut to kMostStrokePoints, so a damaged count cannot make the list grow without
    // limit.
    s = ReadRecordedStroke(file.c_str(), 8);
    EXPECT_EQ(size_t(kMostStrokePoints), s.points.size());
    EXPECT_TRUE(s.points[1].skipped);
    // A negative NUM gives an empty list; turned into an unsigned size, -4 would be enormous.
    s = ReadRecordedStroke(file.c_str(), 9);
    EXPECT_TRUE(s.present);
    EXPECT_TRUE(s.points.empty());

    // Recorded points are relative to the canvas origin: 300 + 120 = 420 and 100 - 5 = 95. A
    // negative offset is kept, not cut to 0.
    g_standard_x = 300;
    g_standard_y = 100;
    const POINT p = StrokeScreenPoint(120, -5);
    EXPECT_EQ(420, p.x);
    EXPECT_EQ(95, p.y);
    // The origin is global to the test program, so it is put back for the tests that run after
    // this one.
    g_standard_x = 0;
    g_standard_y = 0;
}

// The answer is the index of the first bad field, with 0 for none; that is free to use because
// field 0 is not among those checked. Fields 3 to 6 are the coordinates, and field 2 is checked
// only when withTool is set.
TEST(AltDragRecords, TheFirstFieldWithoutANumber)
{
    // A number at the start is enough, so "16ALT", "-20" and "40B" pass, while "-" alone fails at
    // field 5. The same record with "ALT" gives 2 with the tool checked and 0 without, and the
    // empty record without the tool gives 3, its first coordinate.
    struct Row {
        const char* record[8];
        bool withTool;
        int field;
    } rows[] = {
        {{"M", "DRAW_MOVE_ALT", "16ALT", "10", "-20", "30", "40B", "l"}, true, 0},
        {{"M", "DRAW_MOVE_ALT", "ALT", "10", "20", "30", "40", ""}, true, 2},
        {{"M", "DRAW_MOVE_ALT", "ALT", "10", "20", "30", "40", ""}, false, 0},
        {{"M", "DRAW_MOVE_ALT", "7", "", "20", "30", "40", ""}, true, 3},
        {{"M", "DRAW_MOVE_ALT", "7", "10", "二十", "30", "40", ""}, true, 4},
        {{"M", "DRAW_MOVE_ALT", "7", "10", "20", "30", "", ""}, true, 6},
        {{"M", "DRAW_MOVE_ALT", "7", "10", "20", "-", "40", ""}, true, 5},
        {{"", "", "", "", "", "", "", ""}, false, 3},
    };
    for (const Row& r : rows) {
        CString fields[8];
        for (int i = 0; i < 8; ++i) fields[i] = r.record[i];
        EXPECT_EQ(r.field, FirstFieldWithoutNumber(fields, r.withTool)) << r.record[2] << " " << r.record[3];
    }
}
