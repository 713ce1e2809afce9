// The lighting-effects teacher picture, run modally on a worker thread as the
// lesson runner does: its size and place from the step's pictures, what it
// draws, the slide out and back by real clicks, the hover preview in the
// reference-picture window and what is left when the dialog ends.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "globals.h"
#include "lighting_picture/lighting_picture.h"
#include "message_pump.h"
#include "overlay_access.h"
#include "prerequisite.h"
#include "reference_picture/reference_picture_access.h"
#include "screen_capture.h"
#include "standin_client.h"

namespace {

const unsigned kPanelRgb = 0xC08040;
const unsigned kResultRgb = 0x40C040;
const DWORD kFrameRgb = 0x0065E3;

// Records what the overlays ask of the reference-picture window.
class RecordingReferencePicture : public ReferencePictureWindow {
public:
    void ShowPicture(const CString& picture, int mode) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        shown_ = true;
        picture_ = picture.GetString();
        mode_ = mode;
        ++shows_;
    }
    void Hide() override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        shown_ = false;
    }
    bool Shown() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return shown_;
    }
    int Shows() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return shows_;
    }
    std::string Picture() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return picture_;
    }
    int Mode() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return mode_;
    }

private:
    mutable std::mutex mutex_;
    bool shown_ = false;
    int shows_ = 0;
    std::string picture_;
    int mode_ = 0;
};

CRect WindowRectOf(HWND wnd)
{
    CRect r;
    GetWindowRect(wnd, &r);
    return r;
}

// The lighting step's pictures and the button pictures, in a working folder
// with a GBK name; the dialog runs on its own thread like the runner's.
class LightingPicture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        CreateDirectoryA("res", nullptr);
        CreateDirectoryA("res\\按钮", nullptr);
        const char* buttons[] = {"suojin_n", "suojin_p", "suojin_f", "zhankai_n", "zhankai_p", "zhankai_f"};
        unsigned colour = 0x202080;
        for (const char* name : buttons) {
            WriteSolidBmp(std::string("res\\按钮\\") + name + ".bmp", 18, 22, colour);
            colour += 0x101000;
        }
        CreateDirectoryA(kRoot, nullptr);
        CreateDirectoryA((std::string(kRoot) + "\\截图").c_str(), nullptr);
        CreateDirectoryA((std::string(kRoot) + "\\截图\\vesk").c_str(), nullptr);
    }

    void SetUp() override
    {
        savedDataDir_ = g_DataDir.Get();
        g_DataDir = FullPath(kRoot).c_str();
        g_CourseIniSection = "vesk";
        g_CurrentStep = 2;  // pictures numbered 3
        ASSERT_TRUE(WriteSolidBmp(Picture("mianban"), 400, 300, kPanelRgb));
        ASSERT_TRUE(WriteSolidBmp(Picture("result"), 576, 300, kResultRgb));
        SetReferencePictureWindow(&reference_);
        SetCursorPos(900, 700);
    }
    void TearDown() override
    {
        Close();
        SetReferencePictureWindow(nullptr);
        g_DataDir = savedDataDir_;
    }

    static std::string Picture(const char* which)
    {
        return std::string(kRoot) + "\\截图\\vesk\\3.光照效果_step_compare_" + which + ".jpg";
    }

    // Opens the dialog and waits until its first paint has placed it.
    HWND Open()
    {
        runner_ = std::thread([this] {
            CTheTurePic2 picture;
            result_ = picture.DoModal();
        });
        HWND dialog = nullptr;
        PumpClassLibraryUntil([&] {
            dialog = FindLightingPicture();
            return dialog && WindowRectOf(dialog) == CRect(0, 73, 410, 393);
        }, 15000);
        return dialog;
    }
    // Closes it as the mouse hook does when the learner confirms the filter.
    void Close()
    {
        if (!runner_.joinable()) return;
        HWND dialog = FindLightingPicture();
        if (dialog) PostMessageA(dialog, WM_CLOSE, 0, 0);
        runner_.join();
    }

    static constexpr const char* kRoot = "课程数据_光照";
    RecordingReferencePicture reference_;
    std::thread runner_;
    std::atomic<INT_PTR> result_{-2};
    CString savedDataDir_;
};

}  // namespace

TEST(LightingPictureLayout, WindowAndResultHeights)
{
    struct {
        int picture, screen, expected;
    } heights[] = {{700, 768, 655}, {655, 768, 675}, {500, 768, 520}, {300, 1024, 320}};
    for (const auto& c : heights) {
        EXPECT_EQ(c.expected, LightingWindowHeight(c.picture, c.screen)) << c.picture << " on " << c.screen;
    }
    struct {
        int width, height, expected;
    } results[] = {{576, 300, 150}, {1000, 333, 95}, {288, 100, 100}, {0, 100, 0}};
    for (const auto& c : results) {
        EXPECT_EQ(c.expected, LightingResultHeight(c.width, c.height)) << c.width << " x " << c.height;
    }
}

TEST_F(LightingPicture, PicturesFollowTheCurrentStep)
{
    g_CurrentStep = 0;
    EXPECT_EQ(std::string(g_DataDir.Get().GetString()) + "\\截图\\vesk\\1.光照效果_step_compare_mianban.jpg",
              CTheTurePic2::PanelPicturePath().GetString());
    g_CurrentStep = 6;
    EXPECT_EQ(std::string(g_DataDir.Get().GetString()) + "\\截图\\vesk\\7.光照效果_step_compare_result.jpg",
              CTheTurePic2::ResultPicturePath().GetString());
}

TEST_F(LightingPicture, ShowsThePanelAndTheReducedResultAtTheLeftEdge)
{
    HWND dialog = Open();
    ASSERT_NE(nullptr, dialog);
    ASSERT_EQ(CRect(0, 73, 410, 393), WindowRectOf(dialog)) << "the panel picture's size and a frame, at (0, 73)";
    EXPECT_EQ(1, g_LightingPicturesShown);
    EXPECT_TRUE(GetWindowLongA(dialog, GWL_EXSTYLE) & WS_EX_TOPMOST);

    HWND button = GetDlgItem(dialog, 1623);
    ASSERT_NE(nullptr, button);
    // Moved by the same paint, just after the dialog.
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return WindowRectOf(button) == CRect(392, 73 + 162, 410, 73 + 184); }));

    // Client and screen coordinates differ by (0, 73): the dialog has no frame.
    struct {
        int x, y;
        DWORD rgb;
        const char* what;
    } pixels[] = {
        {2, 150, kFrameRgb, "left band"},       {200, 5, kFrameRgb, "top band"},
        {407, 100, kFrameRgb, "right band"},     {200, 316, kFrameRgb, "bottom band"},
        {350, 100, kPanelRgb, "panel picture"},  {100, 200, kResultRgb, "result, 288 x 150 from (5, 150)"},
        {290, 200, kResultRgb, "result's right end"}, {295, 200, kPanelRgb, "panel right of the result"},
        {100, 145, kPanelRgb, "panel above the result"}, {100, 260, kResultRgb, "result's lower part"},
        {350, 260, kPanelRgb, "panel's lower part"},
    };
    bool drawn = PumpClassLibraryUntil([&] {
        ScreenArea screen(CRect(0, 73, 410, 393));
        for (const auto& p : pixels) {
            if (screen.At(p.x, p.y + 73) != p.rgb) return false;
        }
        return true;
    });
    ScreenArea screen(CRect(0, 73, 410, 393));
    for (const auto& p : pixels) {
        EXPECT_EQ(p.rgb, screen.At(p.x, p.y + 73)) << p.what;
    }
    EXPECT_TRUE(drawn);
    SaveScreenshot("lighting_picture", CRect(0, 0, 640, 480));

    Close();
    EXPECT_EQ(IDCANCEL, result_.load());
    EXPECT_EQ(0, g_LightingPicturesShown);
}

TEST_F(LightingPicture, ButtonSlidesItOutToTheLeftEdgeAndBack)
{
    REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool");
    HWND dialog = Open();
    ASSERT_NE(nullptr, dialog);

    // Out: 5-pixel steps until the right edge is 10 pixels right of the edge.
    LearnerInput("mousemove 401 246 click 1");
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return WindowRectOf(dialog).left == -400; }, 10000))
        << "left " << WindowRectOf(dialog).left;
    EXPECT_EQ(73, WindowRectOf(dialog).top);
    SaveScreenshot("lighting_picture_slid_away", CRect(0, 0, 640, 480));

    // The button's visible end brings it back.
    LearnerInput("mousemove 5 246 click 1");
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return WindowRectOf(dialog).left == 0; }, 10000))
        << "left " << WindowRectOf(dialog).left;
}

TEST_F(LightingPicture, HoverPreviewShowsTheResultAndEndsWithTheDialog)
{
    HWND dialog = Open();
    ASSERT_NE(nullptr, dialog);

    // The hover area leaves out 34 pixels at the top and 54 at the bottom.
    SetCursorPos(200, 73 + 20);
    PumpClassLibraryFor(400);
    EXPECT_EQ(0, reference_.Shows()) << "above the hover area";

    SetCursorPos(200, 73 + 150);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return reference_.Shown(); }));
    EXPECT_EQ(1, g_LightingPreviewShown);
    EXPECT_EQ(2, reference_.Mode());
    EXPECT_EQ(CTheTurePic2::ResultPicturePath().GetString(), reference_.Picture());
    PumpClassLibraryFor(400);
    EXPECT_EQ(1, reference_.Shows()) << "shown once while the cursor rests";

    SetCursorPos(200, 393 - 40);  // within 54 pixels of the bottom
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return !reference_.Shown(); }));
    EXPECT_EQ(0, g_LightingPreviewShown);

    // Open when the learner confirms the filter: the preview ends with it.
    SetCursorPos(200, 73 + 150);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return reference_.Shown(); }));
    Close();
    EXPECT_FALSE(reference_.Shown());
    EXPECT_EQ(0, g_LightingPreviewShown) << "the next lighting step's first hover shows its preview";
    EXPECT_EQ(0, g_LightingPicturesShown);
}

TEST_F(LightingPicture, WithoutItsPanelPictureItStaysUnsized)
{
    DeleteFileA(Picture("mianban").c_str());
    runner_ = std::thread([this] {
        CTheTurePic2 picture;
        result_ = picture.DoModal();
    });
    HWND dialog = nullptr;
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return (dialog = FindLightingPicture()) && IsWindowVisible(dialog); }, 15000));
    PumpClassLibraryFor(300);
    CRect r = WindowRectOf(dialog);
    EXPECT_NE(CRect(0, 73, 410, 393), r);
    EXPECT_GT(r.Width(), 300) << "the template's size";
    EXPECT_EQ(1, g_LightingPicturesShown);
}
