#include "click_guidance.h"

#include <stdlib.h>

#include <functional>
#include <vector>

#include "bubble_placers.h"
#include "demo_takeover.h"
#include "element_labels.h"
#include "finders.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "log_file.h"
#include "overlay_access.h"
#include "photoshop_process.h"
#include "plugin_wrappers.h"
#include "tool_kinds.h"
#include "simulated_input.h"
#include "voice/voice_playback.h"

std::atomic<HWND> g_OpenMenuWnd{nullptr};
std::atomic<int> g_ShowLayerPickTip{0};

namespace {

const char kTipTitle[] = "Vesk提示";
// A document window that floats outside the tab strip.
const char kFloatingDocument[] = "OWL.DocumentWindow";
const DWORD kFrameAppearsMs = 3000;
const DWORD kGroupOpensMs = 3000;
const DWORD kSaveQuestionFirstMs = 1000, kSaveQuestionLastMs = 2500;  // after a close  // a toolbox group's fly-out opens after its right-click

bool WaitEnded() { return g_RedoStepRequest != 0 || GuideStopRequested(); }

SIZE PictureSize(const char* path)
{
    SIZE size = {0, 0};
    HBITMAP bitmap = (HBITMAP)LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
    BITMAP bm = {};
    if (bitmap && GetObjectA(bitmap, sizeof bm, &bm)) size = {bm.bmWidth, abs(bm.bmHeight)};
    if (bitmap) DeleteObject(bitmap);
    return size;
}

CRect PhotoshopWindowRect()
{
    RECT rect = {};
    if (PhotoshopInterfaceRect(FindPhotoshopWindow(), rect)) return rect;
    return g_PhotoshopRect.Get();
}

bool IsToolNumber(const CString& element)
{
    if (element.IsEmpty()) return false;
    for (int i = 0; i < element.GetLength(); ++i)
        if (element[i] < '0' || element[i] > '9') return false;
    return true;
}

void HideFrameAndBubble()
{
    HideOverlay(FindMenuFrame());
    HideOverlay(FindStepBubble());
}

// Waits for the learner's click on the menu frame: the mouse hook hides the
// frame (and notes the click) when it is pressed inside. Hiding counts only
// once the frame was seen up (shown, or asked to show); without a frame
// window the hook's note alone ends the wait. true when the learner clicked.
bool WaitForFrameClick()
{
    DWORD start = GetTickCount();
    bool seen = false;
    while (!WaitEnded()) {
        if (g_FrameClicked) return true;
        HWND frame = FindMenuFrame();
        bool visible = OverlayShown(frame);
        if (visible) seen = true;
        if (seen && !visible) return true;
        if (!seen && frame && GetTickCount() - start > kFrameAppearsMs) seen = true;  // never shown: hidden counts
        SleepUnlessStopped(100);
    }
    return false;
}

// The teacher's click at a point: paced move, pause, click. false when the
// learner took the demonstration over (the step was rewound; nothing more
// of it is sent).
bool PressDemoClick(int x, int y, bool right)
{
    if (DemoTakeoverCheck() == 2 || MoveCursorHumanlike(x, y) == 2) return false;
    StepPause(300);
    if (DemoTakeoverCheck() == 2) return false;
    return (right ? SimulateRightClick() : SimulateLeftClick(0)) != 2;
}
bool DemoClickAt(int x, int y, bool right)
{
    if (PressDemoClick(x, y, right)) return true;
    g_LogFile.Log("the learner took the demonstration's click at %d,%d over; nothing more is clicked", x, y);
    return false;
}

// Frames what is at (x, y) of that size, shows the bubble and says the
// prompts, and waits for the learner's click (the right button's when right)
// or clicks it in a demonstration. true when clicked.
bool ClickOrGuide(int x, int y, SIZE size, const CString& bubble, std::initializer_list<CString> prompts,
                  const std::function<void()>& frame, bool right = false)
{
    g_FrameClicked = 0;
    frame();
    ShowLineTip(x, y + size.cy + 10, bubble, kTipTitle);
    for (const CString& prompt : prompts) PlayVoicePrompt(prompt);
    bool clicked;
    if (g_bRadio) {
        clicked = DemoClickAt(x + size.cx / 2, y + size.cy / 2, right);
    } else {
        clicked = WaitForFrameClick();
    }
    HideFrameAndBubble();
    return clicked;
}

// A left click on what is named label: "点击【label】".
bool ClickOrGuide(int x, int y, SIZE size, const CString& label, const std::function<void()>& frame)
{
    return ClickOrGuide(x, y, size, FormatString("点击【%s】", label.GetString()), {"点击", label}, frame);
}

bool FindOnScreen(const CString& pictures, int& x, int& y, int* index = nullptr)
{
    VARIANT vx, vy;
    int found = FindPic(0, 0, g_ScreenWidth, g_ScreenHeight, pictures, "303030", 1.0, 0, &vx, &vy);
    if (found == -1) return false;
    x = PluginCoord(vx);
    y = PluginCoord(vy);
    if (index) *index = found;
    return true;
}

// A tool hidden in its toolbox group: the group's button (showing another
// tool of the group) gets a guided right-click, which opens the group, and
// the tool's picture is awaited. true when the tool can be seen then.
bool OpenToolGroup(const CString& tool, const CString& pictures, int& x, int& y)
{
    std::vector<CString> mates = ToolGroupMates(atoi(tool));
    if (mates.empty()) return false;
    int bx, by, index;
    if (!FindOnScreen(AppFindpicBmpList(mates), bx, by, &index) || index < 0 || index >= (int)mates.size()) {
        g_LogFile.Log("the group of tool %s is not on the screen", tool.GetString());
        return false;
    }
    CString button = AppFindpicList({mates[index] + ".bmp"});
    bool clicked = ClickOrGuide(bx, by, PictureSize(button), "右键红框提示按钮", {"右键红框提示按钮"}, [&] {
        CString out;
        WritePictureRectBmp1(bx, by, button, out);
    }, true);
    if (!clicked) return false;
    for (DWORD start = GetTickCount(); GetTickCount() - start < kGroupOpensMs;) {
        if (FindOnScreen(pictures, x, y)) return true;
        if (SleepUnlessStopped(100) || WaitEnded()) return false;
    }
    return false;
}

}  // namespace

int GuideClickElement(CString element)
{
    if (element.Find("图层") >= 0) {
        int n = atoi(element.Mid(element.ReverseFind('\\') + 1));
        if (n >= 11 && n <= 13) g_PanelTab = n - 11;
        g_ShowLayerPickTip = 1;
        return 1;
    }
    CString picture = element + ".bmp";
    CString pictures = element == "88" ? AppFindpicList({picture, "88_1.bmp"}) : AppFindpicList({picture});
    CString first = AppFindpicList({picture});
    CRect photoshop = PhotoshopWindowRect();
    VARIANT vx, vy;
    if (FindPic(photoshop.left, photoshop.top, photoshop.left + 60, photoshop.top + 66, pictures, "303030", 1.0, 0,
                &vx, &vy) != -1) {
        if (IsToolNumber(element)) g_CurrentToolId = element;
        return 1;
    }
    int x, y;
    if (!FindOnScreen(pictures, x, y) && !(IsToolNumber(element) && OpenToolGroup(element, pictures, x, y))) {
        g_LogFile.Log("element %s is not on the screen", element.GetString());
        return 1;
    }
    CString label = element;
    ElementLabelForTemplate(element, label);
    bool clicked = ClickOrGuide(x, y, PictureSize(first), label, [&] {
        CString out;
        WritePictureRectBmp1(x, y, first, out);
    });
    if (clicked && IsToolNumber(element)) g_CurrentToolId = element;
    return 1;
}

namespace {

// A menu entry's text in the rectangle: light on dark as Photoshop draws its
// own interface, or dark on light as the system draws menus.
bool FindEntry(const CRect& area, const char* text, POINT& at)
{
    VARIANT vx, vy;
    for (const char* colour : {"c5c5c5-505050", "000000-505050"}) {
        if (FindStrFast(area.left, area.top, area.right, area.bottom, text, colour, 1.0, &vx, &vy) >= 0) {
            at = {PluginCoord(vx), PluginCoord(vy)};
            return true;
        }
    }
    return false;
}

// The menu entry at the point, framed as menu items are.
std::function<void()> FrameMenuEntry(POINT at, const char* text)
{
    return [at, text] {
        CString out;
        WriteMenuItemRect(at.x, at.y, text, out);
    };
}

// Waits up to a few seconds for a pop-up menu other than the one given.
HWND WaitForPopupMenu(HWND other)
{
    for (int i = 0; i < 50 && !WaitEnded(); ++i) {
        HWND menu = nullptr;
        while ((menu = FindWindowExA(nullptr, menu, "#32768", nullptr)) != nullptr)
            if (menu != other && IsWindowVisible(menu)) return menu;
        SleepUnlessStopped(100);
    }
    return nullptr;
}

CRect WindowRectOf(HWND wnd)
{
    RECT rect = {};
    if (wnd) GetWindowRect(wnd, &rect);
    return rect;
}

// An entry of a menu that has just opened: a busy machine shows the menu
// window a moment before it draws the entries, so the text is looked for
// again for a few seconds.
bool WaitForMenuEntry(HWND menu, const char* text, POINT& at)
{
    for (int i = 0; i < 30 && menu && IsWindowVisible(menu); ++i) {
        if (FindEntry(WindowRectOf(menu), text, at)) return true;
        if (SleepUnlessStopped(100)) return false;
    }
    return false;
}

// Photoshop's question whether to save the closed document, once it shows:
// looked for from 1 s after the close until a little later, so that a slow
// Photoshop's question is not missed.
HWND WaitForSaveQuestion()
{
    DWORD start = GetTickCount();
    if (SleepUnlessStopped(kSaveQuestionFirstMs)) return nullptr;
    for (;;) {
        HWND ask = FindShownWindow("#32770", "Adobe Photoshop CS6 Extended");
        if (!ask) ask = FindShownWindow("#32770", "Adobe Photoshop CS6");
        if (ask || GetTickCount() - start >= kSaveQuestionLastMs) return ask;
        if (SleepUnlessStopped(100)) return nullptr;
    }
}

}  // namespace

void FixFloatingWindows()
{
    if (!FindShownWindow(kFloatingDocument)) return;
    CRect photoshop = PhotoshopWindowRect();
    CRect menuBar(photoshop.left, photoshop.top, photoshop.right, photoshop.top + 60);
    const SIZE entry = {60, 20};
    POINT at;
    if (!FindEntry(menuBar, "窗口", at)) {
        g_LogFile.Log("the Window menu is not on the screen");
        return;
    }
    if (!ClickOrGuide(at.x, at.y, entry, "窗口", FrameMenuEntry(at, "窗口"))) return;
    HWND menu = WaitForPopupMenu(nullptr);
    g_OpenMenuWnd = menu;
    if (!menu || !WaitForMenuEntry(menu, "排列", at)) return;
    if (!ClickOrGuide(at.x, at.y, entry, "排列", FrameMenuEntry(at, "排列"))) return;
    HWND submenu = WaitForPopupMenu(menu);
    if (!submenu || !WaitForMenuEntry(submenu, "将所有内容合并到选项卡中", at)) return;
    ClickOrGuide(at.x, at.y, entry, "将所有内容合并到选项卡中", FrameMenuEntry(at, "将所有内容合并到选项卡中"));
    g_OpenMenuWnd = nullptr;
}

void PromptCloseDocument()
{
    POINT close;
    if (!LastTabCloseButton(close)) return;
    SIZE size = PictureSize("./findpic/x_1.bmp");
    if (size.cx <= 0) size = {16, 16};
    g_FrameClicked = 0;
    WriteMenuRectBmp8(close.x, close.y, size.cx, size.cy);
    ShowLineTipType1(close.x + 100, close.y + 100, "点击红框提示位置，关闭该文档", kTipTitle);
    PlayVoicePrompt("点击红框提示位置");
    StepPause(g_PromptPauseMs);
    PlayVoicePrompt("关闭该文档");
    WaitForFrameClick();
    HideOverlay(FindStepBubble());
    HWND ask = WaitForSaveQuestion();
    if (!ask) return;
    CRect rect = WindowRectOf(ask);
    ShowLineTipOwnedDir2(rect.right + 20, rect.top, "点击否", kTipTitle);
    while (IsWindow(ask) && IsWindowVisible(ask) && !GuideStopRequested()) SleepUnlessStopped(300);
    HideOverlay(FindStepBubble());
}
