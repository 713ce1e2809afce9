// The main bar's small windows from the product's skin folder (Skin\Player,
// after main.xml's shared styles, as the guide client loads them), driven by
// the learner's real mouse and keys: the lesson mode chooser and its flags,
// the recovery prompt and its "don't remind me" file, the teacher screenshot
// viewer (placed, slid out and back, fed through the main bar's message) and
// the skin picker's broadcast. Screenshots of each are kept.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "button/button.h"
#include "container/container.h"
#include "control.h"
#include "dialogs/mode_wnd.h"
#include "dialogs/msg_wnd.h"
#include "dialogs/recovery_snap_wnd.h"
#include "dialogs/screenshot_wnd.h"
#include "dialogs/skin_frame.h"
#include "globals.h"
#include "guide_skin.h"
#include "main_bar_messages.h"
#include "modal_dialog_run.h"
#include "option/option.h"
#include "prerequisite.h"
#include "screen_capture.h"
#include "tab/tab_layout.h"

using namespace KiteLib;

namespace {

class BarDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool");
        ASSERT_TRUE(UseGuideSkin()) << "Skin\\Player\\main.xml cannot be read";
    }
    static bool Selected(ModalDialogRun& run, const char* name)
    {
        auto* option = dynamic_cast<COptionUI*>(run.Control(name));
        return option && option->IsSelected();
    }
    static RECT WindowRect(HWND window)
    {
        RECT rc;
        GetWindowRect(window, &rc);
        return rc;
    }
};

// ---- Lesson mode chooser ---------------------------------------------------

void OpenModeChooser(ModalDialogRun& run)
{
    ASSERT_TRUE(run.Start("ModeWnd", [] {
        ShowModeChooser(nullptr, "模式选择", "");
        return 0u;
    }));
}

TEST_F(BarDialogs, ModeChooserShowsTheCurrentModeAndNeverMemoriseMode)
{
    const struct {
        int radio, hints;
        const char* shown;
    } cases[] = {{0, 1, "op_yindao"}, {0, 0, "op_yindao"}, {1, 1, "op_youtishi"}, {1, 0, "op_wutishi"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        g_bRadio = c.radio;
        g_HintsEnabled = c.hints;
        ModalDialogRun run;
        OpenModeChooser(run);
        for (const char* option : {"op_yindao", "op_youtishi", "op_wutishi", "op_moji"})
            EXPECT_EQ(strcmp(option, c.shown) == 0, Selected(run, option)) << option;
        EXPECT_EQ(run.Text("MessageTitle"), "模式选择");
        ASSERT_TRUE(run.Key("Escape"));
        UINT result = 99;
        ASSERT_TRUE(run.Ended(&result));
        EXPECT_EQ(c.radio, g_bRadio.load()) << "opening and closing changes nothing";
        EXPECT_EQ(c.hints, g_HintsEnabled.load());
    }
}

TEST_F(BarDialogs, ModeChooserTakesEachClickAtOnceAndKeepsItWhenClosed)
{
    g_bRadio = 0;
    g_HintsEnabled = 1;
    ModalDialogRun run;
    OpenModeChooser(run);
    RECT rc = WindowRect(run.Window());
    EXPECT_EQ(370, rc.right - rc.left);
    EXPECT_EQ(190, rc.bottom - rc.top);
    // The learner's clicks and the flags after each: guided mode leaves the hints as they are.
    const struct {
        const char* option;
        int radio, hints;
    } clicks[] = {{"op_wutishi", 1, 0}, {"op_yindao", 0, 0}, {"op_youtishi", 1, 1},
                  {"op_moji", 0, 0},    {"op_moji", 0, 0},   {"op_youtishi", 1, 1}};
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.option);
        ASSERT_TRUE(run.Click(c.option));
        EXPECT_TRUE(PumpUntil([&] { return g_bRadio == c.radio && g_HintsEnabled == c.hints; }, 10000))
            << g_bRadio.load() << "," << g_HintsEnabled.load();
        EXPECT_TRUE(PumpUntil([&] { return Selected(run, c.option); }, 5000));
        EXPECT_TRUE(IsWindow(run.Window())) << "the chooser stays open";
    }
    PumpFor(300);
    SaveScreenshot("mode_chooser", WindowRect(run.Window()));
    // Cancel restores nothing: the last click holds.
    ASSERT_TRUE(run.Click("cancel_btn"));
    UINT result = 99;
    ASSERT_TRUE(run.Ended(&result));
    EXPECT_EQ(1, g_bRadio.load());
    EXPECT_EQ(1, g_HintsEnabled.load());

    // The next opening shows that choice; confirm and the close button only close.
    for (const char* way : {"confirm_btn", "closebtn"}) {
        SCOPED_TRACE(way);
        ModalDialogRun again;
        OpenModeChooser(again);
        EXPECT_TRUE(Selected(again, "op_youtishi"));
        ASSERT_TRUE(again.Click(way));
        ASSERT_TRUE(again.Ended(&result));
    }
    g_bRadio = 0;
    g_HintsEnabled = 1;
}

TEST(LessonModeChoiceTest, OptionsMapOntoTheTwoFlags)
{
    const struct {
        const char* name;
        int radio, hints;
    } cases[] = {{"op_yindao", 0, -1}, {"OP_YOUTISHI", 1, 1}, {"op_wutishi", 1, 0}, {"op_moji", 0, 0}};
    for (const auto& c : cases) {
        const LessonModeChoice* choice = FindLessonModeChoice(c.name);
        ASSERT_NE(nullptr, choice) << c.name;
        EXPECT_EQ(c.radio, choice->radio) << c.name;
        EXPECT_EQ(c.hints, choice->hints) << c.name;
    }
    EXPECT_EQ(nullptr, FindLessonModeChoice("op_shijing"));
    EXPECT_EQ(nullptr, FindLessonModeChoice("confirm_btn"));
}

// ---- Recovery prompt -------------------------------------------------------

const char kStepBackAdvice[] = "下次需要返回历史步骤，任何时间点都可以通过快捷键：Ctrl+Alt+Z 返回上一步。";

std::string AdviceValue()
{
    char value[16] = "";
    GetPrivateProfileStringA("lishi", "lishi", "", value, sizeof value, kAdviceIniPath);
    return value;
}

TEST(RecoveryTextTest, TheTextIsSpreadOverLinesOfFortyBytes)
{
    const struct {
        std::string text;
        int count;
        size_t lengths[3];
    } cases[] = {
        {std::string(40, 'a'), 1, {40, 0, 0}},
        {std::string(41, 'a'), 2, {40, 1, 0}},
        {std::string(79, 'a'), 2, {40, 39, 0}},
        {std::string(80, 'a'), 3, {40, 40, 0}},
        {std::string(130, 'a'), 3, {40, 40, 50}},
        // 73 bytes: the cut after byte 40 falls between two characters.
        {kStepBackAdvice, 2, {40, 33, 0}},
        // A character straddling byte 40 goes whole to the next line.
        {std::string(39, 'x') + "汉字", 2, {39, 4, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        MessageLines lines = SplitMessageLines(c.text.c_str(), 40);
        EXPECT_EQ(c.count, lines.count);
        std::string joined;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(c.lengths[i], (size_t)lines.line[i].GetLength()) << i;
            joined += lines.line[i].GetString();
        }
        EXPECT_EQ(c.text, joined);
    }
}

TEST_F(BarDialogs, RecoveryPromptFromTheMainBarShowsTheShortcutAdvice)
{
    DeleteFileA(kAdviceIniPath);
    ModalDialogRun run;
    ASSERT_TRUE(run.Start("RecoverySnapWnd", [] { return ShowRecoveryPrompt(nullptr, "Vesk - 提示", ""); }));
    EXPECT_EQ(run.Text("MessageTitle"), "Vesk - 提示");
    EXPECT_EQ(run.Text("MessageText1"), "下次需要返回历史步骤，任何时间点都可以通");
    EXPECT_EQ(run.Text("MessageText2"), "过快捷键：Ctrl+Alt+Z 返回上一步。");
    EXPECT_EQ(run.Text("MessageText3"), "");
    EXPECT_FALSE(Selected(run, "op_jizhu"));
    EXPECT_TRUE(GetWindowLongA(run.Window(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    PumpFor(300);
    SaveScreenshot("recovery_prompt", WindowRect(run.Window()));
    // Confirmed without the tick: nothing is recorded.
    ASSERT_TRUE(run.Click("confirm_btn"));
    UINT result = 99;
    ASSERT_TRUE(run.Ended(&result));
    EXPECT_EQ(1u, result);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(kAdviceIniPath));
}

TEST_F(BarDialogs, RecoveryPromptRecordsTheWishOnlyWhenTickedAndConfirmed)
{
    const char kNoviceWarning[] = "Vesk引导将进入小白模式，当前课程会暂停演示，结束小白模式就会恢复到当前课程";
    const struct {
        const char* way;
        UINT result;
        const char* recorded;
    } cases[] = {{"cancel_btn", 2, ""}, {"closebtn", 2, ""}, {"Escape", 2, ""}, {"confirm_btn", 1, "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        DeleteFileA(kAdviceIniPath);
        ModalDialogRun run;
        ASSERT_TRUE(run.Start("RecoverySnapWnd", [&] { return ShowRecoveryPrompt(nullptr, "Vesk提示", kNoviceWarning); }));
        EXPECT_EQ(run.Text("MessageText1"), "Vesk引导将进入小白模式，当前课程会暂停演");
        EXPECT_EQ(run.Text("MessageText2"), "示，结束小白模式就会恢复到当前课程");
        ASSERT_TRUE(run.Click("op_jizhu"));
        ASSERT_TRUE(PumpUntil([&] { return Selected(run, "op_jizhu"); }, 5000));
        ASSERT_TRUE(c.way[0] == 'E' ? run.Key(c.way) : run.Click(c.way));
        UINT result = 99;
        ASSERT_TRUE(run.Ended(&result));
        EXPECT_EQ(c.result, result);
        EXPECT_EQ(c.recorded, AdviceValue());
    }
    DeleteFileA(kAdviceIniPath);
}

// ---- Teacher screenshot viewer ---------------------------------------------

TEST(ScreenshotHintsTest, FieldThreeLeavesOutTheConfirmHint)
{
    const std::vector<CString> withConfirm = {"参照屏幕左侧老师截屏", "", "设置红框标注参数", "", "然后点确定按钮"};
    const std::vector<CString> withoutConfirm = {"参照屏幕左侧老师截屏", "", "设置红框标注参数"};
    EXPECT_EQ(withoutConfirm, ScreenshotHintPrompts("3"));
    for (const char* field : {"", "0", "33", " 3"}) EXPECT_EQ(withConfirm, ScreenshotHintPrompts(field)) << field;
}

// A 24-bit BMP of the size, a red frame on white, as a teacher's screenshot.
void WriteTeacherPicture(const char* path, int w, int h)
{
    const int stride = (w * 3 + 3) & ~3;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof info;
    info.biWidth = w;
    info.biHeight = h;
    info.biPlanes = 1;
    info.biBitCount = 24;
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + stride * h;
    std::vector<BYTE> pixels(stride * h, 0xFF);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool frame = (x >= 40 && x < 200 && (y == 40 || y == 41 || y == 120 || y == 121)) ||
                               (y >= 40 && y < 122 && (x == 40 || x == 41 || x == 198 || x == 199));
            if (frame) {
                BYTE* p = &pixels[y * stride + x * 3];
                p[0] = 0x20, p[1] = 0x20, p[2] = 0xE0;
            }
        }
    HANDLE out = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(out, &file, sizeof file, &written, nullptr);
    WriteFile(out, &info, sizeof info, &written, nullptr);
    WriteFile(out, pixels.data(), (DWORD)pixels.size(), &written, nullptr);
    CloseHandle(out);
}

std::string FullPath(const char* name)
{
    char full[MAX_PATH] = "";
    GetFullPathNameA(name, MAX_PATH, full, nullptr);
    return full;
}

class ScreenshotViewer : public BarDialogs {
protected:
    void SetUp() override
    {
        BarDialogs::SetUp();
        g_VoiceOn = 0;  // the hints are not heard here
        picture_ = FullPath("teacher_shot.bmp");
        WriteTeacherPicture(picture_.c_str(), 400, 300);
    }
    void TearDown() override
    {
        DeleteFileA(picture_.c_str());
        g_LastScreenShotPath = "";
        g_VoiceOn = 1;
    }
    void Open(ModalDialogRun& run, const std::string& path)
    {
        ASSERT_TRUE(run.Start("ScreenShotWnd", [=] { return ShowTeacherScreenshot("参照老师截屏", path.c_str()); }));
    }
    static int LabelWidth(ModalDialogRun& run) { return run.Control("image")->GetFixedWidth(); }
    std::string picture_;
};

TEST_F(ScreenshotViewer, ShowsThePictureDockedLeftAndSlidesOutAndBack)
{
    ModalDialogRun run;
    Open(run, picture_);
    const HWND viewer = run.Window();
    const int top = GetSystemMetrics(SM_CYFULLSCREEN) / 3 + 100;
    EXPECT_TRUE(PumpUntil([&] { return WindowRect(viewer).left == 0 && WindowRect(viewer).top == top; }, 5000));
    RECT rc = WindowRect(viewer);
    EXPECT_EQ(424, rc.right - rc.left);
    EXPECT_EQ(350, rc.bottom - rc.top);
    EXPECT_EQ(400, LabelWidth(run));
    EXPECT_EQ(300, run.Control("image")->GetFixedHeight());
    EXPECT_EQ(run.Text("MessageTitle"), "参照老师截屏");
    EXPECT_EQ(picture_, std::string(g_LastScreenShotPath.GetString()));
    EXPECT_TRUE(GetWindowLongA(viewer, GWL_EXSTYLE) & WS_EX_TOPMOST);
    PumpFor(400);
    SaveScreenshot("screenshot_viewer", WindowRect(viewer));
    // The frame's red reaches the screen.
    ScreenArea seen(WindowRect(viewer));
    EXPECT_GT(seen.Count(0xE02020, WindowRect(viewer)), 300);

    // Slid out 5 pixels a step until 10 pixels are left, the other button offered.
    ASSERT_TRUE(run.Visible("yinbtn"));
    ASSERT_TRUE(run.Click("yinbtn"));
    // The dialog runs on a thread of its own: the two buttons swap one after the other.
    ASSERT_TRUE(PumpUntil([&] { return run.Visible("zhanbtn") && !run.Visible("yinbtn"); }, 15000));
    EXPECT_EQ(-415, WindowRect(viewer).left);
    EXPECT_EQ(9, WindowRect(viewer).right);
    ASSERT_TRUE(PumpUntil([&] { return !IsRectEmpty(&run.Control("zhanbtn")->GetPos()); }, 5000));
    ASSERT_TRUE(run.Click("zhanbtn"));
    ASSERT_TRUE(PumpUntil([&] { return run.Visible("yinbtn") && !run.Visible("zhanbtn"); }, 15000));
    EXPECT_EQ(0, WindowRect(viewer).left);

    ASSERT_TRUE(run.Click("closebtn"));
    UINT result = 99;
    ASSERT_TRUE(run.Ended(&result));
    EXPECT_EQ(0u, result);
}

TEST_F(ScreenshotViewer, AMissingPictureShowsTheLastOneAndABadOneMovesNothing)
{
    // Nothing shown yet: the skin's size, centred.
    {
        ModalDialogRun run;
        Open(run, FullPath("no_such_shot.png"));
        RECT rc = WindowRect(run.Window());
        EXPECT_EQ(465, rc.right - rc.left);
        EXPECT_EQ(380, rc.bottom - rc.top);
        EXPECT_NE(0, rc.left);
        EXPECT_TRUE(g_LastScreenShotPath.IsEmpty());
        ASSERT_TRUE(run.Click("closebtn"));
        UINT result = 99;
        ASSERT_TRUE(run.Ended(&result));
    }
    // A picture, then a missing one: the second viewer shows the first picture.
    for (const std::string& path : {picture_, FullPath("no_such_shot.png")}) {
        ModalDialogRun run;
        Open(run, path);
        EXPECT_EQ(0, WindowRect(run.Window()).left);
        EXPECT_EQ(400, LabelWidth(run));
        ASSERT_TRUE(run.Click("closebtn"));
        UINT result = 99;
        ASSERT_TRUE(run.Ended(&result));
    }
    // A file that is no picture: the window keeps its skin size and place.
    const std::string bad = FullPath("bad_shot.png");
    HANDLE out = CreateFileA(bad.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(out, "not a picture", 13, &written, nullptr);
    CloseHandle(out);
    {
        ModalDialogRun run;
        Open(run, bad);
        RECT rc = WindowRect(run.Window());
        EXPECT_EQ(465, rc.right - rc.left);
        EXPECT_NE(0, rc.left);
        EXPECT_EQ(436, LabelWidth(run)) << "the label keeps the skin's size";
        ASSERT_TRUE(run.Click("closebtn"));
        UINT result = 99;
        ASSERT_TRUE(run.Ended(&result));
    }
    DeleteFileA(bad.c_str());
}

// A stand-in for the main bar on a thread of its own: it answers the viewer
// request as the bar does, with the texts' registration checked.
class ViewerBar {
public:
    ViewerBar()
    {
        thread_ = CreateThread(nullptr, 0, Run, this, 0, nullptr);
        PumpUntil([&] { return window_ != nullptr; }, 10000);
    }
    ~ViewerBar()
    {
        PostMessageA(window_, WM_CLOSE, 0, 0);
        WaitForSingleObject(thread_, 10000);
        CloseHandle(thread_);
    }
    HWND Handle() const { return window_; }
    static LONG shown;

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_SHOW_SCREENSHOT) {
            CString title, path;
            if (TakeRegisteredTextPair(message, wParam, lParam, title, path)) {
                ++shown;
                ShowTeacherScreenshot(title, path);
            }
            return 0;
        }
        if (message == WM_CLOSE) PostQuitMessage(0);
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    static DWORD WINAPI Run(LPVOID self)
    {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = Proc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "MainWnd";
        RegisterClassA(&windowClass);
        HWND window = CreateWindowExA(0, "MainWnd", "Lumora", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        static_cast<ViewerBar*>(self)->window_ = window;
        MSG msg;
        while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
        DestroyWindow(window);
        return 0;
    }
    HANDLE thread_ = nullptr;
    HWND volatile window_ = nullptr;
};
LONG ViewerBar::shown = 0;

TEST_F(ScreenshotViewer, TheMainBarOpensItForOurOwnRequestsOnly)
{
    ViewerBar bar;
    ASSERT_TRUE(bar.Handle());
    ViewerBar::shown = 0;
    // A request from another program: its pointers mean nothing here.
    static char forgedTitle[] = "x";
    SendMessageA(bar.Handle(), WM_SHOW_SCREENSHOT, (WPARAM)forgedTitle, (LPARAM)picture_.c_str());
    EXPECT_EQ(0, ViewerBar::shown);
    EXPECT_FALSE(FindWindowA("ScreenShotWnd", nullptr));

    ModalDialogRun run;
    const std::string path = picture_;
    ASSERT_TRUE(run.Start("ScreenShotWnd", [path] { return (UINT)SendScreenshotMessage("老师截屏", path.c_str()); }));
    EXPECT_EQ(1, ViewerBar::shown);
    EXPECT_EQ(run.Text("MessageTitle"), "老师截屏");
    EXPECT_EQ(400, LabelWidth(run));
    ASSERT_TRUE(run.Click("closebtn"));
    UINT sent = 99;
    ASSERT_TRUE(run.Ended(&sent));
    EXPECT_EQ((UINT)TRUE, sent) << "the request returns once the learner closed the viewer";
}

// ---- Skin picker -----------------------------------------------------------

class RecordingReceiver : public SkinChangedReceiver {
public:
    int Receive(SkinChangedParam param) override
    {
        picks.push_back(param);
        return 0;
    }
    std::vector<SkinChangedParam> picks;
};

TEST_F(BarDialogs, SkinPickerHangsUnderItsButtonAndBroadcastsEachPick)
{
    // The owner: a plain window with a 30 x 24 "button" at its right end.
    HWND owner = CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "", WS_POPUP, 300, 100, 400, 60, nullptr, nullptr, nullptr,
                                 nullptr);
    ShowWindow(owner, SW_SHOWNOACTIVATE);
    CButtonUI anchor;
    anchor.SetPos(RECT{360, 10, 390, 34});

    RecordingReceiver first, second;
    GetSkinChangedObserver()->AddReceiver(&first);
    GetSkinChangedObserver()->AddReceiver(&second);

    new CSkinFrame(owner, &anchor);
    HWND picker = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (picker = FindWindowA("UISkinFrame", "skinframe")) && IsWindowVisible(picker); },
                          10000));
    RECT rc = WindowRect(picker);
    EXPECT_EQ(300 + 390, rc.right) << "right edges aligned";
    EXPECT_EQ(100 + 34, rc.top) << "under the button";
    EXPECT_EQ(162, rc.right - rc.left);
    EXPECT_EQ(136, rc.bottom - rc.top);
    EXPECT_TRUE(GetWindowLongA(picker, GWL_EXSTYLE) & WS_EX_NOACTIVATE);

    PumpFor(300);
    SaveScreenshot("skin_picker", rc);

    // The learner's clicks on the picker's buttons.
    auto* frame = dynamic_cast<CSkinFrame*>(reinterpret_cast<CWindowWnd*>(GetWindowLongPtrA(picker, GWLP_USERDATA)));
    ASSERT_NE(nullptr, frame);
    auto* pages = dynamic_cast<CTabLayoutUI*>(frame->m_Manager.FindControl("skin_tab"));
    ASSERT_NE(nullptr, pages);
    auto click = [&](CControlUI* control) {
        RECT r = control->GetPos();
        POINT p = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ClientToScreen(picker, &p);
        return LearnerInput("mousemove " + std::to_string(p.x) + " " + std::to_string(p.y) + " click 1");
    };
    auto tile = [&](int page, int index) {
        return static_cast<CContainerUI*>(pages->GetItemAt(page))->GetItemAt(index);
    };
    // The fourth picture.
    ASSERT_TRUE(click(tile(0, 3)));
    ASSERT_TRUE(PumpUntil([&] { return second.picks.size() == 1; }, 10000));
    ASSERT_EQ(1u, first.picks.size()) << "every receiver gets the pick";
    EXPECT_FALSE(first.picks[0].bColor);
    EXPECT_STREQ("main/3.jpg", first.picks[0].bgimage.GetData());
    EXPECT_STREQ("main/3.jpg", second.picks[0].bgimage.GetData());
    EXPECT_TRUE(IsWindow(picker)) << "the picker stays open after a pick";

    // The colour page's button switches pages and broadcasts nothing.
    auto* tabRow = static_cast<CContainerUI*>(static_cast<CContainerUI*>(frame->m_Manager.GetRoot())->GetItemAt(0));
    CControlUI* colourPage = tabRow->GetItemAt(2);
    ASSERT_STREQ("skin_color", colourPage->GetName().GetData());
    ASSERT_TRUE(click(colourPage));
    ASSERT_TRUE(PumpUntil([&] { return pages->GetCurSel() == 1 && !IsRectEmpty(&tile(1, 0)->GetPos()); }, 10000));
    PumpFor(300);
    EXPECT_EQ(1u, first.picks.size());
    // The first colour.
    ASSERT_TRUE(click(tile(1, 0)));
    ASSERT_TRUE(PumpUntil([&] { return first.picks.size() == 2; }, 10000));
    EXPECT_TRUE(first.picks[1].bColor);
    EXPECT_EQ(0xFF66BAEBu, first.picks[1].bkcolor);
    ASSERT_EQ(2u, second.picks.size());
    PumpFor(300);
    SaveScreenshot("skin_picker_colours", WindowRect(picker));

    // Another window taking the keyboard focus closes the picker.
    SetFocus(picker);
    SetFocus(owner);
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(picker); }, 10000));

    GetSkinChangedObserver()->RemoveReceiver(&first);
    GetSkinChangedObserver()->RemoveReceiver(&second);
    DestroyWindow(owner);
}

}  // namespace
