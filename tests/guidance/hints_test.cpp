// The adjustment-layer and layer-style hints and the Explorer selection:
// which clips are spoken, what is framed and shown, and what the threads
// hand back, against windows of the classes they look for.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "adjustment_hints.h"
#include "canvas_panels.h"
#include "explorer_selection.h"
#include "globals.h"
#include "guide_stop.h"
#include "overlay_services.h"
#include "plugin_wrappers.h"
#include "scene_fixture.h"
#include "test_windows.h"
#include "window_messages.h"
#include "work_folder.h"

namespace {

std::string IniValue(const char* path, const char* section, const char* key)
{
    char value[500] = "";
    GetPrivateProfileStringA(section, key, "", value, sizeof value, path);
    return value;
}

// What the voice players were asked to play, in order ("cc:" and "file:"
// mark the other players).
class SpokenClips {
public:
    SpokenClips()
    {
        OverlayServices s = GetOverlayServices();
        saved_ = s;
        s.playVoicePrompt = [this](const CString& p) { Add((const char*)p); };
        s.playVoicePromptCc = [this](const CString& p) { Add(std::string("cc:") + (const char*)p); };
        s.playVoiceFile = [this](const CString& p) { Add(std::string("file:") + (const char*)p); };
        SetOverlayServices(s);
    }
    ~SpokenClips() { SetOverlayServices(saved_); }
    std::vector<std::string> Get()
    {
        std::lock_guard<std::mutex> hold(lock_);
        return clips_;
    }

private:
    void Add(const std::string& clip)
    {
        std::lock_guard<std::mutex> hold(lock_);
        clips_.push_back(clip);
    }
    std::mutex lock_;
    std::vector<std::string> clips_;
    OverlayServices saved_;
};

DWORD RunToEnd(LPTHREAD_START_ROUTINE proc, void* argument)
{
    HANDLE thread = CreateThread(nullptr, 0, proc, argument, 0, nullptr);
    DWORD code = 99;
    PumpUntil([&] { return WaitForSingleObject(thread, 0) == WAIT_OBJECT_0; }, 20000);
    GetExitCodeThread(thread, &code);
    CloseHandle(thread);
    return code;
}

class Hints : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_ScreenWidth = GetSystemMetrics(SM_CXFULLSCREEN);
        g_ScreenHeight = GetSystemMetrics(SM_CYFULLSCREEN);
        g_PromptPauseMs = 0;
        g_PageStepActive = 0;
        g_HintsEnabled = 0;  // the records are written; no bubble window is needed
        DeleteFileA(".//menu_rect.ini");
        DeleteFileA(".//tip_rect.ini");
    }
    void TearDown() override
    {
        for (HWND w : windows_) DestroyWindow(w);
        g_PromptPauseMs = 500;
        g_PageStepActive = 0;
        g_HintsEnabled = 1;
    }
    HWND Window(const char* cls, const char* title, int x, int y, int w, int h)
    {
        HWND wnd = MakeGuideWindow(cls, title, x, y, true, w, h);
        windows_.push_back(wnd);
        return wnd;
    }
    std::vector<HWND> windows_;
    WorkFolder folder_;
};

TEST_F(Hints, TabGuideFramesTheTabOfThePropertiesPanel)
{
    struct Case { const char* text; int x; std::vector<std::string> clips; } cases[] = {
        {"蒙版", 700 + 46, {"点击", "蒙版"}},
        {"调整图层,其余", 700 + 20, {"点击", "调整图层"}},
    };
    HWND panel = Window("OWL.FrameDrawer", "", 700, 200, 300, 400);
    for (const Case& c : cases) {
        SpokenClips clips;
        EXPECT_EQ(1u, RunToEnd(AdjustTabGuideThread, NewHintText(c.text))) << c.text;
        EXPECT_EQ(std::to_string(c.x), IniValue(".//menu_rect.ini", "RECT", "x")) << c.text;
        EXPECT_EQ("228", IniValue(".//menu_rect.ini", "RECT", "y"));
        EXPECT_EQ("25", IniValue(".//menu_rect.ini", "RECT", "width"));
        EXPECT_EQ("18", IniValue(".//menu_rect.ini", "RECT", "height"));
        EXPECT_EQ("0", IniValue(".//menu_rect.ini", "RECT", "bmp"));
        EXPECT_EQ("点击" + std::string(c.clips[1]), IniValue(".//tip_rect.ini", "RECT", "str"));
        EXPECT_EQ(c.clips, clips.Get()) << c.text;
    }
    // Without the panel: nothing framed, shown or said.
    DestroyWindow(panel);
    windows_.clear();
    DeleteFileA(".//menu_rect.ini");
    SpokenClips clips;
    EXPECT_EQ(1u, RunToEnd(AdjustTabGuideThread, NewHintText("蒙版")));
    EXPECT_EQ("", IniValue(".//menu_rect.ini", "RECT", "x"));
    EXPECT_TRUE(clips.Get().empty());
}

TEST_F(Hints, SinglePanelHintBesideThePropertiesPanel)
{
    Window("OWL.FrameDrawer", "", 700, 200, 300, 400);
    SpokenClips clips;
    char argument[100] = "色相/饱和度";
    EXPECT_EQ(1u, RunToEnd(AdjustPanelHintThread, argument));
    EXPECT_EQ((std::vector<std::string>{"参照左侧老师截屏", "设置相关参数"}), clips.Get());
    EXPECT_EQ("参照左侧老师截屏，设置相关参数", IniValue(".//tip_rect.ini", "RECT", "str"));
    EXPECT_EQ("色相/饱和度", IniValue(".//tip_rect.ini", "RECT", "title"));
    EXPECT_EQ("850", IniValue(".//tip_rect.ini", "RECT", "x"));
}

TEST_F(Hints, AdjustmentLayerHintCountsThePanelsAndTellsThePicture)
{
    char folder[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, folder);
    std::string script = std::string(folder) + "\\hints_script.ini", pages = std::string(folder) + "\\hints_pages.ini";
    // Step 4 has no field 7; step 3's is 2: the adjustment's section is 3.
    WriteFileText(script.c_str(), "[vesk]\r\nveskNUM=4\r\nvesk3=M,S,a,b,c,d,e,2\r\nvesk4=M,S\r\n");
    WriteFileText("hints_picture.jpg", "x");
    g_CourseIniPath = script.c_str();
    g_CourseIniSection = "vesk";
    g_AdjustLayerIniPath = pages.c_str();
    g_CurrentStep = 3;
    struct Case { const char* picture; int pages; std::vector<std::string> clips; } cases[] = {
        {"hints_picture.jpg", 2, {"此调整图层共有", "2个", "面板需要设置", "点击下拉菜单", "可以切换到不同截屏"}},
        {"missing.jpg", 3, {"此调整图层共有", "2个", "面板需要设置", "点击下拉菜单", "可以切换到不同截屏"}},
        {"missing.jpg", 2, {"参照左侧老师截屏", "设置相关参数"}},
    };
    for (const Case& c : cases) {
        WriteFileText(pages.c_str(), "[vesk_3]\r\nveskNUM=" + std::to_string(c.pages) + "\r\n");
        HWND picture = MakeGuideWindow("#32770", "调整图层", -400, -400, true);
        g_WindowMessages.clear();
        SpokenClips clips;
        char argument[100];
        lstrcpynA(argument, c.picture, sizeof argument);
        EXPECT_EQ(1u, RunToEnd(AdjustLayerHintThread, argument));
        PumpFor(100);
        EXPECT_EQ(c.clips, clips.Get()) << c.picture << " " << c.pages;
        EXPECT_EQ(std::vector<UINT>{WM_ADJUST_PICTURE_REFRESH}, CustomMessagesTo(picture));
        DestroyWindow(picture);
    }
    g_CourseIniPath = "";
    g_AdjustLayerIniPath = ".//findpic//tiaozhengtuceng.ini";
}

TEST_F(Hints, PageGuideFramesThePageListAndShowsTheRecordsPrompt)
{
    char folder[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, folder);
    g_DataDir = folder;
    g_CourseIniSection = "vesk";
    CreateDirectoryA("findpic", nullptr);
    WriteFileText("findpic\\tiaozhengtuceng.ini",
                  "[vesk_6]\r\nveskNUM=2\r\nvesk1=调整图层,6,色阶,RGB\r\nvesk2=调整图层,6,色阶,红,选择红色通道\r\n");
    g_PageStepNumber = 6;
    g_strYangShiName = "色阶#红";
    Window("OWL.FrameDrawer", "", 700, 200, 300, 400);
    SpokenClips clips;
    g_RedoStepRequest = 1;  // no list will open: the wait ends at once
    EXPECT_EQ(1u, RunToEnd(AdjustPageGuideThread, NewHintText("RGB,红")));
    g_RedoStepRequest = 0;
    EXPECT_EQ(1, g_PageStepActive);
    // No adjustment name is read from this panel: the preset list is framed.
    RECT box = AdjustPageListBox("");
    EXPECT_EQ(std::to_string(700 + box.left), IniValue(".//menu_rect.ini", "RECT", "x"));
    EXPECT_EQ("选择红色通道", IniValue(".//tip_rect.ini", "RECT", "str"));
    std::vector<std::string> expected = {"点击", "红框提示位置", "选择", "红",
                                         std::string("file:") + folder + "\\voice\\小白模式\\vesk\\vesk_6_2_色阶_红"};
    EXPECT_EQ(expected, clips.Get());
    g_DataDir = ".";
    g_strYangShiName = "";
}

TEST_F(Hints, StylePageHintWithAHiddenLabelAndWithoutTheDialog)
{
    SpokenClips clips;
    EXPECT_EQ(1u, RunToEnd(LayerStylePageHintThread, NewHintText("3,投影")));
    EXPECT_TRUE(clips.Get().empty());
    EXPECT_EQ(0, g_PageStepActive);

    Window("PSFloatC", "图层样式", 300, 200, 400, 300);  // its page column shows no label
    EXPECT_EQ(1u, RunToEnd(LayerStylePageHintThread, NewHintText("3,投影")));
    EXPECT_EQ(1, g_PageStepActive);
    EXPECT_EQ(std::vector<std::string>{"cc:图层样式菜单被遮挡，请将窗口往右边移动"}, clips.Get());
    EXPECT_EQ("图层样式菜单被遮挡，请将窗口往右边移动", IniValue(".//tip_rect.ini", "RECT", "str"));
}

// ---- labels painted by the stand-in editor, read by the plug-in ------------------

const char kLabelFont[] = "WenQuanYi Micro Hei";

// A painted label: "x,y,c5c5c5,16,<font>,<text>" for the scenario's [texts].
std::string Label(int x, int y, const char* text)
{
    return std::to_string(x) + "," + std::to_string(y) + ",c5c5c5,16," + kLabelFont + "," + text;
}

RECT RecordRect(const char* path)
{
    RECT r;
    r.left = atoi(IniValue(path, "RECT", "x").c_str());
    r.top = atoi(IniValue(path, "RECT", "y").c_str());
    r.right = r.left + atoi(IniValue(path, "RECT", "width").c_str());
    r.bottom = r.top + atoi(IniValue(path, "RECT", "height").c_str());
    return r;
}

class PanelLabels : public PhotoshopScene {
protected:
    static void SetUpTestSuite()
    {
        PhotoshopScene::SetUpTestSuite();
        s_Dictionary = FullPath("labels_dict.txt");
        s_HaveDictionary = MakeTestDictionary(s_Dictionary, "色阶曲线红绿蓝旧投影斜面和浮雕描边");
    }
    void SetUp() override
    {
        PhotoshopScene::SetUp();
        SKIP_WITHOUT_PLUGIN();
        REQUIRE_PREREQUISITE(s_HaveDictionary && SetDict(0, s_Dictionary.c_str()) == 1 && UseDict(0) == 1,
                             "no dictionary: imagematch_dictgen or the font is missing");
        g_PromptPauseMs = 0;
        g_PageStepActive = 0;
        g_HintsEnabled = 0;
        g_RedoStepRequest = 0;
        ResetGuideStop();
        DeleteFileA(".//menu_rect.ini");
        DeleteFileA(".//tip_rect.ini");
    }
    void TearDown() override
    {
        g_PromptPauseMs = 500;
        g_PageStepActive = 0;
        g_HintsEnabled = 1;
        PhotoshopScene::TearDown();
    }
    // The properties panel at (700, 200), 300 x 400, with labels at panel
    // offsets, and the reactions given.
    bool StartPanel(const std::vector<std::pair<POINT, const char*>>& labels, const std::string& reactions = "")
    {
        std::string texts = "[texts]\ncount=" + std::to_string(labels.size()) + "\n";
        for (size_t i = 0; i < labels.size(); ++i)
            texts += std::to_string(i) + "=" + Label(700 + labels[i].first.x, 200 + labels[i].first.y, labels[i].second) + "\n";
        return editor_.Start("panel_labels", MainSection() + "menufont=" + kLabelFont + "\n" + texts +
                                                 "[windows]\ncount=1\n0=OWL.FrameDrawer,属性,700,200,300,400\n" +
                                                 reactions);
    }
    static std::string s_Dictionary;
    static bool s_HaveDictionary;
};

std::string PanelLabels::s_Dictionary;
bool PanelLabels::s_HaveDictionary = false;

TEST_F(PanelLabels, ThePageNameOfLevelsAndCurvesIsRead)
{
    CString page = "旧";
    EXPECT_EQ(1, OnAdjustPanelMessageHelper("色阶", page));
    EXPECT_STREQ("旧", page) << "no panel: unchanged";

    struct Case { const char* kind; POINT at; const char* shown; const char* expected; } cases[] = {
        {"色阶", {40, 104}, "红", "红"},        // the channel field of Levels
        {"曲线", {100, 94}, "蓝", "蓝"},        // the channel field of Curves
        {"色相/饱和度", {40, 104}, "绿", "旧"},  // no page field read: unchanged
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(StartPanel({{c.at, c.shown}}));
        page = "旧";
        EXPECT_EQ(1, OnAdjustPanelMessageHelper(c.kind, page)) << c.kind;
        EXPECT_STREQ(c.expected, page) << c.kind;
        editor_.Stop();
    }
}

TEST_F(PanelLabels, TheStylePageFoundInTheColumnIsFramedAndNamed)
{
    ASSERT_TRUE(editor_.Start("style_labels", MainSection() + "[texts]\ncount=2\n0=" + Label(306, 260, "斜面和浮雕") +
                                                  "\n1=" + Label(306, 330, "投影") +
                                                  "\n[windows]\ncount=1\n0=PSFloatC,图层样式,300,200,400,300\n"));
    SpokenClips clips;
    EXPECT_EQ(1u, RunToEnd(LayerStylePageHintThread, NewHintText("3,投影")));
    EXPECT_EQ(1, g_PageStepActive);
    RECT frame = RecordRect(".//menu_rect.ini");
    EXPECT_EQ(304, frame.left) << "across the page column";
    EXPECT_EQ(104, frame.right - frame.left);
    EXPECT_EQ(24, frame.bottom - frame.top);
    EXPECT_TRUE(frame.top >= 322 && frame.top <= 334) << "on the row of 投影: " << frame.top;
    EXPECT_EQ("点击投影", IniValue(".//tip_rect.ini", "RECT", "str"));
    EXPECT_EQ((std::vector<std::string>{"cc:点击", "cc:投影"}), clips.Get());
}

TEST_F(PanelLabels, ThePageGuideFramesTheListAndThenThePageTheLearnerOpensItFor)
{
    REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool for the learner's mouse");
    // Levels: its channel field (35..110 x 100..126 in the panel) opens the list.
    ASSERT_TRUE(StartPanel({{{62, 29}, "色阶"}}, "[reactions]\ncount=1\n0=click 735 300 810 326: menu RGB|红|绿|蓝\n"));
    g_strYangShiName = "色阶#红";
    g_PageStepNumber = 99;  // no record prompt for this step
    SpokenClips clips;
    HANDLE thread = CreateThread(nullptr, 0, AdjustPageGuideThread, NewHintText("RGB,红"), 0, nullptr);
    // The frame is written first, the bubble's text just after it.
    ASSERT_TRUE(PumpUntil([] {
        return IniValue(".//menu_rect.ini", "RECT", "x") != "" && IniValue(".//tip_rect.ini", "RECT", "str") != "";
    }, 15000));
    RECT box = RecordRect(".//menu_rect.ini");
    EXPECT_EQ(735, box.left) << "the channel field of Levels, by the name the panel shows";
    EXPECT_EQ(300, box.top);
    EXPECT_EQ(75, box.right - box.left);
    EXPECT_EQ("点击红框提示位置，选择红", IniValue(".//tip_rect.ini", "RECT", "str"));

    ASSERT_TRUE(LearnerInput("mousemove 770 313 click 1"));
    ASSERT_TRUE(PumpUntil([&] { return WaitForSingleObject(thread, 0) == WAIT_OBJECT_0; }, 30000));
    CloseHandle(thread);
    EXPECT_EQ("2", IniValue(".//menu_rect.ini", "RECT", "bmp")) << "the entry in the opened list";
    RECT entry = RecordRect(".//menu_rect.ini");
    HWND list = FindWindowA("#32768", nullptr);
    RECT lr = {};
    GetWindowRect(list, &lr);
    EXPECT_TRUE(entry.top > lr.top + 10 && entry.top < lr.bottom) << "below the first entry: " << entry.top;
    SaveScreenshot("guidance_page_list.bmp");
    EXPECT_EQ((std::vector<std::string>{"点击", "红框提示位置", "选择", "红"}), clips.Get());

    // The learner picks the framed entry.
    ASSERT_TRUE(LearnerInput("mousemove " + std::to_string(lr.left + 30) + " " +
                             std::to_string((entry.top + entry.bottom) / 2) + " click 1"));
    EXPECT_TRUE(editor_.WaitForLog("menu 1 红", 10000));
    g_strYangShiName = "";
}

// ---- the Explorer selection --------------------------------------------------------

TEST(ExplorerSelection, FollowsTheFocusedItemUntilStopped)
{
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&icc);
    HWND explorer = MakeGuideWindow("CabinetWClass", "素材", -600, -600, true, 400, 300);
    HWND view = CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, 0, 0, 400, 300, explorer, nullptr, nullptr,
                                nullptr);
    // The shell view's class, for the search by class.
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "SHELLDLL_DefView";
    RegisterClassA(&wc);
    DestroyWindow(view);
    view = CreateWindowExA(0, "SHELLDLL_DefView", "", WS_CHILD | WS_VISIBLE, 0, 0, 400, 300, explorer, nullptr,
                           nullptr, nullptr);
    HWND list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_LIST, 0, 0, 400, 300, view, nullptr,
                                nullptr, nullptr);
    const char* names[] = {"海滩.jpg", "美女.png"};
    for (int i = 0; i < 2; ++i) {
        LVITEMA item = {};
        item.mask = LVIF_TEXT;
        item.iItem = i;
        item.pszText = (LPSTR)names[i];
        SendMessageA(list, LVM_INSERTITEMA, 0, (LPARAM)&item);
    }
    auto focus = [&](int i) {
        LVITEMA state = {};
        state.stateMask = LVIS_FOCUSED | LVIS_SELECTED;
        state.state = LVIS_FOCUSED | LVIS_SELECTED;
        SendMessageA(list, LVM_SETITEMSTATE, i, (LPARAM)&state);
    };
    g_ExplorerSelection = "";
    g_StopExplorerSelection = 0;
    focus(1);
    HANDLE thread = CreateThread(nullptr, 0, ExplorerSelectionThread, nullptr, 0, nullptr);
    EXPECT_TRUE(PumpUntil([] { return g_ExplorerSelection.Get() == "美女.png"; }, 5000));
    focus(0);
    EXPECT_TRUE(PumpUntil([] { return g_ExplorerSelection.Get() == "海滩.jpg"; }, 5000));
    g_StopExplorerSelection = 1;
    EXPECT_TRUE(PumpUntil([&] { return WaitForSingleObject(thread, 0) == WAIT_OBJECT_0; }, 5000));
    CloseHandle(thread);
    EXPECT_EQ(0, g_StopExplorerSelection);  // ready for the next start
    DestroyWindow(explorer);
    EXPECT_STREQ("", ExplorerFocusedItem());
}

}  // namespace
