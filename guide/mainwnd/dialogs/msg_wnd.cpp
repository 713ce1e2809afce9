#include "dialogs/msg_wnd.h"

#include <mmsystem.h>

#include <string.h>

#include "control.h"
#include "globals.h"
#include "main_bar_messages.h"
#include "overlay_access.h"

using namespace KiteLib;

namespace {

const int kLineBytes = 34;

// The last character boundary at or before byte `limit` of the GBK text.
int BoundaryBefore(const char* text, int length, int limit) {
    int at = 0;
    while (at < length) {
        int next = at + (IsDBCSLeadByteEx(936, (BYTE)text[at]) && at + 1 < length ? 2 : 1);
        if (next > limit) break;
        at = next;
    }
    return at;
}

}  // namespace

MessageLines SplitMessageLines(const char* text, int lineBytes) {
    MessageLines lines;
    int length = text ? (int)strlen(text) : 0;
    if (length == 0) return lines;
    if (length <= lineBytes) {
        lines.count = 1;
        lines.line[0] = text;
        return lines;
    }
    int first = BoundaryBefore(text, length, lineBytes);
    lines.line[0] = CString(text, first);
    if (length < 2 * lineBytes) {
        lines.count = 2;
        lines.line[1] = CString(text + first);
        return lines;
    }
    int second = BoundaryBefore(text, length, 2 * lineBytes);
    lines.count = 3;
    lines.line[1] = CString(text + first, second - first);
    lines.line[2] = CString(text + second);
    return lines;
}

MessageLines SplitMessageText(const char* text) {
    MessageLines lines = SplitMessageLines(text, kLineBytes);
    if (lines.count > 0) lines.spacerVisible = lines.count == 2;
    return lines;
}

void CMsgWnd::InitWindow() {
    m_pCloseBtn = m_Manager.FindControl("closebtn");
    if (g_ShowPlayAgain)
        if (CControlUI* again = m_Manager.FindControl("paly_again_btn")) again->SetVisible(true);
}

void CMsgWnd::OnClick(TNotifyUI& msg) {
    CKiteString name;
    if (AnswerCommonClick(msg, m_pCloseBtn, name)) return;
    if (name == "paly_again_btn") {
        if (HWND bar = FindGuideMainWindow()) PostRestartLesson(bar);
        Close(2);
    }
}

void CMsgWnd::SetMessageTitle(const char* title) {
    SetTextIfGiven("MessageTitle", title);
}

void CMsgWnd::SetMessageText(const char* text) {
    MessageLines lines = SplitMessageText(text);
    if (lines.count == 0) return;
    if (CControlUI* spacer = m_Manager.FindControl("layout_up")) spacer->SetVisible(lines.spacerVisible);
    const char* names[] = {"MessageText", "MessageText2", "MessageText3"};
    for (int i = 0; i < lines.count; ++i)
        if (CControlUI* label = m_Manager.FindControl(names[i])) label->SetText(lines.line[i]);
}

void CMsgWnd::PlaceTopmost() {
    SetWindowPos(GetHWND(), HWND_TOPMOST, GetSystemMetrics(SM_CXSCREEN) / 2 - 200, GetSystemMetrics(SM_CYSCREEN) / 2, 0,
                 0, SWP_NOSIZE);
}

UINT ShowMsgWndModal(HWND parent, const char* title, const char* text, int showCancel) {
    CMsgWnd* box = OpenMsgWnd(parent, title, text, showCancel);
    return box ? box->ShowModal() : 0;  // the window deletes the object as it goes
}

CMsgWnd* OpenMsgWnd(HWND parent, const char* title, const char* text, int showCancel) {
    CMsgWnd* box = new CMsgWnd();
    if (!box->Create(parent, "msgwnd", WS_POPUP | WS_CAPTION, WS_EX_TOOLWINDOW | WS_EX_TOPMOST)) {
        delete box;
        return nullptr;
    }
    SetForegroundWindow(box->GetHWND());
    box->PlaceTopmost();
    if (CControlUI* cancel = box->m_Manager.FindControl("cancel_btn")) cancel->SetVisible(showCancel != 0);
    box->SetMessageTitle(title);
    box->SetMessageText(text);
    // A missing file gives the system's default sound.
    CString sound = FormatString("%s//voice//Windows_erro.wav", g_AppDir.Get().GetString());
    PlaySoundA(sound, nullptr, SND_FILENAME | SND_ASYNC);
    return box;
}
