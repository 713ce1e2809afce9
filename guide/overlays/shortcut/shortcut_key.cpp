#include "shortcut/shortcut_key.h"

#include <objidl.h>
#include <gdiplus.h>

#include "bring_photoshop.h"
#include "bubble/shared_window_ops.h"
#include "colour_key.h"
#include "focus.h"
#include "globals.h"
#include "image.h"
#include "overlay_resource_ids.h"
#include "scoped.h"
#include "shortcut/shortcut_layout.h"
#include "tip_bubble/tip_wnd.h"
#include "text/code_page.h"
#include "work_area_fit.h"

std::atomic<CShortcutKey*> g_ShortcutKeyWnd{nullptr};

namespace {

const COLORREF kNearWhite = RGB(254, 254, 254);  // one step off the colour key: stays visible
const COLORREF kBlack = RGB(0, 0, 0);
const UINT kLabelFormat = DT_WORDBREAK | DT_EDITCONTROL | DT_VCENTER;
const int kTitleChars = 100;  // the title buffer, terminator included

CString CurrentFolder()
{
    char folder[MAX_PATH + 1] = "";
    GetCurrentDirectoryA(MAX_PATH, folder);
    return folder;
}

CString ResPicture(const CString& folder, const char* name)
{
    CString path;
    path.Format("%s//res//%s", (const char*)folder, name);
    return path;
}

// The face that GDI actually uses for the named face with Chinese text.
std::wstring SubstituteFace(const char* face)
{
    HDC screen = ::GetDC(nullptr);
    HFONT font = ::CreateFontA(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, FF_SWISS, face);
    HGDIOBJ old = ::SelectObject(screen, font);
    wchar_t name[LF_FACESIZE] = L"";
    ::GetTextFaceW(screen, LF_FACESIZE, name);
    ::SelectObject(screen, old);
    ::DeleteObject(font);
    ::ReleaseDC(nullptr, screen);
    return name;
}

// The title as a light edge, a dark shadow and a blue gradient on top, with
// unsmoothed glyphs (smoothing would blend into the colour key's white).
void DrawTitle(HDC windowDc, const CString& title, const CRect& client, float points)
{
    if (title.IsEmpty() || !AfxStartGdiplus()) return;
    std::wstring wide = AnsiToWide(title);
    if ((int)wide.size() > kTitleChars - 1) wide.resize(kTitleChars - 1);

    Gdiplus::Graphics graphics(windowDc);
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintSingleBitPerPixelGridFit);
    Gdiplus::FontFamily family(L"微软雅黑");
    // Where that face is missing, the face the system's font mapper puts in
    // its place for Chinese text, then the generic sans-serif family.
    Gdiplus::FontFamily substitute(SubstituteFace("微软雅黑").c_str());
    const Gdiplus::FontFamily* use = &family;
    if (family.GetLastStatus() != Gdiplus::Ok) use = &substitute;
    if (use->GetLastStatus() != Gdiplus::Ok) use = Gdiplus::FontFamily::GenericSansSerif();

    const int bytes = title.GetLength();
    const float x = (float)(client.left + (bytes <= 8 ? 20 : bytes <= 13 ? 10 : 0));
    const float y = (float)(client.top + 98);

    {
        Gdiplus::Font font(use, points, Gdiplus::FontStyleRegular, Gdiplus::UnitPoint);
        Gdiplus::SolidBrush edge(Gdiplus::Color(255, 172, 192, 207));
        graphics.DrawString(wide.c_str(), -1, &font, Gdiplus::PointF(x + 0.8f, y + 0.8f), &edge);
    }
    {
        Gdiplus::Font font(use, points, Gdiplus::FontStyleRegular, Gdiplus::UnitPoint);
        Gdiplus::SolidBrush shadow(Gdiplus::Color(255, 16, 15, 15));
        graphics.DrawString(wide.c_str(), -1, &font, Gdiplus::PointF(x + 1.6f, y + 1.6f), &shadow);
    }
    Gdiplus::Font font(use, points, Gdiplus::FontStyleRegular, Gdiplus::UnitPoint);
    Gdiplus::LinearGradientBrush gradient(Gdiplus::PointF((float)client.left, y),
                                          Gdiplus::PointF((float)client.left, y + 25),
                                          Gdiplus::Color(255, 2, 200, 255), Gdiplus::Color(255, 0, 80, 200));
    gradient.SetWrapMode(Gdiplus::WrapModeTile);
    const Gdiplus::Color colours[8] = {
        Gdiplus::Color(255, 2, 187, 255), Gdiplus::Color(255, 0, 169, 249), Gdiplus::Color(255, 0, 151, 243),
        Gdiplus::Color(255, 0, 133, 237), Gdiplus::Color(255, 0, 115, 231), Gdiplus::Color(255, 0, 100, 225),
        Gdiplus::Color(255, 0, 94, 222),  Gdiplus::Color(255, 0, 94, 222),
    };
    const Gdiplus::REAL positions[8] = {0.0f, 0.15f, 0.3f, 0.45f, 0.6f, 0.75f, 0.875f, 1.0f};
    gradient.SetInterpolationColors(colours, positions, 8);
    graphics.DrawString(wide.c_str(), -1, &font, Gdiplus::PointF(x, y), &gradient);
}

}  // namespace

CShortcutKey::CShortcutKey(CWnd* parent) : CDialogEx(IDD_SHORTCUT_KEY, parent) {}

BEGIN_MESSAGE_MAP(CShortcutKey, CDialogEx)
    ON_WM_PAINT()
    ON_MESSAGE(WM_SHORTCUT_HINT_HIDE, &CShortcutKey::OnHideHint)
    ON_WM_TIMER()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

// Kept whole: on a 1366 x 768 screen the window reached 150 px below the
// screen's bottom.
CPoint CShortcutKey::HintPosition(CSize size)
{
    const int cx = GetSystemMetrics(SM_CXFULLSCREEN), cy = GetSystemMetrics(SM_CYFULLSCREEN);
    OverlayPlace at;
    at.x = cx / 3;
    at.y = cy - cy / 6 - 50;
    const RECT asked = {at.x, at.y, at.x + size.cx, at.y + size.cy};
    at = FitInWorkArea(size.cx, size.cy, at, WorkAreaOf(asked));
    return CPoint(at.x, at.y);
}

void CShortcutKey::PlaceAtHint(int extraWidth, int extraHeight)
{
    const int w = m_baseClient.cx + extraWidth, h = m_baseClient.cy + extraHeight;
    const CPoint at = HintPosition(CSize(w, h));
    SetWindowPos(&wndTopMost, at.x, at.y, w, h, SWP_NOACTIVATE);
    MoveWindow(at.x, at.y, w, h, TRUE);
}

BOOL CShortcutKey::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    m_hBkBrush.CreateSolidBrush(kOverlayColourKey);
    // The hint only shows the keys: a press on its caps belongs to the window
    // below (a demonstrated Ctrl drag starting there pressed the hint, which
    // then took the drag's Ctrl release from the editor).
    ModifyStyleEx(0, WS_EX_LAYERED | WS_EX_TRANSPARENT);
    SetLayeredWindowAttributes(m_hWnd, kOverlayColourKey, 255, LWA_COLORKEY);
    SetWindowRectRegion(m_hWnd, 800, 800);
    m_bKey1Down = m_bKey2Down = m_bKey3Down = 0;
    CRect client;
    GetClientRect(&client);
    m_baseClient = client.Size();
    PlaceAtHint(0, 20);
    ShowWindow(SW_SHOWNOACTIVATE);
    return FALSE;  // no focus given: the dialog would take the foreground from the editor
}

void CShortcutKey::DrawKeys(CDC& dc, const CString& folder, const ShortcutText& text, const ShortcutLayout& layout,
                            const int* keyDown, const CRect& client)
{
    if (text.keyCount == 0) return;
    CImage cap;
    if (FAILED(cap.Load(ResPicture(folder, keyDown[0] ? "jianpan_down.png" : "jianpan_up.png")))) {
        return;  // without the first cap nothing of the keys is drawn
    }
    cap.Draw(dc, layout.capX[0], kCapY);
    CRect label(layout.labelX[0], client.top + kLabelTop, client.right, client.bottom);
    dc.DrawText(text.names[0], &label, kLabelFormat);

    for (int i = 1; i < text.keyCount; ++i) {
        CImage plus;
        if (SUCCEEDED(plus.Load(ResPicture(folder, "jia.gif")))) plus.Draw(dc, layout.plusX[i - 1], kPlusY);
        CImage next;
        if (FAILED(next.Load(ResPicture(folder, keyDown[i] ? "jianpan_down.png" : "jianpan_up.png")))) continue;
        next.Draw(dc, layout.capX[i], kCapY);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(keyDown[i] ? kNearWhite : kBlack);
        CRect r(layout.labelX[i], client.top + kLabelTop, client.right, client.bottom);
        dc.DrawText(text.names[i], &r, kLabelFormat);
    }
}

void CShortcutKey::DrawBadge(CDC& dc, const CString& folder, const ShortcutLayout& layout, int count,
                             const CRect& client)
{
    CImage badge;
    if (FAILED(badge.Load(ResPicture(folder, "shuzi.png")))) return;
    CFont font;
    // Without its font the badge is left out; the rest of the paint goes on.
    if (!font.CreatePointFont(ShortcutBadgePointTenths(g_DisplayScalePercent), "Arial", &dc)) return;
    badge.Draw(dc, layout.badgeX, layout.badgeY);
    CString number;
    number.Format("%d", count);
    HGDIOBJ old = dc.SelectObject(&font);
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(RGB(97, 113, 128));
    dc.SetTextColor(kNearWhite);
    CRect r(layout.countX, client.top + layout.countY, client.right, client.bottom);
    dc.DrawText(number, &r, kLabelFormat);
    dc.SelectObject(old);
}

void CShortcutKey::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const CString folder = CurrentFolder();
    // One copy of every field for the whole paint.
    const CString keyText = m_strKeyText;
    const CString tipText = m_strTipText;
    const int keyDown[4] = {m_bKey1Down, m_bKey2Down, m_bKey3Down, m_bKey4Down};
    const int pressCount = m_nPressCount;
    const double scale = g_DisplayScalePercent;

    CFont labelFont;
    labelFont.CreatePointFont(ShortcutLabelPointTenths(scale), "Arial", &dc);
    HGDIOBJ oldFont = dc.SelectObject(&labelFont);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(keyDown[0] ? kNearWhite : kBlack);

    // The hint never takes the foreground while it paints: it repaints as
    // the learner's keys light its caps, and a foreground switch then would
    // hand the next key of the combination to the hint instead of Photoshop
    // (the same for the keys a demonstration sends). Staying topmost keeps
    // it above Photoshop.
    const ShortcutText text = SplitShortcutText(keyText);
    {
        ScopedGetDC windowDc(m_hWnd);
        DrawTitle(windowDc, text.title, client, ShortcutTitlePoints(scale));
    }
    // Sized from the template every time: the window no longer grows with
    // each paint (10 pixels per byte of text, 20 pixels of height).
    PlaceAtHint(10 * keyText.GetLength(), 20);

    const ShortcutLayout layout = LayOutShortcut(text);
    DrawKeys(dc, folder, text, layout, keyDown, client);
    if (pressCount != 0) DrawBadge(dc, folder, layout, pressCount, client);

    g_ShortcutTipShown = 1;
    CRect window;
    GetWindowRect(&window);
    if (!tipText.IsEmpty()) {
        CTipWnd::Instance()->ShowAt(m_hWnd, GetSystemMetrics(SM_CXFULLSCREEN) / 3 + 238, window.top - 20, tipText,
                                    48, 330, kTipWndSkinHeight);
    } else {
        HideWnd(CTipWnd::Existing());
    }
    dc.SelectObject(oldFont);
    ShowWindow(SW_SHOWNOACTIVATE);
    // The tip bubble activates itself when it shows; the editor's window that
    // takes the activation from its own dialog or from us would cover the
    // hint on the screen of Wine's own desktop.
    const HWND front = ::GetForegroundWindow();
    const HWND brought = BringPhotoshopToFront();
    if (brought && brought != front) RaiseOnScreenOnceActivated(m_hWnd, brought);
}

LRESULT CShortcutKey::OnHideHint(WPARAM, LPARAM)
{
    ShowWindow(SW_HIDE);
    return 1;
}

void CShortcutKey::OnTimer(UINT_PTR)
{
    Default();
}

HBRUSH CShortcutKey::OnCtlColor(CDC*, CWnd*, UINT)
{
    return m_hBkBrush;
}
