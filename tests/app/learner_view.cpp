/*
 * Finds the client's controls as a learner would, by their colours on the screen, and hands back
 * screen rectangles to click. Most finders take a window's client area through ClientOnScreen, cut
 * out the strip where the control is drawn and let ColourPlaces look for the skin's colours there.
 * An empty rectangle means the control does not show, so callers test for that before ClickMiddle.
 * Nothing is cached: each call captures the screen afresh, which lets callers repeat these checks
 * inside WaitUntil.
 */
#include "learner_view.h"

#include <stdlib.h>

#include <algorithm>

#include "learner_pointer.h"
#include "message_pump.h"
#include "screen_capture.h"

namespace {

// The skin's colours of the controls the learner looks for, in each of their
// states (normal, hot under the pointer, pushed).
const std::vector<DWORD> kButtonBlues = {0x0065E2, 0x2A80F0, 0x004EB4};
const DWORD kLessonButtonHot = 0xF09A30;
const std::vector<DWORD> kLessonButtonOranges = {0xE78608, kLessonButtonHot};
const int kTolerance = 24;
// The two oranges differ by 9, 20 and 40 in red, green and blue, so at 8 no channel of the normal
// one passes for the hot one.
const int kHotTolerance = 8;  // the hot orange told from the normal one
const DWORD kTitleBarBlue = 0x0065E2;   // the player's title bar
const DWORD kControlBarGrey = 0xE5E5E5; // its control bar, the pager's
const int kCornerInset = 4;             // inside the corners, clear of the title bar's badge

const int kBarUpperRow = 38;      // the main bar's progress row, above its buttons
const int kGoButtonReach = 120;   // the go button lies within this of the bar's left edge
const int kControlBarHeight = 54; // the player's pager bar at its foot
const int kThumbnailColumn = 163; // the player's thumbnail list on its left
const int kButtonRowHeight = 46;  // the message box's row of buttons at its foot

// The four numbers are distances inward from each edge, so right and bottom are subtracted. Insets
// larger than the area give an empty rectangle, in which ColourPlaces finds nothing.
RECT Inset(const RECT& area, int left, int top, int right, int bottom)
{
    return {area.left + left, area.top + top, area.right - right, area.bottom - bottom};
}

BOOL CALLBACK NoteShownTooltip(HWND window, LPARAM shown)
{
    char name[64] = "";
    GetClassNameA(window, name, sizeof name);
    if (lstrcmpiA(name, "tooltips_class32") != 0 || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<bool*>(shown) = true;
    // FALSE ends the enumeration at the first shown tooltip. EnumWindows then returns FALSE as
    // well, so TooltipShown reads the flag and not that result.
    return FALSE;
}

RECT WidestLessonButton(HWND player, const std::vector<DWORD>& oranges, int tolerance)
{
    // The button's band, a little below the page's middle: the closing
    // page's own orange drawings lie above it and at its foot.
    const RECT client = ClientOnScreen(player);
    const int height = client.bottom - client.top;
    // For a client 600 high the band runs from 312 to 420 below its top.
    const RECT band = Inset(client, kThumbnailColumn, height * 52 / 100, 0, height * 30 / 100);
    // A place must be wider than 60 and wider than the best so far; of equal widths the leftmost
    // stays.
    RECT widest = {};
    for (const RECT& place : ColourPlaces(band, oranges, tolerance, 1500))
        if (place.right - place.left > std::max<LONG>(60, widest.right - widest.left)) widest = place;
    return widest;
}

// The slide player of that title while it shows (a minimised one does not).
HWND ShownPlayer(const char* title)
{
    HWND player = FindWindowA("CYPlayWnd", title);
    return player && IsWindowVisible(player) && !IsIconic(player) ? player : nullptr;
}

}  // namespace

// Each channel must be within the tolerance by itself; the top byte is ignored. At 24, 0x2A80F0 is
// not near 0x0065E2, since red differs by 42.
bool NearColour(DWORD seen, DWORD wanted, int tolerance)
{
    for (int shift : {0, 8, 16})
        if (abs((int)((seen >> shift) & 0xFF) - (int)((wanted >> shift) & 0xFF)) > tolerance) return false;
    return true;
}

// Sweeps the area column by column: neighbouring columns with at least one matching pixel form one
// place, and a column with none ends it. Places therefore come from left to right, which callers
// rely on for front() and back(), and shapes standing above one another merge. Thirty columns of
// 20 matches count 600 pixels, enough for a minimum of 400.
std::vector<RECT> ColourPlaces(const RECT& area, const std::vector<DWORD>& colours, int tolerance, int minPixels)
{
    std::vector<RECT> places;
    if (IsRectEmpty(&area)) return places;
    const ScreenArea screen(area);
    RECT place = {};
    int pixels = 0;
    // Runs for every column without a match too, so minPixels must be above 0, or a stale place
    // would be added each time.
    const auto close = [&] {
        if (pixels >= minPixels) places.push_back(place);
        pixels = 0;
    };
    for (int x = area.left; x < area.right; ++x) {
        int top = -1, bottom = -1, column = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            const DWORD seen = screen.At(x, y);
            if (std::none_of(colours.begin(), colours.end(), [&](DWORD c) { return NearColour(seen, c, tolerance); }))
                continue;
            if (top < 0) top = y;
            bottom = y + 1;
            ++column;
        }
        if (column == 0) {
            close();
            continue;
        }
        if (pixels == 0) place = {x, top, x + 1, bottom};
        place.top = std::min<LONG>(place.top, top);
        place.bottom = std::max<LONG>(place.bottom, bottom);
        place.right = x + 1;
        pixels += column;
    }
    // A place that reaches the area's right edge has no empty column after it to end it.
    close();
    return places;
}

RECT ClientOnScreen(HWND window)
{
    RECT client = {};
    if (!GetClientRect(window, &client)) return {};
    POINT corners[2] = {{client.left, client.top}, {client.right, client.bottom}};
    MapWindowPoints(window, nullptr, corners, 2);
    return {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

// The click is sent only if the pointer arrived. An all-zero rectangle would put the pointer at
// the screen's corner.
bool ClickMiddle(const RECT& area)
{
    return MoveLearnerPointer((area.left + area.right) / 2, (area.top + area.bottom) / 2) && LearnerClick();
}

RECT GoButton(HWND bar)
{
    RECT r = {};
    if (!bar || !IsWindowVisible(bar) || IsIconic(bar) || !GetWindowRect(bar, &r)) return {};
    const RECT row = {r.left, r.top + kBarUpperRow, r.left + kGoButtonReach, r.bottom};
    const std::vector<RECT> places = ColourPlaces(row, kButtonBlues, kTolerance, 400);
    return places.empty() ? RECT{} : places.front();
}

bool TooltipShown()
{
    bool shown = false;
    EnumWindows(NoteShownTooltip, reinterpret_cast<LPARAM>(&shown));
    return shown;
}

HWND BeforeClassPlayer()
{
    return ShownPlayer("课前说明");
}

HWND AfterClassPlayer()
{
    return ShownPlayer("课后总结");
}

// Samples one pixel near each corner: blue above, grey below. A player laid out larger than what
// shows, or covered at a corner, fails.
bool PlayerWhole(HWND player)
{
    const RECT client = ClientOnScreen(player);
    if (IsRectEmpty(&client)) return false;
    const ScreenArea screen(client);
    const int left = client.left + kCornerInset, right = client.right - 1 - kCornerInset;
    const int top = client.top + kCornerInset, bottom = client.bottom - 1 - kCornerInset;
    return NearColour(screen.At(left, top), kTitleBarBlue, kTolerance) &&
           NearColour(screen.At(right, top), kTitleBarBlue, kTolerance) &&
           NearColour(screen.At(left, bottom), kControlBarGrey, kTolerance) &&
           NearColour(screen.At(right, bottom), kControlBarGrey, kTolerance);
}

// Reads the single pixel at the client's middle. For a window that is gone this is the pixel at
// 0,0, so check PlayerWhole first.
DWORD PageColour(HWND player)
{
    const RECT client = ClientOnScreen(player);
    const int x = (client.left + client.right) / 2, y = (client.top + client.bottom) / 2;
    return ScreenArea(RECT{x, y, x + 1, y + 1}).At(x, y);
}

RECT NextPageButton(HWND player)
{
    const RECT client = ClientOnScreen(player);
    const RECT bar = {client.left, client.bottom - kControlBarHeight, client.right, client.bottom};
    const std::vector<RECT> places = ColourPlaces(bar, kButtonBlues, kTolerance, 300);
    return places.empty() ? RECT{} : places.back();
}

// Worked out from the layout, not from colours: with the client's right edge at 1000 the button
// spans 940 to 970.
RECT PlayerCloseButton(HWND player)
{
    const RECT client = ClientOnScreen(player);
    if (IsRectEmpty(&client)) return {};
    // The buttons' box: 130 wide at the right end, inset 6 from its left,
    // 2 between buttons; minimise and maximise (or restore) come first.
    const int left = client.right - 130 + 6 + 2 * (30 + 2);
    return {left, client.top + 6, left + 30, client.top + 32};
}

RECT LessonButton(HWND player) { return WidestLessonButton(player, kLessonButtonOranges, kTolerance); }

bool LessonButtonLit(HWND player)
{
    const RECT lit = WidestLessonButton(player, {kLessonButtonHot}, kHotTolerance);
    return !IsRectEmpty(&lit);
}

// Compares each capture with the one before it, not with the first, so it succeeds once two
// captures about 100 ms apart are equal. At least one comparison is made, even with a timeout of
// 0.
bool WaitUntilStill(const RECT& area, DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    ScreenArea before(area);
    do {
        Sleep(100);
        ScreenArea now(area);
        bool same = true;
        for (int y = area.top; y < area.bottom && same; ++y)
            for (int x = area.left; x < area.right && same; ++x) same = now.At(x, y) == before.At(x, y);
        if (same) return true;
        before = now;
    } while (GetTickCount() - start < timeoutMs);
    return false;
}

HWND ShownWindow(const char* cls, const char* title)
{
    HWND wnd = FindWindowA(cls, title);
    return wnd && IsWindowVisible(wnd) ? wnd : nullptr;
}

HWND MessageBoxShown() { return ShownWindow("MsgWnd", nullptr); }

bool TeacherScreenshotShown() { return ShownWindow("#32770", "ShadowWnd") != nullptr; }

// The rightmost blue place in the bottom row is taken as the confirm button.
RECT ConfirmButton(HWND box)
{
    const RECT client = ClientOnScreen(box);
    const RECT row = {client.left, client.bottom - kButtonRowHeight, client.right, client.bottom};
    const std::vector<RECT> places = ColourPlaces(row, kButtonBlues, kTolerance, 600);
    return places.empty() ? RECT{} : places.back();
}

bool FrameShown(RECT& rect)
{
    HWND frame = FindWindowA("#32770", "矩形选框");
    return frame && IsWindowVisible(frame) && GetWindowRect(frame, &rect);
}

// The frame counts as settled when two readings 250 ms apart agree and differ from `other`, such
// as an earlier frame. `rect` is written only on success, after that comparison.
bool SettledFrame(RECT& rect, const RECT* other, DWORD timeoutMs)
{
    return WaitUntil(
        [&] {
            RECT first, second;
            if (!FrameShown(first)) return false;
            Sleep(250);
            if (!FrameShown(second) || !EqualRect(&first, &second)) return false;
            if (other && EqualRect(&second, other)) return false;
            rect = second;
            return true;
        },
        timeoutMs);
}
