// The road's guided lesson (road_lesson.h) with one fault injected per run,
// from a table: the web service down at the report, the editor closed
// mid-step, a template missing, a voice file missing, the learner idle for a
// minute, the bar's stop pressed in the middle of a drag, Alt+F4 mid-step.
// The product is laid out once as the installer does; each row starts
// Lumora.exe as the launcher does, starts the lesson as the learner does,
// injects its fault at its moment (a step of the kind it needs, found in the
// lesson's own record list), and checks that the run ends cleanly: the
// client ended with the code its exit path gives, or stays idle with the
// lesson's threads gone, within bounded waits; no crash dialog; the lesson
// state snapshot untouched (no fault here hands over to a novice lesson,
// the one road that resumes, so the next start must run from step 1); and
// the client's log naming what happened. One line per row: fault, outcome,
// log line, seconds.
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "learner_start.h"
#include "lesson_voices.h"
#include "learner_view.h"
#include "maintenance_test_support.h"
#include "program_install.h"
#include "road_lesson.h"
#include "road_product.h"
#include "road_scene.h"
#include "screen_capture.h"
#include "skin_mirror.h"
#include "standin_client.h"
#include "web_test_support.h"

namespace {

const InstallFolder kInstall("road_faults_install");
const DWORD kEndMs = 60000;    // a client on its way out ends well within this
const DWORD kIdleMs = 60000;   // the idle learner's minute
// After a lesson its runner and start-up threads end; its three editor
// watchers stay until the next lesson's start (or the close) stops them, and
// with the history watcher the thread that answers its keyboard hook.
const int kLessonWatchers = 3;
const int kWatcherHookThreads = 1;
const int kThreadMargin = 1;   // a worker the system may keep for a while (network, sound)
const char kVoiceClip[] = "快捷键.wav";  // the first words of a shortcut step's prompt

// What a row's run hands its fault: the client, the editor, where the logs stood.
struct RowRun {
    LumoraProcess& lumora;
    EditorStandin& editor;
    std::string script;  // the lesson's record list as the client downloaded it
    std::string user;
    size_t lessonStart = 0;
    int idleThreads = 0;        // the client's threads before the lesson
    std::string outcome;        // for the printout
    std::vector<std::string> shots;
};

// A fault: set up before the client starts (and undone after the row), then
// injected once the lesson runs; "" when the row's outcome held, else what did not.
struct FaultRow {
    const char* fault;
    const char* serviceFault;  // the web service's fault for this client (web_service.ini), or ""
    const char* logLine;       // what the client's log must show after the lesson's start
    void (*prepare)(bool undo);
    std::string (*inject)(RowRun& run);
};

std::string SnapshotParams() { return std::string(DocumentsFolder().GetString()) + "\\vesk\\noob\\param.ini"; }

// Moves a file aside (undo: back).
void SetAside(const std::string& path, bool undo)
{
    const std::string aside = path + ".aside";
    if (undo) MoveFileExA(aside.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
    else MoveFileExA(path.c_str(), aside.c_str(), MOVEFILE_REPLACE_EXISTING);
}

bool CrashShown() { return RunningCount("winedbg.exe") > 0 || FindWindowA(nullptr, "Program Error") != nullptr; }

// The progress the service was told for this row's learner, "" when none came.
std::string ReportedProcess(const std::string& user)
{
    JournalEntry report;
    if (!FindJournalEntry("/api/soft/part_process", "uid=" + user, report)) return "";
    const size_t at = report.body.find("process=");
    return at == std::string::npos ? "?" : report.body.substr(at + 8, report.body.find('&', at) - at - 8);
}

// The client's exit within the bound, with its code: "" or what went wrong.
std::string EndsWith(RowRun& run, int code)
{
    const int exited = run.lumora.WaitExit(kEndMs);
    if (exited < 0) return "the client did not end within " + std::to_string(kEndMs / 1000) + " s (it hangs)";
    run.outcome += "; the client ended with " + std::to_string(exited);
    if (exited != code) return "the client ended with " + std::to_string(exited) + ", not " + std::to_string(code);
    return "";
}

// The bar's close button on the screen (the program's own skin laid out).
POINT CloseButton(HWND bar)
{
    SkinMirror layout(kInstall.Path("Skin\\Player"), "main.xml", 835, 84);
    const RECT place = layout.Place("closebtn");
    return ScreenCentre(bar, place);
}

// The learner leaves by the bar's close button: the client reports how far
// it came and ends with 0.
std::string CloseByCloseButton(RowRun& run)
{
    HWND bar = BarFromTaskBar();
    if (!bar) return "no main bar to close";
    const POINT close = CloseButton(bar);
    if (!LearnerInput("mousemove " + std::to_string(close.x) + " " + std::to_string(close.y) + " click 1"))
        return "the click on the close button could not be sent (xdotool)";
    return EndsWith(run, 0);
}

std::string Frame(RowRun& run, size_t step, RECT& frame)
{
    const std::string asked = AwaitRoadStepAsks(run.lessonStart, step, frame);
    if (!asked.empty()) return asked;
    Sleep(300);  // the bubble beside the frame paints
    return "";
}

// The steps before `step` taken by the learner, then that step asking.
std::string UpTo(RowRun& run, size_t step, RECT& frame)
{
    if (step == 0) return "the lesson has no step of the kind this fault needs";
    if (step > 1) {
        const std::string taken = TakeGuidedSteps(run.lessonStart, run.editor, run.shots, 1, step - 1);
        if (!taken.empty()) return taken;
    }
    return Frame(run, step, frame);
}

// The learner's right action on the step asking, and the step after it started.
std::string TakeAskedStep(RowRun& run, size_t step, const RECT& frame)
{
    const std::string right = RoadStepRightAction(step, frame, run.editor);
    if (!right.empty()) return right;
    if (!WaitUntil([&] { return RoadStepStarted(run.lessonStart, step + 1); }, kLongMs))
        return "the learner's right action did not end step " + std::to_string(step);
    return "";
}

// The faults that come while a step waits for the learner's click come at a
// Layers-panel row (it holds the panel's lock while it waits; no menu of
// the editor is open then).
size_t FirstFrameStep(const RowRun& run) { return FirstRoadStepOfKind(run.script, "M,S,", ",L,"); }

// ---- the faults -------------------------------------------------------------

// The whole lesson; the service closes the report's connection unanswered.
// The end message still comes, the client goes back to its idle bar with the
// lesson's threads ended, and its log says the report did not arrive.
std::string ReportDown(RowRun& run)
{
    const std::string taken = TakeGuidedLesson(run.lessonStart, run.editor, run.shots);
    if (!taken.empty()) return taken;
    const std::string confirmed = ConfirmLessonEnd(run.shots, "road_faults_report_down_end");
    if (!confirmed.empty()) return confirmed;
    const std::string process = ReportedProcess(run.user);
    if (process != "100") return "the service saw no report of 100 (it saw \"" + process + "\")";
    int threads = 0;
    const bool ended = WaitUntil([&] { return (threads = ThreadCount(run.lumora.Id())) <= run.idleThreads + kLessonWatchers + kWatcherHookThreads + kThreadMargin; },
                                 kEndMs);
    run.outcome = "idle bar, threads " + std::to_string(run.idleThreads) + " before the lesson, " +
                  std::to_string(threads) + " after (its " + std::to_string(kLessonWatchers) + " watchers and their hook's thread stay)";
    if (!ended) return "the lesson's threads did not end (" + run.outcome + ")";
    if (LumoraLogShows(run.lessonStart, "lesson report sent")) return "the log counts the undelivered report as sent";
    run.outcome += ", go button back";
    return CloseByCloseButton(run);
}

// The editor closed while a frame step waits for the learner. The client
// notices when the learner comes back to its bar (its foreground watch acts
// only while the bar is in front): it reports how far the learner came and
// ends with 1.
std::string EditorClosed(RowRun& run)
{
    RECT frame;
    const size_t step = FirstFrameStep(run);
    const std::string reached = UpTo(run, step, frame);
    if (!reached.empty()) return reached;
    PostMessageA(run.editor.MainWindow(), WM_CLOSE, 0, 0);
    if (!WaitUntil([] { return FindWindowA("Photoshop", nullptr) == nullptr; }, kEndMs)) return "the editor did not close";
    // The learner brings the bar back by its task-bar button, again when
    // nothing happens.
    int tries = 0;
    for (; tries < 3 && run.lumora.Running(); ++tries) {
        if (!BarFromTaskBar()) break;
        run.lumora.WaitExit(10000);
    }
    run.outcome = ", the bar brought to the front " + std::to_string(tries) + " times";
    const std::string ended = EndsWith(run, 1);
    run.outcome = "editor closed at step " + std::to_string(step) + run.outcome;
    if (!ended.empty()) return ended;
    const std::string process = ReportedProcess(run.user);
    run.outcome += ", reported " + process;
    if (process.empty() || process == "100") return "the service got no report of the progress reached";
    return "";
}

// The template of the lesson's picture click, while it is set aside.
std::string g_HiddenTemplate;

void RestoreTemplate(bool)
{
    if (!g_HiddenTemplate.empty()) SetAside(g_HiddenTemplate, true);
    g_HiddenTemplate.clear();
}

// Sets the template of the step's record (field 2, its number) aside.
bool HideTemplate(const std::string& record)
{
    const size_t from = 4, to = record.find(',', from);
    if (record.compare(0, from, "M,M,") != 0 || to == std::string::npos) return false;
    g_HiddenTemplate = kInstall.Path(("findpic\\" + record.substr(from, to - from) + ".bmp").c_str());
    SetAside(g_HiddenTemplate, false);
    return GetFileAttributesA(g_HiddenTemplate.c_str()) == INVALID_FILE_ATTRIBUTES;
}

// A picture-click step whose template is gone: the search retreats a
// bounded number of times and the step ends through the common tail, its
// record named in the log; the next step asks and is taken. The toolbox
// tool's click is the one whose later steps do not rely on what it brings.
std::string TemplateMissing(RowRun& run)
{
    RECT frame;
    const size_t step = FirstRoadStepOfKind(run.script, "M,M,37,");
    if (step == 0) return "the lesson has no picture-click step";
    if (!HideTemplate(RoadStepRecord(run.script, step))) return "the step's template could not be set aside";
    const std::string taken = TakeGuidedSteps(run.lessonStart, run.editor, run.shots, 1, step - 1);
    if (!taken.empty()) return taken;
    const DWORD started = GetTickCount();
    if (!WaitUntil([&] { return RoadStepStarted(run.lessonStart, step + 1); }, kLongMs))
        return "the step without its picture never ended (it hangs)";
    const DWORD searched = GetTickCount() - started;
    RestoreTemplate(true);
    if (!LumoraLogShows(run.lessonStart, "record vesk" + std::to_string(step) + ":"))
        return "the log does not name the step's record";
    const std::string asked = Frame(run, step + 1, frame);
    if (!asked.empty()) return "after the step without its picture, " + asked;
    run.shots.push_back(ShootScreen("road_faults_template_missing_next"));
    const std::string next = TakeAskedStep(run, step + 1, frame);
    if (!next.empty()) return next;
    run.outcome = "step " + std::to_string(step) + " ended after " + std::to_string(searched / 1000) +
                  " s of searches; step " + std::to_string(step + 1) + " taken";
    return CloseByCloseButton(run);
}

void HideVoiceClip(bool undo) { SetAside(VoiceFolder() + "\\女声\\" + kVoiceClip, undo); }

// A shortcut step's first prompt gone: it is skipped, the step asks with its
// hint all the same and the learner's keys end it.
std::string VoiceMissing(RowRun& run)
{
    RECT frame;
    const size_t step = FirstRoadStepOfKind(run.script, "K,K,");
    std::string reached = UpTo(run, step, frame);
    if (!reached.empty()) return reached;
    const std::string taken = TakeAskedStep(run, step, frame);
    if (!taken.empty()) return taken;
    run.outcome = "step " + std::to_string(step) + " asked without its first prompt and was taken";
    return CloseByCloseButton(run);
}

// A minute without the learner: the step keeps waiting with its frame, and
// the learner's click then ends it.
std::string Idle(RowRun& run)
{
    RECT frame;
    const size_t step = FirstFrameStep(run);
    std::string reached = UpTo(run, step, frame);
    if (!reached.empty()) return reached;
    Sleep(kIdleMs);
    if (RoadStepStarted(run.lessonStart, step + 1)) return "the step ended without the learner";
    if (!RoadStepStillAsks(step)) return "after the minute the step's frame is gone";
    if (CrashShown()) return "a crash dialog after the minute";
    run.shots.push_back(ShootScreen("road_faults_idle"));
    const std::string taken = TakeAskedStep(run, step, frame);
    if (!taken.empty()) return "after the minute, " + taken;
    run.outcome = "step " + std::to_string(step) + " waited a minute, then was taken";
    return CloseByCloseButton(run);
}

// The learner's button held in a drag over the editor when the bar's close
// button is pressed: the pointer stays grabbed by the drag, so the press
// reaches the bar as the framework's button messages. The client ends with
// 0 and the editor gets the drag's release afterwards: nothing is left held.
std::string StopMidDrag(RowRun& run)
{
    RECT frame;
    const size_t step = FirstFrameStep(run);
    std::string reached = UpTo(run, step, frame);
    if (!reached.empty()) return reached;
    const size_t editorFrom = run.editor.LogLines().size();
    if (!LearnerInput("mousemove 400 600 mousedown 1 mousemove 430 610 mousemove 470 630"))
        return "the drag could not be sent (xdotool)";
    if (!run.editor.WaitForLog("lbuttondown", 10000)) return "the drag's press never reached the editor";
    HWND bar = BarFromTaskBar();
    if (!bar) return "no main bar";
    POINT close = CloseButton(bar);
    ScreenToClient(bar, &close);
    const LPARAM at = MAKELPARAM(close.x, close.y);
    PostMessageA(bar, WM_MOUSEMOVE, 0, at);
    PostMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(bar, WM_LBUTTONUP, 0, at);
    const std::string ended = EndsWith(run, 0);
    LearnerInput("mousemove 500 640 mouseup 1");
    run.outcome = "stopped in a drag at step " + std::to_string(step) + run.outcome;
    if (!ended.empty()) return ended;
    std::vector<std::string> lines = run.editor.LogLines();
    bool released = false;
    for (size_t i = editorFrom; i < lines.size() && !released; ++i) released = lines[i].find("lbuttonup") != std::string::npos;
    if (!released && !run.editor.WaitForLog("lbuttonup", 10000)) return "the drag's release never reached the editor";
    const std::string process = ReportedProcess(run.user);
    run.outcome += ", reported " + process;
    if (process.empty()) return "the service got no report of the progress reached";
    return "";
}

// Alt+F4 on the restored bar while a frame step waits: the system close
// ends the lesson's threads, removes the hook and the overlays, and the
// client ends with 0.
std::string AltF4(RowRun& run)
{
    RECT frame;
    const size_t step = FirstFrameStep(run);
    std::string reached = UpTo(run, step, frame);
    if (!reached.empty()) return reached;
    HWND bar = BarFromTaskBar();
    if (!bar) return "no main bar";
    if (!LearnerKeysTo(bar, "key alt+F4")) return "Alt+F4 could not be sent (xdotool)";
    const std::string ended = EndsWith(run, 0);
    run.outcome = "Alt+F4 at step " + std::to_string(step) + run.outcome;
    return ended;
}

void Nothing(bool) {}

const FaultRow kRows[] = {
    {"the web service down at the report", "down_report",
     "progress report 100 not delivered: the web service did not take it", Nothing, ReportDown},
    {"a voice file missing", "", "快捷键.wav is missing: the prompt is skipped", HideVoiceClip, VoiceMissing},
    {"a template missing", "", "the step ends", RestoreTemplate, TemplateMissing},
    {"the learner idle for a minute", "", "lesson runner:", Nothing, Idle},
    {"the bar's stop in the middle of a drag", "", "closed by the close button", Nothing, StopMidDrag},
    {"the program closed by Alt+F4 mid-step", "", "closed by the system: lesson threads, hook and overlay windows gone",
     Nothing, AltF4},
    {"the editor closed mid-step", "", "the editor was closed during the lesson: the guide client ends", Nothing,
     EditorClosed},
};

// The line of the client's log since `from` that holds the text.
std::string LogLineWith(size_t from, const std::string& text)
{
    const std::string log = LumoraLogSince(from);
    const size_t at = log.find(text);
    if (at == std::string::npos) return "";
    const size_t start = log.rfind('\n', at) + 1, end = log.find_first_of("\r\n", at);
    return log.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

FILETIME Written(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data);
    return data.ftLastWriteTime;
}

// Starts the client as the launcher does and the lesson as the learner does.
std::string StartLesson(RowRun& run)
{
    if (!run.lumora.Started()) return "Lumora.exe did not start";
    const std::string idle = AwaitIdleBar(run.lessonStart);
    if (!idle.empty()) return idle;
    if (SpeakLessonVoices(RoadCourseFolder()) <= 0) return "the lesson's voices could not be spoken through msc.dll";
    run.idleThreads = ThreadCount(run.lumora.Id());
    run.editor.ClearLog();
    run.lessonStart = LumoraLogSize();
    const std::string start = StartAsLearner(run.shots, "road_faults");
    if (!start.empty()) return start;
    if (!WaitUntil([&] { return LumoraLogShows(run.lessonStart, "lesson runner:"); }, kLongMs))
        return "the lesson runner did not start its step loop";
    return "";
}

std::string RunRow(const FaultRow& row, int number, EditorStandin& editor, const std::string& scenario,
                   std::string& outcome, std::string& logLine)
{
    // A fresh editor: a lesson leaves documents open, which the next lesson's
    // start asks the learner to close.
    if (!editor.Start("road_faults_editor", scenario, 30000)) return "the stand-in editor did not start";
    if (!kInstall.WriteServiceSettings(row.serviceFault, 30)) return "web_service.ini could not be written";
    FetchSlidesAtNextStart();
    const FILETIME snapshot = Written(SnapshotParams());
    const size_t logStart = LumoraLogSize();
    row.prepare(false);
    const std::string user = "fault_learner" + std::to_string(number);
    LauncherSharedMemory launcher(("1," + user).c_str());
    std::string failed;
    {
        LumoraProcess lumora(kInstall, kRoadCourse);
        RowRun run{lumora, editor, RoadScriptPath(), user};
        run.lessonStart = logStart;
        failed = StartLesson(run);
        if (failed.empty()) failed = row.inject(run);
        outcome = run.outcome;
    }  // a client still running after a failed row is ended by force here
    row.prepare(true);
    logLine = LogLineWith(logStart, row.logLine);
    if (failed.empty() && logLine.empty()) failed = "the client's log has no line with \"" + std::string(row.logLine) + "\"";
    if (failed.empty() && CrashShown()) failed = "a crash dialog shows";
    const FILETIME after = Written(SnapshotParams());
    if (failed.empty() && CompareFileTime(&snapshot, &after) != 0) failed = "the lesson-state snapshot was written";
    if (failed.empty() && !WaitUntil([] { return RunningCount("Lumora.exe") == 0; }, kEndMs))
        failed = "a Lumora.exe still runs";
    if (!failed.empty()) printf("\n-- the client's log of this row:\n%s\n", LumoraLogSince(logStart).c_str());
    return failed;
}

}  // namespace

int main()
{
    setvbuf(stdout, nullptr, _IONBF, 0);
    if (!LearnerInputAvailable()) {
        printf("FAILED: the fault table needs xdotool for the learner's input\n");
        return 1;
    }
    std::string scenario;
    const std::string laidOut = LayOutRoadProduct(kInstall, scenario);
    if (!laidOut.empty()) return printf("FAILED: %s\n", laidOut.c_str()), 1;
    EditorStandin editor;

    // ROAD_FAULT_ROWS="3,5" runs those rows only (a developer's quick look).
    const char* only = getenv("ROAD_FAULT_ROWS");
    int failures = 0;
    int number = 0;
    for (const FaultRow& row : kRows) {
        ++number;
        if (only && *only && ("," + std::string(only) + ",").find("," + std::to_string(number) + ",") == std::string::npos)
            continue;
        printf("row %d: %s ...\n", number, row.fault);
        const DWORD started = GetTickCount();
        std::string outcome, logLine;
        const std::string failed = RunRow(row, number, editor, scenario, outcome, logLine);
        const double took = (GetTickCount() - started) / 1000.0;
        printf("row %d | %s | %s | %s | %s | %.0f s\n", number, row.fault, failed.empty() ? "ok" : "FAILED",
               outcome.c_str(), logLine.c_str(), took);
        if (!failed.empty()) {
            printf("    FAILED: %s\n", failed.c_str());
            ++failures;
        }
    }
    editor.Stop();
    printf(failures ? "\n%d of the fault table's rows failed\n" : "\nevery row of the fault table ended cleanly\n",
           failures);
    return failures ? 1 : 0;
}
