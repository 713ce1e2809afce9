// The main job: the sample lesson run for real. It lays out an install
// folder, starts the stand-in editor and Lumora.exe as the launcher hands it
// over (shared memory, course on the command line) against the local web
// service holding the sample course, and starts the lesson as a learner
// does, with the real mouse: the main bar's go button, the before-class
// slides paged through to their last page, that page's button into the
// lesson and the hand-over question confirmed. The lesson then runs from its
// first step to its last in demonstration (the job plays the learner's part
// of the steps that have no demonstration), and the job prints what
// happened: the steps run, each step's type, action and what the editor
// received while it ran (lesson_demo_steps.h), and the report the web
// service got. Screenshots are saved of the main bar with the lesson's name,
// of the slides on their first and last page, of each step once its overlay
// is up, and of the lesson's end message.
//
// Exit code 0 only when the lesson ran to its end (the lesson end's message
// was shown and the service received the finished-lesson report) and every
// step brought the editor what it must. A stage of the start that does not
// come (no go button, no slide player, a page that does not turn, no
// hand-over, no lesson start) fails the job with its name.
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "course_data_root.h"
#include "folders.h"
#include "globals.h"
#include "learner_pointer.h"
#include "learner_view.h"
#include "lesson_demo_steps.h"
#include "lesson_folders.h"
#include "program_install.h"
#include "screen_capture.h"
#include "standin_client.h"
#include "web_test_support.h"

namespace {

const char kCourse[] = "35/1011/38/demo";  // the service's sample course
const char kLessonName[] = "菜单与图层";         // its lesson's name (lesson.ini)
const char kUser[] = "demo_learner";
const DWORD kLongMs = 180000;  // generous: a loaded 2-core machine
const DWORD kLessonMs = 900000;  // the whole lesson, its sixty-four steps
const DWORD kPageTurnMs = 60000;  // a page turns at once; a loaded machine paints slowly
const DWORD kEditorGrey = 0x282828;  // the stand-in editor's face (its scenario's colour)
const DWORD kTitleBlue = 0x0065E2;   // the main bar's title text

const InstallFolder kInstall("lesson_demo_install");

// The sample course's before-class slides (tests/web/server.py,
// DEMO_SLIDE_COLOURS): pages of one colour each, after which the player adds
// its own closing page, the one with the button into the lesson.
const DWORD kSlideColours[] = {0x2E8B57, 0x8050C0, 0xC03040};
const int kSlidePages = sizeof kSlideColours / sizeof kSlideColours[0] + 1;
const int kPageTolerance = 12;  // the page is scaled into the player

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

std::string Shot(const char* name)
{
    RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return SaveScreenshot(name, screen);
}

// The step's own shortcut hint has painted: as many key caps (the install's
// res pictures) as the step's shortcut has keys show on the row where the
// client lays the hint's caps, a third across the screen and a sixth above the
// bottom. The last step's hint, still going away, has another number.
bool ShortcutHintPainted(int keys)
{
    const int cx = GetSystemMetrics(SM_CXFULLSCREEN), cy = GetSystemMetrics(SM_CYFULLSCREEN);
    const POINT hint = {cx / 3, cy - cy / 6 - 50};
    const RECT capRow = {hint.x, hint.y + 80, hint.x + 700, hint.y + 145};
    const ScreenArea screen(capRow);
    int caps = 0;
    for (const char* cap : {"res\\jianpan_up.png", "res\\jianpan_down.png"})
        caps += CountPicture(screen, PictureFile(kInstall.Path(cap)));
    return caps == keys;
}

// What is wrong with the main bar as the learner sees it: "" when it stands
// whole inside the screen, or, unless it must show, when it is off the screen
// altogether (a lesson minimises it, and hides it while the teacher
// demonstrates). A strip of it, or a bar cut by the screen's edge, is wrong.
std::string MainBarProblem(bool mustShow)
{
    HWND bar = LumoraMainBar();
    if (!bar) return "there is no main bar";
    RECT r = {}, screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}, seen = {};
    GetWindowRect(bar, &r);
    std::ostringstream where;
    where << "the main bar (" << r.left << "," << r.top << " - " << r.right << "," << r.bottom << ")";
    const bool onScreen = IsWindowVisible(bar) && IntersectRect(&seen, &r, &screen);
    if (!onScreen) return mustShow ? where.str() + " is not on the screen" : "";
    if (IsIconic(bar)) return where.str() + " is minimised to a strip";
    if (r.right - r.left != 835 || r.bottom - r.top != 84) return where.str() + " is not its whole 835 x 84";
    if (!EqualRect(&seen, &r)) return where.str() + " is cut by the screen's edge";
    return "";
}

// The main bar's title is painted: its blue text (smoothed) in the middle of
// the bar's lower row, between the go button and the menu buttons.
bool MainBarShowsTitle()
{
    RECT r = {};
    if (!GetWindowRect(LumoraMainBar(), &r)) return false;
    const RECT middle = {r.left + 100, r.top + 40, r.right - 200, r.bottom};
    const ScreenArea screen(middle);
    int ink = 0;
    for (int y = middle.top; y < middle.bottom; ++y)
        for (int x = middle.left; x < middle.right; ++x) {
            const DWORD p = screen.At(x, y);
            bool blue = true;
            for (int shift : {0, 8, 16})
                blue = blue && abs((int)((p >> shift) & 0xFF) - (int)((kTitleBlue >> shift) & 0xFF)) <= 0x30;
            if (blue) ++ink;
        }
    return ink > 20;
}

// A window of the client has painted over the editor: shown, and no longer
// the editor's grey where it lies.
bool WindowPainted(HWND window)
{
    RECT area;
    if (!IsWindowVisible(window) || !GetWindowRect(window, &area)) return false;
    const int pixels = (area.right - area.left) * (area.bottom - area.top);
    return pixels > 0 && ScreenArea(area).Count(kEditorGrey, area) < pixels / 2;
}

int Fail(const char* why, size_t logStart)
{
    printf("\nFAILED: %s\n\n-- the client's log of this run:\n%s\n", why, LumoraLogSince(logStart).c_str());
    return 1;
}

std::string Hex(DWORD rgb)
{
    char text[16];
    snprintf(text, sizeof text, "#%06lX", (unsigned long)rgb);
    return text;
}

// What must not show while a step runs: a strip of the main bar (it is
// minimised during the lesson) or the before-class slides.
std::string ScreenProblemDuringLesson()
{
    const std::string bar = MainBarProblem(false);
    if (!bar.empty()) return bar;
    return BeforeClassPlayer() ? "the before-class slides show" : "";
}

std::string Stage(const char* stage, const std::string& what)
{
    return std::string("stage \"") + stage + "\": " + what;
}

bool Shows(const RECT& place) { return !IsRectEmpty(&place); }

// The material picture the lesson's Open step opens, in the course's material
// folder once the client has laid the course out.
bool PutMaterialPicture()
{
    const std::string course = std::string(g_CourseDataRoot.Get().GetString()) + "\\Vesk\\PS\\" + kDemoCourseFolder;
    CreateDirectoryA(course.c_str(), nullptr);
    CreateDirectoryA(DemoMaterialFolder().c_str(), nullptr);
    FILE* f = fopen((DemoMaterialFolder() + "\\" + kDemoMaterialPicture).c_str(), "wb");
    if (!f) return false;
    const char picture[] = "beach picture";
    const bool written = fwrite(picture, 1, sizeof picture - 1, f) == sizeof picture - 1;
    return fclose(f) == 0 && written;
}

bool FileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The player as the learner sees it, once no tooltip shows and what the
// last input changed has painted (a tooltip leaves a trace until then).
void ShootSlides(const char* name, HWND player, std::vector<std::string>& shots)
{
    RECT seen = {};
    GetWindowRect(player, &seen);
    seen.bottom += 40;  // a tooltip of the pager's buttons comes below the window
    WaitUntil([] { return !TooltipShown(); }, kPageTurnMs);
    WaitUntilStill(seen, kPageTurnMs);
    shots.push_back(Shot(name));
}

// The learner's start of the lesson, from the course ready on the main bar to
// the hand-over question confirmed: "" then, else the stage that did not
// come. Screenshots of the slides' first and last page go to shots.
std::string StartAsLearner(std::vector<std::string>& shots)
{
    RECT go = {};
    if (!WaitUntil([&] { return Shows(go = GoButton(LumoraMainBar())); }, kLongMs))
        return Stage("go button", "the main bar shows no enabled go button");
    if (!ClickMiddle(go)) return Stage("go button", "the learner's click did not arrive");
    printf("go button pressed\n");

    HWND player = nullptr;
    const auto onPage = [&](int page) {
        return NearColour(PageColour(player), kSlideColours[page - 1], kPageTolerance);
    };
    // The screen has no window manager, to which Wine leaves sizing a
    // maximised window: the player ends at its skin's size in the corner,
    // after a few seconds in which its window claims the whole screen and is
    // laid out for it while the screen shows only the skin's size of it. The
    // learner goes on once what shows is the whole player.
    const auto whole = [&] { return (player = BeforeClassPlayer()) && PlayerWhole(player); };
    if (!WaitUntil([&] { return whole() && onPage(1); }, kLongMs)) {
        if (!player) return Stage("before-class slides", "no slide player \"课前说明\" came");
        if (!PlayerWhole(player)) return Stage("before-class slides", "the slide player does not show whole");
        return Stage("before-class slides", "the player does not show the first page (it shows " +
                                                Hex(PageColour(player)) + ", the page is " + Hex(kSlideColours[0]) + ")");
    }
    ShootSlides("lesson_demo_slides_first", player, shots);
    printf("before-class slides (课前说明): page 1 of %d\n", kSlidePages);

    // Page by page with the pager's next button; the last page is the
    // player's own, with the button into the lesson.
    RECT lessonButton = {};
    for (int page = 2; page <= kSlidePages; ++page) {
        const std::string turn = "page " + std::to_string(page - 1) + " to page " + std::to_string(page);
        RECT next = {};
        if (!WaitUntil([&] { return Shows(next = NextPageButton(player)); }, kPageTurnMs))
            return Stage("page turn", "no enabled next button to turn " + turn);
        if (!ClickMiddle(next))
            return Stage("page turn", "the learner's click on the next button did not arrive");
        const bool last = page == kSlidePages;
        const auto turned = [&] {
            if (!whole()) return false;
            if (!last) return onPage(page);
            return !onPage(page - 1) && Shows(lessonButton = LessonButton(player));
        };
        if (!WaitUntil(turned, kPageTurnMs))
            return Stage("page turn", turn + (last ? " did not turn to the closing page with its button into the lesson"
                                                   : " did not turn (the page shows " + Hex(PageColour(player)) + ")"));
        printf("page %d of %d%s\n", page, kSlidePages, last ? ", with its button into the lesson" : "");
    }
    // The learner reaches for the button, which lights up; the next button's
    // tooltip goes.
    const POINT reach = {(lessonButton.left + lessonButton.right) / 2, (lessonButton.top + lessonButton.bottom) / 2};
    if (!MoveLearnerPointer(reach.x, reach.y)) return Stage("hand-over", "the learner's pointer did not arrive");
    if (!WaitUntil([&] { return LessonButtonLit(player); }, kPageTurnMs))
        return Stage("hand-over", "the last page's button did not light up under the pointer");
    ShootSlides("lesson_demo_slides_last", player, shots);

    // The button hands over: the player goes, and the question comes.
    if (!LearnerClick())
        return Stage("hand-over", "the learner's click on the last page's button did not arrive");
    HWND box = nullptr;
    RECT confirm = {};
    const auto asked = [&] {
        return !BeforeClassPlayer() && (box = MessageBoxShown()) && WindowPainted(box) &&
               Shows(confirm = ConfirmButton(box));
    };
    if (!WaitUntil(asked, kLongMs))
        return Stage("hand-over", BeforeClassPlayer() ? "the slide player stayed up after its button into the lesson"
                                                      : "no question with a confirm button came");
    // The sample lesson's steps say themselves that the teacher demonstrates
    // them: the learner only confirms.
    if (!ClickMiddle(confirm))
        return Stage("hand-over", "the learner's click on the question's confirm did not arrive");
    if (!WaitUntil([&] { return !IsWindow(box); }, kLongMs)) return Stage("hand-over", "the question did not close");
    printf("hand-over question confirmed\n");
    return "";
}

}  // namespace

int main()
{
    setvbuf(stdout, nullptr, _IONBF, 0);
    const size_t logStart = LumoraLogSize();
    std::string scenario;
    if (!kInstall.LayOut() || !kInstall.WriteServiceSettings("", 30) || !WriteDemoScene(kInstall.Path(), scenario))
        return Fail("the install folder could not be laid out (is everything built?)", logStart);
    // The editor counts as prepared, so a lesson start does not reinstall it.
    WritePrivateProfileStringA("init_ps", "init_ps", "1", kInstall.Path("init_ps.ini").c_str());

    // The course and its slides are fetched anew each run: the client picks
    // the same data root and Documents folder.
    InitCourseDataRoot();
    DeleteFolderTree(g_CourseDataRoot.Get() + "\\Vesk\\PS\\demo");
    DeleteFolderTree(SlideCacheFolder());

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
    // The bar before the lesson: whole, its title the course's lesson.
    if (!WaitUntil([] { return WindowPainted(LumoraMainBar()); }, kLongMs) || !MainBarProblem(true).empty())
        return Fail(("before the lesson " + MainBarProblem(true)).c_str(), logStart);
    if (!LumoraLogShows(logStart, std::string("course ready: ") + kLessonName) ||
        !WaitUntil(MainBarShowsTitle, kLongMs))
        return Fail("the main bar's title does not show the lesson's name", logStart);
    std::vector<std::string> shots = {Shot("lesson_demo_main_bar")};
    if (!PutMaterialPicture()) return Fail("the material picture could not be written", logStart);
    printf("course ready: the learner starts the lesson\n");

    editor.ClearLog();
    const size_t lessonStart = LumoraLogSize();
    const std::string start = StartAsLearner(shots);
    if (!start.empty()) return Fail(start.c_str(), logStart);
    if (!WaitUntil([&] { return LumoraLogShows(lessonStart, "lesson runner:"); }, kLongMs))
        return Fail(Stage("lesson start", "the lesson runner did not start its step loop").c_str(), logStart);

    // Each step of the running lesson: where the editor's input stood at its
    // start, its screenshot once its overlay is up, the learner's part where
    // the step has no demonstration.
    std::vector<StepRecord> steps;
    const LessonWatch watch = {ShortcutHintPainted, Shot, ScreenProblemDuringLesson};
    const std::string followed = FollowLesson(lessonStart, editor, steps, kLessonMs, watch);
    if (!followed.empty()) return Fail(followed.c_str(), logStart);
    for (const StepRecord& step : steps)
        if (!step.shot.empty()) shots.push_back(step.shot);

    HWND endMessage = nullptr;
    const auto atTheEnd = [&] {
        return LumoraLogShows(lessonStart, "lesson finished") && (endMessage = FindWindowA("MsgWnd", nullptr)) != nullptr;
    };
    if (!WaitUntil(atTheEnd, kLongMs))
        return Fail("the lesson did not reach its end message", logStart);
    WaitUntil([&] { return WindowPainted(endMessage); }, kLongMs);
    shots.push_back(Shot("lesson_demo_end"));
    const std::string lessonLog = LumoraLogSince(lessonStart);
    PostMessageA(endMessage, WM_CLOSE, 0, 0);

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
    const std::string missing = ReportSteps(steps, editorLog, logTimes);

    PrintSection("the report the web service received");
    JournalEntry report;
    const bool reported = FindJournalEntry("/api/soft/part_process", std::string("uid=") + kUser, report);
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
    const std::string saved = DemoMaterialFolder() + "\\" + kDemoSavedFile;
    if (!FileExists(saved)) return Fail(("the Save As step left no " + saved).c_str(), logStart);
    printf("saved into the material folder: %s\n", saved.c_str());
    printf("\nthe lesson ran from its first step to its last\n");
    return 0;
}
