// The about box from the product's skin folder, run modally as the main bar's
// menu runs it, read back, its logo on the screen, and closed by the
// learner's real click and key. A screenshot of the box is kept.
#include <gtest/gtest.h>

#include "dialogs/about_wnd.h"
#include "modal_dialog_run.h"
#include "prerequisite.h"
#include "screen_capture.h"

namespace {

class AboutBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool");
        ASSERT_TRUE(ModalDialogRun::UseProductSkin()) << "Skin\\Player\\res.xml cannot be read";
        ASSERT_TRUE(run_.Start("AboutWnd", [] { return ShowAboutWindow(nullptr); }));
    }
    ModalDialogRun run_;
};

}  // namespace

TEST_F(AboutBoxTest, ShowsTheVersionAndDateCentredAndClosesByItsButton) {
    EXPECT_EQ(run_.Text("version_lb"), "软件版本号：1.1.1.9|");
    EXPECT_EQ(run_.Text("buildtime_lb"), "更新时间：2018-01-25");
    EXPECT_EQ(run_.Text("version_function"), "目前仅适用于PS CS6");
    RECT rc;
    GetWindowRect(run_.Window(), &rc);
    EXPECT_EQ(rc.right - rc.left, 514);
    EXPECT_EQ(rc.bottom - rc.top, 236);
    EXPECT_NEAR((rc.left + rc.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 2);
    EXPECT_TRUE(GetWindowLongA(run_.Window(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    // The logo: the product's blue mark and name fill its area.
    RECT logo = run_.Control("client_lb")->GetPos();
    OffsetRect(&logo, rc.left, rc.top);
    const auto bluePixels = [&] {
        const ScreenArea area(logo);
        int blue = 0;
        for (int y = logo.top; y < logo.bottom; ++y)
            for (int x = logo.left; x < logo.right; ++x) blue += area.At(x, y) == 0x0065E2;
        return blue;
    };
    EXPECT_TRUE(PumpUntil([&] { return bluePixels() > 800; }, 10000)) << bluePixels() << " blue pixels";
    PumpFor(300);
    SaveScreenshot("about_box", rc);

    ASSERT_TRUE(run_.Click("closebtn"));
    UINT result = 0;
    ASSERT_TRUE(run_.Ended(&result));
    EXPECT_EQ(result, 2u);
    EXPECT_FALSE(IsWindow(run_.Window()));
}

TEST_F(AboutBoxTest, EscapeClosesItLikeItsButton) {
    ASSERT_TRUE(run_.Key("Escape"));
    UINT result = 0;
    ASSERT_TRUE(run_.Ended(&result));
    EXPECT_EQ(result, 2u);
}
