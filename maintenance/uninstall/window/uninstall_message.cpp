/*
 * Shows one text in a modal skinned window that owns itself: it is made with new, puts the text
 * into its message control, closes on either of two buttons and deletes itself on its final window
 * message. It must therefore live on the heap, and nothing may touch it once the modal call has
 * returned.
 */
#include "uninstall_message.h"

#include "control.h"
#include "window_impl_base.h"

using namespace KiteLib;

namespace {

class CUninstallMsgWnd : public WindowImplBase {
public:
    explicit CUninstallMsgWnd(const char* text) : m_text(text) {}

    void InitWindow() override
    {
        if (CControlUI* text = m_Manager.FindControl("MessageText")) text->SetText(m_text);
    }
    void OnClick(TNotifyUI& msg) override
    {
        if (msg.pSender == nullptr) return;
        if (msg.pSender->GetName() == "closebtn" || msg.pSender->GetName() == "confirm_btn") Close(1);
    }

protected:
    LPCSTR GetWindowClassName() const override { return "MsgWnd"; }
    CKiteString GetSkinFile() override { return "XML_MSG"; }
    void OnFinalMessage(HWND hWnd) override
    {
        // The base class goes first, since the object no longer exists after the delete.
        WindowImplBase::OnFinalMessage(hWnd);
        delete this;
    }

private:
    CKiteString m_text;

    KITE_DECLARE_MESSAGE_MAP()
};

KITE_BEGIN_MESSAGE_MAP(CUninstallMsgWnd, WindowImplBase)
KITE_ON_MSGTYPE("click", CUninstallMsgWnd::OnClick)
KITE_END_MESSAGE_MAP()

}  // namespace

void ShowUninstallMessage(HWND owner, const char* text)
{
    CUninstallMsgWnd* box = new CUninstallMsgWnd(text);
    // With an owner the box is a tool window, which gets no taskbar button of its own.
    if (box->Create(owner, "Vesk", WS_POPUP | WS_CLIPCHILDREN, owner ? WS_EX_TOOLWINDOW : 0) == nullptr) {
        delete box;  // no window: no final message deletes it
        return;
    }
    box->CenterWindow();
    box->ShowModal();  // the window deletes the object as it goes
}
