#include "step_panel/step_panel.h"

#include <atomic>
#include <cstdlib>

#include "bring_photoshop.h"
#include "control.h"
#include "draw_info.h"
#include "focus.h"
#include "globals.h"
#include "ini_fields.h"
#include "reference_picture/reference_picture_access.h"
#include "render_engine.h"
#include "step_panel/picture_box.h"
#include "teacher/teacher_pictures.h"
#include "tip_bubble/tip_wnd.h"

using namespace KiteLib;

const char kDoneExplanation[] =
    "某些工具需要反复使用，教学软件没法判断你是否操作完成，所以需要点击完成按钮，才会出来下一步引导";

namespace {

const UINT_PTR kPanelTimer = 1;
const int kPanelWidth = 330;
const int kExpandedHeight = 244;
const int kCollapsedHeight = 24;
const char kPositionFile[] = ".//WindowPos.ini";

// The panel's own record that its hover opened the reference picture.
std::atomic<int> g_PanelPreviewShown(0);

bool KeyDown(int key) { return (::GetAsyncKeyState(key) & 0x8000) != 0; }

}  // namespace

CString StepResultPicture(const CString& label)
{
    CString path;
    path.Format("%s\\截图\\%s\\%s_result.jpg", (const char*)g_DataDir.Get(), (const char*)g_CourseIniSection.Get(),
                (const char*)label);
    return path;
}

void CXGWnd::UpdateStepPanel(HWND parent, const char*, const char* title, const char* stepText)
{
    // The step and the mode as they are when asked: the panel may fill on
    // the UI thread a moment later. A demonstration leaves it hidden.
    StepPanelContent content;
    content.title = title ? title : "";
    content.stepText = stepText ? stepText : "";
    content.section = g_CourseIniSection.Get();
    ReadStepField(g_CurrentStep + 1, 7, content.label);
    content.demonstration = g_bRadio != 0;
    RunOverlayWork(content.demonstration ? OverlayAfter::Hidden : OverlayAfter::Shown,
                   [=] { Fill(parent, content); });
}

void CXGWnd::Fill(HWND parent, const StepPanelContent& content)
{
    if (!HasWindow())
        Create(parent, "XGWnd", WS_POPUP | WS_CAPTION, WS_EX_TOPMOST | WS_EX_TOOLWINDOW, CW_USEDEFAULT,
               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT);
    SetControlVisible("top_btn_wancheng", false);
    SetControlVisible("bottom_btn_wancheng", g_KeepDoneButton != 0);
    SetShape(true);
    m_strSection = content.section;
    m_strPicture = content.label.IsEmpty() ? CString() : StepResultPicture(content.label);
    PlaceAtSavedPosition(kExpandedHeight, GetSystemMetrics(SM_CXFULLSCREEN) - 480);
    // A step without a result picture shows an empty box, not the previous step's picture.
    if (!PictureExists(m_strPicture))
        if (CControlUI* box = Find("btn_pic")) box->SetBkImage("");
    SetPicture(m_strPicture);
    SetTitle(content.title);
    SetStepTitle(content.stepText);
    if (content.demonstration) {
        HideWnd(GetHWND());
        return;
    }
    g_StepPanelShown = 1;
    ShowUnactivated();
    BringPhotoshopToFront();
}

void CXGWnd::SetPicture(const char* picture)
{
    CControlUI* box = Find("btn_pic");
    if (!box) return;
    if (!picture || !*picture) return;
    TDrawInfo info;
    info.Parse(picture, "", &m_Manager);
    const TImageInfo* image =
        m_Manager.GetImageEx(info.sImageName.GetData(), info.sResType.GetData(), info.dwMask, info.bHSL, NULL);
    if (!image) return;
    const PictureBoxFit fit = FitPictureInBox(image->nWidth, image->nHeight);
    box->SetFixedWidth(fit.width);
    box->SetFixedHeight(fit.height);
    box->SetPadding(fit.padding);
    box->SetBkImage(picture);
    box->Invalidate();
}

void CXGWnd::SetTitle(const char* text)
{
    if (!text || !*text) return;
    if (CControlUI* title = Find("title")) title->SetText(text);
}

void CXGWnd::SetStepTitle(const char* text)
{
    if (!text || !*text) return;
    for (const char* name : {"top_label_title", "bottom_label_title"})
        if (CControlUI* label = Find(name)) label->SetText(text);
}

void CXGWnd::SetShape(bool expanded)
{
    SetControlVisible("btn_shouqi", expanded);
    SetControlVisible("btn_zhankai", !expanded);
    SetControlVisible("panel_top", !expanded);
    SetControlVisible("panel_bottom", expanded);
}

void CXGWnd::PlaceAtSavedPosition(int height, int defaultX)
{
    CString x, y;
    ReadIniField(kPositionFile, "window", "1", x, 0);
    ReadIniField(kPositionFile, "window", "1", y, 1);
    const int left = x.IsEmpty() ? defaultX : atoi(x);
    const int top = x.IsEmpty() ? 90 : atoi(y);
    ::SetWindowPos(GetHWND(), HWND_TOPMOST, left, top, kPanelWidth, height, SWP_NOACTIVATE);
}

void CXGWnd::InitWindow()
{
    ::SetTimer(GetHWND(), kPanelTimer, 10, nullptr);
    m_pressesSeen = g_LeftPresses.load();  // presses before the panel are no action on it
    for (const char* name : {"top_btn_yaoshi", "bottom_btn_yaoshi", "top_label_title", "bottom_label_title"})
        SetControlVisible(name, false);
}

void CXGWnd::OnClick(TNotifyUI& msg)
{
    if (!msg.pSender) return;
    const CKiteString name = msg.pSender->GetName();
    if (name.CompareNoCase("btn_shouqi") == 0) {
        SetShape(false);
        PlaceAtSavedPosition(kCollapsedHeight, GetSystemMetrics(SM_CXFULLSCREEN) - 780);
        BringPhotoshopToFront();
    } else if (name.CompareNoCase("btn_zhankai") == 0) {
        SetShape(true);
        PlaceAtSavedPosition(kExpandedHeight, GetSystemMetrics(SM_CXFULLSCREEN) - 780);
        BringPhotoshopToFront();
    } else if (name.CompareNoCase("top_btn_wancheng") == 0 || name.CompareNoCase("bottom_btn_wancheng") == 0) {
        ShowWindow(false, true);
        HideWnd(CTipWnd::Existing());
        g_StepPanelShown = 0;
        g_go_next_step = 1;
        g_StepConfirmed = 1;
        g_b_make_i_to_add = 1;
        BringPhotoshopToFront();
    } else if (name.CompareNoCase("btn_pic") == 0) {
        ShowPreview();
        BringPhotoshopToFront();
    }
}

void CXGWnd::ShowPreview()
{
    CControlUI* box = Find("btn_pic");
    ShowReferencePicture(box ? CString(box->GetBkImage()) : CString(), 1);
}

LRESULT CXGWnd::ResponseDefaultKeyEvent(WPARAM key) { return WindowImplBase::ResponseDefaultKeyEvent(key); }

LRESULT CXGWnd::OnMouseMove(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled)
{
    RECT r;
    ::GetWindowRect(GetHWND(), &r);
    CString place;
    place.Format("%d,%d", r.left, r.top);
    ::WritePrivateProfileStringA("window", "1", place, kPositionFile);
    BringPhotoshopToFront();
    return WindowImplBase::OnMouseMove(message, wParam, lParam, handled);
}

LRESULT CXGWnd::HandleCustomMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled)
{
    if (message == WM_TIMER) OnTimer(message, wParam, lParam, handled);
    handled = FALSE;
    return 0;
}

LRESULT CXGWnd::OnTimer(UINT, WPARAM, LPARAM, BOOL& handled)
{
    handled = FALSE;
    const bool visible = Visible();
    if (!visible) {
        if (!g_ShortcutTipShown) HideWnd(CTipWnd::Existing());
        if (!g_LightingPicturesShown) HideReferencePicture();
    }
    RECT r;
    ::GetWindowRect(GetHWND(), &r);
    const RECT hover = {r.left + 10, r.top + 34, r.right - 10, r.bottom - 54};
    POINT cursor;
    ::GetCursorPos(&cursor);
    if (!g_LightingPicturesShown) {
        const bool over = ::PtInRect(&hover, cursor) != FALSE;
        if (over && visible && g_PanelPreviewShown == 0) {
            ShowPreview();
            g_PanelPreviewShown = 1;
        } else if ((!over || !visible) && g_PanelPreviewShown == 1) {
            HideReferencePicture();
            g_PanelPreviewShown = 0;
        }
    }
    // A quick press while this thread was busy is over by the next tick: the
    // hook's count still shows it.
    const int presses = g_LeftPresses.load();
    const bool pressed = KeyDown(VK_LBUTTON) || presses != m_pressesSeen;
    m_pressesSeen = presses;
    if (visible) {
        if (pressed) {
            if (g_DoneButtonsShown == 0) RevealDoneButtons();
        } else if (KeyDown(VK_UP) || KeyDown(VK_DOWN) || KeyDown(VK_LEFT) || KeyDown(VK_RIGHT)) {
            RevealDoneButtons();
        }
    }
    return 0;
}

void CXGWnd::RevealDoneButtons()
{
    SetControlVisible("top_btn_wancheng", true);
    SetControlVisible("bottom_btn_wancheng", true);
    g_DoneButtonsShown = 1;
    if (g_TipConfirmed || g_bRadio) {
        HideWnd(CTipWnd::Existing());
        return;
    }
    CString confirmed;
    ReadIniField(".//TipWindowShow.ini", "window", "1", confirmed, 0);
    if (atoi(confirmed) != 0) {
        HideWnd(CTipWnd::Existing());
    } else {
        RECT r;
        ::GetWindowRect(GetHWND(), &r);
        CTipWnd::Instance()->ShowAt(GetHWND(), r.right - 170, r.bottom - 140, kDoneExplanation, 48, 330,
                                    kTipWndSkinHeight);
    }
    BringPhotoshopToFront();
}
