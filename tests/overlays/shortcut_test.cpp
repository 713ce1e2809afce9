// The keyboard-shortcut hint: the text split and layout as a table, then the
// hint over the stand-in editor with the product's pictures, filled from a
// worker thread as the lesson runner does: its key caps (lit while held),
// plus signs, badge and arrow read back from the screen, a size that stays
// put however often it paints, and its hide message.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>

#include "globals.h"
#include "message_pump.h"
#include "overlay_pictures.h"
#include "overlay_resource_ids.h"
#include "prerequisite.h"
#include "screen_capture.h"
#include "shortcut/shortcut_key.h"
#include "shortcut/shortcut_layout.h"
#include "standin_client.h"

namespace {

const DWORD kEditorColour = 0x282828;

CRect At(int left, int top, int width, int height) { return CRect(left, top, left + width, top + height); }

}  // namespace

TEST(ShortcutLayout, TextSplitsIntoTitleAndKeysPlacedByTheirLengths)
{
    struct Case {
        const char* text;
        const char* title;
        int keys;
        const char* names[4];
        int capX[4];
        int plusX[3];
        int labelX[4];
    } cases[] = {
        {"打开(Ctrl+O)", "打开", 2, {"Ctrl", "O"}, {100, 230}, {190}, {122, 260}},
        {"一直按住(Ctrl)", "一直按住", 1, {"Ctrl"}, {150}, {}, {172}},
        {"清除锚点(Delete)", "清除锚点", 1, {"Delete"}, {150}, {}, {160}},
        {"一直按住(Ctrl + Shift + Alt)", "一直按住", 3, {"Ctrl ", " Shift ", " Alt"}, {150, 280, 410}, {240, 370},
         {172, 290, 425}},
        {"复制(Ctrl+F1)", "复制", 2, {"Ctrl", "F1"}, {100, 230}, {190}, {122, 260}},
        {"复制(Ctrl+F1+A)", "复制", 3, {"Ctrl", "F1", "A"}, {100, 230, 360}, {190, 320}, {122, 240, 380}},
        {"合并(Ctrl+Shift+Alt+E)", "合并", 4, {"Ctrl", "Shift", "Alt", "E"}, {100, 230, 360, 490}, {190, 320, 450},
         {122, 245, 375, 510}},
        {"Delete", "", 1, {"Delete"}, {50}, {}, {60}},
        {"Space)", "", 1, {"Space"}, {50}, {}, {60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ShortcutText t = SplitShortcutText(c.text);
        EXPECT_STREQ(c.title, t.title);
        ASSERT_EQ(c.keys, t.keyCount);
        ShortcutLayout l = LayOutShortcut(t);
        for (int i = 0; i < c.keys; ++i) {
            EXPECT_STREQ(c.names[i], t.names[i]) << i;
            EXPECT_EQ(c.capX[i], l.capX[i]) << i;
            EXPECT_EQ(c.labelX[i], l.labelX[i]) << i;
        }
        for (int j = 0; j + 1 < c.keys; ++j) EXPECT_EQ(c.plusX[j], l.plusX[j]) << j;
    }
    // Four or more "+": the title only.
    ShortcutText many = SplitShortcutText("全部(1+2+3+4+5)");
    EXPECT_EQ(0, many.keyCount);
    EXPECT_EQ(4, many.plusCount);
    // Titles of 8, 9 to 13 and 14 or more bytes start further left.
    EXPECT_EQ(20, LayOutShortcut(SplitShortcutText("一直按住(A)")).titleX);
    EXPECT_EQ(10, LayOutShortcut(SplitShortcutText("自由变换路径(A)")).titleX);
    EXPECT_EQ(0, LayOutShortcut(SplitShortcutText("创建新的填充图层(A)")).titleX);
}

TEST(ShortcutLayout, BadgeFollowsTheKeysAndFontsFollowTheDisplayScale)
{
    ShortcutLayout l = LayOutShortcut(SplitShortcutText("打开(Ctrl+O)"));
    EXPECT_EQ(182, l.badgeX);
    EXPECT_EQ(15, l.badgeY);
    EXPECT_EQ(204, l.countX);
    EXPECT_EQ(18, l.countY);

    struct Case {
        double scale;
        int label, badge;
        float title;
    } cases[] = {
        {99.999936, 150, 220, 16.0f}, {100.0, 150, 220, 16.0f}, {124.99992, 120, 185, 12.8f},
        {150.0, 90, 150, 10.6667f},
        // No AppliedDPI value read: counts as 100 %, never a division by zero.
        {0.0, 150, 220, 16.0f}, {-5.0, 150, 220, 16.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.label, ShortcutLabelPointTenths(c.scale)) << c.scale;
        EXPECT_EQ(c.badge, ShortcutBadgePointTenths(c.scale)) << c.scale;
        EXPECT_NEAR(c.title, ShortcutTitlePoints(c.scale), 0.01) << c.scale;
    }
}

namespace {

// The product's pictures under res\, drawn by the build.
const char kCapUp[] = "res\\jianpan_up.png";
const char kCapDown[] = "res\\jianpan_down.png";
const char kPlus[] = "res\\jia.gif";
const char kBadge[] = "res\\shuzi.png";

// Whether the screen shows the picture file with its top-left corner at `at`.
::testing::AssertionResult Shows(const ScreenArea& screen, const char* file, CPoint at)
{
    const PictureFile picture(file);
    if (!picture.Loaded()) return ::testing::AssertionFailure() << file << " is missing (target guide_res_pictures)";
    if (ShowsPicture(screen, picture, at)) return ::testing::AssertionSuccess();
    POINT found = {};
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << file << " is not shown at " << at.x << "," << at.y;
    if (FindPicture(screen, picture, &found)) failure << " but at " << found.x << "," << found.y;
    return failure;
}

}  // namespace

class ShortcutHintOnScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        editor_ = new EditorStandin;
        // A Save As dialog of the editor's, brought to the front by the key S
        // and hidden by H.
        started_ = editor_->Start("shortcut_editor",
                                  "[main]\nleft=0\ntop=0\nwidth=1280\nheight=1024\ncolour=282828\n"
                                  "[windows]\ncount=1\n0=#32770,存储为,200,120,700,520,hidden\n"
                                  "[window0]\nfiledialog=save\nformats=PSD\nname=未标题-1\n"
                                  "[reactions]\ncount=2\n0=key 83: front 0\n1=key 72: hidewin 0\n");
    }
    static void TearDownTestSuite()
    {
        delete editor_;
        editor_ = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(started_) << "the stand-in editor did not start";
        ASSERT_TRUE(hint_.Create(IDD_SHORTCUT_KEY));
        hint_.ShowWindow(SW_HIDE);
        CRect client;
        hint_.GetClientRect(&client);
        base_ = CSize(client.Width(), client.Height() - 20);
    }
    void TearDown() override { g_DisplayScalePercent = 100.0; }

    // The runner's part, on its own thread: the fields, then invalidate and show.
    void ShowHint(const char* text, int down1, int down2, int presses)
    {
        HWND wnd = hint_.m_hWnd;
        std::atomic<bool> done{false};
        std::thread runner([&] {
            hint_.m_strKeyText = text;
            hint_.m_bKey1Down = down1;
            hint_.m_bKey2Down = down2;
            hint_.m_nPressCount = presses;
            InvalidateRect(wnd, nullptr, TRUE);
            ShowWindow(wnd, SW_SHOWNOACTIVATE);
            done = true;
        });
        PumpClassLibraryUntil([&] { return done.load(); });
        runner.join();
    }
    CRect ExpectedWindow(const char* text) const
    {
        const CSize size(base_.cx + 10 * (int)strlen(text), base_.cy + 20);
        const CPoint at = CShortcutKey::HintPosition(size);
        return At(at.x, at.y, size.cx, size.cy);
    }
    // Waits until the hint stands at its place and the screen shows its first
    // cap; says what it last saw otherwise.
    ::testing::AssertionResult WaitPainted(const char* text, const char* firstCap = kCapUp)
    {
        const ShortcutLayout layout = LayOutShortcut(SplitShortcutText(text));
        ::testing::AssertionResult seen = ::testing::AssertionFailure() << "the hint is not shown";
        PumpClassLibraryUntil([&] {
            CRect r;
            hint_.GetWindowRect(&r);
            if (!hint_.IsWindowVisible() || r != ExpectedWindow(text)) return false;
            seen = Shows(HintOnScreen(), firstCap, CPoint(r.left + layout.capX[0], r.top + kCapY));
            return (bool)seen;
        }, 15000);
        return seen;
    }
    CPoint Origin()
    {
        CRect window;
        hint_.GetWindowRect(&window);
        return window.TopLeft();
    }
    // What the screen shows of the hint (its top-left 600 x 200), saved as
    // screenshots\<shot>.png when a name is given.
    ScreenArea HintOnScreen(const char* shot = nullptr)
    {
        const CPoint o = Origin();
        if (shot) SaveScreenshot(shot, At(o.x, o.y, 600, 200));
        return ScreenArea(At(o.x, o.y, 600, 200));
    }

    static EditorStandin* editor_;
    static bool started_;
    CShortcutKey hint_;
    CSize base_;
};

EditorStandin* ShortcutHintOnScreen::editor_ = nullptr;
bool ShortcutHintOnScreen::started_ = false;

// One hint of each kind the lessons show, over the editor, each saved as a
// screenshot: a combination, a held key lit, the count of a run of equal
// steps, an arrow key.
TEST_F(ShortcutHintOnScreen, CombinationShowsTwoCapsWithTheirNamesAndAPlus)
{
    const char* text = "保存(Ctrl+S)";
    ShowHint(text, 0, 0, 0);
    ASSERT_TRUE(WaitPainted(text));
    const CPoint o = Origin();
    const ScreenArea screen = HintOnScreen("shortcut_hint_combination");
    // K = 100: cap 1 at (100, 85), the plus at (190, 100), cap 2 at (230, 85).
    EXPECT_TRUE(Shows(screen, kCapUp, o + CSize(100, 85)));
    EXPECT_TRUE(Shows(screen, kPlus, o + CSize(190, 100)));
    EXPECT_TRUE(Shows(screen, kCapUp, o + CSize(230, 85)));
    // Black names on the released caps: "Ctrl" from x 122, "S" from x 260.
    EXPECT_GT(screen.Count(0x000000, At(o.x + 120, o.y + 98, 40, 26)), 20);
    EXPECT_GT(screen.Count(0x000000, At(o.x + 258, o.y + 98, 20, 26)), 10);
    // No badge; everything else is the editor (white is the colour key).
    EXPECT_FALSE(Shows(screen, kBadge, o + CSize(182, 15)));
    EXPECT_EQ(kEditorColour, screen.At(o.x + 5, o.y + 5));
    EXPECT_EQ(kEditorColour, screen.At(o.x + 400, o.y + 120));
    EXPECT_EQ(0, screen.Count(0xFFFFFF, At(o.x, o.y, 600, 200)));
    // The title: something drawn where it starts.
    EXPECT_GT(60 * 40 - screen.Count(kEditorColour, At(o.x + 20, o.y + 95, 60, 40)), 20);
    EXPECT_EQ(1, g_ShortcutTipShown.load());
}

// Its window is taller than the caps it shows: at its place a sixth above
// the bottom it reached below the screen (by 106 px on 1280 x 1024), so it
// stands higher, whole inside the work area, the caps still well above the
// bottom.
TEST_F(ShortcutHintOnScreen, TheHintStandsWholeInsideTheWorkArea)
{
    const char* text = "保存(Ctrl+S)";
    ShowHint(text, 0, 0, 0);
    ASSERT_TRUE(WaitPainted(text));
    CRect r, work;
    hint_.GetWindowRect(&r);
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_TRUE(r.left >= work.left && r.top >= work.top && r.right <= work.right && r.bottom <= work.bottom)
        << "the hint at " << r.left << "," << r.top << " - " << r.right << "," << r.bottom;
    const int cy = GetSystemMetrics(SM_CYFULLSCREEN);
    EXPECT_GE(r.top, cy / 2) << "the hint stays in the screen's lower half";
}

TEST_F(ShortcutHintOnScreen, AHeldKeyLightsItsCap)
{
    const char* text = "保存(Ctrl+S)";
    ShowHint(text, 1, 0, 0);  // Ctrl held, S not yet
    ASSERT_TRUE(WaitPainted(text, kCapDown));
    const CPoint o = Origin();
    const ScreenArea screen = HintOnScreen("shortcut_hint_lit_cap");
    EXPECT_TRUE(Shows(screen, kCapDown, o + CSize(100, 85)));
    EXPECT_TRUE(Shows(screen, kCapUp, o + CSize(230, 85)));
    // The held key's name near white, the other's black.
    EXPECT_GT(screen.Count(0xFEFEFE, At(o.x + 120, o.y + 98, 40, 26)), 20);
    EXPECT_EQ(0, screen.Count(0x000000, At(o.x + 100, o.y + 85, 80, 50)));
    EXPECT_GT(screen.Count(0x000000, At(o.x + 258, o.y + 98, 20, 26)), 10);
}

TEST_F(ShortcutHintOnScreen, ARunOfEqualStepsShowsItsCountOnTheBadge)
{
    const char* text = "复制图层(Ctrl+J)";
    ShowHint(text, 0, 0, 3);
    ASSERT_TRUE(WaitPainted(text));
    const CPoint o = Origin();
    const ScreenArea screen = HintOnScreen("shortcut_hint_run_count");
    // An 8-byte title: K = 150; one "+": the badge at (K + 82, 15), the count
    // from (K + 104, 18) in near white on the badge's colour.
    EXPECT_TRUE(Shows(screen, kCapUp, o + CSize(150, 85)));
    EXPECT_TRUE(Shows(screen, kBadge, o + CSize(232, 15)));
    EXPECT_GT(screen.Count(0xFEFEFE, At(o.x + 254, o.y + 18, 24, 34)), 20);
}

TEST_F(ShortcutHintOnScreen, AnArrowKeyShowsItsArrowOnTheCap)
{
    const char* text = "Down(↓)";  // as the runner writes an arrow step's hint
    ShowHint(text, 0, 0, 0);
    ASSERT_TRUE(WaitPainted(text));
    const CPoint o = Origin();
    const ScreenArea screen = HintOnScreen("shortcut_hint_arrow");
    // A 4-byte title: K = 100; the arrow written in black from x 122 on the
    // cap's light face (its thin shaft smoothed to grey): a glyph taller than
    // wide.
    EXPECT_TRUE(Shows(screen, kCapUp, o + CSize(100, 85)));
    int ink = 0, top = 1000, bottom = 0, left = 1000, right = 0;
    for (int y = 98; y < 130; ++y)
        for (int x = 110; x < 160; ++x) {
            const DWORD p = screen.At(o.x + x, o.y + y);
            if ((p >> 16) > 0xD0 || ((p >> 8) & 0xFF) > 0xD0 || (p & 0xFF) > 0xD0) continue;
            ++ink;
            top = std::min(top, y), bottom = std::max(bottom, y);
            left = std::min(left, x), right = std::max(right, x);
        }
    EXPECT_GT(ink, 10);
    EXPECT_GE(bottom - top, 10) << "the arrow's shaft";
    EXPECT_GT(bottom - top, right - left);
}

TEST_F(ShortcutHintOnScreen, SingleKeysShowOneCapAndNoBadge)
{
    for (const char* text : {"清除锚点(Delete)", "一直按住(Ctrl)", "显示网格(F)"}) {
        SCOPED_TRACE(text);
        ShowHint(text, 0, 0, 0);
        ASSERT_TRUE(WaitPainted(text));
        const CPoint o = Origin();
        const ScreenArea screen = HintOnScreen();
        const int k = (int)(SplitShortcutText(text).title.GetLength() * 12.5 + 50);
        EXPECT_TRUE(Shows(screen, kCapUp, o + CSize(k, 85)));
        EXPECT_FALSE(Shows(screen, kCapUp, o + CSize(k + 130, 85)));
        EXPECT_FALSE(Shows(screen, kPlus, o + CSize(k + 90, 100)));
        EXPECT_FALSE(Shows(screen, kBadge, o + CSize(k, 15)));
    }
}

TEST_F(ShortcutHintOnScreen, SizeStaysTheSameOverRepeatedPaints)
{
    const char* text = "打开(Ctrl+O)";
    ShowHint(text, 0, 0, 0);
    ASSERT_TRUE(WaitPainted(text));
    for (int i = 0; i < 10; ++i) {
        hint_.Invalidate(TRUE);
        PumpClassLibraryFor(50);
    }
    CRect r;
    hint_.GetWindowRect(&r);
    EXPECT_EQ(ExpectedWindow(text), r);
    // A window moved away (as the state watcher parks it) is back after a paint.
    hint_.SetWindowPos(&CWnd::wndTopMost, 1500, -100, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    hint_.Invalidate(TRUE);
    EXPECT_TRUE(WaitPainted(text));
}

TEST_F(ShortcutHintOnScreen, ZeroDisplayScaleStillDrawsTheTitle)
{
    g_DisplayScalePercent = 0.0;
    const char* text = "保存(Ctrl+S)";
    ShowHint(text, 0, 0, 2);
    ASSERT_TRUE(WaitPainted(text));
    const CPoint o = Origin();
    const ScreenArea screen = HintOnScreen();
    EXPECT_GT(60 * 40 - screen.Count(kEditorColour, At(o.x + 20, o.y + 95, 60, 40)), 20);
    EXPECT_TRUE(Shows(screen, kBadge, o + CSize(182, 15)));
}

TEST_F(ShortcutHintOnScreen, HideMessageHidesAndOtherMessagesDoNothing)
{
    ShowHint("打开(Ctrl+O)", 0, 0, 0);
    ASSERT_TRUE(WaitPainted("打开(Ctrl+O)"));
    EXPECT_EQ(0, hint_.SendMessage(WM_USER + 410));
    EXPECT_TRUE(hint_.IsWindowVisible());
    EXPECT_EQ(1, hint_.SendMessage(WM_SHORTCUT_HINT_HIDE));
    EXPECT_FALSE(hint_.IsWindowVisible());
}

// The Save As dialog in front, the hint of its Enter brings the editor's main
// window to the front as it paints (the learner's keys go to the editor). In
// Wine's own desktop the window taking the focus comes out on top of the
// screen, above the topmost overlays too: the hint still shows above it once
// the editor has taken the focus.
TEST_F(ShortcutHintOnScreen, TheHintStaysOnTheScreenAboveTheEditorItBringsToTheFront)
{
    ASSERT_TRUE(editor_->Trigger('S'));
    const HWND dialog = FindWindowA("#32770", "存储为"), main = editor_->MainWindow();
    struct HideDialog {
        ~HideDialog() { editor_->Trigger('H'); }
    } hideDialog;
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return dialog && GetForegroundWindow() == dialog; }, 15000));
    const char* text = "保存(Enter)";
    ShowHint(text, 0, 0, 0);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return GetForegroundWindow() == main; }, 15000));
    // The editor's thread has handled its activation (its answer comes after).
    DWORD_PTR answer = 0;
    ASSERT_TRUE(SendMessageTimeoutA(main, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &answer));
    EXPECT_TRUE(WaitPainted(text));
    HintOnScreen("shortcut_hint_above_the_editor_brought_to_the_front");
}
