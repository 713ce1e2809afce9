// CTheTurePic1: the teacher picture of an adjustment-layer step.
//
// While the learner sets up an adjustment layer (Curves, Levels, Selective
// Color ...) in Photoshop's properties panel ("OWL.FrameDrawer"), this modal
// dialog shows the teacher's screenshot of the same page docked to the
// panel's left. Its two tabs ("调整图层", "蒙版") and its page list switch
// pages and start the step guidance's worker that leads the learner to the
// same page in the panel; its left button slides it away behind the panel,
// and a hover over the strip left brings it out again. While Photoshop's
// gradient editor is open it shows the teacher's gradient-editor screenshot
// instead. The pages painted are counted; once all were seen the mouse hook
// closes it (WM_TEACHER_PICTURE_CLOSE) on the learner's click on the panel's
// collapse button.
//
// The lesson runner constructs it, sets m_nAdjustIndex, m_strPageName,
// m_strPicPath and m_bMultiPanel, and runs DoModal on its own thread; other
// threads find it by class "#32770" and title "调整图层" and reach it only by
// messages.
#pragma once

#include "adjust_picture/adjust_pages.h"
#include "bitmap_buttons/state_bitmap_button.h"
#include "dialog.h"
#include "icon_combo/icon_combo_box.h"
#include "imagelist.h"

class CTheTurePic1 : public CDialogEx {
public:
    explicit CTheTurePic1(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    // Drops the page list open.
    void OpenPageList();

    int m_nPicWidth = 0;    // the window's expanded size
    int m_nPicHeight = 0;
    CString m_strPicPath;   // the screenshot shown
    CString m_strPageName;  // "蒙版", "调整图层" or a channel or colour name
    CButtonLZ m_btnTab[2];  // the "调整图层" tab (1625) and the "蒙版" tab (1626)
    int m_bMultiPanel = 1;  // the tabs act only while set
    int m_nAdjustIndex = 1; // n of the section "vesk_<n>" and of the screenshots
    int m_nPanelCount = 0;  // the section's record count
    int m_bCollapsed = 0;   // slid away behind the panel
    int m_bHasMaskTab = 0;  // a record is the mask page
    int m_nDockX = 0;       // the expanded place beside the panel
    int m_nDockY = 0;
    CButton_two_type m_btnExpand;  // 1623; m_bFirstSet 1 while collapsed
    CImageList m_imgColorIcons;    // the Selective Color swatches of the page list
    CImageList m_imgSeenIcons;     // the tick of a page seen
    CComboBoxXI m_comboPages;      // 1020

protected:
    void DoDataExchange(CDataExchange* dx) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint();
    void OnTimer(UINT_PTR id);
    void OnLButtonDown(UINT flags, CPoint point);
    LRESULT OnNcHitTest(CPoint point);
    LRESULT OnTeacherPictureClose(WPARAM, LPARAM);
    LRESULT OnAdjustPictureReload(WPARAM, LPARAM);
    LRESULT OnAdjustPictureRefresh(WPARAM, LPARAM);
    void OnSelchangePages();
    DECLARE_MESSAGE_MAP()

private:
    enum : UINT {
        kExpandButtonId = 1623,
        kAdjustTabId = 1625,
        kMaskTabId = 1626,
    };
    enum : UINT_PTR {
        kHoverTimer = 5,    // every 100 ms: a collapsed picture comes out under the cursor
        kPromptTimer = 10,  // once after 5 s: the page list drops open for an idle learner
    };

    CString PagesFile() const;
    std::vector<AdjustPageFields> ReadPages(int count) const;
    void CreateTabs();
    void CreateExpandButton();
    void FillPageList(const std::vector<AdjustPageFields>& records);
    void DockBesidePanel();

    void PaintGradientEditor(CDC& dc);
    void PaintNormal(CDC& dc);
    // The window under the probe left of the panel's pop-out button, or null.
    HWND FindPanel() const;
    void PlaceTopmost(int x, int y, int width, int height, UINT flags);
    void SetTabLooks();
    void MarkPageSeen(const AdjustSurvey& survey);

    void Collapse();
    void ExpandOnHover();
    void ChooseTab(UINT id);
};
