/*
 * Builds a pop-up window from skin.xml, hangs it under its anchor control and turns clicks into
 * skin-change broadcasts. The constructor creates the window, and OnCreate then has the paint
 * manager build the controls, registers this object as their notifier and places the window.
 * Messages that HandleMessage does not answer itself go to the paint manager first; clicks come
 * back through Notify to OnClick, which broadcasts a pick or turns the page. Loss of the keyboard
 * focus closes the window and OnFinalMessage deletes the object, so it must be made with new.
 */
#include "dialogs/skin_frame.h"

#include "control.h"
#include "dialog_builder.h"
#include "log_file.h"
#include "tab/tab_layout.h"

using namespace KiteLib;

CSkinFrame::CSkinFrame(HWND owner, CControlUI* anchor) : m_hOwner(owner), m_pAnchor(anchor)
{
    // WM_CREATE arrives during this call and already reads the owner and the anchor, so both are
    // set in the initialiser list.
    Create(nullptr, "skinframe", WS_POPUP | WS_VISIBLE, WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
}

LRESULT CSkinFrame::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_CREATE:
        if (!OnCreate()) return -1;  // no skin, no picker: the creation fails and the object goes
        return 0;
    case WM_KILLFOCUS:
        Close(0);
        return 0;
    case WM_NCCALCSIZE:
    case WM_NCPAINT:
        return 0;
    case WM_NCACTIVATE:
        // Nonzero for wParam 0 lets the deactivation go on, while the default procedure, which
        // would draw a standard caption, is kept out.
        if (!::IsIconic(m_hWnd)) return wParam == 0 ? 1 : 0;
        break;
    }
    LRESULT result = 0;
    if (m_Manager.MessageHandler(uMsg, wParam, lParam, result)) return result;
    return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
}

void CSkinFrame::OnFinalMessage(HWND) { delete this; }

bool CSkinFrame::OnCreate()
{
    LONG style = ::GetWindowLongA(m_hWnd, GWL_STYLE);
    style &= ~WS_CAPTION;
    ::SetWindowLongA(m_hWnd, GWL_STYLE, style | WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
    m_Manager.Init(m_hWnd);
    CDialogBuilder builder;
    CControlUI* root = builder.Create("skin.xml", nullptr, nullptr, &m_Manager);
    if (!root) {
        g_LogFile.Log("skin picker: skin.xml cannot be read");
        return false;
    }
    m_Manager.AttachDialog(root);
    m_Manager.AddNotifier(this);
    PlaceBelowAnchor();
    return true;
}

void CSkinFrame::PlaceBelowAnchor()
{
    if (!m_pAnchor) return;
    const RECT anchor = m_pAnchor->GetPos();
    // Right edges line up: an anchor ending at 900 and a skin 300 wide give a left edge of 600.
    // The width is known only once the skin is built.
    POINT corner = {anchor.right - m_Manager.GetInitSize().cx, anchor.bottom};
    ::ClientToScreen(m_hOwner, &corner);
    ::SetWindowPos(m_hWnd, nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CSkinFrame::Notify(TNotifyUI& msg)
{
    if (msg.sType == "click") OnClick(msg.pSender);
}

bool CSkinFrame::PickFor(CControlUI* sender, SkinChangedParam& param)
{
    if (!sender) return false;
    const CKiteString name = sender->GetName();
    if (name.CompareNoCase("skin_image_btn") == 0) {
        param.bColor = false;
        param.bgimage = sender->GetUserData();
        return true;
    }
    if (name.CompareNoCase("skin_color_btn") == 0) {
        param.bColor = true;
        param.bkcolor = sender->GetBkColor();
        return true;
    }
    return false;
}

void CSkinFrame::OnClick(CControlUI* sender)
{
    SkinChangedParam pick;
    if (PickFor(sender, pick)) {
        GetSkinChangedObserver()->Broadcast(pick);
        return;
    }
    if (!sender) return;
    const CKiteString name = sender->GetName();
    // Page 1 holds the colours, page 0 the pictures; -1 marks a sender that is no page button.
    const int page = name.CompareNoCase("skin_color") == 0 ? 1 : name.CompareNoCase("skin_image") == 0 ? 0 : -1;
    if (page < 0) return;
    // A skin without the page layout has only the one page.
    if (auto* tabs = dynamic_cast<CTabLayoutUI*>(m_Manager.FindControl("skin_tab"))) tabs->SelectItem(page);
}
