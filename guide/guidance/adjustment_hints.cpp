#include "adjustment_hints.h"

#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <functional>

#include "bubble_placers.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "log_file.h"
#include "overlay_access.h"
#include "overlay_services.h"
#include "page_records/page_records.h"
#include "plugin_wrappers.h"
#include "teacher/teacher_pictures.h"
#include "window_messages.h"

namespace {

const char kPropertiesPanel[] = "OWL.FrameDrawer";
const char kLabelColour[] = "c5c5c5-505050";
const char kTitle[] = "Vesk提示";
const DWORD kBeforeRefreshMs = 1000;
const DWORD kListWaitMs = 30000;
const DWORD kPollMs = 100;
const int kStyleColumn = 112;  // the Layer Style dialog's page column
const int kBubbleOffset = 150;

CString TakeOwnedText(LPVOID lpParam)
{
    if (!lpParam) return CString();
    CString text = (const char*)lpParam;
    delete[](char*)lpParam;
    return text;
}

void Say(const char* prompt) { PlayOverlayVoicePrompt(prompt); }
void Pause() { StepPause(std::max(0, g_PromptPauseMs.load())); }

HWND PropertiesPanel()
{
    HWND panel = FindWindowA(kPropertiesPanel, nullptr);
    return panel && IsWindowVisible(panel) ? panel : nullptr;
}

RECT WindowRect(HWND wnd)
{
    RECT r = {};
    GetWindowRect(wnd, &r);
    return r;
}

// The record prompt of a page step, shown in the bubble at (x, y), and its
// voice (named for the record's index) under <g_DataDir>\voice\小白模式\vesk\.
// Without a record or a prompt nothing is shown or played.
void ShowPagePrompt(PageRecordFile file, const CString& prefix, const std::function<CString(int)>& voiceName, int x,
                    int y)
{
    PageRecordMatch record = FindPageRecord(PageRecordFilePath(file), g_PageStepNumber, prefix);
    if (record.index == 0 || record.prompt.IsEmpty()) return;
    ShowLineTip(x, y, record.prompt, kTitle);
    CString voice;
    voice.Format("%s\\voice\\小白模式\\vesk\\%s", (const char*)g_DataDir.Get(), (const char*)voiceName(record.index));
    PlayOverlayVoiceFile(voice);
}

// The opened drop-down list of the properties panel: a pop-up menu or list
// window shown in front of it.
HWND OpenPageList()
{
    for (const char* cls : {"#32768", "ComboLBox"}) {
        HWND list = FindWindowA(cls, nullptr);
        if (list && IsWindowVisible(list)) return list;
    }
    return nullptr;
}

}  // namespace

char* NewHintText(const CString& text)
{
    char* copy = new char[text.GetLength() + 1];
    memcpy(copy, (const char*)text, text.GetLength() + 1);
    return copy;
}

void StartHintThread(LPTHREAD_START_ROUTINE procedure, const CString& text)
{
    char* copy = NewHintText(text);
    HANDLE thread = CreateThread(nullptr, 0, procedure, copy, 0, nullptr);
    if (!thread) {
        delete[] copy;
        g_LogFile.Log("hint thread not started");
        return;
    }
    CloseHandle(thread);
}

int AdjustSectionNumber()
{
    for (int step = g_CurrentStep + 1; step >= 1; --step) {
        CString field;
        if (ReadStepField(step, 7, field) && !field.IsEmpty()) return atoi(field) + 1;
    }
    return 0;
}

DWORD WINAPI AdjustLayerHintThread(LPVOID lpParam)
{
    CString picture = lpParam ? CString((const char*)lpParam) : CString();
    int pages = PageRecordCount(g_AdjustLayerIniPath.Get(), AdjustSectionNumber());
    bool pictureExists = !picture.IsEmpty() && GetFileAttributesA(picture) != INVALID_FILE_ATTRIBUTES;
    if (pictureExists || pages > 2) {
        CString count;
        count.Format("%d个", pictureExists ? pages : pages - 1);
        Say("此调整图层共有");
        Say(count);
        Say("面板需要设置");
        Pause();
        Say("点击下拉菜单");
        Say("可以切换到不同截屏");
    } else {
        Say("参照左侧老师截屏");
        Pause();
        Say("设置相关参数");
    }
    StepPause(kBeforeRefreshMs);
    HWND window = FindWindowA("#32770", "调整图层");
    if (window) {
        ReleaseCapture();
        PostMessageA(window, WM_ADJUST_PICTURE_REFRESH, 0, 0);
    }
    return 1;
}

DWORD WINAPI AdjustPanelHintThread(LPVOID lpParam)
{
    CString panelName = lpParam ? CString((const char*)lpParam) : CString();
    HWND panel = PropertiesPanel();
    if (panel) {
        RECT r = WindowRect(panel);
        ShowLineTip(r.left + kBubbleOffset, r.top + kBubbleOffset, "参照左侧老师截屏，设置相关参数", panelName);
    }
    Say("参照左侧老师截屏");
    Pause();
    Say("设置相关参数");
    return 1;
}

DWORD WINAPI AdjustTabGuideThread(LPVOID lpParam)
{
    CString text = TakeOwnedText(lpParam);
    int comma = text.Find(',');
    CString page = comma < 0 ? text : text.Left(comma);
    HWND panel = PropertiesPanel();
    if (!panel) return 1;
    RECT r = WindowRect(panel);
    WriteMenuRect(r.left + (page == "蒙版" ? 46 : 20), r.top + 28, 25, 18, 0);
    SetForegroundWindow(panel);
    CString bubble;
    bubble.Format("点击%s", (const char*)page);
    ShowLineTip(r.left + kBubbleOffset, r.top + kBubbleOffset, bubble, kTitle);
    Say("点击");
    Say(page);
    return 1;
}

RECT AdjustPageListBox(const CString& adjustment)
{
    // The drop-down that holds the pages: the channel list of 色阶 and 曲线,
    // the output channel of 通道混和器, the colours of 可选颜色, the tones of
    // 色彩平衡; the preset list of the other adjustments.
    struct Place { const char* name; RECT box; } places[] = {
        {"色阶", {35, 100, 110, 126}},    {"曲线", {46, 90, 140, 115}},    {"通道混和器", {70, 90, 170, 112}},
        {"可选颜色", {46, 90, 150, 112}}, {"色彩平衡", {46, 60, 150, 82}},
    };
    for (const Place& p : places)
        if (adjustment == p.name) return p.box;
    RECT preset = {46, 60, 170, 82};
    return preset;
}

DWORD WINAPI AdjustPageGuideThread(LPVOID lpParam)
{
    CString text = TakeOwnedText(lpParam);
    int comma = text.Find(',');
    CString page = comma < 0 ? text : text.Mid(comma + 1);
    HWND panel = PropertiesPanel();
    if (!panel) return 1;
    RECT r = WindowRect(panel);
    CString adjustment = Ocr(r.left + 60, r.top + 27, r.left + 170, r.top + 49, kLabelColour, 1.0);
    g_PageStepActive = 1;
    RECT box = AdjustPageListBox(adjustment);
    WriteMenuRect(r.left + box.left, r.top + box.top, box.right - box.left, box.bottom - box.top, 0);
    CString bubble;
    bubble.Format("点击红框提示位置，选择%s", (const char*)page);
    ShowLineTip(r.left + kBubbleOffset, r.top + kBubbleOffset, bubble, kTitle);
    Say("点击");
    Say("红框提示位置");
    Say("选择");
    Say(page);

    // The learner opens the list: frame the page's entry in it.
    DWORD start = GetTickCount();
    HWND list = nullptr;
    while (!(list = OpenPageList()) && !g_RedoStepRequest && GetTickCount() - start < kListWaitMs)
        if (SleepUnlessStopped(kPollMs)) break;
    if (list) {
        RECT lr = WindowRect(list);
        VARIANT x, y;
        if (FindStrFast(lr.left, lr.top, lr.right, lr.bottom, page, kLabelColour, 1.0, &x, &y) >= 0 ||
            FindStrFast(lr.left, lr.top, lr.right, lr.bottom, page, "000000-505050", 1.0, &x, &y) >= 0) {
            CString out;
            WriteMenuItemRectBmp2(PluginCoord(x), PluginCoord(y), page, out);
        }
    }

    CString yangshi = g_strYangShiName;
    int hash = yangshi.Find('#');
    CString kind = hash < 0 ? yangshi : yangshi.Left(hash), subPage = hash < 0 ? CString() : yangshi.Mid(hash + 1);
    int step = g_PageStepNumber;
    ShowPagePrompt(PageRecordFile::kAdjustLayer, AdjustPagePrefix(step, kind, subPage),
                   [&](int index) { return AdjustPageVoiceName(step, index, kind, subPage); }, r.left + kBubbleOffset,
                   r.top + kBubbleOffset);
    return 1;
}

DWORD WINAPI LayerStylePageHintThread(LPVOID lpParam)
{
    CString text = TakeOwnedText(lpParam);
    int comma = text.Find(',');
    CString page = comma < 0 ? text : text.Mid(comma + 1);
    HWND dialog = FindShownWindow("PSFloatC", "图层样式");
    if (!dialog) return 1;
    g_PageStepActive = 1;
    RECT r = WindowRect(dialog);
    VARIANT x, y;
    bool found = FindStrFast(r.left, r.top, r.left + kStyleColumn, r.bottom, page, kLabelColour, 1.0, &x, &y) >= 0 ||
                 FindStrFast(r.left, r.top, r.left + kStyleColumn, r.bottom, page, "000000-505050", 1.0, &x, &y) >= 0;
    if (found) {
        int lx = PluginCoord(x), ly = PluginCoord(y);
        WriteMenuRect(r.left + 4, ly - 4, kStyleColumn - 8, 24, 0);
        CString bubble;
        bubble.Format("点击%s", (const char*)page);
        ShowLineTip(lx + kStyleColumn, ly, bubble, kTitle);
        PlayOverlayVoicePromptCc("点击");
        PlayOverlayVoicePromptCc(page);
    } else {
        ShowLineTip(r.left + kStyleColumn, r.top + 100, "图层样式菜单被遮挡，请将窗口往右边移动", kTitle);
        PlayOverlayVoicePromptCc("图层样式菜单被遮挡，请将窗口往右边移动");
    }
    int step = g_PageStepNumber;
    ShowPagePrompt(PageRecordFile::kLayerStyle, StylePagePrefix(step, page),
                   [&](int index) { return StylePageVoiceName(step, index, page); }, r.left + kStyleColumn,
                   r.top + 100);
    return 1;
}
