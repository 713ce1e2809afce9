// The waits and the speech both panels' property steps share.
#include "property_steps.h"

#include "globals.h"
#include "guide_stop.h"
#include "idioms/step_idioms.h"
#include "log_file.h"
#include "number_speech.h"
#include "plugin_wrappers.h"
#include "voice_playback.h"
#include "window_answers.h"

namespace {

const DWORD kPollMs = 10;

// Either source counts: the program's own flag, or the high bit of the key state, which is set
// while the button is down.
bool LeftButtonHeld() { return g_LeftButtonDown || (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0; }

// The window's text, at most 99 bytes; "" for none or one that does not
// answer within kWindowAnswerMs (a busy editor must not hold the runner).
CString WindowTextOf(HWND field)
{
    // Starting empty means an unanswered request reads as "", which the number wait takes as still
    // typing, so it goes on waiting.
    char text[100] = "";
    AskWindowText(field, text, sizeof text);
    return text;
}

// Still being typed: empty, blanks or a sign alone.
bool StillTyping(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] != ' ' && text[i] != '-' && text[i] != '+') return false;
    return true;
}

}  // namespace

std::vector<CString> StepFields(int number, int count)
{
    std::vector<CString> fields;
    for (int i = 0; i < count; ++i) fields.push_back(StepField(number, i));
    return fields;
}

void SpeakPropertyPieces(const std::vector<CString>& pieces)
{
    for (const CString& piece : pieces) {
        // A lone "#" has no number after it and goes to the recorded prompts.
        if (piece.GetLength() > 1 && piece[0] == '#')
            GuideNumberTyping(piece.Mid(1));
        else
            PlayVoicePrompt(piece);
    }
}

PropertyWait WaitPropertyNumber(int number, POINT at, const FieldValueRule& rule)
{
    HWND field = WindowFromPoint(at);
    for (;;) {
        StepPause(kPollMs);
        // Nothing is judged while the button is down, so a value merely passed during a drag does
        // not end the step.
        if (!LeftButtonHeld()) {
            const CString shown = WindowTextOf(field);
            if (FieldShowsValue(rule, shown)) return PropertyWait::Reached;
            int ignored = 0;
            // Order matters: a match has already returned, a name is never expected to be a
            // number, and an empty field or "-" gets more time. "abc" ends the wait; "-" does not.
            if (rule.match != ValueMatch::Text && !StillTyping(shown) && !ReadLeadingNumber(shown, ignored)) {
                g_LogFile.Log("step %d: record %s: the field at %d,%d reads \"%s\", no number", number,
                              StepRecordKey(number).GetString(), (int)at.x, (int)at.y, shown.Left(20).GetString());
                return PropertyWait::NoNumber;
            }
        }
        // Asked on every round, even with the button held, because the loop has no time limit of
        // its own.
        if (RedoOrStop()) return PropertyWait::Redo;
    }
}

PropertyWait WaitPropertyListText(int, const RECT& box, const FieldValueRule& rule)
{
    for (;;) {
        StepPause(kPollMs);
        // The button test comes first, so no recognition is run while the learner is still
        // pressing.
        if (!LeftButtonHeld() && FieldShowsValue(rule, Ocr(box.left, box.top, box.right, box.bottom, "c5c5c5-505050", 1.0)))
            return PropertyWait::Reached;
        if (RedoOrStop()) return PropertyWait::Redo;
    }
}

RunnerState RefusePropertyRecord(int number, const CString& why)
{
    g_LogFile.Log("step %d: record %s: %s; the step ends through the common tail", number,
                  StepRecordKey(number).GetString(), why.GetString());
    // Handing back the state lets a step handler log and leave in a single return.
    return RunnerState::CommonStepTail;
}
