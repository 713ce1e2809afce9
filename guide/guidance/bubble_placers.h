// The bubble placers: the lesson runner's calls that put the step bubble
// (CLineTipWnd) beside the control a step is about. Each first writes the
// step's point, text and title into .//tip_rect.ini (section [RECT]: x, y,
// the placer's type where it has one, str, title; replaced in one write),
// then, when hints and the step's prompts are on (g_HintsEnabled and
// g_StepVoiceOn), shows the bubble at 38 characters per line. Most then give
// Photoshop the focus back. Any thread: the bubble's window lives on the UI
// thread and ShowAt hands the work there.
#pragma once

#include "cstring.h"

// Where the bubble stands and which way its leader line points (1 to 4).
struct BubblePlace {
    int x = 0;
    int y = 0;
    int direction = 0;
};

// The 3/5 rule: the screen is cut at 3/5 of its width and height; the bubble
// stays clear of the target by the quarter the point lies in:
//   left, upper   direction 2 at (x, y)
//   right, upper  direction 3 at (x - 450, y + 20)
//   left, lower   direction 1 at (x, y - 200)
//   right, lower  direction 4 at (x - 450, y - 200)
// A point on a cut belongs to the right or lower part.
BubblePlace PlaceByScreenRegion(int x, int y, int screenWidth, int screenHeight);

// The record .//tip_rect.ini holds; type < 0 writes no type key.
struct TipRecord {
    int x = 0;
    int y = 0;
    int type = -1;
    CString str;
    CString title;
};
extern const char kTipRectIniPath[];  // ".//tip_rect.ini"
bool WriteTipRectIni(const TipRecord& record);
TipRecord ReadTipRectIni();

void ShowLineTip(int x, int y, CString text, CString title);
// As ShowLineTip, types 1 and 3, without giving Photoshop the focus back.
void ShowLineTipType1(int x, int y, CString text, CString title);
void ShowLineTipType3(int x, int y, CString text, CString title);
// Type 2: at 622 px left of Photoshop's right edge, half the screen down,
// direction 2; the point is only recorded.
void ShowLineTipType2(int x, int y, CString text, CString title);
// Type 4: at (x, y), direction 3; with the target its line points at (the
// item framed right of the tip), the bubble cut at the left edge of the
// screen goes right of the target instead, never over it.
void ShowLineTipType4(int x, int y, CString text, CString title);
void ShowLineTipType4(int x, int y, CString text, CString title, const RECT& target);
// Type 8: brings Photoshop to the front, waits 300 ms and places the bubble
// itself: beside the floating dialog when "确定" is on the screen (its left +
// 50, top - 140), else 300 px left of and 150 px above the centre of
// Photoshop's window. The point passed in is not used.
void ShowLineTipWhenPhotoshopActive(int x, int y, CString text, CString title);
// Type 22, owned by the guide's main window, direction 2 at the place type 2
// uses; shown whatever the switches.
void ShowLineTipAtFloatPanel(int x, int y, CString text, CString title);
// Type 22, owned, direction 2, beside the dialog in front: the foreground
// window when its class or title holds "Adobe Photoshop" or its class is
// "#32770", else the plug-in window, else the floating panel (right edge, top
// + 100), else as type 2. The point is only recorded. Cut at the screen's
// right edge, the bubble beside a window goes left of it, never over it.
void ShowLineTipAtPhotoshopDialog(int x, int y, CString text, CString title);
// Type 22, owned: direction 2 at (x, y), direction 3 at (x - 450, y), or
// direction 4 at (x - 450, y - 200) (above and left of a target low on the
// right, as a dialog's corner buttons).
void ShowLineTipOwnedDir2(int x, int y, CString text, CString title);
void ShowLineTipOwnedDir3(int x, int y, CString text, CString title);
void ShowLineTipOwnedDir4(int x, int y, CString text, CString title);
// The same beside a target the placer knows (a dialog's button, a panel's
// control): where the bubble is cut at an edge of the screen it goes to the
// other side of its tip, never over the target (screen coordinates). Without
// one, types 3 and 4 keep clear of the point they are given.
void ShowLineTipOwnedDir2(int x, int y, CString text, CString title, const RECT& target);
void ShowLineTipOwnedDir3(int x, int y, CString text, CString title, const RECT& target);
void ShowLineTipOwnedDir4(int x, int y, CString text, CString title, const RECT& target);
