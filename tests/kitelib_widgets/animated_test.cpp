// The small animated controls and the group box: a GIF plays its frames with
// their delays and stops when hidden, broken GIFs paint nothing and never
// crash; the ring turns; the rolling text moves and reports its end; the
// group box frames its children under a caption.
#include "widget_host.h"

#include "animated/gif_anim.h"
#include "animated/ring.h"
#include "gif_files.h"
#include "image_files.h"
#include "label/roll_text.h"
#include "layout/group_box.h"

using namespace KiteLib;

namespace {

const DWORD kRed = 0xD02020, kGreen = 0x20B020, kBlue = 0x2020D0;

class AnimatedTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        folder_ = FreshFolder(std::string("widgets_anim_") + kRevision);
        CPaintManagerUI::SetResourcePath(folder_.c_str());
    }
    void TearDown() override
    {
        CPaintManagerUI::SetResourcePath("");
        WidgetTest::TearDown();
    }
    CGifAnimUI* Gif() { return Named<CGifAnimUI>("gif", "GifAnim"); }
    CControlUI* BuildGif(const char* file, const char* extra = "")
    {
        const std::string xml = std::string("<Window><VerticalLayout bkcolor=\"#FFFFFFFF\"><GifAnim name=\"gif\" "
                                            "width=\"60\" height=\"40\" bkimage=\"") + file + "\" " + extra +
                                "/><Control/></VerticalLayout></Window>";
        return Build(xml.c_str());
    }
    // Pumps until the frame index has gone through every frame in order and
    // come back to 0; the sequence seen is returned in order.
    std::string WatchFrames(CGifAnimUI* gif, UINT frames)
    {
        std::string seen = std::to_string(gif->GetFramePosition());
        PumpFrameworkUntil([&] {
            const std::string now = std::to_string(gif->GetFramePosition());
            if (now != seen.substr(seen.size() - 1)) seen += now;
            return seen.size() > frames;
        }, kWait);
        return seen;
    }

    std::string folder_;
};

}  // namespace

TEST_F(AnimatedTest, AGifPlaysItsFramesAtTheirDelaysAndStopsWhenHidden)
{
    ASSERT_TRUE(WriteBytes(folder_ + "anim.gif", GifBytes(8, 8, {{kRed, 0}, {kGreen, 5}, {kBlue, 20}})));
    ASSERT_NE(nullptr, BuildGif("anim.gif"));
    CGifAnimUI* gif = Gif();
    ASSERT_EQ(3u, gif->GetFrameCount());
    EXPECT_EQ(100u, gif->FrameDelay(0)) << "no delay stands for 100 ms";
    EXPECT_EQ(50u, gif->FrameDelay(1));
    EXPECT_EQ(200u, gif->FrameDelay(2));
    EXPECT_TRUE(gif->IsPlaying());

    EXPECT_EQ("0120", WatchFrames(gif, 3)) << "frames in order, looping";
    // The frames reach the screen, stretched over the control.
    EXPECT_TRUE(ScreenShows(50, 30, kGreen));
    EXPECT_TRUE(ScreenShows(50, 30, kBlue));
    Screenshot("gif_anim");

    gif->SetVisible(false);
    EXPECT_FALSE(gif->IsPlaying());
    EXPECT_EQ(0u, gif->GetFramePosition());
    // A while of messages later it has not moved on.
    PumpFrameworkUntil([] { return false; }, 700);
    EXPECT_EQ(0u, gif->GetFramePosition());

    gif->SetVisible(true);
    EXPECT_TRUE(gif->IsPlaying());
    EXPECT_TRUE(PumpFrameworkUntil([&] { return gif->GetFramePosition() == 1; }, kWait)) << "restarted at frame 0";
}

TEST_F(AnimatedTest, WithoutAutoplayTheGifWaitsToBeShown)
{
    ASSERT_TRUE(WriteBytes(folder_ + "anim.gif", GifBytes(8, 8, {{kRed, 2}, {kGreen, 2}})));
    ASSERT_NE(nullptr, BuildGif("anim.gif", "autoplay=\"false\" autosize=\"true\""));
    CGifAnimUI* gif = Gif();
    EXPECT_EQ(2u, gif->GetFrameCount());
    EXPECT_FALSE(gif->IsPlaying());
    EXPECT_EQ(8, gif->GetFixedWidth()) << "autosize takes the picture's size";
    EXPECT_EQ(8, gif->GetFixedHeight());
    gif->SetVisible(true);
    EXPECT_EQ("010", WatchFrames(gif, 2));
}

TEST_F(AnimatedTest, BrokenGifsPaintNothingAndNeverCrash)
{
    const std::vector<unsigned char> whole = GifBytes(8, 8, {{kRed, 5}, {kGreen, 5}, {kBlue, 5}});
    ASSERT_TRUE(WriteBytes(folder_ + "half.gif", std::vector<unsigned char>(whole.begin(), whole.begin() + whole.size() / 2)));
    ASSERT_TRUE(WriteBytes(folder_ + "header.gif", std::vector<unsigned char>(whole.begin(), whole.begin() + 10)));
    ASSERT_TRUE(WriteBytes(folder_ + "empty.gif", GifWithoutFrames(8, 8)));
    ASSERT_TRUE(WriteBytes(folder_ + "noise.gif", std::vector<unsigned char>(200, 0x5A)));
    ASSERT_TRUE(WriteSolidPng(folder_ + "still.png", 8, 8, 0xFF20B020));
    for (const char* file : {"half.gif", "header.gif", "empty.gif", "noise.gif", "missing.gif", "still.png"}) {
        ASSERT_NE(nullptr, BuildGif(file)) << file;
        CGifAnimUI* gif = Gif();
        PumpFrameworkUntil([] { return false; }, 300);  // ticks and paints, if any
        LayOutNow(host_);
        if (gif->GetFrameCount() == 0) {
            EXPECT_FALSE(gif->IsPlaying()) << file << ": nothing to play";
        }
        gif->SetVisible(false);
        gif->SetVisible(true);
        LayOutNow(host_);
    }
    // A still picture is drawn and stays.
    EXPECT_TRUE(ScreenShows(30, 20, kGreen));
}

TEST_F(AnimatedTest, TheRingTurnsOnlyOnceItIsPainted)
{
    ASSERT_TRUE(WriteSolidPng(folder_ + "ring.png", 16, 16, 0xFF2020D0));
    ASSERT_NE(nullptr, Build("<Window><VerticalLayout>"
                             "<Ring name=\"ring\" bkimage=\"ring.png\" width=\"40\" height=\"40\"/>"
                             "<Ring name=\"hidden\" bkimage=\"ring.png\" width=\"40\" height=\"40\" visible=\"false\"/>"
                             "</VerticalLayout></Window>"));
    CRingUI* ring = Named<CRingUI>("ring", "Ring");
    CRingUI* hidden = Named<CRingUI>("hidden", "Ring");
    EXPECT_EQ(nullptr, host_.pm.FindControl("ring")->GetInterface("ring")) << "the interface name keeps its case";
    ASSERT_TRUE(PumpFrameworkUntil([&] { return ring->GetAngle() >= 108.0f; }, kWait));
    EXPECT_TRUE(ring->HasImage());
    EXPECT_FALSE(hidden->HasImage()) << "never painted, never loaded";
    EXPECT_TRUE(ScreenShows(20, 20, kBlue));
    EXPECT_EQ(0, host_.CountNotes("timer:ring")) << "the ring's own ticks are not reported";
}

TEST_F(AnimatedTest, RollingTextMovesAndReportsItsEnd)
{
    ASSERT_NE(nullptr, Build("<Window><VerticalLayout bkcolor=\"#FFFFFFFF\">"
                             "<RollText name=\"roll\" height=\"30\" width=\"200\" text=\"Lesson three starts now\" textcolor=\"#FF000000\"/>"
                             "</VerticalLayout></Window>"));
    CRollTextUI* roll = Named<CRollTextUI>("roll", "RollText");
    Forget();
    roll->BeginRoll(ROLLTEXT_LEFT, 20, 1);
    ASSERT_TRUE(PumpFrameworkUntil([&] { return roll->GetTextExtent() > 0 && roll->GetScrollPos() >= 50; }, kWait))
        << "measured at the first paint, then five pixels a paint";
    ASSERT_TRUE(PumpFrameworkUntil([&] { return host_.CountNotes("textrollend:roll") == 1; }, kWait));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return host_.CountNotes("timer:roll") >= 1; }, kWait));
    EXPECT_EQ(0, Notes().find("textrollend:roll timer:roll")) << Notes();
    const int pos = roll->GetScrollPos();
    EXPECT_TRUE(PumpFrameworkUntil([&] { return roll->GetScrollPos() != pos; }, kWait)) << "it keeps rolling until EndRoll";
    Screenshot("roll_text");
    roll->EndRoll();
    EXPECT_EQ(1, host_.CountNotes("textrollend:roll"));
}

TEST_F(AnimatedTest, TheGroupBoxFramesItsChildrenUnderACaption)
{
    ASSERT_NE(nullptr, Build("<Window><VerticalLayout bkcolor=\"#FFFFFFFF\">"
                             "<GroupBox name=\"box\" height=\"120\" width=\"300\" text=\"Brush size\" bordersize=\"1\" "
                             "bordercolor=\"#FF2020D0\" bkcolor=\"#FFFFFFFF\" textcolor=\"#FF000000\">"
                             "<Control name=\"inner\" bkcolor=\"#FF20B020\"/></GroupBox>"
                             "</VerticalLayout></Window>"));
    const RECT& inner = host_.pm.FindControl("inner")->GetPos();
    EXPECT_RECT(RECT({20, 25, 280, 100}), inner);
    auto blueIn = [&](RECT area) { return PumpFrameworkUntil([&] { return CountOnScreen(kBlue, area) > 0; }, kWait); };
    EXPECT_TRUE(blueIn(RECT({0, 60, 12, 61}))) << "the left edge, about 5 pixels inside";
    EXPECT_TRUE(blueIn(RECT({250, 108, 251, 120}))) << "the bottom edge";
    EXPECT_TRUE(blueIn(RECT({290, 0, 291, 12}))) << "the top edge beyond the caption";
    EXPECT_TRUE(ScreenShows(150, 60, kGreen)) << "the child inside the inset";
    EXPECT_EQ(0, CountOnScreen(kBlue, RECT({22, 0, 23, 12}))) << "the caption's fill hides the top edge";
    Screenshot("group_box");
}
