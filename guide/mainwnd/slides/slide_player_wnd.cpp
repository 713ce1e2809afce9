#include "slides/slide_player_wnd.h"

#include <stdlib.h>

#include "dialog_builder.h"
#include "dialogs/msg_wnd.h"
#include "draw_info.h"
#include "globals.h"
#include "guide_threads.h"
#include "log_file.h"
#include "message_pointers.h"
#include "overlay_access.h"
#include "render_engine.h"
#include "slides/slide_fit.h"
#include "slides/slide_list_controls.h"

using namespace KiteLib;

namespace {

const char kFirstTabText[] = "首页";
const int kTabHeight = 28;
// Sets the title label on the window's own thread; lParam: the text, sent
// with a ticket (message_pointers.h).
const UINT WM_SET_SLIDES_TITLE = WM_APP + 0x1579;

CKiteString NameOf(const TNotifyUI& msg)
{
    CKiteString name = msg.pSender != NULL ? msg.pSender->GetName() : CKiteString();
    name.MakeLower();
    return name;
}

// The size of the picture an image string names, loaded on first use.
bool PictureSize(CPaintManagerUI& manager, const CKiteString& picture, SIZE* size)
{
    TDrawInfo info;
    info.Parse(picture, "", &manager);
    const TImageInfo* image = manager.GetImageEx(info.sImageName, info.sResType.IsEmpty() ? NULL : info.sResType.GetData(),
                                                 info.dwMask, info.bHSL);
    if (image == NULL || image->nHeight <= 0) return false;
    size->cx = image->nWidth;
    size->cy = image->nHeight;
    return true;
}

}  // namespace

KITE_BEGIN_MESSAGE_MAP(CCYPlayWnd, WindowImplBase)
KITE_ON_MSGTYPE("click", CCYPlayWnd::OnClick)
KITE_ON_MSGTYPE("selectchanged", CCYPlayWnd::OnSelectChanged)
KITE_ON_MSGTYPE("itemactivate", CCYPlayWnd::OnItemActivate)
KITE_ON_MSGTYPE("tabclosed", CCYPlayWnd::OnTabClosed)
KITE_END_MESSAGE_MAP()

// --- The window and its owner -------------------------------------------------------------

bool CCYPlayWnd::MakeWindow(HWND parent, DWORD style)
{
    if (m_hWnd != NULL && ::IsWindow(m_hWnd)) return true;
    return Create(parent, SlideDeckTitle(m_nMode), style, WS_EX_DLGMODALFRAME, CW_USEDEFAULT, CW_USEDEFAULT,
                  CW_USEDEFAULT, CW_USEDEFAULT) != NULL;
}

void CCYPlayWnd::CreateLessonSlidesHidden(HWND parent, const char* title, int mode)
{
    m_nMode = mode;
    // Made without WS_VISIBLE, so that the hidden player never flashes up.
    if (!MakeWindow(parent, WS_POPUP | WS_CAPTION | WS_MAXIMIZEBOX)) return;
    SetMessageTitle(title);
    ::ShowWindow(m_hWnd, SW_HIDE);
}

void CCYPlayWnd::ShowLessonSlides(HWND parent, const char* title, int mode)
{
    m_nMode = mode;
    const bool made = m_hWnd != NULL && ::IsWindow(m_hWnd);
    if (!MakeWindow(parent, WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_MAXIMIZEBOX)) return;
    if (!made) CenterWindow();
    SetMessageTitle(title);
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    BringUpMaximised();
    // Twice, the second time no longer topmost: the main bar minimised in
    // between must not end up over the slides. The second round comes from a
    // timer, so that the player takes the learner's clicks in the meantime
    // and one the learner has closed by then stays closed.
    ::SetTimer(m_hWnd, kSecondRoundTimer, kSecondRoundMs, NULL);
}

void CCYPlayWnd::BringUpMaximised()
{
    CenterWindow();
    ::BringWindowToTop(m_hWnd);
    ::SetForegroundWindow(m_hWnd);
    SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    ::ShowWindow(m_hWnd, SW_MAXIMIZE);
    MinimiseMainBar();
}

void CCYPlayWnd::MinimiseMainBar()
{
    if (HWND bar = FindGuideMainWindow()) ::ShowWindow(bar, SW_SHOWMINIMIZED);
}

void CCYPlayWnd::SecondRound()
{
    ::KillTimer(m_hWnd, kSecondRoundTimer);
    if (!::IsWindowVisible(m_hWnd) || m_bHandingOver) return;
    // Out of the topmost band straight to the top of the others: never for
    // a moment below the window a learner's click would then land on.
    ::SetWindowPos(m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
    // Still maximised, it stays where it is: centring and maximising it again
    // change nothing the learner sees, but Wine lays the window out anew
    // meanwhile, and a click on a page button at that moment is lost.
    if (::IsZoomed(m_hWnd)) {
        ::BringWindowToTop(m_hWnd);
        ::SetForegroundWindow(m_hWnd);
        MinimiseMainBar();
        return;
    }
    BringUpMaximised();
}

void CCYPlayWnd::SetMessageTitle(const char* text)
{
    if (text == NULL || lstrlenA(text) < 1) return;
    if (m_hWnd != NULL && ::GetWindowThreadProcessId(m_hWnd, NULL) != ::GetCurrentThreadId()) {
        RegisteredMessagePointer ticket(WM_SET_SLIDES_TITLE, text);
        SendMessage(WM_SET_SLIDES_TITLE, 0, reinterpret_cast<LPARAM>(text));
        return;
    }
    if (CControlUI* label = m_Manager.FindControl("MessageTitle")) label->SetText(text);
}

LRESULT CCYPlayWnd::HandleCustomMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled)
{
    if (uMsg == WM_TIMER && wParam == kSecondRoundTimer) {
        SecondRound();
        return 0;
    }
    if (uMsg == WM_SET_SLIDES_TITLE) {
        const char* text = reinterpret_cast<const char*>(lParam);
        if (IsRegisteredMessagePointer(WM_SET_SLIDES_TITLE, text)) SetMessageTitle(text);
        else g_LogFile.Log("slide player: a title no thread of this program handed over is ignored");
        return 0;
    }
    bHandled = FALSE;
    return 0;
}

CControlUI* CCYPlayWnd::CreateControl(LPCSTR pstrClass)
{
    if (lstrcmpiA(pstrClass, "CommonPager") == 0) return new CCommonPager;
    if (lstrcmpiA(pstrClass, "BrowserTabBar") == 0) return new CBrowserTabBar;
    if (lstrcmpiA(pstrClass, "PPTPanel") == 0) return new CPPTPanelUI;
    if (lstrcmpiA(pstrClass, "PPTElement") == 0) return new CPPTElement;
    if (lstrcmpiA(pstrClass, "PPTThumb") == 0) return new CPPTThumb;
    return NULL;
}

// --- Pages ---------------------------------------------------------------------------------

void CCYPlayWnd::InitWindow()
{
    for (const char* button : {"yindaobtn", "yindaobtn_again"})
        if (CControlUI* control = m_Manager.FindControl(button)) control->SetVisible(false);
    if (CControlUI* badge = m_Manager.FindControl("lefttn")) badge->SetBkImage(SlideBadgePicture(m_nMode));

    const SlideDeck deck = PrepareSlideDeck(m_nMode);
    if (deck.pageCount == 0) return;  // no page 2: the player stays empty
    m_nPageCount = deck.pageCount;

    m_pList = static_cast<CListUI*>(m_Manager.FindControl("browser_list"));
    m_pTabBar = static_cast<CBrowserTabBar*>(m_Manager.FindControl("browser_tabbar"));
    m_pTabBody = static_cast<CTabLayoutUI*>(m_Manager.FindControl("browser_tabbody"));
    m_pPager = static_cast<CCommonPager*>(m_Manager.FindControl("pager"));
    if (m_pPager != NULL) {
        m_pPager->SetCurrentPage(1);
        m_pPager->SetPageCount(m_nPageCount);
    }
    for (const CString& thumbnail : deck.thumbnails) AddThumbnail(thumbnail.GetString(), "");
    m_sCurImage = deck.firstPage.GetString();
    OpenSlideTab(kFirstTabText, m_sCurImage);
    ::SetForegroundWindow(m_hWnd);
}

void CCYPlayWnd::AddThumbnail(CKiteString picture, CKiteString userData)
{
    if (m_pList == NULL) return;
    CDialogBuilder builder;
    CControlUI* element = builder.Create("cyitem.xml", NULL, this, &m_Manager, NULL);
    if (element == NULL) return;  // no item skin: no entry
    element->SetName("cyitem");
    element->SetUserData(userData);
    m_pList->Add(element);
    CContainerUI* container = static_cast<CContainerUI*>(element->GetInterface("Container"));
    CControlUI* thumb = container != NULL ? container->FindSubControl("thumb") : NULL;
    if (thumb != NULL) thumb->SetBkImage(picture);
}

void CCYPlayWnd::FitPanel(CPPTPanelUI* panel, const CKiteString& picture)
{
    SIZE size;
    if (panel == NULL || !PictureSize(m_Manager, picture, &size)) return;
    // The middle the player really has, whatever its window state: a window
    // the system did not resize on maximising keeps its size.
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    CControlUI* thumbnails = m_Manager.FindControl("browser_list_panel");
    const SIZE box = SlideBox({client.right - client.left, client.bottom - client.top},
                              thumbnails == NULL || thumbnails->IsVisible());
    const SlideFit fit = FitSlide(box, size.cx, size.cy);
    panel->SetFixedWidth(fit.width);
    panel->SetFixedHeight(fit.height);
    RECT padding = {fit.pad, fit.padTop, fit.pad, 0};
    panel->SetPadding(padding);
    panel->SetBkImage(picture);
}

void CCYPlayWnd::OpenSlideTab(CKiteString text, CKiteString picture)
{
    if (m_pTabBar == NULL || m_pTabBody == NULL) return;
    CBrowserTab* tab = new CBrowserTab;
    m_pCurTab = tab;
    tab->SetName("browsertab");
    m_pTabBar->AddAt(tab, m_pTabBar->GetCount() - 1);
    tab->SetFixedHeight(kTabHeight);
    tab->SetAttribute("style", "tabbtn_style");
    tab->SetText(text);

    CPPTPanelUI* panel = new CPPTPanelUI;
    m_pCurPanel = panel;
    m_pTabBody->Add(panel);
    tab->SetTag(reinterpret_cast<UINT_PTR>(panel));
    FitPanel(panel, picture);  // a picture that cannot be had leaves the panel blank

    const int index = m_pTabBar->GetItemIndex(tab);
    if (index == 0) tab->SetCloseImageNormal("");
    m_pTabBar->SelectTab(index);
    ::SetForegroundWindow(m_hWnd);
}

void CCYPlayWnd::PlaceLastPageButton(const char* name)
{
    CControlUI* button = m_Manager.FindControl(name);
    if (button == NULL) return;
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    button->SetPos(LastPageButtonRect(client.right - client.left, client.bottom - client.top));
    button->SetVisible(true);
}

void CCYPlayWnd::RefreshSlidePanel()
{
    SIZE size;
    // Without a current panel (its tab was closed) there is nothing to refit.
    if (m_pCurPanel == NULL || !PictureSize(m_Manager, m_sCurImage, &size)) return;
    FitPanel(m_pCurPanel, m_sCurImage);

    CControlUI* guide = m_Manager.FindControl("yindaobtn");
    CControlUI* replay = m_Manager.FindControl("yindaobtn_again");
    if (replay != NULL) replay->SetVisible(false);
    const bool lastPage = m_pList != NULL && m_pList->GetCurSel() + 1 == m_nPageCount;
    if (m_nMode == kSlidesBeforeLesson) {
        if (lastPage) PlaceLastPageButton("yindaobtn");
        else if (guide != NULL) guide->SetVisible(false);
    } else {
        if (guide != NULL) guide->SetVisible(false);
        if (lastPage) PlaceLastPageButton("yindaobtn_again");
    }
}

void CCYPlayWnd::ShowPage(int page)
{
    m_sCurImage = SlidePagePath(m_nMode, page).GetString();
    RefreshSlidePanel();
    ::InvalidateRect(m_hWnd, NULL, TRUE);
}

// --- Notifications -------------------------------------------------------------------------

void CCYPlayWnd::Notify(TNotifyUI& msg)
{
    if (msg.sType == "itemclick" && m_pList != NULL && m_pPager != NULL) {
        const int page = m_pList->GetCurSel() + 1;
        m_pPager->SetCurrentPage(page);
        ShowPage(page);
    }
    WindowImplBase::Notify(msg);
}

void CCYPlayWnd::OnClick(TNotifyUI& msg)
{
    if (msg.pSender == NULL) return;
    const CKiteString name = NameOf(msg);
    if (name == "closebtn") HandOver(SlideHandOverButton::kClose);
    else if (name == "yindaobtn") HandOver(SlideHandOverButton::kGuide);
    else if (name == "yindaobtn_again") HandOver(SlideHandOverButton::kReplay);
    else if (name == "minbtn") SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    else if (name == "maxbtn") SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    else if (name == "restorebtn") SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
    else if (name == "yincang_btn") SwapPanelButtons(false);
    else if (name == "xianshi_btn") SwapPanelButtons(true);
    else if (name.IsEmpty() && m_pPager != NULL && m_pList != NULL) {
        // The pager's own buttons have no name and have stepped its page already.
        const int page = m_pPager->GetCurrentPage();
        m_pList->SelectItem(page - 1, false);
        ShowPage(page);
    }
}

void CCYPlayWnd::SwapPanelButtons(bool showPanel)
{
    CControlUI* hide = m_Manager.FindControl("yincang_btn");
    CControlUI* show = m_Manager.FindControl("xianshi_btn");
    if (hide != NULL && show != NULL) {
        show->SetVisible(!showPanel);
        hide->SetVisible(showPanel);
    }
    if (CControlUI* panel = m_Manager.FindControl("browser_list_panel")) panel->SetVisible(showPanel);
    RefreshSlidePanel();  // the middle grew or shrank
}

void CCYPlayWnd::HandOver(SlideHandOverButton button)
{
    // The question runs a message loop of its own: a second hand-over must
    // not start inside it.
    if (m_bHandingOver) return;
    m_bHandingOver = true;
    // The question is up and active before the player goes. The active window
    // going hands the activation to the window below it, the editor's, which
    // then took the focus while the question came: in Wine's own desktop the
    // window taking the focus comes out on top of the screen, above the
    // question, and the learner's click reached the editor.
    const SlideHandOverEnd end = HandOverFromSlides(m_nMode, button, [this](const char* title, const char* text) {
        CMsgWnd* box = OpenMsgWnd(NULL, title, text, 0);
        if (box) ::ShowWindow(box->GetHWND(), SW_SHOW);
        ::ShowWindow(m_hWnd, SW_HIDE);
        return box ? box->ShowModal() : 0u;  // the window deletes the object as it goes
    });
    ::ShowWindow(m_hWnd, SW_HIDE);  // also where no question was asked
    // A learner who will not start the lesson leaves the program.
    if (end == SlideHandOverEnd::kAbandoned) EndProcessAfterLessonThreads(0);
    m_bHandingOver = false;
}

void CCYPlayWnd::OnSelectChanged(TNotifyUI& msg)
{
    if (NameOf(msg) != "browsertab" || m_pTabBar == NULL || m_pTabBody == NULL) return;
    m_pTabBody->SelectItem(m_pTabBar->GetItemIndex(msg.pSender));
}

void CCYPlayWnd::OnItemActivate(TNotifyUI& msg)
{
    if (NameOf(msg) != "cyitem") return;
    // The tab names the page it opened on.
    CKiteString text;
    text.Format("第%d页", m_pList != NULL ? m_pList->GetItemIndex(msg.pSender) + 1 : 0);
    OpenSlideTab(text, msg.pSender->GetUserData());
    RefreshSlidePanel();
}

void CCYPlayWnd::OnTabClosed(TNotifyUI& msg)
{
    if (NameOf(msg) != "browsertab" || m_pTabBar == NULL || m_pTabBody == NULL) return;
    CBrowserTab* tab = static_cast<CBrowserTab*>(msg.pSender->GetInterface("BrowserTab"));
    const int index = m_pTabBar->GetItemIndex(msg.pSender);
    const bool selected = tab != NULL && tab->IsSelected();
    // Through the tab layout's own removal, which keeps its current page right.
    m_pTabBody->Remove(m_pTabBody->GetItemAt(index));
    m_pTabBar->Remove(msg.pSender);
    if (selected) m_pTabBar->SelectTab(index - 1);
    if (msg.pSender != m_pCurTab) return;
    // The newest tab is gone: page changes go to the tab now selected, or
    // nowhere until a tab opens again.
    m_pCurTab = NULL;
    m_pCurPanel = NULL;
    for (int i = 0; i < m_pTabBar->GetTabCount(); ++i) {
        CBrowserTab* other = m_pTabBar->GetTab(i);
        if (other != NULL && other->IsSelected()) {
            m_pCurTab = other;
            m_pCurPanel = reinterpret_cast<CPPTPanelUI*>(other->GetTag());
        }
    }
}

// --- Keys and system commands ------------------------------------------------------------

// The arrow keys and Page Up/Down turn the pages as the pager's buttons do;
// they never reach the thumbnail list, so list, pager and page stay in step.
LRESULT CCYPlayWnd::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled)
{
    if (uMsg == WM_KEYDOWN) {
        int step = 0;
        if (wParam == VK_LEFT || wParam == VK_UP || wParam == VK_PRIOR) step = -1;
        else if (wParam == VK_RIGHT || wParam == VK_DOWN || wParam == VK_NEXT) step = 1;
        if (step != 0) {
            bHandled = true;
            StepPage(step);
            return 0;
        }
    }
    return WindowImplBase::MessageHandler(uMsg, wParam, lParam, bHandled);
}

void CCYPlayWnd::StepPage(int step)
{
    if (m_pPager == NULL || m_pList == NULL) return;
    const int page = m_pPager->GetCurrentPage() + step;
    if (page < 1 || page > m_nPageCount) return;
    m_pPager->SetCurrentPage(page);
    m_pList->SelectItem(page - 1, false);
    ShowPage(page);
}

LRESULT CCYPlayWnd::ResponseDefaultKeyEvent(WPARAM key)
{
    if (key != VK_ESCAPE) return 0;
    Close(2);
    return 1;
}

LRESULT CCYPlayWnd::OnSize(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled)
{
    const LRESULT result = WindowImplBase::OnSize(uMsg, wParam, lParam, bHandled);
    if (wParam != SIZE_MINIMIZED) RefreshSlidePanel();  // the page fits the new middle
    return result;
}

LRESULT CCYPlayWnd::OnSysCommand(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled)
{
    // Alt+F4 and the system menu's Close leave the slides up.
    if (wParam == SC_CLOSE) {
        bHandled = TRUE;
        return 0;
    }
    const BOOL zoomed = ::IsZoomed(m_hWnd);
    // The base swaps "maxbtn" and "restorebtn" when the state changed.
    const LRESULT result = WindowImplBase::OnSysCommand(uMsg, wParam, lParam, bHandled);
    if (::IsZoomed(m_hWnd) != zoomed) RefreshSlidePanel();
    return result;
}
