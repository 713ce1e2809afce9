// The canvas drag's guidance of the painting tools as planned from what the
// cases read: the bubble text and the spoken phrases of the healing, brush
// and stamp tools (with the brush family's mask and bracket hints), the
// erasers, gradient and fill (with the options bar's sampling mode and fill
// source), and the retouching and toning tools (with the sponge's mode);
// tool ids outside a family's table.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "canvas_drag/drag_guidance_plans.h"
#include "spoken_line.h"

namespace {

// A row gives the arguments of one plan call and its two results. `phrases` is the comma-joined
// line that SpokenLine returns, where "gap" stands as an item of its own: "点击,目标位置,gap" is two
// phrases with no gap between them and one gap after.
struct Case {
    int tool;
    bool continueDrawing;
    int mode;
    const char* bubble;
    const char* phrases;
};

// Ids that none of the three families may claim. Several sit right beside real ones, so a lookup
// by range instead of by id would fail: 6 lies between 5 and 7, 14 just below 15, 60 between 59
// and 61. An id given to a family later has to leave this list.
const int kOtherFamilies[] = {-2, -1, 0, 1, 6, 14, 20, 60, 64, 92, 219, INT_MIN, INT_MAX};

}  // namespace

// ---- Healing, brush and stamp tools ------------------------------------------------

TEST(BrushAndStampGuidance, TheHealingStampAndHistoryToolsSayTheirRows)
{
    const char* kSpot = "参照右侧的缩略图，点击目标位置，去除画面污点";
    const char* kClone = "参照老师缩略图，涂抹目标位置，使取样点内容替换目标位置内容";
    const char* kCloneSaid = "参照老师缩略图,gap,涂抹目标位置,gap,使取样点内容替换目标位置内容";
    // Bubble and voice are spelled out separately because neither can be derived from the other.
    // Tool 56 demonstrated shows "在画布相应位置" in the bubble, for example, while its phrases start at
    // "按住鼠标拖动".
    const Case cases[] = {
        {15, false, kGuided, kSpot, "参照右侧的缩略图,gap,点击,目标位置,gap,去除画面污点"},
        {15, true, kGuided, "继续去除画面污点", "继续,去除画面污点"},
        {15, false, kDemo, "点击目标位置，去除画面污点", "点击,目标位置,gap,去除画面污点"},
        {15, true, kDemo, "继续去除画面污点", "继续,去除画面污点"},
        {56, false, kGuided, "参照右侧的缩略图，按住鼠标拖动，将涂抹位置颜色替换为前景色",
         "参照右侧的缩略图,gap,按住鼠标拖动,gap,将涂抹位置颜色替换为前景色"},
        {56, true, kGuided, "继续绘涂抹目标位置", "继续,涂抹目标位置"},
        {56, false, kDemo, "在画布相应位置，按住鼠标拖动，将涂抹位置颜色替换为前景色",
         "按住鼠标拖动,gap,将涂抹位置颜色替换为前景色"},
        // The clone stamp ignores the flag, the reference phrase included.
        {16, false, kGuided, kClone, kCloneSaid},
        {16, true, kGuided, kClone, kCloneSaid},
        {16, true, kDemo, "涂抹目标位置，使取样点内容替换目标位置内容", "涂抹目标位置,gap,使取样点内容替换目标位置内容"},
        {58, false, kGuided, "参照右侧的缩略图，在画布相应位置，按住鼠标拖动，把涂抹位置替换为当前所选图案内容",
         "参照右侧的缩略图,gap,在画布相应位置,gap,按住鼠标拖动,gap,把涂抹位置,替换为当前所选图案内容"},
        {58, true, kGuided, "继续涂抹目标位置，替换为当前所选图案内容",
         "继续,涂抹目标位置,gap,替换为当前所选图案内容"},
        {58, false, kDemo, "在画布相应位置，按住鼠标拖动，把涂抹位置替换为当前所选图案内容",
         "在画布相应位置,gap,按住鼠标拖动,gap,把涂抹位置,替换为当前所选图案内容"},
        // The history brush's drag texts end in a blank; 59 is the same tool.
        {17, false, kGuided, "参照右侧的缩略图，按住鼠标拖动，使涂抹位置返回到历史状态 ",
         "参照右侧的缩略图,gap,按住鼠标拖动,gap,使涂抹位置,返回到历史状态"},
        {59, false, kGuided, "参照右侧的缩略图，按住鼠标拖动，使涂抹位置返回到历史状态 ",
         "参照右侧的缩略图,gap,按住鼠标拖动,gap,使涂抹位置,返回到历史状态"},
        {59, false, kDemo, "按住鼠标拖动，使涂抹位置返回到历史状态 ", "按住鼠标拖动,gap,使涂抹位置,返回到历史状态"},
        {17, true, kGuided, "继续涂抹目标位置，使其返回到历史状态", "继续,涂抹目标位置,gap,使其返回到历史状态"},
        {59, true, kDemo, "继续涂抹目标位置，使其返回到历史状态", "继续,涂抹目标位置,gap,使其返回到历史状态"},
    };
    for (const Case& c : cases) {
        // The label takes any non-zero mode for a demonstration, so it reads right only while
        // kGuided is zero; the plan calls below compare with kDemo instead.
        SCOPED_TRACE(std::to_string(c.tool) + (c.continueDrawing ? " continuing" : "") + (c.mode ? " demo" : ""));
        // Filled beforehand so that a plan which appended to the text, or left it alone, would
        // fail the comparison.
        CString text = "stale";
        ASSERT_TRUE(PlanBrushAndStampBubble(c.tool, BrushConditions(), c.continueDrawing, c.mode == kDemo, text));
        EXPECT_STREQ(c.bubble, text.GetString());
        BrushVoicePlan plan;
        // Both flags start true, so the check below passes only if the call itself clears them; a
        // plan that just ignored them for these tools would fail.
        plan.maskHintGiven = plan.bracketAdviceSpoken = true;
        // A false answer ends the whole test here, later rows included, as the phrases would then
        // mean nothing.
        ASSERT_TRUE(PlanBrushAndStampVoice(c.tool, BrushConditions(), c.continueDrawing, c.mode == kDemo, plan));
        EXPECT_EQ(c.phrases, SpokenLine(plan.phrases));
        EXPECT_FALSE(plan.maskHintGiven || plan.bracketAdviceSpoken) << "only the brush family gives hints";
    }
}

// Each row sets all four conditions anew and reads the two flags back from the plan. Nothing is
// carried from row to row: a hint reported as given in one row does not count as given in the
// next, so rows can be added or reordered freely.
TEST(BrushAndStampGuidance, TheBrushFamilyFollowsTheMaskAndTheBracketHints)
{
    // The long explanation is expected where the mask hint is first given while continuing in
    // guided mode, or on a new stroke in a demonstration. A new guided stroke gives the hint with
    // the short "在图层蒙版上面涂抹" instead.
    const char* kExplained = "在图层蒙版上面涂抹,gap,涂抹黑色将使当前图层内容隐藏,gap,涂抹白色将使图层内容显示,gap,"
                             "涂抹灰色,gap,将根据色彩的明暗度使当前图层内容呈现不同百分比的半透明";
    // Starts with its own ",gap," so that it can be appended to a finished line. It is expected
    // only on a new guided stroke with the hint pending and a bracket key known, and not on a mask
    // whose hint was already given.
    const char* kAdvice = ",gap,切换到英文输入法,gap,按中括号左右键,gap,可灵活调整笔刷大小";
    const char* kMaskFirst = "参照右侧的缩略图，在图层蒙版上面涂抹，切换到英文输入法，按'['或者']'键，可灵活调整笔刷大小";
    // Off the mask the bubble follows the same two conditions as the voice: pending and bracket
    // both true give this text, either one false gives kLayer. On the mask kMaskFirst is shown in
    // all three combinations tested.
    const char* kLayerAdvised = "参照右侧的缩略图，在画面相应位置涂抹，切换到英文输入法，按'['或者']'键，可灵活调整笔刷大小";
    const char* kLayer = "参照右侧的缩略图，在画布相应位置，按住鼠标拖动，绘制所需图形";
    // The first four fields are what the plan is told, the last two what it must report back. The
    // mask hint is reported for a mask not yet hinted, with one exception: continuing in a
    // demonstration says the ordinary drawing phrases and reports false, so the hint is still owed
    // afterwards.
    struct BrushCase {
        bool mask, hinted, pending, bracket;
        bool continueDrawing;
        int mode;
        const char* bubble;
        std::string phrases;
        bool givesMaskHint, spokeAdvice;
    } cases[] = {
        // Continuing, guided.
        {true, true, true, true, true, kGuided, "继续在图层蒙版上面涂抹", "继续,在图层蒙版上面涂抹", false, false},
        {true, false, true, true, true, kGuided, "参照老师截屏，在图层蒙版上面继续涂抹", kExplained, true, false},
        {false, false, true, true, true, kGuided, "继续绘制所需图形", "继续,绘制所需图形", false, false},
        // Continuing, demonstrated.
        {true, true, false, false, true, kDemo, "按住鼠标拖动，继续在图层蒙版上面涂抹", "继续,在图层蒙版上面涂抹", false, false},
        {true, false, true, true, true, kDemo, "在图层蒙版上面继续涂抹", "按住鼠标拖动,gap,继续,绘制所需图形", false, false},
        {false, true, true, true, true, kDemo, "按住鼠标拖动，绘制所需图形", "按住鼠标拖动,gap,继续,绘制所需图形", false, false},
        // A new stroke, guided.
        {true, true, true, true, false, kGuided, "继续在图层蒙版上面涂抹", "继续,在图层蒙版上面涂抹", false, false},
        {true, false, true, true, false, kGuided, kMaskFirst,
         std::string("参照右侧的缩略图,gap,在图层蒙版上面涂抹") + kAdvice, true, true},
        // Without a bracket key the text keeps its advice, the voice leaves it out.
        {true, false, true, false, false, kGuided, kMaskFirst, "参照右侧的缩略图,gap,在图层蒙版上面涂抹", true, false},
        {true, false, false, true, false, kGuided, kMaskFirst, "参照右侧的缩略图,gap,在图层蒙版上面涂抹", true, false},
        {false, false, true, true, false, kGuided, kLayerAdvised,
         std::string("参照右侧的缩略图,gap,在画面相应位置涂抹") + kAdvice, false, true},
        {false, true, false, true, false, kGuided, kLayer, "参照右侧的缩略图,gap,在画面相应位置涂抹", false, false},
        {false, false, true, false, false, kGuided, kLayer, "参照右侧的缩略图,gap,在画面相应位置涂抹", false, false},
        // A new stroke, demonstrated.
        {true, true, true, true, false, kDemo, "按住鼠标拖动，继续在图层蒙版上面涂抹", "", false, false},
        {true, false, true, true, false, kDemo, "参照右侧的缩略图，在图层蒙版上面涂抹", kExplained, true, false},
        {false, false, true, true, false, kDemo, "在画布相应位置，按住鼠标拖动，绘制所需图形",
         "在画布相应位置,gap,按住鼠标拖动,gap,绘制所需图形", false, false},
    };
    for (const BrushCase& c : cases) {
        BrushConditions conditions;
        conditions.onMask = c.mask;
        conditions.maskHintGiven = c.hinted;
        conditions.bracketPending = c.pending;
        conditions.bracketKey = c.bracket;
        // The three tools must answer every row alike; giving one of them wording of its own means
        // taking it out of this loop and adding rows for it.
        for (int tool : {7, 55, 57}) {
            SCOPED_TRACE(std::to_string(tool) + (c.mask ? " mask" : "") + (c.hinted ? " hinted" : "") +
                         (c.pending ? " pending" : "") + (c.bracket ? " bracket" : "") +
                         (c.continueDrawing ? " continuing" : "") + (c.mode ? " demo" : ""));
            CString text;
            ASSERT_TRUE(PlanBrushAndStampBubble(tool, conditions, c.continueDrawing, c.mode == kDemo, text));
            EXPECT_STREQ(c.bubble, text.GetString());
            // New for each tool, so that flags or phrases from the previous call cannot satisfy
            // the checks.
            BrushVoicePlan plan;
            ASSERT_TRUE(PlanBrushAndStampVoice(tool, conditions, c.continueDrawing, c.mode == kDemo, plan));
            EXPECT_EQ(c.phrases, SpokenLine(plan.phrases));
            EXPECT_EQ(c.givesMaskHint, plan.maskHintGiven);
            EXPECT_EQ(c.spokeAdvice, plan.bracketAdviceSpoken);
        }
    }
}

// ---- Erasers, gradient and fill -------------------------------------------------------

TEST(EraserAndFillGuidance, TheOptionsBarReadsGiveTheSamplingModeAndTheFillName)
{
    // The later picture found overrides the earlier.
    EXPECT_EQ(0, SamplingModeOf(false, false, false));
    // The result is the position of the last flag that is set, neither a count nor a bit mask:
    // true, false, true gives 3. With no picture found it is 0, which the background eraser's rows
    // below treat as a mode of its own.
    EXPECT_EQ(1, SamplingModeOf(true, false, false));
    EXPECT_EQ(2, SamplingModeOf(false, true, false));
    EXPECT_EQ(2, SamplingModeOf(true, true, false));
    EXPECT_EQ(3, SamplingModeOf(true, false, true));
    EXPECT_EQ(3, SamplingModeOf(true, true, true));
    // Words are matched whole: "图案" is 4, but "图案 " with a trailing blank falls to 3, as do an
    // empty read and an unknown word. An options bar that could not be read is therefore worded as
    // the foreground colour.
    const struct {
        const char* word;
        int source;
        const char* name;
    } words[] = {{"路径", 1, "所选图案"}, {"形状", 2, "所选图案"}, {"前景", 3, "前景色"}, {"图案", 4, "所选图案"},
                 {"", 3, "前景色"},       {"图案 ", 3, "前景色"},   {"前景色", 3, "前景色"}, {"誠", 3, "前景色"}};
    for (const auto& w : words) {
        SCOPED_TRACE(w.word);
        // Sources 1, 2 and 4 share one name, so the name alone could not tell them apart; the
        // number is checked first.
        EXPECT_EQ(w.source, FillSourceOf(w.word));
        EXPECT_STREQ(w.name, FillNameOf(FillSourceOf(w.word)).GetString());
    }
}

TEST(EraserAndFillGuidance, EachToolSaysItsRowWithWhatTheOptionsBarShows)
{
    // Ends in ",gap," so that the sentence of sampling mode 1 or 2 can follow directly. Mode 3
    // names the background colour instead of the sample point and does not use it.
    const char* kSampled = "点击鼠标或涂抹,gap,擦除与画笔中心取样点一样或者近似的颜色,gap,";
    // `sampling` varies only for tool 61 and `fill` only for tool 63; the other tools' rows carry
    // 0 and 3 as fillers.
    struct FillCase {
        int tool;
        int sampling, fill;
        bool continueDrawing;
        int mode;
        const char* bubble;
        std::string phrases;
    } cases[] = {
        {5, 0, 3, false, kGuided, "参照右侧的缩略图，涂抹目标位置，擦除当前图层内容 ",
         "参照右侧的缩略图,gap,涂抹目标位置,gap,擦除,当前图层内容"},
        {5, 0, 3, true, kGuided, "继续擦除当前图层内容 ", "继续,擦除,当前图层内容"},
        {5, 0, 3, false, kDemo, "涂抹目标位置，擦除当前图层内容 ", "涂抹目标位置,gap,擦除,当前图层内容"},
        // The magic eraser's bubble ignores the flag, its phrases do not.
        {62, 0, 3, false, kGuided, "参照右侧的缩略图，涂抹目标位置，擦除跟鼠标点击处一样或近似的颜色",
         "参照右侧的缩略图,gap,涂抹目标位置,gap,擦除,跟鼠标点击处一样或近似的颜色"},
        {62, 0, 3, true, kGuided, "参照右侧的缩略图，涂抹目标位置，擦除跟鼠标点击处一样或近似的颜色",
         "继续,擦除,跟鼠标点击处一样或近似的颜色"},
        {4, 0, 3, true, kGuided, "继续绘制渐变色 ", "继续,绘制,渐变色"},
        {4, 0, 3, false, kGuided, "参照右侧的缩略图，在画布相应位置，选择合适角度，按住鼠标拖动，绘制渐变色 ",
         "参照右侧的缩略图,gap,在画布相应位置,gap,选择合适角度,gap,按住鼠标拖动,gap,绘制,渐变色"},
        {63, 0, 4, false, kGuided, "参照右侧的缩略图，点击选区或整个画布，填充所选图案 ",
         "参照右侧的缩略图,gap,点击,选区,或,整个画布,gap,填充,所选图案"},
        {63, 0, 3, false, kDemo, "点击选区或整个画布，填充前景色 ", "点击,选区,或,整个画布,gap,填充,前景色"},
        {63, 0, 1, true, kGuided, "继续填充所选图案 ", "继续,填充,所选图案"},
        // The background eraser: guided, the reference also while continuing.
        {61, 1, 3, true, kGuided, "继续擦除跟背景色一样的颜色 ", "参照老师缩略图,gap,继续,擦除,跟背景色一样的颜色"},
        {61, 0, 3, true, kGuided, "继续擦除跟背景色一样的颜色 ", "参照老师缩略图,gap,继续,擦除,跟背景色一样的颜色"},
        {61, 2, 3, true, kDemo, "继续擦除跟背景色一样的颜色 ", "继续,擦除,跟背景色一样的颜色"},
        {61, 1, 3, false, kGuided,
         "参照老师缩略图，点击鼠标或涂抹，擦除与画笔中心取样点一样或者近似的颜色，取样颜色会跟着鼠标移动而不断改变",
         std::string("参照老师缩略图,gap,") + kSampled + "取样颜色会跟着鼠标移动而不断改变"},
        {61, 2, 3, false, kDemo, "点击鼠标或涂抹，擦除与画笔中心取样点一样或者近似的颜色，取样颜色为鼠标按下时位置的颜色",
         std::string(kSampled) + "取样颜色为鼠标按下时位置的颜色"},
        {61, 3, 3, false, kGuided, "参照老师缩略图，点击鼠标或涂抹，擦除与背景色一样或者近似的颜色",
         "参照老师缩略图,gap,点击鼠标或涂抹,gap,擦除与背景色一样或者近似的颜色"},
        // No sampling mode: no words for the drag, at most the reference.
        {61, 0, 3, false, kGuided, "", "参照老师缩略图,gap"},
        {61, 0, 3, false, kDemo, "", ""},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.tool) + " sampling " + std::to_string(c.sampling) + " fill " +
                     std::to_string(c.fill) + (c.continueDrawing ? " continuing" : "") + (c.mode ? " demo" : ""));
        FillReads reads;
        reads.samplingMode = c.sampling;
        reads.fillSource = c.fill;
        // Matters most for tool 61 without a sampling mode: the expected bubble is empty, so the
        // plan has to clear the old text and not merely skip writing.
        CString text = "stale";
        // True means that the tool has a row, not that there is something to show: tool 61 with
        // sampling 0 on a new drag answers true with an empty text.
        ASSERT_TRUE(PlanEraserAndFillBubble(c.tool, reads, c.continueDrawing, c.mode == kDemo, text));
        EXPECT_STREQ(c.bubble, text.GetString());
        std::vector<CString> phrases;
        ASSERT_TRUE(PlanEraserAndFillVoice(c.tool, reads, c.continueDrawing, c.mode == kDemo, phrases));
        EXPECT_EQ(c.phrases, SpokenLine(phrases));
    }
}

// ---- Retouching and toning -------------------------------------------------------------

TEST(ToningGuidance, EachToolSaysItsRowAndTheSpongeItsMode)
{
    // Also a match of the whole word: "降" is 1, yet "降低", which begins with it, is 3 like an empty
    // read. Mode 3 shares its wording with mode 2, so an unrecognised sponge mode is announced as
    // an increase.
    EXPECT_EQ(1, SpongeModeOf("降"));
    EXPECT_EQ(2, SpongeModeOf("饱和"));
    EXPECT_EQ(3, SpongeModeOf("降低"));
    EXPECT_EQ(3, SpongeModeOf(""));
    EXPECT_STREQ("饱和度降低", SpongeWordOf(1).GetString());
    EXPECT_STREQ("饱和度增加", SpongeWordOf(2).GetString());
    EXPECT_STREQ("饱和度增加", SpongeWordOf(3).GetString());
    // The common start of the guided dodge, burn and sponge lines; it ends in a comma, ready for
    // the one phrase in which they differ.
    const char* kToned = "参照右侧的缩略图,gap,按住鼠标拖动,gap,涂抹目标位置,gap,使,当前图层内容,";
    // `sponge` may change the words of tool 68 only. The guided rows of 19 and 67 pass 1 on
    // purpose of contrast: they must still say "颜色减淡" and "颜色加深", not "饱和度降低".
    struct ToningCase {
        int tool;
        int sponge;
        bool continueDrawing;
        int mode;
        const char* bubble;
        std::string phrases;
    } cases[] = {
        {18, 3, false, kGuided, "参照右侧的缩略图，按住鼠标拖动，使目标位置内容变模糊",
         "参照右侧的缩略图,gap,按住鼠标拖动,gap,使,目标位置,内容,变,模糊"},
        {18, 3, true, kGuided, "继续涂抹，使目标位置内容变模糊", "继续,涂抹,gap,使,目标位置,变,模糊"},
        {18, 3, false, kDemo, "按住鼠标拖动，使目标位置内容变模糊", "按住鼠标拖动,gap,使,目标位置,内容,变,模糊"},
        {65, 3, false, kGuided, "参照右侧的缩略图，按住鼠标拖动，使涂抹位置变清晰",
         "参照右侧的缩略图,gap,按住鼠标拖动,gap,使,涂抹位置,变清晰"},
        {65, 3, true, kDemo, "继续涂抹目标位置", "继续,涂抹目标位置"},
        {66, 3, false, kDemo, "按住鼠标拖动，使涂抹位置颜色产生位移", "按住鼠标拖动,gap,使,涂抹位置,颜色产生位移"},
        {66, 3, true, kGuided, "继续涂抹目标位置", "继续,涂抹目标位置"},
        // Dodge and burn differ in their word; the guided text ends in a blank.
        {19, 1, false, kGuided, "参照右侧的缩略图，按住鼠标拖动，涂抹目标位置，使当前图层内容颜色减淡 ",
         std::string(kToned) + "颜色减淡"},
        {67, 1, false, kGuided, "参照右侧的缩略图，按住鼠标拖动，涂抹目标位置，使当前图层内容颜色加深 ",
         std::string(kToned) + "颜色加深"},
        {67, 3, false, kDemo, "按住鼠标拖动，涂抹目标位置，使当前图层内容颜色加深",
         "按住鼠标拖动,gap,涂抹目标位置,gap,使,当前图层内容,颜色加深"},
        {19, 3, true, kGuided, "继续涂抹目标位置", "继续,涂抹目标位置"},
        // The sponge: its demonstration text ends in a blank, its guided text not.
        {68, 1, false, kGuided, "参照右侧的缩略图，按住鼠标拖动，涂抹目标位置，使当前图层内容饱和度降低",
         std::string(kToned) + "饱和度降低"},
        {68, 2, false, kGuided, "参照右侧的缩略图，按住鼠标拖动，涂抹目标位置，使当前图层内容饱和度增加",
         std::string(kToned) + "饱和度增加"},
        {68, 1, false, kDemo, "按住鼠标拖动，涂抹目标位置，使当前图层内容饱和度降低 ",
         "按住鼠标拖动,gap,涂抹目标位置,gap,使,当前图层内容,饱和度降低"},
        {68, 3, true, kGuided, "继续涂抹目标位置", "继续,涂抹目标位置"},
    };
    for (const ToningCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.tool) + " sponge " + std::to_string(c.sponge) +
                     (c.continueDrawing ? " continuing" : "") + (c.mode ? " demo" : ""));
        CString text = "stale";
        ASSERT_TRUE(PlanToningBubble(c.tool, c.sponge, c.continueDrawing, c.mode == kDemo, text));
        EXPECT_STREQ(c.bubble, text.GetString());
        std::vector<CString> phrases;
        ASSERT_TRUE(PlanToningVoice(c.tool, c.sponge, c.continueDrawing, c.mode == kDemo, phrases));
        EXPECT_EQ(c.phrases, SpokenLine(phrases));
    }
}

// ---- Tool ids outside the tables -----------------------------------------------------------

TEST(PaintingToolGuidance, AToolIdOutsideAFamilysTableIsNotItsOwn)
{
    std::vector<int> others(std::begin(kOtherFamilies), std::end(kOtherFamilies));
    // These lists repeat the ids of the plans' tables by hand. A tool added to a family belongs
    // here too, or the other two families are not checked for refusing it.
    const std::vector<int> brushes = {15, 56, 7, 55, 57, 16, 58, 17, 59}, fills = {5, 61, 62, 4, 63},
                           toning = {18, 65, 66, 19, 67, 68};
    // Gives the foreign ids plus those of the two other families. The family to leave out is
    // recognised by address, so the argument must be one of the three vectors themselves; an equal
    // copy would leave nothing out, and the family's own ids would be expected to be refused.
    auto without = [&](const std::vector<int>& own) {
        std::vector<int> ids = others;
        for (const std::vector<int>* family : {&brushes, &fills, &toning})
            if (family != &own) ids.insert(ids.end(), family->begin(), family->end());
        return ids;
    };
    for (int id : without(brushes)) {
        SCOPED_TRACE(id);
        CString text = "untouched";
        BrushVoicePlan plan;
        // A phrase already in the plan must survive a refusal with nothing added to it, just as
        // the bubble text must. This is the reverse of the accepted calls, which have to replace
        // the old text.
        plan.phrases.push_back("untouched");
        EXPECT_FALSE(PlanBrushAndStampBubble(id, BrushConditions(), false, false, text));
        EXPECT_FALSE(PlanBrushAndStampVoice(id, BrushConditions(), false, false, plan));
        EXPECT_STREQ("untouched", text.GetString());
        EXPECT_EQ("untouched", SpokenLine(plan.phrases));
    }
    for (int id : without(fills)) {
        SCOPED_TRACE(id);
        CString text = "untouched";
        std::vector<CString> phrases;
        // Refusal may not depend on the other arguments: this family is asked while continuing,
        // the toning family in a demonstration, the brush family with both flags off.
        EXPECT_FALSE(PlanEraserAndFillBubble(id, FillReads(), true, false, text));
        EXPECT_FALSE(PlanEraserAndFillVoice(id, FillReads(), true, false, phrases));
        EXPECT_STREQ("untouched", text.GetString());
        EXPECT_TRUE(phrases.empty());
    }
    for (int id : without(toning)) {
        SCOPED_TRACE(id);
        CString text = "untouched";
        std::vector<CString> phrases;
        EXPECT_FALSE(PlanToningBubble(id, 1, false, true, text));
        EXPECT_FALSE(PlanToningVoice(id, 1, false, true, phrases));
        EXPECT_STREQ("untouched", text.GetString());
        EXPECT_TRUE(phrases.empty());
    }
    // A sampling mode outside 0 to 3 has no row either.
    FillReads odd;
    // Here the tool is the family's own and only the mode is out of range, so the answer must be
    // false. Mode 0 differs: it is accepted, with an empty text. The drag is a new one because the
    // continuing text is the same for the modes tested above.
    odd.samplingMode = 7;
    CString text;
    EXPECT_FALSE(PlanEraserAndFillBubble(61, odd, false, false, text));
}
