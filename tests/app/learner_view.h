// The client's windows as a learner sees and clicks them from outside the
// program: its controls found on the screen by their look (the skin's
// colours), clicked with the learner's real mouse (xdotool). For the main
// job, which starts the lesson the way a learner does: the main bar's go
// button, the before-class slide player ("课前说明") paged with its next
// button to its last page, that page's button which hands over to the
// lesson, and the question the hand-over asks.
#pragma once

#include <windows.h>

#include <vector>

// Whether a screen colour (0x00RRGGBB) lies within the tolerance of another
// in each of its channels (smoothing and scaling shift edges a little).
bool NearColour(DWORD seen, DWORD wanted, int tolerance);

// Where a screen area shows any of the colours: the matching pixels grouped
// by runs of columns holding one, left to right, as bounding boxes, each of
// at least minPixels of them (fewer are specks of smoothing, not a control).
std::vector<RECT> ColourPlaces(const RECT& area, const std::vector<DWORD>& colours, int tolerance, int minPixels);

// A window's client area in screen coordinates.
RECT ClientOnScreen(HWND window);

// The learner clicks the middle of a screen rectangle: the pointer moves
// there, the left button goes down and up, each once the last has arrived.
bool ClickMiddle(const RECT& area);

// The main bar's go button (the blue play button at the left of its lower
// row) as it shows when enabled; empty while it is grey or not shown.
RECT GoButton(HWND bar);

// Whether a tooltip shows: the pointer resting on a button brings one up.
bool TooltipShown();

// The before-class slide player while it shows, or null.
HWND BeforeClassPlayer();
// The after-class slide player ("课后总结") while it shows, or null.
HWND AfterClassPlayer();
// Whether the screen shows the player as big as its window is: its blue title
// bar in both top corners, its grey control bar in both bottom corners.
bool PlayerWhole(HWND player);
// The colour in the middle of the player's page area: the page's own, for
// pages of one colour.
DWORD PageColour(HWND player);
// The pager's next button while it is enabled (blue): the rightmost blue
// button of the control bar, the previous button lying left of it. Empty
// when none shows; on the last page the next button is grey, so the caller
// asks only before it.
RECT NextPageButton(HWND player);
// The player's close button (关闭), the last of its title bar's three buttons:
// 30 x 26, 6 pixels below the client's top, as its skin (cyplay.xml) lays it out.
RECT PlayerCloseButton(HWND player);
// The orange button laid over the last page that hands over to the lesson
// ("进入引导学习"), below the middle of the page; empty when it does not show.
RECT LessonButton(HWND player);

// The same button lit up under the learner's pointer: the pointer's move
// onto it has been seen.
bool LessonButtonLit(HWND player);

// Waits until the screen area stands still (the same in two looks a tenth of
// a second apart): what the last input brought up or took away has painted.
bool WaitUntilStill(const RECT& area, DWORD timeoutMs);

// The window of that class and title (null: any) while it shows, or null.
HWND ShownWindow(const char* cls, const char* title);
// A message box ("MsgWnd") while it shows, or null.
HWND MessageBoxShown();
// Whether the teacher's screenshot stands beside a dialog (the comparison
// window "ShadowWnd").
bool TeacherScreenshotShown();
// Its confirm button ("确定", blue, the rightmost of its button row); empty
// when it does not show.
RECT ConfirmButton(HWND box);

// The client's red frame (its menu-area frame window) while it shows.
bool FrameShown(RECT& rect);
// The frame's place once it stands still (it is moved into place after it
// shows), other than `other` when one is given; false when it does not
// within the time.
bool SettledFrame(RECT& rect, const RECT* other, DWORD timeoutMs);
