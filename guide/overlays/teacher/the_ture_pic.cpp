#include "teacher/the_ture_pic.h"

#include <stdlib.h>

#include "focus.h"
#include "globals.h"
#include "image.h"
#include "message_pointers.h"
#include "overlay_resource_ids.h"
#include "overlay_services.h"
#include "teacher/slide_aside.h"
#include "teacher/teacher_messages.h"
#include "teacher/teacher_pictures.h"
#include "work_area_fit.h"

std::atomic<CTheTurePic*> g_TheTurePicWnd{nullptr};
SharedValue<CStringArray> g_ViewedStylePages;
std::atomic<int> g_ViewedStylePageCount{0};
std::atomic<int> g_AllStylePagesViewed{0};
std::atomic<int> g_StyleHintBob{0};
std::atomic<int> g_TeacherPicStyleList{0};
std::atomic<int> g_TeacherPicStyleCount{0};
std::atomic<int> g_TeacherPicInitWidth{0};
SharedValue<CString> g_ComparePicturePath;

namespace {

const COLORREF kFrameBlue = RGB(0, 101, 227);
const char kStyleHintPicture[] = ".//res//按钮//样式提示.png";

}  // namespace

CTheTurePic::CTheTurePic(CWnd* parent) : CDialogEx(IDD_THE_TURE_PIC, parent)
{
    // A new picture window starts a new count of the pages seen.
    g_ViewedStylePages.Update([](CStringArray& pages) { pages.RemoveAll(); });
    g_ViewedStylePageCount = 0;
    g_AllStylePagesViewed = 0;
}

CTheTurePic::~CTheTurePic() = default;

BEGIN_MESSAGE_MAP(CTheTurePic, CDialogEx)
    ON_WM_PAINT()
    ON_WM_DRAWITEM()
    ON_WM_TIMER()
    ON_MESSAGE(WM_TEACHER_PICTURE_CLOSE, &CTheTurePic::OnTeacherPictureClose)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOVE()
    ON_WM_NCHITTEST()
    ON_WM_CTLCOLOR()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

void CTheTurePic::Place()
{
    const int w = m_nWidth, h = m_nHeight;
    // Below a dialog low on a small screen the picture would be cut off.
    auto placeAt = [&](const CWnd* insertAfter, int x, int y) {
        OverlayPlace at;
        at.x = x;
        at.y = y;
        const RECT asked = {x, y, x + w, y + h};
        at = FitInWorkArea(w, h, at, WorkAreaOf(asked));
        SetWindowPos(insertAfter, at.x, at.y, w, h, SWP_SHOWWINDOW | SWP_NOACTIVATE);
        MoveWindow(at.x, at.y, w, h, TRUE);
    };
    if (!m_bPinTopLeft && !m_bFixedPos) {
        HWND dialog = FindWindowA(kEditorDialogClass, nullptr);
        if (HWND plugin = FindWindowA("StandardMultiplugin_WindowClass", nullptr)) dialog = plugin;
        int y = GetSystemMetrics(SM_CYFULLSCREEN) / 3;
        if (dialog) {
            RECT r;
            ::GetWindowRect(dialog, &r);
            // Left of the dialog where the picture fits there, else below it:
            // the learner sets the dialog after the picture, which must not
            // cover it.
            y = r.left >= w ? r.top : r.bottom;
        }
        placeAt(&wndTop, 0, y);
    }
    if (m_bPinTopLeft) placeAt(&wndTopMost, 0, 0);
    if (m_bFixedPos) placeAt(&wndTopMost, m_nFixedX, m_nFixedY);
}

void CTheTurePic::MarkCurrentPage(const CString& pageName)
{
    const int step = m_nStep;
    CString field;
    int current = -1;
    for (int i = 1; i <= kStylePageCount; ++i) {
        ReadStyleField(step, i, 2, field);
        if (field == pageName) {
            current = i - 1;
            break;
        }
    }
    if (current >= 0) m_btnPage[current].m_nDisplayMode = 3;
    for (int k = 0; k < kStylePageCount; ++k) {
        if (k != current && m_btnPage[k].m_nDisplayMode == 3) {
            m_btnPage[k].m_nDisplayMode = 1;
            break;
        }
    }
}

void CTheTurePic::CountViewedPage(const CString& pageName)
{
    // No page shown is no page viewed: the first paint before any page was
    // chosen does not count towards the step's pages.
    if (pageName.IsEmpty()) return;
    g_ViewedStylePages.Update([&](CStringArray& pages) {
        for (INT_PTR i = 0; i < pages.GetSize(); ++i)
            if (pages[i] == pageName) return;
        pages.Add(pageName);
        ++g_ViewedStylePageCount;
    });
    const int count = m_nStyleCount;
    if (count > 0 && g_ViewedStylePageCount == count) g_AllStylePagesViewed = 1;
}

void CTheTurePic::OnPaint()
{
    CPaintDC dc(this);
    const CString picPath = m_strPicPath;
    const CString pageName = m_strPageName;
    const CString title = m_strTitle;

    CFont font;
    // Any character set: where the face is missing, the substitute still has
    // the title's Chinese characters.
    font.CreateFont(21, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, FF_SWISS, "微软雅黑");
    HGDIOBJ oldFont = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(244, 244, 244));

    CImage picture;
    if (SUCCEEDED(picture.Load(picPath))) {
        const bool pageList = PageListLayout();
        m_nWidth = picture.GetWidth() + (pageList ? 160 : 10);
        m_nHeight = picture.GetHeight() + (pageList ? 50 : 35);
        CRect before, after;
        GetWindowRect(&before);
        Place();
        GetWindowRect(&after);

        CRect c;
        GetClientRect(&c);
        CBrush blue(kFrameBlue);
        const RECT bands[] = {{0, 0, c.right, 30}, {0, 0, 5, c.bottom}, {c.right - 5, 0, c.right, c.bottom},
                              {0, c.bottom - 5, c.right, c.bottom}};
        for (const RECT& band : bands) FillRect(dc, &band, blue);
        TextOutA(dc, 10, 5, title, title.GetLength());
        SetStretchBltMode(dc, HALFTONE);
        SetBrushOrgEx(dc, 0, 0, nullptr);

        if (m_btnExpand.m_hWnd) {
            m_btnExpand.MoveWindow(c.Width() - 18, c.Height() / 2, 18, 22);
            m_btnExpand.Invalidate();
        }
        g_TeacherPicStyleList = (int)m_bStyleList;

        const int buttons = m_nStyleCount < kStylePageCount ? (int)m_nStyleCount : kStylePageCount;
        if (pageList) {
            CPen line(PS_SOLID, 1, RGB(0, 100, 227));
            HGDIOBJ oldPen = dc.SelectObject(&line);
            dc.MoveTo(144, 28);
            dc.LineTo(144, c.bottom);
            dc.SelectObject(oldPen);
            picture.Draw(dc, 146, 30);
            CImage hint;
            if (SUCCEEDED(hint.Load(kStyleHintPicture))) {
                hint.Draw(dc, 5, 30 + g_StyleHintBob);
                if (g_StyleHintBob == 10) g_StyleHintBob = 0;
                ++g_StyleHintBob;
            }
            if (!pageName.IsEmpty()) MarkCurrentPage(pageName);
            for (int k = 0; k < buttons; ++k) {
                m_btnPage[k].m_bPaintingOn = 1;
                if (m_btnPage[k].m_hWnd) m_btnPage[k].Invalidate(TRUE);
            }
        } else {
            picture.Draw(dc, 5, 30);
            for (int k = 0; k < buttons; ++k) {
                m_btnPage[k].m_bPaintingOn = 0;
                if (m_btnPage[k].m_hWnd) m_btnPage[k].Invalidate(TRUE);
            }
        }
        // This paint was clipped to what was invalid before the window moved
        // or grew: a placed window is drawn whole once more.
        if (before != after) Invalidate(TRUE);
    }
    dc.SelectObject(oldFont);
    CountViewedPage(pageName);
    ShowWindow(SW_SHOWNOACTIVATE);
    // In the page-list layout it paints on the UI thread every 50 ms while the
    // hint bobs: a 200 ms wait in each paint would keep that thread's queue
    // from ever running empty.
    if (m_bStyleList)
        HandFocusToPhotoshopPanel();
    else
        FocusPhotoshopPanel();
}

LRESULT CTheTurePic::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND) {
        const UINT id = LOWORD(wParam);
        if (id == kExpandButtonId) {
            OnExpandClicked();
        } else if (m_bStyleList) {
            OnPageClicked(id);
        }
    }
    return CDialogEx::WindowProc(message, wParam, lParam);
}

void CTheTurePic::OnPageClicked(UINT id)
{
    const StylePage* page = StylePageById(id);
    if (!page) return;
    const CString name = page->name;
    const int step = m_nStep;
    CString field, number;
    int found = 0;
    for (int i = 1; i <= kStylePageCount && !found; ++i) {
        ReadStyleField(step, i, 2, field);
        if (field == name) {
            ReadStyleField(step, i, 1, number);
            found = i;
        }
    }
    if (!found) return;  // a page the step's list does not name changes nothing
    const int n = atoi(number);
    m_strPageName = name;
    m_strPicPath = TeacherPagePicture(n, name);
    Invalidate(TRUE);

    CString hint;
    hint.Format("%d,%s", n, (const char*)name);
    StartLayerStylePageHint(hint);

    if (HWND shadow = FindWindowA("#32770", kShadowWndTitle)) {
        char buffer[100] = {};
        lstrcpynA(buffer, name, sizeof buffer);
        RegisteredMessagePointer ticket(WM_SHADOW_SELECT_PAGE, buffer);
        ::SendMessageA(shadow, WM_SHADOW_SELECT_PAGE, reinterpret_cast<WPARAM>(buffer), 0);
    }
}

void CTheTurePic::OnExpandClicked()
{
    ToggleSlideAside(m_hWnd, m_btnExpand, 10);
}

void CTheTurePic::OnTimer(UINT_PTR id)
{
    if (m_bFixedPos) return;  // a picture at a fixed place does not bob
    if (id == kBobTimer) {
        if (PageListLayout()) {
            CRect window;
            GetWindowRect(&window);
            POINT cursor;
            ::GetCursorPos(&cursor);
            if (window.PtInRect(cursor)) {
                KillTimer(kBobTimer);
            } else {
                Invalidate(FALSE);
            }
        }
        if (!g_GuidedVoiceOn) KillTimer(kBobTimer);
    } else if (id == kRefreshTimer) {
        if (PageListLayout()) Invalidate(TRUE);
    }
    Default();
}

LRESULT CTheTurePic::OnTeacherPictureClose(WPARAM, LPARAM)
{
    ShowWindow(SW_HIDE);
    return 1;
}

void CTheTurePic::OnLButtonDown(UINT, CPoint point)
{
    // A press anywhere drags the picture and its shadow frame together.
    const LPARAM at = MAKELPARAM(point.x, point.y);
    PostMessage(WM_NCLBUTTONDOWN, HTCAPTION, at);
    if (HWND shadow = FindWindowA(nullptr, kShadowWndTitle)) ::PostMessageA(shadow, WM_NCLBUTTONDOWN, HTCAPTION, at);
    Default();
}

void CTheTurePic::OnMove(int, int)
{
    Default();
    HWND shadow = FindWindowA(nullptr, kShadowWndTitle);
    if (!shadow) return;
    CRect r;
    GetWindowRect(&r);
    r.InflateRect(10, 10);
    ::MoveWindow(shadow, r.left, r.top, r.Width(), r.Height(), TRUE);
}

LRESULT CTheTurePic::OnNcHitTest(CPoint)
{
    LRESULT hit = Default();
    return hit == HTCLIENT ? HTCAPTION : hit;
}

HBRUSH CTheTurePic::OnCtlColor(CDC*, CWnd*, UINT)
{
    return m_hBgBrush;
}

BOOL CTheTurePic::OnEraseBkgnd(CDC*)
{
    return (BOOL)Default();
}
