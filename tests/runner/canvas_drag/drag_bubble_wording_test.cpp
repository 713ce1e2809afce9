// The canvas drag's words for the anchors, transform, move and selection
// tools and for the crop, eyedropper, healing, patch and red-eye tools: which
// tool ids each family holds, the bubble and the phrases for what the case
// read, the selection mode of the step before, and lesson texts that must not
// mislead the choice.
#include <gtest/gtest.h>

#include <limits.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "canvas_drag/canvas_drag_guidance.h"
#include "canvas_drag/drag_bubble_wording.h"
#include "loop/lesson_runner.h"

namespace drag_wording_rows {

using Spoken = std::vector<std::string>;

// The list becomes one string, so a mismatch prints the whole phrase order at once: {"a", "gap",
// "b"} gives "a / gap / b", and an empty list gives "".
std::string Join(const Spoken& s)
{
    std::string text;
    for (const std::string& p : s) text += (text.empty() ? "" : " / ") + p;
    return text;
}

// The defaults let a row name just the facts it turns on; {} means no label, not continuing, mode
// -1, no picture, patch 1 and no move. Rows use designated initializers, which must follow
// declaration order, so reordering these members stops rows such as {.label = ..., .mode = 3} from
// compiling.
struct Facts {
    const char* label = "";
    bool continuing = false;
    // -1 is also what SelectionModeBefore returns when it finds no usable button number, so rows
    // that leave it out run as if no options bar click came before.
    int mode = -1;
    bool picture = false;
    // 1 selects the source wording of tool 52; the rows with 2 and 0 both get the destination
    // wording.
    int patch = 1;
    bool move = false;
};
// Each member is copied over, so rows never depend on the defaults of DragFacts. A new fact needs
// a member above and a line here before a row can set it.
DragFacts Of(const Facts& f)
{
    DragFacts d;
    d.label = f.label;
    d.continueDrawing = f.continuing;
    d.selectionMode = f.mode;
    d.pictureShown = f.picture;
    d.patchMode = f.patch;
    d.contentAwareMove = f.move;
    return d;
}

// Rows are filled by position, so the member order matters. Mind that the bubble texts come
// demonstration first, while the spoken lists come guided first.
struct Row {
    int tool;
    Facts facts;
    const char* demonstration;
    const char* guided;  // null: the same
    const char* title;
    Spoken spokenGuided, spokenDemonstration;
};

// Plans the wording once per row and reads both modes from that one result: true asks for the
// demonstration, false for the guided practice.
void CheckRows(const DragWordingTable& table, const std::vector<Row>& rows)
{
    for (const Row& row : rows) {
        // All rows fail at the same lines of this helper, so the trace is what tells which tool
        // and facts were being checked.
        SCOPED_TRACE("tool " + std::to_string(row.tool) + ", label \"" + row.facts.label + "\", mode " +
                     std::to_string(row.facts.mode) + (row.facts.continuing ? ", continuing" : "") +
                     (row.facts.picture ? ", picture shown" : "") + ", patch " + std::to_string(row.facts.patch) +
                     (row.facts.move ? ", move mode" : ""));
        DragWording w;
        // A failed ASSERT leaves this helper, so the remaining rows of the call are not checked;
        // the EXPECTs below let the next rows run.
        ASSERT_TRUE(PlanDragWording(table, row.tool, Of(row.facts), w));
        EXPECT_STREQ(row.demonstration, DragBubbleText(w, true).GetString());
        // A null guided text is a real expectation: the bubble must read the same in both modes,
        // with no reference to a thumbnail added.
        EXPECT_STREQ(row.guided ? row.guided : row.demonstration, DragBubbleText(w, false).GetString());
        EXPECT_STREQ(row.title, w.title.GetString());
        // The spoken phrases are compared apart from the bubble because the two may differ. The
        // "gap" entries count as elements, so a missing pause fails too.
        EXPECT_EQ(Join(row.spokenGuided), Join(DragPhrasesSpoken(w, false)));
        EXPECT_EQ(Join(row.spokenDemonstration), Join(DragPhrasesSpoken(w, true)));
    }
}

// The phrases of a row: the guided ones are the demonstration's with the
// reference phrase and its gap in front.
Spoken With(const char* reference, const Spoken& rest)
{
    // With("R", {"a", "gap", "b"}) gives R, gap, a, gap, b. It fits only rows whose guided phrases
    // differ by that prefix; the others write out both lists.
    Spoken s = {reference, "gap"};
    s.insert(s.end(), rest.begin(), rest.end());
    return s;
}


TEST(CanvasDragWording, EachFamilyHoldsItsToolIdsAndNoOthers)
{
    // -1 is a tool id of this family, with its own anchor wording, so it cannot double as "no
    // tool". The two lists share no id.
    const std::vector<int> selection = {-1, 1, 60, 10, 37, 38, 39, 11, 40, 41, 12, 42};
    const std::vector<int> repair = {13, 43, 44, 45, 14, 46, 47, 48, 49, 50, 51, 52, 53, 54};
    std::vector<int> ids = {INT_MIN, -1000, -2, 92, 93, 219, 100000, INT_MAX};
    // Adds the whole run from -1 to 91, so the gaps between family ids are tested as well as the
    // far values above.
    for (int id = -1; id <= 91; ++id) ids.push_back(id);
    for (int id : ids) {
        SCOPED_TRACE(id);
        // The expected answer comes from the lists and is compared for both outcomes, so an id
        // wrongly added to a table fails just as a missing one does.
        const bool inSelection = std::find(selection.begin(), selection.end(), id) != selection.end();
        const bool inRepair = std::find(repair.begin(), repair.end(), id) != repair.end();
        EXPECT_EQ(inSelection, FindDragTool(SelectionDragWording(), id) != nullptr);
        EXPECT_EQ(inRepair, FindDragTool(RepairDragWording(), id) != nullptr);
        // Every tool of a table has a wording whatever the facts.
        DragWording w;
        EXPECT_EQ(inSelection, PlanDragWording(SelectionDragWording(), id, DragFacts(), w));
        EXPECT_EQ(inRepair, PlanDragWording(RepairDragWording(), id, DragFacts(), w));
    }
}

// This goes through the two entry points that take a runner and a step, not through the tables.
// None of the ids tried belongs to either family.
TEST(CanvasDragWording, AnOutsiderToolIdIsAnsweredFalseAndTheStepLeftAsItWas)
{
    LessonRunner runner;
    for (int id : {INT_MIN, -2, 0, 2, 15, 20, 55, 91, 92, INT_MAX}) {
        SCOPED_TRACE(id);
        // A fresh step for each id keeps text written for one id from being blamed on the next.
        CanvasDragStep step;
        step.toolId = id;
        EXPECT_FALSE(GuideTransformAndSelectionDrag(runner, step));
        EXPECT_FALSE(GuideCropAndRepairDrag(runner, step));
        EXPECT_TRUE(step.bubbleText.IsEmpty());
        EXPECT_TRUE(step.bubbleTitle.IsEmpty());
    }
}

// The facts choose between wordings of one tool: 60 drags the layer content when its label is
// "移动图层" but frames content with no label, and 12 switches to subtracting when the picture is
// shown. Bubble and speech can part: the guided bubble of 42 leaves out "在画布相应位置", while its
// guided phrases keep it.
TEST(CanvasDragWording, AnchorsTransformMoveWandAndQuickSelection)
{
    CheckRows(SelectionDragWording(), {
        {-1, {}, "按住鼠标拖动，框选对应的锚点", "参照缩略图中被激活的锚点，按住鼠标拖动，框选对应的锚点", "",
         With("参照缩略图中", {"被激活的锚点", "gap", "按住鼠标拖动", "框选对应的锚点"}),
         {"被激活的锚点", "gap", "按住鼠标拖动", "框选对应的锚点"}},
        // The continue-drawing flag does not touch the guided-only reference.
        {1, {.continuing = true}, "按住鼠标拖动，调整图像大小与位置", "参照老师缩略图，按住鼠标拖动，调整图像大小与位置",
         "自由变换", With("参照老师缩略图", {"按住鼠标拖动", "gap", "调整图像大小与位置", "gap"}),
         {"按住鼠标拖动", "gap", "调整图像大小与位置", "gap"}},
        {60, {.label = "移动图层"}, "拖动图层内容到目标位置", "参照老师缩略图，拖动图层内容到目标位置", "",
         With("参照老师缩略图", {"拖动图层内容到目标位置"}), {"拖动图层内容到目标位置"}},
        {60, {}, "在画布相应位置，拖动鼠标框选对应的内容", "参照老师缩略图，在画布相应位置，拖动鼠标框选对应的内容", "",
         With("参照老师缩略图", {"在画布相应位置", "gap", "拖动鼠标", "框选对应的内容"}),
         {"在画布相应位置", "gap", "拖动鼠标", "框选对应的内容"}},
        {42, {}, "在画布相应位置，点击鼠标，选取同一图层颜色相近的内容", "参照右侧的缩略图，点击鼠标，选取同一图层颜色相近的内容", "",
         With("参照右侧的缩略图", {"在画布相应位置", "gap", "点击鼠标", "gap", "选取同一图层颜色相近的内容"}),
         {"在画布相应位置", "gap", "点击鼠标", "gap", "选取同一图层颜色相近的内容"}},
        // Quick selection: its texts refer to the teacher's thumbnail, its phrase to the one on the right.
        {12, {.picture = true}, "继续拖动鼠标，从原有选区减去新选区", "参照老师缩略图，继续拖动鼠标，从原有选区减去新选区", "",
         With("参照右侧的缩略图", {"继续拖动鼠标", "gap", "从原有选区减去新选区"}),
         {"继续拖动鼠标", "gap", "从原有选区减去新选区"}},
        {12, {}, "在画布相应位置，按住鼠标拖动，选取相似颜色", "参照老师缩略图，在画布相应位置，按住鼠标拖动，选取相似颜色", "",
         With("参照右侧的缩略图", {"在画布相应位置", "gap", "按住鼠标拖动", "gap", "选取相似颜色"}),
         {"在画布相应位置", "gap", "按住鼠标拖动", "gap", "选取相似颜色"}},
    });
}

TEST(CanvasDragWording, TheMarqueesDifferOnlyInTheirLabel)
{
    const std::pair<int, const char*> marquees[] = {{10, "矩形选区"}, {37, "椭圆选区"}, {38, "单行选区"}, {39, "单列选区"}};
    for (const auto& [tool, label] : marquees) {
        // Row keeps bare pointers, so these strings must outlive the CheckRows call below. The
        // trailing spaces in the expected texts count, since the comparison is exact.
        const std::string draw = std::string("继续绘制") + label;
        const std::string fresh = std::string("在画布相应位置，按住鼠标拖动，绘制") + label + " ";
        const std::string freshGuided = std::string("参照右侧的缩略图，在画布相应位置，按住鼠标拖动，绘制") + label + " ";
        const Spoken move = {"在画布相应位置", "gap", "按住鼠标拖动", "gap", "移动", "选区"};
        // The rows fix the order of precedence: a "移动" label first, then modes 2 to 5, then the
        // continue flag, then the default. With continuing and mode 2 the new-selection text wins;
        // with continuing and mode 1 the flag decides. Only the default's guided bubble mentions
        // the thumbnail, and its speech does not.
        CheckRows(SelectionDragWording(), {
            // The label's "移动" wins over the selection mode; no reference phrase in either mode.
            {tool, {.label = "移动选区", .mode = 3}, "在画布相应位置，按住鼠标拖动，移动选区 ", nullptr, label, move, move},
            {tool, {.continuing = true, .mode = 2}, "重新绘制新的选区 ", nullptr, label, {"重新绘制新的选区"},
             {"重新绘制新的选区"}},
            {tool, {.mode = 3}, "继续绘制选区，与原有选区相加 ", nullptr, label, {"继续绘制选区", "gap", "与原有选区相加"},
             {"继续绘制选区", "gap", "与原有选区相加"}},
            {tool, {.mode = 4}, "继续绘制选区，与原有选区相减 ", nullptr, label, {"继续绘制选区", "gap", "与原有选区相减"},
             {"继续绘制选区", "gap", "与原有选区相减"}},
            {tool, {.mode = 5}, "继续绘制选区，与原有选区交叉 ", nullptr, label, {"继续绘制选区", "gap", "与原有选区交叉"},
             {"继续绘制选区", "gap", "与原有选区交叉"}},
            // Buttons without a text of their own: the flag, then the default.
            {tool, {.continuing = true, .mode = 1}, draw.c_str(), nullptr, label, {"继续", "绘制", label},
             {"继续", "绘制", label}},
            {tool, {.mode = 6}, fresh.c_str(), freshGuided.c_str(), label,
             {"在画布相应位置", "gap", "按住鼠标拖动", "gap", "绘制", label},
             {"在画布相应位置", "gap", "按住鼠标拖动", "gap", "绘制", label}},
        });
    }
}

// The flag has two effects here. Without a mode of its own text it selects the continue wording,
// and in every case it drops the spoken reference: tool 11 with continuing and mode 4 still gets
// the subtract text, but guided speech starts straight at "继续绘制选区".
TEST(CanvasDragWording, TheLassosSpeakTheReferenceUnlessTheyContinue)
{
    const char* ref = "参照右侧的缩略图";
    const Spoken add = {"继续绘制选区", "gap", "与原有选区相加"};
    CheckRows(SelectionDragWording(), {
        // A "移动" label is not the lassos' business.
        {11, {.label = "移动", .mode = 2}, "重新绘制新的选区 ", nullptr, "套索工具", With(ref, {"重新绘制新的选区"}),
         {"重新绘制新的选区"}},
        {11, {.mode = 3}, "继续绘制选区，与原有选区相加 ", nullptr, "套索工具", With(ref, add), add},
        {11, {.continuing = true, .mode = 4}, "继续绘制选区，与原有选区相减 ", nullptr, "套索工具",
         {"继续绘制选区", "gap", "与原有选区相减"}, {"继续绘制选区", "gap", "与原有选区相减"}},
        {11, {.continuing = true}, " 继续绘制选区", nullptr, "套索工具", {"继续", "绘制选区"}, {"继续", "绘制选区"}},
        {11, {}, "   在画布相应位置，按住鼠标拖动，绘制选区", " 参照右侧的缩略图，在画布相应位置，按住鼠标拖动，绘制选区",
         "套索工具", With(ref, {"在画布相应位置", "gap", "按住鼠标拖动", "gap", "绘制选区"}),
         {"在画布相应位置", "gap", "按住鼠标拖动", "gap", "绘制选区"}},
        {40, {.mode = 5}, "继续绘制选区，与原有选区交叉", nullptr, "多边形套索工具",
         With(ref, {"继续绘制选区", "gap", "与原有选区交叉"}), {"继续绘制选区", "gap", "与原有选区交叉"}},
        {40, {.continuing = true}, " 继续绘制多边形选区", nullptr, "多边形套索工具", {"继续", "绘制", "多边形", "选区"},
         {"继续", "绘制", "多边形", "选区"}},
        {40, {}, " 在画布相应位置，依次点击鼠标，绘制多边形选区", "参照右侧的缩略图，在画布相应位置，依次点击鼠标，绘制多边形选区",
         "多边形套索工具", With(ref, {"在画布相应位置", "gap", "依次点击鼠标", "gap", "绘制", "多边形", "选区"}),
         {"在画布相应位置", "gap", "依次点击鼠标", "gap", "绘制", "多边形", "选区"}},
        {41, {.mode = 2}, "重新绘制新的选区 ", nullptr, "磁性套索", With(ref, {"重新绘制新的选区"}), {"重新绘制新的选区"}},
        {41, {.continuing = true}, "继续绘制选区", nullptr, "磁性套索", {"继续", "绘制选区"}, {"继续", "绘制选区"}},
        {41, {}, "在画布相应位置，沿着物体边缘，依次点击鼠标，绘制选区",
         "参照右侧的缩略图，在画布相应位置，沿着物体边缘，依次点击鼠标，绘制选区", "磁性套索",
         With(ref, {"在画布相应位置", "gap", "沿着物体边缘", "gap", "依次点击鼠标", "gap", "绘制选区"}),
         {"在画布相应位置", "gap", "沿着物体边缘", "gap", "依次点击鼠标", "gap", "绘制选区"}},
    });
    // CheckRows does not look at bubbleGuidedOnly, so it is checked here. The table still yields a
    // demonstration text for tool 40; the flag is what says it is not shown.
    DragWording w;
    ASSERT_TRUE(PlanDragWording(SelectionDragWording(), 40, DragFacts(), w));
    EXPECT_TRUE(w.bubbleGuidedOnly) << "the polygonal lasso shows no bubble in a demonstration";
    // The same w is reused on purpose of coverage: the true left by tool 40 must be overwritten
    // for tool 11.
    ASSERT_TRUE(PlanDragWording(SelectionDragWording(), 11, DragFacts(), w));
    EXPECT_FALSE(w.bubbleGuidedOnly);
}

TEST(CanvasDragWording, CropEyedropperAndHealingBrush)
{
    const Spoken straighten = {"在画布相应位置", "gap", "按住鼠标拖动", "gap", "拉直"};
    const Spoken crop = {"在画布相应位置", "gap", "按住鼠标拖动", "gap", "调节裁剪范围", "gap", "也可以", "按", "ESC", "键", "退出"};
    // Both modes speak this phrase about the thumbnail's colour, although the demonstration bubble
    // of these tools says only "吸取所需颜色".
    const Spoken pick = {"在画布相应位置", "gap", "点击", "吸取与缩略图中相近的颜色"};
    std::vector<Row> rows;
    // The four ids share one wording, so each gets the same four rows, covering both values of the
    // picture and continue facts.
    for (int tool : {13, 43, 44, 45}) {
        // The straighten wording wins over the flag, which only drops the reference phrase.
        rows.push_back({tool, {.continuing = true, .picture = true}, "在画布相应位置，按住鼠标拖动，拉直", nullptr, "",
                        straighten, straighten});
        rows.push_back({tool, {.picture = true}, "在画布相应位置，按住鼠标拖动，拉直", nullptr, "",
                        With("参照老师缩略图", straighten), straighten});
        rows.push_back({tool, {.continuing = true}, "调整裁剪区域和位置", nullptr, "", {"调整裁剪区域和位置"},
                        {"调整裁剪区域和位置"}});
        rows.push_back({tool, {}, "在画布相应位置，按住鼠标拖动，调节裁剪范围，也可以按ESC键退出",
                        "参照老师缩略图，在画布相应位置，按住鼠标拖动，调节裁剪范围，也可以按ESC键退出", "",
                        With("参照老师缩略图", crop), crop});
    }
    for (int tool : {14, 46, 47, 48, 49, 50}) {
        rows.push_back({tool, {.continuing = true}, "继续吸取所需颜色 ", nullptr, "", {"继续", "吸取所需颜色"},
                        {"继续", "吸取所需颜色"}});
        rows.push_back({tool, {}, "在画布相应位置，点击吸取所需颜色 ",
                        "参照右侧的缩略图，在画布相应位置，点击吸取与缩略图中相近的颜色 ", "", With("参照右侧的缩略图", pick),
                        pick});
    }
    rows.push_back({51, {.continuing = true}, "继续涂抹目标位置，使取样点内容与目标位置内容相融合", nullptr, "",
                    {"继续", "涂抹目标位置"}, {"继续", "涂抹目标位置"}});
    rows.push_back({51, {}, "涂抹目标位置，使取样点内容与目标位置内容相融合",
                    "参照老师缩略图，涂抹目标位置，使取样点内容与目标位置内容相融合", "",
                    With("参照右侧的缩略图", {"使取样点内容与目标位置内容相融合"}), {"使取样点内容与目标位置内容相融合"}});
    CheckRows(RepairDragWording(), rows);
}

// The label tells drawing the area from dragging it. For tool 52 it must contain "修补工具": "修补工具1"
// and "用修补工具画" match, while "修补" alone gets the dragging text. Tool 53 looks for its own name, so
// there the label "修补工具" means dragging, and the move fact then chooses between moving and
// copying.
TEST(CanvasDragWording, PatchContentAwareMoveAndRedEye)
{
    const Spoken sampleArea = {"按住鼠标拖动绘制选区", "gap", "定义取样区域"};
    CheckRows(RepairDragWording(), {
        // The source option; the continue-drawing flag plays no part.
        {52, {.label = "修补工具1", .continuing = true}, "按住鼠标拖动绘制选区，定义修补区域",
         "参照缩老师略图，按住鼠标拖动绘制选区，定义修补区域", "",
         With("参照老师缩略图", {"按住鼠标拖动绘制选区", "gap", "定义修补区域"}),
         {"按住鼠标拖动绘制选区", "gap", "定义修补区域"}},
        {52, {.label = "修补"}, "按住鼠标拖动选区到相应位置，让拖动到的区域内容与修补区域内容相融合",
         "拖动选区到与缩略图中红点相对应的区域，让红点区域内容与修补区域内容相融合", "",
         {"拖动选区到与缩略图中红点相对应的区域", "gap", "让红点区域内容与修补区域内容相融合"},
         {"按住鼠标拖动选区到相应位置", "gap", "让拖动到的区域内容与修补区域内容相融合"}},
        // The destination option (and any other value).
        {52, {.label = "用修补工具画", .patch = 2}, "按住鼠标拖动绘制选区，定义取样区域",
         "参照老师缩略图，按住鼠标拖动绘制选区，定义取样区域", "", With("参照老师缩略图", sampleArea), sampleArea},
        {52, {.patch = 0}, "拖动选区到目标位置，使取样区域内容与目标位置内容相融合",
         "参照缩略图，拖动选区到目标位置，使取样区域内容与目标位置内容相融合", "",
         With("参照老师缩略图", {"拖动选区到目标位置", "gap", "使取样区域内容与目标位置内容相融合"}),
         {"拖动选区到目标位置", "gap", "使取样区域内容与目标位置内容相融合"}},
        // The content-aware move speaks its reference even when continuing.
        {53, {.label = "内容感知移动工具", .continuing = true, .move = true}, "按住鼠标拖动绘制选区，定义取样区域",
         "参照缩老师略图，按住鼠标拖动绘制选区，定义取样区域", "", With("参照右侧的缩略图", sampleArea), sampleArea},
        {53, {.move = true}, "将选区内容移动到目标区域", "参照缩老师略图，将选区内容移动到目标区域", "",
         With("参照右侧的缩略图", {"将选区内容移动到目标区域"}), {"将选区内容移动到目标区域"}},
        {53, {.label = "内容感知移动工具"}, "按住鼠标拖动绘制选区，定义取样区域",
         "参照老师缩略图，按住鼠标拖动绘制选区，定义取样区域", "", With("参照右侧的缩略图", sampleArea), sampleArea},
        {53, {.label = "修补工具"}, "将选区内容复制到目标区域", "参照缩略图，将选区内容复制到目标区域", "",
         With("参照右侧的缩略图", {"将选区内容复制到目标区域"}), {"将选区内容复制到目标区域"}},
        {54, {.continuing = true}, "点击红眼位置，去除红眼", "参照老师缩略图，点击红眼位置，去除红眼", "",
         With("参照老师缩略图", {"点击红眼位置", "gap", "去除红眼"}), {"点击红眼位置", "gap", "去除红眼"}},
    });
}

TEST(CanvasDragWording, TheSelectionModeIsTheButtonNumberOfAnOptionsBarClickJustBefore)
{
    // The text ends in "\3", yet -1 is expected: input of this length is answered as no mode
    // instead of being parsed.
    const std::string longText = ".\\findpic2\\" + std::string(6000, '\x5C') + "\\3";
    // The action must match "M_TOP" exactly, so "M" and "M_TOP " give -1 even with a valid path. A
    // bare "3" also gives -1, because the number has to follow a '\'.
    struct Case {
        const char* action;
        std::string tool;
        int mode;
    } cases[] = {
        {"M_TOP", ".\\findpic2\\矩形选框工具\\2", 2},
        {"M_TOP", ".\\findpic2\\套索工具\\5", 5},
        {"M_TOP", ".\\findpic2\\矩形选框工具\\1", 1},
        {"M_TOP", ".\\findpic2\\矩形选框工具\\6", 6},
        {"M_TOP", ".\\findpic2\\矩形选框工具\\12", 12},  // not 2: the whole number after the last '\'
        {"M_TOP", ".\\findpic2\\矩形选框工具\\a", -1},
        {"M_TOP", ".\\findpic2\\矩形选框工具\\99999", -1},
        {"M_TOP", ".\\findpic2\\\x81\x5C\\4", 4},  // a folder ending in the trail byte '\'
        {"M_TOP", "", -1},
        {"M_TOP", "3", -1},
        {"M_TOP", longText, -1},
        {"M", ".\\findpic2\\矩形选框工具\\3", -1},
        {"M_TOP ", ".\\findpic2\\矩形选框工具\\3", -1},
        {"", "", -1},
    };
    for (const Case& c : cases) {
        // Cutting the path to 40 bytes keeps the 6000-byte case from flooding the failure output.
        SCOPED_TRACE(std::string(c.action) + "," + c.tool.substr(0, 40));
        EXPECT_EQ(c.mode, SelectionModeBefore(c.action, c.tool.c_str()));
    }
}

TEST(CanvasDragWording, LabelsAreSearchedByCharacterAndMayBeLong)
{
    // 移动 is D2C6 B6AF in GBK: here those bytes stand across three other characters.
    const char* straddling = "\x81\xD2\xC6\xB6\xAF\x41";
    // The bytes pair up as 81D2, C6B6 and AF41, so a plain byte search would find 移动 from the
    // second byte on. The expected text is the ordinary drawing one, which shows that the label
    // did not match.
    DragWording w;
    DragFacts facts;
    facts.label = straddling;
    ASSERT_TRUE(PlanDragWording(SelectionDragWording(), 10, facts, w));
    EXPECT_STREQ("在画布相应位置，按住鼠标拖动，绘制矩形选区 ", DragBubbleText(w, true).GetString());
    // A label of several kilobytes with trail bytes '\' names the drawing drag at its end.
    facts.label = (std::string(3000, '\x5C') + std::string(2000, '\x81') + "修补工具").c_str();
    // The 2000 bytes of 0x81 form 1000 two-byte characters, so "修补工具" begins on a character
    // boundary; an odd count would swallow its first byte. The patch mode stays at the DragFacts
    // default, and the source option's text is expected.
    ASSERT_TRUE(PlanDragWording(RepairDragWording(), 52, facts, w));
    EXPECT_STREQ("按住鼠标拖动绘制选区，定义修补区域", DragBubbleText(w, true).GetString());
}

}  // namespace drag_wording_rows
