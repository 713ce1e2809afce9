// The slide player (CCYPlayWnd, window class "CYPlayWnd", skin cyplay.xml):
// the slides of the current lesson as pictures, a thumbnail column on the
// left, the page in the middle fitted to the window, a pager below and a tab
// strip above. Before the lesson (kSlidesBeforeLesson, "课前说明") the last
// page's button and the close button hand over to the guided lesson; after it
// (kSlidesAfterLesson, "课后总结") the summary page's button offers the lesson
// again. A hand-over asks in the modal message box and then posts
// WM_RESTART_LESSON to the main bar, or, refused, deletes the slide cache and
// ends the program.
//
// The main bar keeps one player per deck: it creates both windows hidden
// once the course's slides are unpacked (CreateLessonSlidesHidden) and brings
// one up maximised with ShowLessonSlides. The object outlives its window:
// Escape destroys the window, and the next ShowLessonSlides makes it again.
#pragma once

#include <windows.h>

#include "container/container.h"
#include "list/list.h"
#include "slides/browser_tabs.h"
#include "slides/common_pager.h"
#include "slides/slide_deck.h"
#include "tab/tab_layout.h"
#include "window_impl_base.h"

// A slide panel: a page picture as its background, sized and padded to sit
// centred in the middle of the player (skin tag "PPTPanel").
class CPPTPanelUI : public KiteLib::CContainerUI {};

class CCYPlayWnd : public KiteLib::WindowImplBase {
public:
    CCYPlayWnd() = default;

    // Stores the mode and, when the player has no window, makes it hidden:
    // its pages are laid out then (InitWindow). The title goes on its label.
    void CreateLessonSlidesHidden(HWND parent, const char* title, int mode);
    // Brings the player up maximised in front of the other windows (making its
    // window first when it has none) and minimises the main bar. On the UI
    // thread, which the window belongs to: other threads ask it to
    // (PostToUiThread), as a window made on a worker would end with it.
    void ShowLessonSlides(HWND parent, const char* title, int mode);

    // An empty text keeps the title.
    void SetMessageTitle(const char* text);

    void InitWindow() override;
    void OnClick(KiteLib::TNotifyUI& msg) override;
    void Notify(KiteLib::TNotifyUI& msg) override;
    // Factory of the player's own skin tags.
    KiteLib::CControlUI* CreateControl(LPCSTR pstrClass) override;
    // Arrow keys and Page Up/Down turn the pages.
    LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

    // One thumbnail entry at the end of the list (item skin cyitem.xml).
    void AddThumbnail(KiteLib::CKiteString picture, KiteLib::CKiteString userData);
    // A new tab before the new-tab button with a panel showing the picture,
    // selected; the first tab gets no close box.
    void OpenSlideTab(KiteLib::CKiteString text, KiteLib::CKiteString picture);
    // Fits the newest tab's panel to m_sCurImage and sets the last-page buttons.
    void RefreshSlidePanel();

    int GetMode() const { return m_nMode; }
    int GetPageCount() const { return m_nPageCount; }
    const KiteLib::CKiteString& GetCurImage() const { return m_sCurImage; }
    CPPTPanelUI* GetCurPanel() const { return m_pCurPanel; }
    CBrowserTab* GetCurTab() const { return m_pCurTab; }

protected:
    LPCSTR GetWindowClassName() const override { return "CYPlayWnd"; }
    KiteLib::CKiteString GetSkinFile() override { return "cyplay.xml"; }
    // The object outlives its window.
    void OnFinalMessage(HWND hWnd) override { WindowImplBase::OnFinalMessage(hWnd); }
    LRESULT ResponseDefaultKeyEvent(WPARAM key) override;
    LRESULT OnSize(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;
    LRESULT OnSysCommand(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;
    LRESULT HandleCustomMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;

    void OnSelectChanged(KiteLib::TNotifyUI& msg);
    void OnItemActivate(KiteLib::TNotifyUI& msg);
    void OnTabClosed(KiteLib::TNotifyUI& msg);

    KITE_DECLARE_MESSAGE_MAP()

private:
    bool MakeWindow(HWND parent, DWORD style);
    // Centred, in front, the foreground window, maximised; the main bar minimised.
    void BringUpMaximised();
    void MinimiseMainBar();
    // ShowLessonSlides' second round, unless the player was closed before it.
    void SecondRound();
    void ShowPage(int page);
    void StepPage(int step);
    void HandOver(SlideHandOverButton button);
    void SwapPanelButtons(bool showPanel);
    void PlaceLastPageButton(const char* name);
    void FitPanel(CPPTPanelUI* panel, const KiteLib::CKiteString& picture);

    static const UINT_PTR kSecondRoundTimer = 0x5350;  // clear of the paint manager's timer ids
    static const UINT kSecondRoundMs = 500;

    bool m_bHandingOver = false;
    int m_nMode = kSlidesBeforeLesson;
    int m_nPageCount = 0;
    KiteLib::CKiteString m_sCurImage;
    CPPTPanelUI* m_pCurPanel = nullptr;
    CBrowserTab* m_pCurTab = nullptr;
    CCommonPager* m_pPager = nullptr;
    KiteLib::CListUI* m_pList = nullptr;
    CBrowserTabBar* m_pTabBar = nullptr;
    KiteLib::CTabLayoutUI* m_pTabBody = nullptr;
};
