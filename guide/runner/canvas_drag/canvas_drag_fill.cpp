// The canvas drag's guidance of the erasers, gradient and fill. The
// background eraser names the sampling mode the options bar shows, the paint
// bucket its fill source.
#include "canvas_drag_guidance.h"
#include "drag_guidance_plans.h"

#include "editor_view/options_bar.h"
#include "globals.h"
#include "idioms/step_idioms.h"
#include "log_file.h"
#include "plugin_wrappers.h"

namespace {

// The eraser, magic eraser, gradient and paint bucket.
const std::vector<DragGuidanceRow> kEraserAndFillRows = {
    {{5}, "继续擦除当前图层内容 ", "涂抹目标位置，擦除当前图层内容 ", "参照右侧的缩略图，涂抹目标位置，擦除当前图层内容 ",
     kThumbnailReference, {"继续", "擦除", "当前图层内容"}, {"涂抹目标位置", kPhraseGap, "擦除", "当前图层内容"}},
    // The magic eraser's bubble is the same when the drag goes on; its phrases are not.
    {{62}, nullptr, "涂抹目标位置，擦除跟鼠标点击处一样或近似的颜色",
     "参照右侧的缩略图，涂抹目标位置，擦除跟鼠标点击处一样或近似的颜色", kThumbnailReference,
     {"继续", "擦除", "跟鼠标点击处一样或近似的颜色"}, {"涂抹目标位置", kPhraseGap, "擦除", "跟鼠标点击处一样或近似的颜色"},
     nullptr, true},
    {{4}, "继续绘制%s ", "在画布相应位置，选择合适角度，按住鼠标拖动，绘制%s ",
     "参照右侧的缩略图，在画布相应位置，选择合适角度，按住鼠标拖动，绘制%s ", kThumbnailReference, {"继续", "绘制", kInsertedWord},
     {"在画布相应位置", kPhraseGap, "选择合适角度", kPhraseGap, "按住鼠标拖动", kPhraseGap, "绘制", kInsertedWord}, "渐变色"},
    // The fill name comes from the options bar.
    {{63}, "继续填充%s ", "点击选区或整个画布，填充%s ", "参照右侧的缩略图，点击选区或整个画布，填充%s ", kThumbnailReference,
     {"继续", "填充", kInsertedWord}, {"点击", "选区", "或", "整个画布", kPhraseGap, "填充", kInsertedWord}},
};

// The background eraser (61) by its sampling mode; guided, the reference
// phrase comes also before the continuation.
const char kEraserReference[] = "参照老师缩略图";
const char kEraserContinued[] = "继续擦除跟背景色一样的颜色 ";
const std::vector<const char*> kEraserContinuedPhrases = {"继续", "擦除", "跟背景色一样的颜色"};
const std::vector<DragGuidanceRow> kBackgroundEraserRows = {
    // No sampling mode recognised: nothing to say about the drag.
    {{0}, kEraserContinued, "", "", kEraserReference, kEraserContinuedPhrases, {}, nullptr, false, false, true},
    {{1}, kEraserContinued, "点击鼠标或涂抹，擦除与画笔中心取样点一样或者近似的颜色，取样颜色会跟着鼠标移动而不断改变",
     "参照老师缩略图，点击鼠标或涂抹，擦除与画笔中心取样点一样或者近似的颜色，取样颜色会跟着鼠标移动而不断改变",
     kEraserReference, kEraserContinuedPhrases,
     {"点击鼠标或涂抹", kPhraseGap, "擦除与画笔中心取样点一样或者近似的颜色", kPhraseGap, "取样颜色会跟着鼠标移动而不断改变"},
     nullptr, false, false, true},
    {{2}, kEraserContinued, "点击鼠标或涂抹，擦除与画笔中心取样点一样或者近似的颜色，取样颜色为鼠标按下时位置的颜色",
     "参照老师缩略图，点击鼠标或涂抹，擦除与画笔中心取样点一样或者近似的颜色，取样颜色为鼠标按下时位置的颜色",
     kEraserReference, kEraserContinuedPhrases,
     {"点击鼠标或涂抹", kPhraseGap, "擦除与画笔中心取样点一样或者近似的颜色", kPhraseGap, "取样颜色为鼠标按下时位置的颜色"},
     nullptr, false, false, true},
    {{3}, kEraserContinued, "点击鼠标或涂抹，擦除与背景色一样或者近似的颜色",
     "参照老师缩略图，点击鼠标或涂抹，擦除与背景色一样或者近似的颜色", kEraserReference, kEraserContinuedPhrases,
     {"点击鼠标或涂抹", kPhraseGap, "擦除与背景色一样或者近似的颜色"}, nullptr, false, false, true},
};

const int kBackgroundEraserTool = 61;
const int kPaintBucketTool = 63;

// The row of a tool with what the case read, and the word it puts in.
const DragGuidanceRow* FillRowOf(int toolId, const FillReads& reads, CString& word)
{
    if (toolId == kBackgroundEraserTool) return FindDragGuidanceRow(kBackgroundEraserRows, reads.samplingMode);
    const DragGuidanceRow* row = FindDragGuidanceRow(kEraserAndFillRows, toolId);
    if (row) word = row->word ? CString(row->word) : FillNameOf(reads.fillSource);
    return row;
}

// An eraser-tool picture of the options bar ("%s\findpic\橡皮擦工具\<name>.bmp"
// of the program folder) anywhere on the screen and 20 px below it.
bool EraserOptionOnScreen(const char* name)
{
    CString picture;
    picture.Format("%s\\findpic\\橡皮擦工具\\%s.bmp", g_AppDir.Get().GetString(), name);
    VARIANT x, y;
    VariantInit(&x);
    VariantInit(&y);
    return FindPic(0, 0, g_ScreenWidth, g_ScreenHeight + 20, picture, "000000", 1.0, 0, &x, &y) >= 0;
}

FillReads ReadFillOptionsBar(int toolId)
{
    FillReads reads;
    if (toolId == kBackgroundEraserTool) {
        // All three are searched: the last one found decides.
        const bool continuous = EraserOptionOnScreen("连续取样");
        const bool once = EraserOptionOnScreen("取样一次");
        const bool swatch = EraserOptionOnScreen("取样背景色板");
        reads.samplingMode = SamplingModeOf(continuous, once, swatch);
    }
    if (toolId == kPaintBucketTool) reads.fillSource = FillSourceOf(ReadOptionsBarModeWord());
    return reads;
}

}  // namespace

int SamplingModeOf(bool continuous, bool once, bool backgroundSwatch)
{
    if (backgroundSwatch) return 3;
    if (once) return 2;
    return continuous ? 1 : 0;
}

int FillSourceOf(const CString& word)
{
    if (word == "路径") return 1;
    if (word == "形状") return 2;
    if (word == "图案") return 4;
    return 3;  // "前景", and whatever else the bar shows
}

CString FillNameOf(int fillSource) { return fillSource == 3 ? "前景色" : "所选图案"; }

bool PlanEraserAndFillBubble(int toolId, const FillReads& reads, bool continueDrawing, bool demonstration,
                             CString& text)
{
    CString word;
    const DragGuidanceRow* row = FillRowOf(toolId, reads, word);
    if (!row) return false;
    text = GuidanceRowBubble(*row, continueDrawing, demonstration, word);
    return true;
}

bool PlanEraserAndFillVoice(int toolId, const FillReads& reads, bool continueDrawing, bool demonstration,
                            std::vector<CString>& phrases)
{
    CString word;
    const DragGuidanceRow* row = FillRowOf(toolId, reads, word);
    if (!row) return false;
    phrases = GuidanceRowPhrases(*row, continueDrawing, demonstration, word);
    return true;
}

bool GuideEraserAndFillDrag(LessonRunner&, CanvasDragStep& step)
{
    CString word;
    if (!FillRowOf(step.toolId, FillReads(), word)) return false;
    const FillReads reads = ReadFillOptionsBar(step.toolId);
    CString text;
    PlanEraserAndFillBubble(step.toolId, reads, step.continueDrawing, g_bRadio != 0, text);
    if (text.IsEmpty()) {
        // An empty bubble would be a box without words at the drag's start.
        step.bubbleText = text;
        g_LogFile.Log("record %s: the background eraser's sampling mode is not on the screen; no bubble",
                      StepRecordKey(step.number).GetString());
    } else {
        ShowDragGuidanceBubble(step, text);
    }
    std::vector<CString> phrases;
    PlanEraserAndFillVoice(step.toolId, reads, step.continueDrawing, g_bRadio != 0, phrases);
    SpeakDragGuidance(phrases);
    return true;
}
