// One property of the Character or Paragraph panel: the panel found by the
// sign at the right end of its group's header, the property's box framed
// and named; demonstrated, the box clicked and the value typed or its list
// entry picked; guided, the learner's value read back from the box.
#include "property_steps.h"

#include "bubble_placers.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "idioms/step_idioms.h"
#include "idioms/top_band_search.h"
#include "idioms/value_fields.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "loop/step_outcomes.h"
#include "plugin_wrappers.h"
#include "property_step_tables.h"

namespace {

// The bubble's place beside the panel (runner thread only: the placers are
// plain functions).
POINT s_TypeTipAnchor = {0, 0};

void PlaceTypeDuringTip(int position, const CString& text, const CString& title)
{
    switch (position) {
    case 1:
    case 2: ShowLineTipType1(s_TypeTipAnchor.x, s_TypeTipAnchor.y, text, title); break;
    case 3: ShowLineTip(G_tuceng_begin_x, G_tuceng_begin_y, text, title); break;
    case 4: ShowLineTipWhenPhotoshopActive(1, 1, text, title); break;
    default: break;
    }
}

void PlaceTypeAfterTip(int position, const CString& text, const CString& title)
{
    if (position == 2)
        ShowLineTipType2(1, 1, text, title);
    else
        PlaceTypeDuringTip(position, text, title);
}

// The panel under the sign: the window 20 px left of and 10 px below it. The
// panels stay where they are from step to step: the sign's rows are looked
// at first.
bool FindTypePanel(CRect& panel)
{
    static TopBandPictureSearch search;
    const RECT screen = {0, 0, g_ScreenWidth, g_ScreenHeight};
    int x = 0, y = 0;
    if (search.Find(screen, FindpicPath("面板表标志"), "000000", x, y) != 0) return false;
    HWND wnd = WindowFromPoint({x - 20, y + 10});
    return wnd && GetWindowRect(wnd, &panel);
}

enum class TypeOutcome { Done, Redo, Ended };

// The demonstration: the box clicked, then a number typed or an entry of
// the opened list picked.
TypeOutcome DemonstrateTypeProperty(int n, const TypePropertyRecord& r, const CRect& panel, POINT at)
{
    g_KeepTipOnClick = 0;
    if (TakenOver()) return TypeOutcome::Redo;
    if (r.info.kind == PropertyKind::Number) {
        int cursorY = 0;
        return TypeIntoFieldDemo(at.x, at.y, r.rule.value, cursorY) ? TypeOutcome::Done : TypeOutcome::Redo;
    }
    if (!DemoClickAt(at.x, at.y, DemoClickKind::Left, 500, at.y, false)) return TypeOutcome::Redo;
    if (r.info.kind != PropertyKind::List) return TakenOver() ? TypeOutcome::Redo : TypeOutcome::Done;
    VARIANT x, y;
    VariantInit(&x);
    VariantInit(&y);
    if (FindStrFast(panel.left + r.x1, panel.top + r.y1, panel.left + r.x2, g_ScreenHeight, r.rule.value,
                    "000000-505050", 1.0, &x, &y) < 0) {
        g_LogFile.Log("step %d: record %s: the entry \"%s\" is not in the opened list; nothing picked", n,
                      StepRecordKey(n).GetString(), r.rule.value.GetString());
        return TypeOutcome::Done;
    }
    const bool clicked =
        DemoClickAt(PluginCoord(x) + 10, PluginCoord(y) + 10, DemoClickKind::Left, 500, PluginCoord(y), false);
    return !clicked || TakenOver() ? TypeOutcome::Redo : TypeOutcome::Done;
}

TypeOutcome AwaitTypeProperty(int n, const TypePropertyRecord& r, const CRect& panel, POINT at)
{
    if (r.info.kind == PropertyKind::Nothing) return TypeOutcome::Done;
    if (r.property == 12) g_KeepTipOnClick = 0;
    if (WaitFrameHidden(FrameWait::RedoCheckOnly)) return TypeOutcome::Redo;
    if (r.info.kind == PropertyKind::Click) {
        HideStepBubble();
        return TypeOutcome::Done;
    }
    const RECT box = {panel.left + r.x1, panel.top + r.y1, panel.left + r.x2, panel.top + r.y2};
    const PropertyWait waited = r.info.kind == PropertyKind::Number ? WaitPropertyNumber(n, at, r.rule)
                                                                    : WaitPropertyListText(n, box, r.rule);
    if (waited == PropertyWait::Redo) return TypeOutcome::Redo;
    if (waited == PropertyWait::NoNumber) return TypeOutcome::Ended;
    g_KeepTipOnClick = 0;
    HideStepBubble();
    StepPause(100);
    return TypeOutcome::Done;
}

// The frame and the bubble beside the panel, and the spoken pieces.
void AskForTypeProperty(const TypePropertyRecord& r, const CRect& panel)
{
    if (r.property == -1)
        WriteMenuRectBmp8(panel.right - 45, panel.top + 5, 35, 20);
    else
        WriteMenuRectBmp8(panel.left + r.x1 + 5, panel.top + r.y1, TypePropertyFrameWidth(r), r.y2 - r.y1);
    ShowLineTipType1(panel.left, panel.top + 160, TypePropertyInstruction(r), "");
    SpeakPropertyPieces(TypePropertyPrompts(r));
}

}  // namespace

RunnerState RunTypePropertyStep(LessonRunner& runner)
{
    const int n = runner.step_index + 1;
    const TypePropertyRecord r = ReadTypePropertyRecord(StepFields(n, 7));
    if (!r.valid) return RefusePropertyRecord(n, r.refusal);
    g_KeepTipOnClick = 1;
    CRect panel;
    if (!FindTypePanel(panel)) {
        g_KeepTipOnClick = 0;
        return ReportElementHidden(runner, r.info.name, "the panel's sign 面板表标志 is not on the screen");
    }
    const POINT at = {panel.left + r.x1 + 50, panel.top + r.y1 + 10};
    if (at.x >= g_ScreenWidth || at.y >= g_ScreenHeight || panel.left + r.x2 > g_ScreenWidth ||
        panel.top + r.y2 > g_ScreenHeight + 20) {
        g_KeepTipOnClick = 0;
        return RefusePropertyRecord(n, "the property's box lies off the screen");
    }
    DeleteFileA(".//init_ps.ini");  // Photoshop's own settings change: it is set up anew next time
    StepPause(500);
    s_TypeTipAnchor = {panel.left, panel.top + 160};
    if (!PlayDuringTip(n, PlaceTypeDuringTip, PositionParse::WordsOnly)) AskForTypeProperty(r, panel);
    const TypeOutcome outcome =
        g_bRadio ? DemonstrateTypeProperty(n, r, panel, at) : AwaitTypeProperty(n, r, panel, at);
    if (outcome == TypeOutcome::Redo) {
        g_KeepTipOnClick = 0;
        return RunnerState::RedoStep;
    }
    g_KeepTipOnClick = 0;
    HideStepBubble();
    if (outcome == TypeOutcome::Ended) return RunnerState::CommonStepTail;
    StepPause(100);
    ForgetRetreats(runner);
    AfterTipForm form;
    form.placer = PlaceTypeAfterTip;
    form.tail = AfterTipForm::B;
    if (PlayAfterTip(n, form)) return RunnerState::RedoStep;
    return RunnerState::CommonStepTail;
}
