// The Alt drags ("DRAW_MOVE_ALT", "DRAW_MOVE_ALT_befor"), the Alt with Shift
// drags and the Ctrl with Alt drag over the stand-in editor's canvas, each
// step run through the per-step preamble as the runner runs it, with the
// plug-in's keys and presses, the real key-cap hint and step bubble, the
// learner's keys and mouse (xdotool) and the spoken fragments recorded:
//  - guided: the held-key hint waits for its keys (another key does not end
//    it), the bubble follows, the learner's drag with the keys held and the
//    step panel's Done end the step, a redo request ends the wait;
//  - the demonstration as the editor receives it, with the tick count of each
//    event: the keys down and up in their order, the press at the start, the
//    jump to the end, the pauses between, the recorded stroke of a painting
//    tool (a point without x left out), the bubble and the fragments; a
//    takeover mid-stroke, which lets go of everything held and undoes the step;
//  - steps passed over without their teacher picture, and broken records,
//    which end logged;
//  - the benchmark of each handler's own cost beyond its pauses.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdio.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client_log.h"
#include "control.h"
#include "overlay_pictures.h"
#include "picture_click_scene.h"
#include "prompt_recorder.h"
#include "screen_capture.h"
#include "shortcut/shortcut_key.h"
#include "step_panel/step_panel.h"
#include "voice/voice_playback.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

// A white canvas at kCanvas, the canvas origin there (set, not searched);
// the options bar's mark at kMark with the mode word "路径" beside it.
const POINT kCanvas = {80, 130};
const int kCanvasW = 800, kCanvasH = 560;
const POINT kMark = {200, 40};

POINT OnCanvas(int x, int y) { return {kCanvas.x + x, kCanvas.y + y}; }

// One line of the editor's log with its tick count: a canvas press, move or
// release (x, y, mods) or a key (vk).
struct Event {
    std::string kind;  // "down", "move", "up", "keydown", "keyup"
    POINT at = {0, 0};
    int vk = 0;
    std::string mods;
    unsigned long t = 0;
};

const char kTrailByteLabel[] = "\x81\x5C";

// A bubble text without the spaces at its ends, which its record (a profile
// file's value) does not keep reliably.
std::string Kept(const std::string& text)
{
    const size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

}  // namespace

class AltDragSteps : public PictureClickScene {
protected:
    static void SetUpTestSuite()
    {
        PictureClickScene::SetUpTestSuite();
        WriteTemplateBmp("findpic\\小工具栏左边标识0.bmp", 20, 16, 91);
        WriteTemplateBmp("findpic\\小工具栏左边标识1.bmp", 20, 16, 92);
    }
    void SetUp() override
    {
        PictureClickScene::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(UseDictionary("路径形状像素"));
        g_ScreenWidth = GetSystemMetrics(SM_CXFULLSCREEN);
        g_ScreenHeight = GetSystemMetrics(SM_CYFULLSCREEN);
        g_standard_x = kCanvas.x;
        g_standard_y = kCanvas.y;
        g_StepPanelShown = 0;
        g_StepConfirmed = 0;
        g_DoneButtonsShown = 0;
        g_KeepDoneButton = 0;
        g_NewbieMode = 0;
        g_RedoStepRequest = 0;
        g_VoiceOn = 1;
        g_VoicePack = 0;
        g_GuidedVoiceOn = 1;
        previousVoice_ = SetVoiceDevice(&voice_);
        DeleteFileA(".//WindowPos.ini");
        WritePrivateProfileStringA("window", "1", "1", ".//TipWindowShow.ini");  // no Done explanation
        drawLines_ = folder_ + "\\alt_drag_lines.ini";
        DeleteFileA(drawLines_.c_str());
        g_DrawLineIniPath = drawLines_.c_str();
        CreateDirectoryA("截图", nullptr);
        CreateDirectoryA("截图\\vesk", nullptr);
        MakeShortcutHint();
    }
    void TearDown() override
    {
        LearnerInput("keyup alt keyup shift keyup ctrl");
        g_RedoStepRequest = 0;
        g_NewbieMode = 0;
        g_HintsEnabled = 1;
        if (CXGWnd* panel = CXGWnd::Existing())
            if (panel->GetHWND()) ShowWindow(panel->GetHWND(), SW_HIDE);
        PictureClickScene::TearDown();  // the step's thread has ended here
        SetVoiceDevice(previousVoice_);
        g_VoiceOn = 0;
        g_standard_x = 0;
        g_standard_y = 0;
    }

    // The editor logging its ticks, the canvas, the options bar.
    // more: further sections of the scenario (the menu bar).
    bool StartAltScene(const std::string& name, const char* canvasColour = "ffffff", const std::string& more = "")
    {
        std::string scenario = MainSection() + "logtimes=1\n" + Pictures({Picture(0, "小工具栏左边标识0", kMark)});
        scenario += "[texts]\ncount=1\n0=" + std::to_string(kMark.x + 64) + "," + std::to_string(kMark.y + 6) +
                    ",c5c5c5,16,WenQuanYi Micro Hei,路径\n";
        scenario += "[windows]\ncount=1\n0=PSViewC,," + std::to_string(kCanvas.x) + "," + std::to_string(kCanvas.y) +
                    "," + std::to_string(kCanvasW) + "," + std::to_string(kCanvasH) + "," + canvasColour + ",child\n";
        scenario += "[canvas]\nwindow=0\n" + more;
        return StartEditor(name, scenario);
    }

    // The bubble up with the text in its record.
    ::testing::AssertionResult WaitBubble(const std::string& text)
    {
        if (PumpClassLibraryUntil([&] { return BubbleShown() && Kept(ReadTipRectIni().str.GetString()) == Kept(text); },
                                  15000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the bubble's record says \"" << ReadTipRectIni().str.GetString()
                                             << "\", shown " << BubbleShown();
    }
    // The fragments spoken last, once they have been.
    ::testing::AssertionResult WaitSpoken(const std::string& fragments)
    {
        auto said = [&] {
            const std::string line = voice_.Line(",");
            return line.size() >= fragments.size() && line.compare(line.size() - fragments.size(), fragments.size(), fragments) == 0;
        };
        if (PumpClassLibraryUntil(said, 10000)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "spoken: " << voice_.Line(",");
    }


    std::vector<Event> Events() const
    {
        std::vector<Event> events;
        for (const std::string& line : editor_.LogLines()) {
            Event e;
            char kind[16] = "", mods[64] = "";
            long x = 0, y = 0;
            if (sscanf(line.c_str(), "canvas %15s %ld %ld %63s @%lu", kind, &x, &y, mods, &e.t) == 5) {
                e.kind = kind;
                e.at = {x, y};
                e.mods = mods;
            } else if (sscanf(line.c_str(), "%15s %d %*s @%lu", kind, &e.vk, &e.t) == 3 &&
                       (std::string(kind) == "keydown" || std::string(kind) == "keyup")) {
                e.kind = kind;
            } else {
                continue;
            }
            events.push_back(e);
        }
        return events;
    }
    // The events once the canvas has logged a release and the keys are all up.
    std::vector<Event> AwaitDrag(const std::vector<int>& keys)
    {
        PumpClassLibraryUntil(
            [&] {
                const std::vector<Event> ev = Events();
                bool up = false;
                for (const Event& e : ev) up = up || e.kind == "up";
                for (int vk : keys)
                    if (LastIndex(ev, "keyup", vk) < 0) return false;
                return up;
            },
            5000);
        return Events();
    }
    static int FirstIndex(const std::vector<Event>& ev, const char* kind, int vk = 0)
    {
        for (size_t i = 0; i < ev.size(); ++i)
            if (ev[i].kind == kind && ev[i].vk == vk) return (int)i;
        return -1;
    }
    static int LastIndex(const std::vector<Event>& ev, const char* kind, int vk = 0)
    {
        for (size_t i = ev.size(); i-- > 0;)
            if (ev[i].kind == kind && ev[i].vk == vk) return (int)i;
        return -1;
    }
    static std::vector<POINT> Moves(const std::vector<Event>& ev)
    {
        std::vector<POINT> moves;
        for (const Event& e : ev)
            if (e.kind == "move") moves.push_back(e.at);
        return moves;
    }

    void WriteStroke(int section, const std::vector<std::string>& points, const char* num = nullptr)
    {
        const std::string s = std::to_string(section);
        WritePrivateProfileStringA(s.c_str(), "NUM", num ? num : std::to_string(points.size()).c_str(),
                                   drawLines_.c_str());
        for (size_t i = 0; i < points.size(); ++i)
            WritePrivateProfileStringA(s.c_str(), std::to_string(i + 1).c_str(), points[i].c_str(), drawLines_.c_str());
    }
    static void WriteResultPicture(const std::string& label)
    {
        ASSERT_TRUE(WriteFlatPicture("截图\\vesk\\" + label + "_result.jpg", 200, 120, 0x3060C0));
    }

    // The learner's drag over the canvas between the key presses given.
    static bool LearnerDragHolding(const std::string& press, POINT from, POINT to, const std::string& release)
    {
        auto at = [](POINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
        return LearnerInput(press + " sleep 0.2 mousemove " + at(from) + " sleep 0.2 mousedown 1 sleep 0.2 mousemove " +
                            at({(from.x + to.x) / 2, (from.y + to.y) / 2}) + " sleep 0.2 mousemove " + at(to) +
                            " sleep 0.2 mouseup 1 sleep 0.2 " + release);
    }
    // Runs the step at `index` of the lesson in a demonstration to its end,
    // the editor's log and the fragments cleared first; the client's log.
    std::string Demonstrated(const std::vector<std::string>& lesson, int index = 0)
    {
        WriteLesson(lesson);
        Demonstrate();
        editor_.ClearLog();
        voice_.Clear();
        DeleteFileA(kTipRectIniPath);
        const std::streamoff logFrom = ClientLogSize();
        StartStep(index);
        EXPECT_TRUE(Finished(60000)) << "the step did not end";
        return ClientLogSince(logFrom);
    }

    SpokenPromptRecorder voice_;
    VoiceDevice* previousVoice_ = nullptr;
    std::string drawLines_;
};

// ---- Guided ----------------------------------------------------------------------------

TEST_F(AltDragSteps, AltFirstWaitsForAltThenTheLearnersDragAndDoneEndTheStep)
{
    ASSERT_TRUE(StartAltScene("alt_drag_guided"));
    WriteResultPicture("减选");
    WriteLesson({"M,DRAW_MOVE_ALT_befor,10,100,50,300,200,减选"});
    StartStep(0);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return HintShown(); }, 20000));
    EXPECT_STREQ("一直按住(Alt)", hint_->m_strKeyText.Get().GetString());
    EXPECT_EQ(0, (int)hint_->m_bKey1Down) << "the key cap drawn up";

    ASSERT_TRUE(LearnerInput("keydown shift sleep 0.5 keyup shift"));  // the wrong key
    PumpClassLibraryFor(1000);
    EXPECT_EQ(0, (int)hint_->m_bKey1Down) << "Shift is not Alt";
    EXPECT_FALSE(BubbleShown()) << "no bubble before Alt is held";
    EXPECT_FALSE(done_.load());

    ASSERT_TRUE(LearnerInput("keydown alt"));
    ASSERT_TRUE(WaitBubble(" 然后在画布相应位置，按住鼠标拖动，绘制选区与原有选区相减"));
    EXPECT_EQ(1, (int)hint_->m_bKey1Down) << "the key cap drawn held";
    EXPECT_STREQ("18,0,0", g_key_press_name.Get().GetString());
    EXPECT_TRUE(WaitSpoken("然后,在画布相应位置,按住鼠标拖动,绘制选区,与原有选区相减"));
    PumpClassLibraryFor(400);
    SaveScreenshot("alt_drag_guided_hint_bubble", WholeScreen());

    const POINT from = OnCanvas(100, 50), to = OnCanvas(300, 200);
    ASSERT_TRUE(LearnerDragHolding("keydown alt", from, to, "keyup alt"));
    const std::vector<Event> ev = AwaitDrag({});
    const int down = FirstIndex(ev, "down");
    ASSERT_GE(down, 0) << EditorLog();
    EXPECT_TRUE(SamePoint(from, ev[down].at)) << Text(ev[down].at);
    EXPECT_EQ("alt", ev[down].mods);
    EXPECT_FALSE(Finished(1000)) << "the drag alone does not end the step: Done confirms it";

    ASSERT_TRUE(PumpClassLibraryUntil([] { return DoneShown(); }, 8000)) << "the teacher's picture and its Done";
    PumpClassLibraryFor(300);
    SaveScreenshot("alt_drag_guided_panel", WholeScreen());
    ASSERT_TRUE(ClickDone());
    ASSERT_TRUE(Finished(20000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_FALSE(HintShown()) << "the key-cap hint goes with the step";
    EXPECT_EQ(0, g_StepConfirmed.load());
}

TEST_F(AltDragSteps, ShiftFirstThenAltWaitsForShiftAndNamesBothKeysAfterwards)
{
    ASSERT_TRUE(StartAltScene("alt_shift_drag_guided"));
    WriteResultPicture("加选");
    WriteLesson({"M,DRAW_MOVE_SHIFT_befor_ALT,10,100,50,300,200,加选"});
    StartStep(0);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return HintShown(); }, 20000));
    EXPECT_STREQ("一直按住(Shift)", hint_->m_strKeyText.Get().GetString());
    EXPECT_STREQ("16,0,0", g_key_press_name.Get().GetString());
    ASSERT_TRUE(LearnerInput("keydown alt sleep 0.5 keyup alt"));  // the wrong key
    PumpClassLibraryFor(1000);
    EXPECT_FALSE(BubbleShown()) << "Alt is not Shift";

    ASSERT_TRUE(LearnerInput("keydown shift"));
    ASSERT_TRUE(WaitBubble("然后在画布相应位置，按住鼠标拖动，绘制选区，与原有选区相加 "));
    EXPECT_STREQ("一直按住(Shift)", hint_->m_strKeyText.Get().GetString()) << "the key text stays";
    EXPECT_EQ(1, (int)hint_->m_bKey1Down) << "the cap drawn held";
    EXPECT_STREQ("16,18,0", g_key_press_name.Get().GetString()) << "the watcher list names both keys now";
    ASSERT_TRUE(LearnerInput("keyup shift"));
    EXPECT_FALSE(Finished(800));
    g_RedoStepRequest = 1;
    ASSERT_TRUE(Finished(10000)) << "a redo request ends the wait";
    EXPECT_EQ(RunnerState::RedoStep, end_);
}

TEST_F(AltDragSteps, CtrlAltWaitsForBothKeysThenTheLearnersDragAndDoneEndTheStep)
{
    ASSERT_TRUE(StartAltScene("ctrl_alt_drag_guided"));
    WriteResultPicture("复制");
    WriteLesson({"M,DRAW_MOVE_ALT_CTRL,60,100,50,300,200,复制"});
    StartStep(0);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return HintShown(); }, 20000));
    EXPECT_STREQ("一直按住(Ctrl+Alt)", hint_->m_strKeyText.Get().GetString());
    EXPECT_STREQ("17,18,0", g_key_press_name.Get().GetString());
    ASSERT_TRUE(LearnerInput("keydown ctrl"));  // one of the two
    PumpClassLibraryFor(1200);
    EXPECT_TRUE(HintShown()) << "Ctrl alone does not end the wait";
    EXPECT_FALSE(BubbleShown());

    ASSERT_TRUE(LearnerInput("keydown alt"));
    ASSERT_TRUE(WaitBubble("然后参照老师缩略图，按住鼠标拖动，复制被选中的内容"));
    EXPECT_EQ(1, (int)hint_->m_bKey1Down);
    EXPECT_EQ(1, (int)hint_->m_bKey2Down) << "both caps drawn held";
    EXPECT_TRUE(WaitSpoken("然后,参照老师缩略图,按住鼠标拖动,复制被选中的内容"));
    PumpClassLibraryFor(400);
    SaveScreenshot("ctrl_alt_drag_guided", WholeScreen());
    ASSERT_TRUE(LearnerInput("keyup alt keyup ctrl"));

    const POINT from = OnCanvas(100, 50), to = OnCanvas(300, 200);
    editor_.ClearLog();
    ASSERT_TRUE(LearnerDragHolding("keydown ctrl keydown alt", from, to, "keyup alt keyup ctrl"));
    const std::vector<Event> ev = AwaitDrag({});
    const int down = FirstIndex(ev, "down");
    ASSERT_GE(down, 0) << EditorLog();
    // Wine may take Ctrl with Alt from the X server for AltGr and report
    // Alt alone: Alt is what the press must carry.
    EXPECT_NE(std::string::npos, ev[down].mods.find("alt")) << ev[down].mods;
    EXPECT_FALSE(Finished(800));
    ASSERT_TRUE(PumpClassLibraryUntil([] { return DoneShown(); }, 8000));
    ASSERT_TRUE(ClickDone());
    ASSERT_TRUE(Finished(20000));
    EXPECT_EQ(RunnerState::NextStep, end_);
}

// ---- Demonstration ----------------------------------------------------------------------

TEST_F(AltDragSteps, TheDemonstrationHoldsTheKeysAroundTheDragAtItsPace)
{
    ASSERT_TRUE(StartAltScene("alt_drag_demo"));
    WriteResultPicture("减形");  // the follow-up's own picture: its prompts are on
    // Brush step 2's stroke: its second point has no x.
    WriteStroke(2, {"150,120", ",130", "200,90"});
    const unsigned long slack = 40;  // tick granularity and the press's own 10 ms
    struct Case {
        const char* what;
        std::vector<std::string> lesson;
        int index;
        POINT start;
        const char* mods;          // at the press and the release
        std::vector<int> keys;     // down in this order, up in reverse
        std::vector<POINT> moves;  // the canvas's moves between press and release
        // Least pauses: keys down to press, press to the first move, last
        // point to the jump (0: no points), jump to release, release to the
        // first key up.
        unsigned long keysToPress, pressToMove, pointToJump, jumpToRelease, releaseToKeys;
        const char* bubble;
        const char* spoken;
    } cases[] = {
        {"Alt marquee, from the centre",
         {"M,DRAW_MOVE_ALT,10,100,50,300,200,"}, 0, OnCanvas(100, 50), "alt", {18}, {OnCanvas(300, 200)},
         800, 333, 0, 333, 800,
         " 在画布相应位置，按住鼠标拖动过程中，按住Alt键，以中心点为圆心, 绘制矩形选区 ",
         "在画布相应位置,按住鼠标拖动过程中,按住,Alt,键,以中心点为圆心,绘制,绘制矩形选区"},
        {"Alt brush along its stroke",
         {"M,DRAW_MOVE_ALT,10,100,50,300,200,", "M,DRAW_MOVE_ALT,7,100,100,260,140,"}, 1, OnCanvas(100, 100), "alt", {18},
         {OnCanvas(150, 120), OnCanvas(200, 90), OnCanvas(260, 140)},
         300, 333, 143, 133, 500, nullptr, ""},
        {"Alt brush without a stroke",
         {"M,DRAW_MOVE_ALT,7,100,100,260,140,"}, 0, OnCanvas(100, 100), "alt", {18}, {OnCanvas(260, 140)},
         400, 333, 0, 333, 800, nullptr, ""},
        {"Alt rectangle right after a plain drag with it: subtracting",
         {"M,DRAW_MOVE,3,10,10,50,50,", "M,DRAW_MOVE_ALT,3,100,50,300,200,减形"}, 1, OnCanvas(100, 50), "alt", {18},
         {OnCanvas(300, 200)},
         800, 333, 0, 333, 800, " 按住Alt键，然后在画布相应位置，按住鼠标拖动，绘制路径与原有路径相减",
         "然后,在画布相应位置,按住鼠标拖动,绘制路径,与原有路径相减"},
        {"Alt and Shift ellipse",
         {"M,DRAW_MOVE_ALT_SHIFT,37,100,50,300,200,"}, 0, OnCanvas(100, 50), "shift+alt", {16, 18}, {OnCanvas(300, 200)},
         800, 333, 0, 333, 800, " 在画布相应位置，按住鼠标拖动过程中，按住Alt Shift键，以中心点为圆心, 绘制正圆选区 ",
         "在画布相应位置,按住鼠标拖动过程中,按住,Alt,加,Shift,键,以中心点为圆心,绘制,正圆,选区"},
        {"Ctrl and Alt copy",
         {"M,DRAW_MOVE_ALT_CTRL,60,100,50,300,200,复制"}, 0, OnCanvas(100, 50), "ctrl+alt", {17, 18}, {OnCanvas(300, 200)},
         800, 333, 0, 333, 800, "按住鼠标拖动，复制被选中的内容", "然后,参照老师缩略图,按住鼠标拖动,复制被选中的内容"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string log = Demonstrated(c.lesson, c.index);
        EXPECT_EQ(RunnerState::NextStep, end_) << log;
        const std::vector<Event> ev = AwaitDrag(c.keys);
        const int down = FirstIndex(ev, "down"), up = LastIndex(ev, "up");
        ASSERT_TRUE(down >= 0 && up > down) << EditorLog();
        const std::vector<int> keys = c.keys;
        // The keys in order, all down before the press and up after the release.
        int previousDown = -1, previousUp = (int)ev.size();
        for (size_t k = 0; k < keys.size(); ++k) {
            const int kd = FirstIndex(ev, "keydown", keys[k]), ku = LastIndex(ev, "keyup", keys[k]);
            ASSERT_TRUE(kd >= 0 && ku >= 0) << keys[k] << "\n" << EditorLog();
            EXPECT_GT(kd, previousDown) << "key " << keys[k] << " goes down after the one before";
            EXPECT_LT(kd, down);
            EXPECT_GT(ku, up);
            EXPECT_LT(ku, previousUp) << "key " << keys[k] << " comes up before the one before";
            previousDown = kd;
            previousUp = ku;
        }
        const Event& lastKeyDown = ev[FirstIndex(ev, "keydown", keys.back())];
        const Event& firstKeyUp = ev[LastIndex(ev, "keyup", keys.back())];
        EXPECT_TRUE(SamePoint(c.start, ev[down].at)) << Text(ev[down].at);
        EXPECT_EQ(c.mods, ev[down].mods);
        EXPECT_EQ(c.mods, ev[up].mods);
        EXPECT_TRUE(SamePoint(c.moves.back(), ev[up].at)) << Text(ev[up].at);
        std::vector<POINT> moves;
        std::vector<unsigned long> moveTimes;
        for (int i = down + 1; i < up; ++i)
            if (ev[i].kind == "move") {
                moves.push_back(ev[i].at);
                moveTimes.push_back(ev[i].t);
            }
        ASSERT_EQ(c.moves.size(), moves.size()) << "the canvas's moves\n" << EditorLog();
        for (size_t i = 0; i < moves.size(); ++i) EXPECT_TRUE(SamePoint(c.moves[i], moves[i])) << i << ": " << Text(moves[i]);
        // The pauses, each at least as long as asked, none far longer.
        auto within = [&](unsigned long from, unsigned long to, unsigned long least, const char* which) {
            const unsigned long gap = to - from;
            EXPECT_GE(gap + slack, least) << which;
            EXPECT_LE(gap, least * 4 + 1500) << which;
        };
        within(lastKeyDown.t, ev[down].t, c.keysToPress, "keys down to the press");
        within(ev[down].t, moveTimes.front(), c.pressToMove, "the press to the first move");
        if (c.pointToJump) within(moveTimes[moveTimes.size() - 2], moveTimes.back(), c.pointToJump, "the last point to the jump");
        within(moveTimes.back(), ev[up].t, c.jumpToRelease, "the jump to the release");
        within(ev[up].t, firstKeyUp.t, c.releaseToKeys, "the release to the keys up");
        if (c.bubble) {
            EXPECT_EQ(Kept(c.bubble), Kept(ReadTipRectIni().str.GetString()));
        } else {
            EXPECT_STREQ("", ReadTipRectIni().str.GetString()) << "a tool without a row shows no bubble";
        }
        EXPECT_EQ(c.spoken, voice_.Take());
        if (std::string(c.what) == "Alt brush along its stroke")
            SaveScreenshot("alt_drag_demo_stroke", CRect(kCanvas.x, kCanvas.y, kCanvas.x + 400, kCanvas.y + 260));
    }
}

// The learner's hand arrives while the demonstration paints with Alt and the
// button held: the hand-over lets go of the button where the stroke is and
// of Alt, then undoes the step and drops the selection; nothing more of the
// demonstration's input follows, and the step is to run again.
TEST_F(AltDragSteps, ATakeoverMidStrokeLetsGoOfItAllThenUndoesTheStep)
{
    ASSERT_TRUE(StartAltScene("alt_drag_taken_over"));
    std::vector<std::string> stroke;  // a long stroke along y 100, a pixel a point
    for (int x = 101; x <= 600; ++x) stroke.push_back(std::to_string(x) + ",100");
    WriteStroke(1, stroke);
    WriteLesson({"M,DRAW_MOVE_ALT,7,100,100,600,100,"});
    Demonstrate();
    editor_.ClearLog();
    const std::streamoff logFrom = ClientLogSize();
    StartStep(0);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return Moves(Events()).size() >= 20; }, 30000)) << EditorLog();
    ASSERT_TRUE(LearnerInput("mousemove_relative -- 30 90"));
    ASSERT_TRUE(Finished(60000));
    const std::string log = ClientLogSince(logFrom);
    EXPECT_EQ(RunnerState::RedoStep, end_) << log;
    EXPECT_NE(std::string::npos, log.find("demonstration of step 1 rewound (undone)")) << log;
    PumpClassLibraryUntil([&] { return LastIndex(Events(), "keyup", 17) > FirstIndex(Events(), "keydown", 68); }, 5000);
    PumpClassLibraryFor(500);  // an input of the demonstration's on its way would be logged by now
    const std::vector<Event> ev = Events();

    const int ctrlD = FirstIndex(ev, "keydown", 68), undo = FirstIndex(ev, "keydown", 90);
    ASSERT_GE(ctrlD, 0) << "Ctrl+D\n" << EditorLog();
    ASSERT_GE(undo, 0) << "Ctrl+Alt+Z: the stroke is the step's work\n" << EditorLog();
    const int up = FirstIndex(ev, "up");
    ASSERT_GE(up, 0) << EditorLog();
    EXPECT_LT(up, undo) << "the button is let go before the undo";
    EXPECT_EQ(OnCanvas(0, 100).y, ev[up].at.y) << "let go on the stroke, not at the learner's point: " << Text(ev[up].at);
    EXPECT_EQ("alt", ev[up].mods);
    // Alt is up before the rewind presses its keys; the rewind's own Alt is
    // up before Ctrl+D.
    const int altUp = FirstIndex(ev, "keyup", 18);
    EXPECT_TRUE(altUp > up && altUp < undo) << EditorLog();
    for (int i = ctrlD; i-- > 0;)
        if (ev[i].vk == 18) {
            EXPECT_EQ("keyup", ev[i].kind) << "Alt held at Ctrl+D\n" << EditorLog();
            break;
        }
    for (size_t i = up + 1; i < ev.size(); ++i) {
        EXPECT_TRUE(ev[i].kind != "down" && ev[i].kind != "up" && ev[i].kind != "move")
            << "the demonstration's input after the hand-over: " << ev[i].kind << " " << Text(ev[i].at);
        EXPECT_FALSE((int)i > ctrlD && ev[i].vk == 18) << "an Alt after the rewind";
    }
}

// A demonstrated drag with Alt held that would start off the canvas (on the
// menu bar, where the lesson fuzz's record lands while no white canvas gives
// the origin; right of the canvas) is refused with one log line: Alt is never
// pressed, no button goes down and no menu of the editor's opens.
TEST_F(AltDragSteps, ADemonstrationStartingOffTheCanvasIsRefusedPressingNothing)
{
    const std::string menuBar = "[menubar]\ntitles=文件|编辑|图像|图层|文字|选择|滤镜|3D|视图|窗口|帮助\ntop=0\n"
                                "height=24\nleft=10\ngap=20\nmenu8=放大|缩小\n";
    const struct Case {
        const char* what;
        const char* record;
        bool originKnown;
    } cases[] = {
        {"the fuzz's Alt-first brush on the menu bar", "M,DRAW_MOVE_ALT_befor,7,415,9,126,300,", false},
        {"an Alt marquee from the menu bar", "M,DRAW_MOVE_ALT,10,-60,-121,300,200,", true},
        {"an Alt and Shift drag right of the canvas", "M,DRAW_MOVE_ALT_SHIFT,10,850,100,900,200,", true},
        {"a Ctrl and Alt drag right of the canvas", "M,DRAW_MOVE_ALT_CTRL,60,850,100,900,200,", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(StartAltScene("alt_drag_off_canvas", c.originKnown ? "ffffff" : "404040", menuBar));
        g_standard_x = c.originKnown ? kCanvas.x : 0;
        g_standard_y = c.originKnown ? kCanvas.y : 0;
        const std::string log = Demonstrated({c.record});
        EXPECT_EQ(RunnerState::CommonStepTail, end_) << log;
        size_t lines = 0;
        for (size_t at = log.find("off the editor's canvas"); at != std::string::npos;
             at = log.find("off the editor's canvas", at + 1))
            ++lines;
        EXPECT_EQ(1u, lines) << log;
        PumpClassLibraryFor(500);  // an input of the demonstration's on its way would be logged by now
        const std::vector<Event> ev = Events();
        EXPECT_EQ(-1, FirstIndex(ev, "keydown", 18)) << "Alt pressed\n" << EditorLog();
        EXPECT_EQ(-1, FirstIndex(ev, "down")) << EditorLog();
        EXPECT_FALSE(editor_.LogHas("menubar")) << EditorLog();
        EXPECT_FALSE(editor_.LogHas("lbuttondown")) << EditorLog();
        EXPECT_FALSE(editor_.LogHas("menu open")) << EditorLog();
    }
}

TEST_F(AltDragSteps, StepsWithoutTheirTeacherPictureArePassedOver)
{
    ASSERT_TRUE(StartAltScene("alt_drag_no_picture"));
    struct Case {
        const char* what;
        std::string record;
        const char* logged;
    } cases[] = {
        {"a pen step without its picture", "M,DRAW_MOVE_ALT,20,100,50,300,200,钢笔", "no teacher result picture"},
        {"a convert-point step without its picture", "M,DRAW_MOVE_ALT_befor,72,100,50,300,200,转换",
         "no teacher result picture"},
        {"a free transform without its step picture", "M,DRAW_MOVE_ALT_SHIFT,1,100,50,300,200,",
         "no teacher picture 1.自由变换_step_result.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string log = Demonstrated({c.record});
        EXPECT_EQ(RunnerState::NextStep, end_) << log;
        EXPECT_NE(std::string::npos, log.find(c.logged)) << log;
        PumpClassLibraryFor(300);
        EXPECT_EQ(-1, FirstIndex(Events(), "down")) << "nothing performed";
        EXPECT_EQ(-1, FirstIndex(Events(), "keydown", 18));
        EXPECT_EQ("", voice_.Take()) << "nothing said";
        EXPECT_FALSE(BubbleShown());
    }

    // Guided, a follow-up of a plain drag with the same tool, its label's
    // picture missing: the finish wait passes at once.
    g_bRadio = 0;
    WriteLesson({"M,DRAW_MOVE,3,10,10,50,50,", "M,DRAW_MOVE_ALT,3,100,50,300,200,无图"});
    StartStep(1);
    ASSERT_TRUE(Finished(15000)) << "no wait for the step panel";
    EXPECT_EQ(RunnerState::NextStep, end_);
}

// ---- Broken records ------------------------------------------------------------------------

TEST_F(AltDragSteps, BrokenRecordsEndTheirStepLogged)
{
    ASSERT_TRUE(StartAltScene("alt_drag_records"));
    WriteStroke(1, {"150,80"}, "abc");  // a NUM that is no number: no points
    const std::string longLabel(5000, '7');
    struct Case {
        std::string record;
        RunnerState ends;
        const char* logged;
        bool drags;
    } cases[] = {
        {"M,DRAW_MOVE_ALT", RunnerState::CommonStepTail, "record vesk1: \"DRAW_MOVE_ALT\" needs a number in field 2", false},
        {"M,DRAW_MOVE_ALT_SHIFT,画笔,左,上,右,下,", RunnerState::CommonStepTail, "needs a number in field 2", false},
        {"M,DRAW_MOVE_ALT_befor_SHIFT,10,100,五十,300,200,", RunnerState::CommonStepTail, "needs a number in field 4", false},
        {"M,DRAW_MOVE_ALT_CTRL,60,100,50,300", RunnerState::CommonStepTail, "record vesk1: \"DRAW_MOVE_ALT_CTRL\" needs a number in field 6", false},
        {"M,DRAW_MOVE_ALT_CTRL,60,100,50,300,200," + longLabel, RunnerState::NextStep, "record vesk1", true},
        // The stroke of no points, a label ending in the trail byte 0x5C.
        {std::string("M,DRAW_MOVE_ALT,7,100,50,300,200,") + kTrailByteLabel, RunnerState::NextStep, "record vesk1", true},
        // No sides field where the options bar would show it: the general text.
        {"M,DRAW_MOVE_ALT_SHIFT,79,100,50,300,200,", RunnerState::NextStep, "the polygon's side count reads as 0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.substr(0, 48));
        const std::string log = Demonstrated({c.record});
        EXPECT_EQ(c.ends, end_) << log;
        EXPECT_NE(std::string::npos, log.find(c.logged)) << log;
        const std::vector<Event> ev = c.drags ? AwaitDrag({18}) : Events();
        const int down = FirstIndex(ev, "down");
        if (!c.drags) {
            EXPECT_EQ(-1, down) << EditorLog();
            continue;
        }
        ASSERT_GE(down, 0) << EditorLog();
        EXPECT_TRUE(SamePoint(OnCanvas(100, 50), ev[down].at)) << Text(ev[down].at);
        EXPECT_TRUE(SamePoint(OnCanvas(300, 200), ev[LastIndex(ev, "up")].at));
    }
    // The polygon without its side count: "多边形".
    EXPECT_EQ(Kept("在画布相应位置，按住鼠标拖动过程中，按住Alt Shift键，绘制多边形路径 "), Kept(ReadTipRectIni().str.GetString()));
}

// ---- The cost of a step beyond its pauses -------------------------------------------------------

TEST_F(AltDragSteps, BenchmarkEachHandlersOwnCost)
{
    ASSERT_TRUE(StartAltScene("alt_drag_bench"));
    WriteStroke(1, {"120,60", "140,80", "160,100", "180,120", "200,140", "220,160", "240,180", "260,190"});
    WriteLesson({"M,DRAW_MOVE_ALT,7,100,50,300,200,"});
    BenchmarkOwnCost("Alt brush stroke of 8 points (the Alt drag)");
    WriteLesson({"M,DRAW_MOVE_ALT_SHIFT_befor,78,100,50,300,200,"});
    BenchmarkOwnCost("Alt and Shift ellipse drag");
    WriteLesson({"M,DRAW_MOVE_ALT_CTRL,60,100,50,300,200,"});
    BenchmarkOwnCost("Ctrl and Alt drag");
}
