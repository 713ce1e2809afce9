// The guidance around Photoshop's documents, over the stand-in editor with
// the plug-in server and the learner's real mouse (xdotool): the close of the
// last document tab and its save question, the Window-menu sequence that
// docks floating documents into tabs (menus drawn in the editor's font, read
// by the plug-in's text search), and the canvas calibration with the teacher
// bar that a learner who took over uses to let the demonstration go on.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "bubble_placers.h"
#include "canvas_panels.h"
#include "click_guidance.h"
#include "globals.h"
#include "guide_stop.h"
#include "menu_frame/dia_rect_model.h"
#include "message_pump.h"
#include "mouse_hook.h"
#include "overlay_resource_ids.h"
#include "paint_manager.h"
#include "plugin_wrappers.h"
#include "runner_worker.h"
#include "scene_fixture.h"
#include "simulated_input.h"
#include "teacher_bar/teacher_bar.h"
#include "test_windows.h"
#include "ui_thread.h"

namespace {

const char kFont[] = "WenQuanYi Micro Hei";

CRect WindowRectOf(HWND wnd)
{
    CRect r;
    GetWindowRect(wnd, &r);
    return r;
}

std::string Number(int n) { return std::to_string(n); }

// The learner's click at the centre of a rectangle.
bool ClickCentreOf(const CRect& r)
{
    return LearnerInput("mousemove " + Number((r.left + r.right) / 2) + " " + Number((r.top + r.bottom) / 2) +
                        " click 1");
}

// A shown pop-up menu window, other than the one given.
HWND ShownMenu(HWND other = nullptr)
{
    HWND menu = nullptr;
    while ((menu = FindWindowExA(nullptr, menu, "#32768", nullptr)) != nullptr)
        if (menu != other && IsWindowVisible(menu)) return menu;
    return nullptr;
}

}  // namespace

// The stand-in editor with its scenario, the menu frame that the mouse hook
// hides under the learner's click, and silent prompts; records only (no
// bubble windows).
class DocumentGuidance : public PhotoshopScene {
protected:
    static void SetUpTestSuite()
    {
        PhotoshopScene::SetUpTestSuite();
        WriteTemplateBmp("findpic\\x_1.bmp", 16, 16, 71);
        s_Dictionary = FullPath("document_dict.txt");
        s_HaveDictionary = MakeTestDictionary(s_Dictionary, "窗口工作区排列在中浮动将所有内容合并到选项卡扩展功能");
    }
    void SetUp() override
    {
        PhotoshopScene::SetUp();
        SKIP_WITHOUT_PLUGIN();
        REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool for the learner's mouse");
        ResetGuideStop();
        g_VoiceOn = 0;
        g_HintsEnabled = 0;
        g_PromptPauseMs = 0;
        g_bRadio = 0;
        g_RedoStepRequest = 0;
        g_AppDir = ".";
        DeleteFileA(kTipRectIniPath);
        ASSERT_TRUE(frame_.Create(IDD_DIA_RECT_MODEL));
        frame_.ShowWindow(SW_HIDE);
        WarpCursor(5, 900);
        ASSERT_TRUE(InstallMouseHook());
    }
    void TearDown() override
    {
        RemoveMouseHook();
        RequestGuideStop();
        g_bRadio = 0;
        g_PromptPauseMs = 500;
        if (frame_.m_hWnd) frame_.DestroyWindow();
        PhotoshopScene::TearDown();
    }
    bool FrameShown() { return IsWindowVisible(frame_.m_hWnd) != FALSE; }
    CRect Frame() { return WindowRectOf(frame_.m_hWnd); }
    // Waits until the frame shows, inside the area when one is given.
    bool WaitForFrame(const CRect& inside = CRect())
    {
        return PumpClassLibraryUntil(
            [&] {
                if (!FrameShown()) return false;
                CRect f = Frame();
                return inside.IsRectEmpty() || (f.top >= inside.top - 4 && f.bottom <= inside.bottom + 4);
            },
            15000);
    }
    bool UseDictionary()
    {
        return s_HaveDictionary && SetDict(0, s_Dictionary.c_str()) == 1 && UseDict(0) == 1;
    }

    CDiaRectModel frame_;
    static std::string s_Dictionary;
    static bool s_HaveDictionary;
};

std::string DocumentGuidance::s_Dictionary;
bool DocumentGuidance::s_HaveDictionary = false;

// Two document tabs; closing the right one (saved) ends at once, closing the
// left one (unsaved) brings Photoshop's save question.
TEST_F(DocumentGuidance, TheLastTabIsClosedAndTheSaveQuestionAnsweredWithNo)
{
    std::string x1 = FullPath("findpic\\x_1.bmp");
    ASSERT_TRUE(editor_.Start("close_document",
                              MainSection() +
                                  "[pictures]\ncount=2\n0=" + x1 + ",300,40\n1=" + x1 + ",500,40\n"
                                  "[windows]\ncount=1\n0=#32770,Adobe Photoshop CS6 Extended,400,300,300,140,hidden\n"
                                  "[window0]\nbuttons=是|否|取消\ncloseon=是|否|取消\n"
                                  "[reactions]\ncount=2\n0=click 500 40 516 56: hide 1\n"
                                  "1=click 300 40 316 56: hide 0; front 0\n"));

    // The right tab: framed, the bubble beside it, then nothing to answer.
    {
        Worker worker([] { PromptCloseDocument(); });
        ASSERT_TRUE(WaitForFrame());
        CRect f = Frame();
        EXPECT_TRUE(f.PtInRect(CPoint(508, 48))) << "the last tab's button";
        TipRecord tip = ReadTipRectIni();
        EXPECT_STREQ("点击红框提示位置，关闭该文档", tip.str);
        EXPECT_STREQ("Vesk提示", tip.title);
        EXPECT_EQ(600, tip.x);
        EXPECT_EQ(140, tip.y);
        EXPECT_EQ(1, tip.type);
        PumpClassLibraryUntil([] { return false; }, 300);
        SaveScreenshot("guidance_close_document.bmp");
        EXPECT_FALSE(worker.Done()) << "it waits for the learner";
        ASSERT_TRUE(ClickCentreOf(f));
        EXPECT_TRUE(PumpClassLibraryUntil([&] { return worker.Done(); }, 15000));
        EXPECT_TRUE(editor_.WaitForLog("effect hide 1"));
        EXPECT_STREQ("点击红框提示位置，关闭该文档", ReadTipRectIni().str) << "no save question, no other bubble";
    }

    // The left tab is the last one now: its close asks to save.
    {
        Worker worker([] { PromptCloseDocument(); });
        ASSERT_TRUE(WaitForFrame());
        CRect f = Frame();
        EXPECT_TRUE(f.PtInRect(CPoint(308, 48))) << "the remaining tab";
        ASSERT_TRUE(ClickCentreOf(f));
        HWND ask = nullptr;
        ASSERT_TRUE(PumpClassLibraryUntil(
            [&] {
                ask = FindWindowA("#32770", "Adobe Photoshop CS6 Extended");
                return ask && IsWindowVisible(ask) && ReadTipRectIni().str == CString("点击否");
            },
            15000))
            << "the bubble points at the save question";
        CRect dialog = WindowRectOf(ask);
        TipRecord tip = ReadTipRectIni();
        EXPECT_EQ(dialog.right + 20, tip.x);
        EXPECT_EQ(dialog.top, tip.y);
        EXPECT_STREQ("Vesk提示", tip.title);
        PumpClassLibraryUntil([] { return false; }, 700);
        EXPECT_FALSE(worker.Done()) << "it waits until the question is answered";
        HWND no = FindWindowExA(ask, nullptr, "Button", "否");
        ASSERT_TRUE(no != nullptr);
        ASSERT_TRUE(ClickCentreOf(WindowRectOf(no)));
        EXPECT_TRUE(PumpClassLibraryUntil([&] { return worker.Done(); }, 15000));
        EXPECT_TRUE(editor_.WaitForLog("button 否 Adobe Photoshop CS6 Extended"));
    }

    // No tab left: nothing to guide.
    DWORD start = GetTickCount();
    PromptCloseDocument();
    EXPECT_LT(GetTickCount() - start, 10000u);
    EXPECT_FALSE(FrameShown());
}

// 窗口 > 排列 > 将所有内容合并到选项卡中 while a document floats: each entry is
// framed and the learner's click awaited; the opened menu is remembered.
class FloatingWindows : public DocumentGuidance {
protected:
    bool StartEditor(bool floating)
    {
        return editor_.Start("floating",
                             MainSection() + "menufont=" + kFont + "\nmenufontsize=16\n"
                                             "[texts]\ncount=1\n0=600,20,c5c5c5,16," + kFont + ",窗口\n"
                                             "[windows]\ncount=1\n0=OWL.DocumentWindow,未标题-1,200,300,400,300" +
                                 (floating ? "" : ",hidden") +
                                 "\n[reactions]\ncount=1\n"
                                 "0=click 590 10 670 50: menu 工作区|排列>在窗口中浮动,将所有内容合并到选项卡中|扩展功能\n");
    }
};

TEST_F(FloatingWindows, TheLearnerIsLedThroughTheWindowMenu)
{
    ASSERT_TRUE(UseDictionary()) << "no dictionary: imagematch_dictgen or the font is missing";
    ASSERT_TRUE(StartEditor(true));
    g_OpenMenuWnd = nullptr;
    Worker worker([] { FixFloatingWindows(); });

    ASSERT_TRUE(WaitForFrame(CRect(0, 0, 1, 60))) << "the menu title 窗口 is framed";
    CRect title = Frame();
    EXPECT_TRUE(title.left <= 600 && title.right >= 632) << title.left << ".." << title.right;
    ASSERT_TRUE(ClickCentreOf(title));

    HWND menu = nullptr;
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return (menu = ShownMenu()) != nullptr; }, 15000)) << "the Window menu opened";
    ASSERT_TRUE(WaitForFrame(WindowRectOf(menu))) << "排列 is framed in the menu";
    EXPECT_EQ(menu, g_OpenMenuWnd.load());
    PumpClassLibraryUntil([] { return false; }, 300);
    SaveScreenshot("guidance_floating_windows.bmp");
    ASSERT_TRUE(ClickCentreOf(Frame()));

    HWND submenu = nullptr;
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return (submenu = ShownMenu(menu)) != nullptr; }, 15000)) << "排列 opened";
    CRect sub = WindowRectOf(submenu);
    ASSERT_TRUE(PumpClassLibraryUntil(
        [&] {
            CRect f = Frame();
            return FrameShown() && f.left >= sub.left - 10 && f.left < sub.right && f.top >= sub.top + 20;
        },
        15000))
        << "the second entry of the submenu is framed";
    ASSERT_TRUE(ClickCentreOf(Frame()));

    EXPECT_TRUE(PumpClassLibraryUntil([&] { return worker.Done(); }, 15000));
    EXPECT_TRUE(editor_.WaitForLog("menu 2 将所有内容合并到选项卡中", 5000)) << "the command was chosen";
    EXPECT_EQ(nullptr, g_OpenMenuWnd.load());
}

TEST_F(FloatingWindows, NoFloatingDocumentOrNoWindowMenuNeedsNothing)
{
    ASSERT_TRUE(UseDictionary()) << "no dictionary: imagematch_dictgen or the font is missing";
    // Every document in its tab: nothing is framed.
    ASSERT_TRUE(StartEditor(false));
    FixFloatingWindows();
    EXPECT_FALSE(FrameShown());
    editor_.Stop();

    // A floating document but no Window menu on the screen: logged, left.
    ASSERT_TRUE(editor_.Start("floating_no_menu", MainSection() + "[windows]\ncount=1\n"
                                                                  "0=OWL.DocumentWindow,未标题-1,200,300,400,300\n"));
    FixFloatingWindows();
    EXPECT_FALSE(FrameShown());
    EXPECT_FALSE(editor_.LogHas("menu open"));
}

// The demonstration's measures of the canvas, and the bar with its play
// button once the learner has taken over.
TEST_F(DocumentGuidance, TheCanvasIsMeasuredAndTheBarOffersToPlayOnAfterATakeover)
{
    ASSERT_TRUE(editor_.Start("canvas", MainSection("535353") +
                                            "[windows]\ncount=1\n0=PSViewC,,100,80,800,600,282828\n"));
    g_PhotoshopRect = CRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    g_standard_x = g_standard_y = 0;
    g_ps_huabu_width = g_ps_huabu_height = 0;
    g_DemoMayRun = 1;
    {
        Worker worker([] { CalibrateCanvasOffset(); });
        EXPECT_TRUE(PumpClassLibraryUntil([&] { return worker.Done(); }, 30000));
    }
    EXPECT_EQ(100, g_standard_x.load());
    EXPECT_EQ(80, g_standard_y.load());
    EXPECT_EQ(800, g_ps_huabu_width.load());
    EXPECT_EQ(600, g_ps_huabu_height.load());
    EXPECT_EQ(nullptr, FindWindowA("XBWnd", nullptr)) << "no bar while the demonstration runs";

    // Taken over: the bar shows beside Photoshop's window with "播放".
    KiteLib::CPaintManagerUI::SetInstance(GetModuleHandleA(nullptr));
    KiteLib::CPaintManagerUI::SetResourcePath((ProgramFolder() + "\\Skin\\Player\\").c_str());
    ASSERT_TRUE(AttachUiThread());
    g_DemoMayRun = 0;
    g_TeacherBarShown = 0;
    CXBWnd* bar = CXBWnd::Instance();
    bar->m_strPlayOrPause = "暂停";
    {
        Worker worker([] { CalibrateCanvasOffset(); });
        EXPECT_TRUE(PumpClassLibraryUntil([&] { return worker.Done(); }, 30000));
    }
    // The bar is shown through the UI thread's queue: it runs once this thread pumps.
    HWND shown = nullptr;
    EXPECT_TRUE(PumpClassLibraryUntil([&] {
        shown = FindWindowA("XBWnd", nullptr);
        return shown != nullptr && IsWindowVisible(shown);
    }, 10000));
    ASSERT_TRUE(shown != nullptr);
    EXPECT_STREQ("播放", bar->m_strPlayOrPause);
    CRect r = WindowRectOf(shown);
    EXPECT_GT(r.left, GetSystemMetrics(SM_CXSCREEN) / 2) << "beside Photoshop's right edge";
    EXPECT_LE(r.right, GetSystemMetrics(SM_CXSCREEN) + 10);
    EXPECT_EQ(0, g_TeacherBarShown.load()) << "left to the bar's own buttons";
    PumpClassLibraryUntil([] { return false; }, 300);
    SaveScreenshot("guidance_calibrate_paused_bar.bmp");
    {
        Worker worker([] { HideXBWnd(); });
        PumpClassLibraryUntil([&] { return worker.Done(); }, 10000);
    }
    DetachUiThread();
    g_DemoMayRun = 1;
}
