// The step bubble over the stand-in editor, found by the plug-in: the
// novice-lesson button offered only while one document is open, and the
// learner's click on it handing over to the novice program (the stand-in
// login_noob.exe); "point at the dialog's OK" putting the bubble beside the
// editor's floating dialog; Escape pressed on the keyboard closing it.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "bring_photoshop.h"
#include "bubble/line_tip_wnd.h"
#include "control.h"
#include "globals.h"
#include "message_pump.h"
#include "overlay_services.h"
#include "paint_manager.h"
#include "prerequisite.h"
#include "scene_fixture.h"
#include "screen_capture.h"
#include "standin_client.h"
#include "task_bar.h"
#include "ui_thread.h"

using namespace KiteLib;

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

std::string ReadText(const std::string& path)
{
    std::string text;
    if (FILE* f = fopen(path.c_str(), "rb")) {
        char buf[1024];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
        fclose(f);
    }
    return text;
}

class BubbleOverEditor : public PhotoshopScene {
protected:
    static void SetUpTestSuite()
    {
        PhotoshopScene::SetUpTestSuite();
        CPaintManagerUI::SetResourcePath((ProgramFolder() + "\\Skin\\Player\\").c_str());
        WriteTemplateBmp("findpic\\x_1.bmp", 12, 12, 2);
        WriteTemplateBmp("findpic\\x_0.bmp", 12, 12, 1);
    }
    void SetUp() override
    {
        PhotoshopScene::SetUp();
        // The Escape case takes the keyboard by activation, which passes on
        // as the editor's windows close: an ended editor leaves none.
        editor_.EndAtStop(false);
        saved_ = GetOverlayServices();
        OverlayServices services;
        services.showRecoveryMessage = [this](HWND, const char* title, const char* text) {
            std::lock_guard<std::mutex> hold(lock_);
            asked_.push_back(std::string(title) + "|" + text);
            return boxAnswer_;
        };
        services.playVoicePrompt = [this](const CString& prompt) {
            std::lock_guard<std::mutex> hold(lock_);
            prompts_.push_back(prompt.GetString());
        };
        services.endForNoviceLesson = [this] { ended_ = true; };
        SetOverlayServices(services);
        g_NoobMode = 0;
        g_WaitNextStepButton = 0;
        g_StepBackEnabled = 1;
        SetCursorPos(2, GetSystemMetrics(SM_CYSCREEN) - 2);
    }
    void TearDown() override
    {
        if (HWND w = Bubble().GetHWND(); w && IsWindow(w)) ShowWindow(w, SW_HIDE);
        SetOverlayServices(saved_);
        g_NoobMode = 1;
        PhotoshopScene::TearDown();
    }

    static CLineTipWnd& Bubble() { return *CLineTipWnd::Instance(); }
    static bool Shown() { return PumpFrameworkUntil([] { return IsWindow(Bubble().GetHWND()) && IsWindowVisible(Bubble().GetHWND()); }); }
    static bool NoviceButtonVisible()
    {
        CControlUI* c = Bubble().m_Manager.FindControl("xiaobaibtn");
        return c && c->IsVisible();
    }
    static POINT CentreOf(const char* name)
    {
        RECT r = Bubble().m_Manager.FindControl(name)->GetPos();
        POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ClientToScreen(Bubble().GetHWND(), &p);
        return p;
    }
    std::vector<std::string> Asked()
    {
        std::lock_guard<std::mutex> hold(lock_);
        return asked_;
    }
    std::vector<std::string> Prompts()
    {
        std::lock_guard<std::mutex> hold(lock_);
        return prompts_;
    }

    OverlayServices saved_;
    std::mutex lock_;
    std::vector<std::string> asked_, prompts_;
    UINT boxAnswer_ = 2;
    std::atomic<bool> ended_{false};
};

std::string Pictures(const std::vector<std::string>& rows)
{
    std::string s = "[pictures]\ncount=" + std::to_string(rows.size()) + "\n";
    for (size_t i = 0; i < rows.size(); ++i) s += std::to_string(i) + "=" + rows[i] + "\n";
    return s;
}

TEST_F(BubbleOverEditor, NoviceButtonOfferedWithOneDocumentOpenAndTheLearnersClickHandsOver)
{
    SKIP_WITHOUT_PLUGIN();
    REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool");
    // The documents' tabs, told by their close buttons: none, one, two.
    ASSERT_TRUE(editor_.Start("novice", MainSection() +
                                            Pictures({"findpic\\x_1.bmp,300,40,hidden", "findpic\\x_0.bmp,500,40,hidden"}) +
                                            "[reactions]\ncount=3\n0=key 48: scene\n1=key 50: scene 0,1\n2=key 49: scene 0\n"));
    const struct {
        int key;
        const char* text;
        bool offered;
    } cases[] = {
        {48, "选择移动工具", false},  // no document
        {50, "选择移动工具", false},  // two documents
        {49, "点击确定按钮", false},  // no novice lesson for the text
        {49, "选择移动工具", true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(editor_.Trigger(c.key));
        Bubble().ShowAt(nullptr, 420, 320, 0, "步骤", c.text, 38);
        ASSERT_TRUE(Shown());
        const std::string what = std::string(c.text) + " key " + std::to_string(c.key);
        EXPECT_EQ(c.offered, Bubble().OffersNovice()) << what;
        EXPECT_EQ(c.offered, NoviceButtonVisible()) << what;
    }
    // The learner is asked and confirms; the novice program starts in the install folder.
    RECT r;
    GetWindowRect(Bubble().GetHWND(), &r);
    PumpFrameworkUntil([] { return false; }, 300);
    SaveScreenshot("line_tip_novice_button", r);
    const std::string install = ProgramFolder() + "\\noob_standin";
    ASSERT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((install + "\\login_noob.exe").c_str()));
    DeleteFileA((install + "\\noob_launch.txt").c_str());
    // The novice program is the one beside the program: here the stand-in's folder.
    struct AppDirBack {
        CString was = g_AppDir.Get();
        ~AppDirBack() { g_AppDir.Set(was); }
    } appDirBack;
    g_AppDir.Set(install.c_str());
    g_SnapshotDir.Set((ProgramFolder() + "\\" + SuiteFolderName() + "\\noob\\").c_str());
    boxAnswer_ = 1;
    const POINT button = CentreOf("xiaobaibtn");
    ASSERT_TRUE(LearnerInput("mousemove " + std::to_string(button.x) + " " + std::to_string(button.y) + " click 1"));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return ended_.load(); }, 20000)) << "the client ends for the novice lesson";
    ASSERT_EQ(1u, Asked().size());
    EXPECT_EQ("Vesk提示|Vesk引导将进入小白模式，当前课程会暂停演示，结束小白模式就会恢复到当前课程", Asked()[0]);
    ASSERT_TRUE(PumpFrameworkUntil([&] { return !ReadText(install + "\\noob_launch.txt").empty(); }, 20000));
    EXPECT_NE(std::string::npos, ReadText(install + "\\noob_launch.txt").find("35/1011/30/1017#第05课：移动工具#Noob"));
}

// A bubble shown while the editor holds the top of the screen stands above
// the editor's window, and Wine's task bar shows no button for it: it has an
// owner, hidden, and the shell gives owned windows none. As in the guide, the
// bubble is made on the registered UI thread, which alone has the owner.
TEST_F(BubbleOverEditor, TheBubbleStandsAboveTheEditorWithNoTaskBarButton)
{
    ASSERT_TRUE(AttachUiThread());
    struct Detach {
        ~Detach() { DetachUiThread(); }
    } detach;
    if (HWND made = Bubble().GetHWND(); made && IsWindow(made)) DestroyWindow(made);  // made before, unowned
    ASSERT_TRUE(editor_.Start("top", MainSection()));
    SetForegroundWindow(editor_.MainWindow());
    ASSERT_TRUE(PumpFrameworkUntil([&] { return GetForegroundWindow() == editor_.MainWindow(); }));
    const int buttons = TaskBarButtons();
    Bubble().ShowAt(nullptr, 420, 320, 0, "步骤", "选择移动工具", 38);
    ASSERT_TRUE(Shown());
    const HWND bubble = Bubble().GetHWND();
    const HWND owner = GetWindow(bubble, GW_OWNER);
    EXPECT_TRUE(owner && !IsWindowVisible(owner)) << "a hidden owner";
    EXPECT_EQ(editor_.MainWindow(), GetForegroundWindow()) << "the editor keeps the keyboard";
    RECT r;
    GetWindowRect(bubble, &r);
    const POINT centre = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    EXPECT_TRUE(PumpFrameworkUntil([&] { return GetAncestor(WindowFromPoint(centre), GA_ROOT) == bubble; }))
        << "the bubble above the editor";
    if (TaskBar()) {
        // An unowned window shown after the bubble gets its button: once it
        // is there, the bubble's would be too.
        HWND witness = CreateWindowExA(WS_EX_NOACTIVATE, "STATIC", "witness", WS_POPUP, 0, 0, 40, 40, nullptr,
                                       nullptr, nullptr, nullptr);
        ShowWindow(witness, SW_SHOWNOACTIVATE);
        EXPECT_TRUE(PumpFrameworkUntil([&] { return TaskBarButtons() > buttons; })) << "the witness's button";
        EXPECT_EQ(buttons + 1, TaskBarButtons()) << "one button: the witness's, none for the bubble";
        DestroyWindow(witness);
    }
    SaveScreenshot("line_tip_above_editor", RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
}

// The editor as a normal window with a caption, maximised: the guide brings
// it to the front, its client area fills the work area below its caption
// (within its frame), and a bubble over it stands whole above it.
TEST_F(BubbleOverEditor, TheMaximisedEditorWithACaptionComesInFrontUnderAWholeBubble)
{
    if (!TaskBar()) GTEST_SKIP() << "Wine draws a captioned window at once in its own desktop only";
    ASSERT_TRUE(editor_.Start("captioned", MainSection() + "caption=1\n"));
    const HWND main = editor_.MainWindow();
    EXPECT_TRUE(IsZoomed(main));
    EXPECT_EQ(WS_CAPTION, GetWindowLongA(main, GWL_STYLE) & WS_CAPTION);
    BringPhotoshopToFront();
    ASSERT_TRUE(PumpFrameworkUntil([&] { return GetForegroundWindow() == main; }));
    RECT work, client;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    GetClientRect(main, &client);
    MapWindowPoints(main, nullptr, (POINT*)&client, 2);
    RECT clientInWork;
    EXPECT_TRUE(IntersectRect(&clientInWork, &client, &work) && EqualRect(&clientInWork, &client))
        << "the client area inside the work area";
    EXPECT_LT(work.top, client.top) << "the caption above the client area";
    EXPECT_GE(client.right - client.left, work.right - work.left - 16) << "the client area as wide as the screen, less the frame";
    Bubble().ShowAt(nullptr, 420, 320, 0, "步骤", "选择移动工具", 38);
    ASSERT_TRUE(Shown());
    RECT r, inWork;
    GetWindowRect(Bubble().GetHWND(), &r);
    EXPECT_TRUE(IntersectRect(&inWork, &r, &work) && EqualRect(&inWork, &r)) << "the bubble whole in the work area";
    const POINT centre = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    EXPECT_TRUE(PumpFrameworkUntil([&] { return GetAncestor(WindowFromPoint(centre), GA_ROOT) == Bubble().GetHWND(); }))
        << "the bubble above the editor";
    SaveScreenshot("line_tip_above_captioned_editor",
                   RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
}

TEST_F(BubbleOverEditor, PointAtDialogOkPutsTheBubbleBesideTheEditorsFloatingDialog)
{
    ASSERT_TRUE(editor_.Start("dialog", MainSection() + "[windows]\ncount=1\n0=PSFloatC,图层样式,300,200,400,500,535353\n"));
    Bubble().ShowAt(nullptr, 50, 60, 0, "步骤", "设置投影", 38);
    ASSERT_TRUE(Shown());
    SendMessageA(Bubble().GetHWND(), WM_POINT_AT_DIALOG_OK, 0, 0);
    RECT r;
    GetWindowRect(Bubble().GetHWND(), &r);
    EXPECT_EQ(700, r.left) << "at the dialog's right edge";
    EXPECT_EQ(300, r.top) << "100 pixels below its top";
    EXPECT_EQ(2, Bubble().Direction());
    EXPECT_STREQ("点击确定按钮", (const char*)Bubble().Text());
    const std::vector<std::string> prompts = Prompts();
    ASSERT_EQ(1u, prompts.size());
    EXPECT_EQ("点击确定按钮", prompts[0]);

    // Without the dialog the bubble stays where it is; the prompt is still spoken.
    editor_.Stop();
    Bubble().ShowAt(nullptr, 50, 60, 0, "步骤", "设置投影", 38);
    SendMessageA(Bubble().GetHWND(), WM_POINT_AT_DIALOG_OK, 0, 0);
    GetWindowRect(Bubble().GetHWND(), &r);
    EXPECT_EQ(50, r.left);
    EXPECT_EQ(2u, Prompts().size());
}

TEST_F(BubbleOverEditor, EscapeOnTheKeyboardClosesTheBubbleAndTheNextShowBuildsItAgain)
{
    REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool");
    Bubble().ShowAt(nullptr, 300, 250, 0, "步骤", "按下Esc", 38);
    ASSERT_TRUE(Shown());
    const HWND first = Bubble().GetHWND();
    // Shown activated, the bubble has the keyboard: the learner presses Escape.
    ASSERT_TRUE(LearnerInput("mousemove 500 270 sleep 0.2 key Escape"));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return !IsWindow(first); }, 15000));
    Bubble().ShowAt(nullptr, 310, 260, 1, "步骤", "再次显示", 38);
    ASSERT_TRUE(Shown());
    EXPECT_NE(first, Bubble().GetHWND());
    EXPECT_EQ(1, Bubble().Direction());
}

}  // namespace
