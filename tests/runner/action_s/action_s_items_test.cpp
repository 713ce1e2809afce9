// Action S on the stand-in editor's menus, lists, tools and layer rows, each
// step run through the per-step preamble as the runner runs it:
//  - a main-menu title: framed, the bubble by the step after it (a table),
//    the learner's click on it opens its menu, a click elsewhere does not;
//    the demonstration clicks it;
//  - an item of the open menu: framed in the menu, the learner's click runs
//    its command, the menu closing meanwhile runs the step before; the
//    demonstration runs the command itself;
//  - an entry of an open drop-down list: framed across the list, chosen by
//    the learner (a click beside the list leaves the step waiting) or by the
//    demonstration;
//  - a tool at the screen's left edge becomes the current tool;
//  - an item of the new fill and adjustment layers is recorded in the model;
//  - a right-click on a label or a place of a layer row opens a context menu
//    (without one the step runs again), and the double click on a layer row;
//  - novice lessons' own bubbles;
//  - after every ending another thread can take the layer-model lock.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <stdio.h>
#include <string>
#include <vector>

#include "client_log.h"
#include "demo_takeover.h"
#include "globals.h"
#include "highlight_writers.h"
#include "log_file.h"
#include "menu_frame/menu_rect_ini.h"
#include "press_takeover.h"
#include "runner_step_scene.h"
#include "screen_capture.h"
#include "simulated_input.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

const char kFont[] = "WenQuanYi Micro Hei";
const char kChars[] =
    "文件编辑图像层字选择滤镜视窗口帮助新建打开存储为最近正常溶解变暗片叠底画笔移动可取颜色纯渐案属性混合项复制删除";

// The menu bar: its titles from x 40, 60 px apart, so that "帮助" lies in the
// right third of a 1280 px screen; the File menu drawn by the editor in its
// own font.
std::string MenuBarScene(const std::string& fileMenu = "新建|打开|存储为|最近打开文件>a.psd,b.psd")
{
    return std::string("menufont=") + kFont + "\nmenufontsize=16\n"
           "[menubar]\ntitles=文件|编辑|图像|图层|文字|选择|滤镜|3D|视图|窗口|帮助\ntop=0\nheight=24\n"
           "left=40\ngap=60\nfont=" + kFont + "\nfontsize=16\n"
           "menu0=" + fileMenu + "\nmenu10=帮助\n";
}

// The Layers panel at the right with an eye icon in each row, and a context
// menu on its rows when `contextMenu` is set. Its labels have no blank: the
// action reads a row's label back, and the plug-in's recognition reads no
// blanks.
std::string LayersScene(bool contextMenu = true, bool eyes = true)
{
    std::string text = std::string("[layers]\nleft=960\ntop=200\nwidth=300\nheight=400\nrowheight=36\nfont=") + kFont +
                       "\nfontsize=16\nrows=图层2|图层1|背景\nselected=0\n";
    if (eyes) text += "eye=findpic\\图层眼睛图标.bmp\n";
    if (contextMenu) text += "[reactions]\ncount=1\n0=rclick 960 230 1260 600: menu 图层属性|混合选项|复制图层|删除图层\n";
    return text;
}

// The editor's open pop-up menu, or null.
HWND OpenMenu() { return FindWindowA("#32768", nullptr); }

CRect WindowRect(HWND wnd)
{
    CRect r;
    GetWindowRect(wnd, &r);
    return r;
}

// A screenshot of the whole screen as screenshots\<name>.png in the build folder.
void Screenshot(const char* name)
{
    const std::string folder = ProgramFolder() + "\\..\\screenshots";
    CreateDirectoryA(folder.c_str(), nullptr);
    const RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    ScreenArea(screen).SavePng(folder + "\\" + name + ".png");
}

// The point of a log line "<event> x y ...", the last one; false when none.
bool LastPoint(const std::vector<std::string>& lines, const char* event, POINT& at)
{
    bool found = false;
    const std::string prefix = std::string(event) + " ";
    for (const std::string& line : lines) {
        int x = 0, y = 0;
        if (line.compare(0, prefix.size(), prefix) == 0 && sscanf(line.c_str() + prefix.size(), "%d %d", &x, &y) == 2) {
            at = {x, y};
            found = true;
        }
    }
    return found;
}

}  // namespace

class ActionSItems : public RunnerStepScene {
protected:
    void SetUp() override
    {
        RunnerStepScene::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(UseDictionary(kChars));
        ASSERT_TRUE(WriteTemplateBmp("findpic\\图层眼睛图标.bmp", 16, 12, 41, 0x3f3f3f));
        ASSERT_TRUE(WriteTemplateBmp("findpic\\图层眼睛图标2.bmp", 16, 12, 42, 0x3f3f3f));
        g_DemoMayRun = 1;
        g_ListJustOpened = 0;
        g_ContextMenuOpened = 0;
        g_DocumentList = CFileInfoArray();
        g_PicList = CList<Pic_str_int, const Pic_str_int&>();
        g_CurrentToolId = "";
        runner_.highlight_rect_text = "";
        DeleteFileA(".//menu_rect.ini");
    }
    void TearDown() override
    {
        CloseMenus();
        g_RedoStepRequest = 0;
        g_NewbieMode = 0;
        g_HintsEnabled = 1;
        RunnerStepScene::TearDown();
    }

    bool Start(const std::string& name, const std::string& scene)
    {
        return StartEditor(name, MainSection() + scene);
    }

    // Escape to each open menu, as the learner closes them.
    bool CloseMenus()
    {
        return PumpClassLibraryUntil([] {
            HWND menu = OpenMenu();
            if (menu) PostMessageA(menu, WM_KEYDOWN, VK_ESCAPE, 0);
            return menu == nullptr;
        }, 5000);
    }

    // The plug-in's hit for a text in light panel colours, as the action finds it.
    static POINT FindLabel(const char* text)
    {
        VARIANT x, y;
        VariantInit(&x);
        VariantInit(&y);
        const CRect ps = g_PhotoshopRect;
        if (FindStrFast(ps.left, ps.top, ps.right, ps.bottom, text, "c5c5c5-505050", 1.0, &x, &y) < 0) return {-1, -1};
        return {PluginCoord(x), PluginCoord(y)};
    }

    // The learner opens the File menu from the menu bar.
    bool OpenFileMenu()
    {
        const POINT title = FindLabel("文件");
        if (title.x < 0 || !ClickAt(title.x + 10, title.y + 8)) return false;
        // The menu opens at the press; the step starts once the learner's
        // whole click is over, as a person lets go before the lesson goes on
        // (a release arriving during a demonstration is the learner's hand).
        return PumpClassLibraryUntil([] { return OpenMenu() != nullptr; }, 5000) && editor_.WaitForLog("menu open") &&
               PumpClassLibraryUntil([] { return LastLearnerInputEnded(); }, 5000);
    }

    // The step bubble hidden and the editor in front again, as before a
    // menu opens: under Wine the bubble takes the foreground when it shows,
    // and its hiding at the learner's press would hand the foreground to
    // another of our overlays, which cancels the menu the press opens.
    bool PutBubbleAway()
    {
        HideOverlay(FindStepBubble());
        if (!PumpClassLibraryUntil([] { return !IsWindowVisible(FindStepBubble()); }, 5000)) return false;
        SetForegroundWindow(editor_.MainWindow());
        return PumpClassLibraryUntil([&] { return GetForegroundWindow() == editor_.MainWindow(); }, 5000);
    }

    // The step keeps waiting for the learner after a wrong action.
    bool StillWaiting()
    {
        PumpClassLibraryUntil([] { return false; }, 1500);
        return !done_ && FrameShown();
    }

    // A guided step ended by a redo request, as a rollback ends it; its
    // frame hidden, as the next step's preamble hides it.
    void EndByRedo()
    {
        g_RedoStepRequest = 1;
        ASSERT_TRUE(Finished(20000)) << "the wait ends at the redo request";
        EXPECT_EQ(RunnerState::RedoStep, end_);
        g_RedoStepRequest = 0;
        HideOverlay(frame_.m_hWnd);
        ASSERT_TRUE(PumpClassLibraryUntil([&] { return !FrameShown(); }, 5000));
    }

    static RectIni MenuRect() { return ReadMenuRectIni(); }
};

// ---- The main-menu title ----------------------------------------------------

TEST_F(ActionSItems, AMenuTitleIsFramedAndTheLearnersClickOnItOpensItsMenu)
{
    ASSERT_TRUE(Start("items_title", MenuBarScene()));
    WriteLesson({"M,S,文件,-1,,,,文件", "M,S,新建,-1,,,,新建"});
    const POINT title = FindLabel("文件");
    ASSERT_GE(title.x, 0);
    StartStep(0);
    ASSERT_TRUE(WaitForFrame());
    const RectIni frame = MenuRect();
    EXPECT_EQ(title.x, frame.x);
    EXPECT_EQ(title.y, frame.y);
    EXPECT_EQ(60, frame.width) << "a title's frame is 60 px wide";
    const TipRecord tip = ReadTipRectIni();
    EXPECT_STREQ("点击【文件】菜单", tip.str.GetString());
    EXPECT_STREQ("新建", tip.title.GetString()) << "titled by the item the step after picks";
    EXPECT_EQ(frame.x + frame.width, tip.x) << "left of the right third: the frame's bottom-right corner";
    EXPECT_EQ(frame.y + frame.height, tip.y);
    Screenshot("action_s_menu_title");

    ASSERT_TRUE(ClickAt(600, 600)) << "a click elsewhere";
    EXPECT_TRUE(StillWaiting());
    EXPECT_FALSE(editor_.LogHas("menubar"));

    ASSERT_TRUE(PutBubbleAway());
    ASSERT_TRUE(ClickAt(title.x + 10, title.y + 8));
    ASSERT_TRUE(Finished(20000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_TRUE(editor_.WaitForLog("menubar 0 文件"));
    EXPECT_TRUE(editor_.WaitForLog("menu open")) << "the click opened the File menu";
    EXPECT_TRUE(LayerLockFree());
}

TEST_F(ActionSItems, AMenuTitlesBubbleFollowsTheStepAfterIt)
{
    struct Case {
        const char* record;
        const char* next;
        const char* text;
        const char* title;
    } cases[] = {
        {"M,S,文件,-1,,,,x", "M,2S|S,打开|打开为", "选择【文件】菜单", "打开为"},
        {"M,S,文件,-1,,,,x", "M,M,最近打开文件|a.psd", "点击【文件】菜单", "最近打开文件"},
        {"M,S,文件,-1,,,,x", "M,S,新建,-1", "点击【文件】菜单", "新建"},
        {"M,S,文件,3,,,L,x", "M,MOVE_DI,90", "双击红框提示图层", "调整图层"},
        {"M,S,文件,3,,,L,x", "M,S,新建", "点击红框提示图层", "选择图层"},
        {"M,S,文件,3,,,,x", "M,S,新建", "点击红框提示图层蒙版", "选择图层蒙版"},
        {"M,S,帮助,-1,,,,x", "M,S,帮助", "点击【帮助】菜单", "帮助"},
    };
    // A second "文件" in the panels, where mode L looks for its labels.
    ASSERT_TRUE(Start("items_title_bubbles",
                      MenuBarScene() + "[texts]\ncount=1\n0=300,400,c5c5c5,16," + kFont + ",文件\n"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.record) + " / " + c.next);
        WriteLesson({c.record, c.next});
        DeleteFileA(kTipRectIniPath);
        StartStep(0);
        ASSERT_TRUE(WaitForFrame());
        ASSERT_TRUE(PumpClassLibraryUntil([] { return !ReadTipRectIni().str.IsEmpty(); }, 10000));
        const TipRecord tip = ReadTipRectIni();
        EXPECT_STREQ(c.text, tip.str.GetString());
        EXPECT_STREQ(c.title, tip.title.GetString());
        const RectIni frame = MenuRect();
        const bool rightThird = frame.x > 2 * GetSystemMetrics(SM_CXFULLSCREEN) / 3;
        EXPECT_EQ(rightThird ? frame.x : frame.x + frame.width, tip.x);
        EXPECT_EQ(rightThird ? frame.y : frame.y + frame.height, tip.y);
        EndByRedo();
        EXPECT_TRUE(LayerLockFree());
    }
}

TEST_F(ActionSItems, TheDemonstrationClicksTheMenuTitle)
{
    ASSERT_TRUE(Start("items_title_demo", MenuBarScene()));
    WriteLesson({"M,S,文件,-1,,,,文件", "M,S,新建,-1,,,,新建"});
    const POINT title = FindLabel("文件");
    g_bRadio = 1;
    StartStep(0);
    ASSERT_TRUE(Finished(30000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    ASSERT_TRUE(editor_.WaitForLog("menubar 0 文件")) << "the runner's own click on the title";
    EXPECT_TRUE(editor_.WaitForLog("menu open"));
    POINT click = {};
    ASSERT_TRUE(LastPoint(editor_.LogLines(), "lbuttondown", click));
    EXPECT_EQ(title.x + 6, click.x);
    EXPECT_EQ(title.y + 8, click.y);
    EXPECT_TRUE(LayerLockFree());
}

// The learner's hand once the demonstration's click on the title is over,
// while the step pauses before it ends: still this step's takeover, so it
// runs again rather than leaving the hand to the next step.
TEST_F(ActionSItems, ADemonstrationTakenOverAfterItsClickOnTheTitleRunsTheStepAgain)
{
    ASSERT_TRUE(Start("items_title_after_click", MenuBarScene()));
    WriteLesson({"M,S,文件,-1,,,,文件", "M,S,新建,-1,,,,新建"});
    g_DemoMayRun = 1;
    g_bRadio = 1;
    StartStep(0);
    ASSERT_TRUE(editor_.WaitForLog("menu open")) << "the runner's own click on the title";
    // A person's hand some 450 ms after the menu opened: past the click's
    // own pause (333 ms from its press), within the step's 500 ms after it.
    PumpClassLibraryFor(450);
    g_DemoMayRun = 0;  // the learner's hand, as the guide's hook notes it
    ASSERT_TRUE(Finished(30000));
    EXPECT_EQ(RunnerState::RedoStep, end_) << "client log:\n" << ClientLogSince(0);
    EXPECT_EQ("", KeyBesidesTheRewind(editor_.LogLines())) << EditorLog();
    g_bRadio = 0;
    FreeTheNextDemonstration();
    EXPECT_TRUE(LayerLockFree());
}

// A menu item the learner kept taking over is theirs, guided; its run found
// the menu closed and goes back to the title: the title is the learner's
// too, and the demonstration goes on only after the item.
TEST_F(ActionSItems, TheWayBackFromAHandedItemToItsTitleIsTheLearnersToo)
{
    ASSERT_TRUE(Start("items_handed_way_back", MenuBarScene()));
    WriteLesson({"M,S,文件,-1,,,,文件", "M,S,新建,-1,,,,新建", "M,S,文件,-1,,,,文件"});
    g_DemoMayRun = 1;
    g_bRadio = 0;  // as the preamble leaves it when it hands step 2 to the learner
    runner_.handed_to_learner = 1;
    StartStep(0);
    ASSERT_TRUE(WaitForFrame()) << "client log:\n" << ClientLogSince(0);
    EXPECT_FALSE(editor_.WaitForLog("menu open", 1500)) << "the title is not demonstrated";
    EXPECT_EQ(0, g_bRadio.load());
    ClickCentreOf(Frame());
    ASSERT_TRUE(Finished(20000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(1, runner_.handed_to_learner) << "the item is still the learner's";
    // Past the item, the demonstration goes on.
    StartStep(2);
    ASSERT_TRUE(Finished(20000));
    EXPECT_EQ(1, g_bRadio.load()) << "the step after the item is demonstrated";
    EXPECT_EQ(-1, runner_.handed_to_learner);
    g_bRadio = 0;
    FreeTheNextDemonstration();
    EXPECT_TRUE(LayerLockFree());
}

// ---- An item of the open menu ---------------------------------------------------

TEST_F(ActionSItems, AnItemOfTheOpenMenuIsFramedAndTheLearnersClickRunsItsCommand)
{
    ASSERT_TRUE(Start("items_menu_item", MenuBarScene()));
    WriteLesson({"M,S,文件,-1,,,,文件", "M,S,存储为,-1,,,,存储为"});
    ASSERT_TRUE(OpenFileMenu());
    const CRect menu = WindowRect(OpenMenu());
    StartStep(1);
    ASSERT_TRUE(WaitForFrame());
    const CRect frame = Frame();
    EXPECT_LE(frame.left, menu.left + 10);
    EXPECT_GE(frame.right, menu.right - 10) << "the frame spans the menu";
    EXPECT_GT(frame.top, menu.top + 26) << "below the first two items";
    const TipRecord tip = ReadTipRectIni();
    EXPECT_STREQ("点击【存储为】", tip.str.GetString());
    EXPECT_STREQ("存储为", tip.title.GetString());
    Screenshot("action_s_menu_item");

    // A quick click: the press hides the frame and the release closes the
    // menu within one of the wait's pauses.
    ClickCentreOf(frame);
    ASSERT_TRUE(Finished(20000));
    EXPECT_EQ(RunnerState::NextStep, end_) << "the click on the item does not count as the menu closing";
    EXPECT_TRUE(editor_.WaitForLog("menu 2 存储为")) << "the learner's click ran the framed command";
    EXPECT_TRUE(LayerLockFree());
}

TEST_F(ActionSItems, TheMenuClosingWhileItsItemIsFramedRunsTheStepBefore)
{
    ASSERT_TRUE(Start("items_menu_closed", MenuBarScene()));
    WriteLesson({"M,S,文件,-1,,,,文件", "M,S,存储为,-1,,,,存储为"});
    ASSERT_TRUE(OpenFileMenu());
    StartStep(1);
    ASSERT_TRUE(WaitForFrame());
    ASSERT_TRUE(ClickAt(700, 700)) << "a click beside the menu closes it";
    ASSERT_TRUE(Finished(20000));
    EXPECT_EQ(RunnerState::RedoStep, end_);
    EXPECT_EQ(0, g_CurrentStep.load()) << "the step that opens the menu runs again";
    EXPECT_TRUE(editor_.WaitForLog("menu cancel"));
    EXPECT_FALSE(editor_.LogHas("menu 2"));
    EXPECT_TRUE(LayerLockFree());
}

TEST_F(ActionSItems, TheDemonstrationRunsTheMenuItemsCommand)
{
    ASSERT_TRUE(Start("items_menu_demo", MenuBarScene()));
    WriteLesson({"M,S,文件,-1,,,,文件", "M,S,存储为,-1,,,,存储为"});
    ASSERT_TRUE(OpenFileMenu());
    g_DemoMayRun = 1;
    g_bRadio = 1;
    StartStep(1);
    ASSERT_TRUE(Finished(30000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_TRUE(editor_.WaitForLog("menu 2 存储为")) << "the runner's click ran the command";
    EXPECT_TRUE(LayerLockFree());
}

// The learner's hand arriving while the demonstration's cursor travels to
// the menu title, and to the open menu's item: the step runs again and
// nothing is pressed after the hand-over. The cursor starts far from the
// target (the item far down a long menu, the title seen from the screen's
// middle), so the move goes in paced steps the learner can cut into.
TEST_F(ActionSItems, ADemonstrationTakenOverDuringItsMoveRunsTheStepAgain)
{
    ASSERT_TRUE(Start("items_move_taken_over", MenuBarScene("新建|打开|新建|打开|新建|打开|新建|打开|新建|打开|存储为")));
    WriteLesson({"M,S,文件,-1,,,,文件", "M,S,存储为,-1,,,,存储为"});
    for (const int step : {0, 1}) {
        SCOPED_TRACE(step);
        WarpCursor(900, 650);
        if (step == 1) {
            ASSERT_TRUE(OpenFileMenu());
        }
        g_DemoMayRun = 1;
        g_bRadio = 1;
        PressTakeover takeover(1, PressTakeover::At::Move);
        ASSERT_TRUE(takeover.Installed());
        const std::streamoff logFrom = ClientLogSize();
        StartStep(step);
        ASSERT_TRUE(Finished(30000));
        EXPECT_EQ(RunnerState::RedoStep, end_);
        ExpectNothingPressedAfterTheHandOver(takeover,
                                             [&] { return EditorLog() + "client log:\n" + ClientLogSince(logFrom); });
        EXPECT_EQ("", KeyBesidesTheRewind(editor_.LogLines())) << EditorLog();
        g_bRadio = 0;
        ForgetTakeovers();  // three of a step would leave it to the learner
        EXPECT_TRUE(LayerLockFree());
    }
}

// ---- An entry of an open drop-down list -------------------------------------------

// Without the step bubble on the screen: under Wine the bubble takes the
// foreground when it shows (see PutBubbleAway), and the editor then closes
// its open list. The bubble's record is written all the same.
class ActionSListEntry : public ActionSItems {
protected:
    void SetUp() override
    {
        ActionSItems::SetUp();
        g_HintsEnabled = 0;
    }
    bool StartWithList(const char* name)
    {
        if (!Start(name, "[windows]\ncount=1\n0=ComboBox,正常|溶解|变暗|正片叠底,400,300,200,200\n")) return false;
        WriteLesson({"M,RECT_TC_S,x", "M,S,变暗,-1,,,,变暗"});
        return OpenList();
    }
    // The learner opens the list with a click on the box; it is open once
    // its entries show.
    bool OpenList()
    {
        if (!ClickAt(500, 310)) return false;
        return PumpClassLibraryUntil([] {
            const CRect list = WindowRect(List());
            VARIANT x, y;
            VariantInit(&x);
            VariantInit(&y);
            return IsWindowVisible(List()) &&
                   FindStrFast(list.left, list.top, list.right, list.bottom, "变暗", "000000-000000", 1.0, &x, &y) >= 0;
        }, 5000);
    }
    static HWND List() { return FindWindowA("ComboLBox", nullptr); }
};

TEST_F(ActionSListEntry, TheEntryIsFramedAcrossTheListAndChosenByTheLearner)
{
    ASSERT_TRUE(StartWithList("items_list"));
    const CRect list = WindowRect(List());
    StartStep(1);
    ASSERT_TRUE(WaitForFrame());
    const RectIni record = MenuRect();
    EXPECT_EQ(8, record.bmp);
    EXPECT_EQ(list.Width(), record.width) << "as wide as the list";
    EXPECT_EQ(20, record.height);
    const int row = (record.y - list.top) / 22;
    EXPECT_EQ(2, row) << "the third entry";
    const TipRecord tip = ReadTipRectIni();
    EXPECT_STREQ("点击【变暗】", tip.str.GetString());
    EXPECT_STREQ("变暗", tip.title.GetString());
    EXPECT_EQ(record.x - 36, tip.x) << "beside the anchor";
    EXPECT_EQ(record.y - 4, tip.y);
    EXPECT_TRUE(IsWindowVisible(List())) << "the list stays open under its frame";
    Screenshot("action_s_list_entry");
    const POINT entry = {list.left + 40, record.y + 10};

    ASSERT_TRUE(ClickAt(900, 800)) << "a click beside the list closes it unchosen";
    EXPECT_TRUE(StillWaiting());
    EXPECT_FALSE(editor_.LogHas("list "));

    ASSERT_TRUE(OpenList());
    ASSERT_TRUE(ClickAt(entry.x, entry.y));
    ASSERT_TRUE(Finished(20000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_TRUE(editor_.WaitForLog("list 2 变暗"));
    EXPECT_TRUE(LayerLockFree());
}

TEST_F(ActionSListEntry, TheDemonstrationChoosesTheEntry)
{
    ASSERT_TRUE(StartWithList("items_list_demo"));
    // The release of the learner's click that opened the list reaches the
    // mouse hook after the list shows: in the demonstration it would count
    // as the learner taking over.
    ASSERT_TRUE(PumpClassLibraryUntil([] { return g_LeftButtonDown == 0; }, 5000));
    g_DemoMayRun = 1;
    g_bRadio = 1;
    StartStep(1);
    ASSERT_TRUE(Finished(30000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_TRUE(editor_.WaitForLog("list 2 变暗"));
    EXPECT_TRUE(LayerLockFree());
}

// ---- Tools ------------------------------------------------------------------------

// A tool label of the column at the left edge names the current tool; the
// same label further right does not (anchor x 59 is a tool, 60 is not).
TEST_F(ActionSItems, ALabelAtTheLeftEdgeIsATool)
{
    CList<Pic_str_int, const Pic_str_int&> tools;
    tools.AddTail(Pic_str_int{"移动", 1});
    tools.AddTail(Pic_str_int{"画笔", 5});
    // Where the plug-in puts the hit of a label painted at x 200.
    ASSERT_TRUE(Start("items_tool_probe", std::string("[texts]\ncount=1\n0=200,300,c5c5c5,16,") + kFont + ",画笔\n"));
    const int bearing = FindLabel("画笔").x - 200;
    struct Case {
        int anchorX;
        const char* tool;
    } cases[] = {{59, "5"}, {60, ""}, {-20, "5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anchorX);
        const int x = c.anchorX + 35 - bearing;
        ASSERT_TRUE(Start("items_tool", "[texts]\ncount=1\n0=" + std::to_string(x) + ",300,c5c5c5,16," + kFont +
                                             ",画笔\n"));
        g_PicList = tools;
        g_CurrentToolId = "";
        WriteLesson({"M,S,画笔,-1,,,,画笔"});
        StartStep(0);
        ASSERT_TRUE(WaitForFrame());
        EXPECT_EQ(c.anchorX, MenuRect().x) << "the frame stands at the anchor";
        EXPECT_STREQ(c.tool, g_CurrentToolId.Get().GetString());
        const CRect frame = Frame();
        ASSERT_TRUE(ClickAt(std::max(frame.CenterPoint().x, 1L), frame.CenterPoint().y));
        ASSERT_TRUE(Finished(20000));
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_TRUE(editor_.WaitForLog("lbuttondown")) << "the learner's click reached the editor";
        EXPECT_TRUE(LayerLockFree());
    }
}

// ---- The new fill or adjustment layer -----------------------------------------------

namespace {

Layer_info Layer(const char* name, int number, int order)
{
    Layer_info l;
    l.current_name = name;
    l.last_name = name;
    l.layer_num = number;
    l.layer_order_num = order;
    return l;
}

File_info Document(const char* name, std::initializer_list<Layer_info> layers)
{
    File_info d;
    d.current_name = name;
    for (const Layer_info& l : layers) d.layer_info.Add(l);
    return d;
}

const Layer_info* Named(const CLayerInfoArray& layers, const char* name)
{
    for (const Layer_info& l : layers)
        if (l.current_name == name) return &l;
    return nullptr;
}

}  // namespace

TEST_F(ActionSItems, AnItemOfTheNewFillLayersIsRecordedAboveTheLayerWorkedOn)
{
    ASSERT_TRUE(Start("items_fill_layer", std::string("[texts]\ncount=2\n0=300,300,c5c5c5,16,") + kFont +
                                              ",可选颜色\n1=300,400,c5c5c5,16," + kFont + ",纯色\n"));
    g_file_name_wenjian = "b.psd";
    {
        SCOPED_TRACE("可选颜色 in the current document");
        CFileInfoArray documents;
        documents.Add(Document("a.psd", {Layer("背景", 0, 0)}));
        documents.Add(Document("b.psd", {Layer("背景", 0, 0), Layer("图层1", 1, 1), Layer("图层2", 4, 2)}));
        g_DocumentList = documents;
        G_NUM = 1;
        g_SelectedLayers = CLayerInfoArray();
        WriteLesson({"M,M,24", "M,S,可选颜色,-1,,,,可选颜色"});
        g_bRadio = 1;
        StartStep(1);
        ASSERT_TRUE(Finished(30000));
        EXPECT_EQ(RunnerState::NextStep, end_);
        const CFileInfoArray after = g_DocumentList;
        ASSERT_EQ(2, after.GetSize());
        EXPECT_EQ(1, after[0].layer_info.GetSize()) << "the other document is left alone";
        const CLayerInfoArray& layers = after[1].layer_info;
        ASSERT_EQ(4, layers.GetSize());
        const Layer_info* added = Named(layers, "选取颜色");
        ASSERT_NE(nullptr, added) << "recorded under the editor's name of the adjustment";
        EXPECT_EQ(5, added->layer_num) << "one above the highest number";
        EXPECT_EQ(2, added->layer_order_num);
        EXPECT_EQ(1, added->b_mengban_2);
        EXPECT_EQ(0, added->b_mengban_1);
        EXPECT_STREQ("", added->group_name.GetString());
        EXPECT_EQ(1, added->b_visiable);
        EXPECT_EQ(3, Named(layers, "图层2")->layer_order_num) << "the layer above moves up";
        EXPECT_EQ(1, Named(layers, "图层1")->layer_order_num);
        const CLayerInfoArray selected = g_SelectedLayers;
        ASSERT_EQ(1, selected.GetSize());
        EXPECT_STREQ("选取颜色", selected[0].current_name.GetString());
        EXPECT_STREQ("选取颜色", g_doing_layer.Get().GetString());
        EXPECT_EQ(2, G_NUM.load());
        EXPECT_TRUE(LayerLockFree());
    }
    {
        SCOPED_TRACE("纯色 in a document without layers");
        CFileInfoArray documents;
        documents.Add(Document("b.psd", {}));
        g_DocumentList = documents;
        G_NUM = 0;
        WriteLesson({"M,M,24", "M,S,纯色,-1,,,,纯色"});
        StartStep(1);
        ASSERT_TRUE(Finished(30000));
        const CFileInfoArray after = g_DocumentList;
        ASSERT_EQ(1, after[0].layer_info.GetSize());
        EXPECT_STREQ("纯色", after[0].layer_info[0].current_name.GetString());
        EXPECT_EQ(1, after[0].layer_info[0].layer_num);
        EXPECT_EQ(1, after[0].layer_info[0].layer_order_num);
        EXPECT_TRUE(LayerLockFree());
    }
    {
        SCOPED_TRACE("no document");
        g_DocumentList = CFileInfoArray();
        G_NUM = 3;
        g_doing_layer = "图层1";
        CLayerInfoArray selected;
        selected.Add(Layer("图层1", 1, 1));
        g_SelectedLayers = selected;
        WriteLesson({"M,M,24", "M,S,纯色,-1,,,,纯色"});
        StartStep(1);
        ASSERT_TRUE(Finished(30000));
        EXPECT_EQ(RunnerState::NextStep, end_) << "the step goes on";
        EXPECT_EQ(0, g_DocumentList.Get().GetSize());
        EXPECT_EQ(3, G_NUM.load()) << "nothing of the model changes";
        EXPECT_STREQ("图层1", g_doing_layer.Get().GetString());
        EXPECT_EQ(1, g_SelectedLayers.Get().GetSize());
        EXPECT_TRUE(LayerLockFree());
    }
}

// ---- The right-click ------------------------------------------------------------------

TEST_F(ActionSItems, ALabelIsFramedAndTheLearnersRightClickOpensAContextMenu)
{
    ASSERT_TRUE(Start("items_rb_label", LayersScene()));
    WriteLesson({"M,S,图层1,RB,,,,x"});
    const POINT label = FindLabel("图层1");
    StartStep(0);
    ASSERT_TRUE(WaitForFrame());
    const RectIni record = MenuRect();
    EXPECT_EQ(label.x, record.x);
    EXPECT_EQ(label.y, record.y);
    const TipRecord tip = ReadTipRectIni();
    EXPECT_STREQ("右键图层1", tip.str.GetString());
    EXPECT_STREQ("", tip.title.GetString());
    EXPECT_EQ(label.x, tip.x);
    EXPECT_EQ(label.y, tip.y);
    Screenshot("action_s_right_click");

    ASSERT_TRUE(ClickAt(600, 600)) << "a click beside the frame";
    EXPECT_TRUE(StillWaiting());

    const CRect frame = Frame();
    ASSERT_TRUE(PutBubbleAway());
    ASSERT_TRUE(ClickAt(frame.CenterPoint().x, frame.CenterPoint().y, 3));
    ASSERT_TRUE(Finished(20000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(0, runner_.step_index);
    EXPECT_TRUE(editor_.WaitForLog("menu open")) << "the context menu is open";
    EXPECT_TRUE(LayerLockFree());
}

TEST_F(ActionSItems, ARightClickThatOpensNoContextMenuRunsTheStepAgain)
{
    ASSERT_TRUE(Start("items_rb_no_menu", LayersScene(false)));
    WriteLesson({"M,S,图层1,RB,,,,x"});
    StartStep(0);
    ASSERT_TRUE(WaitForFrame());
    const CRect frame = Frame();
    ASSERT_TRUE(ClickAt(frame.CenterPoint().x, frame.CenterPoint().y, 3));
    ASSERT_TRUE(Finished(20000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(-1, runner_.step_index) << "the next step head runs the same step";
    EXPECT_TRUE(LayerLockFree());
}

// The places of a layer row that field 6 names, framed from the label's
// anchor (found x - 35, found y - 4) and the first eye icon.
TEST_F(ActionSItems, ThePlacesOfALayerRowAreFramed)
{
    ASSERT_TRUE(Start("items_rb_places", LayersScene()));
    const POINT label = FindLabel("图层1");
    VARIANT ex, ey;
    VariantInit(&ex);
    VariantInit(&ey);
    ASSERT_GE(FindPic(0, 0, 1280, 1044, "findpic\\图层眼睛图标.bmp", "000000", 1.0, 0, &ex, &ey), 0);
    const int eyeX = PluginCoord(ex), ax = label.x - 35, ay = label.y - 4;
    const int screenWidth = GetSystemMetrics(SM_CXFULLSCREEN), psRight = CRect(g_PhotoshopRect).right;
    struct Case {
        const char* place;
        RectIni frame;
        bool worksOnLayer;
    } cases[] = {
        {"M", MakeRectIni(ax - 6, ay - 6, 40, 40, 15), false},
        {"Left", MakeRectIni(eyeX + 34, ay + 1, 35, 36, 2), false},
        {"Right", MakeRectIni(ax + 30, ay + 7 - 11 - 2, psRight - (ax + 40), 40, 15), true},
        {"Right_Y", MakeRectIni(screenWidth - 30, ay + 7 - 11 - 2, 26, 40, 15), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        WriteLesson({std::string("M,S,图层1,RB,,,") + c.place + ",x"});
        g_doing_layer = "背景";
        StartStep(0);
        ASSERT_TRUE(WaitForFrame());
        const RectIni r = MenuRect();
        EXPECT_EQ(c.frame.x, r.x);
        EXPECT_EQ(c.frame.y, r.y);
        EXPECT_EQ(c.frame.width, r.width);
        EXPECT_EQ(c.frame.height, r.height);
        EXPECT_EQ(c.frame.bmp, r.bmp);
        EXPECT_STREQ(c.worksOnLayer ? "图层1" : "背景", g_doing_layer.Get().GetString());
        const TipRecord tip = ReadTipRectIni();
        EXPECT_STREQ("右键红框提示位置", tip.str.GetString());
        if (std::string(c.place) == "Right") Screenshot("action_s_right_click_row");
        EndByRedo();
        EXPECT_TRUE(LayerLockFree());
    }
}

TEST_F(ActionSItems, TheDemonstrationRightClicksTheFramedPlace)
{
    ASSERT_TRUE(Start("items_rb_demo", LayersScene()));
    WriteLesson({"M,S,图层1,RB,,,Right,x"});
    g_HintsEnabled = 0;  // no bubble to take the foreground (see PutBubbleAway)
    g_bRadio = 1;
    StartStep(0);
    ASSERT_TRUE(Finished(30000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(0, runner_.step_index);
    ASSERT_TRUE(editor_.WaitForLog("menu open"));
    POINT click = {};
    ASSERT_TRUE(LastPoint(editor_.LogLines(), "rbuttondown", click));
    const RectIni frame = MenuRect();
    EXPECT_EQ(frame.x + frame.width / 4, click.x) << "a quarter across the frame, right of the label";
    EXPECT_EQ(frame.y + frame.height / 2, click.y);
    EXPECT_TRUE(click.y >= 266 && click.y < 302) << "in the row of 图层1";
    EXPECT_TRUE(LayerLockFree());
}

// Without an eye icon a row's place cannot be framed: the runner clicks
// nothing, and after a few runs the step ends and the lesson goes on.
TEST_F(ActionSItems, WithoutAnEyeIconTheDemonstrationClicksNothingAndTheStepEndsAfterAFewRuns)
{
    ASSERT_TRUE(Start("items_rb_no_eye", LayersScene(true, false)));
    WriteLesson({"M,S,图层1,RB,,,Right,x", "MARK,y"});
    g_bRadio = 1;
    StartStep(0);
    ASSERT_TRUE(Finished(30000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(-1, runner_.step_index) << "the step runs again";
    EXPECT_FALSE(editor_.LogHas("rbuttondown")) << "no click where nothing was found";
    EXPECT_TRUE(ReadTipRectIni().str.IsEmpty()) << "no bubble without a text";
    EXPECT_TRUE(LayerLockFree());

    StartLessonAt(0);
    ASSERT_TRUE(Finished(240000));
    EXPECT_EQ(RunnerState::LessonEnd, end_) << "the lesson goes on to its end";
    EXPECT_FALSE(editor_.LogHas("rbuttondown"));
    EXPECT_TRUE(LayerLockFree());
}

// ---- The double click -------------------------------------------------------------------

TEST_F(ActionSItems, TheRowIsFramedFromTheEyeColumnAndTheLearnersDoubleClickEndsTheStep)
{
    ASSERT_TRUE(Start("items_lbd", LayersScene(false)));
    WriteLesson({"M,S,图层1,LBD,,,,x"});
    const POINT label = FindLabel("图层1");
    StartStep(0);
    ASSERT_TRUE(WaitForFrame());
    const RectIni r = MenuRect();
    EXPECT_EQ(14, r.bmp);
    EXPECT_EQ(label.y - 6, r.y);
    EXPECT_EQ(40, r.height);
    EXPECT_EQ(label.x, r.x + r.width) << "the frame ends at the label";
    const TipRecord tip = ReadTipRectIni();
    EXPECT_STREQ("双击 图层上红框提示位置", CString(tip.str).Trim().GetString());
    EXPECT_STREQ("设置图层样式", tip.title.GetString());

    ASSERT_TRUE(ClickAt(600, 600)) << "a click beside the frame";
    EXPECT_TRUE(StillWaiting());

    const CRect frame = Frame();
    ASSERT_TRUE(LearnerInput("mousemove " + std::to_string(frame.CenterPoint().x) + " " +
                             std::to_string(frame.CenterPoint().y) + " click --repeat 2 --delay 80 1"));
    ASSERT_TRUE(Finished(20000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_TRUE(editor_.WaitForLog("lbuttondblclk"));
    EXPECT_TRUE(LayerLockFree());
}

TEST_F(ActionSItems, TheDemonstrationDoubleClicksBesideTheEyeColumn)
{
    ASSERT_TRUE(Start("items_lbd_demo", LayersScene(false)));
    WriteLesson({"M,S,图层1,LBD,,,,x"});
    const POINT label = FindLabel("图层1");
    g_bRadio = 1;
    StartStep(0);
    ASSERT_TRUE(Finished(30000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    ASSERT_TRUE(editor_.WaitForLog("lbuttondblclk"));
    POINT click = {};
    ASSERT_TRUE(LastPoint(editor_.LogLines(), "lbuttondblclk", click));
    const RectIni r = MenuRect();
    EXPECT_EQ(r.x + 6, click.x) << "eye x + 40: inside the frame, off its line";
    EXPECT_EQ(label.y, click.y);
    EXPECT_TRUE(LayerLockFree());
}

// ---- Novice lessons -------------------------------------------------------------------------

// A novice lesson's during tip replaces the default bubble. A right-click or
// double-click step then ends at any click on its frame: it neither awaits
// the right or double click nor checks for a context menu.
TEST_F(ActionSItems, ANoviceLessonsTipReplacesTheDefaultBubble)
{
    const char* records[] = {"M,S,图层1,RB,,,,x", "M,S,图层1,LBD,,,,x", "M,S,图层1,-1,,,,x"};
    ASSERT_TRUE(Start("items_novice", LayersScene(false)));
    for (const char* record : records) {
        SCOPED_TRACE(record);
        WriteLesson({record}, "vesk0_0=新手\r\n_vesk1中=引导1*位置1*x*x*x*x*新手标题*新手文本\r\n");
        DeleteFileA(kTipRectIniPath);
        g_DefaultTipPending = 1;
        StartStep(0);
        ASSERT_TRUE(WaitForFrame());
        ASSERT_TRUE(PumpClassLibraryUntil([] { return !ReadTipRectIni().str.IsEmpty(); }, 10000));
        const TipRecord tip = ReadTipRectIni();
        EXPECT_STREQ("新手文本", tip.str.GetString());
        EXPECT_STREQ("新手标题", tip.title.GetString());
        EXPECT_EQ(0, g_DefaultTipPending.load());
        ClickCentreOf(Frame());
        ASSERT_TRUE(Finished(20000));
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_EQ(0, runner_.step_index) << "no context-menu check runs the step again";
        EXPECT_TRUE(LayerLockFree());
    }
}

// ---- Cost ---------------------------------------------------------------------------------------

// How long each sub-branch takes from the step's start (its preamble and the
// search included) to its bubble, and how much of it is the action's own
// pause (300 ms before an item's frame, 500 ms before a search in the
// panels); printed, not asserted.
TEST_F(ActionSItems, BenchmarkTimeToTheFrame)
{
    ASSERT_TRUE(Start("items_bench", MenuBarScene() + LayersScene(false)));
    struct Case {
        const char* name;
        const char* record;
        int pauseMs;
    } cases[] = {
        {"menu title", "M,S,文件,-1,,,,x", 0},
        {"item", "M,S,图层2,-1,,,,x", 300},
        {"right-click", "M,S,图层1,RB,,,Right,x", 500},  // the pause before a search in the panels
        {"double click", "M,S,图层1,LBD,,,,x", 0},
    };
    for (const Case& c : cases) {
        WriteLesson({c.record, "M,S,新建,-1,,,,x"});
        long long total = 0;
        const int runs = 5;
        for (int i = 0; i < runs; ++i) {
            DeleteFileA(kTipRectIniPath);
            const auto start = std::chrono::steady_clock::now();
            StartStep(0);
            ASSERT_TRUE(PumpClassLibraryUntil([] { return !ReadTipRectIni().str.IsEmpty(); }, 20000));
            total += std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                         .count();
            ASSERT_TRUE(WaitForFrame());
            EndByRedo();
        }
        printf("[ bench    ] %s: %lld ms from the step's start to its bubble, %d ms of it the action's pause\n",
               c.name, total / runs, c.pauseMs);
    }
}



