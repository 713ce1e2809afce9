// The Ctrl drag: the tool rows, the handler.
#include "ctrl_space_drag.h"

#include "globals.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "loop/step_outcomes.h"

namespace {

// Both ends of the range count: 77 and 81 share the row with 3, while 76 and 82 fall through to
// the general row at the end of PlanCtrlDrag.
bool IsCtrlShapeTool(int toolId) { return toolId == 3 || (toolId >= 77 && toolId <= 81); }

}  // namespace

// Builds data only; PresentModifierDrag does the showing and speaking. The hint is off by default,
// so rows 4 and 37 go without the key-cap hint, and row 0 has neither hint, bubble nor fragments.
ModifierDragPresentation PlanCtrlDrag(const ModifierDragStep& s, bool demo)
{
    ModifierDragPresentation p;
    p.bubble = true;
    switch (s.toolId) {
    case -1:
        p.hint = true;
        p.bubbleText = "然后参照缩略图中被激活的形状，按住鼠标拖动，框选对应的形状";
        p.fragments = {"然后", "参照缩略图中", "被激活的形状", kPhraseGap, "按住鼠标拖动", kPhraseGap, "框选对应的形状"};
        return p;
    case 0:
        p.bubble = false;
        return p;
    case 4:
        p.bubbleText.Format(demo ? " 按住Ctrl键，在画布相应位置，按住鼠标拖动，%s " : " 参照右侧的缩略图，按住Ctrl键，按住鼠标拖动，%s ",
                            "绘制渐变色");
        p.fragments = {"按住", "Ctrl", "键", kPhraseGap, "在画布相应位置", kPhraseGap, "按住鼠标拖动", kPhraseGap,
                       "绘制渐变色"};
        return p;
    case 20:
    case 69: {
        // The marker is glued to the y2 field: for "220KUANG" RecordedCoordinate still reads 220
        // for the end point, and the word found here picks the box-selection wording.
        const bool box = s.fields[6].Find("KUANG") >= 0;
        p.hint = true;
        p.bubbleText = box ? "切换至直接选择工具，框选对应的锚点" : "切换至直接选择工具，拖动锚点或路径段调整其位置";
        p.fragments = {"切换至直接选择工具", kPhraseGap, box ? "框选对应的锚点" : "拖动锚点或路径段调整其位置"};
        return p;
    }
    case 72:
        p.hint = true;
        p.needsResultPicture = true;
        p.bubbleText = "切换至直接选取工具，拖动锚点或路径段调整其位置";  // the bubble says 选取, the voice 选择
        p.fragments = {"切换至直接选择工具", kPhraseGap, "拖动锚点或路径段调整其位置"};
        return p;
    case 37:
        p.bubbleText.Format(demo ? " 按住Ctrl键，在画布相应位置，按住鼠标拖动，%s " : " 参照右侧的缩略图，按住Ctrl键，按住鼠标拖动，%s ",
                            "绘制圆形选区");
        p.fragments = {"按住", "Ctrl", kPhraseGap, "键", kPhraseGap, "在画布相应位置", kPhraseGap, "按住鼠标拖动",
                       "绘制圆形选区"};
        return p;
    }
    p.hint = true;
    if (IsCtrlShapeTool(s.toolId)) {
        // Find gives 0 only when the label begins with the word; a label holding it further on, or
        // an empty one, takes the layer wording.
        const bool pathDrag = s.label.Find("拖移路径") == 0;
        if (pathDrag)
            p.bubbleText = ByMode(demo, " 然后在画布相应位置，按住鼠标拖动，选中图片内容",
                                  "然后参照老师缩略图，在画布相应位置，按住鼠标拖动，选中图片内容");
        else
            p.bubbleText = ByMode(demo, "然后拖动图层内容到目标位置", "然后参照老师缩略图，拖动图层内容到目标位置");
        p.fragments.push_back("然后");
        if (!demo) {
            p.fragments.push_back("参照老师缩略图");
            p.fragments.push_back(kPhraseGap);
        }
        if (pathDrag)
            p.fragments.insert(p.fragments.end(), {"按住鼠标拖动", kPhraseGap, "选中图片内容"});
        else
            p.fragments.insert(p.fragments.end(), {"按住鼠标", kPhraseGap, "拖动图层内容"});
        return p;
    }
    p.bubbleText = ByMode(demo, "拖动图层内容到目标位置", "然后参照老师缩略图，拖动图层内容到目标位置");
    if (!demo) p.fragments.push_back("参照老师缩略图");
    p.fragments.push_back("拖动图层内容到目标位置");
    return p;
}

RunnerState RunCtrlDrag(LessonRunner& r)
{
    ModifierDragStep step;
    ModifierDragPreamble(r, step);
    g_LogFile.Log("step %d: Ctrl drag %s", step.number, DescribeModifierDrag(step).GetString());
    if (step.tipText.IsEmpty()) {
        // ModifierDuringTip returns early for an empty tip text, so after this presentation the
        // hint is not shown twice and no guide word changes the mode planned for here.
        const ModifierDragPresentation p = PlanCtrlDrag(step, g_bRadio != 0);
        if (PresentModifierDrag(kCtrlFamily, step, p)) return RunnerState::RedoStep;
        // PresentModifierDrag returns false both after a full presentation and after stopping for
        // a missing picture; the test is repeated here to tell the two apart.
        if (p.needsResultPicture && !TeacherResultPictureExists(step.label)) {
            g_LogFile.Log("step %d: record %s: no teacher result picture for the label \"%s\"; the step is passed",
                          step.number, StepRecordKey(step.number).GetString(), step.label.GetString());
            ForgetRetreats(r);
            return RunnerState::NextStep;
        }
    }
    // A skip out of the free practice is not Redo, so it too ends in NextStep, going on from the
    // step_index that ModifierAfterTip has stored.
    const AfterTipEnd end = RunModifierDragBody(r, kCtrlFamily, step, true);
    if (end == AfterTipEnd::Redo) return RunnerState::RedoStep;
    ForgetRetreats(r);
    return RunnerState::NextStep;
}
