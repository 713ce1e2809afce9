// The adjustment-layer teacher picture over the stand-in editor, run modally
// on a worker thread as the lesson runner does: docked beside the properties
// panel that the plug-in finds by its pop-out button, its tabs and page list
// switching screenshots and starting the guidance's workers, the pages-seen
// count that lets the hook close it, the collapse behind the panel and the
// hover that brings it out, the gradient-editor mode and its messages.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "adjust_picture/adjust_picture.h"
#include "message_pump.h"
#include "overlay_services.h"
#include "overlay_access.h"
#include "scene_fixture.h"
#include "screen_capture.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

const unsigned kRgbShot = 0xB07030, kGreenShot = 0x30B050, kMaskShot = 0x8080C0, kGradientShot = 0xC0C040;
const DWORD kFrameRgb = 0x0065E3;
// The properties panel of the stand-in and its pop-out button.
const CRect kPanel(700, 150, 1000, 550);
const POINT kPopOutButton = {900, 155};
// The docked place: left of the panel, 17 pixels above its top, the shot's
// size plus 10 and 3.
const CRect kDocked(700 - 310, 150 - 17, 700, 150 - 17 + 203);

CRect WindowRectOf(HWND wnd)
{
    CRect r;
    GetWindowRect(wnd, &r);
    return r;
}

// The workers the picture starts, as the guidance would receive them.
struct StartedGuides {
    std::mutex lock;
    std::vector<std::string> calls;
    void Add(const std::string& call)
    {
        std::lock_guard<std::mutex> hold(lock);
        calls.push_back(call);
    }
    std::vector<std::string> Calls()
    {
        std::lock_guard<std::mutex> hold(lock);
        return calls;
    }
};

class AdjustPicture : public PhotoshopScene {
protected:
    void SetUp() override
    {
        PhotoshopScene::SetUp();
        SKIP_WITHOUT_PLUGIN();
        CreateDirectoryA("res", nullptr);
        CreateDirectoryA("res\\按钮", nullptr);
        CreateDirectoryA("res\\按钮\\调整图层", nullptr);
        const char* buttons[] = {"suojin_n", "suojin_p", "suojin_f", "zhankai_n", "zhankai_p", "zhankai_f",
                                 "调整图层\\tiaozhen_no", "调整图层\\tiaozhen_on", "调整图层\\tiaozhen_h",
                                 "调整图层\\mengban_no", "调整图层\\mengban_on", "调整图层\\mengban_h"};
        unsigned colour = 0x202080;
        for (const char* name : buttons) {
            WriteSolidBmp(std::string("res\\按钮\\") + name + ".bmp", name[0] == 's' || name[0] == 'z' ? 18 : 30, 26,
                          colour);
            colour += 0x080800;
        }
        WriteTemplateBmp("findpic\\属性对话框弹出按钮.bmp", 14, 12, 41);

        CreateDirectoryA(kRoot, nullptr);
        CreateDirectoryA((std::string(kRoot) + "\\截图").c_str(), nullptr);
        CreateDirectoryA((std::string(kRoot) + "\\截图\\vesk").c_str(), nullptr);
        CreateDirectoryA((std::string(kRoot) + "\\findpic").c_str(), nullptr);
        ASSERT_TRUE(WriteSolidBmp(Shot("3.曲线_RGB_compare.jpg"), 300, 200, kRgbShot));
        ASSERT_TRUE(WriteSolidBmp(Shot("3.曲线_绿_compare.jpg"), 300, 200, kGreenShot));
        ASSERT_TRUE(WriteSolidBmp(Shot("3.蒙版_compare.jpg"), 300, 200, kMaskShot));
        ASSERT_TRUE(WriteSolidBmp(Shot("渐变编辑器1_compare.jpg"), 250, 150, kGradientShot));
        savedDataDir_ = g_DataDir.Get();
        savedPagesFile_ = g_AdjustLayerIniPath.Get();
        g_DataDir = FullPath(kRoot).c_str();
        g_CourseIniSection = "vesk";
        g_AdjustLayerIniPath = FullPath(std::string(kRoot) + "\\findpic\\tiaozhengtuceng.ini").c_str();
        WritePrivateProfileStringA("vesk_3", "veskNUM", "3", g_AdjustLayerIniPath.Get());
        WritePrivateProfileStringA("vesk_3", "vesk1", "调整图层,3,曲线,RGB", g_AdjustLayerIniPath.Get());
        WritePrivateProfileStringA("vesk_3", "vesk2", "调整图层,3,曲线,绿,拖动曲线上的绿点", g_AdjustLayerIniPath.Get());
        WritePrivateProfileStringA("vesk_3", "vesk3", "调整图层,3,蒙版", g_AdjustLayerIniPath.Get());
        g_bGradientEditorOpen = 0;
        g_bAdjustAllPagesSeen = 0;

        ASSERT_TRUE(editor_.Start("adjust_picture",
                                  MainSection() +
                                      "[windows]\ncount=2\n"
                                      "0=OWL.FrameDrawer,属性,700,150,300,400,535353\n"
                                      "1=PSFloatC,渐变编辑器,300,600,300,200,404040,hidden\n"
                                      "[pictures]\ncount=1\n0=findpic\\属性对话框弹出按钮.bmp,900,155\n"));
        OverlayServices services;
        services.startAdjustTabGuide = [this](const CString& page) {
            started_.Add(std::string("tab ") + page.GetString());
        };
        services.startAdjustPageGuide = [this](const CString& previous, const CString& page) {
            started_.Add(std::string("page ") + previous.GetString() + "," + page.GetString());
        };
        savedServices_ = GetOverlayServices();
        SetOverlayServices(services);
        SetCursorPos(1100, 800);
    }
    void TearDown() override
    {
        Close();
        SetOverlayServices(savedServices_);
        g_bGradientEditorOpen = 0;
        g_DataDir = savedDataDir_;
        g_AdjustLayerIniPath = savedPagesFile_;
        PhotoshopScene::TearDown();
    }

    static std::string Shot(const char* name) { return std::string(kRoot) + "\\截图\\vesk\\" + name; }

    // Opens the picture as the runner does for step record 1 of section 3.
    HWND Open()
    {
        runner_ = std::thread([this] {
            CTheTurePic1 picture;
            picture.m_nAdjustIndex = 3;
            picture.m_strPageName = "RGB";
            picture.m_strPicPath = FullPath(Shot("3.曲线_RGB_compare.jpg")).c_str();
            picture.m_bMultiPanel = 1;
            result_ = picture.DoModal();
        });
        HWND dialog = nullptr;
        PumpClassLibraryUntil([&] {
            dialog = FindAdjustPicture();
            return dialog && WindowRectOf(dialog) == kDocked;
        }, 20000);
        return dialog;
    }
    // Closes it as the mouse hook does once every page was seen. Asked until
    // its thread ends, bounded: a picture still on its way (an Open that gave
    // up waiting) is closed once it shows, and a thread that never ends fails
    // the test rather than holding the run.
    void Close()
    {
        if (!runner_.joinable()) return;
        const bool ended = PumpClassLibraryUntil([&] {
            if (HWND dialog = FindAdjustPicture()) PostMessageA(dialog, WM_TEACHER_PICTURE_CLOSE, 0, 0);
            return result_.load() != -2;
        }, 20000);
        if (!ended) {
            ADD_FAILURE() << "the picture's thread did not end within 20 s of its close";
            runner_.detach();
            return;
        }
        runner_.join();
    }
    // The shot's colour fills the picture area of the docked window.
    bool Shows(unsigned rgb)
    {
        return PumpClassLibraryUntil([&] {
            ScreenArea screen(kDocked);
            return screen.At(kDocked.left + 150, kDocked.top + 120) == rgb;
        });
    }
    // A page chosen in the list, as the combo box reports it.
    void ChoosePage(HWND dialog, int index)
    {
        HWND list = GetDlgItem(dialog, 1020);
        SendMessageA(list, CB_SETCURSEL, index, 0);
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(1020, CBN_SELCHANGE), (LPARAM)list);
    }

    static constexpr const char* kRoot = "课程数据_调整图层";
    StartedGuides started_;
    OverlayServices savedServices_;
    std::thread runner_;
    std::atomic<INT_PTR> result_{-2};
    CString savedDataDir_, savedPagesFile_;
};

}  // namespace

TEST_F(AdjustPicture, DockedBesideThePanelWithItsPageList)
{
    HWND dialog = Open();
    ASSERT_NE(nullptr, dialog);
    ASSERT_EQ(kDocked, WindowRectOf(dialog)) << "left of the panel found by its pop-out button";
    EXPECT_TRUE(GetWindowLongA(dialog, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(1, g_bAdjustPicUntouched);
    ASSERT_TRUE(Shows(kRgbShot));
    // The bands are filled after the picture in the same paint: wait for them
    // as a person would see the finished window.
    const POINT bands[] = {{kDocked.left + 10, kDocked.top + 150},
                           {kDocked.right - 2, kDocked.top + 150},
                           {kDocked.left + 150, kDocked.bottom - 2}};
    PumpClassLibraryUntil([&] {
        ScreenArea screen(kDocked);
        for (const POINT& at : bands)
            if (screen.At(at.x, at.y) != kFrameRgb) return false;
        return true;
    });
    ScreenArea screen(kDocked);
    EXPECT_EQ(kFrameRgb, screen.At(bands[0].x, bands[0].y)) << "left band";
    EXPECT_EQ(kFrameRgb, screen.At(bands[1].x, bands[1].y)) << "right band";
    EXPECT_EQ(kFrameRgb, screen.At(bands[2].x, bands[2].y)) << "bottom band";

    // Both tabs (a record is the mask page), and the two pages with a screenshot.
    EXPECT_NE(nullptr, GetDlgItem(dialog, 1625));
    EXPECT_NE(nullptr, GetDlgItem(dialog, 1626));
    HWND list = GetDlgItem(dialog, 1020);
    ASSERT_EQ(2, SendMessageA(list, CB_GETCOUNT, 0, 0));
    char text[64] = "";
    SendMessageA(list, CB_GETLBTEXT, 0, (LPARAM)text);
    EXPECT_STREQ("RGB", text);
    SendMessageA(list, CB_GETLBTEXT, 1, (LPARAM)text);
    EXPECT_STREQ("绿", text);
    EXPECT_TRUE(IsWindowVisible(list));
    EXPECT_EQ(1, g_nAdjustPagesSeen);
    EXPECT_EQ(0, g_bAdjustAllPagesSeen);
    SaveScreenshot("adjust_picture", CRect(300, 100, 1040, 600));

    // Nobody has clicked for five seconds: the page list drops open.
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return SendMessageA(list, CB_GETDROPPEDSTATE, 0, 0) != 0; }, 15000));
    SaveScreenshot("adjust_picture_page_list", CRect(300, 100, 1040, 600));
    SendMessageA(list, CB_SHOWDROPDOWN, FALSE, 0);

    Close();
    EXPECT_EQ(IDOK, result_.load());
    EXPECT_EQ(0, g_bAdjustAllPagesSeen);
    EXPECT_EQ(0, g_nAdjustPagesSeen);
}

TEST_F(AdjustPicture, PagesAndTabsSwitchScreenshotsStartWorkersAndCountPagesSeen)
{
    HWND dialog = Open();
    ASSERT_NE(nullptr, dialog);
    ASSERT_TRUE(Shows(kRgbShot));

    // Before the learner's first click a page choice only changes the picture.
    ChoosePage(dialog, 1);
    ASSERT_TRUE(Shows(kGreenShot));
    EXPECT_TRUE(started_.Calls().empty());

    g_bAdjustPicUntouched = 0;  // as the mouse hook does on a click
    g_PageStepNumber = 0;
    ChoosePage(dialog, 0);
    ASSERT_TRUE(Shows(kRgbShot));
    ASSERT_EQ(1u, started_.Calls().size());
    EXPECT_EQ("page 绿,RGB", started_.Calls()[0]);
    EXPECT_EQ(3, g_PageStepNumber);
    EXPECT_STREQ("曲线#RGB", g_strYangShiName.Get());
    EXPECT_EQ(2, g_nAdjustPagesSeen);
    EXPECT_EQ(0, g_bAdjustAllPagesSeen);

    // The mask tab: its screenshot, the tab worker, and the last page seen.
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(1626, BN_CLICKED), (LPARAM)GetDlgItem(dialog, 1626));
    ASSERT_TRUE(Shows(kMaskShot));
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return started_.Calls().size() == 2; }));
    EXPECT_EQ("tab 蒙版", started_.Calls().back());
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return g_bAdjustAllPagesSeen == 1; }));
    EXPECT_EQ(3, g_nAdjustPagesSeen);

    // The seen pages carry their tick in the list.
    HWND list = GetDlgItem(dialog, 1020);
    EXPECT_TRUE(IsWindowVisible(list));
    SaveScreenshot("adjust_picture_mask_page", CRect(300, 100, 1040, 600));
}

TEST_F(AdjustPicture, CollapsesBehindThePanelAndComesOutOnHover)
{
    REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool");
    HWND dialog = Open();
    ASSERT_NE(nullptr, dialog);
    ASSERT_TRUE(Shows(kRgbShot));

    CRect button = WindowRectOf(GetDlgItem(dialog, 1623));
    ASSERT_EQ(kDocked.left + 1, button.left) << "at the window's left edge";
    LearnerInput("mousemove " + std::to_string(button.CenterPoint().x) + " " + std::to_string(button.CenterPoint().y) +
                 " click 1");
    // The next paint leaves an 18-pixel strip left of the panel's top.
    const CRect strip(700 - 18, 150 - 25, 700, 150 - 25 + 203);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return WindowRectOf(dialog) == strip; }, 10000))
        << WindowRectOf(dialog).left << "," << WindowRectOf(dialog).top << " " << WindowRectOf(dialog).Width();
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return ScreenArea(strip).At(strip.left + 8, strip.top + 20) == kFrameRgb; }))
        << "the strip is painted in the frame's blue";
    SaveScreenshot("adjust_picture_collapsed", CRect(300, 100, 1040, 600));

    // Just above the 22-pixel band the strip stays; inside it the picture comes out.
    const int bandTop = strip.top + strip.Height() / 2;
    SetCursorPos(strip.left + 9, bandTop - 2);
    PumpClassLibraryFor(500);
    EXPECT_EQ(strip, WindowRectOf(dialog));
    SetCursorPos(strip.left + 9, bandTop + 5);
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return WindowRectOf(dialog) == kDocked; }, 10000))
        << WindowRectOf(dialog).left << "," << WindowRectOf(dialog).top << " " << WindowRectOf(dialog).Width();
    SetCursorPos(1100, 800);
    EXPECT_TRUE(Shows(kRgbShot));
}

TEST_F(AdjustPicture, GradientEditorModeShowsTheConfirmingStepsScreenshot)
{
    const std::string script = FullPath(std::string(kRoot) + "\\vesk.ini");
    WritePrivateProfileStringA("vesk", "vesk6", "1,S_DI,确定,LB,渐变编辑器1", script.c_str());
    const CString savedScript = g_CourseIniPath.Get();
    g_CourseIniPath = script.c_str();
    g_CurrentStep = 4;

    HWND dialog = Open();
    ASSERT_NE(nullptr, dialog);
    // The gradient editor opens: the stand-in shows its window (another
    // process's window, shown from here as the editor itself would).
    ShowWindow(FindWindowA("PSFloatC", "渐变编辑器"), SW_SHOWNOACTIVATE);
    g_bGradientEditorOpen = 1;
    InvalidateRect(dialog, nullptr, TRUE);  // as the dialog watcher does
    // At the screen's left edge, level with the gradient editor; the shot plus 30 and 40.
    const CRect beside(0, 600, 280, 790);
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return WindowRectOf(dialog) == beside; }, 10000))
        << WindowRectOf(dialog).left << "," << WindowRectOf(dialog).top << " " << WindowRectOf(dialog).Width();
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return ScreenArea(beside).At(100, 700) == kGradientShot; }));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, 1623)));
    SaveScreenshot("adjust_picture_gradient_editor", CRect(0, 550, 640, 850));

    g_bGradientEditorOpen = 0;
    InvalidateRect(dialog, nullptr, TRUE);
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return WindowRectOf(dialog) == kDocked; }, 10000));
    g_CourseIniPath = savedScript;
}

TEST_F(AdjustPicture, NumberedMessages)
{
    HWND dialog = Open();
    ASSERT_NE(nullptr, dialog);
    // 1226 reloads the mask page only; on another page it changes nothing.
    EXPECT_EQ(1, SendMessageA(dialog, WM_ADJUST_PICTURE_RELOAD, 0, 0));
    InvalidateRect(dialog, nullptr, TRUE);
    EXPECT_TRUE(Shows(kRgbShot));
    // 1229 after the learner's first click: no effect, still answered.
    g_bAdjustPicUntouched = 0;
    EXPECT_EQ(1, SendMessageA(dialog, WM_ADJUST_PICTURE_REFRESH, 0, 0));
    EXPECT_EQ(1, SendMessageA(dialog, WM_TEACHER_PICTURE_CLOSE, 0, 0));
    runner_.join();
    EXPECT_EQ(IDOK, result_.load());
    EXPECT_EQ(nullptr, FindAdjustPicture());
}
