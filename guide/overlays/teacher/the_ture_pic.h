// CTheTurePic: the layer-style teacher picture, a small framed window that
// shows the teacher's screenshot of an editor dialog beside that dialog so
// the learner can copy its settings.
//
// Two uses:
//  - the comparison window (shadow.h) owns one as its visible picture; for
//    the Layer Style dialog it works in page-list mode, with a column of
//    page buttons (one per page the step sets), the selected page's
//    screenshot, a bobbing hint picture and a spoken hint;
//  - the main window keeps one shared instance ("3"), hidden; the lesson
//    runner fills it with one screenshot for some dialog steps and shows it.
//
// Every paint measures the picture, sizes and places the window and draws it
// all again; callers change the picture by setting the fields and
// invalidating. The fields that the runner writes from its thread are read
// and written whole (SharedValue, atomics).
#pragma once

#include <atomic>

#include "bitmap_buttons/state_bitmap_button.h"
#include "carray.h"
#include "dialog.h"
#include "shared_value.h"
#include "teacher/style_pages.h"

class CTheTurePic : public CDialogEx {
public:
    explicit CTheTurePic(CWnd* parent = nullptr);
    ~CTheTurePic() override;

    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    SharedValue<CString> m_strPicPath;   // picture shown
    SharedValue<CString> m_strPageName;  // current Layer Style page; empty: none
    SharedValue<CString> m_strTitle;     // text of the title band
    std::atomic<int> m_nWidth{0};        // window size from the picture
    std::atomic<int> m_nHeight{0};
    std::atomic<int> m_bPinTopLeft{0};   // at the screen's top-left corner, topmost
    std::atomic<int> m_bFixedPos{0};     // at (m_nFixedX, m_nFixedY), topmost; timers idle
    std::atomic<int> m_nFixedX{0};
    std::atomic<int> m_nFixedY{0};
    std::atomic<int> m_bStyleList{0};    // page-list mode
    std::atomic<int> m_nStep{1};         // step of the style list (set before creation)
    std::atomic<int> m_nStyleCount{0};   // styles the step's list declares
    CButtonLZ m_btnPage[kStylePageCount];  // button k: record k + 1 of the list
    CButton_two_type m_btnExpand;          // slides the window out and back (id 1623)

    static const UINT kExpandButtonId = 1623;

protected:
    void DoDataExchange(CDataExchange* dx) override { CDialogEx::DoDataExchange(dx); }
    void OnPaint();
    void OnTimer(UINT_PTR id);
    LRESULT OnTeacherPictureClose(WPARAM, LPARAM);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnMove(int x, int y);
    LRESULT OnNcHitTest(CPoint point);
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    BOOL OnEraseBkgnd(CDC* dc);
    DECLARE_MESSAGE_MAP()

private:
    // Timers of the page-list layout.
    static const UINT_PTR kBobTimer = 8;      // every 50 ms: the hint picture bobs
    static const UINT_PTR kRefreshTimer = 9;  // every 200 ms: a full repaint

    bool PageListLayout() const { return m_bStyleList && m_nStyleCount > 1; }
    // The window's size, at its place by the pin flags or beside the editor's dialog.
    void Place();
    // The page states after a paint: the shown page current (3), the page
    // current before it shown (1).
    void MarkCurrentPage(const CString& pageName);
    // Records the page as seen; sets g_AllStylePagesViewed once every listed
    // page was shown.
    void CountViewedPage(const CString& pageName);
    void OnPageClicked(UINT id);
    void OnExpandClicked();
    void CreatePageButtons();
    void CreateExpandButton();

    CBrush m_hBgBrush;  // light grey background of the dialog and its buttons
};

// The main window's shared instance (title "3"); null until it is created.
extern std::atomic<CTheTurePic*> g_TheTurePicWnd;

// What the picture windows hand each other and their hint thread.
extern SharedValue<CStringArray> g_ViewedStylePages;  // page names shown so far, each once
extern std::atomic<int> g_ViewedStylePageCount;
extern std::atomic<int> g_AllStylePagesViewed;  // 1 once every listed page was shown; the runner reads it
extern std::atomic<int> g_StyleHintBob;         // offset of the bobbing hint picture, 0..10
extern std::atomic<int> g_TeacherPicStyleList;
extern std::atomic<int> g_TeacherPicStyleCount;
extern std::atomic<int> g_TeacherPicInitWidth;
extern SharedValue<CString> g_ComparePicturePath;  // the comparison picture set up last

// The spoken hint of a picture window that is not pinned: how to use the
// page buttons, or how to use the teacher's screenshot (started by the
// window's initialisation on a thread of its own).
DWORD WINAPI LayerStyleHintThread(LPVOID);
