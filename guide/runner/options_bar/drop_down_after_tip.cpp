// The after tip of a drop-down or dialog-button step. Unlike the novice after
// tips of other steps it is shown in every lesson.
#include "bubble_placers.h"
#include "drop_down_step.h"
#include "globals.h"
#include "guide_stop.h"
#include "idioms/step_idioms.h"
#include "loop/runner_services.h"
#include "teacher_bar/teacher_bar.h"

namespace {

// Positions 2 and 4 have places of their own; a position the tip does not
// name shows no bubble.
void PlaceAfterTip(int position, POINT anchor, const CString& text, const CString& title)
{
    switch (position) {
    case 1: ShowLineTipType1(anchor.x, anchor.y, text, title); break;
    case 2: ShowLineTipType2(1, 1, text, title); break;
    case 3: ShowLineTip(G_tuceng_begin_x, G_tuceng_begin_y, text, title); break;
    case 4: ShowLineTipWhenPhotoshopActive(1, 1, text, title); break;
    default: break;
    }
}

}  // namespace

bool ShowDropDownAfterStepTip(int number, POINT anchor)
{
    StepPause(200);
    const CString text = TipField(TipKind::After, number, 7);
    if (text.IsEmpty()) return false;
    const CString voice = NoviceVoicePath(TipRecordKey(TipKind::After, number));
    const CString title = TipField(TipKind::After, number, 6);
    const int position = TipPosition(TipField(TipKind::After, number, 1), PositionParse::WordsOnly);
    if (TipField(TipKind::After, number, 2) == "完成1") {
        ShowHintBesidePanel("完成", "自由操作模式");
        g_FinishRequest = 0;
    }
    const bool guided = g_bRadio == 0;
    if (guided) g_TipAwaitsNext = 1;  // the bubble offers its next-step line
    PlaceAfterTip(position, anchor, text, title);
    g_GuidedVoiceOn = 1;
    RunnerPlayVoiceFile(voice);
    bool redo = false;
    if (guided) {
        // Without a bubble (no position, hints off) the wait ends at once.
        redo = WaitBubbleHidden(100, true);
        g_TipAwaitsNext = 0;
    }
    HideStepBubble();
    return redo;
}
