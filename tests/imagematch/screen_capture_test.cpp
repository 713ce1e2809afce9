// The screen capture under the searches: frames hold what the screen shows,
// and a frame serves another request only as screen_capture.cpp allows.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "engine_images.h"
#include "screen_capture.h"
#include "test_window.h"

namespace {

PixelRect Rect(int left, int top, int right, int bottom) { return PixelRect{left, top, right, bottom}; }

// One capture serving the next request of its thread: tried back to back a
// few times, since a busy machine may put more than the frame's short life
// between two calls now and then.
bool ServedAgainOnce(const PixelRect& first, const PixelRect& second)
{
    for (int i = 0; i < 50; ++i) {
        auto a = CaptureScreen(first);
        auto b = CaptureScreen(second);
        if (a && a == b) return true;
    }
    return false;
}

}  // namespace

TEST(ScreenCapture, FramesHoldTheScreensPixelsOfTheArea)
{
    const PixelImage picture = NoiseImage(160, 120, 99);
    TestWindow wnd(500, 400, 160, 120);
    wnd.State().picture = picture;
    wnd.Redraw();
    const PixelRect window = Rect(500, 400, 659, 519);
    // The same size twice (the kept surface again), another size, and areas
    // the width of the screen, copied in several bands (the window's rows
    // fall into the middle of one, or across two).
    const int right = ScreenWidth() - 1;
    for (const PixelRect& r : {Rect(510, 410, 649, 509), Rect(510, 410, 649, 509), Rect(500, 400, 659, 519),
                               Rect(0, 200, right, 799), Rect(0, 399, right, 650), Rect(3, 0, right - 5, ScreenHeight() - 1)}) {
        auto frame = CaptureScreen(r, FrameReuse::FreshOnly);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->area.left, r.left);
        EXPECT_EQ(frame->area.top, r.top);
        ASSERT_EQ(frame->image.width, r.Width());
        ASSERT_EQ(frame->image.height, r.Height());
        int wrong = 0;
        for (int y = std::max(r.top, window.top); y <= std::min(r.bottom, window.bottom); ++y)
            for (int x = std::max(r.left, window.left); x <= std::min(r.right, window.right); ++x)
                wrong += frame->image.pixels[(size_t)(y - r.top) * r.Width() + (x - r.left)] !=
                         picture.At(x - 500, y - 400);
        EXPECT_EQ(wrong, 0) << r.left << "," << r.top << " - " << r.right << "," << r.bottom;
    }
    EXPECT_FALSE(CaptureScreen(Rect(10, 10, 9, 9)));
}

TEST(ScreenCapture, AFrameServesOnlyItsThreadsNextSearchesOfAreasItHolds)
{
    const PixelRect wide = Rect(100, 100, 499, 299), inside = Rect(150, 120, 300, 200);
    // A search of a part of what was just captured takes the same frame...
    EXPECT_TRUE(ServedAgainOnce(wide, inside));
    // ...but never one that lacks part of the area,
    for (int i = 0; i < 20; ++i) {
        ForgetScreenFrames();  // the last round's wide frame would serve both
        auto small = CaptureScreen(inside);
        auto large = CaptureScreen(wide);
        ASSERT_TRUE(small && large);
        EXPECT_NE(small.get(), large.get());
        EXPECT_EQ(large->area.right, wide.right);
    }
    // never one made before the screen may have changed (input, any other call),
    for (int i = 0; i < 20; ++i) {
        auto before = CaptureScreen(wide);
        ForgetScreenFrames();
        auto after = CaptureScreen(inside);
        ASSERT_TRUE(before && after);
        EXPECT_NE(before.get(), after.get());
    }
    // and never one of another thread.
    for (int i = 0; i < 20; ++i) {
        auto mine = CaptureScreen(wide);
        std::shared_ptr<const ScreenFrame> theirs;
        std::thread([&] { theirs = CaptureScreen(inside); }).join();
        ASSERT_TRUE(mine && theirs);
        EXPECT_NE(mine.get(), theirs.get());
    }
}
