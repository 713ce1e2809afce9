/*
 * Puts the step bubble on the screen and keeps a record of it in an ini file. Each ShowLineTip
 * variant records its text and a point, picks a place by a fixed offset, the screen region or a
 * window it looks up, and passes that to CLineTipWnd through Show. The variants differ in the
 * recorded type, the owner window, the target to keep clear of and whether Photoshop is brought to
 * the front afterwards. The record is written even when the switches keep the bubble hidden.
 */
#include "bubble_placers.h"

#include <windows.h>

#include <stdio.h>
#include <string.h>

#include <string>

#include "bring_photoshop.h"
#include "bubble/line_tip_wnd.h"
#include "globals.h"
#include "overlay_access.h"
#include "plugin_wrappers.h"
#include "thread_pauses.h"

const char kTipRectIniPath[] = ".//tip_rect.ini";

namespace {

const int kCharsPerLine = 38;
const int kTipTypeOwned = 22;
const int kTipTypeWhenActive = 8;
const int kLeftOfPhotoshopEdge = 622;
const int kSectionBytes = 8192;

// Give brings Photoshop to the front after the bubble is shown; Keep leaves the window order
// alone.
enum class Front { Give, Keep };

// Until a size is stored, the system's full-screen client area stands in; its height leaves out
// the taskbar.
int ScreenWidth() { return g_ScreenWidth.load() > 0 ? g_ScreenWidth.load() : GetSystemMetrics(SM_CXFULLSCREEN); }
int ScreenHeight() { return g_ScreenHeight.load() > 0 ? g_ScreenHeight.load() : GetSystemMetrics(SM_CYFULLSCREEN); }

bool BubbleWanted() { return g_HintsEnabled.load() && g_StepVoiceOn.load(); }

// A record line holds one value: line breaks would start new keys.
CString OneLine(CString text)
{
    text.Replace("\r\n", " ");
    text.Replace('\r', ' ');
    text.Replace('\n', ' ');
    return text;
}

void Record(int x, int y, int type, const CString& text, const CString& title)
{
    TipRecord record;
    record.x = x;
    record.y = y;
    record.type = type;
    record.str = text;
    record.title = title;
    WriteTipRectIni(record);
}

HWND Owner() { return FindGuideMainWindow(); }

void Show(HWND parent, const BubblePlace& place, const CString& text, const CString& title, Front front,
          const RECT& target = RECT{})
{
    CLineTipWnd::Instance()->ShowAt(parent, place.x, place.y, place.direction, title, text, kCharsPerLine, target);
    if (front == Front::Give) BringPhotoshopToFront();
}

void ShowByRule(int x, int y, const CString& text, const CString& title, Front front)
{
    if (!BubbleWanted()) return;
    Show(nullptr, PlaceByScreenRegion(x, y, ScreenWidth(), ScreenHeight()), text, title, front);
}

// Half the screen down, 622 px left of Photoshop's right edge, direction 2.
BubblePlace BesidePhotoshopEdge()
{
    CRect photoshop = g_PhotoshopRect;
    BubblePlace place;
    // With Photoshop's right edge at 1920 the bubble stands at x = 1298.
    place.x = photoshop.right - kLeftOfPhotoshopEdge;
    place.y = ScreenHeight() / 2;
    place.direction = 2;
    return place;
}

// Right of the window, which the bubble keeps clear of where the screen's
// edge turns it.
BubblePlace BesideWindow(HWND wnd, RECT& beside)
{
    RECT r = {};
    GetWindowRect(wnd, &r);
    beside = r;
    BubblePlace place;
    place.x = r.right;
    place.y = r.top + 100;
    place.direction = 2;
    return place;
}

HWND ShownWindowOfClass(const char* cls)
{
    HWND wnd = FindWindowA(cls, nullptr);
    return wnd && IsWindowVisible(wnd) ? wnd : nullptr;
}

// A shown floating dialog or filter window comes first: in front may be
// the editor's main window, whose right edge is the screen's.
BubblePlace BesidePhotoshopDialog(RECT& beside)
{
    if (HWND panel = ShownWindowOfClass("PSFloatC")) return BesideWindow(panel, beside);
    if (HWND plugin = ShownWindowOfClass("StandardMultiplugin_WindowClass")) return BesideWindow(plugin, beside);
    HWND front = GetForegroundWindow();
    CString cls = WindowClassOf(front);
    if (front && (cls.Find("Adobe Photoshop") >= 0 || WindowTitleOf(front).Find("Adobe Photoshop") >= 0 || cls == "#32770")) {
        return BesideWindow(front, beside);
    }
    return BesidePhotoshopEdge();
}

bool OkButtonOnScreen()
{
    VARIANT x, y;
    VariantInit(&x);
    VariantInit(&y);
    return FindStr(0, 0, ScreenWidth(), ScreenHeight(), "确定", "c5c5c5-505050", 1.0, &x, &y) >= 0;
}

// Beside the floating dialog when its OK button shows, else by the centre of
// Photoshop's window. The screen is searched for the button only when there
// is such a dialog: the text search over the whole screen is the costly part.
BubblePlace BesideActivePhotoshop()
{
    HWND panel = FindWindowA("PSFloatC", nullptr);
    // Dropping the handle sends a dialog without a visible OK button down the same path as no
    // dialog.
    if (panel && !OkButtonOnScreen()) panel = nullptr;
    BubblePlace place;
    if (panel) {
        RECT r = {};
        GetWindowRect(panel, &r);
        place.x = r.left + 50;
        place.y = r.top - 140;
    } else {
        // The stored rectangle serves only when the main window is not found; otherwise its
        // current position is used.
        CRect photoshop = g_PhotoshopRect;
        if (HWND main = FindWindowA("Photoshop", nullptr)) {
            RECT r = {};
            GetWindowRect(main, &r);
            photoshop = CRect(r.left, r.top, r.right, r.bottom);
        }
        // A window covering 0,0 to 1920,1080 gives the point (660, 390).
        place.x = (photoshop.left + photoshop.right) / 2 - 300;
        place.y = (photoshop.top + photoshop.bottom) / 2 - 150;
    }
    // Only the direction is taken from the rule; its shifts of 450 and 200 px are not applied to
    // this place.
    place.direction = PlaceByScreenRegion(place.x, place.y, ScreenWidth(), ScreenHeight()).direction;
    return place;
}

}  // namespace

// On a 1920 by 1080 screen the cuts are at 1152 and 648: (1200, 300) gives (750, 320) with
// direction 3, and (1200, 700) gives (750, 500) with direction 4. Multiplying before dividing
// matters, since 3 / 5 alone is 0 in integers.
BubblePlace PlaceByScreenRegion(int x, int y, int screenWidth, int screenHeight)
{
    bool right = x >= screenWidth * 3 / 5;
    bool lower = y >= screenHeight * 3 / 5;
    BubblePlace place;
    place.x = right ? x - 450 : x;
    place.y = lower ? y - 200 : (right ? y + 20 : y);
    place.direction = lower ? (right ? 4 : 1) : (right ? 3 : 2);
    return place;
}

bool WriteTipRectIni(const TipRecord& record)
{
    CString lines;
    lines.Format("x=%d\ny=%d\n", record.x, record.y);
    // The write replaces the whole section, so leaving the key out also removes the type of the
    // record before, and ReadTipRectIni then reports -1.
    if (record.type >= 0) {
        CString type;
        type.Format("type=%d\n", record.type);
        lines += type;
    }
    lines += "str=" + OneLine(record.str) + "\ntitle=" + OneLine(record.title) + "\n\n";
    // The section's lines each end in a NUL, the list in a second one.
    std::string section(lines.GetString(), lines.GetLength());
    for (char& c : section) {
        if (c == '\n') c = '\0';
    }
    return WritePrivateProfileSectionA("RECT", section.c_str(), kTipRectIniPath) != FALSE;
}

// Missing keys read as 0, type -1 and empty texts. The profile call strips a pair of quotes around
// a value and cuts it at the buffer's size, so a text can come back changed.
TipRecord ReadTipRectIni()
{
    TipRecord record;
    char text[kSectionBytes] = "";
    record.x = GetPrivateProfileIntA("RECT", "x", 0, kTipRectIniPath);
    record.y = GetPrivateProfileIntA("RECT", "y", 0, kTipRectIniPath);
    record.type = GetPrivateProfileIntA("RECT", "type", -1, kTipRectIniPath);
    GetPrivateProfileStringA("RECT", "str", "", text, sizeof text, kTipRectIniPath);
    record.str = text;
    GetPrivateProfileStringA("RECT", "title", "", text, sizeof text, kTipRectIniPath);
    record.title = text;
    return record;
}

void ShowLineTip(int x, int y, CString text, CString title)
{
    // Recorded before the trim, so the file keeps the blanks around the text that the bubble
    // drops.
    Record(x, y, -1, text, title);
    text.Trim();
    ShowByRule(x, y, text, title, Front::Give);
}

void ShowLineTipType1(int x, int y, CString text, CString title)
{
    Record(x, y, 1, text, title);
    ShowByRule(x, y, text, title, Front::Keep);
}

void ShowLineTipType3(int x, int y, CString text, CString title)
{
    Record(x, y, 3, text, title);
    ShowByRule(x, y, text, title, Front::Keep);
}

void ShowLineTipType2(int x, int y, CString text, CString title)
{
    Record(x, y, 2, text, title);
    if (BubbleWanted()) Show(nullptr, BesidePhotoshopEdge(), text, title, Front::Give);
}

void ShowLineTipType4(int x, int y, CString text, CString title) { ShowLineTipType4(x, y, text, title, RECT{}); }

void ShowLineTipType4(int x, int y, CString text, CString title, const RECT& target)
{
    Record(x, y, 4, text, title);
    // The point is used as it stands, without the 450 px shift of ShowLineTipOwnedDir3.
    if (BubbleWanted()) Show(nullptr, BubblePlace{x, y, 3}, text, title, Front::Give, target);
}

void ShowLineTipWhenPhotoshopActive(int, int, CString text, CString title)
{
    // Photoshop has to be in front and redrawn before the place is worked out, because the OK
    // button is looked for in the screen's pixels. This and the pause happen even when no bubble
    // is wanted.
    BringPhotoshopToFront();
    StepPause(300);
    BubblePlace place = BesideActivePhotoshop();
    // Records the place worked out here, so the file holds the bubble's own position rather than
    // the caller's point.
    Record(place.x, place.y, kTipTypeWhenActive, text, title);
    if (BubbleWanted()) Show(nullptr, place, text, title, Front::Keep);
}

void ShowLineTipAtFloatPanel(int x, int y, CString text, CString title)
{
    Record(x, y, kTipTypeOwned, text, title);
    // BubbleWanted is not asked here.
    Show(Owner(), BesidePhotoshopEdge(), text, title, Front::Give);
}

void ShowLineTipAtPhotoshopDialog(int x, int y, CString text, CString title)
{
    Record(x, y, kTipTypeOwned, text, title);
    // Leaving here spares the window lookups when no bubble will be shown.
    if (!BubbleWanted()) return;
    RECT dialog = {};
    const BubblePlace place = BesidePhotoshopDialog(dialog);
    Show(Owner(), place, text, title, Front::Give, dialog);
}

// The empty rectangle means there is no target to keep clear of.
void ShowLineTipOwnedDir2(int x, int y, CString text, CString title) { ShowLineTipOwnedDir2(x, y, text, title, RECT{}); }
// The point of these two lies 50 px beyond the tip: a bubble turned to the
// other side of its tip would cover it.
void ShowLineTipOwnedDir3(int x, int y, CString text, CString title)
{
    // The target is the single pixel at the given point: for (1000, 400) the bubble is placed at
    // (550, 400) and keeps clear of x 1000 to 1001.
    ShowLineTipOwnedDir3(x, y, text, title, RECT{x, y, x + 1, y + 1});
}
void ShowLineTipOwnedDir4(int x, int y, CString text, CString title)
{
    ShowLineTipOwnedDir4(x, y, text, title, RECT{x, y, x + 1, y + 1});
}

void ShowLineTipOwnedDir2(int x, int y, CString text, CString title, const RECT& target)
{
    Record(x, y, kTipTypeOwned, text, title);
    if (BubbleWanted()) Show(Owner(), BubblePlace{x, y, 2}, text, title, Front::Give, target);
}

void ShowLineTipOwnedDir3(int x, int y, CString text, CString title, const RECT& target)
{
    Record(x, y, kTipTypeOwned, text, title);
    if (BubbleWanted()) Show(Owner(), BubblePlace{x - 450, y, 3}, text, title, Front::Give, target);
}

void ShowLineTipOwnedDir4(int x, int y, CString text, CString title, const RECT& target)
{
    Record(x, y, kTipTypeOwned, text, title);
    // Both shifts are fixed: a button at (1500, 900) puts the bubble at (1050, 700).
    if (BubbleWanted()) Show(Owner(), BubblePlace{x - 450, y - 200, 4}, text, title, Front::Give, target);
}
