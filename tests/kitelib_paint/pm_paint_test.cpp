// Painting a real window: the tree drawn on screen, only the dirty part
// repainted, layered drawing (read back through transparent and opaque
// areas), window opacity, printing into a given DC, and the drag picture of a
// control. Each test that shows a window saves its picture next to the tests.
#include <gtest/gtest.h>

#include "control_tree.h"
#include "pixel_canvas.h"
#include "render_engine.h"
#include "screen_pixels.h"
#include "wait_desktop.h"

using namespace KiteLib;

namespace {

class PaintTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { WaitForDesktop(); }

    // A 200 x 120 window at (x, y): a grey root, a red and a blue control, a
    // green bordered one.
    void Build(HostWindow& host, int x, int y, bool layered = false)
    {
        host.Open(x, y, 200, 120, layered ? WS_EX_LAYERED : 0);
        root_ = new TestContainer("root");
        root_->SetBkColor(layered ? 0 : 0xFF808080);
        red_ = new RecordingControl("red");
        blue_ = new RecordingControl("blue");
        framed_ = new RecordingControl("framed");
        red_->SetBkColor(0xFFFF0000);
        blue_->SetBkColor(0xFF0000FF);
        framed_->SetBorderColor(0xFF00FF00);
        framed_->SetBorderSize(2);
        Place(red_, 10, 10, 60, 40);
        Place(blue_, 80, 10, 60, 40);
        Place(framed_, 10, 60, 130, 50);
        root_->Add(red_);
        root_->Add(blue_);
        root_->Add(framed_);
        host.pm.AttachDialog(root_);
        if (layered) host.pm.SetLayered(true);
        PumpFrameworkUntil([&] { return !root_->IsUpdateNeeded() && !red_->paints.empty(); }, 5000);
        UpdateWindow(host.GetHWND());
        PumpFrameworkPending();
    }

    TestContainer* root_ = nullptr;
    RecordingControl* red_ = nullptr;
    RecordingControl* blue_ = nullptr;
    RecordingControl* framed_ = nullptr;
};

// An ordinary window that paints itself red, to see through a layered window.
HWND RedBackdrop(int x, int y, int cx, int cy)
{
    static const char kClass[] = "KiteTestRedBackdrop";
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandle(nullptr);
    wc.hbrBackground = CreateSolidBrush(RGB(255, 0, 0));
    wc.lpszClassName = kClass;
    RegisterClassA(&wc);
    HWND wnd = CreateWindowExA(0, kClass, "", WS_POPUP | WS_VISIBLE, x, y, cx, cy, nullptr, nullptr,
                               GetModuleHandle(nullptr), nullptr);
    UpdateWindow(wnd);
    return wnd;
}

}  // namespace

TEST_F(PaintTest, TheTreeAppearsOnScreen)
{
    HostWindow host;
    Build(host, 20, 20);
    ASSERT_TRUE(PumpFrameworkUntil([&] { return ScreenRgb(20 + 40, 20 + 30) == 0xFF0000; }, 5000));
    EXPECT_EQ(0x0000FFu, ScreenRgb(20 + 110, 20 + 30));
    EXPECT_EQ(0x808080u, ScreenRgb(20 + 5, 20 + 5));
    EXPECT_EQ(0x00FF00u, ScreenRgb(20 + 10, 20 + 80));  // the frame's left edge
    EXPECT_EQ(0x808080u, ScreenRgb(20 + 70, 20 + 80));  // inside the frame
    SaveWindowPicture(host.GetHWND(), "kitelib_paint_tree");
}

TEST_F(PaintTest, OnlyTheDirtyPartRepaints)
{
    HostWindow host;
    Build(host, 20, 20);
    red_->paints.clear();
    blue_->paints.clear();
    blue_->SetBkColor(0xFF00FFFF);  // one control changes
    ASSERT_TRUE(PumpFrameworkUntil([&] { return !blue_->paints.empty(); }, 5000));
    EXPECT_TRUE(red_->paints.empty());
    ASSERT_EQ(1u, blue_->paints.size());
    EXPECT_EQ(80, blue_->paints[0].left);
    EXPECT_EQ(140, blue_->paints[0].right);
    PumpFrameworkUntil([&] { return ScreenRgb(20 + 110, 20 + 30) == 0x00FFFF; }, 5000);
    EXPECT_EQ(0x00FFFFu, ScreenRgb(20 + 110, 20 + 30));
}

TEST_F(PaintTest, InvalidateClampsAtTheTopLeft)
{
    HostWindow host;
    Build(host, 20, 20);
    RECT rc = {-5, -5, 10, 10};
    host.pm.Invalidate(rc);
    EXPECT_EQ(0, rc.left);
    EXPECT_EQ(0, rc.top);
    RECT inverted = {20, 20, 10, 10};
    host.pm.Invalidate(inverted);
    EXPECT_EQ(20, inverted.right);
    EXPECT_EQ(20, inverted.bottom);
}

TEST_F(PaintTest, OpacityMakesTheWindowLayeredWithThatAlpha)
{
    HostWindow host;
    Build(host, 20, 20);
    host.pm.SetOpacity(128);
    EXPECT_NE(0, GetWindowLong(host.GetHWND(), GWL_EXSTYLE) & WS_EX_LAYERED);
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(host.GetHWND(), nullptr, &alpha, &flags));
    EXPECT_EQ(128, alpha);
    EXPECT_NE(0u, flags & LWA_ALPHA);
    EXPECT_EQ(128, host.pm.GetOpacity());
    CPaintManagerUI unbound;
    unbound.SetOpacity(10);  // no window: only stored
    EXPECT_EQ(10, unbound.GetOpacity());
}

// A layered window shows what lies behind it where nothing was painted and
// its controls where they are.
TEST_F(PaintTest, LayeredWindowIsTransparentWhereNothingIsPainted)
{
    HWND backdrop = RedBackdrop(300, 20, 200, 120);
    HostWindow host;
    Build(host, 300, 20, true);
    EXPECT_TRUE(host.pm.IsLayered());
    EXPECT_NE(0, GetWindowLong(host.GetHWND(), GWL_EXSTYLE) & WS_EX_LAYERED);
    blue_->NeedUpdate();
    ASSERT_TRUE(PumpFrameworkUntil([&] { return ScreenRgb(300 + 110, 20 + 30) == 0x0000FF; }, 5000));
    EXPECT_EQ(0xFF0000u, ScreenRgb(300 + 75, 20 + 5));  // nothing painted: the backdrop shows
    EXPECT_EQ(0x00FF00u, ScreenRgb(300 + 10, 20 + 80));
    SaveWindowPicture(host.GetHWND(), "kitelib_paint_layered");
    DestroyWindow(backdrop);
}

TEST_F(PaintTest, PrintClientPaintsTheTreeIntoTheGivenDc)
{
    HostWindow host;
    Build(host, 20, 20);
    PixelCanvas canvas(200, 120);
    SendMessage(host.GetHWND(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT);
    EXPECT_EQ(0xFF0000u, canvas.Rgb(40, 30));
    EXPECT_EQ(0x0000FFu, canvas.Rgb(110, 30));
    EXPECT_EQ(0x808080u, canvas.Rgb(5, 5));
}

TEST_F(PaintTest, GenerateBitmapIsThePictureOfTheControl)
{
    HostWindow host;
    Build(host, 20, 20);
    HBITMAP picture = CRenderEngine::GenerateBitmap(&host.pm, blue_, blue_->GetPos());
    ASSERT_NE(nullptr, picture);
    BITMAP bm = {};
    GetObject(picture, sizeof(bm), &bm);
    EXPECT_EQ(60, bm.bmWidth);
    EXPECT_EQ(40, bm.bmHeight);
    EXPECT_EQ(32, bm.bmBitsPixel);
    const DWORD* bits = static_cast<const DWORD*>(bm.bmBits);
    ASSERT_NE(nullptr, bits);
    EXPECT_EQ(0x0000FFu, bits[20 * 60 + 30] & 0xFFFFFF);
    DeleteObject(picture);
    RECT empty = {5, 5, 5, 5};
    EXPECT_EQ(nullptr, CRenderEngine::GenerateBitmap(&host.pm, blue_, empty));
}

TEST_F(PaintTest, ShowDirtyFramesThePaintedArea)
{
    HostWindow host;
    Build(host, 20, 20);
    host.pm.SetShowUpdateRect(true);
    red_->SetBkColor(0xFFFF0001);
    ASSERT_TRUE(PumpFrameworkUntil([&] { return ScreenRgb(20 + 10, 20 + 30) == 0xFF0000 && ScreenRgb(20 + 40, 20 + 30) == 0xFF0001; }, 5000));
}
