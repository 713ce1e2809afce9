// The guided prompts of the canvas tool click, tool by tool: the variant a
// tool's selector reads from the options bar, the screen or the lesson; the
// teacher's picture some prompts need; the key-cap hint some show first;
// the move tool's frame over its target layer; then the bubble at the
// recorded point and the spoken sentence (the rows: canvas_tool_prompt_rows.cpp).
#include "canvas_click.h"
#include "canvas_tool_prompts.h"

#include <windows.h>

#include "bubble_placers.h"
#include "editor_view/options_bar.h"
#include "finders.h"
#include "globals.h"
#include "highlight_writers.h"
#include "idioms/guidance_phrases.h"
#include "idioms/option_bar_reference.h"
#include "idioms/step_idioms.h"
#include "layer_model.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "plugin_wrappers.h"

namespace canvas_tool_prompt {

// Photoshop's layer names are at most 255 characters: a longer text is no name to search for.
const int kLongestLayerName = 255 * 2;

// What a tool's selector chose: the row's variant and the tool word.
struct Selection {
    int variant = 0;
    CString word;
};
typedef Selection (*Selector)(LessonRunner& runner, const CanvasClickStep& step);

bool PictureExists(const CString& path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

// A teacher's picture of the lesson's screenshot folder ("%s\截图\%s\").
CString LabelPicture(const LessonRunner& runner, const CString& label)
{
    return runner.screenshot_dir + label + "_result.jpg";
}
CString NumberedPicture(const LessonRunner& runner, int number, const char* name)
{
    CString path;
    path.Format("%s%d.%s", runner.screenshot_dir.GetString(), number, name);
    return path;
}

// A template of the program's findpic folder anywhere on the screen.
bool OnScreen(const char* name)
{
    VARIANT x, y;
    VariantInit(&x);
    VariantInit(&y);
    return FindPic(0, 0, g_ScreenWidth, g_ScreenHeight + 20, AppFindpicList({name}), "000000", 1.0, 0, &x, &y) >= 0;
}

CString LessonRecordField(int number, int field) { return StepField(number, field); }

// ---- The selectors ----------------------------------------------------------------

Selection Plain(LessonRunner&, const CanvasClickStep&) { return {}; }

Selection FixedSizeMarquee(LessonRunner&, const CanvasClickStep&)
{
    return {ReadOptionsBarText(415, 483) == "固定大小" ? 1 : 0, ""};
}

Selection LassoMode(LessonRunner&, const CanvasClickStep& s) { return {LassoSelectionMode(s.previous[1], s.previous[2]), ""}; }

Selection QuickSubtract(LessonRunner&, const CanvasClickStep&)
{
    return {OnScreen("快速选择工具\\从选区减去.bmp") ? 1 : 0, ""};
}

Selection SamplingPoint(LessonRunner&, const CanvasClickStep& s) { return {ContainsAfterFirst(s.fields[2], "ALT") ? 1 : 0, ""}; }

Selection Bucket(LessonRunner& runner, const CanvasClickStep& s)
{
    Selection chosen = SamplingPoint(runner, s);
    if (chosen.variant == 0) chosen.word = BucketWordOf(ReadOptionsBarText(60, 110));
    return chosen;
}

Selection Patch(LessonRunner&, const CanvasClickStep& s) { return {SampleAreaVariant(g_PatchToolMode, s.label, "修补工具"), ""}; }

Selection ContentAwareMove(LessonRunner&, const CanvasClickStep& s)
{
    const int mode = Ocr(217, 33, 275, 59, kPanelText, 1.0) == "移动" ? 1 : 2;
    return {SampleAreaVariant(mode, s.label, "内容感知移动工具"), ""};
}

Selection Continuation(LessonRunner&, const CanvasClickStep& s)
{
    return {ContinuesStroke(s.number, s.toolId, LessonRecordField) ? 1 : 0, ""};
}

Selection EraserSampling(LessonRunner&, const CanvasClickStep&)
{
    const bool continuous = OnScreen("橡皮擦工具\\连续取样.bmp");
    const bool once = OnScreen("橡皮擦工具\\取样一次.bmp");
    const bool swatch = OnScreen("橡皮擦工具\\取样背景色板.bmp");
    return {EraserSamplingOf(continuous, once, swatch), ""};
}

Selection Sponge(LessonRunner&, const CanvasClickStep&) { return {0, SpongeWordOf(ReadOptionsBarText(200, 260))}; }

Selection PathSelection(LessonRunner&, const CanvasClickStep& s) { return {PathSelectionVariantOf(s.modifier), ""}; }

Selection Pen(LessonRunner& runner, const CanvasClickStep& s)
{
    PenFacts facts;
    facts.field2 = s.fields[2];
    facts.field6 = s.fields[6];
    facts.previousPicture = !s.previous[7].IsEmpty() && PictureExists(LabelPicture(runner, s.previous[7]));
    facts.firstAnchor = PenFirstAnchor(s.number, LessonRecordField);
    facts.pathMode = OptionsBarModeOf(ReadOptionsBarModeWord()) == kModePath;
    return {PenVariantOf(facts), ""};
}

Selection DirectSelection(LessonRunner&, const CanvasClickStep& s) { return {DirectSelectionVariantOf(s.modifier), ""}; }

Selection Zoom(LessonRunner&, const CanvasClickStep& s) { return {0, ZoomWordOf(s.fields[2])}; }

struct SelectorRow {
    std::vector<int> tools;
    Selector select;
};
const SelectorRow kSelectors[] = {
    {{10, 37}, FixedSizeMarquee},
    {{11, 40, 41}, LassoMode},
    {{12}, QuickSubtract},
    {{51, 16}, SamplingPoint},
    {{63}, Bucket},
    {{52}, Patch},
    {{53}, ContentAwareMove},
    {{56, 7, 55, 57}, Continuation},
    {{61}, EraserSampling},
    {{68}, Sponge},
    {{-1}, PathSelection},
    {{20, 69}, Pen},
    {{76}, DirectSelection},
    {{23}, Zoom},
};

Selector SelectorOf(int tool)
{
    for (const SelectorRow& row : kSelectors)
        for (int t : row.tools)
            if (t == tool) return row.select;
    return Plain;
}

// ---- The teacher's picture a prompt needs --------------------------------------------

// The picture without which the step is not presented ("" when none is needed).
CString RequiredPicture(const LessonRunner& runner, const CanvasClickStep& s)
{
    switch (s.toolId) {
    case -1:
        if (s.modifier == "CTRL" || s.modifier == "CTRL+SHIFT") return NumberedPicture(runner, s.number + 1, "51_result.jpg");
        return CString();
    case 20:
    case 69:
        if (s.fields[2] == "20|CTRL") return NumberedPicture(runner, s.number, "钢笔工具_step_result.jpg");
        return LabelPicture(runner, s.label);
    case 70:
    case 71:
        return LabelPicture(runner, s.label);
    default:
        return CString();
    }
}

// ---- The move tool's target layer ------------------------------------------------------

// The Layers panel's row of the layer by its name (read back, as a name
// ending in a number may match the start of a longer one).
bool FindLayerRow(const CString& name, POINT& at)
{
    LayerRowSearch how = ScreenRowSearch(21);
    how.readExtra = 100;
    const LayerRowHit hit = ::FindLayerRow(name, -1, how);
    at = hit.at;
    return hit.Found();
}

// Frames the layer the next step names; a name that is not in view is not framed.
void FrameTargetLayer(const CanvasClickStep& s)
{
    const CString name = s.next[2];
    POINT at = {0, 0};
    if (name.IsEmpty() || name.GetLength() > kLongestLayerName || !FindLayerRow(name, at)) {
        g_LogFile.Log("step %s: the move tool's layer \"%s\" is not in the Layers panel; no frame",
                      StepRecordKey(s.number).GetString(), name.Left(200).GetString());
        return;
    }
    const int x = at.x, y = at.y + 7 - g_LayerRowMetrics[kRowTopOffset];
    if (x > 0 && y > 0) g_doing_layer = name;
    WriteMenuRect(x - 33, y - 1, g_LayerRowMetrics[kThumbnailWidth], g_LayerRowMetrics[kRowHeight] + 8, 2);
}

bool IsShapeTool(int tool) { return tool == 3 || (tool >= 77 && tool <= 81); }

}  // namespace canvas_tool_prompt

bool RunCanvasToolPrompt(LessonRunner& runner, CanvasClickStep& step)
{
    namespace ctp = canvas_tool_prompt;
    if (!HasToolPrompt(step.toolId)) return true;
    const CString needed = ctp::RequiredPicture(runner, step);
    if (!needed.IsEmpty() && !ctp::PictureExists(needed)) {
        g_LogFile.Log("step %s: the teacher's picture %s is missing; the step is passed over",
                      StepRecordKey(step.number).GetString(), needed.Left(300).GetString());
        return false;
    }
    const ctp::Selection chosen = ctp::SelectorOf(step.toolId)(runner, step);
    const ToolPromptRow* row = FindToolPromptRow(step.toolId, chosen.variant);
    if (!row) return true;
    if (const HeldKeyHint* hint = PromptHeldKey(step.toolId, step.fields[2], step.modifier, chosen.variant)) {
        ShowShortcutHint(hint->text, hint->keys, true, false);
        if (RedoOrStop()) return true;  // the handler's wait ends the step
    }
    if (ctp::IsShapeTool(step.toolId)) {
        // The shape's bubble is what the handler waits on: shown whatever the hints.
        g_StepVoiceOn = 1;
        g_HintsEnabled = 1;
    }
    const bool move = step.toolId == 60;
    if (move) {
        g_DoneButtonsShown = 1;
        ctp::FrameTargetLayer(step);
    }
    // A novice lesson leaves the path-selection and zoom prompts to its own tips.
    const bool muted = g_NewbieMode && (step.toolId == -1 || step.toolId == 23);
    if (!muted) {
        const CString word = ToolPromptWord(*row, chosen.word);
        const CString text = ToolPromptText(*row, word);
        if (!text.IsEmpty() && g_HintsEnabled)
            ShowLineTipType2(step.x1 + g_standard_x, step.y1 + g_standard_y, text, ToolPromptTitle(step.toolId, *row));
        SpeakDragGuidance(ToolPromptPhrases(*row, word));
    }
    if (move) g_DoneButtonsShown = 0;
    return true;
}
