// The soak run (scripts/soak.sh; a benchmark, not a test of the suite): the
// road's guided lesson taken many times in a row in one instance of the
// client, as a learner does who presses the bar's go button again after each
// lesson's end. After the first and the last lesson, and every tenth, it
// prints the client's handles, GDI and USER objects, windows, threads,
// private bytes and working set, and at the end their growth from the first
// lesson to the last; it exits with 1 when a growth passes its margin
// (kMargins).
// Usage: road_soak.exe [lessons]   (default 50)
#include <windows.h>
#include <psapi.h>

#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "learner_start.h"
#include "lesson_voices.h"
#include "program_install.h"
#include "road_lesson.h"
#include "road_product.h"
#include "road_scene.h"
#include "standin_client.h"

namespace {

const InstallFolder kInstall("road_soak_install");
const DWORD kSettleMs = 3000;  // the lesson's threads end well within this

struct Figures {
    long long handles = 0, gdi = 0, user = 0, windows = 0, threads = 0, privateBytes = 0, workingSet = 0;
};

// What may grow from the first lesson to the last (caches that fill once,
// a loaded machine's timing); anything beyond is growth per lesson.
const Figures kMargins = {60, 20, 20, 4, 2, 8 * 1024 * 1024, 16 * 1024 * 1024};

// The windows of the process, top-level ones and their children: Wine
// reports no handle, GDI or USER counts of another process, and its windows
// are the USER objects a leak would pile up.
struct WindowTally {
    DWORD process;
    long long windows;
};

BOOL CALLBACK CountChild(HWND, LPARAM tally)
{
    ++reinterpret_cast<WindowTally*>(tally)->windows;
    return TRUE;
}

BOOL CALLBACK CountTopLevel(HWND window, LPARAM tally)
{
    WindowTally& t = *reinterpret_cast<WindowTally*>(tally);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != t.process) return TRUE;
    ++t.windows;
    EnumChildWindows(window, CountChild, tally);
    return TRUE;
}

long long WindowCount(DWORD id)
{
    WindowTally tally = {id, 0};
    EnumWindows(CountTopLevel, reinterpret_cast<LPARAM>(&tally));
    return tally.windows;
}

Figures Measure(HANDLE process, DWORD id)
{
    Figures f;
    DWORD handles = 0;
    if (GetProcessHandleCount(process, &handles)) f.handles = handles;
    f.gdi = GetGuiResources(process, GR_GDIOBJECTS);
    f.user = GetGuiResources(process, GR_USEROBJECTS);
    f.windows = WindowCount(id);
    f.threads = ThreadCount(id);
    PROCESS_MEMORY_COUNTERS_EX memory = {};
    memory.cb = sizeof memory;
    if (GetProcessMemoryInfo(process, (PROCESS_MEMORY_COUNTERS*)&memory, sizeof memory)) {
        // Wine leaves the private usage 0 and counts it as the commit charge.
        f.privateBytes = memory.PrivateUsage ? memory.PrivateUsage : memory.PagefileUsage;
        f.workingSet = memory.WorkingSetSize;
    }
    return f;
}

void Print(const char* label, const Figures& f)
{
    printf("%-14s handles %5lld  GDI %4lld  USER %4lld  windows %4lld  threads %3lld  private %7lld KiB  working set "
           "%7lld KiB\n",
           label, f.handles, f.gdi, f.user, f.windows, f.threads, f.privateBytes / 1024, f.workingSet / 1024);
}

// Each figure's growth against its margin: the names that passed it.
std::string PassedMargins(const Figures& first, const Figures& last)
{
    std::string passed;
    const struct {
        const char* name;
        long long Figures::*field;
    } kinds[] = {{"handles", &Figures::handles}, {"GDI objects", &Figures::gdi}, {"USER objects", &Figures::user},
                 {"windows", &Figures::windows},
                 {"threads", &Figures::threads}, {"private bytes", &Figures::privateBytes},
                 {"working set", &Figures::workingSet}};
    for (const auto& kind : kinds)
        if (last.*kind.field - first.*kind.field > kMargins.*kind.field) passed += std::string(" ") + kind.name;
    return passed;
}

// One lesson from the go button to the bar's go button back, over a fresh
// editor: a lesson leaves documents open, which the next lesson's start asks
// the learner to close (the client, the one whose figures count, stays).
std::string TakeLesson(EditorStandin& editor, const std::string& scenario, int lesson)
{
    std::vector<std::string> shots;
    if (lesson > 1) {
        if (!editor.Start("road_soak_editor", scenario, 30000)) return "the stand-in editor did not start";
        // The new editor window covers the bar: the learner brings it back.
        if (!BarFromTaskBar()) return "no main bar";
    }
    if (SpeakLessonVoices(RoadCourseFolder()) <= 0) return "the lesson's voices could not be spoken through msc.dll";
    const size_t lessonStart = LumoraLogSize();
    std::string failed = StartAsLearner(shots, "road_soak", lesson > 1);
    if (failed.empty() && !WaitUntil([&] { return LumoraLogShows(lessonStart, "lesson runner:"); }, kLongMs))
        failed = "the lesson runner did not start its step loop";
    if (failed.empty()) failed = TakeGuidedLesson(lessonStart, editor, shots);
    if (failed.empty()) failed = ConfirmLessonEnd(shots, nullptr);
    return failed;
}

}  // namespace

int main(int argc, char** argv)
{
    setvbuf(stdout, nullptr, _IONBF, 0);
    const int lessons = argc > 1 ? atoi(argv[1]) : 50;
    if (lessons < 1) return printf("usage: road_soak.exe [lessons >= 1]\n"), 2;
    if (!LearnerInputAvailable()) return printf("FAILED: the soak run needs xdotool for the learner's input\n"), 1;
    std::string scenario;
    const std::string laidOut = LayOutRoadProduct(kInstall, scenario);
    if (!laidOut.empty() || !kInstall.WriteServiceSettings("", 30)) return printf("FAILED: %s\n", laidOut.c_str()), 1;
    EditorStandin editor;
    if (!editor.Start("road_soak_editor", scenario, 30000)) return printf("FAILED: the stand-in editor did not start\n"), 1;

    FetchSlidesAtNextStart();
    LauncherSharedMemory launcher("1,soak_learner");
    const size_t logStart = LumoraLogSize();
    LumoraProcess lumora(kInstall, kRoadCourse);
    const std::string idle = lumora.Started() ? AwaitIdleBar(logStart) : "Lumora.exe did not start";
    if (!idle.empty()) return printf("FAILED: %s\n", idle.c_str()), 1;
    Print("before", Measure(lumora.Handle(), lumora.Id()));

    Figures first, last;
    const DWORD started = GetTickCount();
    for (int lesson = 1; lesson <= lessons; ++lesson) {
        const DWORD lessonStarted = GetTickCount();
        const std::string failed = TakeLesson(editor, scenario, lesson);
        if (!failed.empty()) {
            ShootScreen(("road_soak_failed_lesson" + std::to_string(lesson)).c_str());
            printf("FAILED in lesson %d: %s\n\n-- the client's log of the run:\n%s\n", lesson, failed.c_str(),
                   LumoraLogSince(logStart).c_str());
            return 1;
        }
        // The figures of an idle client: its lesson's threads have ended.
        Sleep(kSettleMs);
        last = Measure(lumora.Handle(), lumora.Id());
        if (lesson == 1) first = last;
        if (lesson == 1 || lesson == lessons || lesson % 10 == 0) {
            char label[32];
            snprintf(label, sizeof label, "after lesson %d", lesson);
            Print(label, last);
        }
        printf("lesson %d of %d: %.0f s\n", lesson, lessons, (GetTickCount() - lessonStarted) / 1000.0);
    }
    printf("\n%d lessons in %.0f s\n", lessons, (GetTickCount() - started) / 1000.0);
    const Figures growth = {last.handles - first.handles, last.gdi - first.gdi, last.user - first.user,
                            last.windows - first.windows, last.threads - first.threads, last.privateBytes - first.privateBytes,
                            last.workingSet - first.workingSet};
    Print("growth", growth);
    Print("margins", kMargins);
    editor.Stop();
    const std::string passed = PassedMargins(first, last);
    if (!passed.empty()) return printf("FAILED: growth past the margin:%s\n", passed.c_str()), 1;
    printf("the client's figures stayed within their margins\n");
    return 0;
}
