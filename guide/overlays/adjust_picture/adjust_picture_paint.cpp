// The adjustment-layer teacher picture once it is up: its two paint modes,
// docking on every paint, collapse and hover-expand, tab and page choices and
// the count of pages seen.
#include <stdlib.h>

#include "adjust_picture/adjust_picture.h"
#include "globals.h"
#include "image.h"
#include "ini_fields.h"
#include "overlay_services.h"

namespace {

const COLORREF kFrameBlue = RGB(0, 101, 227);
const COLORREF kCaptionColor = RGB(244, 244, 244);
// The records a tab or a page choice looks through.
const int kChoiceRecords = 5;
// How far ahead of the current step the gradient editor's confirming step is sought.
const int kGradientStepSearch = 300;

int ScreenHeight() { return GetSystemMetrics(SM_CYFULLSCREEN); }

void FillBands(CDC& dc, CBrush& brush, const RECT* bands, int count)
{
    for (int i = 0; i < count; ++i) dc.FillRect(&bands[i], &brush);
}

// Field 4 of the first step record from the current step on that confirms
// the gradient editor (S_DI, 确定, LB, …渐变编辑器…); empty when there is none.
CString GradientEditorShotName()
{
    const CString path = g_CourseIniPath.Get();
    const CString section = g_CourseIniSection.Get();
    const int first = g_CurrentStep;
    // The search covers 300 keys made of the section name and the step number: from step 12 in
    // section "abc" it reads "abc12" to "abc311". A missing key reads as empty text, which matches
    // nothing, so gaps do not end the search.
    for (int i = first; i < first + kGradientStepSearch; ++i) {
        char value[10240] = "";
        GetPrivateProfileStringA(section, FormatString("%s%d", section.GetString(), i), "", value, sizeof value,
                                 path);
        const CString record(value);
        if (SplitField(record, ',', 1) == "S_DI" && SplitField(record, ',', 2) == "确定" &&
            SplitField(record, ',', 3) == "LB" && SplitField(record, ',', 4).Find("渐变编辑器") >= 0) {
            return SplitField(record, ',', 4);
        }
    }
    return CString();
}

}  // namespace

// Paints in one of two modes and also docks: both modes may move or resize the window, which is
// how the picture follows the panel from paint to paint. The rectangle is therefore taken before
// and after, and the foreground goes back to the panel at the end.
void CTheTurePic1::OnPaint()
{
    CPaintDC dc(this);
    ::SetForegroundWindow(m_hWnd);
    // Any character set: where the face is missing, its substitute still has
    // the caption's Chinese characters.
    CFont caption;
    caption.CreateFont(21, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "微软雅黑");
    HGDIOBJ oldFont = dc.SelectObject(&caption);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kCaptionColor);

    CRect before;
    GetWindowRect(&before);
    const bool gradientEditor = g_bGradientEditorOpen != 0;
    if (gradientEditor) PaintGradientEditor(dc);
    else PaintNormal(dc);

    // The caption font is destroyed before dc when the function ends, and GDI does not delete a
    // font that is still selected, so the old one goes back in first.
    dc.SelectObject(oldFont);
    // The gradient editor's picture has no slide-away button; PaintNormal shows it again once the
    // editor is closed and a screenshot loads.
    if (gradientEditor) m_btnExpand.ShowWindow(SW_HIDE);
    ShowWindow(SW_SHOWNOACTIVATE);
    CRect after;
    GetWindowRect(&after);
    // This paint's clip is the old window's: a moved or resized window is
    // painted once more as a whole.
    if (after != before) Invalidate(FALSE);
    if (HWND panel = FindWindowA("OWL.FrameDrawer", nullptr)) {
        ::SetForegroundWindow(panel);
        ::SetFocus(panel);
    }
}

void CTheTurePic1::PaintGradientEditor(CDC& dc)
{
    // Without a confirming step there is no picture to show: the window keeps
    // its size and place and draws its frame.
    const CString name = GradientEditorShotName();
    CImage picture;
    const bool loaded =
        !name.IsEmpty() &&
        SUCCEEDED(picture.Load(FormatString("%s\\截图\\%s\\%s_compare.jpg", g_DataDir.Get().GetString(),
                                            g_CourseIniSection.Get().GetString(), name.GetString())));
    if (loaded) {
        // The extra size makes room for the frame: a 400 by 300 screenshot gives a 430 by 340
        // window, with the picture drawn from (21, 20).
        const int w = picture.GetWidth() + 30, h = picture.GetHeight() + 40;
        if (HWND editor = FindWindowA("PSFloatC", "渐变编辑器")) {
            CRect r;
            ::GetWindowRect(editor, &r);
            PlaceTopmost(0, r.top, w, h, SWP_SHOWWINDOW | SWP_NOACTIVATE);
        } else {
            SetWindowPos(&wndTopMost, 0, 0, w, h, SWP_SHOWWINDOW | SWP_NOACTIVATE);
            MoveWindow(0, ScreenHeight() / 3, w, h, TRUE);
        }
    }
    CRect client;
    GetClientRect(&client);
    const int r = client.right, b = client.bottom;
    CBrush frame(kFrameBlue);
    if (!m_bCollapsed) {
        if (loaded) picture.Draw(dc.m_hDC, 21, 20);
        // The bands come after the picture and cover its edges, and the caption comes after the
        // bands, or the top band would paint over it.
        const RECT bands[] = {{0, 0, r, 25}, {0, 0, 5, b}, {r - 22, 0, r, b}, {0, b - 5, r, b}};
        FillBands(dc, frame, bands, 4);
    }
    dc.TextOut(10, 3, "老师截屏");
}

// The survey decides which controls fit the page count, the panel decides the place, and
// m_bCollapsed decides between strip and full picture. The page files are read again on each paint
// with two or more records.
void CTheTurePic1::PaintNormal(CDC& dc)
{
    const AdjustSurvey survey =
        m_nPanelCount >= 2 ? SurveyAdjustPages(ReadPages(m_nPanelCount), AdjustShotExists) : AdjustSurvey();
    // The page list is hidden when it offers no real choice: with one record, with two of which
    // one is the mask that has its own tab, or with two where the first has no screenshot.
    if (m_nPanelCount == 1 || (m_nPanelCount == 2 && (survey.hasMask || !survey.firstExists))) {
        m_comboPages.ShowWindow(SW_HIDE);
    }
    CImage picture;
    if (SUCCEEDED(picture.Load(m_strPicPath))) {
        m_nPicWidth = picture.GetWidth() + 10;
        m_nPicHeight = picture.GetHeight() + 3;
        const int screenHeight = ScreenHeight();
        HWND panel = FindPanel();
        CRect p;
        if (panel) ::GetWindowRect(panel, &p);
        if (panel && p.left >= 150) {
            // Collapse and ExpandOnHover slide between positions worked out from this place. It
            // keeps its last value while the panel is not found or stands too far left. A panel at
            // x 900 and a picture 310 wide give 590.
            m_nDockX = p.left - m_nPicWidth;
            m_nDockY = p.top - 17;
        }
        // The expanded place; a collapsed picture goes straight to its strip
        // below, without showing at full size for the length of a paint.
        if (!m_bCollapsed) {
            if (!panel) {
                SetWindowPos(&wndTopMost, 0, 0, m_nPicWidth, m_nPicHeight, SWP_NOACTIVATE);
                MoveWindow(0, screenHeight / 3, m_nPicWidth, m_nPicHeight, TRUE);
            } else if (p.left < 150) {
                PlaceTopmost(0, p.bottom, m_nPicWidth, m_nPicHeight, SWP_NOACTIVATE);
            } else {
                PlaceTopmost(m_nDockX, m_nDockY, m_nPicWidth, m_nPicHeight, SWP_NOACTIVATE);
            }
        }

        CRect client;
        GetClientRect(&client);
        const int r = client.right, b = client.bottom;
        CBrush frame(kFrameBlue);
        if (m_bCollapsed) {
            if (m_bMultiPanel) {
                // The tab would show on the narrow strip, so its painting is switched off;
                // SetTabLooks switches it on again for the expanded picture.
                m_btnTab[0].m_bPaintingOn = 0;
                m_btnTab[0].m_nDisplayMode = 1;
                m_btnTab[0].Invalidate();
            }
            m_btnExpand.m_bFirstSet = 1;
            m_btnExpand.ShowWindow(SW_SHOWNORMAL);
            m_btnExpand.Invalidate();
            if (panel) {
                // The strip ends where the panel begins: with the panel's left at 900 it covers x
                // 882 to 900. The fill below is wider than that and is clipped to the window.
                PlaceTopmost(p.left - 18, p.top - 25, 18, m_nPicHeight, SWP_NOACTIVATE);
            } else {
                SetWindowPos(&wndTopMost, 0, 0, m_nPicWidth, m_nPicHeight, SWP_NOACTIVATE);
                MoveWindow(0, screenHeight / 3, m_nPicWidth, m_nPicHeight, TRUE);
            }
            const RECT strip = {0, 0, 30, b};
            dc.FillRect(&strip, &frame);
        } else {
            m_btnExpand.m_bFirstSet = 0;
            m_btnExpand.ShowWindow(SW_SHOWNORMAL);
            m_btnExpand.Invalidate();

            picture.Draw(dc.m_hDC, 21, 0);
            if (m_nPanelCount > 1 && m_bMultiPanel && (survey.firstExists || m_nPanelCount != 2)) {
                CImage band;
                if (SUCCEEDED(band.Load("res\\按钮\\调整图层\\bg.png"))) band.Draw(dc.m_hDC, 21, 3);
            }
            // The top band is 3 high where the tabs need the space and 15 otherwise. Three records
            // give 3; one record, or two without a first screenshot, give 15.
            const int top = (!survey.firstExists && m_nPanelCount == 2) ? 15 : (m_nPanelCount > 1 ? 3 : 15);
            const RECT bands[] = {{0, 0, r, top}, {0, 0, 21, b}, {r - 5, 0, r, b}, {0, b - 5, r, b}};
            FillBands(dc, frame, bands, 4);
            if (m_nPanelCount > 1 && m_bMultiPanel && !m_strPageName.IsEmpty() &&
                !(!survey.firstExists && m_nPanelCount == 2)) {
                SetTabLooks();
            }
        }
    }
    // Counting comes last because it may lower m_nPanelCount from 2 to 1; this paint finishes with
    // the old count and the next one takes the single-page path.
    MarkPageSeen(survey);
}

void CTheTurePic1::SetTabLooks()
{
    auto look = [](CButtonLZ& tab, int mode) {
        tab.m_bPaintingOn = 1;
        tab.m_nDisplayMode = mode;
        tab.Invalidate();
    };
    if (m_strPageName == "蒙版") {
        look(m_btnTab[1], 3);
        look(m_btnTab[0], 1);
    } else {
        // A channel or colour page such as "红色" belongs to the adjustment tab, so each name other
        // than "蒙版" selects it.
        look(m_btnTab[0], 3);
        if (m_bHasMaskTab) look(m_btnTab[1], 1);
    }
}

void CTheTurePic1::MarkPageSeen(const AdjustSurvey& survey)
{
    if (m_strPageName != "蒙版" && m_strPageName != "调整图层") {
        // CB_FINDSTRING searches the whole list from -1 and matches by beginning, so the first
        // item that starts with the page name gets the tick. A page not in the list is still
        // counted below.
        int item = (int)m_comboPages.SendMessage(CB_FINDSTRING, (WPARAM)-1, (LPARAM)m_strPageName.GetString());
        if (item != CB_ERR) m_comboPages.SetItemBadge(item, 1, 1);
    }
    CountAdjustPageSeen(m_strPageName, survey, m_nPanelCount);
}

LRESULT CTheTurePic1::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND) {
        const UINT id = LOWORD(wParam);
        // Button clicks are handled here and still passed to the base class, whose message map
        // serves the page list's selection change.
        if ((id == kAdjustTabId || id == kMaskTabId) && m_bMultiPanel) ChooseTab(id);
        if (id == kExpandButtonId) Collapse();
    }
    // A press stops the hover check while the picture is dragged; it runs
    // again once the drag is over.
    if (message == WM_EXITSIZEMOVE && m_hWnd) SetTimer(kHoverTimer, 100);
    return CDialogEx::WindowProc(message, wParam, lParam);
}

void CTheTurePic1::Collapse()
{
    // A second press while collapsed does nothing; coming out again is left to the hover timer.
    if (m_bCollapsed) return;
    int w = m_nPicWidth;
    CRect r;
    GetWindowRect(&r);
    HWND panel = FindWindowA("OWL.FrameDrawer", nullptr);
    if (panel) {
        // Slides right behind the panel, narrowing as it goes.
        while (r.left <= m_nDockX + m_nPicWidth - 40) {
            // Each step moves the left edge 5 right and takes 5 off the width, so the right edge
            // stays at the panel. From x 590 with width 310 the slide makes 55 steps and ends at x
            // 865, 35 wide.
            w -= 5;
            r.OffsetRect(5, 0);
            SetWindowPos(&wndTopMost, r.left, r.top, 0, 0, SWP_NOSIZE);
            MoveWindow(r.left, r.top, w, m_nPicHeight, TRUE);
        }
    } else {
        SetWindowPos(&wndTopMost, 0, 0, m_nPicWidth, m_nPicHeight, SWP_NOACTIVATE);
        MoveWindow(0, GetSystemMetrics(SM_CYFULLSCREEN) / 5, m_nPicWidth, m_nPicHeight, TRUE);
    }
    // From here on PaintNormal takes its strip branch, which gives the window its final place and
    // width.
    m_bCollapsed = 1;
    m_btnExpand.Invalidate();
    Invalidate();
    if (panel) {
        ::SetForegroundWindow(panel);
        ::SetFocus(panel);
    }
}

void CTheTurePic1::ExpandOnHover()
{
    if (!m_bCollapsed) return;
    CRect r;
    GetWindowRect(&r);
    const int h = r.Height();
    // The band that reacts is the middle of the strip, at the button's height: a window 400 high
    // reacts from 200 to 222 below its top.
    const CRect band(r.left, r.top + h / 2, r.right, r.bottom - h / 2 + 22);
    POINT cursor;
    ::GetCursorPos(&cursor);
    if (!band.PtInRect(cursor)) return;
    // Cleared before the window grows, so that paints during the slide draw the full picture and
    // later timer ticks return at once.
    m_bCollapsed = 0;
    PlaceTopmost(m_nDockX + m_nPicWidth - 22, m_nDockY, 25, m_nPicHeight, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    m_btnExpand.m_bFirstSet = 0;
    // Slides out to the left, widening as it goes.
    int c = 25;
    GetWindowRect(&r);
    while (r.left > m_nDockX) {
        // The slide may overshoot by up to 4 pixels: from x 878 towards a dock at 590 it takes 58
        // steps and stops at 588, 315 wide. The repaint requested at the end docks it exactly.
        c += 5;
        r.OffsetRect(-5, 0);
        SetWindowPos(&wndTopMost, r.left, r.top, 0, 0, SWP_NOSIZE);
        MoveWindow(r.left, r.top, c, m_nPicHeight, TRUE);
    }
    m_btnExpand.Invalidate();
    Invalidate();
}

void CTheTurePic1::OnTimer(UINT_PTR id)
{
    if (id == kHoverTimer) {
        ExpandOnHover();
    } else if (id == kPromptTimer) {
        // Windows timers repeat, so this one is stopped at its first tick to prompt just once.
        KillTimer(kPromptTimer);
        if (g_bAdjustPicUntouched) OpenPageList();
    } else {
        Default();
    }
}

void CTheTurePic1::ChooseTab(UINT id)
{
    m_strPageName = id == kAdjustTabId ? "调整图层" : "蒙版";
    const AdjustPageChoice choice = ChooseAdjustTab(ReadPages(kChoiceRecords), m_strPageName);
    // Without a matching record the old screenshot stays and no guidance starts.
    if (!choice.taken) return;
    m_strPicPath = choice.picture;
    Invalidate(TRUE);
    StartAdjustTabGuide(m_strPageName);
}

void CTheTurePic1::OnSelchangePages()
{
    CString text;
    const int selected = m_comboPages.GetCurSel();
    if (selected != CB_ERR) m_comboPages.GetLBText(selected, text);
    // Kept before the name is overwritten, since the page guide needs both the page left and the
    // page chosen.
    const CString previous = m_strPageName;
    m_strPageName = text;
    if (text.IsEmpty()) return;
    const AdjustPageChoice choice = ChooseAdjustPage(ReadPages(kChoiceRecords), text, m_bHasMaskTab != 0);
    if (!choice.taken) return;
    m_strPicPath = choice.picture;
    Invalidate(TRUE);
    if (m_strPageName == "蒙版" || m_strPageName == "调整图层") {
        StartAdjustTabGuide(m_strPageName);
    } else if (g_bAdjustPicUntouched != 1) {
        g_PageStepNumber = atoi(choice.record.number);
        // Kind and page are joined by "#": kind "可选颜色" and page "红色" give "可选颜色#红色". Both globals
        // are set before the guide starts.
        g_strYangShiName = choice.record.kind + "#" + choice.page;
        StartAdjustPageGuide(previous, choice.page);
    }
}

void CTheTurePic1::OnLButtonDown(UINT, CPoint point)
{
    // The picture and the comparison window are dragged together.
    const LPARAM at = MAKELPARAM(point.x, point.y);
    // A posted caption press starts Windows' own move loop after this handler has returned. The
    // comparison window gets the same message, if it is open.
    PostMessage(WM_NCLBUTTONDOWN, HTCAPTION, at);
    HWND shadow = FindWindowA(nullptr, "ShadowWnd");
    KillTimer(kHoverTimer);
    if (shadow) ::PostMessageA(shadow, WM_NCLBUTTONDOWN, HTCAPTION, at);
    Default();
}
