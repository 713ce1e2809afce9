// The window shadow: its settings' ranges in the two revisions, the computed
// picture read back pixel by pixel from its buffer, and the shadow window
// beside a real window: created with the skin's setting, placed around the
// window, hidden while the window is maximised, never created twice.
#include <gtest/gtest.h>

#include <vector>

#include "control.h"
#include "paint_manager.h"
#include "shadow.h"
#include "skin_fixture.h"
#include "wait_desktop.h"

using namespace KiteLib;

namespace {

// A computed shadow of a width x height window with a rectangular region.
class Picture {
public:
    Picture(int width, int height, TShadowShape shape, bool withRegion = true)
        : width_(width + 2 * shape.size), height_(height + 2 * shape.size)
    {
        // A shadow smaller than nothing has no pixels at all.
        if (width_ > 0 && height_ > 0) pixels_.assign(static_cast<size_t>(width_) * height_, 0);
        HRGN region = withRegion ? CreateRectRgn(0, 0, width, height) : nullptr;
        KiteComputeShadow(pixels_.data(), width, height, region, shape);
        if (region != nullptr) DeleteObject(region);
    }
    // Row y counted from the top; the buffer is bottom-up.
    DWORD At(int x, int y) const { return pixels_[static_cast<size_t>(height_ - 1 - y) * width_ + x]; }
    bool AllZero() const
    {
        for (DWORD p : pixels_)
            if (p != 0) return false;
        return true;
    }

private:
    int width_;
    int height_;
    std::vector<DWORD> pixels_;
};

TShadowShape Shape(int size, int sharpness, int darkness, DWORD colour, int x = 0, int y = 0)
{
    TShadowShape shape = {size, sharpness, darkness, x, y, colour};
    return shape;
}

}  // namespace

TEST(ShadowSettingsTest, RangesOfTheRevision)
{
    CShadowUI shadow;
#if KITE_SHARED_REVISION
    const int limit = 20;
#else
    const int limit = 35;
#endif
    EXPECT_TRUE(shadow.SetSize(limit));
    EXPECT_TRUE(shadow.SetSize(-limit));
    EXPECT_FALSE(shadow.SetSize(limit + 1));
    EXPECT_FALSE(shadow.SetSize(-limit - 1));
    EXPECT_TRUE(shadow.SetSharpness(limit));
    EXPECT_FALSE(shadow.SetSharpness(limit + 1));
    EXPECT_TRUE(shadow.SetPosition(-limit, limit));
    EXPECT_FALSE(shadow.SetPosition(0, limit + 1));
    EXPECT_TRUE(shadow.SetDarkness(255));
    EXPECT_FALSE(shadow.SetDarkness(256));
    EXPECT_FALSE(shadow.SetShadowCorner(RECT({0, -1, 0, 0})));
    EXPECT_TRUE(shadow.SetShadowCorner(RECT({11, 11, 11, 11})));
    EXPECT_FALSE(shadow.SetImage(nullptr));
    EXPECT_TRUE(shadow.SetColor(0xFF00FF00));
    EXPECT_FALSE(shadow.IsShowShadow());
}

TEST(ShadowSettingsTest, CopyShadowCarriesTheImageForm)
{
    CShadowUI source;
    source.SetImage("shadow.png");
    source.SetShadowCorner(RECT({11, 11, 11, 11}));
    source.SetSize(10);
    source.ShowShadow(true);
    CShadowUI target;
    EXPECT_TRUE(source.CopyShadow(&target));
#if KITE_SHARED_REVISION
    EXPECT_FALSE(target.IsShowShadow()) << "the shared library does not copy the switch";
#else
    EXPECT_TRUE(target.IsShowShadow());
#endif
}

// Sharpness 0 and size 3: no blur, a hard edge three pixels outside the window.
TEST(ShadowPictureTest, AHardEdgeAroundTheWindow)
{
    const Picture picture(20, 20, Shape(3, 0, 200, 0x00FF0000));
    const DWORD solid = 0xC8C80000;  // alpha 200, red 255 * 200 / 255
    EXPECT_EQ(solid, picture.At(0, 13)) << "three pixels left of the window";
    EXPECT_EQ(solid, picture.At(25, 13));
    EXPECT_EQ(solid, picture.At(13, 0));
    EXPECT_EQ(solid, picture.At(13, 25));
    EXPECT_EQ(0u, picture.At(13, 13)) << "nothing under the window";
    EXPECT_EQ(0u, picture.At(3, 3));
    EXPECT_EQ(0u, picture.At(0, 0)) << "the corners are round";
}

TEST(ShadowPictureTest, ABlurredBorderFadesOutward)
{
    const Picture picture(40, 40, Shape(6, 4, 250, 0x00000000));
    // The border fades over sharpness + 1 pixels beyond a solid band of size
    // - sharpness pixels outside the window (the window starts at x = 6).
    const BYTE nearWindow = picture.At(5, 26) >> 24;
    const BYTE outer = picture.At(0, 26) >> 24;
    EXPECT_EQ(250, nearWindow);
    EXPECT_LT(outer, nearWindow);
    EXPECT_GT(outer, 0);
    EXPECT_EQ(0u, picture.At(5, 26) & 0xFFFFFFu) << "black stays black when premultiplied";
}

TEST(ShadowPictureTest, ColourDarknessAndRegion)
{
    EXPECT_EQ(Picture(20, 20, Shape(3, 0, 200, 0xFFFF0000)).At(0, 13), Picture(20, 20, Shape(3, 0, 200, 0x00FF0000)).At(0, 13))
        << "the colour's alpha byte has no effect";
    EXPECT_EQ(0xC80000C8u, Picture(20, 20, Shape(3, 0, 200, 0x000000FF)).At(0, 13));
    EXPECT_TRUE(Picture(20, 20, Shape(3, 0, 0, 0x00FF0000)).AllZero()) << "darkness 0 is transparent";
    EXPECT_TRUE(Picture(20, 20, Shape(3, 2, 200, 0x00FF0000), false).AllZero()) << "no region, no outline";
    // Moved by an offset, the shadow shows below and right of the window.
    const Picture offset(20, 20, Shape(3, 0, 200, 0x00FF0000, 4, 4));
    EXPECT_NE(0u, offset.At(24, 24));
    EXPECT_EQ(0u, offset.At(10, 10)) << "the window's own place (moved back by the offset) is cut out";
}

TEST(ShadowPictureTest, ExtremeSettingsStayInsideTheBuffer)
{
    for (int size : {-35, -20, 0, 1, 35}) {
        for (int sharpness : {0, 1, 35}) {
            const Picture picture(30, 12, Shape(size, sharpness, 255, 0x00123456, 35, -35));
            (void)picture;
        }
    }
    const Picture tiny(1, 1, Shape(2, 3, 100, 0));
    (void)tiny;
}

class ShadowWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { WaitForDesktop(); }
};

TEST_F(ShadowWindowTest, AShadowFollowsItsWindow)
{
    HostWindow host;
    host.Open(300, 200, 160, 120);
    CShadowUI* shadow = host.pm.GetShadow();
    shadow->SetSize(8);
    shadow->SetSharpness(4);
    shadow->SetPosition(3, 2);
    host.pm.AttachDialog(new CControlUI);  // off: no shadow window
    EXPECT_EQ(nullptr, shadow->GetShadowWindow());

    shadow->ShowShadow(true);
    host.pm.AttachDialog(new CControlUI);
    HWND shadowWnd = shadow->GetShadowWindow();
    ASSERT_NE(nullptr, shadowWnd);
    EXPECT_EQ(host.GetHWND(), GetWindow(shadowWnd, GW_OWNER));
    const LONG exStyle = GetWindowLong(shadowWnd, GWL_EXSTYLE);
    EXPECT_NE(0, exStyle & WS_EX_LAYERED);
    EXPECT_NE(0, exStyle & WS_EX_TRANSPARENT);
    EXPECT_TRUE(IsWindowVisible(shadowWnd));
    RECT rc;
    GetWindowRect(shadowWnd, &rc);
    EXPECT_RECT(RECT({300 + 3 - 8, 200 + 2 - 8, 300 + 3 - 8 + 176, 200 + 2 - 8 + 136}), rc);

    host.pm.AttachDialog(new CControlUI);
    EXPECT_EQ(shadowWnd, shadow->GetShadowWindow()) << "one shadow per window";

    SetWindowPos(host.GetHWND(), nullptr, 320, 210, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    PumpFrameworkPending();
    GetWindowRect(shadowWnd, &rc);
    EXPECT_EQ(320 + 3 - 8, rc.left) << "the shadow moves with its window";

    ShowWindow(host.GetHWND(), SW_MAXIMIZE);
    PumpFrameworkPending();
    EXPECT_FALSE(IsWindowVisible(shadowWnd)) << "hidden while maximised";
    ShowWindow(host.GetHWND(), SW_RESTORE);
    PumpFrameworkPending();
    EXPECT_TRUE(IsWindowVisible(shadowWnd));

    DestroyWindow(host.GetHWND());
    EXPECT_FALSE(IsWindow(shadowWnd)) << "the shadow goes with its window";
}

TEST_F(ShadowWindowTest, TheImageFormIsPlacedBySizeAlone)
{
    const std::string folder = FreshFolder("shadow_image");
    ASSERT_TRUE(WriteSolidPng(folder + "shadow.png", 30, 30, 0x80000000));
    CPaintManagerUI::SetResourcePath(folder.c_str());
    HostWindow host;
    host.Open(400, 300, 100, 80);
    CShadowUI* shadow = host.pm.GetShadow();
    shadow->SetImage("shadow.png");
    shadow->SetShadowCorner(RECT({11, 11, 11, 11}));
    shadow->SetSize(10);
    shadow->SetPosition(5, 5);
    shadow->ShowShadow(true);
    host.pm.AttachDialog(new CControlUI);
    ASSERT_NE(nullptr, shadow->GetShadowWindow());
    RECT rc;
    GetWindowRect(shadow->GetShadowWindow(), &rc);
#if KITE_SHARED_REVISION
    EXPECT_EQ(400 - 10 + 5, rc.left) << "the shared library adds the offsets to the image form too";
#else
    EXPECT_EQ(400 - 10, rc.left);
#endif
    EXPECT_EQ(120, rc.right - rc.left);
    CPaintManagerUI::SetResourcePath("");
}

namespace {

// One UI thread making, moving and destroying shadowed windows in turn; the
// count of windows whose shadow did not come or did not go.
struct ShadowedWindowsThread {
    int left = 0;
    int rounds = 0;
    LONG failures = 0;

    static DWORD WINAPI Run(LPVOID self)
    {
        ShadowedWindowsThread* t = static_cast<ShadowedWindowsThread*>(self);
        for (int i = 0; i < t->rounds; i++) {
            HostWindow host;
            host.Open(t->left, 200, 120, 90);
            CShadowUI* shadow = host.pm.GetShadow();
            shadow->SetSize(6);
            shadow->ShowShadow(true);
            host.pm.AttachDialog(new CControlUI);
            HWND shadowWnd = shadow->GetShadowWindow();
            if (shadowWnd == nullptr) t->failures++;
            // Moves run through the shadow's window procedure, which looks the
            // shadow up in the map the other thread changes at the same time.
            for (int step = 0; step < 5; step++) {
                SetWindowPos(host.GetHWND(), nullptr, t->left + step * 3, 200 + step, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
                PumpFrameworkPending();
            }
            DestroyWindow(host.GetHWND());
            if (shadowWnd != nullptr && IsWindow(shadowWnd)) t->failures++;
        }
        return 0;
    }
};

}  // namespace

TEST_F(ShadowWindowTest, TwoUiThreadsMakeAndDestroyShadowedWindowsTogether)
{
    ShadowedWindowsThread threads[2];
    HANDLE handles[2] = {};
    for (int i = 0; i < 2; i++) {
        threads[i].left = 100 + i * 300;
        threads[i].rounds = 40;
        handles[i] = CreateThread(nullptr, 0, ShadowedWindowsThread::Run, &threads[i], 0, nullptr);
        ASSERT_NE(nullptr, handles[i]);
    }
    // Generous: a loaded machine makes windows slowly. A crash ends the program.
    EXPECT_EQ(WAIT_OBJECT_0, WaitForMultipleObjects(2, handles, TRUE, 300000));
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(0, threads[i].failures) << "thread " << i;
        CloseHandle(handles[i]);
    }
}
