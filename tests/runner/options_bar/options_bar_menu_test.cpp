// The options-bar steps over the stand-in editor, run through the per-step
// preamble and the dispatch on a thread of their own, with the real
// overlays, the mouse hook and the learner's mouse:
//  - the options-bar menu ("RECT_MENU"): its button painted right of the
//    options bar's marker opens a real pop-up menu; guided, the button is
//    framed until the learner clicks it, then the entry the next step names
//    (from the menu's own item for the path menus, moved by the display
//    scale, else by its label) until the learner chooses it; a menu closed
//    without it runs the step again; the demonstration's two clicks; the
//    during tip that turns the lesson into a demonstration and the novice
//    after tip; records it refuses; the options bar never on the screen;
//  - the Shift drag's entry ("DRAW_MOVE_SHIFT", "DRAW_MOVE_SHIFT_befor"): the
//    options bar's mode word, the canvas origin and the hand-over it logs for
//    the tool's case (the Shift drag's own tests are runner_modifier_drag_test);
//  - the benchmarks of both handlers' own cost.
//
// Wine keeps a menu's items in the process that made it, so the items'
// rectangles are measured by the editor, the answer the system gives any
// process on Windows.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "action_s/two_level_menu.h"
#include "client_log.h"
#include "demo_takeover.h"
#include "idioms/scale_shifts.h"
#include "loop/step_outcomes.h"
#include "menu_frame/menu_rect_ini.h"
#include "menu_list.h"
#include "picture_click_scene.h"
#include "popup_menus.h"
#include "press_takeover.h"
#include "screen_capture.h"
#include "standin_menu_measure.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

const char kFont[] = "WenQuanYi Micro Hei";
const int kBarY = 30;                           // the options bar marker's top
const int kLeftEdge = 310, kRightEdge = 342;    // the button's edges in the record
const char kOrderMenu[] = "将形状置为顶层|将形状前移一层|将形状后移一层|将形状置为底层";
const char kMenuList[] = "[路径排列方式]\r\n0=将形状置为顶层\r\n1=将形状前移一层\r\n2=将形状后移一层\r\n"
                         "3=将形状置为底层\r\n";
const char kDictionaryChars[] = "将形状置为顶层前移一后底合并减去粗细颜色誠方式路径选项排列操作像素";

std::string Number(long n) { return std::to_string(n); }

// The shown pop-up menu windows, the one in front first.
std::vector<HWND> ShownMenus()
{
    std::vector<HWND> menus;
    HWND menu = nullptr;
    while ((menu = FindWindowExA(nullptr, menu, "#32768", nullptr)) != nullptr)
        if (IsWindowVisible(menu)) menus.push_back(menu);
    return menus;
}

std::string Record(const std::string& button, int left = kLeftEdge, int right = kRightEdge)
{
    return "M,RECT_MENU,,," + Number(left) + "," + Number(right) + "," + button;
}

}  // namespace

class OptionsBarSteps : public PictureClickScene {
protected:
    static void SetUpTestSuite()
    {
        PictureClickScene::SetUpTestSuite();
        WriteTemplateBmp("findpic\\小工具栏左边标识0.bmp", 20, 16, 361);
        WriteTemplateBmp("findpic\\路径按钮.bmp", 24, 20, 362);
    }
    void SetUp() override
    {
        PictureClickScene::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(UseDictionary(kDictionaryChars)) << "no dictionary: imagematch_dictgen or the font is missing";
        HANDLE f = CreateFileA("MenuList.ini", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD written = 0;
        WriteFile(f, kMenuList, (DWORD)strlen(kMenuList), &written, nullptr);
        CloseHandle(f);
        LoadMenuList();
        g_DisplayScalePercent = 100.0;
        g_NewbieMode = 0;
        g_RedoStepRequest = 0;
        previousMeasure_ = SetMenuItemMeasure(&measure_);
    }
    void TearDown() override
    {
        PictureClickScene::TearDown();  // the step's thread has ended when it returns
        SetMenuItemMeasure(previousMeasure_);
        g_DisplayScalePercent = 100.0;
        g_NewbieMode = 0;
        g_RedoStepRequest = 0;
        g_KeepTipOnClick = 0;
    }

    // The editor as Photoshop from psLeft to the screen's right edge: the
    // options bar's marker (unless hidden), the button whose press opens the
    // menu, and more of the scenario after that.
    bool StartBar(int psLeft, const std::string& menu, bool withMarker = true, const std::string& more = "")
    {
        const std::string scenario =
            "[main]\nleft=" + Number(psLeft) + "\ntop=0\nwidth=" + Number(ScreenWidth() - psLeft) + "\nheight=" +
            Number(ScreenHeight()) + "\ncolour=282828\nmenufont=" + kFont + "\nmenufontsize=16\n" +
            "[pictures]\ncount=" + Number(withMarker ? 2 : 1) + "\n" +
            Picture(0, "路径按钮", ButtonAt(psLeft)) +
            (withMarker ? Picture(1, "小工具栏左边标识0", {psLeft + 4, kBarY}) : std::string()) +
            "[reactions]\ncount=1\n0=click " + Number(psLeft + kLeftEdge - 10) + " " + Number(kBarY - 5) + " " +
            Number(psLeft + kRightEdge + 20) + " " + Number(kBarY + 35) + ": menu " + menu + "\n" + more;
        return StartEditor("options_bar_menu", scenario);
    }
    static POINT ButtonAt(int psLeft) { return {psLeft + kLeftEdge + 12, kBarY + 6}; }
    // The button's frame record: right of the window's left edge by the
    // record's offsets, 5 px below the marker's top.
    static bool ButtonFramed(int psLeft)
    {
        const RectIni r = ReadMenuRectIni();
        return r.x == psLeft + kLeftEdge + 13 && r.y == kBarY + 5 && r.width == kRightEdge - kLeftEdge &&
               r.height == 27 && r.bmp == 0;
    }
    // The learner's click on the framed button; the menu it opens.
    HWND ClickButtonUntilMenu()
    {
        if (!ClickFrame(Frame())) return nullptr;
        HWND menu = nullptr;
        PumpClassLibraryUntil([&] {
            std::vector<HWND> menus = ShownMenus();
            menu = menus.size() == 1 ? menus[0] : nullptr;
            return menu != nullptr;
        }, 15000);
        return menu;
    }
    // The rectangle of item `position` of the menu in that window.
    bool ItemRect(HWND menuWindow, int position, RECT& item)
    {
        HMENU menu = PopupMenuOf(menuWindow);
        return menu && editor_.MenuItemRect(menu, position, item);
    }
    // The frame stands over a new record (the entry's), placed.
    bool WaitEntryFramed()
    {
        return PumpClassLibraryUntil([&] { return !ButtonFramed(0) && !ButtonFramed(40) && FramePlaced(); }, 15000);
    }
    void RunStep(int index, DWORD timeoutMs = 60000)
    {
        StartStep(index);
        ASSERT_TRUE(Finished(timeoutMs)) << EditorLog();
    }

    StandinMenuMeasure measure_{editor_};
    MenuItemMeasure* previousMeasure_ = nullptr;
};

// ---- The options-bar menu, guided ---------------------------------------------------------

TEST_F(OptionsBarSteps, GuidedTheLearnerClicksTheButtonThenChoosesTheEntry)
{
    struct Case {
        const char* button;
        const char* menu;
        const char* entry;
        int position;       // of the entry in the menu
        double scale;       // g_DisplayScalePercent
        bool fromItem;      // framed from the menu's own item (else by the entry's text)
    } cases[] = {
        {"路径排列方式", kOrderMenu, "将形状置为底层", 3, 100.0, true},
        {"路径排列方式", kOrderMenu, "将形状置为底层", 3, 120 * 1.041666, true},  // AppliedDPI 120: 4 px lower
        {"路径操作", "合并形状|减去顶层形状", "减去顶层形状", 1, 100.0, false},     // the menu list lacks 路径操作
        {"路径选项", "粗细|颜色", "颜色", 1, 100.0, false},
    };
    bool shot = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.entry);
        g_DisplayScalePercent = c.scale;
        ASSERT_TRUE(StartBar(0, c.menu));
        WriteLesson({Record(c.button), std::string("M,S,") + c.entry});
        StartStep(0);
        ASSERT_TRUE(WaitForFrame());
        EXPECT_TRUE(ButtonFramed(0));
        ASSERT_TRUE(WaitTip(std::string("点击") + c.button, std::string("设置") + c.button));
        const TipRecord buttonTip = ReadTipRectIni();
        EXPECT_EQ(kRightEdge + 13, buttonTip.x) << "at the button's right end";
        EXPECT_EQ(kBarY + 32, buttonTip.y);
        if (!shot) SaveScreenshot("options_bar_menu_button", CRect(0, 0, 900, 300));
        // A click beside the frame is no click on the button.
        ASSERT_TRUE(ClickAt(700, 600));
        EXPECT_FALSE(Finished(1500));
        EXPECT_TRUE(FrameShown());

        HWND menu = ClickButtonUntilMenu();
        ASSERT_TRUE(menu) << EditorLog();
        ASSERT_TRUE(WaitEntryFramed());
        ASSERT_TRUE(WaitTip(std::string("选择") + c.entry, std::string("设置") + c.button));
        RECT item = {};
        ASSERT_TRUE(ItemRect(menu, c.position, item));
        const RectIni frame = ReadMenuRectIni();
        const TipRecord entryTip = ReadTipRectIni();
        if (c.fromItem) {
            const int offset = MenuFrameDpiOffset(c.scale);
            EXPECT_EQ(item.left + 6, frame.x);
            EXPECT_EQ(item.top + offset, frame.y);
            EXPECT_EQ(item.right, entryTip.x) << "beside the item's right edge";
            EXPECT_EQ(item.top + offset, entryTip.y);
        } else {
            EXPECT_GE(frame.y, item.top - 6) << "the entry's label, not another";
            EXPECT_LT(frame.y, item.bottom);
        }
        if (!shot) SaveScreenshot("options_bar_menu_entry", CRect(0, 0, 900, 400));
        shot = true;
        ASSERT_TRUE(ClickFrame(Frame()));
        EXPECT_TRUE(editor_.WaitForLog("menu " + Number(c.position) + " " + c.entry, 15000)) << EditorLog();
        ASSERT_TRUE(Finished(30000));
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_EQ(1, runner_.step_index) << "the entry's step has run with this one";
    }
}

TEST_F(OptionsBarSteps, GuidedAMenuClosedWithoutItsEntryOrARedoRequestDoesNotAdvance)
{
    ASSERT_TRUE(StartBar(0, kOrderMenu));
    WriteLesson({Record("路径排列方式"), "M,S,将形状置为底层"});
    const std::streamoff logFrom = ClientLogSize();
    StartStep(0);
    ASSERT_TRUE(WaitForFrame());
    ASSERT_TRUE(ClickButtonUntilMenu());
    ASSERT_TRUE(WaitEntryFramed());
    ASSERT_TRUE(ClickAt(900, 800));  // off the menu: it closes
    ASSERT_TRUE(Finished(30000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(-1, runner_.step_index) << "the same step runs again";
    EXPECT_FALSE(editor_.LogHas("menu 3")) << EditorLog();
    EXPECT_NE(std::string::npos, ClientLogSince(logFrom).find("closed without \"将形状置为底层\""));
    EXPECT_FALSE(PumpClassLibraryUntil([&] { return FrameShown(); }, 500)) << "no frame over a closed menu";

    // A redo request ends the wait for the button.
    StartStep(0);
    ASSERT_TRUE(WaitForFrame());
    g_RedoStepRequest = 1;
    ASSERT_TRUE(Finished(10000));
    EXPECT_EQ(RunnerState::RedoStep, end_);
}

// ---- The options-bar menu, demonstrated ---------------------------------------------------

TEST_F(OptionsBarSteps, DemonstrationClicksTheButtonAndTheEntry)
{
    struct Case {
        int psLeft;
        const char* button;
        const char* menu;
        const char* entry;
        const char* command;  // the editor's log line of the entry chosen; null: none
        const char* more;     // more of the scenario; null: none
    } cases[] = {
        {0, "路径排列方式", kOrderMenu, "将形状置为底层", "menu 3 将形状置为底层"},
        {40, "路径选项", "粗细|颜色", "颜色", "menu 1 颜色"},      // the window 40 px from the screen's edge
        {0, "誠方式", "粗细|颜色", "粗细", "menu 0 粗细"},           // 誠 ends in the byte 0x5C
        {0, "路径选项", "粗细|颜色", "线宽", nullptr},               // the entry is not in the menu
        // The entry's word also above the menu, in the window behind it: the menu's own is pressed.
        {0, "路径选项", "粗细|颜色", "颜色", "menu 1 颜色", "[texts]\ncount=1\n0=700,6,c5c5c5,16,WenQuanYi Micro Hei,颜色\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.entry);
        ASSERT_TRUE(StartBar(c.psLeft, c.menu, true, c.more ? c.more : ""));
        WriteLesson({Record(c.button), std::string("M,S,") + c.entry});
        Demonstrate();
        RunStep(0);
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_EQ(1, runner_.step_index);
        EXPECT_EQ(1, g_bRadio.load());
        EXPECT_EQ(std::string("点击") + c.button, std::string(ReadTipRectIni().str.GetString()));
        const std::vector<POINT> presses = Presses();
        ASSERT_EQ(1u, presses.size()) << EditorLog();
        EXPECT_TRUE(SamePoint({c.psLeft + kRightEdge - 28, kBarY + 13}, presses[0])) << Text(presses[0]);
        if (c.command) {
            EXPECT_TRUE(editor_.WaitForLog(c.command, 5000)) << EditorLog();
        } else {
            for (char digit = '0'; digit <= '9'; ++digit)
                EXPECT_EQ(std::string::npos, EditorLog().find(std::string("\nmenu ") + digit)) << EditorLog();
        }
    }
}

// The learner's hand arriving as the demonstration presses the button, or
// the menu's entry: the step runs again and nothing more is pressed or typed
// after the hand-over (the rewind's keys aside). The menu the button opened
// is closed; only the entry's press made a state, stepped back.
TEST_F(OptionsBarSteps, ADemonstratedClickTakenOverAtItsPressRunsTheStepAgain)
{
    const struct Case {
        const char* what;
        int press;    // the press the learner takes over
        bool undone;  // the rewind steps the History back
    } cases[] = {{"the button's press", 1, false}, {"the entry's press", 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(StartBar(0, "粗细|颜色"));
        WriteLesson({Record("路径选项"), "M,S,颜色"});
        Demonstrate();
        editor_.ClearLog();
        PressTakeover takeover(c.press);
        ASSERT_TRUE(takeover.Installed());
        NoteStepStart(0);  // as the loop starts it: what the runs before did is not its work
        RunStep(0);
        EXPECT_EQ(RunnerState::RedoStep, end_) << EditorLog();
        ExpectNothingPressedAfterTheHandOver(takeover, [&] { return EditorLog(); });
        EXPECT_EQ("", KeyBesidesTheRewind(editor_.LogLines())) << EditorLog();
        EXPECT_EQ(c.undone, editor_.LogHas("keydown 90")) << EditorLog();
        if (!c.undone) {
            EXPECT_TRUE(editor_.LogHas("menu cancel")) << "the menu closed: " << EditorLog();
        }
        LearnerInput("key Escape");  // a menu left open
        FreeTheNextDemonstration();
    }
}

TEST_F(OptionsBarSteps, TheDuringTipTurnsTheLessonIntoADemonstrationAndTheAfterTipFollows)
{
    ASSERT_TRUE(StartBar(0, kOrderMenu));
    WriteLesson({Record("路径排列方式"), "M,S,将形状置为底层"},
                "vesk0_0=小白模式*演示\r\n"
                "_vesk1中=引导0*位置1*完成0*0*0*0*排列*看老师把形状放到底层\r\n"
                "_vesk1后=引导1*位置3*完成0*0*0*0*设置完成*形状已置为底层\r\n");
    g_NewbieMode = 1;
    Demonstrate();  // the pointer put aside
    g_bRadio = 0;   // a guided lesson until the tip
    RunStep(0);
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(1, runner_.step_index);
    EXPECT_EQ(1, g_bRadio.load()) << "the lesson stays a demonstration";
    EXPECT_TRUE(editor_.WaitForLog("menu 3 将形状置为底层", 5000)) << EditorLog();
    const TipRecord tip = ReadTipRectIni();
    EXPECT_EQ("形状已置为底层", std::string(tip.str.GetString()));
    EXPECT_EQ(G_tuceng_begin_x.load(), tip.x) << "position 3: at the Layers panel's anchor";
    EXPECT_FALSE(PumpClassLibraryUntil([&] { return BubbleShown(); }, 500)) << "hidden after the demonstration";
}

// ---- The options-bar menu, records it does not run ---------------------------------------------

TEST_F(OptionsBarSteps, BadRecordsEndThroughTheCommonTailNamingTheRecord)
{
    ASSERT_TRUE(StartBar(0, kOrderMenu));
    const std::string longName(6000, 'x');
    struct Case {
        std::vector<std::string> records;
        const char* why;
    } cases[] = {
        {{"M,RECT_MENU,,,abc,342,路径排列方式", "M,S,将形状置为底层"}, "not numbers"},
        {{"M,RECT_MENU", "M,S,将形状置为底层"}, "not numbers"},
        {{"M,RECT_MENU,,,342,310,路径排列方式", "M,S,将形状置为底层"}, "not right of"},
        {{"M,RECT_MENU,,,310,342", "M,S,将形状置为底层"}, "names no button"},
        {{Record("路径排列方式")}, "no next record"},
        {{Record("路径排列方式"), "M,S"}, "names no entry"},
        {{Record(longName), "M,S,将形状置为底层"}, "6000 bytes"},
        {{Record("路径排列方式"), "M,S," + longName}, "6000 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.records[0].substr(0, 40));
        WriteLesson(c.records);
        const std::streamoff logFrom = ClientLogSize();
        RunStep(0, 15000);
        EXPECT_EQ(RunnerState::CommonStepTail, end_);
        const std::string log = ClientLogSince(logFrom);
        EXPECT_NE(std::string::npos, log.find("record vesk1: ")) << log;
        EXPECT_NE(std::string::npos, log.find(c.why)) << log;
        EXPECT_FALSE(FrameShown());
        EXPECT_TRUE(Presses().empty()) << EditorLog();
    }
}

TEST_F(OptionsBarSteps, AnOptionsBarNeverOnTheScreenEndsTheStepAfterItsRetreats)
{
    ASSERT_TRUE(StartBar(0, kOrderMenu, false));
    // The entry's step has no handler: the lesson's loop goes past it.
    WriteLesson({Record("路径排列方式"), "X,S,将形状置为底层"});
    const std::streamoff logFrom = ClientLogSize();
    Demonstrate();
    StartLessonAt(0);
    ASSERT_TRUE(Finished(180000));
    EXPECT_EQ(RunnerState::LessonEnd, end_);
    EXPECT_TRUE(messages_.empty()) << "a demonstration waits on no box";
    const std::string log = ClientLogSince(logFrom);
    EXPECT_NE(std::string::npos, log.find("in a demonstration no message is shown: Vesk要引导点击路径排列方式，查看是否有东西"))
        << log;
    EXPECT_NE(std::string::npos, log.find("record vesk1: the options bar's marker is not on the screen")) << log;
    EXPECT_FALSE(FrameShown());
}

// ---- The Shift drag's entry ---------------------------------------------------------------------

class ShiftDragEntry : public OptionsBarSteps {
protected:
    void SetUp() override
    {
        OptionsBarSteps::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        g_standard_x = 0;
        g_standard_y = 0;
    }
    // Demonstrated: a guided drag step without a teacher result picture is
    // passed over before its handler (the per-step preamble).
    void RunDemonstrated(int index)
    {
        Demonstrate();
        RunStep(index, 20000);
    }
    void TearDown() override
    {
        g_standard_x = 0;
        g_standard_y = 0;
        OptionsBarSteps::TearDown();
    }
    // The options bar's marker with the mode word beside it (none: "") and a
    // white canvas at canvasAt (none: x < 0).
    bool StartCanvas(const char* modeWord, POINT canvasAt = {200, 150}, bool withMarker = true)
    {
        std::string scenario = MainSection() + "[pictures]\ncount=" + Number(withMarker ? 1 : 0) + "\n" +
                               (withMarker ? Picture(0, "小工具栏左边标识0", {4, kBarY}) : std::string());
        if (*modeWord)
            scenario += "[texts]\ncount=1\n0=" + Number(4 + 62) + "," + Number(kBarY + 6) + ",c5c5c5,16," + kFont +
                        "," + modeWord + "\n";
        if (canvasAt.x >= 0)
            scenario += "[windows]\ncount=1\n0=PSViewC,,"+ Number(canvasAt.x) + "," + Number(canvasAt.y) +
                        ",400,300,ffffff,child\n";
        return StartEditor("shift_drag_entry", scenario);
    }
    // The client log's hand-over line of the step (empty: none).
    std::string HandOverLine(const std::string& log)
    {
        const size_t at = log.find("record vesk1: Shift drag ");
        if (at == std::string::npos) return "";
        return log.substr(at, log.find('\n', at) - at);
    }
};

TEST_F(ShiftDragEntry, TheToolIdAndTheDuringTipChooseWhereTheStepGoesOn)
{
    ASSERT_TRUE(StartCanvas("形状"));
    const std::string kLong(4000, '7');
    struct Case {
        std::string record;
        const char* tip;          // field 7 of the during tip
        const char* handOver;     // what the log line holds
    } cases[] = {
        {"M,DRAW_MOVE_SHIFT,78,10,20,30,40,正圆", "",
         "Shift drag \"DRAW_MOVE_SHIFT\", tool 78 (\"78\"), options bar \"形状\" (mode 2), from (10,20) to (30,40) "
         "goes on in the rectangle-shape guidance"},
        {"M,DRAW_MOVE_SHIFT_befor,37,5,6,7,8", "", "tool 37 (\"37\"), options bar \"形状\" (mode 2), from (5,6) to (7,8) goes on in the marquee guidance"},
        {"M,DRAW_MOVE_SHIFT,1,0,0,100,100", "", "goes on in the free-transform guidance"},
        {"M,DRAW_MOVE_SHIFT,4,0,0,100,100", "", "goes on in the gradient guidance"},
        {"M,DRAW_MOVE_SHIFT,82,0,0,100,100", "", "goes on in the general guidance"},
        {"M,DRAW_MOVE_SHIFT,abc,0,0,100,100", "", "tool 0 (\"abc\")"},
        {"M,DRAW_MOVE_SHIFT,誠,0,0,100,100", "", "tool 0 (\"誠\")"},  // 誠 ends in the byte 0x5C
        {"M,DRAW_MOVE_SHIFT", "", "tool 0 (\"\"), options bar \"形状\" (mode 2), from (,) to (,) goes on in the general"},
        {"M,DRAW_MOVE_SHIFT,3," + kLong + ",0,1,1", "", "goes on in the rectangle-shape guidance"},
        {"M,DRAW_MOVE_SHIFT,78,10,20,30,40", "按住Shift拖出正圆", "goes on in the during tip's continuation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.substr(0, 50));
        WriteLesson({c.record}, *c.tip ? std::string("_vesk1中=引导1*位置1*完成0*0*0*0*正圆*") + c.tip + "\r\n" : "");
        const std::streamoff logFrom = ClientLogSize();
        RunDemonstrated(0);
        EXPECT_EQ(RunnerState::NextStep, end_) << "the teacher's Shift drag, then the next step";
        const std::string line = HandOverLine(ClientLogSince(logFrom));
        EXPECT_NE(std::string::npos, line.find(c.handOver)) << line.substr(0, 300);
    }
    EXPECT_EQ(200, g_standard_x.load()) << "the canvas's first white pixel";
    EXPECT_EQ(150, g_standard_y.load());
    // A keyword that differs in case or by a blank is not the Shift drag's.
    for (const char* other : {"M,draw_move_shift,78,1,2,3,4", "M,DRAW_MOVE_SHIFT ,78,1,2,3,4"}) {
        WriteLesson({other});
        const std::streamoff logFrom = ClientLogSize();
        RunDemonstrated(0);
        EXPECT_EQ(RunnerState::CommonStepTail, end_);
        const std::string log = ClientLogSince(logFrom);
        EXPECT_EQ("", HandOverLine(log));
        EXPECT_NE(std::string::npos, log.find("has no handler in this build")) << log;
    }
}

TEST_F(ShiftDragEntry, TheModeWordAndTheCanvasOriginAsTheScreenShowsThem)
{
    struct Case {
        const char* word;
        bool marker;
        bool canvas;
        int originBefore;   // g_standard_x when the step starts
        const char* handOver;
        int originX, originY;
    } cases[] = {
        {"路径", true, true, 0, "options bar \"路径\" (mode 1)", 300, 200},
        {"像素", true, true, 0, "options bar \"像素\" (mode 3)", 300, 200},
        {"路径", false, true, 0, "options bar \"\" (mode 3)", 300, 200},  // no options bar
        {"路径", true, true, 7, "(mode 1)", 7, 0},                       // the origin is known: no search
        {"路径", true, false, 0, "(mode 1)", 0, 0},                      // no white pixel: still unknown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.word) + (c.marker ? "" : " without marker") + (c.canvas ? "" : " without canvas"));
        ASSERT_TRUE(StartCanvas(c.word, c.canvas ? POINT{300, 200} : POINT{-1, -1}, c.marker));
        g_standard_x = c.originBefore;
        g_standard_y = 0;
        WriteLesson({"M,DRAW_MOVE_SHIFT,3,1,2,3,4"});
        const std::streamoff logFrom = ClientLogSize();
        RunDemonstrated(0);
        const std::string log = ClientLogSince(logFrom);
        EXPECT_NE(std::string::npos, HandOverLine(log).find(c.handOver)) << HandOverLine(log);
        EXPECT_EQ(c.originX, g_standard_x.load());
        EXPECT_EQ(c.originY, g_standard_y.load());
        if (!c.canvas) {
            EXPECT_NE(std::string::npos, log.find("no white canvas pixel")) << log;
        }
    }
}

// ---- The cost of a step beyond its pauses --------------------------------------------------------

TEST_F(ShiftDragEntry, BenchmarkTheMenuStepAndTheShiftDragEntrysOwnCost)
{
    WriteLesson({Record("路径排列方式"), "M,S,将形状置为底层"});
    BenchmarkOwnCost("options-bar menu", [&] { ASSERT_TRUE(StartBar(0, kOrderMenu)); });
    ASSERT_TRUE(StartCanvas("形状"));
    WriteLesson({"M,DRAW_MOVE_SHIFT,78,10,20,30,40"});
    BenchmarkOwnCost("Shift drag", [&] { g_standard_x = 0; }, RunnerState::NextStep);
}
