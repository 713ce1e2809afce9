// The canvas drag's guidance of the retouching and toning tools. The sponge
// names what its options bar's mode will do.
#include "canvas_drag_guidance.h"
#include "drag_guidance_plans.h"

#include "editor_view/options_bar.h"
#include "globals.h"
#include "plugin_wrappers.h"

namespace {

const std::vector<const char*> kGoOnSmearing = {"继续", "涂抹目标位置"};
const std::vector<const char*> kToningPhrases = {"按住鼠标拖动", kPhraseGap, "涂抹目标位置", kPhraseGap,
                                                "使", "当前图层内容", kInsertedWord};

// Blur, sharpen, smudge, dodge, burn and sponge; the dodge/burn guided text
// and the sponge's demonstration text end in a blank, the others do not.
const std::vector<DragGuidanceRow> kToningRows = {
    {{18}, "继续涂抹，使目标位置内容变模糊", "按住鼠标拖动，使目标位置内容变模糊",
     "参照右侧的缩略图，按住鼠标拖动，使目标位置内容变模糊", kThumbnailReference,
     {"继续", "涂抹", kPhraseGap, "使", "目标位置", "变", "模糊"}, {"按住鼠标拖动", kPhraseGap, "使", "目标位置", "内容", "变", "模糊"}},
    {{65}, "继续涂抹目标位置", "按住鼠标拖动，使涂抹位置变清晰", "参照右侧的缩略图，按住鼠标拖动，使涂抹位置变清晰",
     kThumbnailReference, kGoOnSmearing, {"按住鼠标拖动", kPhraseGap, "使", "涂抹位置", "变清晰"}},
    {{66}, "继续涂抹目标位置", "按住鼠标拖动，使涂抹位置颜色产生位移",
     "参照右侧的缩略图，按住鼠标拖动，使涂抹位置颜色产生位移", kThumbnailReference, kGoOnSmearing,
     {"按住鼠标拖动", kPhraseGap, "使", "涂抹位置", "颜色产生位移"}},
    {{19}, "继续涂抹目标位置", "按住鼠标拖动，涂抹目标位置，使当前图层内容%s",
     "参照右侧的缩略图，按住鼠标拖动，涂抹目标位置，使当前图层内容%s ", kThumbnailReference, kGoOnSmearing, kToningPhrases,
     "颜色减淡"},
    {{67}, "继续涂抹目标位置", "按住鼠标拖动，涂抹目标位置，使当前图层内容%s",
     "参照右侧的缩略图，按住鼠标拖动，涂抹目标位置，使当前图层内容%s ", kThumbnailReference, kGoOnSmearing, kToningPhrases,
     "颜色加深"},
    // The sponge's word comes from its options bar.
    {{68}, "继续涂抹目标位置", "按住鼠标拖动，涂抹目标位置，使当前图层内容%s ",
     "参照右侧的缩略图，按住鼠标拖动，涂抹目标位置，使当前图层内容%s", kThumbnailReference, kGoOnSmearing, kToningPhrases},
};

const int kSpongeTool = 68;

CString ToningWordOf(const DragGuidanceRow& row, int spongeMode)
{
    return row.word ? CString(row.word) : SpongeWordOf(spongeMode);
}

// The sponge's mode field: the text recognised 200 to 260 px right of the
// options bar's marker, 30 px high.
CString ReadSpongeModeWord()
{
    const RECT screen = {0, 0, g_ScreenWidth, g_ScreenHeight + 20};
    int x = 0, y = 0;
    if (!FindOptionsBarMarker(screen, x, y)) return CString();
    return Ocr(x + 200, y, x + 260, y + 30, "c5c5c5-505050", 1.0);
}

}  // namespace

int SpongeModeOf(const CString& word)
{
    if (word == "降") return 1;
    if (word == "饱和") return 2;
    return 3;
}

CString SpongeWordOf(int spongeMode) { return spongeMode == 1 ? "饱和度降低" : "饱和度增加"; }

bool PlanToningBubble(int toolId, int spongeMode, bool continueDrawing, bool demonstration, CString& text)
{
    const DragGuidanceRow* row = FindDragGuidanceRow(kToningRows, toolId);
    if (!row) return false;
    text = GuidanceRowBubble(*row, continueDrawing, demonstration, ToningWordOf(*row, spongeMode));
    return true;
}

bool PlanToningVoice(int toolId, int spongeMode, bool continueDrawing, bool demonstration,
                     std::vector<CString>& phrases)
{
    const DragGuidanceRow* row = FindDragGuidanceRow(kToningRows, toolId);
    if (!row) return false;
    phrases = GuidanceRowPhrases(*row, continueDrawing, demonstration, ToningWordOf(*row, spongeMode));
    return true;
}

bool GuideToningDrag(LessonRunner&, CanvasDragStep& step)
{
    if (!FindDragGuidanceRow(kToningRows, step.toolId)) return false;
    const int spongeMode = step.toolId == kSpongeTool ? SpongeModeOf(ReadSpongeModeWord()) : 3;
    CString text;
    PlanToningBubble(step.toolId, spongeMode, step.continueDrawing, g_bRadio != 0, text);
    ShowDragGuidanceBubble(step, text);
    std::vector<CString> phrases;
    PlanToningVoice(step.toolId, spongeMode, step.continueDrawing, g_bRadio != 0, phrases);
    SpeakDragGuidance(phrases);
    return true;
}
