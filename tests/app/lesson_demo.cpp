// The main job: a lesson of the sample course run for real, the one the
// argument names: "first" (the default), the course's first lesson, a
// colour poster; "showcase", the lesson of every step kind. It lays out an
// install folder, starts the stand-in editor and Lumora.exe as the launcher
// hands it over (shared memory, course on the command line) against the
// local web service holding the sample course, and starts the lesson as a
// learner does, with the real mouse: the main bar's go button, the
// before-class slides paged through to their last page, that page's button
// into the lesson and the hand-over question confirmed. The lesson then runs
// from its first step to its last in demonstration (the job plays the
// learner's part of the steps that have no demonstration), and the job
// prints what happened: the steps run, each step's type, action and what the
// editor received while it ran (lesson_demo_steps.h), the time each took,
// and the report the web service got. Screenshots are saved of the main bar
// with the lesson's name, of the slides on their first and last page, of
// each step once its overlay is up, and of the lesson's end message. The
// first lesson's voices are spoken through msc.dll into the course before
// the learner starts, and its end goes on: the learner takes the after-class
// slides and turns to their summary page.
//
// Options: --screen WxH, --dpi 96|120|144, --desktop: the screen the run
// must have (scripts/run-main.sh and scripts/lesson-on-screen.sh make it);
// the program prints the screen it has first and stops when it is another.
// --caption (with --desktop): the editor a normal maximised window with a
// caption, the scene laid out below it. The program first starts the
// stand-in so, measures its client area and runs the lesson in a new run of
// itself that lays the scene out in that area (screen_options.h).
// During the steps every overlay of the client must stand whole in the
// screen's work area at each screenshot.
//
// Exit code 0 only when the lesson ran to its end (the lesson end's message
// was shown and the service received the finished-lesson report) and every
// step brought the editor what it must. A stage of the start that does not
// come (no go button, no slide player, a page that does not turn, no
// hand-over, no lesson start) fails the job with its name.
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "course_data_root.h"
#include "folders.h"
#include "globals.h"
#include "learner_start.h"
#include "lesson_demo_steps.h"
#include "learner_view.h"
#include "lesson_folders.h"
#include "lesson_voices.h"
#include "program_install.h"
#include "screen_capture.h"
#include "screen_options.h"
#include "standin_client.h"
#include "web_test_support.h"

namespace {

// A lesson of the service's sample course (tests/web/server.py).
struct SampleLesson {
    const char* argument;    // the program's argument that picks it
    const char* course;      // its course path
    const char* folder;      // the course's folder under the data root
    const char* lessonName;  // its name (lesson.ini)
    const char* shotPrefix;
    const std::vector<DemoStep>& (*steps)();
    DWORD lessonMs;  // the whole lesson at most
    // Its voices are spoken before the learner starts, and its end goes on
    // to the after-class slides.
    bool voicesAndAfterClass;
    DemoScene scene;  // the stand-in editor's scene it runs over
};
const SampleLesson kLessons[] = {
    {"first", "35/1011/38/first", kFirstCourseFolder, "调色海报", "lesson_first", FirstLessonSteps, 600000, true,
     DemoScene::FirstLesson},
    {"showcase", "35/1011/38/demo", kDemoCourseFolder, "菜单与图层", "lesson_demo", DemoSteps, 900000, false, DemoScene::Showcase},
};
// The first lesson's material picture, which its course package brings, and
// its after-class summary page (FIRST_AFTER_SLIDE_COLOURS' second).
const char kFirstMaterialPicture[] = "海报.png";
const DWORD kFirstSummaryColour = 0x3CAA5A;
// Each lesson has its own install folder, editor and learner: the two runs
// may go side by side (on screens of their own), and the bin folder, the
// service's journal and the editor's log are shared by them.
const InstallFolder* g_Install = nullptr;

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// What the lesson's start-up sends the editor (Escape, D: the default
// colours), before the lesson's first step.
const std::vector<std::string> kStartUpKeys = {"keydown 27", "keyup 27", "keydown 68", "keyup 68"};

void PrintSection(const char* title) { printf("\n== %s\n", title); }

int Fail(const char* why, size_t logStart)
{
    printf("\nFAILED: %s\n\n-- the client's log of this run:\n%s\n", why, LumoraLogSince(logStart).c_str());
    return 1;
}

// The material picture the showcase's Open step opens, in the course's
// material folder once the client has laid the course out.
bool PutMaterialPicture()
{
    CreateDirectoryA(CourseFolder(kDemoCourseFolder).c_str(), nullptr);
    CreateDirectoryA(DemoMaterialFolder().c_str(), nullptr);
    FILE* f = fopen((DemoMaterialFolder() + "\\" + kDemoMaterialPicture).c_str(), "wb");
    if (!f) return false;
    const char picture[] = "beach picture";
    const bool written = fwrite(picture, 1, sizeof picture - 1, f) == sizeof picture - 1;
    return fclose(f) == 0 && written;
}

bool FileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

void LeaveOpenDialogWay() { DeleteFileA(g_Install->Path("open_pic.ini").c_str()); }

const SampleLesson* PickedLesson(int argc, char** argv)
{
    const char* wanted = argc > 1 && strncmp(argv[1], "--", 2) ? argv[1] : kLessons[0].argument;
    for (const SampleLesson& lesson : kLessons)
        if (!strcmp(lesson.argument, wanted)) return &lesson;
    return nullptr;
}

// Every overlay of the client stands whole on the screen whenever a step's
// screenshot is saved: the first window found cut off by the work area's
// edge, kept until the step's check reports it.
std::string g_OverlayCut;
// A run on another screen than the default one names its install folder,
// learner, editor and screenshots after that screen ("_1920x1080_120dpi_desktop"),
// so that runs on several screens may go side by side.
std::string g_ScreenTag;

std::string ShootWithOverlaysWhole(const char* name)
{
    DWORD client = 0;
    if (HWND bar = LumoraMainBar()) GetWindowThreadProcessId(bar, &client);
    if (client && g_OverlayCut.empty()) g_OverlayCut = WindowOutsideWorkArea(client);
    return ShootScreen((name + g_ScreenTag).c_str());
}

std::string ScreenProblemAtStep()
{
    if (!g_OverlayCut.empty()) return g_OverlayCut;
    return ScreenProblemDuringLesson();
}

std::string Shot(const SampleLesson& lesson, const char* what)
{
    return ShootScreen((lesson.shotPrefix + g_ScreenTag + "_" + what).c_str());
}

// What the course needs before the learner starts: the showcase's material
// picture put there; or the first lesson's, which its package brings into
// the lesson folder the client unpacks it into, checked, and its voices
// spoken into that folder, where the client plays them from.
std::string PrepareCourse(const SampleLesson& lesson)
{
    if (!lesson.voicesAndAfterClass) return PutMaterialPicture() ? "" : "the material picture could not be written";
    const std::string unpacked = LessonTempFolder().GetString();
    const std::string material = unpacked + "\\素材\\" + kFirstMaterialPicture;
    if (!FileExists(material)) return "the course brought no material picture " + material;
    const int voices = SpeakLessonVoices(unpacked);
    if (voices <= 0) return "the lesson's voices could not be spoken through msc.dll";
    printf("the lesson's voices spoken through msc.dll into the course: %d\n", voices);
    return "";
}

// A captioned run's first part: the stand-in editor started with its caption
// alone, its client area measured and handed down, and the lesson run by a
// new run of this program with the same command line. Its exit code, or ""
// through `failed` when the measuring went wrong.
int RunBelowMeasuredCaption(const std::string& probeName, std::string& failed)
{
    RECT client = {};
    {
        EditorStandin probe;
        if (!probe.Start(probeName, "[main]\r\ncaption=1\r\n", 30000)) {
            failed = "the stand-in editor with a caption did not start";
            return 1;
        }
        client = ClientOnScreen(probe.MainWindow());
    }
    HandDownEditorClientArea(client);
    STARTUPINFOA startup = {sizeof startup};
    PROCESS_INFORMATION process = {};
    std::string command = GetCommandLineA();
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
        failed = "the lesson's run could not be started";
        return 1;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return (int)code;
}

}  // namespace

int main(int argc, char** argv)
{
    setvbuf(stdout, nullptr, _IONBF, 0);
    const SampleLesson* picked = PickedLesson(argc, argv);
    ScreenOptions screen;
    const std::string badOption =
        picked ? ParseScreenOptions(argc, argv, argc > 1 && strncmp(argv[1], "--", 2) ? 2 : 1, screen) : "";
    if (!picked || !badOption.empty()) {
        if (!badOption.empty()) printf("%s\n", badOption.c_str());
        printf("usage: lesson_demo.exe [first|showcase] [--screen WxH] [--dpi 96|120|144] [--desktop [--caption]]: the "
               "sample course's lesson to run (the first by default), the screen it must run on and the editor's form\n");
        return 2;
    }
    const size_t startLog = LumoraLogSize();
    const std::string otherScreen = ScreenMismatch(screen);
    if (otherScreen.empty() && screen.caption && !EditorCaptioned()) {
        std::string failed;
        const int code = RunBelowMeasuredCaption(picked->shotPrefix + ScreenTag(screen) + "_probe", failed);
        if (failed.empty()) return code;
        printf("%s, the editor with a caption\n", DescribeScreen().c_str());
        return Fail(failed.c_str(), startLog);
    }
    printf("%s%s\n", DescribeScreen().c_str(), screen.caption ? ", the editor with a caption" : "");
    if (!otherScreen.empty()) return Fail(("not the screen asked for: " + otherScreen).c_str(), startLog);
    g_ScreenTag = ScreenTag(screen);
    const SampleLesson& lesson = *picked;
    const size_t logStart = LumoraLogSize();
    // The data root first: the scene's Explorer and the steps' file dialogs
    // name the course's material folder.
    InitCourseDataRoot();
    const std::vector<DemoStep>& lessonSteps = lesson.steps();
    printf("the sample course's lesson \"%s\" (%s), %d steps\n", lesson.lessonName, lesson.argument,
           (int)lessonSteps.size());
    const std::string own = lesson.shotPrefix + g_ScreenTag;
    const InstallFolder install((own + "_install").c_str());
    g_Install = &install;
    const std::string user = own + "_learner";
    std::string scenario;
    if (!install.LayOut() || !install.WriteServiceSettings("", 30) ||
        !WriteDemoScene(install.Path(), scenario, lesson.scene))
        return Fail("the install folder could not be laid out (is everything built?)", logStart);
    // The editor counts as prepared, so a lesson start does not reinstall it.
    WritePrivateProfileStringA("init_ps", "init_ps", "1", install.Path("init_ps.ini").c_str());

    // The course and its slides are fetched anew each run: the client picks
    // the same data root and Documents folder.
    DeleteFolderTree(CourseFolder(lesson.folder).c_str());
    DeleteFolderTree(SlideCacheFolder());

    EditorStandin editor;
    if (!editor.Start(own + "_editor", scenario, 30000)) return Fail("the stand-in editor did not start", logStart);
    printf("stand-in editor running (its input log: %s)\n", editor.LogPath().c_str());
    if (screen.caption) {
        // The scene stands in the client area measured before; this editor's
        // window must have the same.
        const RECT client = ClientOnScreen(editor.MainWindow()), measured = MeasuredEditorClientArea({});
        printf("the editor's client area below its caption: %ld,%ld - %ld,%ld\n", client.left, client.top, client.right,
               client.bottom);
        if (!EqualRect(&client, &measured)) return Fail("the editor's client area is not the one measured", logStart);
    }

    LauncherSharedMemory launcher(("1," + user).c_str());
    LumoraProcess lumora(install, lesson.course);
    if (!lumora.Started()) return Fail("Lumora.exe did not start", logStart);
    printf("Lumora.exe started for course %s\n", lesson.course);
    if (!WaitUntil([] { return LumoraMainBar() != nullptr; }, kLongMs)) return Fail("no main bar", logStart);
    if (!WaitUntil([&] { return LumoraLogShows(logStart, "course ready"); }, kLongMs))
        return Fail("the course was not made ready", logStart);
    // The bar before the lesson: whole, its title the course's lesson.
    if (!WaitUntil([] { return WindowPainted(LumoraMainBar()); }, kLongMs) || !MainBarProblem(true).empty())
        return Fail(("before the lesson " + MainBarProblem(true)).c_str(), logStart);
    if (!LumoraLogShows(logStart, std::string("course ready: ") + lesson.lessonName) ||
        !WaitUntil(MainBarShowsTitle, kLongMs))
        return Fail("the main bar's title does not show the lesson's name", logStart);
    std::vector<std::string> shots = {Shot(lesson, "main_bar")};
    const std::string prepared = PrepareCourse(lesson);
    if (!prepared.empty()) return Fail(prepared.c_str(), logStart);
    printf("course ready: the learner starts the lesson\n");

    editor.ClearLog();
    const size_t lessonStart = LumoraLogSize();
    const std::string start = StartAsLearner(shots, own.c_str());
    if (!start.empty()) return Fail(start.c_str(), logStart);
    if (!WaitUntil([&] { return LumoraLogShows(lessonStart, "lesson runner:"); }, kLongMs))
        return Fail(StageProblem("lesson start", "the lesson runner did not start its step loop").c_str(), logStart);

    // Each step of the running lesson: where the editor's input stood at its
    // start, its screenshot once its overlay is up, the learner's part where
    // the step has no demonstration.
    std::vector<StepRecord> steps;
    const LessonWatch watch = {ShortcutHintPainted, ShootWithOverlaysWhole, ScreenProblemAtStep, LeaveOpenDialogWay};
    const std::string followed = FollowLesson(lessonSteps, lessonStart, editor, steps, lesson.lessonMs, watch);
    if (!followed.empty()) {
        printf("the screen as the step failed: %s\n", Shot(lesson, "failed").c_str());
        return Fail(followed.c_str(), logStart);
    }
    for (const StepRecord& step : steps)
        if (!step.shot.empty()) shots.push_back(step.shot);

    HWND endMessage = nullptr;
    const auto atTheEnd = [&] {
        return LumoraLogShows(lessonStart, "lesson finished") && (endMessage = FindWindowA("MsgWnd", nullptr)) != nullptr;
    };
    if (!WaitUntil(atTheEnd, kLongMs))
        return Fail("the lesson did not reach its end message", logStart);
    WaitUntil([&] { return WindowPainted(endMessage); }, kLongMs);
    shots.push_back(Shot(lesson, "end"));
    std::string afterClass;
    if (lesson.voicesAndAfterClass) {
        afterClass = TakeAfterClassSlides(endMessage, kFirstSummaryColour, own.c_str(), shots);
    } else {
        PostMessageA(endMessage, WM_CLOSE, 0, 0);
    }
    const std::string lessonLog = LumoraLogSince(lessonStart);

    PrintSection("the learner's start and the steps run (the client's log)");
    for (const std::string& line : Lines(lessonLog))
        if (Contains(line, "step ") || Contains(line, "lesson ") || Contains(line, "slide player"))
            printf("%s\n", line.c_str());

    PrintSection("what the stand-in editor received, step by step");
    std::vector<std::string> editorLog = editor.LogLines();
    const std::vector<DWORD> logTimes = SplitLogTimes(editorLog);
    // The start-up's keys as one unbroken stretch before the first step.
    const size_t firstStep = steps.empty() ? editorLog.size() : steps[0].editorLines;
    std::vector<std::string> before;
    for (size_t i = 0; i < firstStep && i < editorLog.size(); ++i)
        if (editorLog[i].compare(0, 3, "key") == 0) before.push_back(editorLog[i].substr(0, editorLog[i].rfind(' ')));
    const bool initialised =
        std::search(before.begin(), before.end(), kStartUpKeys.begin(), kStartUpKeys.end()) != before.end();
    printf("before the first step, the start-up's keys (Escape, D): %s\n", initialised ? "received" : "MISSING");
    const std::string missing = ReportSteps(lessonSteps, steps, editorLog, logTimes, lessonLog);

    PrintSection("the runner's own cost");
    ReportStepCosts(lessonSteps, lessonLog);

    PrintSection("the report the web service received");
    JournalEntry report;
    const bool reported = FindJournalEntry("/api/soft/part_process", "uid=" + user, report);
    if (reported) {
        printf("/api/soft/part_process %s token: %s\n", report.body.c_str(), report.goodToken ? "good" : "BAD");
    } else {
        printf("(none)\n");
    }

    PrintSection("screenshots");
    for (const std::string& shot : shots) printf("%s\n", shot.c_str());

    PostMessageA(LumoraMainBar(), WM_CLOSE, 0, 0);
    lumora.WaitExit(30000);
    editor.Stop();

    const bool finished = Contains(lessonLog, "lesson finished");
    const bool hundred = reported && report.goodToken && Contains(report.body, "process=100");
    if (!finished) return Fail("the lesson did not run to its end", logStart);
    if (!hundred) return Fail("no finished-lesson report", logStart);
    if (!initialised) return Fail("the editor did not receive the start-up's Escape and D", logStart);
    if (!missing.empty()) return Fail(("the editor's input is missing: " + missing).c_str(), logStart);
    if (!afterClass.empty()) return Fail(afterClass.c_str(), logStart);
    const std::string saved = MaterialFolder(lesson.folder) + "\\" + kDemoSavedFile;
    if (!FileExists(saved)) return Fail(("the Save As step left no " + saved).c_str(), logStart);
    printf("saved into the material folder: %s\n", saved.c_str());
    printf("\nthe lesson ran from its first step to its last%s\n",
           lesson.voicesAndAfterClass ? ", and on to the after-class slides' summary" : "");
    return 0;
}
