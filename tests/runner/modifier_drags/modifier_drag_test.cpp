// The canvas drags with held keys (Shift, Ctrl, Space) over the stand-in
// editor's canvas, each step run through the per-step preamble and the
// dispatch, with the real overlays, the step panel, the mouse hook and the
// learner's keys and mouse (xdotool):
//  - guided Shift and Ctrl: the key-cap hint waits until the learner holds
//    the key (a drag or click without it leaves the step waiting), then the
//    bubble; the learner's drag with the key held, then the step panel's Done
//    end the step;
//  - a novice during tip in place of the tool's instruction, its guide word
//    turning a demonstration guided, and the after tip awaited;
//  - Space: the learner holds Space, drags the view and presses Done; the
//    demonstration simulates nothing and still waits (a redo ends it);
//    outside a novice lesson the step goes straight to the common tail;
//  - the teacher's drag as the canvas logs it: keys, points, modifiers, and
//    its pauses within a loaded machine's tolerance; the reference point
//    searched once or taken as it stands;
//  - broken records end their step, logged with the record;
//  - the benchmark of each handler's own cost beyond its pauses.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdio.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "canvas_strokes.h"
#include "client_log.h"
#include "control.h"
#include "idioms/step_idioms.h"
#include "overlay_pictures.h"
#include "picture_click_scene.h"
#include "press_takeover.h"
#include "screen_capture.h"
#include "shortcut/shortcut_key.h"
#include "shortcuts/shortcut_steps.h"
#include "step_panel/step_panel.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

// A white canvas (a PSViewC child) at kCanvas: its top-left pixel is the
// lesson's reference point once searched.
const POINT kCanvas = {80, 130};
const int kCanvasW = 800, kCanvasH = 600;

typedef CanvasStroke Stroke;

// An editor log line and when this test saw it (ms).
struct SeenLine {
    std::string text;
    double at = 0;
};

// A novice lesson's record (its voice folder).
const char kNoviceLesson[] = "vesk0_0=小白模式*演示\r\n";

POINT Plus(POINT p, int x, int y) { return POINT{p.x + x, p.y + y}; }

}  // namespace

class ModifierDragSteps : public PictureClickScene {
protected:
    void SetUp() override
    {
        PictureClickScene::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        g_ScreenWidth = GetSystemMetrics(SM_CXFULLSCREEN);
        g_ScreenHeight = GetSystemMetrics(SM_CYFULLSCREEN);
        g_standard_x = 0;
        g_standard_y = 0;
        g_StepPanelShown = 0;
        g_StepConfirmed = 0;
        g_DoneButtonsShown = 0;
        g_KeepDoneButton = 0;
        g_NewbieMode = 0;
        runner_.novice_record.Empty();
        DeleteFileA(".//WindowPos.ini");
        WritePrivateProfileStringA("window", "1", "1", ".//TipWindowShow.ini");  // no Done explanation
        CreateDirectoryA("截图", nullptr);
        CreateDirectoryA("截图\\vesk", nullptr);
        ASSERT_TRUE(UseDictionary(""));
        MakeShortcutHint();
    }
    void TearDown() override
    {
        LearnerInput("keyup shift keyup ctrl keyup space");
        g_RedoStepRequest = 0;
        g_NewbieMode = 0;
        g_standard_x = 0;
        g_standard_y = 0;
        HideShortcutHint();
        if (CXGWnd* panel = CXGWnd::Existing())
            if (panel->GetHWND()) ShowWindow(panel->GetHWND(), SW_HIDE);
        PictureClickScene::TearDown();  // the step's thread has ended
    }

    bool StartCanvasScene(const std::string& name)
    {
        std::string scenario = MainSection();
        scenario += "[windows]\ncount=1\n0=PSViewC,," + std::to_string(kCanvas.x) + "," + std::to_string(kCanvas.y) +
                    "," + std::to_string(kCanvasW) + "," + std::to_string(kCanvasH) + ",ffffff,child\n";
        scenario += "[canvas]\nwindow=0\n";
        return StartEditor(name, scenario);
    }

    std::vector<Stroke> Strokes() const { return CanvasStrokes(editor_.LogLines()); }
    std::vector<Stroke> AwaitStrokes(size_t count)
    {
        PumpClassLibraryUntil(
            [&] {
                const std::vector<Stroke> s = Strokes();
                return s.size() >= count && (count == 0 || s[count - 1].up.x >= 0);
            },
            8000);
        return Strokes();
    }
    // The editor's key lines ("keydown 16 ...", "keyup 16 ...") as "down 16", "up 16".
    std::vector<std::string> Keys() const
    {
        std::vector<std::string> keys;
        for (const std::string& line : editor_.LogLines()) {
            int vk = 0;
            if (sscanf(line.c_str(), "keydown %d", &vk) == 1) keys.push_back("down " + std::to_string(vk));
            if (sscanf(line.c_str(), "keyup %d", &vk) == 1) keys.push_back("up " + std::to_string(vk));
        }
        return keys;
    }

    static void WriteResultPicture(const std::string& label)
    {
        ASSERT_TRUE(WriteFlatPicture("截图\\vesk\\" + label + "_result.jpg", 200, 120, 0x3060C0));
    }

    static std::string At(POINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
    // The learner's drag with the key (xdotool name, "" for none) held.
    static bool LearnerDrag(const char* key, POINT from, POINT to)
    {
        const std::string down = *key ? std::string("keydown ") + key + " sleep 0.2 " : "";
        const std::string up = *key ? std::string(" sleep 0.2 keyup ") + key : "";
        return LearnerInput(down + "mousemove " + At(from) + " sleep 0.2 mousedown 1 sleep 0.2 mousemove " +
                            At(Plus(from, (to.x - from.x) / 2, (to.y - from.y) / 2)) + " sleep 0.2 mousemove " +
                            At(to) + " sleep 0.2 mouseup 1" + up);
    }

    // The guided road of a held-key step: a wrong action first (it leaves the
    // step waiting at the hint), then the key held until the bubble shows,
    // the learner's drag with it, the step panel's Done.
    void GuideThroughHeldKey(const char* key, const char* mods, const std::string& bubble, const char* shot)
    {
        ASSERT_TRUE(PumpClassLibraryUntil([&] { return HintShown(); }, 20000)) << "the key-cap hint";
        const POINT from = Plus(kCanvas, 150, 100), to = Plus(kCanvas, 350, 260);
        ASSERT_TRUE(LearnerDrag("", from, to));  // without the key: the wrong action
        EXPECT_FALSE(Finished(1200)) << "a drag without the key does not end the step";
        EXPECT_TRUE(HintShown()) << "the hint still waits for the key";
        EXPECT_FALSE(BubbleShown());

        ASSERT_TRUE(LearnerInput(std::string("keydown ") + key));
        ASSERT_TRUE(WaitTip(bubble)) << "the bubble once the key is held";
        PumpClassLibraryFor(500);
        SaveScreenshot(shot, WholeScreen());
        ASSERT_TRUE(LearnerDrag("", from, to));  // the key is still held
        ASSERT_TRUE(LearnerInput(std::string("sleep 0.2 keyup ") + key));
        EXPECT_TRUE(PumpClassLibraryUntil([] { return !BubbleShown(); }, 5000)) << "the learner's press closes the bubble";
        const std::vector<Stroke> strokes = AwaitStrokes(2);
        ASSERT_EQ(2u, strokes.size()) << EditorLog();
        EXPECT_EQ("none", strokes[0].downMods);
        EXPECT_EQ(mods, strokes[1].downMods) << "the drag with the key held";
        EXPECT_TRUE(SamePoint(to, strokes[1].up)) << Text(strokes[1].up);
        EXPECT_FALSE(Finished(1000)) << "the drag alone does not end the step: Done confirms it";

        ASSERT_TRUE(PumpClassLibraryUntil([] { return DoneShown(); }, 8000)) << "the press revealed Done";
        PumpClassLibraryFor(300);
        ASSERT_TRUE(ClickDone());
        ASSERT_TRUE(Finished(20000));
        EXPECT_EQ(0, g_StepConfirmed.load()) << "the wait clears the confirmation for the next step";
    }

    // The editor's log lines as they come, each with the time it was seen,
    // until `last` has come (or the step has ended and a while has passed).

    std::vector<SeenLine> WatchLog(const char* last, DWORD timeoutMs)
    {
        LARGE_INTEGER f, t0, t;
        QueryPerformanceFrequency(&f);
        QueryPerformanceCounter(&t0);
        std::vector<SeenLine> seen;
        size_t known = 0;
        PumpClassLibraryUntil(
            [&] {
                const std::vector<std::string> lines = editor_.LogLines();
                QueryPerformanceCounter(&t);
                for (; known < lines.size(); ++known)
                    seen.push_back({lines[known], (t.QuadPart - t0.QuadPart) * 1000.0 / f.QuadPart});
                for (const SeenLine& s : seen)
                    if (s.text.compare(0, strlen(last), last) == 0) return true;
                return false;
            },
            timeoutMs);
        return seen;
    }
};

// ---- Guided --------------------------------------------------------------------------

TEST_F(ModifierDragSteps, GuidedShiftBeforeWaitsForShiftThenTheDragAndDone)
{
    ASSERT_TRUE(StartCanvasScene("shift_drag_guided"));
    WriteResultPicture("选区");
    WriteLesson({"M,DRAW_MOVE_SHIFT_befor,37,100,50,300,200,选区"});
    StartStep(0);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return HintShown(); }, 20000));
    PumpClassLibraryFor(400);
    SaveScreenshot("shift_drag_hint_released", WholeScreen());
    GuideThroughHeldKey("shift", "shift", "然后在画布相应位置，按住鼠标拖动，绘制选区与原有选区相加", "shift_drag_bubble");
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(kCanvas.x, g_standard_x.load()) << "the canvas's first white pixel is the reference point";
    EXPECT_EQ(kCanvas.y, g_standard_y.load());
    EXPECT_EQ(kCanvas.x + 100, ReadTipRectIni().x) << "the bubble is given the drag's start";
    EXPECT_EQ(kCanvas.y + 50, ReadTipRectIni().y);
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return !HintShown(); }, 5000)) << "the hint goes with the step";
}

TEST_F(ModifierDragSteps, GuidedCtrlWaitsForCtrlThenTheDragAndDone)
{
    ASSERT_TRUE(StartCanvasScene("ctrl_drag_guided"));
    WriteResultPicture("移动");
    g_standard_x = 300;  // known: not searched again
    g_standard_y = 200;
    WriteLesson({"M,DRAW_MOVE_CTRL,60,120,40,300,200,移动"});
    StartStep(0);
    GuideThroughHeldKey("ctrl", "ctrl", "然后参照老师缩略图，拖动图层内容到目标位置", "ctrl_drag_bubble");
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(420, ReadTipRectIni().x) << "start x 120 with the reference point's 300";
    EXPECT_EQ(240, ReadTipRectIni().y);
    EXPECT_EQ(300, g_standard_x.load());
}

TEST_F(ModifierDragSteps, ANoviceTipTurnsTheShiftDemonstrationGuidedAndReplacesTheToolsInstruction)
{
    ASSERT_TRUE(StartCanvasScene("shift_drag_novice"));
    WriteResultPicture("变换");
    WriteLesson({"M,DRAW_MOVE_SHIFT,1,100,50,300,200,变换"},
                std::string(kNoviceLesson) + "_vesk1中=引导1*位置1*完成0*0*0*0*等比变换*按住Shift键等比缩放图像\r\n"
                                             "_vesk1后=引导1*位置3*完成0*0*0*0*做得好*图像已等比缩放\r\n");
    Demonstrate();  // the tip's guide word makes the step guided
    editor_.ClearLog();
    StartStep(0);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return HintShown(); }, 20000)) << "free transform: the hint in the tip";
    EXPECT_EQ(0, g_bRadio.load());
    EXPECT_FALSE(BubbleShown()) << "the tool's own bubble is not shown with a during tip";
    ASSERT_TRUE(LearnerInput("keydown shift"));
    ASSERT_TRUE(WaitTip("按住Shift键等比缩放图像", "等比变换")) << "the tip's bubble once Shift is held";
    EXPECT_EQ(G_tuceng_begin_x.load(), ReadTipRectIni().x) << "position 1: given the Layers panel's anchor";
    PumpClassLibraryFor(400);
    SaveScreenshot("shift_drag_novice_tip", WholeScreen());
    const POINT from = Plus(kCanvas, 150, 100), to = Plus(kCanvas, 350, 260);
    ASSERT_TRUE(LearnerDrag("", from, to));
    ASSERT_TRUE(LearnerInput("sleep 0.2 keyup shift"));
    const std::vector<Stroke> strokes = AwaitStrokes(1);
    ASSERT_EQ(1u, strokes.size()) << EditorLog();
    EXPECT_EQ("shift", strokes[0].downMods) << "the learner's own drag, nothing demonstrated";
    ASSERT_TRUE(PumpClassLibraryUntil([] { return DoneShown(); }, 8000));
    ASSERT_TRUE(ClickDone());
    ASSERT_TRUE(WaitTip("图像已等比缩放", "做得好")) << "the after tip";
    EXPECT_EQ(G_tuceng_begin_x.load(), ReadTipRectIni().x) << "position 3: at the anchor";
    EXPECT_EQ(1, g_TipAwaitsNext.load());
    EXPECT_FALSE(Finished(1000)) << "guided: the after tip waits for the learner";
    // The learner closes it (again, should a late show bring it back).
    ASSERT_TRUE(PumpClassLibraryUntil(
        [&] {
            if (BubbleShown()) HideStepBubble();
            return done_.load();
        },
        30000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(0, g_TipAwaitsNext.load());
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return !HintShown(); }, 5000));
}

TEST_F(ModifierDragSteps, SpaceIsTheLearnersDragInBothModesAndOnlyInNoviceLessons)
{
    ASSERT_TRUE(StartCanvasScene("space_drag"));
    g_standard_x = kCanvas.x;
    g_standard_y = kCanvas.y;
    WriteLesson({"M,DRAW_MOVE_SPACE,0,700,500,0,0,"}, kNoviceLesson);
    const std::streamoff stepFrom = ClientLogSize();
    StartStep(0);
    ASSERT_TRUE(PumpClassLibraryUntil([] { return PanelShown(); }, 20000)) << "the step panel\n"
                                                                           << ClientLogSince(stepFrom);
    GuideThroughHeldKey("space", "space", "然后参照老师缩略图，按住鼠标拖动画布，调整画布在屏幕中的位置", "space_drag_bubble");
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_EQ(kCanvas.x, ReadTipRectIni().x) << "the bubble at the reference point, whatever fields 3 and 4 hold";
    EXPECT_EQ(kCanvas.y, ReadTipRectIni().y);

    // Demonstrated: nothing is simulated, the step still waits; a redo ends it.
    Demonstrate();
    editor_.ClearLog();
    StartStep(0);
    ASSERT_TRUE(WaitTip("然后按住鼠标拖动画布，调整画布在屏幕中的位置"));
    EXPECT_FALSE(Finished(1500)) << "the demonstration waits for Done too";
    g_RedoStepRequest = 1;
    ASSERT_TRUE(Finished(10000)) << "a redo request ends the wait";
    EXPECT_EQ(RunnerState::RedoStep, end_);
    g_RedoStepRequest = 0;
    EXPECT_TRUE(Keys().empty() && Strokes().empty() && Presses().empty()) << EditorLog();

    // Outside a novice lesson: nothing shown, nothing awaited.
    WriteLesson({"M,DRAW_MOVE_SPACE,0,700,500,0,0,"});
    runner_.novice_record.Empty();  // the runner keeps the last one it read
    HideStepBubble();
    HideShortcutHint();
    DeleteFileA(kTipRectIniPath);
    const std::streamoff logFrom = ClientLogSize();
    StartStep(0);
    ASSERT_TRUE(Finished(10000));
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return !HintShown(); }, 5000));
    EXPECT_EQ("", std::string(ReadTipRectIni().str.GetString()));
    EXPECT_NE(std::string::npos, ClientLogSince(logFrom).find("record vesk1: a Space drag outside a novice lesson"));
}

// ---- Demonstration ---------------------------------------------------------------------

TEST_F(ModifierDragSteps, TheTeachersDragHoldsTheKeyAndKeepsItsPauses)
{
    ASSERT_TRUE(StartCanvasScene("shift_drag_timing"));
    WriteLesson({"M,DRAW_MOVE_SHIFT,10,100,50,300,200,"});
    Demonstrate();
    editor_.ClearLog();
    StartStep(0);
    const std::vector<SeenLine> seen = WatchLog("keyup 16", 30000);
    ASSERT_TRUE(Finished(20000));
    EXPECT_EQ(RunnerState::NextStep, end_);

    // The events in their order, each once: Shift down, press at the start,
    // one jump to the end, release there, Shift up.
    const POINT start = Plus(kCanvas, 100, 50), end = Plus(kCanvas, 300, 200);
    const std::string expected[] = {"keydown 16", "canvas down " + At(start) + " shift",
                                    "canvas move " + At(end) + " shift", "canvas up " + At(end) + " shift",
                                    "keyup 16"};
    // Each expected event after the one before it, at the time it was seen.
    std::vector<double> at;
    size_t next = 0;
    for (const SeenLine& s : seen) {
        if (next < 5 && s.text.compare(0, expected[next].size(), expected[next]) == 0) {
            at.push_back(s.at);
            ++next;
        }
    }
    ASSERT_EQ(5u, at.size()) << "missing or out of order: " << (next < 5 ? expected[next] : "") << "\nthe editor's log:\n"
                             << EditorLog();
    EXPECT_EQ(1u, Keys().size() == 2 ? 1u : 0u) << "Shift once down, once up";
    // Pauses between the events as this test saw them: never much shorter
    // than asked, and on a loaded machine at most a few seconds longer.
    const double asked[] = {500 + 300, 333, 333, 500};
    for (int i = 0; i < 4; ++i) {
        const double gap = at[i + 1] - at[i];
        EXPECT_GE(gap, asked[i] * 0.5) << "pause " << i << " (" << asked[i] << " ms asked)";
        EXPECT_LE(gap, asked[i] + 4000) << "pause " << i << " (" << asked[i] << " ms asked)";
    }
    EXPECT_GE(at[4] - at[0], (500 + 300 + 333 + 333 + 500) * 0.8) << "the whole drag";
    const std::vector<Stroke> strokes = Strokes();
    ASSERT_EQ(1u, strokes.size());
    EXPECT_TRUE(strokes[0].moves.size() == 1) << "one jump, no points between: " << strokes[0].moves.size();
}

TEST_F(ModifierDragSteps, TheDemonstrationTablePointsKeysAndTheReferencePoint)
{
    ASSERT_TRUE(StartCanvasScene("modifier_drag_demo"));
    struct Case {
        const char* record;
        POINT reference;       // g_standard at the start; 0: searched
        POINT down, up;        // on the screen
        const char* mods;
        const char* key;       // the key held
    } cases[] = {
        {"M,DRAW_MOVE_SHIFT_befor,37,100,50,300,200,", {0, 0}, Plus(kCanvas, 100, 50), Plus(kCanvas, 300, 200), "shift",
         "16"},
        {"M,DRAW_MOVE_CTRL,0,120,40,400,300,", {300, 200}, {420, 240}, {700, 500}, "ctrl", "17"},
        {"M,DRAW_MOVE_CTRL,20,10,20,200,356KUANG,", {100, 140}, {110, 160}, {300, 496}, "ctrl", "17"},
        {"M,DRAW_MOVE_SHIFT,79,0,0,50,60,", {0, 0}, kCanvas, Plus(kCanvas, 50, 60), "shift", "16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        HideStepBubble();  // nothing of the step before lies over the canvas's corner
        HideShortcutHint();
        g_standard_x = c.reference.x;
        g_standard_y = c.reference.y;
        const std::string log = DemonstrateRecord(c.record);
        EXPECT_EQ(RunnerState::NextStep, end_) << log;
        const std::vector<Stroke> strokes = AwaitStrokes(1);
        ASSERT_EQ(1u, strokes.size()) << EditorLog();
        EXPECT_TRUE(SamePoint(c.down, strokes[0].down)) << Text(strokes[0].down);
        EXPECT_TRUE(SamePoint(c.up, strokes[0].up)) << Text(strokes[0].up);
        EXPECT_EQ(c.mods, strokes[0].downMods);
        EXPECT_EQ(c.mods, strokes[0].upMods);
        const std::vector<std::string> keys = Keys();
        ASSERT_GE(keys.size(), 2u) << EditorLog();
        EXPECT_EQ(std::string("down ") + c.key, keys.front());
        EXPECT_EQ(std::string("up ") + c.key, keys.back());
        if (c.reference.x == 0) {
            EXPECT_EQ(kCanvas.x, g_standard_x.load()) << "searched: the canvas's first white pixel";
        } else {
            EXPECT_EQ(c.reference.x, g_standard_x.load()) << "known: kept";
        }
    }
}

// The learner's hand arriving while the teacher's drag holds the button
// (at its press): the hand-over lets go of the button where the drag holds
// it, then of the key, before the rewind's keys; the drag never reaches its
// end, nothing is pressed after it and the step runs again.
TEST_F(ModifierDragSteps, ADragTakenOverWhileTheButtonIsHeldLetsGoThereAndRunsTheStepAgain)
{
    ASSERT_TRUE(StartCanvasScene("modifier_drag_taken_over"));
    const struct {
        const char* record;
        int key;
        const char* mods;
    } cases[] = {{"M,DRAW_MOVE_SHIFT,10,100,50,300,200,", VK_SHIFT, "shift"},
                 {"M,DRAW_MOVE_CTRL,60,100,50,300,200,", VK_CONTROL, "ctrl"}};
    const POINT start = Plus(kCanvas, 100, 50), end = Plus(kCanvas, 300, 200);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        HideStepBubble();
        HideShortcutHint();
        g_standard_x = kCanvas.x;
        g_standard_y = kCanvas.y;
        WriteLesson({c.record});
        const std::string log = RunTakenOverStep(1, PressTakeover::At::Press);
        const std::vector<Stroke> strokes = AwaitStrokes(1);
        ASSERT_EQ(1u, strokes.size()) << EditorLog();
        EXPECT_TRUE(SamePoint(start, strokes[0].down)) << Text(strokes[0].down);
        EXPECT_TRUE(SamePoint(start, strokes[0].up)) << "let go where it was held: " << Text(strokes[0].up);
        EXPECT_FALSE(StrokePassesNear(strokes[0], end, 2)) << "the drag went on to its end: " << EditorLog();
        EXPECT_EQ(c.mods, strokes[0].upMods) << "the button is let go before the key";
        // The key's release comes before the rewind's own keys.
        const std::vector<std::string> keys = Keys();
        const auto up = std::find(keys.begin(), keys.end(), "up " + std::to_string(c.key));
        const auto rewind = std::find(keys.begin(), keys.end(), "down " + std::to_string('Z'));
        EXPECT_TRUE(up != keys.end() && up < rewind) << EditorLog();
        EXPECT_EQ(0, GetAsyncKeyState(c.key) & 0x8000);
        EXPECT_EQ(0, GetAsyncKeyState(VK_LBUTTON) & 0x8000);
        EXPECT_NE(std::string::npos, log.find("demonstration of step 1 rewound (undone)"));
        FreeTheNextDemonstration();
    }
}

// ---- Records the steps do not follow -----------------------------------------------------

TEST_F(ModifierDragSteps, BadRecordsEndTheStepNamingTheRecord)
{
    ASSERT_TRUE(StartCanvasScene("modifier_drag_bad"));
    const std::string kLong(4000, 'x');
    struct Case {
        std::string record;
        const char* logged;  // in the client's log
        bool drags;          // the teacher's drag still runs
    } cases[] = {
        {"M,DRAW_MOVE_SHIFT", "record vesk1: Shift drag \"DRAW_MOVE_SHIFT\", tool 0 (\"\")", true},
        {"M,DRAW_MOVE_CTRL,abc,x,y,z,w,标签", "record vesk1: \"DRAW_MOVE_CTRL\", tool 0 (\"abc\"), from (80,130) to (80,130)",
         true},
        {"M,DRAW_MOVE_SHIFT,10,1,2,3,4,\x81\x5C", "record vesk1: Shift drag", true},
        {"M,DRAW_MOVE_CTRL,72,1,2,3,4," + kLong, "record vesk1: no teacher result picture for the label", false},
        {"M,DRAW_MOVE_SHIFT,79,1,2,99999999999,4", "record vesk1: the polygon's side count cannot be read", true},
        {"M,DRAW_MOVE_CTRL,999,-5,-5,3,4", "tool 999 (\"999\"), from (75,125) to (83,134)", false},  // off the canvas
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.substr(0, 40));
        HideStepBubble();
        HideShortcutHint();
        g_standard_x = kCanvas.x;  // the canvas's corner has strokes of the cases before
        g_standard_y = kCanvas.y;
        const std::string log = DemonstrateRecord(c.record);
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_NE(std::string::npos, log.find(c.logged)) << log.substr(0, 2000);
        EXPECT_EQ(c.drags, !AwaitStrokes(c.drags ? 1 : 0).empty()) << EditorLog();
        if (!Keys().empty()) {
            EXPECT_EQ(0u, Keys().back().find("up ")) << "the keys are let go";
        }
        EXPECT_TRUE(LayerLockFree());
    }
}

// ---- The cost of a step beyond its pauses -------------------------------------------------

TEST_F(ModifierDragSteps, BenchmarkTheHandlersOwnCost)
{
    ASSERT_TRUE(StartCanvasScene("modifier_drag_bench"));
    WriteLesson({"M,DRAW_MOVE_SHIFT,10,100,50,300,200,"});
    BenchmarkOwnCost("Shift drag", [&] { g_standard_x = 0; });
    WriteLesson({"M,DRAW_MOVE_CTRL,60,100,50,300,200,"});
    BenchmarkOwnCost("Ctrl drag", [&] { g_standard_x = 0; });
    // The Space drag has no demonstration: it waits for Done, given here by a
    // helper a moment after the step has started.
    WriteLesson({"M,DRAW_MOVE_SPACE,,,,,,"}, kNoviceLesson);
    std::thread done;
    BenchmarkOwnCost(
        "Space drag",
        [&] {
            if (done.joinable()) done.join();
            DeleteFileA(kTipRectIniPath);
            done = std::thread([] {
                // Once the step's bubble is up, the step waits for Done.
                for (int i = 0; i < 600 && ReadTipRectIni().str != "然后按住鼠标拖动画布，调整画布在屏幕中的位置"; ++i) Sleep(50);
                g_StepConfirmed = 1;
            });
        },
        RunnerState::CommonStepTail);
    if (done.joinable()) done.join();
}
