// The icon combo box in a dialog: item records and badges, item heights from
// the control's font, and the drawn items of the open list on the screen.
#include <gtest/gtest.h>

#include <string>

#include "dialog.h"
#include "icon_combo/icon_combo_box.h"
#include "message_pump.h"
#include "overlay_test_ids.h"
#include "screen_capture.h"

namespace {

// Colours that 16-bit image lists keep exactly.
const DWORD kIconColour[4] = {0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF};
const DWORD kBadgeColour = 0xFF00FF;

// A 16 x 16 opaque icon of one colour (0x00RRGGBB).
HICON SolidIcon(DWORD rgb)
{
    HDC screen = GetDC(nullptr);
    HBITMAP colour = CreateCompatibleBitmap(screen, 16, 16);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, colour);
    HBRUSH brush = CreateSolidBrush(RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
    RECT all = {0, 0, 16, 16};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    HBITMAP mask = CreateBitmap(16, 16, 1, 1, nullptr);  // all 0: opaque
    HDC maskDc = CreateCompatibleDC(nullptr);
    old = SelectObject(maskDc, mask);
    PatBlt(maskDc, 0, 0, 16, 16, BLACKNESS);
    SelectObject(maskDc, old);
    DeleteDC(maskDc);
    ICONINFO info = {TRUE, 0, 0, mask, colour};
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(mask);
    DeleteObject(colour);
    return icon;
}

// The adjustment-layer dialog's part: builds the lists and fills the combo.
class ComboHost : public CDialogEx {
public:
    explicit ComboHost(HFONT font = nullptr) : CDialogEx(IDD_TEST_ICON_COMBO), font_(font) {}

    CComboBoxXI combo;
    CImageList icons;
    CImageList badges;
    int plainIndex = -1;

    BOOL OnInitDialog() override
    {
        CDialogEx::OnInitDialog();
        if (font_) combo.SendMessage(WM_SETFONT, (WPARAM)font_, TRUE);
        icons.Create(16, 16, ILC_COLOR16 | ILC_MASK, 9, 1);
        for (DWORD c : kIconColour) {
            HICON icon = SolidIcon(c);
            icons.Add(icon);
            DestroyIcon(icon);
        }
        badges.Create(16, 16, ILC_COLOR16 | ILC_MASK, 2, 1);
        HICON badge = SolidIcon(kBadgeColour);
        badges.Add(badge);
        DestroyIcon(badge);

        combo.AddItem("曲线", 0, 0);
        combo.AddItem("色阶", 3, 0);
        combo.AddItem("Ab", 99, 0);  // an icon the list does not hold
        plainIndex = combo.AddString("plain");
        combo.SetImageLists(&icons, &badges);
        combo.SetCurSel(0);
        SetWindowPos(&wndTopMost, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
        return TRUE;
    }

protected:
    void DoDataExchange(CDataExchange* dx) override
    {
        CDialogEx::DoDataExchange(dx);
        DDX_Control(dx, IDC_TEST_ICON_COMBO, combo);
    }

private:
    HFONT font_;
};

// The open list's window and its client area on the screen.
struct OpenList {
    HWND list = nullptr;
    CRect client;  // screen coordinates
};

OpenList Open(CComboBoxXI& combo)
{
    // The open list follows the pointer with its selection: keep the pointer,
    // wherever earlier tests left it, off the list.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    combo.SendMessage(CB_SHOWDROPDOWN, TRUE);
    COMBOBOXINFO info = {sizeof info};
    GetComboBoxInfo(combo.m_hWnd, &info);
    OpenList open;
    open.list = info.hwndList;
    PumpClassLibraryUntil([&] { return IsWindowVisible(open.list); });
    PumpClassLibraryFor(300);
    GetClientRect(open.list, &open.client);
    MapWindowPoints(open.list, nullptr, reinterpret_cast<POINT*>(&open.client), 2);
    return open;
}

void Close(CComboBoxXI& combo)
{
    combo.SendMessage(CB_SHOWDROPDOWN, FALSE);
    PumpClassLibraryFor(100);
}

// Left-most column, right of `from`, in the item's row whose pixel is neither
// the row's background nor an icon colour: where the text starts.
int TextStart(const ScreenArea& screen, const CRect& row, int from, DWORD background)
{
    for (int x = row.left + from; x < row.right - 20; ++x) {
        for (int y = row.top; y < row.bottom; ++y) {
            DWORD p = screen.At(x, y);
            if (p != background && p != kBadgeColour) return x - row.left;
        }
    }
    return -1;
}

}  // namespace

TEST(IconCombo, ItemsCarryRecordsWithBadges)
{
    ComboHost host;
    ASSERT_TRUE(host.Create(IDD_TEST_ICON_COMBO));
    CComboBoxXI& combo = host.combo;
    EXPECT_EQ(0, combo.GetItemBadge(1));
    EXPECT_EQ(0, combo.SetItemBadge(1, 1, 1));
    EXPECT_EQ(1, combo.GetItemBadge(1));
    // The owner finds the entry by its text and marks it.
    EXPECT_EQ(1, combo.FindStringExact(-1, "色阶"));
    EXPECT_EQ(-1, combo.SetItemBadge(host.plainIndex, 1, 0)) << "an item without a record";
    EXPECT_EQ(-1, combo.GetItemBadge(host.plainIndex));
    EXPECT_EQ(-1, combo.GetItemBadge(42));
}

TEST(IconCombo, ItemHeightsFollowTheControlsFont)
{
    {
        ComboHost host;
        ASSERT_TRUE(host.Create(IDD_TEST_ICON_COMBO));
        EXPECT_EQ(22, host.combo.SendMessage(CB_GETITEMHEIGHT, 0)) << "8-point dialog font: the 22-pixel minimum";
        EXPECT_EQ(22, host.combo.SendMessage(CB_GETITEMHEIGHT, 3));
        // The selection field was set to 22: setting it again changes nothing.
        LRESULT field = host.combo.SendMessage(CB_GETITEMHEIGHT, (WPARAM)-1);
        host.combo.SetItemHeight(-1, 22);
        EXPECT_EQ(field, host.combo.SendMessage(CB_GETITEMHEIGHT, (WPARAM)-1));
    }
    HFONT big = CreateFontA(-34, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Tahoma");
    {
        ComboHost host(big);
        ASSERT_TRUE(host.Create(IDD_TEST_ICON_COMBO));
        TEXTMETRICA metrics = {};
        HDC dc = GetDC(host.combo.m_hWnd);
        HGDIOBJ old = SelectObject(dc, big);
        GetTextMetricsA(dc, &metrics);
        SelectObject(dc, old);
        ReleaseDC(host.combo.m_hWnd, dc);
        ASSERT_GT(metrics.tmHeight, 22);
        EXPECT_EQ(metrics.tmHeight, host.combo.SendMessage(CB_GETITEMHEIGHT, 0));
        EXPECT_EQ(metrics.tmHeight, host.combo.SendMessage(CB_GETITEMHEIGHT, 3));
    }
    DeleteObject(big);
}

TEST(IconCombo, OpenListShowsIconsTextAndTheBadge)
{
    ComboHost host;
    ASSERT_TRUE(host.Create(IDD_TEST_ICON_COMBO));
    host.ShowWindow(SW_SHOWNOACTIVATE);
    CComboBoxXI& combo = host.combo;
    const DWORD highlight = RgbOf(GetSysColor(COLOR_HIGHLIGHT));
    const DWORD window = RgbOf(GetSysColor(COLOR_WINDOW));

    OpenList open = Open(combo);
    ScreenArea screen(open.client);
    SaveScreenshot("icon_combo_open", open.client);
    auto row = [&](int i) { return CRect(open.client.left, open.client.top + 22 * i, open.client.right, open.client.top + 22 * (i + 1)); };

    // Item 0 is selected: highlight fill, its icon at (left + 6, top + 3).
    EXPECT_EQ(highlight, screen.At(row(0).right - 25, row(0).top + 1));
    EXPECT_EQ(kIconColour[0], screen.At(row(0).left + 6, row(0).top + 3));
    EXPECT_EQ(kIconColour[0], screen.At(row(0).left + 21, row(0).top + 18));
    // Item 1: the list's background, icon 3, text from 30 pixels on.
    EXPECT_EQ(window, screen.At(row(1).right - 25, row(1).top + 1));
    EXPECT_EQ(kIconColour[3], screen.At(row(1).left + 6, row(1).top + 3));
    EXPECT_NE(kIconColour[3], screen.At(row(1).left + 5, row(1).top + 3));
    EXPECT_NE(kIconColour[3], screen.At(row(1).left + 22, row(1).top + 3));
    int start = TextStart(screen, row(1), 22, window);
    EXPECT_GE(start, 30);
    EXPECT_LE(start, 33);
    // Item 2's icon is missing from the list: no icon, text from 10 pixels on.
    start = TextStart(screen, row(2), 0, window);
    EXPECT_GE(start, 10);
    EXPECT_LE(start, 13);
    EXPECT_EQ(0, screen.Count(kBadgeColour, open.client)) << "no badge yet";
    Close(combo);

    // The owner marks item 1; the badge shows 18 pixels left of the right end.
    combo.SetItemBadge(1, 1, 1);
    open = Open(combo);
    ScreenArea marked(open.client);
    SaveScreenshot("icon_combo_badge", open.client);
    EXPECT_EQ(kBadgeColour, marked.At(row(1).right - 18, row(1).top + 3));
    EXPECT_EQ(kBadgeColour, marked.At(row(1).right - 3, row(1).top + 18));
    EXPECT_EQ(16 * 16, marked.Count(kBadgeColour, open.client));
    Close(combo);

    combo.SetItemBadge(1, 0, 1);
    open = Open(combo);
    EXPECT_EQ(0, ScreenArea(open.client).Count(kBadgeColour, open.client)) << "badge 0 removes it";
    Close(combo);
}

