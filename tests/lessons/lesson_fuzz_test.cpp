// Generated lessons (lesson_generator.h) run from their first step to their
// end over the stand-in editor, through the runner's loop and its lesson end,
// with the plug-in's real searches, the real overlays and, in guided mode, a
// scripted learner (xdotool) who reads each step's frame or hint, may act
// wrongly first and then acts rightly (in a demonstration: moves the mouse
// now and then, and clicks the frame or a bare place of a step left waiting
// for the learner; after a drag into another document, whose step ends the
// demonstration, it acts as in a guided lesson). Each run is checked for:
//  - the end: the loop reaches the lesson end, which logs the finished
//    lesson and shows its end message;
//  - a bound on each step's time: once its tail logs its time, the runner's
//    own cost in it (its time less its pauses and the learner's time) within
//    20 s, and the time the test saw it run within its pauses, the learner's
//    time and the scripted learner's, plus those 20 s; while it runs, its
//    kind's worst retreats and pauses (a step that hangs logs nothing);
//  - no button or modifier key held when a step ends, and every key the
//    editor's windows got pressed also let go by the lesson's end (the step
//    that pressed it named);
//  - no press on the editor in a step whose control the scene does not show,
//    no input on the editor's dialog in a step whose record does not name
//    it, and a good dialog-confirm record finding its dialog (pressing its
//    "确定" in a demonstration);
//  - no wrong action of the learner ends a step (nor takes away the bubble
//    of a step that asks through it), and a guided step in its
//    ranges ends within 15 s of the learner's right action (no nudge stands
//    in for an action the step did not see);
//  - no box of the guide waiting for an answer in a demonstration;
//  - the Layers-panel lock free when each step's tail has logged its time
//    and once the lesson has ended;
//  - in the guided coverage run, the web service's journal holds the lesson
//    end's signed report of process=100, each step is dispatched once, no
//    step the learner was to take ends before the learner's right action, and
//    a screenshot of each step as the learner first reads it is kept
//    (person's pace);
//  - with LUMORA_FUZZ_SOAK=n, the program's memory and window objects flat
//    over n lessons.
// The seeds, mode and share of bad records come from LUMORA_FUZZ_SEEDS
// ("A-B"), LUMORA_FUZZ_MODE (demo, guided, both) and LUMORA_FUZZ_BAD
// (percent); without them the suite's fixed set runs. Each lesson prints one
// verdict line ("lesson-fuzz: seed ..."), which scripts/lesson-fuzz.sh
// collects; a failing lesson keeps its script, scene and logs in
// lesson_fuzz\<mode>_<seed> of the program's working folder.
#include <gtest/gtest.h>

#include <windows.h>
#include <psapi.h>

#include <ctype.h>
#include <stdio.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <memory>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "client_log.h"
#include "comparison_windows.h"
#include "file_dialogs/material_steps.h"
#include "files/whole_file.h"
#include "globals.h"
#include "guided_learner.h"
#include "layers_panel_scene.h"
#include "lesson_generator.h"
#include "marks/round_wnd.h"
#include "overlay_access.h"
#include "overlay_pictures.h"
#include "overlay_resource_ids.h"
#include "picture_click_scene.h"
#include "screen_capture.h"
#include "step_panel/step_panel.h"
#include "bubble/line_tip_wnd.h"
#include "watchers.h"
#include "web_test_support.h"
#include "lesson_run_support.h"
#include "material_folder_scene.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

// One generated lesson to run: its seed and mode.
struct LessonRun {
    uint32_t seed;
    LessonMode mode;
};

// The suite's fixed set: short runs of both modes that stay within the
// suite's time on two cores. Seeds that found faults the product still has
// are kept out (see the README's lesson fuzzing). Demonstration seed 3 has a
// Ctrl drag that starts under the key-cap hint, seed 7 an eye click at the
// screen's left edge under its own bubble: it runs in an entry of its own
// beside the others (LUMORA_FUZZ_SEEDS=7), since with it the set's entry
// took more than five minutes.
const uint32_t kSuiteDemoSeeds[] = {3, 21};
const uint32_t kSuiteGuidedSeeds[] = {12};
// More demonstration seeds that found faults now mended, in an entry of
// their own beside the set above (LUMORA_FUZZ_REGRESSION=1), which would
// not fit the entry's time with them: seed 28 has a drag into another
// document that ends the demonstration in its second step, seed 60 a
// lighting step with no filter open to confirm, seed 15 the dialog opened
// by the options bar's button and its sides typed by a DIALOG_EDIT_2 (the
// text once went to the window under a stale pointer, the main window);
// seed 14, a short demonstration of the first set, moved here when the
// dialog's steps put into seed 7 and itself took that set beyond its time.
// The second entry (LUMORA_FUZZ_REGRESSION=2) holds 15 and 14, and seed
// 172, whose menu item the learner takes over: the rewind closes its menu,
// the rerun goes back to the title, and each new start was taken over again
// and counted anew, for ever. The third (LUMORA_FUZZ_REGRESSION=3) holds
// seed 61, whose last step, a brush value step with no brush panel on the
// screen, went back to the step that opens the panel, 18 steps earlier, ten
// times, past the lesson's 600 s; and seed 174, whose learner's late hand
// took over a drag in a floating dialog that leaves the main window enabled:
// the rewind's Ctrl+D went into the dialog.
const uint32_t kRegressionDemoSeeds[] = {28, 60};
const uint32_t kRegressionDemoSeeds2[] = {15, 14, 172};
const uint32_t kRegressionDemoSeeds3[] = {61, 174};
// Guided seeds that found faults now mended, in an entry of their own
// (LUMORA_FUZZ_REGRESSION=guided): seed 11 confirms its dialog, whose left
// edge is nearer the screen's than the teacher's screenshot is wide, beside
// that screenshot (it once covered the dialog).
const uint32_t kRegressionGuidedSeeds[] = {11};
const int kSuiteBadPercent = 10;
// The scenes of the guided coverage run.
const uint32_t kCoverageSeeds[] = {12};
// A short lesson (ten records) when every record is bad.
const uint32_t kWhollyBadSeed = 42;
// The replayed lesson: a short demonstration that opens a dialog through
// the options bar's button, types two values into its fields and confirms it.
const uint32_t kReplaySeed = 109;

// The longest a step may run before its tail has logged its time (a step
// that hangs logs nothing): what its kind's retreats and pauses add up to at
// worst (a control never found is looked for ten times, with the retreats
// between), plus what the learner spends on it. A step that ends is held to
// its own figures (CostBroken).
DWORD StepBoundMs(const GeneratedStep& step, LessonMode mode)
{
    DWORD ms = 60000;
    if (step.kind == "M,S" || step.kind == "M,M") ms = 150000;
    if (mode == LessonMode::Guided) ms += step.learnerDelayMs + step.wrongActions * 4000 + 10000;
    return ms;
}

// A step's time as its tail logs it: "step N took T ms: paused P ms (the
// learner's time L ms), the runner's own cost C ms" (T = P + L + C).
struct StepCostLine {
    int number = 0;
    int tookMs = 0, pausedMs = 0, learnerMs = 0, ownMs = 0;
};
bool ParseStepCost(const std::string& line, StepCostLine& cost)
{
    const size_t at = line.find("]step ");
    return at != std::string::npos &&
           sscanf(line.c_str() + at + 1,
                  "step %d took %d ms: paused %d ms (the learner's time %d ms), the runner's own cost %d ms",
                  &cost.number, &cost.tookMs, &cost.pausedMs, &cost.learnerMs, &cost.ownMs) == 5;
}

// A guided step ends this long at most after the learner's right action was
// sent (its input takes a second or two at a person's pace, then the step's
// closing pauses).
const int kRightActionEndsStepMs = 15000;

// The runner's own work in a step (searches, reading the panel, its moves
// between pauses) stays well under this, on a slow machine too.
const int kOwnCostLimitMs = 20000;

// What is wrong with an ended step's time, or "": the runner's own cost
// beyond the limit, or the step's time as the test saw it beyond its pauses,
// the learner's time and what the scripted learner spent, plus that limit
// (time the step's clock did not count).
std::string CostBroken(const StepCostLine& cost, DWORD seenMs, const GeneratedStep& step, LessonMode mode)
{
    const std::string figures = " (took " + std::to_string(cost.tookMs) + " ms: paused " +
                                std::to_string(cost.pausedMs) + " ms, the learner's " + std::to_string(cost.learnerMs) +
                                " ms, own cost " + std::to_string(cost.ownMs) + " ms)";
    if (cost.ownMs > kOwnCostLimitMs)
        return "the runner's own cost in the step is beyond " + std::to_string(kOwnCostLimitMs / 1000) + " s" + figures;
    const int scripted = mode == LessonMode::Guided ? 500 + step.learnerDelayMs + step.wrongActions * 1200 : 0;
    const long long allowed = (long long)cost.pausedMs + cost.learnerMs + scripted + kOwnCostLimitMs;
    if ((long long)seenMs > allowed)
        return "the step ran " + std::to_string(seenMs) + " ms, beyond its pauses, the learner's time and " +
               std::to_string(kOwnCostLimitMs / 1000) + " s" + figures;
    // A step that waits for nothing never waits for the learner.
    if (step.learner == LearnerAction::Watch && cost.learnerMs > 0)
        return "the step waits for nothing, yet counted the learner's time" + figures;
    return "";
}

struct StepSeen {
    int number = 0;  // 1-based
    DWORD startedAt = 0;
    size_t editorLines = 0;
    // The editor's log lines when the step before ended: the checks at a
    // step's start (a box in front) run before it logs that it runs.
    size_t inputFrom = 0;
    std::streamoff logFrom = 0;
    bool ended = false;  // its tail has logged its time
    // The step runs again after a later step went back to it (a retreat to
    // the step that opens what it needs): what it did the first time stays.
    bool again = false;
    int nudges = 0;      // the learner's clicks on a step left waiting
    DWORD actedAt = 0;   // when a guided step got the learner's right action (0: not yet)
};

// xdotool's arguments for keys ("ctrl+s") pressed one after the other, held
// a moment as a person's fingers hold them, and let go in reverse order.
std::string HeldAWhile(const std::string& keys, const char* seconds = "0.15")
{
    std::vector<std::string> names;
    for (size_t from = 0;;) {
        const size_t plus = keys.find('+', from);
        names.push_back(keys.substr(from, plus - from));
        if (plus == std::string::npos) break;
        from = plus + 1;
    }
    std::string args;
    for (const std::string& n : names) args += "keydown " + n + " ";
    args += std::string("sleep ") + seconds;
    for (size_t i = names.size(); i-- > 0;) args += " keyup " + names[i];
    return args;
}

// A visible dialog box of this program with a button that answers it (a
// message box waiting for an answer): its title.
BOOL CALLBACK FindOwnDialog(HWND wnd, LPARAM found)
{
    DWORD pid = 0;
    GetWindowThreadProcessId(wnd, &pid);
    char cls[32] = "";
    GetClassNameA(wnd, cls, sizeof cls);
    if (pid != GetCurrentProcessId() || !IsWindowVisible(wnd) || strcmp(cls, "#32770")) return TRUE;
    // A box's buttons answer it (IDOK to IDNO); the teacher's pictures are
    // dialogs too, with a button of their own that slides them aside.
    bool answers = false;
    for (HWND b = FindWindowExA(wnd, nullptr, "Button", nullptr); b && !answers;
         b = FindWindowExA(wnd, b, "Button", nullptr))
        answers = GetDlgCtrlID(b) >= IDOK && GetDlgCtrlID(b) <= IDNO;
    if (!answers) return TRUE;
    // Read without a message: the box's thread may be the one that waits.
    WCHAR title[128] = L"";
    InternalGetWindowText(wnd, title, 128);
    char text[256] = "";
    WideCharToMultiByte(CP_ACP, 0, title, -1, text, sizeof text, nullptr, nullptr);
    *reinterpret_cast<std::string*>(found) = std::string("\"") + text + "\"";
    return FALSE;
}
std::string OwnDialogWaiting()
{
    std::string found;
    EnumWindows(FindOwnDialog, (LPARAM)&found);
    return found;
}

struct Resources {
    DWORD gdi = 0, user = 0, handles = 0, windows = 0;
    SIZE_T privateBytes = 0;
};
BOOL CALLBACK CountOwnWindow(HWND wnd, LPARAM count)
{
    DWORD pid = 0;
    GetWindowThreadProcessId(wnd, &pid);
    if (pid == GetCurrentProcessId()) ++*reinterpret_cast<DWORD*>(count);
    return TRUE;
}
Resources Now()
{
    Resources r;
    GetProcessHandleCount(GetCurrentProcess(), &r.handles);
    EnumWindows(CountOwnWindow, (LPARAM)&r.windows);
    r.gdi = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    r.user = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    PROCESS_MEMORY_COUNTERS_EX counters = {};
    counters.cb = sizeof counters;
    if (GetProcessMemoryInfo(GetCurrentProcess(), (PROCESS_MEMORY_COUNTERS*)&counters, sizeof counters))
        r.privateBytes = counters.PrivateUsage ? counters.PrivateUsage : counters.PagefileUsage;  // Wine: no PrivateUsage
    return r;
}

// The lines of text around `part`'s first line (a few before, more after).
std::string LinesAround(const std::string& text, const std::string& part, int before = 3, int after = 12)
{
    std::vector<std::string> lines;
    size_t from = 0;
    while (from < text.size()) {
        size_t end = text.find('\n', from);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(from, end - from);
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
        if (!line.empty()) lines.push_back(line.substr(0, 300));
        from = end + 1;
    }
    size_t at = 0;
    while (at < lines.size() && lines[at].find(part) == std::string::npos) ++at;
    if (at == lines.size()) at = lines.size() > (size_t)after ? lines.size() - after : 0;
    std::string out;
    for (size_t i = at > (size_t)before ? at - before : 0; i < lines.size() && i < at + after; ++i)
        out += "    | " + lines[i] + "\n";
    return out;
}

// A press of the editor's input log ("lbuttondown 10 20 Photoshop",
// "keydown 83 PSFloatC", "mousewheel -120 5 5 Photoshop"): the window class
// it went to, or "" for a line of another kind. Releases are left out: one
// may trail the step that pressed.
std::string PressedClass(const std::string& line)
{
    static const char* const presses[] = {"lbuttondown ", "rbuttondown ", "lbuttondblclk ", "mousewheel ", "keydown ",
                                          "char "};
    for (const char* p : presses)
        if (line.compare(0, strlen(p), p) == 0) {
            const size_t last = line.find_last_of(' ');
            return line.substr(last + 1);
        }
    return "";
}

// The field of the scene's dialog whose text a line of the editor's log
// gives ("panelfield 0 <field> <text>"), or -1.
int DialogFieldOf(const std::string& line)
{
    int field = -1;
    return sscanf(line.c_str(), "panelfield 0 %d", &field) == 1 ? field : -1;
}

// What a demonstration of a good record left undone, or "": a line of its
// `demoSees` the editor never logged during the step; for a field's text,
// one that is not the field's last text then.
std::string DemoSeesMissing(const std::vector<std::string>& stepLog, const GeneratedStep& s)
{
    for (const std::string& want : s.demoSees) {
        const int field = DialogFieldOf(want);
        std::string seen;
        bool found = false;
        for (const std::string& line : stepLog) {
            if (field >= 0 && DialogFieldOf(line) == field) seen = line;
            found = found || line == want;
        }
        if (field >= 0 && seen != want)
            return "the dialog's field " + std::to_string(field) + " does not hold the step's value at its end (\"" +
                   want + "\" expected, " + (seen.empty() ? std::string("no text typed") : "\"" + seen + "\"") + ")";
        if (field < 0 && !found) return "the editor never logged \"" + want + "\" during the step";
    }
    return "";
}

// A dialog drag drags in the floating dialog that is open, whichever it is
// (an earlier menu item's may be): its presses there are its own, while its
// record names no dialog and the lesson opened none for it.
bool DragsInTheOpenDialog(const GeneratedStep& s) { return s.kind == "M,MOVE_DI" || s.kind == "M,MOVE_DI_LEAD"; }

// What is wrong with the input the editor got during a step, or "": a press
// in a step whose control is not on the screen; a press on the scene's
// dialog, or text typed into its fields, in a step whose record does not
// name it (a dialog drag's presses aside) or is bad (its dialog is not
// open), looked for among its first ownLines lines (those logged before
// the next step surely started); in a demonstration's first run
// of a step, and in a guided step the learner acted in, a good
// dialog-confirm record that did not press its dialog (its "确定"), and a
// good record of the dialog's fields or button that left them without its
// values or the dialog unopened (run again, the step finds its dialog
// closed by its first run).
std::string InputOffTheStepsWindows(const std::vector<std::string>& stepLog, size_t ownLines, const GeneratedStep& s,
                                    LessonMode mode, bool again, bool learnerActed)
{
    bool pressedDialog = false;
    for (size_t i = 0; i < stepLog.size(); ++i) {
        const std::string& line = stepLog[i];
        if (i >= ownLines) {
            pressedDialog = pressedDialog || (PressedClass(line) == kSceneDialogClass && line.compare(0, 12, "lbuttondown ") == 0);
            continue;
        }
        if (DialogFieldOf(line) >= 0 && (!s.namesDialog || !s.onScreen))
            return "the dialog's fields got text (" + line + ") in a step " +
                   (s.namesDialog ? "whose bad record has no dialog open" : "that does not name the dialog");
        const std::string cls = PressedClass(line);
        if (cls.empty()) continue;
        if (s.offScreen && line.find("buttondown") != std::string::npos)
            return "the editor got a press (" + line + ") in a step whose control is not on the screen";
        if (cls != kSceneDialogClass) continue;
        if (DragsInTheOpenDialog(s) && line.find("button") != std::string::npos) continue;
        if (!s.namesDialog) return "the editor's dialog got input (" + line + ") in a step that does not name it";
        if (!s.onScreen) return "the editor's dialog got input (" + line + ") in a step whose bad record has no dialog open";
        pressedDialog = pressedDialog || line.compare(0, 12, "lbuttondown ") == 0;
    }
    if (again || !s.onScreen || (mode != LessonMode::Demonstration && !learnerActed)) return "";
    if (s.kind == "M,S_DI" && !pressedDialog) return "the dialog-confirm step did not press its dialog's \"确定\"";
    return DemoSeesMissing(stepLog, s);
}

// The editor's input log as a replay must repeat it: without the lines that
// depend on timing (the moves of a drag, each as the mouse messages came;
// a menu's idle moment; tick counts) and with a key's repeats while held
// (as long as the hold lasted) taken as one press.
std::vector<std::string> TimingFreeInput(const std::vector<std::string>& log)
{
    std::vector<std::string> input;
    for (std::string line : log) {
        const size_t tick = line.find(" @");
        if (tick != std::string::npos) line.erase(tick);
        if (line.compare(0, 12, "canvas move ") == 0 || line == "menu idle" || line.compare(0, 6, "ready ") == 0)
            continue;
        if (line.compare(0, 8, "keydown ") == 0 && !input.empty() && input.back() == line) continue;
        input.push_back(line);
    }
    return input;
}

// The pointer moved to `p`, `rest` (a rest: " sleep 0.3"), a left click.
std::string ClickInput(ScreenPoint p, const char* rest)
{
    return "mousemove " + std::to_string(p.x) + " " + std::to_string(p.y) + rest + " click 1";
}

}  // namespace

class LessonFuzz : public PictureClickScene {
protected:
    static void SetUpTestSuite()
    {
        PictureClickScene::SetUpTestSuite();
        UseSlotFolder();
        WriteLayerRowTemplates();
        // The comparison window's frame and buttons, for the teacher's
        // screenshots of the dialog steps.
        WriteShadowPieces();
        WriteTeacherButtonPictures();
        CreateDirectoryA("lesson_fuzz", nullptr);
    }
    void SetUp() override
    {
        PictureClickScene::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        MakeShortcutHint();
        messageAnswer_ = 2;
    }
    void TearDown() override
    {
        PictureClickScene::TearDown();  // asks the guide's threads to stop
        if (watcher_) {
            WaitForSingleObject(watcher_, 5000);
            CloseHandle(watcher_);
        }
    }
    // The editor's dialog watcher, as the client runs it beside a lesson: it
    // closes a teacher's screenshot with the dialog it stands beside. A stop
    // between lessons ends it; the next lesson starts it again.
    void StartDialogWatcher()
    {
        if (watcher_ && WaitForSingleObject(watcher_, 0) == WAIT_TIMEOUT) return;
        if (watcher_) CloseHandle(watcher_);
        watcher_ = CreateThread(nullptr, 0, PhotoshopDialogWatcher, nullptr, 0, nullptr);
    }
    HANDLE watcher_ = nullptr;

    struct Verdict {
        bool passed = true;
        int step = 0;  // the step the broken property names (0: the lesson)
        std::string property;
        std::string logAround;
    };

    // Runs one generated lesson to its end; prints its verdict line.
    Verdict RunLesson(uint32_t seed, LessonMode mode, int badPercent)
    {
        return RunLesson(GenerateLesson(seed, mode, badPercent, ScreenWidth(), ScreenHeight()));
    }
    // Each run's lesson to its end, its verdict line printed; the test fails
    // when one did not pass.
    void RunEach(const std::vector<LessonRun>& runs, int badPercent)
    {
        int failed = 0;
        for (const LessonRun& run : runs) {
            if (!RunLesson(run.seed, run.mode, badPercent).passed) ++failed;
            if (HasFatalFailure()) return;
        }
        EXPECT_EQ(0, failed) << "see the lesson-fuzz lines above";
    }
    // A coverage lesson of each coverage seed at both paces, each reporting
    // to the web service as its own user (uid and the pace's letter).
    void RunCoverage(const std::string& uid, GeneratedLesson (*make)(uint32_t, bool, int, int))
    {
        int failed = 0;
        for (uint32_t seed : kCoverageSeeds)
            for (const bool atOnce : {false, true}) {
                reportUid_ = uid + std::to_string(seed) + (atOnce ? "a" : "p");
                if (!RunLesson(make(seed, atOnce, ScreenWidth(), ScreenHeight())).passed) ++failed;
                if (HasFatalFailure()) return;
            }
        EXPECT_EQ(0, failed) << "see the lesson-fuzz lines above";
    }
    Verdict RunLesson(const GeneratedLesson& lesson)
    {
        const uint32_t seed = lesson.seed;
        const LessonMode mode = lesson.mode;
        const std::string name =
            std::string(ModeName(mode)) + (lesson.atOnce ? "_at_once_" : "_") + std::to_string(seed);
        const std::string keep = "lesson_fuzz\\" + name;
        Verdict v = Run(lesson, name);
        StopLeftovers();
        if (!v.passed) {
            CreateDirectoryA(keep.c_str(), nullptr);
            ReplaceWholeFile((keep + "\\lesson.ini").c_str(), LessonScript(lesson));
            ReplaceWholeFile((keep + "\\scene.ini").c_str(), lesson.scene.scenario);
            ReplaceWholeFile((keep + "\\steps.txt").c_str(), StepPlan(lesson));
            ReplaceWholeFile((keep + "\\client.log").c_str(), ClientLogSince(logStart_));
            CopyFileA(editor_.LogPath().c_str(), (keep + "\\editor.log").c_str(), FALSE);
        }
        editorInput_ = TimingFreeInput(editor_.LogLines());
        editor_.Stop();
        std::string line = "lesson-fuzz: seed " + std::to_string(seed) + " " + ModeName(mode) +
                           (lesson.atOnce ? " at once " : " ") +
                           std::to_string(lesson.steps.size()) + " steps: ";
        if (v.passed) {
            line += "passed";
        } else {
            line += "FAILED: " + v.property;
            if (v.step > 0 && v.step <= (int)lesson.steps.size()) {
                const GeneratedStep& s = lesson.steps[v.step - 1];
                line += "\n  step " + std::to_string(v.step) + ": vesk" + std::to_string(v.step) + "=" +
                        s.record.substr(0, 160) + (s.bad.empty() ? "" : "  (bad: " + s.bad + ")");
            }
            line += "\n  kept in " + keep + "\n  the client's log around it:\n" + v.logAround;
        }
        printf("%s\n", line.c_str());
        fflush(stdout);
        return v;
    }

private:
    // A lesson that failed midway may still run: its thread is stopped, its
    // overlays hidden and the learner's keys let go before the next lesson.
    void StopLeftovers()
    {
        if (!done_) {
            RequestGuideStop();
            PumpClassLibraryUntil([&] { return done_.load(); }, 60000);
            ResetGuideStop();
        }
        LearnerInput("keyup shift keyup ctrl keyup alt keyup space mouseup 1");
        if (HWND bubble = FindStepBubble()) ShowWindow(bubble, SW_HIDE);
        frame_.ShowWindow(SW_HIDE);
        otherFrame_.ShowWindow(SW_HIDE);
        if (hint_) hint_->ShowWindow(SW_HIDE);
    }

    Verdict Fail(int step, const std::string& property, const std::string& logPart)
    {
        Verdict v;
        v.passed = false;
        v.step = step;
        v.property = property;
        v.logAround = LinesAround(ClientLogSince(logStart_), logPart);
        return v;
    }

    Verdict Run(const GeneratedLesson& lesson, const std::string& name)
    {
        logStart_ = ClientLogSize();
        WriteSceneTemplates(lesson.scene);
        if (lesson.scene.gradientPreset) {
            WritePrivateProfileStringA("渐变工具2", std::to_string(lesson.scene.gradientPreset).c_str(),
                                       lesson.scene.gradientPresetName.c_str(), ".\\button_name.ini");
            WritePrivateProfileStringA(nullptr, nullptr, nullptr, ".\\button_name.ini");
        }
        for (const LessonScene::ButtonName& b : lesson.scene.buttonNames)
            WritePrivateProfileStringA(b.section.c_str(), std::to_string(b.number).c_str(), b.name.c_str(),
                                       ".\\button_name.ini");
        if (!lesson.scene.buttonNames.empty()) WritePrivateProfileStringA(nullptr, nullptr, nullptr, ".\\button_name.ini");
        // The Place dialog's way of placing a picture, for this lesson only.
        if (lesson.scene.placeByDialog) WritePrivateProfileStringA("open_pic", "open_pic", "1", ".//open_pic.ini");
        else DeleteFileA(".//open_pic.ini");
        for (const GeneratedStep& s : lesson.steps)
            if (!s.teacherPicture.empty() && !WriteTeacherScreenshot(runner_.screenshot_dir.GetString() + s.teacherPicture))
                return Fail(0, "the teacher's screenshot " + s.teacherPicture + " could not be written", "");
        if (!UseDictionary(lesson.scene.dictionary.c_str())) return Fail(0, "the dictionary could not be made", "");
        UseLayersPanelGeometry(lesson.scene.panelLeft, lesson.scene.panelTop);
        ResetLessonGlobals();
        if (!lesson.scene.materialFile.empty()) {
            char here[MAX_PATH] = "";
            GetCurrentDirectoryA(MAX_PATH, here);  // the run's own folder
            UseCourseMaterial(std::string(here) + "\\data", "课程A", lesson.scene.materialFile.c_str());
        }
        if (!StartEditor("fuzz_" + name, lesson.scene.scenario)) return Fail(0, "the stand-in editor did not start", "");
        WriteLesson(Records(lesson));
        const LessonMode mode = lesson.mode;
        atOnce_ = lesson.atOnce;
        lesson_ = &lesson;
        takenOverSteps_.clear();
        watchedBubbles_.clear();
        if (mode == LessonMode::Demonstration) {
            Demonstrate();
        } else {
            g_bRadio = 0;
            WarpCursor(5, ScreenHeight() - 40);
        }
        messages_.clear();
        editor_.ClearLog();
        StartDialogWatcher();
        StartLessonAt(0);

        // Follows the lesson from the client's log, checking at each step's start.
        StepSeen current;
        int highestStarted = 0;  // the highest step number that has started
        std::vector<std::pair<size_t, int>> stepStarts;  // the editor's log lines when each step started
        std::streamoff read = logStart_;
        std::string pending;
        const size_t total = lesson.steps.size();
        Verdict v;
        bool learnerDone = false;
        std::vector<int> dispatches(total + 1, 0);  // each step's "runs:" lines
        size_t lastEndLines = 0;  // the editor's log lines when the last step's tail logged its time
        // The editor's log lines counted just before the last read of the
        // client's log and the one before it: input the editor logged before
        // a read that showed no next step's start came before that start.
        size_t linesBeforeThisRead = 0, linesBeforeLastRead = 0;
        const bool watchesBubbles = std::any_of(lesson.steps.begin(), lesson.steps.end(),
                                                [](const GeneratedStep& s) { return !s.bubbleSays.empty(); });
        const auto nextStepStarted = [&] { return (pending + ClientLogSince(read)).find("runs:") != std::string::npos; };
        const auto onStepEnd = [&](int ended, bool tailLogged) -> bool {
            // A key or button held now is the step's only while the next
            // step has not started (its own presses come after its start).
            std::string held = tailLogged ? HeldInput() : std::string();
            // A step that ends on the learner's own press logs its end while
            // the release is still on its way: it comes through the editor's
            // input queue after the hook has answered for the press.
            if (!held.empty() && current.actedAt)
                PumpClassLibraryUntil([&] { return (held = HeldInput()).empty() || nextStepStarted(); }, 3000);
            if (!held.empty() && !nextStepStarted()) {
                v = Fail(ended, held + " held at the step's end", "step " + std::to_string(ended) + " runs");
                return false;
            }
            // So is the Layers-panel lock: a step that keeps it stalls every
            // later step that reads the panel.
            if (tailLogged && !LayerLockFree() && !nextStepStarted()) {
                v = Fail(ended, "the Layers-panel lock is held at the step's end", "step " + std::to_string(ended) + " took");
                return false;
            }
            const GeneratedStep& s = lesson.steps[ended - 1];
            // A coverage step waits for the learner: one that ends before the
            // learner's right action passed over what the learner was to do.
            if (!reportUid_.empty() && s.learner != LearnerAction::None && s.learner != LearnerAction::Watch &&
                s.bad.empty() && !current.actedAt) {
                v = Fail(ended, "the step ended before the learner's right action", "step " + std::to_string(ended) + " runs");
                return false;
            }
            if (current.actedAt && !s.editorSees.empty()) {
                const std::vector<std::string> log = editor_.LogLines();
                if (std::find(log.begin() + std::min(current.editorLines, log.size()), log.end(), s.editorSees) == log.end()) {
                    v = Fail(ended, "the step ended, yet the editor never logged \"" + s.editorSees +
                                        "\": the learner's right action missed the control",
                             "step " + std::to_string(ended) + " runs");
                    return false;
                }
            }
            const std::vector<std::string> log = editor_.LogLines();
            const size_t from = std::min(current.inputFrom, log.size());
            const std::vector<std::string> stepLog(log.begin() + from, log.end());
            // The step's input log runs to now, for what the step must have
            // sent; what it must not have sent is looked for only in the lines
            // logged before the next step surely started. A quick step's end
            // and the next one's start can come in one read, and the next
            // step's first press be logged before this check.
            size_t ownEnd = log.size();
            if (!tailLogged || nextStepStarted())
                ownEnd = (!tailLogged || pending.find("runs:") != std::string::npos) ? linesBeforeLastRead
                                                                                       : linesBeforeThisRead;
            const size_t ownLines = ownEnd > from ? std::min(ownEnd, log.size()) - from : 0;
            std::string broken = InputOffTheStepsWindows(stepLog, ownLines, s, s.mode, current.again, current.actedAt != 0);
            if (broken.empty() && s.kind == "M,S_DI" && s.onScreen && !current.again) {
                if (OwnLog(ended).find("is not on the screen") != std::string::npos)
                    broken = "a good dialog-confirm record did not find its dialog";
            }
            if (broken.empty() && tailLogged && !s.logSays.empty() &&
                OwnLog(ended).find(s.logSays) == std::string::npos)
                broken = "the step that waits for nothing did not log \"" + s.logSays + "\"";
            if (!broken.empty()) {
                v = Fail(ended, broken, "step " + std::to_string(ended) + " runs");
                return false;
            }
            return true;
        };
        bool ok = true;
        const auto follow = [&]() -> bool {
            linesBeforeLastRead = linesBeforeThisRead;
            linesBeforeThisRead = editor_.LogLines().size();
            const std::string fresh = ClientLogSince(read);
            read += (std::streamoff)fresh.size();
            pending += fresh;
            size_t nl;
            while ((nl = pending.find('\n')) != std::string::npos) {
                const std::string line = pending.substr(0, nl);
                pending.erase(0, nl + 1);
                // The step's tail logs its time as its last act: the check
                // comes before the next step's own input.
                const int ended = StepNumberOf(line, "took");
                if (ended > 0 && ended == current.number && !current.ended) {
                    current.ended = true;
                    lastEndLines = editor_.LogLines().size();
                    if (!(ok = onStepEnd(ended, true))) return true;
                    StepCostLine cost;
                    const std::string broken =
                        ParseStepCost(line, cost)
                            ? CostBroken(cost, GetTickCount() - current.startedAt, lesson.steps[ended - 1],
                                         lesson.steps[ended - 1].mode)
                            : "the step's tail logged no pauses and cost: " + line.substr(0, 200);
                    if (!broken.empty()) {
                        v = Fail(ended, broken, "step " + std::to_string(ended) + " took");
                        ok = false;
                        return true;
                    }
                }
                const int n = StepNumberOf(line, "runs:");
                if (n > 0 && n <= (int)total) ++dispatches[n];
                if (n <= 0 || (n == current.number && !current.ended)) continue;
                if (current.number > 0 && !current.ended && !(ok = onStepEnd(current.number, false))) return true;
                const bool tailBefore = current.number == 0 || current.ended;
                current = StepSeen();
                current.number = n;
                current.again = n < highestStarted;
                highestStarted = std::max(highestStarted, n);
                current.startedAt = GetTickCount();
                current.editorLines = editor_.LogLines().size();
                current.inputFrom = tailBefore ? std::min(lastEndLines, current.editorLines) : current.editorLines;
                stepStarts.push_back({current.editorLines, n});
                current.logFrom = read;
                learnerDone = false;
            }
            if (watchesBubbles) NoteWatchedBubbles(lesson);
            if (done_) return true;
            if (current.number > 0 && current.number <= (int)total) {
                const GeneratedStep& s = lesson.steps[current.number - 1];
                if (GetTickCount() - current.startedAt > StepBoundMs(s, s.mode)) {
                    v = Fail(current.number, "the step did not end within " + std::to_string(StepBoundMs(s, s.mode) / 1000) + " s",
                             "step " + std::to_string(current.number) + " runs");
                    ok = false;
                    return true;
                }
                const std::string box = s.mode == LessonMode::Demonstration
                                            ? (messages_.empty() ? OwnDialogWaiting() : messages_.front())
                                            : std::string();
                if (!box.empty()) {
                    v = Fail(current.number, "a box waits for an answer in a demonstration: " + box,
                             "step " + std::to_string(current.number) + " runs");
                    ok = false;
                    return true;
                }
                if (!learnerDone) {
                    learnerDone = true;
                    if (!Learn(s, current, v)) {
                        ok = false;
                        return true;
                    }
                }
                // A guided step the learner took rightly ends on that action:
                // no nudge stands in for an action the step did not see.
                if (current.actedAt && !current.ended &&
                    GetTickCount() - current.actedAt > (DWORD)kRightActionEndsStepMs) {
                    v = Fail(current.number,
                             "the step still waits " + std::to_string(kRightActionEndsStepMs / 1000) +
                                 " s after the learner's right action (" + OverlaysNow() + ")",
                             "step " + std::to_string(current.number) + " runs");
                    ok = false;
                    return true;
                }
                // Some steps wait for the learner in a demonstration too (an
                // empty place of a panel, a gallery's frames): a step still
                // waiting with its frame or bubble up a while after the
                // learner's part gets what a person would do then.
                const DWORD waited = GetTickCount() - current.startedAt;
                if (!current.actedAt && waited > 12000u * (current.nudges + 1) && current.nudges < 3) {
                    ++current.nudges;
                    if (FramePlaced())
                        ClickFrame(Frame());
                    else if (BubbleShown())
                        ClickAt(20, ScreenHeight() - 60);
                }
            }
            return false;
        };
        const DWORD lessonBound = 600000;
        if (!PumpClassLibraryUntil(follow, lessonBound) && ok)
            return Fail(current.number, "the lesson did not end within 600 s", "step " + std::to_string(current.number) + " runs");
        if (!ok) return v;
        if (!Finished(60000)) return Fail(current.number, "the runner's thread did not end", "");
        if (current.number > 0 && !current.ended && !onStepEnd(current.number, true)) return v;
        if (end_ != RunnerState::LessonEnd)
            return Fail(current.number, std::string("the loop ended at ") + RunnerStateName(end_) + ", not the lesson end",
                        "step " + std::to_string(current.number) + " runs");
        // The coverage lessons hold no record out of its ranges and no
        // learner's action asks for a step again: each step is dispatched
        // once (a run of equal shortcut records is taught as one step).
        if (!reportUid_.empty())
            for (size_t n = 1; n <= total; ++n)
                if (dispatches[n] > 1)
                    return Fail((int)n, "the step was dispatched " + std::to_string(dispatches[n]) + " times",
                                "step " + std::to_string(n) + " runs");
        // Each step that waits for nothing ran once (none passed over before
        // it ran), and showed its bubble when it has one.
        for (size_t n = 1; n <= total; ++n)
            if (lesson.steps[n - 1].learner == LearnerAction::Watch && dispatches[n] != 1)
                return Fail((int)n, "the step that waits for nothing was dispatched " + std::to_string(dispatches[n]) + " times",
                            "step " + std::to_string(n));
        // The last step's bubble comes as the loop ends.
        const auto bubblesSeen = [&] {
            NoteWatchedBubbles(lesson);
            for (size_t n = 1; n <= total; ++n)
                if (!lesson.steps[n - 1].bubbleSays.empty() && !watchedBubbles_.count((int)n)) return false;
            return true;
        };
        PumpClassLibraryUntil(bubblesSeen, 3000);
        for (size_t n = 1; n <= total; ++n)
            if (!lesson.steps[n - 1].bubbleSays.empty() && !watchedBubbles_.count((int)n))
                return Fail((int)n, "the step that waits for nothing never showed its bubble \"" +
                                        lesson.steps[n - 1].bubbleSays + "\"",
                            "step " + std::to_string(n) + " runs");
        // The lesson end as the runner's thread runs it after the last step,
        // with the launcher's user id when the web service is there to take
        // the report.
        messages_.clear();
        const std::string uid = reportUid_.empty() ? "" : reportUid_ + std::to_string(GetTickCount());
        RunnerState after;
        {
            const CString coursePath = g_CoursePath.Get();
            std::unique_ptr<LauncherSharedText> shared;
            if (!uid.empty()) {
                UseLocalService();
                g_CoursePath = "35/1011/38/1090";
                shared.reset(new LauncherSharedText(("1," + uid).c_str()));
            }
            after = ::LessonEnd(runner_);
            g_CoursePath = coursePath;
        }
        if (after != RunnerState::Finished) return Fail(0, "the lesson end did not finish", "lesson finished");
        if (!uid.empty() && !SignedReportOfAHundred(uid))
            return Fail(0, "the web service got no signed report of process=100 for the finished lesson", "lesson");
        const std::string log = ClientLogSince(logStart_);
        if (log.find("lesson finished: the last step has run") == std::string::npos)
            return Fail(0, "the lesson end logged no finished lesson", "lesson");
        if (messages_.size() != 1 || messages_[0].find("引导部分结束") == std::string::npos)
            return Fail(0, "the lesson end showed no end message", "lesson finished");
        // Keys the editor got pressed are let go by the end; a key left down
        // names the step during which the editor got its press.
        const std::vector<std::string> editorLog = editor_.LogLines();
        std::vector<size_t> downAt(256, SIZE_MAX);
        for (size_t i = 0; i < editorLog.size(); ++i) {
            int vk = 0;
            if (sscanf(editorLog[i].c_str(), "keydown %d", &vk) == 1 && vk > 0 && vk < 256) downAt[vk] = i;
            if (sscanf(editorLog[i].c_str(), "keyup %d", &vk) == 1 && vk > 0 && vk < 256) downAt[vk] = SIZE_MAX;
            // A menu of the editor's that opens takes the keys' releases
            // into its own loop, on a window the log does not watch.
            if (editorLog[i].compare(0, 10, "menu open ") == 0)
                for (size_t& at : downAt) at = SIZE_MAX;
        }
        for (int vk = 1; vk < 256; ++vk) {
            if (downAt[vk] == SIZE_MAX) continue;
            int step = 0;
            for (const auto& start : stepStarts)
                if (start.first <= downAt[vk]) step = start.second;
            return Fail(step, "the editor got key " + std::to_string(vk) + " pressed during this step and never let go",
                        "step " + std::to_string(step) + " runs");
        }
        if (!LayerLockFree()) return Fail(0, "the Layers-panel lock is held after the lesson's end", "lesson finished");
        return Verdict();
    }

    // The learner's part of a guided step (and a demonstration's takeover):
    // false with the verdict when a property broke.
    bool Learn(const GeneratedStep& s, StepSeen& step, Verdict& v)
    {
        const std::string runs = "step " + std::to_string(step.number) + " runs";
        if (s.takeover) {
            // The learner takes a step over once: its reruns (and the steps
            // they go back to) are left to the demonstration.
            if (!takenOverSteps_.insert(step.number).second) return true;
            // The learner moves the mouse while the teacher works; should the
            // step be handed over, the learner clicks its frame.
            PumpClassLibraryFor(400);
            // Each takeover at a new pixel: a hand never comes back to the
            // exact pixel it left, so the guide takes no move there for one.
            const int nth = ++takeovers_;
            LearnerInput("mousemove " + std::to_string(ScreenWidth() / 3 + 7 * (nth % 9)) + " " +
                         std::to_string(ScreenHeight() / 2 + 5 * (nth % 4)));
            if (PumpClassLibraryUntil([&] { return FramePlaced() || StepMovedOn(step); }, 8000) && !StepMovedOn(step))
                ClickFrame(Frame());
            return true;
        }
        if (s.learner == LearnerAction::None) return true;
        if (s.learner == LearnerAction::ClickFrameHolding) return LearnHolding(s, step, v);
        if (s.learner == LearnerAction::RightClickCanvas) return LearnRightClick(s, step, v);
        if (s.learner == LearnerAction::FillDialog) return LearnFillDialog(s, step, v);
        if (s.learner == LearnerAction::FillFields) return LearnFillFields(s, step, v);
        if (s.learner == LearnerAction::ConfirmBesideTeacher) return LearnBesideTeacher(s, step, v);
        if (s.learner == LearnerAction::TypeValues) return LearnTypeValues(s, step, v);
        if (s.learner == LearnerAction::DragFrame) return LearnDragFrame(s, step, v);
        if (s.learner == LearnerAction::ChooseFromList) return LearnChooseFromList(s, step, v);
        if (s.learner == LearnerAction::ChooseThenSetBesideTeacher) return LearnChooseThenSetBesideTeacher(s, step, v);
        if (s.learner == LearnerAction::ClickBare) return LearnClickBare(s, step, v);
        if (s.learner == LearnerAction::DragHolding) return LearnDragHolding(s, step, v);
        if (s.learner == LearnerAction::DragToOtherTab) return LearnDragToOtherTab(s, step, v);
        if (s.learner == LearnerAction::DoubleClickPoint) return LearnDoubleClickPoint(s, step, v);
        if (s.learner == LearnerAction::DoubleClickFrame) return LearnDoubleClickFrame(s, step, v);
        if (s.learner == LearnerAction::ChooseFromSubmenu) return LearnChooseFromSubmenu(s, step, v);
        if (s.learner == LearnerAction::ChooseFile) return LearnChooseFile(s, step, v);
        if (s.learner == LearnerAction::Watch) return LearnWatching(s, step);
        if (s.learner == LearnerAction::ConfirmBesideLighting) return LearnBesideLighting(s, step, v);
        if (s.learner == LearnerAction::ChooseFramedThenConfirm) return LearnFramedThenConfirm(s, step, v);
        const bool framed = s.learner == LearnerAction::ClickFrame || s.learner == LearnerAction::RenameFramed;
        if (framed) {
            // A record with a bad value may still name a control on the
            // screen: the learner clicks a frame when one comes.
            const bool placed = PumpClassLibraryUntil([&] { return FramePlaced() || StepMovedOn(step); }, 30000);
            if (StepMovedOn(step)) return true;
            if (!placed) return !s.onScreen || Broke(v, step.number, "no frame on a control the scene shows", runs);
        } else if (!PumpClassLibraryUntil([&] { return HintShown() || done_ || StepMovedOn(step); }, 30000)) {
            return Broke(v, step.number, "no shortcut hint", runs);
        }
        if (done_ || StepMovedOn(step)) return true;
        // Only a record in its ranges is held to end on the right action.
        const bool heldToEnd = s.bad.empty();
        if (atOnce_) {
            LearnAtOnce(s, step.number);
            if (heldToEnd) step.actedAt = GetTickCount();
            return true;
        }
        // The step's checker is watching by then; the screenshot as the
        // learner reads it: a wrong click may close the bubble.
        ReadTheStep(s, step);
        for (int i = 0; i < s.wrongActions; ++i) {
            if (framed)
                ClickAt(20, ScreenHeight() - 60);  // a bare place of the editor
            else
                LearnerInput(HeldAWhile("q"));
            PumpClassLibraryFor(1200);
            if (StepMovedOn(step)) return Broke(v, step.number, "a wrong action of the learner ended the step", runs);
        }
        if (framed && !FrameShown()) return true;  // the step ended meanwhile
        if (s.learner == LearnerAction::ClickFrame) {
            ClickFrame(Frame());
        } else if (s.learner == LearnerAction::RenameFramed) {
            const CPoint at = Frame().CenterPoint();
            LearnerInput(RenameInput(at.x, at.y, s.typed, false));
        } else {
            for (int i = ShortcutPresses(step.number); i > 0; --i) {
                LearnerInput(HeldAWhile(s.keys));
                if (i > 1) PumpClassLibraryFor(1000);  // the hint lights its caps for a while after a press
            }
        }
        if (heldToEnd) step.actedAt = GetTickCount();
        return true;
    }
    // A click with a key held: the key hint comes first, the frame once the
    // key is down; the wrong click (the key held) on a bare place, then the
    // frame's, the key let go right after it.
    bool LearnHolding(const GeneratedStep& s, StepSeen& step, Verdict& v)
    {
        const std::string runs = "step " + std::to_string(step.number) + " runs";
        if (!PumpClassLibraryUntil([&] { return HintShown() || StepMovedOn(step); }, 30000))
            return Broke(v, step.number, "no key hint", runs);
        if (StepMovedOn(step)) return true;
        if (!atOnce_) {
            ReadTheStep(s, step);
        }
        LearnerInput("keydown " + s.keys);
        if (!PumpClassLibraryUntil([&] { return FramePlaced() || StepMovedOn(step); }, 30000)) {
            LearnerInput("keyup " + s.keys);
            return Broke(v, step.number, "no frame once the hint's key is held", runs);
        }
        if (!atOnce_) {
            // The frame and the bubble come once the keys are held: the
            // step as the learner sees it then.
            PumpClassLibraryFor(500);
            SaveStepShot(s, step);
        }
        const std::string bare = "mousemove 20 " + std::to_string(ScreenHeight() - 60) + " click 1";
        const CPoint at = Frame().CenterPoint();
        const std::string right = "mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) +
                                  (atOnce_ ? " click 1" : " sleep 0.3 click 1 sleep 0.2") + " keyup " + s.keys;
        if (atOnce_) {
            LearnerInput(s.wrongActions ? bare + " " + right : right);
        } else {
            for (int i = 0; i < s.wrongActions; ++i) {
                LearnerInput(bare);
                PumpClassLibraryFor(1200);
                if (StepMovedOn(step)) {
                    LearnerInput("keyup " + s.keys);
                    return Broke(v, step.number, "a wrong action of the learner ended the step", runs);
                }
            }
            LearnerInput(right);
        }
        if (s.bad.empty()) step.actedAt = GetTickCount();
        return true;
    }
    // At a person's pace, the moment the learner takes to read the step;
    // the screenshot for the report's run is taken then.
    void ReadTheStep(const GeneratedStep& s, const StepSeen& step)
    {
        PumpClassLibraryFor(500 + s.learnerDelayMs);
        SaveStepShot(s, step);
    }
    void SaveStepShot(const GeneratedStep& s, const StepSeen& step)
    {
        if (!reportUid_.empty()) SaveScreenshot(ShotName(step.number, s.kind), WholeScreen());
    }
    // At a person's pace, the step's wrong inputs one after another: none
    // may end the step, and after each `gone` names what it took away of
    // what must stay ("" for nothing). False, the verdict broken, at the
    // first that does either.
    bool WrongInputsLeaveTheStep(const GeneratedStep& s, StepSeen& step, Verdict& v, const std::string& input,
                                 const std::function<const char*()>& gone)
    {
        const std::string runs = "step " + std::to_string(step.number) + " runs";
        for (int i = 0; i < s.wrongActions; ++i) {
            LearnerInput(input);
            PumpClassLibraryFor(1200);
            if (StepMovedOn(step)) return Broke(v, step.number, "a wrong action of the learner ended the step", runs);
            const std::string taken = gone();
            if (!taken.empty())
                return Broke(v, step.number, "a wrong action of the learner took " + taken + " away", runs);
        }
        return true;
    }
    // A step whose bubble asks for the action: once the bubble is up, the
    // wrong input and then the right one, in one go or at a person's pace;
    // the bubble stays through each wrong input.
    bool LearnAtTheBubble(const GeneratedStep& s, StepSeen& step, Verdict& v, const std::string& wrong,
                          const std::string& rightAtOnce, const std::string& rightPaced)
    {
        const std::string runs = "step " + std::to_string(step.number) + " runs";
        if (!PumpClassLibraryUntil([&] { return BubbleShown() || StepMovedOn(step); }, 30000))
            return Broke(v, step.number, "no bubble asks for the learner's action", runs);
        if (StepMovedOn(step)) return true;
        if (atOnce_) {
            LearnerInput((s.wrongActions ? wrong + " " : "") + rightAtOnce);
        } else {
            ReadTheStep(s, step);
            if (!WrongInputsLeaveTheStep(s, step, v, wrong, [&] { return BubbleShown() ? "" : "the bubble"; }))
                return false;
            LearnerInput(rightPaced);
        }
        if (s.bad.empty()) step.actedAt = GetTickCount();
        return true;
    }
    // A right click on the canvas after a wrong left click on a bare place;
    // the next step takes an item of the context menu it opens.
    bool LearnRightClick(const GeneratedStep& s, StepSeen& step, Verdict& v)
    {
        const std::string bare = "mousemove 20 " + std::to_string(ScreenHeight() - 60) + " click 1";
        return LearnAtTheBubble(s, step, v, bare, RightClickInput(s.atX, s.atY, true),
                                RightClickInput(s.atX, s.atY, false));
    }
    // A click on a bare place after a stray key (any click there is right).
    bool LearnClickBare(const GeneratedStep& s, StepSeen& step, Verdict& v)
    {
        const std::string at = "mousemove " + std::to_string(s.atX) + " " + std::to_string(s.atY);
        return LearnAtTheBubble(s, step, v, HeldAWhile("q"), at + " click 1",
                                at + " sleep 0.3 click 1");
    }
    // A double click at the point the step marks, after a wrong click on a
    // bare place: the round highlight and the bubble must stand on the point
    // the record names (its offset from the view's corner) before the
    // learner aims. The wrong press takes the bubble away, as any press on
    // the editor does; the highlight stays on the point.
    bool LearnDoubleClickPoint(const GeneratedStep& s, StepSeen& step, Verdict& v)
    {
        const std::string runs = "step " + std::to_string(step.number) + " runs";
        const auto marked = [&] {
            CRoundWnd* round = g_RoundWnd;
            RECT r;
            const POINT at = {s.atX, s.atY};
            return round && round->m_hWnd && IsWindowVisible(round->m_hWnd) && GetWindowRect(round->m_hWnd, &r) &&
                   PtInRect(&r, at);
        };
        if (!PumpClassLibraryUntil([&] { return (marked() && BubbleShown()) || StepMovedOn(step); }, 30000))
            return Broke(v, step.number, "no round highlight and bubble on the point the record names", runs);
        if (StepMovedOn(step)) return true;
        const std::string wrong = "mousemove " + std::to_string(s.wrongAt.x) + " " + std::to_string(s.wrongAt.y) + " click 1";
        if (atOnce_) {
            LearnerInput((s.wrongActions ? wrong + " " : "") + DoubleClickInput({s.atX, s.atY}, true));
        } else {
            ReadTheStep(s, step);
            if (!WrongInputsLeaveTheStep(s, step, v, wrong, [&] { return marked() ? "" : "the round highlight"; }))
                return false;
            LearnerInput(DoubleClickInput({s.atX, s.atY}, false));
        }
        if (s.bad.empty()) step.actedAt = GetTickCount();
        return true;
    }
    // A double click on the framed place of a row (a style line), after a
    // wrong double click on a bare place of the editor: the frame stays up
    // through it.
    bool LearnDoubleClickFrame(const GeneratedStep& s, StepSeen& step, Verdict& v)
    {
        const std::string runs = "step " + std::to_string(step.number) + " runs";
        if (!PumpClassLibraryUntil([&] { return FramePlaced() || StepMovedOn(step); }, 30000))
            return Broke(v, step.number, "no frame on the row's place", runs);
        if (StepMovedOn(step)) return true;
        const CPoint at = Frame().CenterPoint();
        const ScreenPoint bare = {20, ScreenHeight() - 60};
        if (atOnce_) {
            LearnerInput((s.wrongActions ? DoubleClickInput(bare, true) + " " : "") + DoubleClickInput({at.x, at.y}, true));
        } else {
            ReadTheStep(s, step);
            if (!WrongInputsLeaveTheStep(s, step, v, DoubleClickInput(bare, false),
                                         [&] { return FramePlaced() ? "" : "the frame"; }))
                return false;
            LearnerInput(DoubleClickInput({at.x, at.y}, false));
        }
        step.actedAt = GetTickCount();
        return true;
    }
    // A file dialog's file: a wrong click on a bare place of the dialog (the
    // step waits on, its bubble up), then the file's row clicked and the
    // dialog's button.
    bool LearnChooseFile(const GeneratedStep& s, StepSeen& step, Verdict& v)
    {
        return LearnAtTheBubble(s, step, v, ClickInput(s.wrongAt, ""),
                                ClickInput(s.fields[0], "") + " sleep 0.05 " + ClickInput(s.confirm, ""),
                                ClickInput(s.fields[0], " sleep 0.3") + " sleep 0.6 " + ClickInput(s.confirm, " sleep 0.3"));
    }
    // The lighting filter set beside the teacher's picture: once the
    // picture is up, a click on the filter's other button (the picture
    // stays), then its "确定", which takes the picture away.
    bool LearnBesideLighting(const GeneratedStep& s, StepSeen& step, Verdict& v)
    {
        const std::string runs = "step " + std::to_string(step.number) + " runs";
        const auto pictureUp = [] {
            const HWND picture = FindLightingPicture();
            return picture && IsWindowVisible(picture);
        };
        // The filter's button there: its dialog may come after the picture.
        const auto buttonUp = [&] {
            char cls[16] = "";
            GetClassNameA(WindowFromPoint(POINT{s.confirm.x, s.confirm.y}), cls, sizeof cls);
            return !strcmp(cls, "Button");
        };
        if (!PumpClassLibraryUntil([&] { return (pictureUp() && BubbleShown() && buttonUp()) || StepMovedOn(step); },
                                   30000))
            return Broke(v, step.number, "no teacher's picture of the lighting filter, bubble and filter dialog", runs);
        if (StepMovedOn(step)) return true;
        if (atOnce_) {
            LearnerInput((s.wrongActions ? ClickInput(s.wrongAt, "") + " " : "") + ClickInput(s.confirm, ""));
        } else {
            ReadTheStep(s, step);
            if (!WrongInputsLeaveTheStep(s, step, v, ClickInput(s.wrongAt, " sleep 0.3"),
                                         [&] { return pictureUp() ? "" : "the teacher's picture"; }))
                return false;
            LearnerInput(ClickInput(s.confirm, " sleep 0.3"));
        }
        step.actedAt = GetTickCount();
        return true;
    }
    // A framed entry of a dialog and the dialog's button: once the frame is
    // up, a click on a bare place of the dialog (the frame stays), then the
    // frame clicked and the button.
    bool LearnFramedThenConfirm(const GeneratedStep& s, StepSeen& step, Verdict& v)
    {
        const std::string runs = "step " + std::to_string(step.number) + " runs";
        if (!PumpClassLibraryUntil([&] { return FramePlaced() || StepMovedOn(step); }, 30000))
            return Broke(v, step.number, "no frame on the dialog's entry", runs);
        if (StepMovedOn(step)) return true;
        const CPoint framed = Frame().CenterPoint();
        const ScreenPoint entry = {framed.x, framed.y};
        if (atOnce_) {
            LearnerInput((s.wrongActions ? ClickInput(s.wrongAt, "") + " " : "") + ClickInput(entry, "") + " sleep 0.05 " +
                         ClickInput(s.confirm, ""));
        } else {
            ReadTheStep(s, step);
            if (!WrongInputsLeaveTheStep(s, step, v, ClickInput(s.wrongAt, " sleep 0.3"),
                                         [&] { return FrameShown() ? "" : "the frame"; }))
                return false;
            LearnerInput(ClickInput(entry, " sleep 0.3") + " sleep 0.6 " + ClickInput(s.confirm, " sleep 0.3"));
        }
        step.actedAt = GetTickCount();
        return true;
    }
    // A command two levels down the open menu: once the submenu's parent is
    // framed, the pointer rested on the item beside it (the frame and the
    // bubble stay), then on the frame, which opens the submenu; once the
    // command is framed there, right of the parent, a click on it.
    bool LearnChooseFromSubmenu(const GeneratedStep& s, StepSeen& step, Verdict& v)
    {
        const std::string runs = "step " + std::to_string(step.number) + " runs";
        if (!PumpClassLibraryUntil([&] { return (FramePlaced() && BubbleShown()) || StepMovedOn(step); }, 30000))
            return Broke(v, step.number, "no frame and bubble on the submenu's parent", runs);
        if (StepMovedOn(step)) return true;
        const CRect parent = Frame();
        const CPoint at = parent.CenterPoint();
        const std::string wrong = "mousemove " + std::to_string(at.x + s.wrongAt.x) + " " + std::to_string(at.y + s.wrongAt.y);
        const std::string rest = "mousemove " + std::to_string(at.x) + " " + std::to_string(at.y);
        if (atOnce_) {
            LearnerInput(s.wrongActions ? wrong + " " + rest : rest);
        } else {
            ReadTheStep(s, step);
            const auto gone = [&] { return !FramePlaced() ? "the frame" : !BubbleShown() ? "the bubble" : ""; };
            if (!WrongInputsLeaveTheStep(s, step, v, wrong, gone)) return false;
            LearnerInput("sleep 0.3 " + rest);
        }
        // The submenu opens right of the parent, its frame overlapping the parent's a little.
        const auto commandFramed = [&] { return FramePlaced() && Frame().CenterPoint().x > parent.right; };
        if (!PumpClassLibraryUntil([&] { return commandFramed() || StepMovedOn(step); }, 15000)) {
            const CRect f = Frame();
            return Broke(v, step.number,
                         "no frame on the command in the submenu, right of the parent's at " + std::to_string(parent.left) +
                             "," + std::to_string(parent.top) + "-" + std::to_string(parent.right) + "," +
                             std::to_string(parent.bottom) + " (the frame at " + std::to_string(f.left) + "," +
                             std::to_string(f.top) + "-" + std::to_string(f.right) + "," + std::to_string(f.bottom) +
                             (FramePlaced() ? ", placed; " : ", not placed; ") + OverlaysNow() + ")",
                         runs);
        }
        if (StepMovedOn(step)) return true;
        if (!atOnce_) PumpClassLibraryFor(400);
        const CPoint command = Frame().CenterPoint();
        LearnerInput("mousemove " + std::to_string(command.x) + " " + std::to_string(command.y) +
                     (atOnce_ ? " click 1" : " sleep 0.3 click 1"));
        step.actedAt = GetTickCount();
        return true;
    }
    // The dialog's fields: a wrong value typed into the first (the step waits
    // on), then every field filled and the dialog confirmed.
    bool LearnFillDialog(const GeneratedStep& s, StepSeen& step, Verdict& v)
    {
        return LearnAtTheBubble(s, step, v, WrongFieldInput(s.fields[0]),
                                FillFieldsInput(s.fields, s.values, s.confirm, true),
                                FillFieldsInput(s.fields, s.values, s.confirm, false));
    }
    // The same, the dialog left open for the confirmation step after it.
    bool LearnFillFields(const GeneratedStep& s, StepSeen& step, Verdict& v)
    {
        return LearnAtTheBubble(s, step, v, WrongFieldInput(s.fields[0]), FieldsInput(s.fields, s.values, true),
                                FieldsInput(s.fields, s.values, false));
    }
    // The value boxes: a wrong value typed into the first (the step waits
    // on), then each box's value typed, Tab after it, Enter after the last.
    bool LearnTypeValues(const GeneratedStep& s, StepSeen& step, Verdict& v)
    {
        return LearnAtTheBubble(s, step, v, WrongFieldInput(s.fields[0]), ValueBoxesInput(s.fields, s.values, true),
                                ValueBoxesInput(s.fields, s.values, false));
    }
    // A row or mask dragged onto its framed drop place (the dashed place
    // between rows, a panel button): once both frames are up, a wrong drag of
    // the framed row onto a bare place of the canvas (the step goes on
    // waiting with its frames and bubble back up), then the right drag, with
    // the step's keys held (from the key hint on, when one asks for them).
    bool LearnDragFrame(const GeneratedStep& s, StepSeen& step, Verdict& v)
    {
        const std::string runs = "step " + std::to_string(step.number) + " runs";
        const auto framesUp = [&] { return FramePlaced() && OtherFrameShown(); };
        // The step's keys asked for by a hint before the frames go down at
        // the hint and stay down through both drags.
        const bool hinted = !s.keys.empty() && PumpClassLibraryUntil([&] { return HintShown() || framesUp() || StepMovedOn(step); }, 30000) &&
                            !framesUp() && !StepMovedOn(step);
        if (hinted) {
            if (!atOnce_) ReadTheStep(s, step);
            LearnerInput("keydown " + s.keys);
        }
        if (!PumpClassLibraryUntil([&] { return framesUp() || StepMovedOn(step); }, 30000))
            return Broke(v, step.number, "no frames on the row and its drop place", runs);
        if (StepMovedOn(step)) return true;
        const auto point = [](const CPoint& p) { return ScreenPoint{p.x, p.y}; };
        const auto right = [&](const std::string& drag) { return hinted ? drag + " keyup " + s.keys : Holding(s.keys, drag); };
        const ScreenPoint bare = {20, ScreenHeight() - 60};
        if (atOnce_) {
            // The wrong drag pressed a few pixels off the right one's press:
            // two presses at one pixel within the double-click time are a
            // double click, no drag.
            const ScreenPoint from = point(Frame().CenterPoint()), to = point(OtherFrame().CenterPoint());
            const ScreenPoint wrongFrom = {from.x, from.y - 6};
            LearnerInput(s.wrongActions ? DragInput(wrongFrom, bare, true) + " " + right(DragInput(from, to, true))
                                        : right(DragInput(from, to, true)));
        } else {
            ReadTheStep(s, step);
            for (int i = 0; i < s.wrongActions; ++i) {
                LearnerInput(DragInput(point(Frame().CenterPoint()), bare, false));
                PumpClassLibraryUntil([&] { return framesUp() || StepMovedOn(step); }, 5000);
                if (StepMovedOn(step)) return Broke(v, step.number, "a wrong action of the learner ended the step", runs);
                if (!framesUp()) return Broke(v, step.number, "the frames did not come back after a wrong drag", runs);
                if (!BubbleShown()) return Broke(v, step.number, "a wrong action of the learner took the bubble away", runs);
            }
            LearnerInput(right(DragInput(point(Frame().CenterPoint()), point(OtherFrame().CenterPoint()), false)));
        }
        step.actedAt = GetTickCount();
        return true;
    }
    // A canvas drag with keys held: the keys pressed at the key hint that
    // waits for them (a "before" drag; the second of two with the drag),
    // else held only for the right drag;
    // the wrong drag without the keys a few pixels off the right one (or,
    // with no keys or those held since the hint, on a bare place of the
    // editor); the
    // right drag from the bubble's place, the keys let go; then the step
    // panel's Done, which the learner's first press brought up.
    bool LearnDragHolding(const GeneratedStep& s, StepSeen& step, Verdict& v)
    {
        const std::string runs = "step " + std::to_string(step.number) + " runs";
        if (!PumpClassLibraryUntil([&] { return HintShown() || BubbleShown() || StepMovedOn(step); }, 30000))
            return Broke(v, step.number, "no key hint or bubble", runs);
        if (StepMovedOn(step)) return true;
        const bool hinted = !BubbleShown();
        if (hinted) {
            if (!atOnce_) ReadTheStep(s, step);
            InputToEditor(editor_.MainWindow(), "keydown " + s.hintKeys);
            // (A broken lesson's keys are let go before the next one.)
            if (!PumpClassLibraryUntil([&] { return BubbleShown() || StepMovedOn(step); }, 30000))
                return Broke(v, step.number, "no bubble once the hint's keys are held", runs);
        }
        const ScreenPoint from = s.fields[0], to = s.fields[1];
        const ScreenPoint bare = {20, ScreenHeight() - 60};
        const std::string wrong = hinted || s.keys.empty() ? DragInput(bare, {bare.x + 40, bare.y + 10}, atOnce_)
                                                           : DragInput({from.x, from.y + 8}, {to.x, to.y + 8}, atOnce_);
        // The keys the hint did not ask for go down with the drag.
        const std::string right =
            s.keys.empty() ? DragInput(from, to, atOnce_)
                           : (hinted && s.hintKeys == s.keys ? "" : "keydown " + s.keys + " ") +
                                 DragInput(from, to, atOnce_) + " keyup " + s.keys;
        // The keys go to the editor, as a person's go to the window in front.
        const auto hand = [&](const std::string& input) {
            return s.keys.empty() ? LearnerInput(input) : InputToEditor(editor_.MainWindow(), input);
        };
        if (atOnce_) {
            hand(wrong + " " + right);
        } else {
            if (!hinted) ReadTheStep(s, step);
            // The press takes the bubble away, as every press on the editor.
            if (!WrongInputsLeaveTheStep(s, step, v, wrong, [] { return ""; })) return false;
            hand(right);
        }
        POINT done{};
        if (!PumpClassLibraryUntil([&] { return StepPanelDone(done) || StepMovedOn(step); }, 15000))
            return Broke(v, step.number, "no Done on the step panel after the learner's drag", runs);
        if (StepMovedOn(step)) return true;  // held as ended before the learner's right action
        if (!atOnce_) PumpClassLibraryFor(300);
        // A hand reaches Done after the editor has taken the drag's release.
        PumpClassLibraryUntil([&] { return (LastLearnerInputEnded() && EditorTookRelease(s, step)) || StepMovedOn(step); },
                              10000);
        if (StepMovedOn(step)) return true;
        StepPanelDone(done);
        ClickAt(done.x, done.y);
        step.actedAt = GetTickCount();
        return true;
    }
    // Whether the editor has handled the release of the step's right drag at
    // its end point. Until then it holds the mouse (its canvas captures it
    // from the press): a click meant for the step panel goes to the canvas.
    bool EditorTookRelease(const GeneratedStep& s, const StepSeen& step)
    {
        const std::string up =
            "canvas up " + std::to_string(s.fields[1].x) + " " + std::to_string(s.fields[1].y) + " ";
        const std::vector<std::string> log = editor_.LogLines();
        return std::any_of(log.begin() + std::min(step.editorLines, log.size()), log.end(),
                           [&](const std::string& line) { return line.compare(0, up.size(), up) == 0; });
    }
    // A drag into the other document: the announcement's next-step line
    // clicked, Ctrl held at its hint (without the move tool), then once the
    // tabs are framed a drag let go where it started (it moved nothing), and
    // the drag onto the other tab, held there a moment as Photoshop wants,
    // back and let go in the canvas; Ctrl let go.
    bool LearnDragToOtherTab(const GeneratedStep& s, StepSeen& step, Verdict& v)
    {
        const std::string runs = "step " + std::to_string(step.number) + " runs";
        if (!PumpClassLibraryUntil([&] { return NextStepLine() || StepMovedOn(step); }, 30000))
            return Broke(v, step.number, "no announcement with its next-step line", runs);
        if (StepMovedOn(step)) return true;
        if (!atOnce_) ReadTheStep(s, step);
        POINT line{};
        NextStepLine(&line);
        ClickAt(line.x, line.y);
        const auto framed = [&] { return OtherFrameShown() && BubbleShown() && !NextStepLine(); };
        if (!PumpClassLibraryUntil([&] { return HintShown() || framed() || StepMovedOn(step); }, 30000))
            return Broke(v, step.number, "no Ctrl hint or framed tabs after the announcement", runs);
        if (StepMovedOn(step)) return true;
        LearnerInput("keydown " + s.keys);
        if (!PumpClassLibraryUntil([&] { return framed() || StepMovedOn(step); }, 30000))
            return Broke(v, step.number, "no framed tabs once Ctrl is held", runs);
        if (StepMovedOn(step)) return true;
        const ScreenPoint from = s.fields[0], tab = s.fields[1], release = s.fields[2];
        // Pressed away from the right drag's press: two presses at one pixel
        // within the double-click time are a double click, no drag.
        const std::string stays = DragInput({from.x + 40, from.y + 40}, {from.x + 120, from.y - 20}, atOnce_);
        const std::string pace = atOnce_ ? " sleep 0.1 " : " sleep 0.3 ";
        const auto MoveTo = [](ScreenPoint p) { return "mousemove " + std::to_string(p.x) + " " + std::to_string(p.y); };
        // The other document comes to the front while the pointer rests on
        // its tab: the step looks for it every 200 ms.
        const std::string onto = MoveTo(from) + pace + "mousedown 1" + pace + MoveTo({from.x - 100, 300}) + pace +
                                 MoveTo(tab) + " sleep 1.5 " + MoveTo(release) + pace + "mouseup 1 keyup " + s.keys;
        LearnerInput(stays);
        if (!PumpClassLibraryUntil([&] { return LogHasSince(step, "never brought the other document") || StepMovedOn(step); }, 10000) ||
            StepMovedOn(step))
            return Broke(v, step.number, "a drag let go where it started ended the step", runs);
        if (!PumpClassLibraryUntil([&] { return framed() || StepMovedOn(step); }, 10000))
            return Broke(v, step.number, "the tabs were not framed again after a drag let go where it started", runs);
        LearnerInput(onto);
        step.actedAt = GetTickCount();
        return true;
    }
    // The announcement's next-step line showing now, at `at` (screen).
    static bool NextStepLine(POINT* at = nullptr)
    {
        CLineTipWnd* bubble = CLineTipWnd::Instance();
        if (!bubble || !bubble->GetHWND() || !IsWindowVisible(bubble->GetHWND())) return false;
        KiteLib::CControlUI* line = bubble->m_Manager.FindControl("next_step_line");
        if (!line || !line->IsVisible()) return false;
        const RECT r = line->GetPos();
        if (at) {
            *at = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
            ClientToScreen(bubble->GetHWND(), at);
        }
        return true;
    }
    bool LogHasSince(const StepSeen& step, const char* text)
    {
        return ClientLogSince(step.logFrom ? step.logFrom : logStart_).find(text) != std::string::npos;
    }
    // The step panel's Done showing now, at `at` (screen).
    static bool StepPanelDone(POINT& at)
    {
        CXGWnd* panel = CXGWnd::Instance();
        if (!panel || !panel->GetHWND() || !IsWindowVisible(panel->GetHWND())) return false;
        for (const char* name : {"bottom_btn_wancheng", "top_btn_wancheng"}) {
            KiteLib::CControlUI* done = panel->m_Manager.FindControl(name);
            if (!done || !done->IsVisible()) continue;
            const RECT r = done->GetPos();
            if (r.right <= r.left || r.bottom <= r.top) continue;
            at = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
            ClientToScreen(panel->GetHWND(), &at);
            return true;
        }
        return false;
    }
    // A drop-down: once its frame is up, a wrong click on a bare place of
    // the editor (the frame stays; the press may close the bubble, as with
    // every framed click), a click on the frame, and
    // once the list is open and its item framed, a click on that frame.
    bool LearnChooseFromList(const GeneratedStep& s, StepSeen& step, Verdict& v)
    {
        const std::string runs = "step " + std::to_string(step.number) + " runs";
        if (!PumpClassLibraryUntil([&] { return (FramePlaced() && BubbleShown()) || StepMovedOn(step); }, 30000))
            return Broke(v, step.number, "no frame and bubble on the drop-down", runs);
        if (StepMovedOn(step)) return true;
        const std::string bare = "mousemove 20 " + std::to_string(ScreenHeight() - 60) + " click 1";
        const auto frameClick = [&](const char* rest) {
            const CPoint at = Frame().CenterPoint();
            return "mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + rest + " click 1";
        };
        if (atOnce_) {
            LearnerInput(s.wrongActions ? bare + " " + frameClick("") : frameClick(""));
        } else {
            ReadTheStep(s, step);
            if (!WrongInputsLeaveTheStep(s, step, v, bare, [&] { return FrameShown() ? "" : "the frame"; }))
                return false;
            LearnerInput(frameClick(" sleep 0.3"));
        }
        // The list (or the button's menu) opens under the pointer; its
        // item's row is framed then.
        HWND list = nullptr;
        const auto itemFramed = [&] {
            list = FindWindowA("ComboLBox", nullptr);
            if (!list || !IsWindowVisible(list)) list = FindWindowA("#32768", nullptr);
            CRect l, f = Frame();
            return list && IsWindowVisible(list) && GetWindowRect(list, &l) && FramePlaced() && f.top >= l.top - 4 &&
                   f.bottom <= l.bottom + 4;
        };
        if (!PumpClassLibraryUntil([&] { return itemFramed() || StepMovedOn(step); }, 15000))
            return Broke(v, step.number, "no frame on the item in the drop-down's open list", runs);
        if (StepMovedOn(step)) return true;
        if (!atOnce_) PumpClassLibraryFor(400);
        LearnerInput(frameClick(atOnce_ ? "" : " sleep 0.3"));
        step.actedAt = GetTickCount();
        return true;
    }
    // The dialog set after the teacher's screenshot: once the screenshot
    // stands beside the dialog, whole and clear of it, a wrong click on a
    // bare place of the dialog (the screenshot and the bubble stay), then
    // its "确定".
    bool LearnBesideTeacher(const GeneratedStep& s, StepSeen& step, Verdict& v)
    {
        const std::string runs = "step " + std::to_string(step.number) + " runs";
        if (!PumpClassLibraryUntil([&] { return ComparisonShown() || StepMovedOn(step); }, 30000))
            return Broke(v, step.number, "no teacher's screenshot beside the dialog", runs);
        if (StepMovedOn(step)) return true;
        const std::string placed = ComparisonPlaceBroken();
        if (!placed.empty()) return Broke(v, step.number, placed, runs);
        const std::string wrong = "mousemove " + std::to_string(s.wrongAt.x) + " " + std::to_string(s.wrongAt.y) + " click 1";
        const std::string right = !s.fields.empty() ? FillFieldsInput(s.fields, s.values, s.confirm, atOnce_)
                                  : "mousemove " + std::to_string(s.confirm.x) + " " + std::to_string(s.confirm.y) +
                                        (atOnce_ ? " click 1" : " sleep 0.3 click 1");
        if (atOnce_) {
            LearnerInput(s.wrongActions ? wrong + " " + right : right);
        } else {
            ReadTheStep(s, step);
            const auto gone = [&] {
                return !BubbleShown() ? "the bubble" : !ComparisonShown() ? "the teacher's screenshot" : "";
            };
            if (!WrongInputsLeaveTheStep(s, step, v, wrong, gone)) return false;
            LearnerInput(right);
        }
        step.actedAt = GetTickCount();
        return true;
    }
    // A menu item the step frames, whose click opens the dialog set after
    // the teacher's screenshot: the frame clicked (a wrong click would close
    // the menu), then the dialog as LearnBesideTeacher sets it.
    bool LearnChooseThenSetBesideTeacher(const GeneratedStep& s, StepSeen& step, Verdict& v)
    {
        const std::string runs = "step " + std::to_string(step.number) + " runs";
        if (!PumpClassLibraryUntil([&] { return FramePlaced() || StepMovedOn(step); }, 30000))
            return Broke(v, step.number, "no frame on the menu item", runs);
        if (StepMovedOn(step)) return true;
        if (!atOnce_) ReadTheStep(s, step);
        ClickFrame(Frame());
        return LearnBesideTeacher(s, step, v);
    }
    // What the guide shows now and what it keeps, for a step that waits on.
    std::string OverlaysNow()
    {
        return std::string("frame ") + (FrameShown() ? "shown" : "hidden") + ", other frame " +
               (OtherFrameShown() ? "shown" : "hidden") + ", bubble " + (BubbleShown() ? "shown" : "hidden") +
               ", key hint " + (HintShown() ? "shown" : "hidden") +
               ", the bubble kept on clicks " + std::to_string(g_KeepTipOnClick.load()) + ", left button " +
               (g_LeftButtonDown ? "down" : "up") + ", in front " + WindowName(GetForegroundWindow());
    }
    static std::string WindowName(HWND wnd)
    {
        char cls[64] = "", title[128] = "";
        GetClassNameA(wnd, cls, sizeof cls);
        GetWindowTextA(wnd, title, sizeof title);
        return std::string(cls) + " \"" + title + "\"" + (wnd && IsWindowVisible(wnd) ? "" : " (hidden)");
    }
    static bool ComparisonShown()
    {
        const HWND window = FindComparisonWindow();
        return window && IsWindowVisible(window);
    }
    // What is wrong with the teacher's screenshot's place, or "": the
    // picture lies whole on the screen and covers no part of the editor's
    // dialog it stands beside (its drop shadow, mostly clear, may reach past
    // the screen's edge).
    std::string ComparisonPlaceBroken() const
    {
        RECT shot, dialog, overlap;
        if (!GetWindowRect(FindReferencePicture(), &shot)) return "the teacher's screenshot has no picture window";
        const std::string at = " (the picture at " + std::to_string(shot.left) + "," + std::to_string(shot.top) + " " +
                               std::to_string(shot.right - shot.left) + "x" + std::to_string(shot.bottom - shot.top) + ")";
        if (shot.left < 0 || shot.top < 0 || shot.right > ScreenWidth() || shot.bottom > ScreenHeight())
            return "the teacher's screenshot does not lie whole on the screen" + at;
        const HWND floating = FindWindowA(kSceneDialogClass, nullptr);
        if (floating && GetWindowRect(floating, &dialog) && IntersectRect(&overlap, &shot, &dialog))
            return "the teacher's screenshot covers part of the dialog it stands beside" + at;
        return "";
    }
    // As soon as the frame or hint is up: the wrong action and the right
    // one in one go, the keys typed and let go within 200 ms.
    bool LearnAtOnce(const GeneratedStep& s, int number)
    {
        std::string input;
        for (int i = 0; i < s.wrongActions; ++i)
            input += s.learner != LearnerAction::PressKeys
                         ? "mousemove 20 " + std::to_string(ScreenHeight() - 60) + " click 1 "
                         : HeldAWhile("q", "0.02") + " ";
        const CPoint at = Frame().CenterPoint();
        if (s.learner == LearnerAction::ClickFrame) {
            input += "mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " click 1";
        } else if (s.learner == LearnerAction::RenameFramed) {
            input += RenameInput(at.x, at.y, s.typed, true);
        } else {
            for (int i = ShortcutPresses(number); i > 0; --i)
                input += HeldAWhile(s.keys, "0.05") + (i > 1 ? " sleep 0.8 " : "");
        }
        LearnerInput(input);
        return true;
    }
    // A step that waits for nothing: with a bubble, the learner's one wrong
    // click on a bare place once the bubble is up (a press on the editor
    // takes it away), at once or after a person's short pause; without one
    // nothing (the step hands on within milliseconds, before any hand). At
    // a person's pace the screenshot shows the step as the learner reads it.
    bool LearnWatching(const GeneratedStep& s, StepSeen& step)
    {
        if (s.bubbleSays.empty()) {
            if (!atOnce_) SaveStepShot(s, step);
            return true;
        }
        const auto bubbleSeen = [&] {
            NoteWatchedBubbles(*lesson_);
            return watchedBubbles_.count(step.number) != 0;
        };
        if (!PumpClassLibraryUntil([&] { return bubbleSeen() || StepMovedOn(step); }, 5000) || StepMovedOn(step))
            return true;
        if (!atOnce_) {
            PumpClassLibraryUntil([&] { return StepMovedOn(step); }, 300);
            SaveStepShot(s, step);
        }
        if (!StepMovedOn(step)) ClickAt(20, ScreenHeight() - 60);
        return true;
    }
    // The steps that wait for nothing whose bubble is up now: the bubble
    // comes as the step hands on, so it is looked for through the lesson.
    void NoteWatchedBubbles(const GeneratedLesson& lesson)
    {
        if (!BubbleShown()) return;
        const std::string text = ReadTipRectIni().str.GetString();
        for (size_t i = 0; i < lesson.steps.size(); ++i)
            if (!lesson.steps[i].bubbleSays.empty() && text.find(lesson.steps[i].bubbleSays) != std::string::npos)
                watchedBubbles_.insert((int)i + 1);
    }
    // The client's log lines of step `number`'s last run so far, from its
    // start to its time (the log may already hold the next step's; several
    // quick steps may have come in one read).
    std::string OwnLog(int number)
    {
        std::string own = ClientLogSince(logStart_);
        const size_t start = own.rfind("]step " + std::to_string(number) + " runs:");
        own.erase(0, start == std::string::npos ? own.size() : start);
        own.erase(std::min(own.size(), own.find("]step " + std::to_string(number) + " took")));
        return own;
    }
    // The coverage run's screenshot of a step as the learner first reads
    // it: "guided_coverage_07_M_LS_LS".
    std::string ShotName(int number, const std::string& kind) const
    {
        std::string name = shotPrefix_ + std::string(number < 10 ? "0" : "") + std::to_string(number) + "_";
        for (char c : kind) name += isalnum((unsigned char)c) ? c : '_';
        return name;
    }
    // The service's journal holds the lesson's report of a hundred percent
    // for this user, its token good.
    static bool SignedReportOfAHundred(const std::string& uid)
    {
        for (const JournalEntry& e : FetchJournal())
            if (e.path == "/api/soft/part_process" && e.goodToken &&
                e.body.find("&process=100&uid=" + uid + "&") != std::string::npos)
                return true;
        return false;
    }
    // A shortcut record and the equal ones after it are taught as one step
    // whose keys are pressed once for each (fields 1 to 6 equal; the
    // lesson's last record is not counted into a run).
    int ShortcutPresses(int number) const
    {
        const std::vector<GeneratedStep>& steps = lesson_->steps;
        const auto fields = [&](int n) {
            std::vector<std::string> f;
            for (size_t i = 1; i <= 6; ++i) f.push_back(FieldOf(steps[n - 1].record, i));
            return f;
        };
        int presses = 1;
        for (int k = number + 1; k < (int)steps.size() && fields(k) == fields(number); ++k) ++presses;
        return presses;
    }
    static std::string FieldOf(const std::string& record, size_t n)
    {
        size_t from = 0;
        for (size_t i = 0; i < n; ++i) {
            from = record.find(',', from);
            if (from == std::string::npos) return "";
            ++from;
        }
        return record.substr(from, record.find(',', from) - from);
    }
    bool Broke(Verdict& v, int step, const std::string& property, const std::string& around)
    {
        v = Fail(step, property, around);
        return false;
    }
    // The client's log shows another step starting (runs of equal shortcut
    // records are taught as one step), or the lesson's thread has ended.
    bool StepMovedOn(const StepSeen& step)
    {
        if (done_) return true;
        const std::string log = ClientLogSince(step.logFrom ? step.logFrom : logStart_);
        for (size_t at = log.find("runs:"); at != std::string::npos; at = log.find("runs:", at + 1)) {
            const size_t lineStart = log.rfind('\n', at);
            const size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
            const int n = StepNumberOf(log.substr(from, at + 5 - from), "runs:");
            if (n > 0 && n != step.number) return true;
        }
        return false;
    }

    // Each step's kind, bad value and the learner's part, one line each.
    static std::string StepPlan(const GeneratedLesson& lesson)
    {
        std::string plan;
        for (size_t i = 0; i < lesson.steps.size(); ++i) {
            const GeneratedStep& s = lesson.steps[i];
            plan += std::to_string(i + 1) + " " + s.kind + (s.onScreen ? " on screen" : "") +
                    (s.offScreen ? " not on screen" : "") +
                    (s.bad.empty() ? "" : " bad: " + s.bad) + (s.takeover ? " takeover" : "") +
                    (s.mode != lesson.mode ? " guided" : "") +
                    (s.learner == LearnerAction::ClickFrame     ? " learner clicks the frame"
                     : s.learner == LearnerAction::PressKeys    ? " learner presses " + s.keys
                     : s.learner == LearnerAction::RenameFramed ? " learner renames the framed layer " + s.typed
                     : s.learner == LearnerAction::ClickFrameHolding ? " learner clicks the frame holding " + s.keys
                     : s.learner == LearnerAction::RightClickCanvas ? " learner right-clicks the canvas"
                     : s.learner == LearnerAction::FillDialog ? " learner fills the dialog's fields and confirms"
                     : s.learner == LearnerAction::FillFields ? " learner fills the dialog's fields"
                     : s.learner == LearnerAction::ConfirmBesideTeacher ? " learner confirms the dialog beside the teacher's screenshot"
                     : s.learner == LearnerAction::TypeValues ? " learner types the values into their boxes"
                     : s.learner == LearnerAction::DragFrame ? " learner drags the framed row onto its drop place"
                     : s.learner == LearnerAction::ChooseFromList ? " learner opens the drop-down and chooses its item"
                     : s.learner == LearnerAction::ChooseThenSetBesideTeacher
                         ? " learner chooses the framed item and sets its dialog beside the teacher's screenshot"
                     : s.learner == LearnerAction::ClickBare ? " learner clicks a bare place"
                     : s.learner == LearnerAction::DoubleClickFrame ? " learner double-clicks the frame"
                     : s.learner == LearnerAction::ChooseFromSubmenu ? " learner chooses the command in the submenu"
                     : s.learner == LearnerAction::ChooseFile ? " learner chooses the file and opens it"
                                                                : "") +
                    (s.learner != LearnerAction::None ? " after " + std::to_string(s.wrongActions) + " wrong, " +
                                                            std::to_string(s.learnerDelayMs) + " ms"
                                                      : "") +
                    "\r\n";
        }
        return plan;
    }
    static std::vector<std::string> Records(const GeneratedLesson& lesson)
    {
        std::vector<std::string> records;
        for (const GeneratedStep& s : lesson.steps) records.push_back(s.record);
        return records;
    }
    void ResetLessonGlobals()
    {
        g_ContextMenuOpened = 0;
        g_ListJustOpened = 0;
        g_PanelTab = 0;
        g_PaintOnMask = -1;
        g_RollbackWatcherPaused = 0;
        g_DocumentList = CFileInfoArray();
        g_SelectedLayers = CLayerInfoArray();
        runner_.highlight_rect_text = "";
        runner_.handed_to_learner = -1;
        g_PlaceFolderTyped = 0;  // each lesson's Place dialog is pointed at the material folder
    }

    std::streamoff logStart_ = 0;
    bool atOnce_ = false;  // the lesson's learner acts at once
    int takeovers_ = 0;    // the learner's takeovers so far, for a new place each
    std::set<int> takenOverSteps_;  // the steps of the lesson the learner has taken over
    std::set<int> watchedBubbles_;  // the steps that wait for nothing whose bubble was seen
    const GeneratedLesson* lesson_ = nullptr;  // the lesson that runs

protected:
    // The user id the lesson end reports for (a tick count appended), or ""
    // for a run without the web service; the coverage run's, which also
    // keeps screenshots of its steps.
    std::string reportUid_;
    std::string shotPrefix_ = "guided_coverage_";  // the coverage run's screenshots
    std::vector<std::string> editorInput_;  // what the editor got in the last lesson, without its timing
};

namespace {

// The runs asked for in the environment, or the suite's fixed set.
std::vector<LessonRun> AskedRuns(int& badPercent)
{
    badPercent = kSuiteBadPercent;
    const std::string bad = Env("LUMORA_FUZZ_BAD");
    if (!bad.empty()) badPercent = std::max(0, std::min(100, atoi(bad.c_str())));
    std::vector<LessonRun> runs;
    const std::string seeds = Env("LUMORA_FUZZ_SEEDS");
    const std::string mode = Env("LUMORA_FUZZ_MODE");
    if (seeds.empty()) {
        for (uint32_t s : kSuiteDemoSeeds) runs.push_back({s, LessonMode::Demonstration});
        for (uint32_t s : kSuiteGuidedSeeds) runs.push_back({s, LessonMode::Guided});
        return runs;
    }
    unsigned first = 0, last = 0;
    if (sscanf(seeds.c_str(), "%u-%u", &first, &last) < 2) last = first = (unsigned)atoi(seeds.c_str());
    for (unsigned s = first; s <= last; ++s) {
        if (mode != "guided") runs.push_back({s, LessonMode::Demonstration});
        if (mode == "guided" || mode == "both") runs.push_back({s, LessonMode::Guided});
    }
    return runs;
}

}  // namespace

TEST_F(LessonFuzz, GeneratedLessonsRunToTheirEnd)
{
    int badPercent = 0;
    const std::vector<LessonRun> runs = AskedRuns(badPercent);
    RunEach(runs, badPercent);
}

TEST_F(LessonFuzz, RegressionSeedsRunToTheirEnd)
{
    const std::string which = Env("LUMORA_FUZZ_REGRESSION");
    if (which.empty())
        GTEST_SKIP() << "LUMORA_FUZZ_REGRESSION=1, 2 or 3 runs demonstration regression seeds, =guided the guided ones";
    std::vector<LessonRun> runs;
    if (which == "guided")
        for (uint32_t s : kRegressionGuidedSeeds) runs.push_back({s, LessonMode::Guided});
    else if (which == "2")
        for (uint32_t s : kRegressionDemoSeeds2) runs.push_back({s, LessonMode::Demonstration});
    else if (which == "3")
        for (uint32_t s : kRegressionDemoSeeds3) runs.push_back({s, LessonMode::Demonstration});
    else
        for (uint32_t s : kRegressionDemoSeeds) runs.push_back({s, LessonMode::Demonstration});
    RunEach(runs, kSuiteBadPercent);
}

// The guided coverage run (its own suite entry, LUMORA_FUZZ_COVERAGE=1):
// every kind of step the scripted learner acts on, each after a wrong
// action, at a person's pace and at once, in the scenes of a few seeds; each
// lesson must reach its end message with every property kept.

TEST_F(LessonFuzz, GuidedCoverageRunsToItsEndAtBothPaces)
{
    if (Env("LUMORA_FUZZ_COVERAGE").empty()) GTEST_SKIP() << "LUMORA_FUZZ_COVERAGE=1 runs the guided coverage";
    for (const std::string& kind : GeneratedKinds())
        if (const char* reason = UntakenReason(kind)) printf("guided coverage: %s is not taken: %s\n", kind.c_str(), reason);
    RunCoverage("cov", GenerateCoverageLesson);
}

// The second guided coverage run (its own suite entry,
// LUMORA_FUZZ_VALUES_COVERAGE=1): the value steps, each after a wrong value,
// at a person's pace and at once.
TEST_F(LessonFuzz, GuidedValuesCoverageRunsToItsEndAtBothPaces)
{
    if (Env("LUMORA_FUZZ_VALUES_COVERAGE").empty())
        GTEST_SKIP() << "LUMORA_FUZZ_VALUES_COVERAGE=1 runs the guided coverage of the value steps";
    shotPrefix_ = "guided_values_";
    RunCoverage("val", GenerateValuesCoverageLesson);
}

// The guided coverage of the row clicks with keys held (its own suite entry,
// LUMORA_FUZZ_KEYS_COVERAGE=1), each after a wrong click, at both paces.
TEST_F(LessonFuzz, GuidedHeldKeyCoverageRunsToItsEndAtBothPaces)
{
    if (Env("LUMORA_FUZZ_KEYS_COVERAGE").empty())
        GTEST_SKIP() << "LUMORA_FUZZ_KEYS_COVERAGE=1 runs the guided coverage of the row clicks with keys held";
    shotPrefix_ = "guided_keys_";
    RunCoverage("key", GenerateHeldKeyCoverageLesson);
}

// The guided coverage of the canvas drags, each after a wrong drag, at both
// paces: those with no key or one and those with two, each in its own suite
// entry (LUMORA_FUZZ_DRAGS_COVERAGE=1 or 2).
TEST_F(LessonFuzz, GuidedDragsCoverageRunsToItsEndAtBothPaces)
{
    const std::string keys = Env("LUMORA_FUZZ_DRAGS_COVERAGE");
    if (keys.empty())
        GTEST_SKIP() << "LUMORA_FUZZ_DRAGS_COVERAGE=1 (no key or one) or 2 (two keys) runs the guided "
                        "coverage of the canvas drags";
    shotPrefix_ = "guided_drags" + keys + "_";
    RunCoverage("drg" + keys, keys == "2" ? GenerateTwoKeyDragsCoverageLesson : GenerateDragsCoverageLesson);
}

// The guided coverage of the clicks at a point the step marks (its own suite
// entry, LUMORA_FUZZ_CLICKS_COVERAGE=1), each after a wrong click, at both
// paces. The runner's round highlight is the client's, made here.
TEST_F(LessonFuzz, GuidedClicksCoverageRunsToItsEndAtBothPaces)
{
    if (Env("LUMORA_FUZZ_CLICKS_COVERAGE").empty())
        GTEST_SKIP() << "LUMORA_FUZZ_CLICKS_COVERAGE=1 runs the guided coverage of the point clicks";
    shotPrefix_ = "guided_clicks_";
    CRoundWnd round;
    ASSERT_TRUE(round.Create(IDD_ROUND_WND));
    round.ShowWindow(SW_HIDE);
    g_RoundWnd = &round;
    RunCoverage("clk", GenerateClicksCoverageLesson);
    g_RoundWnd = nullptr;
    round.DestroyWindow();
}

// The guided coverage of the steps in the editor's panels and pickers (its
// own suite entry, LUMORA_FUZZ_PANELS_COVERAGE=1), each after a wrong click
// on a bare place, at both paces.
TEST_F(LessonFuzz, GuidedPanelsCoverageRunsToItsEndAtBothPaces)
{
    if (Env("LUMORA_FUZZ_PANELS_COVERAGE").empty())
        GTEST_SKIP() << "LUMORA_FUZZ_PANELS_COVERAGE=1 runs the guided coverage of the panels and pickers";
    shotPrefix_ = "guided_panels_";
    RunCoverage("pnl", GeneratePanelsCoverageLesson);
}

// The guided coverage of the Layers panel's own steps (its own suite entry,
// LUMORA_FUZZ_LAYERS_COVERAGE=1): a style line's double click and eye, the
// mask drags, a row into a group, rows onto the panel's buttons, each after
// one wrong action, at both paces.
TEST_F(LessonFuzz, GuidedLayersCoverageRunsToItsEndAtBothPaces)
{
    if (Env("LUMORA_FUZZ_LAYERS_COVERAGE").empty())
        GTEST_SKIP() << "LUMORA_FUZZ_LAYERS_COVERAGE=1 runs the guided coverage of the Layers panel's steps";
    shotPrefix_ = "guided_layers_";
    RunCoverage("lay", GenerateLayersCoverageLesson);
}

// The guided coverage of the canvas tool clicks and of the drags in a
// dialog (their own suite entry, LUMORA_FUZZ_CANVAS_COVERAGE=1), each after
// a wrong click, at both paces.
TEST_F(LessonFuzz, GuidedCanvasCoverageRunsToItsEndAtBothPaces)
{
    if (Env("LUMORA_FUZZ_CANVAS_COVERAGE").empty())
        GTEST_SKIP() << "LUMORA_FUZZ_CANVAS_COVERAGE=1 runs the guided coverage of the canvas tool clicks";
    shotPrefix_ = "guided_canvas_";
    RunCoverage("cnv", GenerateCanvasCoverageLesson);
}

// The guided coverage of the steps on the editor's own controls and
// dialogs (its own suite entry, LUMORA_FUZZ_DIALOGS_COVERAGE=1), each after
// a wrong click or a wrong value, at both paces.
TEST_F(LessonFuzz, GuidedDialogsCoverageRunsToItsEndAtBothPaces)
{
    if (Env("LUMORA_FUZZ_DIALOGS_COVERAGE").empty())
        GTEST_SKIP() << "LUMORA_FUZZ_DIALOGS_COVERAGE=1 runs the guided coverage of the editor's controls and dialogs";
    shotPrefix_ = "guided_dialogs_";
    RunCoverage("dlg", GenerateDialogsCoverageLesson);
}

// The guided coverage of the commands two levels down a menu and of the
// History panel's source box (its own suite entry,
// LUMORA_FUZZ_MENUS_COVERAGE=1), each after a wrong action, at both paces.
TEST_F(LessonFuzz, GuidedMenusCoverageRunsToItsEndAtBothPaces)
{
    if (Env("LUMORA_FUZZ_MENUS_COVERAGE").empty())
        GTEST_SKIP() << "LUMORA_FUZZ_MENUS_COVERAGE=1 runs the guided coverage of the two-level menus";
    shotPrefix_ = "guided_menus_";
    RunCoverage("mnu", GenerateMenusCoverageLesson);
}

// The guided coverage of the filter gallery's buttons and of the steps that
// wait for nothing (its own suite entry, LUMORA_FUZZ_HANDON_COVERAGE=1), at
// both paces: each of the latter is dispatched once, shows its bubble or
// logs its line, and hands on without waiting for the learner.
TEST_F(LessonFuzz, GuidedHandOnCoverageRunsToItsEndAtBothPaces)
{
    if (Env("LUMORA_FUZZ_HANDON_COVERAGE").empty())
        GTEST_SKIP() << "LUMORA_FUZZ_HANDON_COVERAGE=1 runs the guided coverage of the steps that wait for nothing";
    shotPrefix_ = "guided_handon_";
    RunCoverage("hon", GenerateHandOnCoverageLesson);
}

// The guided coverage of the steps in the editor's pop-ups and in the
// dialogs its filters and commands open (its own suite entry,
// LUMORA_FUZZ_POPUPS_COVERAGE=1): a brush preset, an options-bar button, a
// filter dialog's drop-down item, the lighting filter and a picture placed
// through the Place dialog, each after one wrong click, at both paces.
TEST_F(LessonFuzz, GuidedPopupsCoverageRunsToItsEndAtBothPaces)
{
    if (Env("LUMORA_FUZZ_POPUPS_COVERAGE").empty())
        GTEST_SKIP() << "LUMORA_FUZZ_POPUPS_COVERAGE=1 runs the guided coverage of the pop-ups and their dialogs";
    shotPrefix_ = "guided_popups_";
    RunCoverage("pop", GeneratePopupsCoverageLesson);
    DeleteFileA(".//open_pic.ini");
}

// Every kind of the route tables is either taken by the learner of one of
// the guided coverage lessons or listed with the reason it is not yet
// (never both).
TEST(LessonGenerator, TheGuidedCoverageTakesEveryKindOrListsWhyNot)
{
    const GeneratedLesson lessons[] = {GenerateCoverageLesson(kCoverageSeeds[0], false, 1280, 1024),
                                       GenerateValuesCoverageLesson(kCoverageSeeds[0], false, 1280, 1024),
                                       GenerateHeldKeyCoverageLesson(kCoverageSeeds[0], false, 1280, 1024),
                                       GenerateDragsCoverageLesson(kCoverageSeeds[0], false, 1280, 1024),
                                       GenerateTwoKeyDragsCoverageLesson(kCoverageSeeds[0], false, 1280, 1024),
                                       GenerateClicksCoverageLesson(kCoverageSeeds[0], false, 1280, 1024),
                                       GeneratePanelsCoverageLesson(kCoverageSeeds[0], false, 1280, 1024),
                                       GenerateLayersCoverageLesson(kCoverageSeeds[0], false, 1280, 1024),
                                       GenerateCanvasCoverageLesson(kCoverageSeeds[0], false, 1280, 1024),
                                       GenerateDialogsCoverageLesson(kCoverageSeeds[0], false, 1280, 1024),
                                       GenerateMenusCoverageLesson(kCoverageSeeds[0], false, 1280, 1024),
                                       GenerateHandOnCoverageLesson(kCoverageSeeds[0], false, 1280, 1024),
                                       GeneratePopupsCoverageLesson(kCoverageSeeds[0], false, 1280, 1024)};
    for (const std::string& kind : GeneratedKinds()) {
        bool taken = false;
        for (const GeneratedLesson& lesson : lessons)
            for (const GeneratedStep& s : lesson.steps) taken = taken || (s.kind == kind && s.learner != LearnerAction::None);
        const char* reason = UntakenReason(kind);
        EXPECT_TRUE(taken || reason) << kind << ": neither taken by the learner nor listed as not taken";
        EXPECT_FALSE(taken && reason) << kind << ": taken, yet listed as not taken (" << reason << ")";
    }
    for (const UntakenKind& u : UntakenKinds())
        EXPECT_NE(GeneratedKinds().end(), std::find(GeneratedKinds().begin(), GeneratedKinds().end(), u.kind))
            << u.kind << " is listed but no kind of the generator's";
}

// A lesson without records runs no step: the loop goes to the lesson end,
// which says so and reports no progress.
TEST_F(LessonFuzz, AnEmptyLessonEndsWithTheNoStepsMessage)
{
    const GeneratedLesson lesson = GenerateLesson(1, LessonMode::Demonstration, 0, ScreenWidth(), ScreenHeight());
    ASSERT_TRUE(StartEditor("fuzz_empty", lesson.scene.scenario));
    WriteLesson({});
    messages_.clear();
    const std::streamoff from = ClientLogSize();
    EXPECT_EQ(RunnerState::Finished, ::RunLesson(runner_, RunnerState::StepLoopTest, true));
    const std::string log = ClientLogSince(from);
    ASSERT_EQ(1u, messages_.size()) << log;
    EXPECT_EQ("Vesk提示#该课程没有步骤，无法开始引导", messages_[0]);
    EXPECT_NE(std::string::npos, log.find("lesson not taken (the script gives 0 steps)")) << log;
    EXPECT_EQ(std::string::npos, log.find("runs:")) << "no step ran";
    EXPECT_TRUE(editor_.LogLines().empty() || !editor_.LogHas("buttondown")) << "nothing pressed";
}

// A lesson whose every record carries a bad value still runs from its first
// step to the lesson end, in both modes, with every property kept: it logs
// the finished lesson and shows the end message.
TEST_F(LessonFuzz, AWhollyBadLessonEndsWithTheLessonEnd)
{
    for (const LessonMode mode : {LessonMode::Demonstration, LessonMode::Guided}) {
        const GeneratedLesson lesson = GenerateLesson(kWhollyBadSeed, mode, 100, ScreenWidth(), ScreenHeight());
        for (const GeneratedStep& s : lesson.steps) ASSERT_FALSE(s.bad.empty()) << s.record;
        EXPECT_TRUE(RunLesson(lesson).passed) << ModeName(mode) << ": see the lesson-fuzz line above";
        if (HasFatalFailure()) return;
    }
}

// A replay of a seed gives the editor the same input again: the same
// presses, keys, menu commands and what they made happen, in the same order
// (LUMORA_FUZZ_REPLAY=1, an entry of its own). The learner's takeovers,
// whose moment is the learner's, are left out of the lesson.
TEST_F(LessonFuzz, AReplayGivesTheEditorTheSameInput)
{
    if (Env("LUMORA_FUZZ_REPLAY").empty()) GTEST_SKIP() << "LUMORA_FUZZ_REPLAY=1 runs the replay check";
    // LUMORA_FUZZ_SEEDS=K replays seed K instead.
    const std::string asked = Env("LUMORA_FUZZ_SEEDS");
    const uint32_t seed = asked.empty() ? kReplaySeed : (uint32_t)atoi(asked.c_str());
    GeneratedLesson lesson =
        GenerateLesson(seed, LessonMode::Demonstration, kSuiteBadPercent, ScreenWidth(), ScreenHeight());
    for (GeneratedStep& s : lesson.steps) s.takeover = false;
    std::vector<std::string> runs[2];
    for (std::vector<std::string>& input : runs) {
        ASSERT_TRUE(RunLesson(lesson).passed) << "see the lesson-fuzz line above";
        input = editorInput_;
    }
    ASSERT_FALSE(runs[0].empty()) << "the editor got no input";
    size_t same = 0;
    while (same < runs[0].size() && same < runs[1].size() && runs[0][same] == runs[1][same]) ++same;
    std::string where;
    for (size_t i = same; i < same + 5; ++i)
        where += "\n  " + (i < runs[0].size() ? runs[0][i] : "(end)") + "  |  " + (i < runs[1].size() ? runs[1][i] : "(end)");
    EXPECT_EQ(runs[0], runs[1]) << "the runs part at line " << same << " of " << runs[0].size()
                                << " (first run | second run):" << where;
}

// The soak: LUMORA_FUZZ_SOAK lessons in a row (seeds from 1000 on, both
// modes in turn) in this one program; its GDI and USER objects and private
// bytes, windows and handles after the second lesson and after the last must
// stay within margins (those of the road's soak, scripts/soak.sh).
TEST_F(LessonFuzz, MemoryAndWindowsStayFlatOverManyLessons)
{
    const int lessons = atoi(Env("LUMORA_FUZZ_SOAK").c_str());
    if (lessons < 3) GTEST_SKIP() << "LUMORA_FUZZ_SOAK=n (3 or more) runs the soak";
    Resources first;
    for (int i = 0; i < lessons; ++i) {
        RunLesson(1000 + i, i % 2 ? LessonMode::Guided : LessonMode::Demonstration, kSuiteBadPercent);
        if (i == 1) first = Now();
    }
    const Resources last = Now();
    printf("lesson-fuzz soak: %d lessons: GDI %lu -> %lu, USER %lu -> %lu, windows %lu -> %lu, handles %lu -> %lu, "
           "private bytes %lu -> %lu KiB\n",
           lessons, first.gdi, last.gdi, first.user, last.user, first.windows, last.windows, first.handles,
           last.handles, (unsigned long)(first.privateBytes / 1024), (unsigned long)(last.privateBytes / 1024));
    EXPECT_LE((long)last.gdi - (long)first.gdi, 20);
    EXPECT_LE((long)last.user - (long)first.user, 20);
    EXPECT_LE((long)last.windows - (long)first.windows, 4);
    EXPECT_LE((long)last.handles - (long)first.handles, 60);
    EXPECT_LE((long long)last.privateBytes - (long long)first.privateBytes, 8ll << 20);
}

// The dialog of the scenes: a good record of the dialog's kinds is one of
// its steps as a teacher writes them, the opener (the menu item or the
// options bar's button) first, the fields' records, the confirmation last;
// a bad one follows no opener; in a guided lesson the learner acts in each
// good one, opener included. Most lessons of either mode confirm the dialog;
// the dialog stands clear of the scene's pictures and of the Layers panel.
TEST(LessonGenerator, LeadsGoodDialogRecordsToTheirDialogAndBadOnesNowhere)
{
    for (const LessonMode mode : {LessonMode::Demonstration, LessonMode::Guided}) {
        SCOPED_TRACE(ModeName(mode));
        int good = 0, bad = 0, fields = 0, buttons = 0;
        for (uint32_t seed = 1; seed <= 400; ++seed) {
            const GeneratedLesson lesson = GenerateLesson(seed, mode, 30, 1280, 1024);
            const LessonScene& scene = lesson.scene;
            if (scene.dialogTitle.empty()) continue;
            const RECT dialog = {scene.dialogLeft, scene.dialogTop, scene.dialogLeft + scene.dialogWidth,
                                 scene.dialogTop + scene.dialogHeight};
            EXPECT_LT(dialog.right, scene.panelLeft) << "seed " << seed;
            for (size_t at = scene.scenario.find("=findpic\\"); at != std::string::npos;
                 at = scene.scenario.find("=findpic\\", at + 1)) {
                int x = 0, y = 0;
                const size_t comma = scene.scenario.find_first_of(",\n", at);
                if (comma == std::string::npos || scene.scenario[comma] != ',' ||
                    sscanf(scene.scenario.c_str() + comma, ",%d,%d", &x, &y) != 2)
                    continue;  // a panel's icon
                const RECT picture = {x, y, x + 20, y + 16};
                RECT both;
                EXPECT_FALSE(IntersectRect(&both, &dialog, &picture)) << "seed " << seed << ": a picture at " << x << "," << y;
            }
            const std::string item = "M,S," + scene.dialogTitle + ",-1,,,," + scene.dialogTitle;
            const auto isField = [&](size_t i) {
                return lesson.steps[i].kind == "M,DIALOG_EDIT" || lesson.steps[i].kind == "M,DIALOG_EDIT_2";
            };
            const auto opens = [&](size_t i) {
                return lesson.steps[i].record == item || (lesson.steps[i].kind == "M,RECT_DIA_PIC" && lesson.steps[i].onScreen);
            };
            const std::vector<GeneratedStep>& steps = lesson.steps;
            for (size_t i = 0; i < steps.size(); ++i) {
                const GeneratedStep& s = steps[i];
                if (!s.namesDialog) continue;
                EXPECT_EQ(s.bad.empty(), s.onScreen) << "seed " << seed << " step " << i + 1 << ": " << s.record;
                ++(s.bad.empty() ? good : bad);
                if (s.kind == "M,RECT_DIA_PIC" && s.onScreen) ++buttons;
                if (s.kind == "M,RECT_DIA_PIC") continue;  // itself the opener
                size_t k = i;
                while (k > 0 && isField(k - 1) && steps[k - 1].onScreen) --k;
                const bool led = k > 0 && opens(k - 1);
                EXPECT_EQ(s.bad.empty(), led) << "seed " << seed << " step " << i + 1 << ": " << s.record;
                if (mode == LessonMode::Guided && led && s.mode == LessonMode::Guided) {
                    for (size_t j = k - 1 - (steps[k - 1].kind == "M,RECT_DIA_PIC" ? 0 : 1); j <= i; ++j) {
                        EXPECT_NE(LearnerAction::None, steps[j].learner) << "seed " << seed << " step " << j + 1;
                    }
                }
                if (!isField(i) || !s.onScreen) continue;
                ++fields;
                EXPECT_FALSE(s.demoSees.empty()) << "seed " << seed << " step " << i + 1;
                size_t next = i + 1;
                while (next < steps.size() && isField(next)) ++next;
                const bool confirmed = next == steps.size() || (steps[next].kind == "M,S_DI" && steps[next].onScreen);
                EXPECT_TRUE(confirmed) << "seed " << seed << " step " << i + 1 << ": the dialog's fields are not confirmed";
            }
        }
        EXPECT_GT(good, 0);
        EXPECT_GT(bad, 0);
        EXPECT_GT(fields, 0);
        EXPECT_GT(buttons, 0);
        // The fuzz runs' seeds: most of their lessons confirm the dialog.
        int confirming = 0;
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            bool confirms = false;
            for (const GeneratedStep& s : GenerateLesson(seed, mode, 10, 1280, 1024).steps)
                confirms = confirms || (s.kind == "M,S_DI" && s.onScreen);
            confirming += confirms;
        }
        printf("%d of seeds 1 to 200 confirm the dialog in a %s lesson\n", confirming, ModeName(mode));
        EXPECT_GT(confirming, 100);
    }
}

// A demonstration's drag into another document ends the demonstration: the
// steps after it are drawn as a guided lesson's (the scripted learner acts
// in them, none is taken over), the steps up to it as a demonstration's.
TEST(LessonGenerator, DrawsTheStepsAfterADemonstratedDragAsGuided)
{
    int drags = 0, actedAfter = 0;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        const GeneratedLesson lesson = GenerateLesson(seed, LessonMode::Demonstration, 10, 1280, 1024);
        bool dragged = false;
        for (size_t i = 0; i < lesson.steps.size(); ++i) {
            const GeneratedStep& s = lesson.steps[i];
            EXPECT_EQ(dragged ? LessonMode::Guided : LessonMode::Demonstration, s.mode) << "seed " << seed << " step " << i + 1;
            if (dragged) {
                EXPECT_FALSE(s.takeover) << "seed " << seed << " step " << i + 1;
                EXPECT_EQ(nullptr, UntakenReason(s.kind)) << "seed " << seed << " step " << i + 1 << ": " << s.kind;
                actedAfter += s.learner != LearnerAction::None;
            }
            if (s.kind == "M,S_DRAG" && !dragged) {
                dragged = true;
                ++drags;
            }
        }
    }
    EXPECT_GT(drags, 0);
    EXPECT_GT(actedAfter, 0);
}

// What the generator covers: every step type and action of the route tables.
TEST(LessonGenerator, DrawsEveryKindAndKeepsItsSeed)
{
    std::vector<std::string> seen;
    for (uint32_t seed = 1; seed <= 400; ++seed)
        for (const GeneratedStep& s : GenerateLesson(seed, LessonMode::Demonstration, 30, 1280, 1024).steps)
            seen.push_back(s.kind);
    for (const std::string& kind : GeneratedKinds())
        EXPECT_NE(seen.end(), std::find(seen.begin(), seen.end(), kind)) << kind << " never drawn";
    const GeneratedLesson a = GenerateLesson(77, LessonMode::Guided, 20, 1280, 1024);
    const GeneratedLesson b = GenerateLesson(77, LessonMode::Guided, 20, 1280, 1024);
    EXPECT_EQ(LessonScript(a), LessonScript(b));
    EXPECT_EQ(a.scene.scenario, b.scene.scenario);
    EXPECT_GE(a.steps.size(), 10u);
    EXPECT_LE(a.steps.size(), 40u);
}
