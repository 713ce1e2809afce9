/*
 * Brings option settings back before a step that depends on them, within the range of steps named
 * in history.ini. ReplayOptionsBeforeStep looks for an earlier step of that range that sets the
 * same target; failing that, it works through the entries of SetPropertyList.ini. Simple entries
 * are applied on the spot, while a panel sequence is played as a run of ordinary lesson steps.
 * Such a run spans many calls, so its progress is kept in the g_Replay globals, and the lesson
 * then returns to the step it left. A true result means that the pass ends here and the next call
 * makes the jump.
 */
#include "option_replay.h"

#include <windows.h>

#include <stdlib.h>

#include "globals.h"
#include "guide_stop.h"
#include "option_steps.h"
#include "ini_fields.h"
#include "layer_model.h"
#include "log_file.h"
#include "plugin_wrappers.h"
#include "idioms/record_text.h"
#include "runner_states.h"
#include "idioms/step_idioms.h"

std::atomic<int> g_ReplayActive{0};
std::atomic<int> g_ReplayEntered{0};
// First and last are 1-based record numbers, both inclusive; the return step is a 0-based index
// like g_CurrentStep, and the entry is a key number in SetPropertyList.ini.
std::atomic<int> g_ReplayFirst{-1};
std::atomic<int> g_ReplayLast{-1};
std::atomic<int> g_ReplayReturnStep{-1};
std::atomic<int> g_ReplayEntry{-1};

namespace {

// The leading dot ties both paths to the current directory; the profile functions would look for a
// bare file name in the Windows directory.
const char kHistoryIni[] = ".//history.ini";
const char kPropertyListIni[] = ".//SetPropertyList.ini";

bool IsToolStep(const CString fields[5])
{
    return fields[0] == "M" && (Contains(fields[1], "DRAW_MOVE") || Contains(fields[1], "LB"));
}

// A missing file or key reads as 0. Both bounds are then 0, and since record numbers start at 1,
// no step lies in the range.
int ReadHistoryBound(const char* key)
{
    char value[32] = "";
    GetPrivateProfileStringA("lishi", key, "", value, sizeof value, kHistoryIni);
    return atoi(value);
}

void ReadRecordFields(int number, CString fields[5])
{
    for (int i = 0; i < 5; ++i) fields[i] = StepField(number, i);
}

bool IsPanelSequence(const CString& name)
{
    return name == "画笔预设选取器" || name == "渐变拾色器" || name == "渐变编辑器" || name == "TEXT_EDIT_PROPER" ||
           name == "HUABI_EDIT_PROPER";
}

// Applies the entries from..NUM of SetPropertyList.ini. Simple option steps
// are applied again at once and consumed; one that could not be applied keeps
// its place, and so does the list, so the learner's setting is not lost. A
// panel sequence starts a replay range and ends the pass (true). With a
// target, it becomes the element applied last.
bool ApplyPropertyEntries(int from, const CString* target)
{
    char num[32] = "";
    GetPrivateProfileStringA("SetList", "NUM", "", num, sizeof num, kPropertyListIni);
    const int last = atoi(num);
    int kept = 0;
    // Consumed entries are blanked, not removed, so the numbering holds and a later pass can
    // resume at the entry after the one that started a sequence.
    for (int k = from; k <= last; ++k) {
        CString key;
        key.Format("%d", k);
        CString fields[3];
        for (int i = 0; i < 3; ++i) ReadIniField(kPropertyListIni, "SetList", key, fields[i], i);
        const int step = atoi(fields[0]);
        if (fields[1] == "M_TOP" || fields[1] == "RECT_E" || fields[1] == "RECT_S" || fields[1] == "RECT_DIA_PIC") {
            if (ApplyOptionStepAgain(fields[1], step)) {
                WritePrivateProfileStringA("SetList", key, "", kPropertyListIni);  // consumed
            } else {
                ++kept;
                g_LogFile.Log("option replay: step %d (%s) was not applied again; entry %d stays in the list", step,
                              fields[1].GetString(), k);
            }
            if (target) G_str_num_last_operate = *target;
        } else if (IsPanelSequence(fields[0])) {
            if (target) G_str_num_last_operate = *target;
            g_ReplayActive = 1;
            g_ReplayFirst = atoi(fields[1]);
            g_ReplayLast = atoi(fields[2]);
            // The step that needed the option, to be taken up again after the range. When a second
            // sequence starts from a finished one, g_CurrentStep has already been set back, so
            // both return to the same step.
            g_ReplayReturnStep = g_CurrentStep.load();
            g_ReplayEntry = k;
            WritePrivateProfileStringA("SetList", key, "", kPropertyListIni);  // consumed
            // Still 0 at the next ReplayOptionsBeforeStep, which is what makes it jump to the
            // start of the range.
            g_ReplayEntered = 0;
            return true;
        }
    }
    if (kept == 0) DeleteFileA(kPropertyListIni);
    return false;
}

// Ctrl+Alt+'[' through the plug-in, with its pauses.
void PressCtrlAltBracket()
{
    KeyDown(VK_CONTROL);
    StepPause(30);
    KeyDown(VK_MENU);
    StepPause(30);
    KeyPress(0xDB);
    StepPause(30);
    KeyUp(VK_CONTROL);
    StepPause(30);
    KeyUp(VK_MENU);
    StepPause(500);
}

}  // namespace

// Gives the text that names what a step works on, or an empty string for steps without one. A
// click with 5 in field 2 and 100 in field 3 gives "5"; one with "DI" in field 2 gives nothing,
// because atoi reads it as 0.
CString OptionTarget(const CString fields[5])
{
    CString target;
    if (IsToolStep(fields) && atoi(fields[2]) > 0 && atoi(fields[3]) > 0) target = fields[2];
    if (fields[1] == "M_TOP") target = fields[4];
    if (fields[1] == "RECT_S" || fields[1] == "RECT_E") target = fields[3];
    return target;
}

bool SetsOptionTarget(const CString fields[5], const CString& target)
{
    return (IsToolStep(fields) && fields[2] == target && atoi(fields[3]) >= 0) ||
           ((fields[1] == "RECT_S" || fields[1] == "RECT_E") && fields[3] == target) ||
           (fields[1] == "M_TOP" && fields[4] == target);
}

// n is a record number, not a step index, and both bounds belong to the range. The file is read
// again at each call, so a changed range takes effect at once.
bool InHistoryRange(int n)
{
    return n >= ReadHistoryBound("step_first") && n <= ReadHistoryBound("step_last");
}

// stepIndex is output only: it is set from g_CurrentStep, and moved back to the return step when a
// range ends. On false the caller goes on with the step it names.
bool ReplayOptionsBeforeStep(int& stepIndex)
{
    // Taken once per range. For records 12 to 14, g_CurrentStep becomes 11, n is 12, and the steps
    // run normally until n is 15, which falls outside and ends the range.
    if (g_ReplayActive && !g_ReplayEntered) {
        g_ReplayEntered = 1;
        g_CurrentStep = g_ReplayFirst - 1;
    }
    stepIndex = g_CurrentStep;
    const int n = stepIndex + 1;
    if (g_ReplayActive) {
        if (n >= g_ReplayFirst && n <= g_ReplayLast) return false;  // a step of the range
        // The range is done: the model as it was, back to where it began.
        RestoreLayerInfo(stepIndex);
        stepIndex = g_ReplayReturnStep;
        g_CurrentStep = stepIndex;
        // Goes on with the entries behind the finished sequence. If another sequence starts there,
        // g_ReplayActive stays set and the cycle repeats; otherwise the replay is over and the
        // step that was left can run.
        if (ApplyPropertyEntries(g_ReplayEntry + 1, nullptr)) return true;
        g_ReplayActive = 0;
        return false;
    }

    const int first = ReadHistoryBound("step_first"), last = ReadHistoryBound("step_last");
    if (n >= first && n <= last) {
        CString fields[5];
        ReadRecordFields(n, fields);
        const CString target = OptionTarget(fields);
        bool found = false;
        // An earlier step of the range that sets the same target makes a replay needless. With
        // first 3 and n 7, records 6, 5 and 4 are read, nearest first.
        for (int k = stepIndex; k >= first + 1 && !found; --k) {
            CString earlier[5];
            ReadRecordFields(k, earlier);
            found = SetsOptionTarget(earlier, target);
        }
        // The element applied last counts as set too, so a run of steps on one target does not
        // apply its options again each time.
        if (target == G_str_num_last_operate.Get()) found = true;
        const bool dependent = (IsToolStep(fields) && atoi(fields[2]) >= 0 && atoi(fields[3]) >= 0) ||
                               fields[1] == "M_TOP" || fields[1] == "RECT_S" || fields[1] == "RECT_E";
        if (!found && dependent) {
            const int inRange = FindOptionStepInRange(first, last, target);
            const int before = FindOptionStepFrom(first, target);
            if (inRange) PressCtrlAltBracket();
            if (inRange && before) {
                RecordPropertySteps(stepIndex, target);
                if (ApplyPropertyEntries(0, &target)) return true;
            }
        }
    }
    // Without the file last is 0, so this is reached at every ordinary step, and the delete then
    // just fails.
    if (n > last) DeleteFileA(kHistoryIni);  // the rolled-back range is behind us
    return false;
}
