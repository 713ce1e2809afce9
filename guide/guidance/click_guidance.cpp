#include "click_guidance.h"

#include <stdlib.h>

#include <functional>

#include "bubble_placers.h"
#include "demo_takeover.h"
#include "element_labels.h"
#include "finders.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "log_file.h"
#include "overlay_access.h"
#include "plugin_wrappers.h"
#include "simulated_input.h"
#include "voice/voice_playback.h"

std::atomic<HWND> g_OpenMenuWnd{nullptr};
std::atomic<int> g_ShowLayerPickTip{0};

namespace {

const char kTipTitle[] = "Vesk提示";
const DWORD kFrameAppearsMs = 3000;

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
    if (HWND main = FindWindowA("Photoshop", nullptr)) {
        GetWindowRect(main, &rect);
        return rect;
    }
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
    HideAsync(FindMenuFrame());
    HideAsync(FindStepBubble());
}

// Waits for the learner's click on the menu frame: the mouse hook hides the
// frame (and notes the click) when it is pressed inside. The frame is shown
// asynchronously, so hiding counts only once it was seen up; without a frame
// window the hook's note alone ends the wait. true when the learner clicked.
bool WaitForFrameClick()
{
    DWORD start = GetTickCount();
    bool seen = false;
    while (!WaitEnded()) {
        if (g_FrameClicked) return true;
        HWND frame = FindMenuFrame();
        bool visible = frame && IsWindowVisible(frame);
        if (visible) seen = true;
        if (seen && !visible) return true;
        if (!seen && frame && GetTickCount() - start > kFrameAppearsMs) seen = true;  // never shown: hidden counts
        SleepUnlessStopped(100);
    }
    return false;
}

// The teacher's click at a point: paced move, pause, click.
void DemoClickAt(int x, int y)
{
    DemoTakeoverCheck();
    MoveCursorHumanlike(x, y);
    Sleep(300);
    DemoTakeoverCheck();
    SimulateLeftClick(0);
}

// Frames what is at (x, y) of that size, names it, and waits for the
// learner's click or clicks it in a demonstration. true when clicked.
bool ClickOrGuide(int x, int y, SIZE size, const CString& label, const std::function<void()>& frame)
{
    g_FrameClicked = 0;
    frame();
    ShowLineTip(x, y + size.cy + 10, FormatString("点击【%s】", label.GetString()), kTipTitle);
    PlayVoicePrompt("点击");
    PlayVoicePrompt(label);
    bool clicked;
    if (g_bRadio) {
        DemoClickAt(x + size.cx / 2, y + size.cy / 2);
        clicked = true;
    } else {
        clicked = WaitForFrameClick();
    }
    HideFrameAndBubble();
    return clicked;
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
    if (FindPic(0, 0, g_ScreenWidth, g_ScreenHeight, pictures, "303030", 1.0, 0, &vx, &vy) == -1) {
        g_LogFile.Log("element %s is not on the screen", element.GetString());
        return 1;
    }
    CString label = element;
    ElementLabelForTemplate(element, label);
    int x = PluginCoord(vx), y = PluginCoord(vy);
    bool clicked = ClickOrGuide(x, y, PictureSize(first), label, [&] {
        CString out;
        WritePictureRectBmp1(x, y, first, out);
    });
    if (clicked && IsToolNumber(element)) g_CurrentToolId = element;
    return 1;
}

namespace {

struct ShownCount {
    const char* cls;
    int n;
};

BOOL CALLBACK CountShownWindow(HWND wnd, LPARAM param)
{
    auto* count = reinterpret_cast<ShownCount*>(param);
    char name[64] = "";
    GetClassNameA(wnd, name, sizeof name);
    if (IsWindowVisible(wnd) && lstrcmpA(name, count->cls) == 0) ++count->n;
    return TRUE;
}

// Shown top-level windows of the class.
int CountShown(const char* cls)
{
    ShownCount count = {cls, 0};
    EnumWindows(CountShownWindow, reinterpret_cast<LPARAM>(&count));
    return count.n;
}

// A menu entry's text in the rectangle, light on dark as Photoshop draws it.
bool FindEntry(const CRect& area, const char* text, POINT& at)
{
    VARIANT vx, vy;
    if (FindStrFast(area.left, area.top, area.right, area.bottom, text, "c5c5c5-505050", 1.0, &vx, &vy) < 0)
        return false;
    at = {PluginCoord(vx), PluginCoord(vy)};
    return true;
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

}  // namespace

void FixFloatingWindows()
{
    if (CountShown("PSDocC") == 0) return;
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
    if (!menu || !FindEntry(WindowRectOf(menu), "排列", at)) return;
    if (!ClickOrGuide(at.x, at.y, entry, "排列", FrameMenuEntry(at, "排列"))) return;
    HWND submenu = WaitForPopupMenu(menu);
    if (!submenu || !FindEntry(WindowRectOf(submenu), "将所有内容合并到选项卡中", at)) return;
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
    Sleep(g_PromptPauseMs);
    PlayVoicePrompt("关闭该文档");
    WaitForFrameClick();
    HideAsync(FindStepBubble());
    if (SleepUnlessStopped(1000)) return;

    HWND ask = FindWindowA("#32770", "Adobe Photoshop CS6 Extended");
    if (!ask) ask = FindWindowA("#32770", "Adobe Photoshop CS6");
    if (!ask) return;
    CRect rect = WindowRectOf(ask);
    ShowLineTipOwnedDir2(rect.right + 20, rect.top, "点击否", kTipTitle);
    while (IsWindow(ask) && IsWindowVisible(ask) && !GuideStopRequested()) SleepUnlessStopped(300);
    HideAsync(FindStepBubble());
}
