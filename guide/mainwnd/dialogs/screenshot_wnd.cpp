#include "dialogs/screenshot_wnd.h"

#include "control.h"
#include "draw_info.h"
#include "focus.h"
#include "globals.h"
#include "ini_fields.h"
#include "render_engine.h"
#include "voice/voice_playback.h"

using namespace KiteLib;

CString g_LastScreenShotPath;

namespace {

const UINT_PTR kHintTimer = 1;
const int kSlideStep = 5;
const int kCollapsedMargin = 10;  // what stays of the window on the screen, less one

RECT MonitorWorkArea(HWND window)
{
    MONITORINFO info{sizeof info};
    GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &info);
    return info.rcWork;
}

bool Exists(const char* path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

std::vector<CString> ScreenshotHintPrompts(const CString& stepField5)
{
    std::vector<CString> prompts = {"参照屏幕左侧老师截屏", "", "设置红框标注参数"};
    // Field 5 "3": the dialog needs no confirmation.
    if (stepField5 != "3") {
        prompts.push_back("");
        prompts.push_back("然后点确定按钮");
    }
    return prompts;
}

int PumpPendingMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage((int)msg.wParam);
            return 0;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 1;
}

void CScreenShotWnd::InitWindow() { SetTimer(GetHWND(), kHintTimer, 1, nullptr); }

LRESULT CScreenShotWnd::HandleCustomMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled)
{
    if (uMsg == WM_TIMER) return OnTimer(uMsg, wParam, lParam, bHandled);
    return PassMessageOn(bHandled);
}

LRESULT CScreenShotWnd::OnTimer(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    FocusPhotoshopPanel();
    KillTimer(GetHWND(), kHintTimer);
    CString key;
    key.Format("%s%d", g_CourseIniSection.Get().GetString(), (int)g_CurrentStep);
    CString field;
    ReadIniField(g_CourseIniPath.Get(), g_CourseIniSection.Get(), key, field, 5);
    for (const CString& prompt : ScreenshotHintPrompts(field)) {
        if (prompt.IsEmpty())
            Sleep(500);
        else
            PlayVoicePrompt(prompt);
    }
    return PassMessageOn(bHandled);
}

void CScreenShotWnd::SetMessageTitle(const char* title)
{
    SetTextIfGiven("MessageTitle", title);
}

void CScreenShotWnd::SetPicture(const char* path)
{
    const int fullHeight = GetSystemMetrics(SM_CYFULLSCREEN);
    CString picture = path ? path : "";
    if (!picture.IsEmpty() && Exists(picture))
        g_LastScreenShotPath = picture;
    else
        picture = g_LastScreenShotPath;
    if (picture.IsEmpty()) return;

    TDrawInfo info;
    info.Parse(picture, "", &m_Manager);
    const TImageInfo* image =
        m_Manager.GetImageEx(info.sImageName, info.sResType, info.dwMask, info.bHSL);
    if (!image) return;  // not a picture we can read: nothing to show or size by
    const int w = image->nWidth, h = image->nHeight;
    SetWindowPos(GetHWND(), HWND_TOPMOST, 0, fullHeight / 3 + 100, w + 24, h + 50, SWP_NOACTIVATE);
    if (CControlUI* label = m_Manager.FindControl("image")) {
        label->SetFixedWidth(w);
        label->SetFixedHeight(h);
        label->SetBkImage(picture);
    }
}

void CScreenShotWnd::OnClick(TNotifyUI& msg)
{
    if (!msg.pSender) return;
    const CKiteString name = msg.pSender->GetName();
    if (name == "closebtn") {
        Close(0);
    } else if (name == "minbtn") {
        ::SendMessageA(GetHWND(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    } else if (name.CompareNoCase("yinbtn") == 0) {
        Slide(true);
    } else if (name.CompareNoCase("zhanbtn") == 0) {
        Slide(false);
    }
}

void CScreenShotWnd::Slide(bool collapse)
{
    const RECT work = MonitorWorkArea(GetHWND());
    RECT rc;
    GetWindowRect(GetHWND(), &rc);
    const int step = collapse ? -kSlideStep : kSlideStep;
    while (collapse ? rc.right > work.left + kCollapsedMargin : rc.left < work.left) {
        OffsetRect(&rc, step, 0);
        SetWindowPos(GetHWND(), HWND_TOPMOST, rc.left, rc.top, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
        // The learner may close the viewer meanwhile: then there is nothing left to slide.
        if (!PumpPendingMessages() || !IsWindow(GetHWND())) return;
    }
    const char* shown = collapse ? "zhanbtn" : "yinbtn";
    const char* hidden = collapse ? "yinbtn" : "zhanbtn";
    if (CControlUI* button = m_Manager.FindControl(shown)) button->SetVisible(true);
    if (CControlUI* button = m_Manager.FindControl(hidden)) button->SetVisible(false);
    FocusPhotoshopPanel();
}

UINT ShowTeacherScreenshot(const char* title, const char* picturePath)
{
    return RunCentredDialog<CScreenShotWnd>(nullptr, "ScreenShotWnd", WS_POPUP | WS_CLIPCHILDREN,
                                            WS_EX_TOOLWINDOW | WS_EX_TOPMOST, 0, [&](CScreenShotWnd& viewer) {
                                                viewer.SetMessageTitle(title);
                                                viewer.SetPicture(picturePath);
                                            });
}
