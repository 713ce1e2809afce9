#include "bubble/line_tip_wnd.h"

#include "bring_photoshop.h"
#include "bubble/line_tip_commands.h"
#include "bubble/line_tip_layout.h"
#include "bubble/novice_lessons.h"
#include "container/container.h"
#include "control.h"
#include "finders.h"
#include "globals.h"
#include "label/my_label.h"
#include "overlay_services.h"
#include "work_area_fit.h"

using namespace KiteLib;

namespace {

void PlaceIf(CControlUI* control, const RECT& rect)
{
    if (control) control->SetPos(rect, true);
}

// The place asked, kept whole on the monitor the bubble was asked on at the
// size it has now.
OverlayPlace WholeOnScreen(HWND bubble, const OverlayPlace& asked, const RECT& keepClear)
{
    RECT r{};
    ::GetWindowRect(bubble, &r);
    const int w = r.right - r.left, h = r.bottom - r.top;
    const RECT at = {asked.x, asked.y, asked.x + w, asked.y + h};
    return FitInWorkArea(w, h, asked, WorkAreaOf(at), keepClear);
}

}  // namespace

void CLineTipWnd::ShowAt(HWND parent, int x, int y, int direction, const CString& title, const CString& text,
                         int perLine, const RECT& keepClear)
{
    RunOverlayWork(OverlayAfter::Shown,
                   [=] { ShowHere(parent, x, y, direction, title, text, perLine, keepClear); });
}

void CLineTipWnd::ShowHere(HWND parent, int x, int y, int direction, const CString& title, const CString& text,
                           int perLine, const RECT& keepClear)
{
    m_nDirection = direction;
    // Made without a caption (the framework drops it once made anyway): a
    // window made with one is framed by the window manager, and under X11
    // each show and hide of it would wait for the window manager.
    if (!HasWindow())
        Create(parent, "LineTipWnd", WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_TOPMOST, CW_USEDEFAULT, CW_USEDEFAULT,
               CW_USEDEFAULT, CW_USEDEFAULT);
    m_bOfferNovice = 0;
    // The document count is asked only for a text with a novice lesson.
    if (g_NoobMode == 0 && NoviceLessonFor(text) && HasTabCloseButtonShort() == 1) m_bOfferNovice = 1;
    m_strText = text;
    // The second pass places the controls against the height the first one
    // set, and draws the direction that keeps the bubble whole at that height
    // (the size does not depend on the direction).
    OverlayPlace asked;
    asked.x = x;
    asked.y = y;
    asked.direction = direction;
    for (int pass = 0; pass < 2; ++pass) {
        SetDirection(m_nDirection);
        SetMessageTitle(title);
        SetMessageText(text, perLine);
        const OverlayPlace place = WholeOnScreen(GetHWND(), asked, keepClear);
        m_nDirection = place.direction;
        ::SetWindowPos(GetHWND(), HWND_TOP, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
        ShowUnactivated();
    }
}

void CLineTipWnd::SetDirection(int direction)
{
    CControlUI* root = Find("root");
    if (!root) return;
    const LineTipStyle style = LineTipStyleFor(direction);
    if (auto* layout = static_cast<CContainerUI*>(root->GetInterface("Container"))) layout->SetInset(style.inset);
    root->SetBkImage(style.background);
    root->NeedUpdate();
}

void CLineTipWnd::SetMessageTitle(const CString& title)
{
    if (!title.IsEmpty()) SetTitleStrip(m_bOfferNovice != 0);
}

void CLineTipWnd::SetMessageText(const CString& text, int perLine)
{
    SetControlVisible("edit_message", true);
    // The runner's steps ask for the line through g_TipAwaitsNext, and wait
    // for it to be pressed: without it the bubble could not be closed.
    SetControlVisible("next_step_line", g_WaitNextStepButton != 0 || g_TipAwaitsNext != 0);
    SetControlVisible("step_back_btn", true);
    SetControlVisible("bttom_lable", true);
    if (text.GetLength() < 1) return;
    if (CControlUI* label = Find("MessageText")) {
        CString shown = text;
        shown.Trim();
        label->Invalidate();
        label->SetText(shown);
        auto* rows = dynamic_cast<CMyLabelUI*>(label);
        if (rows) rows->SetLineCount(perLine);
        // Lines come from byte counts of the untrimmed text, never from the font.
        const int lines = LineTipLineCount(text, perLine);
        RECT client{};
        ::GetClientRect(GetHWND(), &client);
        const int w = client.right, h = client.bottom;
        const LineTipHeights heights = LineTipHeightsFor(lines, rows ? rows->GetLineHeight() : kLineTipLineHeight);
        if (heights.label) label->SetFixedHeight(heights.label);
        ::SetWindowPos(GetHWND(), nullptr, 0, 0, w, heights.window, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        LineTipControls controls;
        if (LineTipControlsFor(m_nDirection, w, h, lines, controls)) {
            PlaceIf(Find("edit_message"), controls.editMessage);
            PlaceIf(Find("next_step_line"), controls.nextStep);
            PlaceIf(Find("bttom_lable"), controls.bottomLabel);
            PlaceIf(Find("step_back_btn"), controls.stepBack);
        }
    }
    SetControlVisible("step_back_btn", g_StepBackEnabled != 0);
    if (CControlUI* bottom = Find("bttom_lable")) bottom->Invalidate();
    SetControlVisible("edit_message", false);
}

void CLineTipWnd::InitWindow() { SetControlVisible("xiaobaibtn", false); }

void CLineTipWnd::OnClick(TNotifyUI& msg)
{
    if (!msg.pSender) return;
    RunLineTipCommand(LineTipCommandFor(CString((const char*)msg.pSender->GetName())), GetHWND(), m_strText);
}

LRESULT CLineTipWnd::HandleCustomMessage(UINT message, WPARAM, LPARAM, BOOL& handled)
{
    handled = FALSE;
    if (message == WM_CLOSE) Close(1);
    else if (message == WM_POINT_AT_DIALOG_OK) PointAtDialogOk();
    return 0;
}

void CLineTipWnd::PointAtDialogOk()
{
    // Without Photoshop's floating dialog there is nothing to point at: the
    // bubble stays as it is, the prompt is still spoken.
    POINT point;
    if (DialogOkPoint(point)) ShowAt(nullptr, point.x, point.y, 2, "提交", "点击确定按钮", 38);
    PlayOverlayVoicePrompt("点击确定按钮");
    BringPhotoshopToFront();
}
