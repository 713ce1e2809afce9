// The main job: the sample lesson run for real. It lays out an install
// folder, starts the stand-in editor and Lumora.exe as the launcher hands it
// over (shared memory, course on the command line) against the local web
// service holding the sample course, starts the lesson, lets it run from its
// first step to its last in demonstration, and prints what happened: the
// steps run, the keys the editor received and the report the web service
// got. A screenshot of the running lesson and one of its end are saved.
//
// Exit code 0 only when the lesson ran to its end (the lesson end's message
// was shown and the service received the finished-lesson report) and the
// editor received the keys the teacher demonstrated.
#include <windows.h>

#include <stdio.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "course_data_root.h"
#include "folders.h"
#include "globals.h"
#include "program_install.h"
#include "screen_capture.h"
#include "standin_client.h"
#include "web_test_support.h"

namespace {

const char kCourse[] = "35/1011/38/demo";  // the service's sample course
const char kUser[] = "demo_learner";
const DWORD kLongMs = 180000;  // generous: a loaded 2-core machine
const UINT kRestartLesson = 1579;

const InstallFolder kInstall("lesson_demo_install");

// The template pictures the runner's start-up looks for, drawn into the
// install folder's findpic folder; the editor paints them.
struct Picture {
    const char* name;
    int w, h;
    unsigned seed;
    int x, y;  // where the editor shows it, from the screen's right edge and top
};
const Picture kPictures[] = {
    {"90.bmp", 24, 18, 90, 300, 120},              // the Properties panel's button
    {"锁定透明像素.bmp", 16, 16, 7, 260, 420},       // the Layers panel's lock button
};

bool DrawPictures(std::string& scenario)
{
    CreateDirectoryA(kInstall.Path("findpic").c_str(), nullptr);
    const int width = GetSystemMetrics(SM_CXSCREEN);
    std::ostringstream pictures;
    pictures << "[pictures]\r\ncount=" << (sizeof kPictures / sizeof kPictures[0]) << "\r\n";
    int n = 0;
    for (const Picture& p : kPictures) {
        const std::string path = kInstall.Path((std::string("findpic\\") + p.name).c_str());
        if (!WriteTemplateBmp(path, p.w, p.h, p.seed)) return false;
        pictures << n++ << "=" << path << "," << (width - p.x) << "," << p.y << "\r\n";
    }
    std::ostringstream main;
    main << "[main]\r\nleft=0\r\ntop=0\r\nwidth=" << width << "\r\nheight=" << GetSystemMetrics(SM_CYSCREEN)
         << "\r\ncolour=282828\r\ntitle=Adobe Photoshop CS6 Extended\r\n";
    scenario = main.str() + pictures.str();
    return true;
}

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

// What the lesson's start-up sends the editor (Escape, D: the default colours),
// then what the demonstration of the sample lesson sends: Ctrl+S held the way
// the teacher presses it, then the single key Down.
const std::vector<std::string> kStartUpKeys = {"keydown 27", "keyup 27", "keydown 68", "keyup 68"};
const std::vector<std::string> kLessonKeys = {"keydown 17", "keydown 83", "keyup 83", "keyup 17", "keydown 40",
                                              "keyup 40"};

void PrintSection(const char* title) { printf("\n== %s\n", title); }

std::string Shot(const char* name)
{
    RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return SaveScreenshot(name, screen);
}

int Fail(const char* why, size_t logStart)
{
    printf("\nFAILED: %s\n\n-- the client's log of this run:\n%s\n", why, LumoraLogSince(logStart).c_str());
    return 1;
}

}  // namespace

int main()
{
    setvbuf(stdout, nullptr, _IONBF, 0);
    const size_t logStart = LumoraLogSize();
    std::string scenario;
    if (!kInstall.LayOut() || !kInstall.WriteServiceSettings("", 30) || !DrawPictures(scenario))
        return Fail("the install folder could not be laid out (is everything built?)", logStart);
    // The editor counts as prepared, so a lesson start does not reinstall it.
    WritePrivateProfileStringA("init_ps", "init_ps", "1", kInstall.Path("init_ps.ini").c_str());

    // The course is fetched anew each run: the client picks the same data root.
    InitCourseDataRoot();
    DeleteFolderTree(g_CourseDataRoot.Get() + "\\Vesk\\PS\\demo");

    EditorStandin editor;
    if (!editor.Start("lesson_demo_editor", scenario, 30000)) return Fail("the stand-in editor did not start", logStart);
    printf("stand-in editor running (its input log: %s)\n", editor.LogPath().c_str());

    LauncherSharedMemory launcher((std::string("1,") + kUser).c_str());
    LumoraProcess lumora(kInstall, kCourse);
    if (!lumora.Started()) return Fail("Lumora.exe did not start", logStart);
    printf("Lumora.exe started for course %s\n", kCourse);
    if (!WaitUntil([] { return LumoraMainBar() != nullptr; }, kLongMs)) return Fail("no main bar", logStart);
    if (!WaitUntil([&] { return LumoraLogShows(logStart, "course ready"); }, kLongMs))
        return Fail("the course was not made ready", logStart);
    printf("course ready: starting the lesson (message %u to the main bar)\n", kRestartLesson);

    editor.ClearLog();
    const size_t lessonStart = LumoraLogSize();
    PostMessageA(LumoraMainBar(), kRestartLesson, 0, 0);
    if (!WaitUntil([&] { return LumoraLogShows(lessonStart, "lesson runner:"); }, kLongMs))
        return Fail("the lesson runner did not start its step loop", logStart);

    // The running lesson, as soon as the first step shows itself.
    WaitUntil([&] { return LumoraLogShows(lessonStart, "step 1") || editor.LogHas("keydown"); }, kLongMs);
    const std::string running = Shot("lesson_demo_running");

    HWND endMessage = nullptr;
    const auto atTheEnd = [&] {
        return LumoraLogShows(lessonStart, "lesson finished") && (endMessage = FindWindowA("MsgWnd", nullptr)) != nullptr;
    };
    if (!WaitUntil(atTheEnd, kLongMs))
        return Fail("the lesson did not reach its end message", logStart);
    const std::string ended = Shot("lesson_demo_end");
    const std::string lessonLog = LumoraLogSince(lessonStart);
    PostMessageA(endMessage, WM_CLOSE, 0, 0);

    PrintSection("steps run (the client's log)");
    for (const std::string& line : Lines(lessonLog))
        if (Contains(line, "step ") || Contains(line, "lesson ")) printf("%s\n", line.c_str());

    PrintSection("keys the stand-in editor received");
    const std::vector<std::string> keys = editor.KeyEvents();
    for (const std::string& key : keys) printf("%s\n", key.c_str());
    if (keys.empty()) printf("(none)\n");
    // Each as one unbroken stretch, the lesson's after the start-up's.
    const auto startUp = std::search(keys.begin(), keys.end(), kStartUpKeys.begin(), kStartUpKeys.end());
    const bool initialised = startUp != keys.end();
    const bool demonstrated =
        initialised && std::search(startUp + kStartUpKeys.size(), keys.end(), kLessonKeys.begin(),
                                   kLessonKeys.end()) != keys.end();
    printf("the start-up's keys (Escape, D): %s\n", initialised ? "received" : "MISSING");
    printf("then the lesson's keys (Ctrl down, S, Ctrl up, Down): %s\n",
           demonstrated ? "received in order" : "MISSING");

    PrintSection("the report the web service received");
    JournalEntry report;
    const bool reported = FindJournalEntry("/api/soft/part_process", std::string("uid=") + kUser, report);
    if (reported) {
        printf("/api/soft/part_process %s token: %s\n", report.body.c_str(), report.goodToken ? "good" : "BAD");
    } else {
        printf("(none)\n");
    }

    PrintSection("screenshots");
    printf("%s\n%s\n", running.c_str(), ended.c_str());

    PostMessageA(LumoraMainBar(), WM_CLOSE, 0, 0);
    lumora.WaitExit(30000);
    editor.Stop();

    const bool finished = Contains(lessonLog, "lesson finished");
    const bool hundred = reported && report.goodToken && Contains(report.body, "process=100");
    if (!finished) return Fail("the lesson did not run to its end", logStart);
    if (!hundred) return Fail("no finished-lesson report", logStart);
    if (!initialised) return Fail("the editor did not receive the start-up's Escape and D", logStart);
    if (!demonstrated) return Fail("the editor did not receive the demonstrated keys after them", logStart);
    printf("\nthe lesson ran from its first step to its last\n");
    return 0;
}
