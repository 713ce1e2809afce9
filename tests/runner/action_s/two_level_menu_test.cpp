// Two-level menu steps ("2S|S", "2S|S|TS") over the stand-in editor's real
// pop-up menus, run through the per-step preamble and the dispatch on a
// thread of their own as the runner runs them. This thread is the UI thread:
// it owns the menu frame, the step bubble and the mouse hook, and plays the
// learner with xdotool. The 图像 menu opens at the learner's click on its
// title, as the previous step of the lesson has it clicked:
//
//     调整 >  |  ----  |  模式 > 位图, 灰度, RGB颜色  |  复制
//
// 灰度 brings the message "信息" (扔掉 brings Photoshop's own dialog with
// 确定), RGB颜色 Photoshop's dialog without 确定, 位图 nothing.
//
// Wine keeps a menu's items in the process that made it, so the items'
// rectangles are measured by the editor (GetMenuItemRect there), the answer
// the system gives any process on Windows.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bubble/line_tip_wnd.h"
#include "bubble_placers.h"
#include "click_guidance.h"
#include "display_scale.h"
#include "globals.h"
#include "guide_stop.h"
#include "loop/lesson_runner.h"
#include "client_log.h"
#include "menu_frame/dia_rect_model.h"
#include "menu_frame/frame_shapes.h"
#include "menu_list.h"
#include "message_pump.h"
#include "mouse_hook.h"
#include "overlay_access.h"
#include "overlay_resource_ids.h"
#include "paint_manager.h"
#include "plugin_wrappers.h"
#include "popup_menus.h"
#include "loop/runner_states.h"
#include "runner_step_scene.h"
#include "idioms/scale_shifts.h"
#include "scene_fixture.h"
#include "prompt_recorder.h"
#include "screen_capture.h"
#include "simulated_input.h"
#include "standin_menu_measure.h"
#include "action_s/two_level_menu.h"
#include "ui_thread.h"
#include "voice_playback.h"
#include "fixture_files.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {
const char kFont[] = "WenQuanYi Micro Hei";
const int kTitleX = 120, kTitleY = 25;  // the learner's click on the menu title; the menu opens there
const int kModePosition = 2;            // 模式 in 图像, the separator counted
const int kGreyPosition = 1;            // 灰度 in 模式

// The steps of the lesson (indexes); each menu step follows the step that
// opens 图像, whose field 2 names the menu.
const int kFirstStep = 0;       // 模式|灰度 as the lesson's first step: nothing before it
const int kGreyStep = 2;        // 模式|灰度
const int kRgbStep = 4;         // 2S|S|TS, 模式|RGB颜色
const int kBitmapStep = 6;      // 模式|位图
const int kUnlistedStep = 8;    // 变换|灰度: 变换 is not in the menu list
const int kNoSubmenuStep = 10;  // 复制|灰度: 复制 opens no submenu
const int kCopyPosition = 3;    // 复制 in 图像

const char kLesson[] = "[vesk]\r\n"
                       "vesk1=M,2S|S,模式|灰度\r\n"
                       "vesk2=M,S,图像\r\n"
                       "vesk3=M,2S|S,模式|灰度\r\n"
                       "vesk4=M,S,图像\r\n"
                       "vesk5=M,2S|S|TS,模式|RGB颜色\r\n"
                       "vesk6=M,S,图像\r\n"
                       "vesk7=M,2S|S,模式|位图\r\n"
                       "vesk8=M,S,图像\r\n"
                       "vesk9=M,2S|S,变换|灰度\r\n"
                       "vesk10=M,S,图像\r\n"
                       "vesk11=M,2S|S,复制|灰度\r\n"
                       "veskNUM=11\r\n";

const char kMenuList[] = "[图像]\r\n0=调整\r\n1=\r\n2=模式\r\n3=复制\r\n"
                         "[调整]\r\n0=亮度\r\n1=色阶\r\n"
                         "[模式]\r\n0=位图\r\n1=灰度\r\n2=RGB颜色\r\n";

std::string Number(long n) { return std::to_string(n); }

CRect WindowRectOf(HWND wnd)
{
    CRect r;
    GetWindowRect(wnd, &r);
    return r;
}

POINT CentreOf(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

bool PointerTo(POINT p, bool click = false)
{
    return LearnerInput("mousemove " + Number(p.x) + " " + Number(p.y) + (click ? " click 1" : ""));
}

// The shown pop-up menu windows, the one in front first.
std::vector<HWND> ShownMenus()
{
    std::vector<HWND> menus;
    HWND menu = nullptr;
    while ((menu = FindWindowExA(nullptr, menu, "#32768", nullptr)) != nullptr)
        if (IsWindowVisible(menu)) menus.push_back(menu);
    return menus;
}


using Prompts = std::vector<std::string>;

double MsSince(const LARGE_INTEGER& start)
{
    LARGE_INTEGER now, f;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&f);
    return (now.QuadPart - start.QuadPart) * 1000.0 / f.QuadPart;
}

LARGE_INTEGER Now()
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now;
}

}  // namespace

class TwoLevelMenuSteps : public RunnerStepScene {
protected:
    static void SetUpTestSuite()
    {
        RunnerStepScene::SetUpTestSuite();
        s_Dictionary = FullPath("menu_dialogs_dict.txt");
        s_HaveDictionary = MakeTestDictionary(s_Dictionary, "确定不拼合取消扔掉");
    }

    void SetUp() override
    {
        RunnerStepScene::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(s_HaveDictionary && SetDict(0, s_Dictionary.c_str()) == 1 && UseDict(0) == 1)
            << "no dictionary: imagematch_dictgen or the font is missing";
        WriteFileBytes("lesson.ini", kLesson);
        WriteFileBytes("MenuList.ini", kMenuList);
        LoadMenuList();
        g_UserDataDir = folder_.c_str();
        g_VoiceOn = 1;  // the prompts go to the test's recorder
        g_VoicePack = 0;
        g_DemoMayRun = 1;
        g_OpenMenuWnd = nullptr;
        g_DisplayScalePercent = 100.0;
        previousVoice_ = SetVoiceDevice(&voice_);
        previousMeasure_ = SetMenuItemMeasure(&measure_);
        WarpCursor(5, 1000);
        runner_.step_count = 11;
    }

    void TearDown() override
    {
        RunnerStepScene::TearDown();  // the step's thread has ended when it returns
        if (previousMeasure_) SetMenuItemMeasure(previousMeasure_);
        if (previousVoice_) SetVoiceDevice(previousVoice_);
        g_OpenMenuWnd = nullptr;
        g_KeepTipOnClick = 0;
        g_VoiceOn = 0;
        g_DisplayScalePercent = 100.0;
    }

    // The editor with the 图像 menu behind its title, the message "信息" and
    // Photoshop's two dialogs; more reactions may follow. greyEffects: what
    // the command 灰度 does.
    bool StartEditor(const std::string& moreReactions = "", int moreCount = 0,
                     const std::string& greyEffects = "front 0")
    {
        return editor_.Start(
            "two_level_menu",
            MainSection() + "menufont=" + kFont + "\nmenufontsize=16\n"
            "[windows]\ncount=3\n"
            "0=#32770,信息,420,300,300,110,hidden\n"
            "1=#32770,Adobe Photoshop CS6 Extended,440,330,340,110,hidden\n"
            "2=#32770,Adobe Photoshop CS6 Extended,440,330,340,110,hidden\n"
            "[window0]\nbuttons=扔掉|取消\ncloseon=扔掉|取消\nlook=editor\n"
            "[window1]\nbuttons=确定|不拼合|取消\ncloseon=确定|不拼合|取消\nlook=editor\n"
            "[window2]\nbuttons=不拼合|取消\ncloseon=不拼合|取消\nlook=editor\n"
            "[reactions]\ncount=" + Number(4 + moreCount) + "\n"
            "0=click 100 10 160 40: menu 调整>亮度,色阶|-|模式>位图,灰度,RGB颜色|复制\n"
            "1=command 灰度: " + greyEffects + "\n"
            "2=button 扔掉: front 1\n"
            "3=command RGB颜色: front 2\n" + moreReactions);
    }

    // The learner opens 图像, as the step before has them do.
    bool OpenImageMenu()
    {
        if (!PointerTo({kTitleX, kTitleY}, true)) return false;
        return PumpClassLibraryUntil([&] { return ShownMenus().size() == 1; }, 15000);
    }
    bool MenusClosed() { return PumpClassLibraryUntil([&] { return ShownMenus().empty(); }, 15000); }

    // The frame's place over a menu item, as the shape-0 record of the item's
    // rectangle moved down by the DPI offset puts it.
    static CRect FrameOver(const RECT& item, int dpiOffset)
    {
        const int x = item.left + 6;
        return FramePlacement(MakeRectIni(x, item.top + dpiOffset, (item.right + 10) - x, item.bottom - item.top, 0),
                              g_LayerRowMetrics[0], g_LayerRowMetrics[3]);
    }
    // Waits until the frame stands over the item of the menu in that window.
    bool WaitFrameOver(HWND menuWindow, int position, RECT& item, int dpiOffset = 0)
    {
        return PumpClassLibraryUntil(
            [&] {
                HMENU menu = PopupMenuOf(menuWindow);
                return menu && editor_.MenuItemRect(menu, position, item) && FrameShown() &&
                       Frame() == FrameOver(item, dpiOffset);
            },
            15000);
    }
    // The parent framed in the open menu: its item's rectangle.
    bool WaitParentFramed(RECT& item, int dpiOffset = 0)
    {
        std::vector<HWND> menus = ShownMenus();
        return menus.size() == 1 && WaitFrameOver(menus[0], kModePosition, item, dpiOffset) &&
               (bool)WaitTip("选择【模式】");
    }
    // The learner rests the pointer on the framed parent: the submenu opens
    // and its item is framed.
    bool RestOnParentUntilItemFramed(const RECT& parent, RECT& item, const char* tip = "点击【灰度】",
                                     int position = kGreyPosition)
    {
        if (!PointerTo(CentreOf(parent))) return false;
        HWND submenu = nullptr;
        if (!PumpClassLibraryUntil([&] {
                std::vector<HWND> menus = ShownMenus();
                submenu = menus.size() == 2 ? menus[0] : nullptr;
                return submenu != nullptr;
            }, 15000))
            return false;
        return WaitFrameOver(submenu, position, item) && (bool)WaitTip(tip);
    }
    // The learner clicks the framed item: the command runs.
    bool ClickItem(const RECT& item, const char* command)
    {
        return PointerTo(CentreOf(item), true) && editor_.WaitForLog(std::string("menu ") + command, 15000);
    }
    // The editor's dialog of that title once it shows (one at a time here).
    HWND Dialog(const char* title)
    {
        HWND dialog = nullptr;
        PumpClassLibraryUntil([&] { return (dialog = FindShownWindow("#32770", title)) != nullptr; }, 15000);
        return dialog;
    }
    bool ClickButton(HWND dialog, const char* text)
    {
        HWND button = FindWindowExA(dialog, nullptr, "Button", text);
        return button && PointerTo(CentreOf(WindowRectOf(button)), true);
    }

    // The pointer rests a while where the learner left it: the step must go on waiting.
    bool StillWaiting(DWORD ms)
    {
        PumpClassLibraryFor(ms);
        return !done_.load();
    }
    // The step has said this prompt: it is waiting for the learner now (the
    // learner hears it before answering).
    bool Said(const char* prompt)
    {
        return PumpClassLibraryUntil([&] {
            for (const std::string& p : voice_.Spoken())
                if (p == prompt) return true;
            return false;
        }, 10000);
    }
    // The prompts spoken so far become these (they follow the bubble).
    ::testing::AssertionResult Spoken(const Prompts& prompts)
    {
        if (PumpClassLibraryUntil([&] { return voice_.Spoken() == prompts; }, 10000))
            return ::testing::AssertionSuccess();
        ::testing::AssertionResult failure = ::testing::AssertionFailure();
        failure << "spoken:";
        for (const std::string& p : voice_.Spoken()) failure << " \"" << p << "\"";
        return failure;
    }

    void Screenshot(const char* name) { SaveScreenshot(name, CRect(0, 0, 1280, 600)); }

    SpokenPromptRecorder voice_;
    StandinMenuMeasure measure_{editor_};
    VoiceDevice* previousVoice_ = nullptr;
    MenuItemMeasure* previousMeasure_ = nullptr;
    static std::string s_Dictionary;
    static bool s_HaveDictionary;
};

std::string TwoLevelMenuSteps::s_Dictionary;
bool TwoLevelMenuSteps::s_HaveDictionary = false;

TEST(TwoLevelMenuDpi, OffsetOfTheFramesByDisplayScale)
{
    const struct {
        DWORD dpi;
        int offset;
    } cases[] = {{96, 0}, {120, 4}, {144, 8}, {192, 17}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        EXPECT_EQ(c.offset, MenuFrameDpiOffset(DisplayScaleForDpi(c.dpi)));
    }
    EXPECT_EQ(0, MenuFrameDpiOffset(101.0)) << "up to 101 % the frames stay";
    EXPECT_EQ(0, MenuFrameDpiOffset(101.5)) << "(101.5 x 1.041666 - 100) x 0.16 is below 1";
}

// The whole step in guided mode: the parent framed, the learner's pointer
// resting on it opens the submenu and frames the item; a pointer on another
// item changes nothing; the click on the item runs the command; "信息" and
// Photoshop's dialog are guided until the learner answers them.
TEST_F(TwoLevelMenuSteps, GuidedLearnerSelectsTheParentClicksTheItemAndAnswersTheDialogs)
{
    ASSERT_TRUE(StartEditor());
    ASSERT_TRUE(OpenImageMenu());
    // A menu window remembered from an earlier menu that has closed since.
    HWND closed = CreateWindowExA(0, "#32770", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    DestroyWindow(closed);
    g_OpenMenuWnd = closed;

    const LARGE_INTEGER started = Now();
    StartStep(kGreyStep);
    RECT parent;
    ASSERT_TRUE(WaitParentFramed(parent)) << "模式 is framed in the open menu";
    const double toFirstFrame = MsSince(started);
    EXPECT_EQ(ShownMenus()[0], g_OpenMenuWnd.load()) << "the open menu is remembered";
    TipRecord tip = ReadTipRectIni();
    EXPECT_EQ(parent.right + 50, tip.x);
    EXPECT_EQ(parent.top, tip.y);
    EXPECT_STREQ("Vesk提示", tip.title);
    EXPECT_TRUE(Spoken({"选择", "模式"}));
    PumpClassLibraryFor(300);
    Screenshot("runner_menu_parent_framed");
    EXPECT_TRUE(StillWaiting(800)) << "it waits for the learner's pointer";

    voice_.Clear();
    const LARGE_INTEGER rested = Now();
    RECT item;
    ASSERT_TRUE(RestOnParentUntilItemFramed(parent, item)) << "灰度 is framed in the submenu";
    const double toSecondFrame = MsSince(rested);
    tip = ReadTipRectIni();
    EXPECT_EQ(item.right + 50, tip.x);
    EXPECT_EQ(item.top, tip.y);
    EXPECT_TRUE(Spoken({"点击", "灰度"}));
    PumpClassLibraryFor(300);
    Screenshot("runner_menu_item_framed");

    // The pointer on another item of the submenu: nothing happens.
    ASSERT_TRUE(PointerTo({(item.left + item.right) / 2, item.top - 10}));
    EXPECT_TRUE(StillWaiting(1200));
    EXPECT_TRUE(FrameShown()) << "the item stays framed";
    EXPECT_FALSE(editor_.LogHas("menu 2 ")) << "no command yet";

    voice_.Clear();
    ASSERT_TRUE(ClickItem(item, "3 灰度")) << "the learner's click runs 灰度";
    HWND message = Dialog("信息");
    ASSERT_TRUE(message);
    ASSERT_TRUE(WaitTip("点击扔掉按钮")) << "the bubble points at the message's button";
    EXPECT_EQ(22, ReadTipRectIni().type);
    EXPECT_EQ(nullptr, g_OpenMenuWnd.load()) << "the menus are forgotten after the click";
    PumpClassLibraryFor(300);
    Screenshot("runner_menu_discard_message");

    ASSERT_TRUE(Said("点击扔掉按钮"));
    ASSERT_TRUE(ClickButton(message, "扔掉"));
    HWND photoshop = Dialog("Adobe Photoshop CS6 Extended");
    ASSERT_TRUE(photoshop);
    ASSERT_TRUE(WaitTip("点击确定按钮")) << "Photoshop's dialog has 确定";
    const CRect dialog = WindowRectOf(photoshop);
    tip = ReadTipRectIni();
    EXPECT_EQ(dialog.right, tip.x);
    EXPECT_EQ(dialog.bottom - 30, tip.y);
    EXPECT_EQ(1, g_KeepTipOnClick.load()) << "the learner's clicks in the dialog leave the bubble";
    // The editor takes a moment to take the answered message off the screen.
    const CRect answeredMessage = WindowRectOf(message);
    PumpClassLibraryUntil([&] {
        VARIANT x, y;
        return FindStrFast(answeredMessage.left, answeredMessage.top, answeredMessage.right, answeredMessage.bottom,
                           "扔掉", "c5c5c5-505050", 1.0, &x, &y) < 0;
    }, 5000);
    Screenshot("runner_menu_photoshop_dialog");
    EXPECT_TRUE(StillWaiting(500));

    // When the dialog goes, seen from a thread of its own (this one may be
    // held by the window system while it hides the bubble).
    LARGE_INTEGER gone = {};
    std::thread watch([&] {
        for (DWORD start = GetTickCount(); IsWindowVisible(photoshop) && GetTickCount() - start < 30000;) Sleep(2);
        gone = Now();
    });
    ASSERT_TRUE(Said("点击确定按钮"));
    ASSERT_TRUE(ClickButton(photoshop, "确定"));
    const bool ended = Finished();
    watch.join();
    ASSERT_TRUE(ended) << "answering the dialog ends the step";
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    const double toEnd = (endedAt_.QuadPart - gone.QuadPart) * 1000.0 / f.QuadPart;
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(kGreyStep, runner_.step_index);
    EXPECT_TRUE(Spoken({"点击扔掉按钮", "点击确定按钮"}));
    EXPECT_TRUE(editor_.LogHas("button 确定 Adobe Photoshop CS6 Extended"));
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return !BubbleShown(); })) << "the bubble goes with the dialog";
    // The waits for the learner's pointer, click and answers are the
    // learner's time, not the runner's, whatever their polls cost: at least
    // the two stretches the test held still above.
    EXPECT_GE(waits_.learnerUs / 1000, 800u + 1200u);
    // The step's own time, beyond its pauses (600 ms before the first frame,
    // 500 ms before the submenu is looked at, 500 ms after the dialog) and
    // the test's own polling: from the step's start (the preamble included),
    // from the learner's pointer, from the answered dialog's going.
    printf("[ benchmark ] to the first frame %.0f ms (pauses 600), pointer to the second frame %.0f ms "
           "(pauses 500, poll up to 150), dialog gone to the end %.0f ms (pause 500, poll 10)\n",
           toFirstFrame, toSecondFrame, toEnd);
}

// A click outside the open menus closes them before the framed item was
// clicked: the step does not go on; the previous step opens the menu again.
TEST_F(TwoLevelMenuSteps, ClickElsewhereRunsThePreviousStepAgain)
{
    ASSERT_TRUE(StartEditor());
    ASSERT_TRUE(OpenImageMenu());
    StartStep(kGreyStep);
    RECT parent, item;
    ASSERT_TRUE(WaitParentFramed(parent));
    ASSERT_TRUE(RestOnParentUntilItemFramed(parent, item));
    ASSERT_TRUE(PointerTo({700, 700}, true));
    ASSERT_TRUE(Finished());
    // The menus close from the submenu up: the step sees them gone, or first
    // the parent alone in front (the learner's move to another of its items)
    // and then none. Either way the step before runs next.
    if (end_ == RunnerState::RedoStep) {
        EXPECT_EQ(kGreyStep - 1, runner_.step_index);
        EXPECT_EQ(kGreyStep - 1, g_CurrentStep.load());
    } else {
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_EQ(kGreyStep - 1, runner_.step_index + 1) << "the step index before the next step's";
    }
    EXPECT_EQ(nullptr, g_OpenMenuWnd.load());
    EXPECT_FALSE(editor_.LogHas("menu 3 灰度"));
}

// Escape while the parent is framed closes the menu: the previous step runs
// again and opens it.
TEST_F(TwoLevelMenuSteps, EscapeWhileTheParentIsFramedRunsThePreviousStepAgain)
{
    ASSERT_TRUE(StartEditor());
    ASSERT_TRUE(OpenImageMenu());
    StartStep(kGreyStep);
    RECT parent;
    ASSERT_TRUE(WaitParentFramed(parent));
    ASSERT_TRUE(LearnerKeysTo(editor_.MainWindow(), "key Escape"));
    ASSERT_TRUE(editor_.WaitForLog("menu cancel", 15000));
    ASSERT_TRUE(Finished());
    EXPECT_EQ(RunnerState::RedoStep, end_);
    EXPECT_EQ(kGreyStep - 1, runner_.step_index);
    EXPECT_EQ(kGreyStep - 1, g_CurrentStep.load());
    EXPECT_EQ(nullptr, g_OpenMenuWnd.load());
}

// Without the menu or the parent the step goes back (BackStep): the next-step
// head then runs the step before, or the first step again at the lesson's
// start. Nothing is framed.
TEST_F(TwoLevelMenuSteps, NoMenuOrParentGoesBackToTheStepBefore)
{
    ASSERT_TRUE(StartEditor());
    const struct {
        const char* what;
        int step;
        bool menuOpen;
        int leftIndex;  // step_index for the next-step head
    } cases[] = {
        {"no menu open", kGreyStep, false, kGreyStep - 2},
        {"the parent is not in the menu list", kUnlistedStep, true, kUnlistedStep - 2},
        {"the first step has no step before it", kFirstStep, true, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.menuOpen && ShownMenus().empty()) {
            ASSERT_TRUE(OpenImageMenu());
        }
        StartStep(c.step);
        ASSERT_TRUE(Finished());
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_EQ(c.leftIndex, runner_.step_index);
        EXPECT_FALSE(FrameShown());
        EXPECT_EQ(nullptr, g_OpenMenuWnd.load());
    }
    ASSERT_TRUE(LearnerKeysTo(editor_.MainWindow(), "key Escape"));
    EXPECT_TRUE(MenusClosed());
}

namespace {

// The learner's display setting in the test prefix's registry; put back as
// it was when the test ends.
class AppliedDpiSetting {
public:
    AppliedDpiSetting()
    {
        HKEY key;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, kKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return;
        DWORD size = sizeof saved_;
        had_ = RegQueryValueExA(key, "AppliedDPI", nullptr, nullptr, (BYTE*)&saved_, &size) == ERROR_SUCCESS;
        RegCloseKey(key);
    }
    ~AppliedDpiSetting()
    {
        HKEY key;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, kKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
        if (had_)
            RegSetValueExA(key, "AppliedDPI", 0, REG_DWORD, (const BYTE*)&saved_, sizeof saved_);
        else
            RegDeleteValueA(key, "AppliedDPI");
        RegCloseKey(key);
    }
    bool Set(DWORD dpi)
    {
        HKEY key;
        if (RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
            ERROR_SUCCESS)
            return false;
        const bool set = RegSetValueExA(key, "AppliedDPI", 0, REG_DWORD, (const BYTE*)&dpi, sizeof dpi) == ERROR_SUCCESS;
        RegCloseKey(key);
        return set;
    }

private:
    static constexpr const char* kKey = "Control Panel\\Desktop\\WindowMetrics";
    bool had_ = false;
    DWORD saved_ = 0;
};

}  // namespace

// At 120 DPI (the learner's registry) the frames stand 4 px lower than at 96;
// the bubble's point stays.
TEST_F(TwoLevelMenuSteps, At120DpiTheFrameStandsFourPixelsLower)
{
    ASSERT_TRUE(StartEditor());
    AppliedDpiSetting setting;
    RECT at96 = {}, at120 = {};
    TipRecord tip96, tip120;
    for (DWORD dpi : {96u, 120u}) {
        SCOPED_TRACE(dpi);
        ASSERT_TRUE(setting.Set(dpi));
        GetAppliedDpi();  // as the main window does when it starts
        ASSERT_TRUE(OpenImageMenu());
        StartStep(kGreyStep);
        RECT parent;
        ASSERT_TRUE(WaitParentFramed(parent, dpi == 96 ? 0 : 4));
        (dpi == 96 ? at96 : at120) = Frame();
        (dpi == 96 ? tip96 : tip120) = ReadTipRectIni();
        if (dpi == 120) {
            PumpClassLibraryFor(300);
            Screenshot("runner_menu_parent_framed_120dpi");
        }
        ASSERT_TRUE(LearnerKeysTo(editor_.MainWindow(), "key Escape"));
        ASSERT_TRUE(Finished());
        ASSERT_TRUE(MenusClosed());
    }
    EXPECT_EQ(at96.top + 4, at120.top);
    EXPECT_EQ(at96.bottom + 4, at120.bottom);
    EXPECT_EQ(at96.left, at120.left);
    EXPECT_EQ(at96.right, at120.right);
    EXPECT_EQ(tip96.x, tip120.x);
    EXPECT_EQ(tip96.y, tip120.y);
}

// In a teacher demonstration the step frames, speaks and waits the same way
// (nothing is demonstrated); "信息" is guided, Photoshop's dialog is not.
// Here "信息" goes without the learner's click (answered from the keyboard,
// say: the editor hides it a few seconds later and brings Photoshop's dialog):
// the bubble, which no click closed, goes with the message.
TEST_F(TwoLevelMenuSteps, DemonstrationWaitsForTheLearnerAndLeavesPhotoshopsDialogAlone)
{
    g_bRadio = 1;
    ASSERT_TRUE(StartEditor("", 0, "front 0; busy 4000; hidewin 0; front 1"));
    ASSERT_TRUE(OpenImageMenu());
    editor_.ClearLog();
    StartStep(kGreyStep);
    RECT parent, item;
    ASSERT_TRUE(WaitParentFramed(parent));
    POINT before, after;
    ::GetCursorPos(&before);
    EXPECT_TRUE(StillWaiting(1500)) << "nothing is demonstrated: it waits for the learner";
    ::GetCursorPos(&after);
    EXPECT_TRUE(before.x == after.x && before.y == after.y) << "the runner moved no pointer";
    EXPECT_TRUE(FrameShown());
    ASSERT_TRUE(RestOnParentUntilItemFramed(parent, item));
    EXPECT_TRUE(StillWaiting(1000));
    EXPECT_EQ(2u, ShownMenus().size()) << "the submenu stays open";
    ASSERT_TRUE(ClickItem(item, "3 灰度"));
    HWND message = Dialog("信息");
    ASSERT_TRUE(message);
    ASSERT_TRUE(WaitTip("点击扔掉按钮")) << "the message is guided in both modes";

    ASSERT_TRUE(Finished()) << "the step ends without waiting for Photoshop's dialog";
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_FALSE(IsWindowVisible(message));
    HWND photoshop = Dialog("Adobe Photoshop CS6 Extended");
    EXPECT_TRUE(photoshop) << "Photoshop's dialog is up, not guided";
    EXPECT_STREQ("点击扔掉按钮", ReadTipRectIni().str) << "no bubble for it";
    EXPECT_EQ(0, g_KeepTipOnClick.load());
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return !BubbleShown(); })) << "the bubble went with the message";
    EXPECT_TRUE(Spoken({"选择", "模式", "点击", "灰度", "点击扔掉按钮"}));
}

// What follows the command in guided mode: Photoshop's dialog without 确定 is
// guided to 不拼合; no dialog at all ends the step (Photoshop's main window in
// front names the program in its title, and is no dialog).
TEST_F(TwoLevelMenuSteps, GuidedDialogAfterTheCommandByItsButtons)
{
    ASSERT_TRUE(StartEditor());
    const struct {
        const char* what;
        int step;
        const char* tip;
        int position;
        const char* command;
        const char* answer;  // the button the learner clicks; null: no dialog
        const char* item;
        Prompts prompts;
    } cases[] = {
        {"Photoshop's dialog without 确定", kRgbStep, "点击【RGB颜色】", 2, "menu 4 RGB颜色", "不拼合", "RGB颜色",
         {"点击", "不拼合", "按钮"}},
        {"no dialog", kBitmapStep, "点击【位图】", 0, "menu 2 位图", nullptr, "位图", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(OpenImageMenu());
        voice_.Clear();
        StartStep(c.step);
        RECT parent, item;
        ASSERT_TRUE(WaitParentFramed(parent));
        ASSERT_TRUE(RestOnParentUntilItemFramed(parent, item, c.tip, c.position));
        ASSERT_TRUE(Spoken({"选择", "模式", "点击", c.item}));
        voice_.Clear();
        ASSERT_TRUE(PointerTo(CentreOf(item), true));
        ASSERT_TRUE(editor_.WaitForLog(c.command, 15000));
        if (c.answer) {
            HWND dialog = Dialog("Adobe Photoshop CS6 Extended");
            ASSERT_TRUE(dialog);
            ASSERT_TRUE(WaitTip("点击不拼合按钮"));
            PumpClassLibraryFor(300);
            Screenshot("runner_menu_photoshop_dialog_no_ok");
            EXPECT_TRUE(StillWaiting(500));
            ASSERT_TRUE(Said("按钮"));
            ASSERT_TRUE(ClickButton(dialog, c.answer));
        }
        ASSERT_TRUE(Finished());
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_EQ(c.step, runner_.step_index);
        EXPECT_TRUE(Spoken(c.prompts));
    }
}

// The program's stop ends the step in each of its waits for the learner.
TEST_F(TwoLevelMenuSteps, StopEndsEveryWait)
{
    const struct {
        const char* what;
        int stage;  // 0 parent framed, 1 item framed, 2 Photoshop's dialog guided
    } cases[] = {{"the parent framed", 0}, {"the item framed", 1}, {"Photoshop's dialog guided", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetGuideStop();
        ASSERT_TRUE(StartEditor());
        ASSERT_TRUE(OpenImageMenu());
        StartStep(kGreyStep);
        RECT parent, item;
        ASSERT_TRUE(WaitParentFramed(parent));
        if (c.stage >= 1) {
            ASSERT_TRUE(RestOnParentUntilItemFramed(parent, item));
        }
        if (c.stage >= 2) {
            ASSERT_TRUE(ClickItem(item, "3 灰度"));
            HWND message = Dialog("信息");
            ASSERT_TRUE(message && WaitTip("点击扔掉按钮"));
            ASSERT_TRUE(Said("点击扔掉按钮"));
            ASSERT_TRUE(ClickButton(message, "扔掉"));
            ASSERT_TRUE(WaitTip("点击确定按钮"));
        }
        EXPECT_TRUE(StillWaiting(500));
        RequestGuideStop();
        ASSERT_TRUE(Finished(5000)) << "the stop ends the wait";
        EXPECT_EQ(RunnerState::Stopped, end_);
        editor_.Stop();
    }
}

// A redo request ends each wait for the learner's pointer or click.
TEST_F(TwoLevelMenuSteps, RedoEndsEveryWait)
{
    ASSERT_TRUE(StartEditor());
    for (bool itemFramed : {false, true}) {
        SCOPED_TRACE(itemFramed ? "the item framed" : "the parent framed");
        ASSERT_TRUE(OpenImageMenu());
        StartStep(kGreyStep);
        RECT parent, item;
        ASSERT_TRUE(WaitParentFramed(parent));
        if (itemFramed) {
            ASSERT_TRUE(RestOnParentUntilItemFramed(parent, item));
        }
        g_RedoStepRequest = 1;
        const bool ended = Finished(5000);
        g_RedoStepRequest = 0;
        ASSERT_TRUE(ended) << "the redo ends the wait";
        EXPECT_EQ(RunnerState::RedoStep, end_);
        ASSERT_TRUE(LearnerKeysTo(editor_.MainWindow(), "key Escape key Escape"));
        ASSERT_TRUE(MenusClosed());
    }
}

// A parent whose submenu never comes to the front (the editor's 复制 opens
// none) under the learner's resting pointer: the step starts over a few
// times, then ends through the common tail with one line in the log.
TEST_F(TwoLevelMenuSteps, SubmenuNeverInFrontEndsTheStepAfterAFewPasses)
{
    ASSERT_TRUE(StartEditor());
    ASSERT_TRUE(OpenImageMenu());
    const std::streamoff logBefore = ClientLogSize();
    StartStep(kNoSubmenuStep);
    RECT parent;
    ASSERT_TRUE(WaitFrameOver(ShownMenus()[0], kCopyPosition, parent));
    ASSERT_TRUE(PointerTo(CentreOf(parent)));
    ASSERT_TRUE(Finished(30000)) << ClientLogSince(logBefore);
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    const std::string log = ClientLogSince(logBefore);
    EXPECT_NE(std::string::npos, log.find("the submenu was not in front in 5 passes; the step ends")) << log;
    EXPECT_FALSE(FrameShown());
    EXPECT_EQ(nullptr, g_OpenMenuWnd.load());
    ASSERT_TRUE(LearnerKeysTo(editor_.MainWindow(), "key Escape"));
    EXPECT_TRUE(MenusClosed());
}

// A Photoshop too busy to answer for its menu (here the editor's thread
// sleeps in the menu's loop) does not hold the step: the question is given
// up after its bound, logged, and the step goes back as without a menu.
TEST_F(TwoLevelMenuSteps, MenuThatDoesNotAnswerDoesNotHoldTheStep)
{
    ASSERT_TRUE(StartEditor("4=menuidle: busy 10000\n", 1));
    const std::streamoff logBefore = ClientLogSize();
    ASSERT_TRUE(OpenImageMenu());
    ASSERT_TRUE(editor_.WaitForLog("menu idle", 15000));
    StartStep(kGreyStep);
    ASSERT_TRUE(Finished(15000));
    EXPECT_FALSE(editor_.LogHas("effect busy")) << "the step ended while the editor was still busy";
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(kGreyStep - 2, runner_.step_index);
    EXPECT_NE(std::string::npos, ClientLogSince(logBefore).find("did not tell its menu"));
    EXPECT_TRUE(editor_.WaitForLog("effect busy", 20000));
}
