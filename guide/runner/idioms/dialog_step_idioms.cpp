/*
 * Gives the tips of a dialog step and finds the windows and buttons it works on. The during tip
 * may first set g_bRadio from the tip's guide word, and that shared mode then decides whether a
 * bubble is shown. The after tip is only described here, as a form that PlayAfterTip carries out.
 * The finders keep nothing between calls.
 */
#include "dialog_step_idioms.h"

#include "globals.h"
#include "overlay_access.h"
#include "step_idioms.h"
#include "voice_threads.h"

void NoviceDuringTipAtTarget(int number, BubbleWriter writer, POINT at, const TargetTip& fallback)
{
    const CString text = TipField(TipKind::During, number, 7);
    if (text.IsEmpty() || !g_NewbieMode) {
        if (writer) writer(at.x, at.y, fallback.text, "");
        SpeakPhrases(fallback.prompts);
        return;
    }
    const CString guide = TipField(TipKind::During, number, 0);
    // Any other guide word, an empty one included, leaves the mode as it was. This must come
    // before the test of g_bRadio below.
    if (guide == "引导0") g_bRadio = 1;
    if (guide == "引导1") g_bRadio = 0;
    const CString voice = NoviceVoicePath(TipRecordKey(TipKind::During, number));
    if (!g_bRadio) {
        if (writer) writer(at.x, at.y, text, "");
        g_GuidedVoiceOn = 1;
    }
    StartVoiceThread(voice);  // the handler goes on beside the voice
}

void NoviceAfterTipWithPosition(int number, DWORD guidedPauseMs, BubblePlacer placer)
{
    AfterTipForm form;
    form.parse = PositionParse::WordsOnly;
    form.placer = placer ? placer : PlaceBubbleTableA;
    form.bubbleGuidedOnly = true;
    form.proceedOnFinishFlag = true;  // "完成1" gives the tip even without a text
    form.hintsOn = true;
    form.redoEndsWait = false;
    form.guidedPauseBeforeHideMs = guidedPauseMs;
    form.tail = AfterTipForm::B;
    PlayAfterTip(number, form);
}

bool WaitFrameClosed() { return WaitFrameHidden(FrameWait::RedoCheckOnly); }

HWND LayerStyleFront(HWND layerStyle)
{
    HWND first = FindShownWindow("PSFloatC");
    // Only the first floating window's title is tested here; the editors are looked up by their
    // own titles, in this order.
    if (first && WindowTitleOf(first).Find("拾色器") >= 0) return first;
    for (const char* title : {"等高线编辑器", "渐变编辑器"})
        if (HWND editor = FindShownWindow("PSFloatC", title)) return editor;
    if (HWND message = FindShownWindow("#32770", "Adobe Photoshop")) return message;
    return layerStyle;
}

namespace {

struct ButtonSearch {
    const char* caption;
    HWND found;
};

BOOL CALLBACK FindButtonProc(HWND wnd, LPARAM lp)
{
    ButtonSearch* search = (ButtonSearch*)lp;
    char cls[16] = "", text[64] = "";
    GetClassNameA(wnd, cls, sizeof cls);
    GetWindowTextA(wnd, text, sizeof text);
    // The class is compared without regard to case, the caption by its leading bytes: "保存" also
    // takes "保存(&S)". Returning FALSE ends the enumeration at the first match.
    if (lstrcmpiA(cls, "Button") || strncmp(text, search->caption, strlen(search->caption))) return TRUE;
    search->found = wnd;
    return FALSE;
}

}  // namespace

HWND FindDialogButton(HWND dialog, const char* caption)
{
    ButtonSearch search = {caption, nullptr};
    if (dialog) EnumChildWindows(dialog, FindButtonProc, (LPARAM)&search);
    return search.found;
}
