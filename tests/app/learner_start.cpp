#include "learner_start.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "full_path.h"
#include "learner_pointer.h"
#include "learner_view.h"
#include "message_pump.h"
#include "program_install.h"
#include "screen_capture.h"

namespace {

const DWORD kTitleBlue = 0x0065E2;  // the main bar's title text

// The served courses' before-class slides (tests/web/server.py,
// DEMO_SLIDE_COLOURS): pages of one colour each, after which the player adds
// its own closing page, the one with the button into the lesson.
const DWORD kSlideColours[] = {0x2E8B57, 0x8050C0, 0xC03040};
const int kSlidePages = sizeof kSlideColours / sizeof kSlideColours[0] + 1;
const int kPageTolerance = 12;  // the page is scaled into the player

std::string Hex(DWORD rgb)
{
    char text[16];
    snprintf(text, sizeof text, "#%06lX", (unsigned long)rgb);
    return text;
}

bool Shows(const RECT& place) { return !IsRectEmpty(&place); }

// The player as the learner sees it, once no tooltip shows and what the
// last input changed has painted (a tooltip leaves a trace until then).
void ShootSlides(const std::string& name, HWND player, std::vector<std::string>& shots)
{
    RECT seen = {};
    GetWindowRect(player, &seen);
    seen.bottom += 40;  // a tooltip of the pager's buttons comes below the window
    WaitUntil([] { return !TooltipShown(); }, kPageTurnMs);
    WaitUntilStill(seen, kPageTurnMs);
    shots.push_back(ShootScreen(name.c_str()));
}

}  // namespace

std::string ShootScreen(const char* name)
{
    RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return SaveScreenshot(name, screen);
}

struct HintSearch {
    DWORD process;
    std::vector<RECT> places;
};

BOOL CALLBACK NoteShortcutHint(HWND w, LPARAM p)
{
    HintSearch& s = *reinterpret_cast<HintSearch*>(p);
    DWORD process = 0;
    GetWindowThreadProcessId(w, &process);
    char cls[16] = "", title[8] = "";
    GetClassNameA(w, cls, sizeof cls);
    GetWindowTextA(w, title, sizeof title);
    RECT r = {};
    if (process == s.process && IsWindowVisible(w) && strcmp(cls, "#32770") == 0 && !title[0] &&
        (GetWindowLongA(w, GWL_EXSTYLE) & WS_EX_LAYERED) && GetWindowRect(w, &r))
        s.places.push_back(r);
    return TRUE;
}

// Where the client's shortcut hint may stand: its shown layered dialogs
// without a title.
std::vector<RECT> ShortcutHintPlaces()
{
    HintSearch search = {0, {}};
    GetWindowThreadProcessId(LumoraMainBar(), &search.process);
    if (search.process) EnumWindows(NoteShortcutHint, reinterpret_cast<LPARAM>(&search));
    return search.places;
}

// The step's own shortcut hint has painted: as many key caps (the res
// pictures beside this program, which the install has too) as the step's
// shortcut has keys show on the row where the client lays the hint's caps,
// 80 to 145 px below the top of the hint's window (which stands a third
// across the screen and a sixth above the bottom, or higher where it moves
// up to stay whole). The row alone is searched: a step whose hint shows only
// a moment is seen in time. The last step's hint, still going away, has
// another number.
bool ShortcutHintPainted(int keys)
{
    for (const RECT& hint : ShortcutHintPlaces()) {
        const RECT capRow = {hint.left, hint.top + 80, hint.left + 700, hint.top + 145};
        const ScreenArea screen(capRow);
        int caps = 0;
        for (const char* cap : {"res\\jianpan_up.png", "res\\jianpan_down.png"})
            caps += CountPicture(screen, PictureFile(FullPath(cap)));
        if (caps == keys) return true;
    }
    return false;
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

// What must not show while a step runs: a strip of the main bar (it is
// minimised during the lesson) or the before-class slides.
std::string ScreenProblemDuringLesson()
{
    const std::string bar = MainBarProblem(false);
    if (!bar.empty()) return bar;
    return BeforeClassPlayer() ? "the before-class slides show" : "";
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


std::string StageProblem(const char* stage, const std::string& what)
{
    return std::string("stage \"") + stage + "\": " + what;
}

// The learner's start of the lesson, from the course ready on the main bar to
// the hand-over question confirmed: "" then, else the stage that did not
// come. Screenshots of the slides' first and last page go to shots.
std::string StartAsLearner(std::vector<std::string>& shots, const char* shotPrefix, bool slidesSeen)
{
    RECT go = {};
    if (!WaitUntil([&] { return Shows(go = GoButton(LumoraMainBar())); }, kLongMs))
        return StageProblem("go button", "the main bar shows no enabled go button");
    if (!ClickMiddle(go)) return StageProblem("go button", "the learner's click did not arrive");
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
    RECT lessonButton = {};
    // Shown again in the same client, the player keeps the page it was left
    // on: the closing one, whose button the learner takes at once.
    const auto leftOnLastPage = [&] { return slidesSeen && !onPage(1) && Shows(lessonButton = LessonButton(player)); };
    if (!WaitUntil([&] { return whole() && (onPage(1) || leftOnLastPage()); }, kLongMs)) {
        if (!player) return StageProblem("before-class slides", "no slide player \"课前说明\" came");
        if (!PlayerWhole(player)) return StageProblem("before-class slides", "the slide player does not show whole");
        return StageProblem("before-class slides", "the player does not show the first page (it shows " +
                                                Hex(PageColour(player)) + ", the page is " + Hex(kSlideColours[0]) + ")");
    }
    ShootSlides(std::string(shotPrefix) + "_slides_first", player, shots);
    const bool paged = !leftOnLastPage();
    printf("before-class slides (课前说明): page %s of %d\n", paged ? "1" : "last", kSlidePages);

    // Page by page with the pager's next button; the last page is the
    // player's own, with the button into the lesson.
    for (int page = 2; paged && page <= kSlidePages; ++page) {
        const std::string turn = "page " + std::to_string(page - 1) + " to page " + std::to_string(page);
        RECT next = {};
        if (!WaitUntil([&] { return Shows(next = NextPageButton(player)); }, kPageTurnMs))
            return StageProblem("page turn", "no enabled next button to turn " + turn);
        if (!ClickMiddle(next))
            return StageProblem("page turn", "the learner's click on the next button did not arrive");
        const bool last = page == kSlidePages;
        const auto turned = [&] {
            if (!whole()) return false;
            if (!last) return onPage(page);
            return !onPage(page - 1) && Shows(lessonButton = LessonButton(player));
        };
        if (!WaitUntil(turned, kPageTurnMs))
            return StageProblem("page turn", turn + (last ? " did not turn to the closing page with its button into the lesson"
                                                   : " did not turn (the page shows " + Hex(PageColour(player)) + ")"));
        printf("page %d of %d%s\n", page, kSlidePages, last ? ", with its button into the lesson" : "");
    }
    // The learner reaches for the button, which lights up; the next button's
    // tooltip goes.
    const POINT reach = {(lessonButton.left + lessonButton.right) / 2, (lessonButton.top + lessonButton.bottom) / 2};
    if (!MoveLearnerPointer(reach.x, reach.y)) return StageProblem("hand-over", "the learner's pointer did not arrive");
    if (!WaitUntil([&] { return LessonButtonLit(player); }, kPageTurnMs))
        return StageProblem("hand-over", "the last page's button did not light up under the pointer");
    ShootSlides(std::string(shotPrefix) + "_slides_last", player, shots);

    // The button hands over: the player goes, and the question comes.
    if (!LearnerClick())
        return StageProblem("hand-over", "the learner's click on the last page's button did not arrive");
    HWND box = nullptr;
    RECT confirm = {};
    const auto asked = [&] {
        return !BeforeClassPlayer() && (box = MessageBoxShown()) && WindowPainted(box) &&
               Shows(confirm = ConfirmButton(box));
    };
    if (!WaitUntil(asked, kLongMs))
        return StageProblem("hand-over", BeforeClassPlayer() ? "the slide player stayed up after its button into the lesson"
                                                      : "no question with a confirm button came");
    // The lesson's step records say themselves whether the teacher
    // demonstrates a step or the learner does it: the learner only confirms.
    if (!ClickMiddle(confirm))
        return StageProblem("hand-over", "the learner's click on the question's confirm did not arrive");
    if (!WaitUntil([&] { return !IsWindow(box); }, kLongMs)) return StageProblem("hand-over", "the question did not close");
    printf("hand-over question confirmed\n");
    return "";
}

std::string TakeAfterClassSlides(HWND endMessage, DWORD summaryColour, const char* shotPrefix,
                                 std::vector<std::string>& shots)
{
    RECT confirm = {};
    if (!WaitUntil([&] { return Shows(confirm = ConfirmButton(endMessage)); }, kLongMs))
        return StageProblem("after-class slides", "the end message offers no confirm button");
    if (!ClickMiddle(confirm)) return StageProblem("after-class slides", "the learner's click on the confirm did not arrive");
    HWND player = nullptr;
    const auto whole = [&] {
        player = AfterClassPlayer();
        return player && PlayerWhole(player);
    };
    if (!WaitUntil(whole, kLongMs))
        return StageProblem("after-class slides", player ? "the player \"课后总结\" does not show whole"
                                                         : "no player \"课后总结\" came");
    // The cover is shot once the pager has come: the player is laid out for
    // its own size by then.
    RECT next = {};
    if (!WaitUntil([&] { return whole() && Shows(next = NextPageButton(player)); }, kPageTurnMs))
        return StageProblem("after-class slides", "no next button to turn the cover");
    Sleep(500);
    shots.push_back(ShootScreen((std::string(shotPrefix) + "_after_class_slides").c_str()));
    printf("after-class slides (课后总结): its cover\n");
    if (!ClickMiddle(next = NextPageButton(player)))
        return StageProblem("after-class slides", "the learner's click on the next button did not arrive");
    if (!WaitUntil([&] { return whole() && NearColour(PageColour(player), summaryColour, kPageTolerance); }, kPageTurnMs))
        return StageProblem("after-class slides", "the cover did not turn to the summary (the page shows " +
                                                      Hex(PageColour(player)) + ", the summary is " + Hex(summaryColour) + ")");
    shots.push_back(ShootScreen((std::string(shotPrefix) + "_after_class_summary").c_str()));
    printf("after-class slides: the summary page\n");
    return CloseAfterClassPlayer(player);
}

std::string CloseAfterClassPlayer(HWND player)
{
    const DWORD kClickTakenMs = 10000;  // a taken click hides the player at once
    const auto gone = [&] { return !IsWindow(player) || !IsWindowVisible(player); };
    if (!WaitUntil([&] { return gone() || PlayerWhole(player); }, kLongMs))
        return StageProblem("after-class slides", "the player does not show whole to be closed");
    if (gone()) return "";
    if (!ClickMiddle(PlayerCloseButton(player)))
        return StageProblem("after-class slides", "the learner's click on 关闭 did not arrive");
    if (!WaitUntil(gone, kClickTakenMs))
        return StageProblem("after-class slides", "the player did not take the learner's click on 关闭");
    printf("after-class slides closed by 关闭\n");
    return "";
}
