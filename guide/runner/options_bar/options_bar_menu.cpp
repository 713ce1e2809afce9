// The options-bar menu step: the records checked, the button framed below
// the options bar's marker, the during tip or the step's own bubble and
// prompt, the demonstration's two clicks or the learner's, and the after tip.
#include "options_bar_menu.h"

#include <stdlib.h>

#include "bubble_placers.h"
#include "demo_takeover.h"
#include "editor_view/options_bar.h"
#include "focus.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "idioms/demo_pointer.h"
#include "idioms/record_text.h"
#include "idioms/scale_shifts.h"
#include "idioms/step_idioms.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "loop/step_outcomes.h"
#include "menu_list.h"
#include "overlay_access.h"
#include "plugin_wrappers.h"
#include "popup_menus.h"
#include "simulated_input.h"
#include "voice_playback.h"

namespace {

const DWORD kMenuOpensMs = 1000;    // after the button's click, before the menu is read
const DWORD kMenuPollMs = 100;
const DWORD kMenuLateMs = 2000;     // a busy editor's menu shows this much later at most
const DWORD kClosedMenuGraceMs = 300;  // a press on the entry closes the menu on its release
const DWORD kBeforeEntryClickMs = 1000;
const DWORD kAfterEntryClickMs = 500;

// The during tip's bubble: beside the floating dialog in front, else near
// the middle of Photoshop's window, whatever its position field says.
void PlaceDuringTip(int, const CString& text, const CString& title)
{
    ShowLineTipWhenPhotoshopActive(1, 1, text, title);
}

RunnerState Refuse(LessonRunner& r, int number, const CString& why)
{
    g_LogFile.Log("step %d: record %s: %s; the step ends through the common tail", number,
                  StepRecordKey(number).GetString(), why.GetString());
    return RunnerState::CommonStepTail;
}

// The open menu the button's click brought: a pop-up menu, else a drop-down
// list; only a shown one counts. A busy editor shows it late, so it is looked
// for a while before the entry is searched without it.
HWND ShownMenuWindow()
{
    HWND menu = FrontPopupMenu();
    if (menu && IsWindowVisible(menu)) return menu;
    menu = FindWindowA("ComboLBox", nullptr);
    return menu && IsWindowVisible(menu) ? menu : nullptr;
}
HWND OpenMenuWindow()
{
    HWND menu = nullptr;
    PauseUntil([&] { return (menu = ShownMenuWindow()) != nullptr || RedoOrStop(); }, kMenuLateMs, kMenuPollMs);
    return menu;
}

// The entry of a path menu: the menu's own item rectangle at the entry's
// position in the menu list, moved down by the display scale's offset; when
// the list or the menu lacks it, the entry's label on the menu.
bool PathMenuEntryRect(HWND menuWindow, const OptionsBarMenuStep& s, RECT& rect)
{
    const int position = FindMenuItemId(s.button, s.entry);
    HMENU menu = PopupMenuOf(menuWindow);
    if (position >= 0 && menu && PopupMenuItemRect(menu, position, rect)) {
        const int offset = MenuFrameDpiOffset(g_DisplayScalePercent);
        rect.top += offset;
        rect.bottom += offset;
        return true;
    }
    return PopupItemRectByLabel(menuWindow, s.entry, rect);
}

// How the learner's two clicks went: the entry chosen (or not on the screen:
// the step ends all the same), a redo request, or the menu closed without it.
enum class MenuChoice { Done, Redo, Again };
MenuChoice GuideMenuChoice(LessonRunner& r, int number, const OptionsBarMenuStep& s, const CRect& photoshop)
{
    if (WaitFrameHidden(FrameWait::RedoCheckOnly)) return MenuChoice::Redo;
    StepPause(kMenuOpensMs);
    const HWND menuWindow = OpenMenuWindow();
    CRect menuRect(0, 0, 0, 0);
    RECT item = {};
    bool haveItemRect = false, found = false;
    if (menuWindow) {
        GetWindowRect(menuWindow, &menuRect);
        if (IsPathMenu(s.button)) {
            found = haveItemRect = PathMenuEntryRect(menuWindow, s, item);
        } else {
            found = FindStrFast(menuRect.left, menuRect.top, menuRect.right, menuRect.bottom, s.entry,
                                "c5c5c5-505050", 1.0, &r.found_x, &r.found_y) >= 0;
        }
    } else {
        found = FindStrFast(photoshop.left, photoshop.top, g_ScreenWidth, g_ScreenHeight, s.entry, "c5c5c5-505050",
                            1.0, &r.found_x, &r.found_y) >= 0;
    }
    if (!found) {
        g_LogFile.Log("step %d: record %s: the entry \"%s\" is not on the screen (menu of \"%s\"%s)", number,
                      StepRecordKey(number).GetString(), s.entry.GetString(), s.button.GetString(),
                      menuWindow ? "" : ", no menu open");
        return MenuChoice::Done;
    }
    int y = r.FoundY();
    if (haveItemRect) {
        menuRect = item;
        y = item.top;
        WriteMenuRectBmp0(menuRect);
    } else {
        WriteMenuItemRect(r.FoundX(), y, s.entry, r.highlight_rect_text);
    }
    g_GuidedVoiceOn = 1;
    ShowLineTipType1(menuRect.right, y, FormatString("选择%s", s.entry.GetString()),
                     FormatString("设置%s", s.button.GetString()));
    SpeakPhrases({"选择", s.entry});
    switch (WaitEntryChosen(menuWindow)) {
    case EntryChoice::Chosen: return MenuChoice::Done;
    case EntryChoice::Redo: return MenuChoice::Redo;
    case EntryChoice::MenuClosed: break;
    }
    HideWnd(FindMenuFrame());
    HideStepBubble();
    g_LogFile.Log("step %d: the menu of \"%s\" closed without \"%s\"; the step runs again", number,
                  s.button.GetString(), s.entry.GetString());
    return MenuChoice::Again;
}

// The demonstration's click on the button; true when the learner took the
// demonstration over (the lesson was rolled back).
bool DemonstrateButtonClick(const OptionsBarMenuPlaces& at)
{
    // Opening the menu makes no state: the entry chosen in it does.
    const NoHistoryInput opening;
    g_KeepTipOnClick = 0;
    WaitOverlaysSettled();
    if (!DemoMoveTo(at.demoClick.x, at.demoClick.y)) return true;
    if (SimulateLeftClick() == 2) return true;
    StepPause(kMenuOpensMs);
    return TakenOver();
}

// The demonstration's click on the menu's entry; false when the learner took
// the demonstration over (nothing more is sent).
bool DemonstrateEntryClick(LessonRunner& r, const CString& entry)
{
    // The open menu's window first, the whole screen where it is not found.
    RECT menu = {};
    const HWND menuWindow = ShownMenuWindow();
    bool found = menuWindow && GetWindowRect(menuWindow, &menu) &&
                 FindStr(menu.left, menu.top, menu.right, menu.bottom, entry, "c5c5c5-505050", 1.0, &r.found_x,
                         &r.found_y) >= 0;
    if (!found)
        found = FindStr(0, 0, g_ScreenWidth, g_ScreenHeight, entry, "c5c5c5-505050", 1.0, &r.found_x, &r.found_y) >= 0;
    const int x = r.FoundX(), y = r.FoundY();
    if (found) {
        WriteMenuItemRect(x, y, entry, r.highlight_rect_text);
        StepPause(kBeforeEntryClickMs);
        if (!DemoMoveTo(x, y)) return false;
        if (SimulateLeftClick() == 2) return false;
    }
    StepPause(kAfterEntryClickMs);
    if (y < 100) MoveR(0, 100);  // off the options bar, also when nothing was found
    return true;
}

}  // namespace

EntryChoice WaitEntryChosen(HWND menuWindow)
{
    const HWND frame = FindMenuFrame();
    for (;;) {
        if (!OverlayShown(frame)) return EntryChoice::Chosen;
        if (RedoOrStop()) return EntryChoice::Redo;
        if (menuWindow && !IsWindowVisible(menuWindow)) {
            StepPause(kClosedMenuGraceMs);
            return OverlayShown(frame) ? EntryChoice::MenuClosed : EntryChoice::Chosen;
        }
        StepPause(kMenuPollMs);
    }
}

OptionsBarMenuStep ReadOptionsBarMenuStep(const CString& field4, const CString& field5, const CString& field6,
                                          bool hasNext, const CString& nextField2)
{
    OptionsBarMenuStep s;
    s.button = field6;
    s.entry = nextField2;
    if (!IsDecimalNumber(field4, 6, true) || !IsDecimalNumber(field5, 6, true))
        s.refusal = FormatString("the button's edges (fields 4 and 5) are \"%s\" and \"%s\", not numbers",
                                 field4.GetString(), field5.GetString());
    else if ((s.left = atoi(field4)) >= (s.right = atoi(field5)))
        s.refusal = FormatString("the button's right edge %d is not right of its left edge %d", s.right, s.left);
    else if (field6.IsEmpty())
        s.refusal = "field 6 names no button";
    else if (field6.GetLength() > kMaxMenuNameBytes)
        s.refusal = FormatString("the button's name in field 6 is %d bytes long", field6.GetLength());
    else if (!hasNext)
        s.refusal = "no next record names the menu's entry";
    else if (nextField2.IsEmpty())
        s.refusal = "the next record's field 2 names no entry";
    else if (nextField2.GetLength() > kMaxMenuNameBytes)
        s.refusal = FormatString("the entry in the next record's field 2 is %d bytes long", nextField2.GetLength());
    return s;
}

bool IsPathMenu(const CString& button)
{
    return button == "路径操作" || button == "路径对齐方式" || button == "路径排列方式";
}

OptionsBarMenuPlaces PlaceOptionsBarMenu(const OptionsBarMenuStep& s, int photoshopLeft, int markerY)
{
    OptionsBarMenuPlaces at;
    const int x = photoshopLeft + s.left + 13;
    at.frame = {x, markerY + 5, x + (s.right - s.left), markerY + 5 + 27};
    at.bubble = {photoshopLeft + s.right + 13, markerY + 32};
    // Inside the button's right end, on the window's own offset as the frame.
    at.demoClick = {photoshopLeft + s.right - 28, markerY + 13};
    return at;
}

RunnerState RunOptionsBarMenu(LessonRunner& r)
{
    const int number = r.step_index + 1;
    const OptionsBarMenuStep s = ReadOptionsBarMenuStep(StepField(number, 4), StepField(number, 5),
                                                        StepField(number, 6), number < r.step_count,
                                                        StepField(number + 1, 2));
    if (!s.refusal.IsEmpty()) return Refuse(r, number, s.refusal);

    const CRect photoshop = g_PhotoshopRect;
    const RECT barArea = {photoshop.left, photoshop.top, g_ScreenWidth, g_ScreenHeight + 20};
    int markerX = 0, markerY = 0;
    if (!FindOptionsBarMarker(barArea, markerX, markerY)) {
        ReportTargetHidden(s.button, false);
        return RetreatOrEnd(r, RepeatStep, "the options bar's marker is not on the screen");
    }
    const OptionsBarMenuPlaces at = PlaceOptionsBarMenu(s, photoshop.left, markerY);
    WriteMenuRect(at.frame.left, at.frame.top, at.frame.right - at.frame.left, at.frame.bottom - at.frame.top, 0);

    if (!PlayDuringTip(number, PlaceDuringTip, PositionParse::WordsOnly)) {
        ShowLineTipType1(at.bubble.x, at.bubble.y, FormatString("点击%s", s.button.GetString()),
                         FormatString("设置%s", s.button.GetString()));
        g_GuidedVoiceOn = 1;
        SpeakPhrases({"点击", s.button});
    }

    if (g_bRadio) {
        if (DemonstrateButtonClick(at) || !DemonstrateEntryClick(r, s.entry)) return RunnerState::RedoStep;
    } else {
        switch (GuideMenuChoice(r, number, s, photoshop)) {
        case MenuChoice::Done: break;
        case MenuChoice::Redo: return RunnerState::RedoStep;
        case MenuChoice::Again: return RetreatOrEnd(r, RepeatStep, "the menu closed without its entry");
        }
    }

    AfterTipForm after;
    after.placer = PlaceBubbleTableB;
    after.finishBar = true;
    after.tail = AfterTipForm::B;
    if (PlayAfterTip(number, after)) return RunnerState::RedoStep;
    StepPause(100);
    ForgetRetreats(r);
    ++r.step_index;  // the entry's step has run with this one
    return RunnerState::NextStep;
}
