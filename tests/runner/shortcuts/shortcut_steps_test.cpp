// Keyboard shortcut steps over the stand-in editor, through the per-step
// preamble and the type dispatch as the runner runs them: one lesson, a
// Ctrl+S step, a single-key "Down" step and a tool letter, in both modes.
//  - demonstration: the editor receives Ctrl down, S, Ctrl up in this order
//    with the pauses between them, and the Down key; the hint stays up for
//    the arrow key's two seconds; taken over at a key, a step runs again,
//    its rewind undoing only keys that make a History state;
//  - guided: the step waits until the learner presses Ctrl+S for real
//    (xdotool); a wrong key leaves it waiting. The same for the tool letter
//    under the test prefix's keyboard layout, which is an input method;
//  - a record without key codes, or with a name longer than any shortcut's,
//    is refused at once, logged, no hint shown.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "client_log.h"
#include "press_takeover.h"
#include "screen_capture.h"
#include "shortcut_lesson_scene.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

// The keys as the system delivered them, with the system's time of each
// (a low-level hook on the test thread, which pumps its messages).
struct KeyEvent {
    int vk;
    bool up;
    DWORD time;
};
std::vector<KeyEvent> g_Keys;

LRESULT CALLBACK RecordKey(int code, WPARAM wp, LPARAM lp)
{
    if (code == HC_ACTION) {
        auto* k = reinterpret_cast<KBDLLHOOKSTRUCT*>(lp);
        g_Keys.push_back({(int)k->vkCode, wp == WM_KEYUP || wp == WM_SYSKEYUP, k->time});
    }
    return CallNextHookEx(nullptr, code, wp, lp);
}

}  // namespace

class ShortcutStepsOnScreen : public ShortcutLessonScene {
protected:
    void TearDown() override
    {
        ShortcutLessonScene::TearDown();
        LearnerInput("keyup ctrl keyup s keyup o");
    }
    // The hint stands over the editor with a key cap painted (the build's
    // res pictures): the moment its screenshot shows what the learner sees.
    bool HintPainted(DWORD timeoutMs)
    {
        return PumpUntil([&] {
            CRect r;
            hint_.GetWindowRect(&r);
            const ScreenArea screen(CRect(r.left, r.top, r.left + 600, r.top + 200));  // its part on the screen
            return hint_.IsWindowVisible() && (FindPicture(screen, PictureFile("res\\jianpan_up.png")) ||
                                               FindPicture(screen, PictureFile("res\\jianpan_down.png")));
        }, timeoutMs);
    }
};

TEST_F(ShortcutStepsOnScreen, DemonstrationPressesCtrlSThenDown)
{
    g_bRadio = 1;
    editor_.ClearLog();
    g_Keys.clear();
    HHOOK hook = SetWindowsHookExA(WH_KEYBOARD_LL, RecordKey, GetModuleHandleA(nullptr), 0);
    ASSERT_NE(nullptr, hook);
    DWORD started = GetTickCount();
    StartStep(0);
    ASSERT_TRUE(PumpUntil([&] { return hint_.IsWindowVisible() != FALSE; }, 15000)) << "the hint shows the keys";
    EXPECT_STREQ("存储(Ctrl+S)", hint_.m_strKeyText.Get());
    EXPECT_TRUE(HintPainted(15000));
    SaveScreenshot("runner_shortcut_demo_ctrl_s.bmp");
    ASSERT_TRUE(Finished(30000)) << "the step ends by itself";
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(RunnerState::NextStep, end_);
    // The step's own pauses (two of 500 ms, the tail's 500 ms) are part of it.
    printf("[ benchmark ] demonstrated Ctrl+S step, preamble to next step: %lu ms\n",
           (unsigned long)(GetTickCount() - started));
    EXPECT_TRUE(editor_.WaitForLog("keyup 17", 5000));
    EXPECT_EQ((std::vector<std::string>{"keydown 17", "keydown 83", "keyup 83", "keyup 17"}),
              editor_.KeyEvents())
        << "the editor got Ctrl down, S, Ctrl up";
    ASSERT_EQ(4u, g_Keys.size());
    // Ctrl is held half a second before S and after it.
    EXPECT_GE(g_Keys[1].time - g_Keys[0].time, 450u) << "the pause before S";
    EXPECT_GE(g_Keys[3].time - g_Keys[2].time, 450u) << "the pause after S";
    EXPECT_FALSE(hint_.IsWindowVisible()) << "the tail hides the hint";
    CloseHandle(thread_);
    thread_ = nullptr;

    // The arrow key: its hint for two seconds, then the key.
    editor_.ClearLog();
    StartStep(1);
    ASSERT_TRUE(PumpUntil([&] { return hint_.IsWindowVisible() != FALSE; }, 15000));
    DWORD shown = GetTickCount();
    EXPECT_STREQ("Down(↓)", hint_.m_strKeyText.Get());
    EXPECT_TRUE(HintPainted(1500));
    SaveScreenshot("runner_shortcut_demo_down.bmp");
    ASSERT_TRUE(PumpUntil([&] { return !hint_.IsWindowVisible(); }, 15000));
    // Seen a little late at worst (the test polls every 10 ms): two seconds less that.
    EXPECT_GE(GetTickCount() - shown, 1500u) << "an arrow key's hint stays two seconds";
    ASSERT_TRUE(Finished(15000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_TRUE(editor_.WaitForLog("keydown 40", 5000)) << "the Down key reached the editor";
}

// The learner's hand as the demonstration's Ctrl goes down: S is never
// typed, Ctrl is let go, and the step runs again from its rewound state.
TEST_F(ShortcutStepsOnScreen, ADemonstrationTakenOverAtItsFirstKeyRunsTheStepAgain)
{
    g_bRadio = 1;
    g_DemoMayRun = 1;
    editor_.ClearLog();
    NoteStepStart(0);
    PressTakeover takeover(1, PressTakeover::At::Key);
    ASSERT_TRUE(takeover.Installed());
    StartStep(0);
    ASSERT_TRUE(Finished(30000));
    EXPECT_TRUE(takeover.Fired());
    EXPECT_EQ(RunnerState::RedoStep, end_);
    EXPECT_TRUE(editor_.WaitForLog("keyup 17", 5000)) << "Ctrl is let go";
    const std::vector<std::string> keys = editor_.KeyEvents();
    EXPECT_EQ(keys.end(), std::find(keys.begin(), keys.end(), "keydown 83")) << "S typed after the hand-over";
    EXPECT_EQ(0, GetAsyncKeyState(VK_CONTROL) & 0x8000);
    FreeTheNextDemonstration();
}

// Taken over at a key of its own, a shortcut step of one key or more runs
// again from its rewound state, and the rewind steps the History back
// (Ctrl+Alt+Z) only after keys that make a state there, also one that went
// in as the hand arrived: a save or a tool's letter makes none, and one step
// back would undo the learner's own.
TEST_F(ShortcutStepsOnScreen, ATakenOverShortcutRunsAgainUndoingOnlyAState)
{
    g_bRadio = 1;
    using At = PressTakeover::At;
    const struct {
        const char* record;
        At at;
        int nth;  // the takeover comes at the step's n-th key down (or up)
        bool undone;
    } cases[] = {
        {"K,K,17,83,,0,,存储(Ctrl+S)", At::KeyUp, 2, false},  // at Ctrl's release, S long done
        {"K,K,17,74,,0,,复制图层(Ctrl+J)", At::Key, 2, true},
        {"K,K,66,,,0,,画笔工具(B)", At::Key, 1, false},
        {"K,K,46,,,0,,删除图层(Delete)", At::Key, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        WritePrivateProfileStringA("vesk", "vesk1", c.record, g_CourseIniPath.Get());
        FreeTheNextDemonstration();
        editor_.ClearLog();
        NoteStepStart(0);
        PressTakeover takeover(c.nth, c.at);
        ASSERT_TRUE(takeover.Installed());
        StartStep(0);
        ASSERT_TRUE(Finished(30000));
        EXPECT_TRUE(takeover.Fired());
        EXPECT_EQ(RunnerState::RedoStep, end_);
        ASSERT_TRUE(editor_.WaitForLog("keyup 68", 5000)) << "the rewind's Ctrl+D";
        const std::vector<std::string> keys = editor_.KeyEvents();
        EXPECT_EQ(c.undone, std::find(keys.begin(), keys.end(), "keydown 90") != keys.end()) << "Ctrl+Alt+Z";
        EXPECT_EQ(0, GetAsyncKeyState(VK_CONTROL) & 0x8000);
    }
    FreeTheNextDemonstration();
}

TEST_F(ShortcutStepsOnScreen, GuidedWaitsForTheLearnersCtrlS)
{
    REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool for the learner's keys");
    g_bRadio = 0;
    editor_.ClearLog();
    StartStep(0);
    ASSERT_TRUE(PumpUntil([&] { return hint_.IsWindowVisible() != FALSE; }, 15000));
    PumpFor(500);  // the checker is watching
    ASSERT_TRUE(LearnerInput("keydown ctrl keydown o sleep 0.15 keyup o keyup ctrl"));
    // The caps light as the keys go down (a repaint of the hint): the keys
    // still reach the editor, not the hint.
    EXPECT_TRUE(editor_.WaitForLog("keydown 79", 5000)) << "the learner's O reached the editor";
    PumpFor(1200);
    EXPECT_FALSE(done_.load()) << "a wrong key does not end the step";
    EXPECT_TRUE(HintPainted(5000));
    SaveScreenshot("runner_shortcut_guided_waiting.bmp");

    DWORD pressed = GetTickCount();
    ASSERT_TRUE(LearnerInput("keydown ctrl keydown s sleep 0.15 keyup s keyup ctrl"));
    ASSERT_TRUE(Finished(20000)) << "Ctrl+S ends the step";
    EXPECT_EQ(RunnerState::NextStep, end_);
    printf("[ benchmark ] key press to the next step: %lu ms\n", (unsigned long)(GetTickCount() - pressed));
    EXPECT_FALSE(hint_.IsWindowVisible());
    EXPECT_TRUE(editor_.WaitForLog("keydown 83", 5000)) << "the learner's Ctrl+S reached the editor";
}

// zh_CN, the test prefix's layout, is an input method here (a layout
// "E0xx0804"): the learner's letter goes through it, and the step still ends
// on the letter's key, and only on that one.
TEST_F(ShortcutStepsOnScreen, GuidedLetterEndsOnItsKeyUnderTheInputMethodLayout)
{
    REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool for the learner's keys");
    const HKL layout = GetKeyboardLayout(GetWindowThreadProcessId(editor_.MainWindow(), nullptr));
    printf("the editor's keyboard layout: %08lX\n", (unsigned long)(ULONG_PTR)layout);
    g_bRadio = 0;
    editor_.ClearLog();
    StartStep(2);
    ASSERT_TRUE(PumpUntil([&] { return hint_.IsWindowVisible() != FALSE; }, 15000));
    EXPECT_STREQ("画笔工具(B)", hint_.m_strKeyText.Get());
    PumpFor(500);  // the checker is watching
    ASSERT_TRUE(LearnerInput("keydown v sleep 0.15 keyup v"));
    PumpFor(1500);
    EXPECT_FALSE(done_.load()) << "a wrong letter does not end the step";
    EXPECT_TRUE(hint_.IsWindowVisible());
    SaveScreenshot("runner_shortcut_guided_letter.bmp");

    ASSERT_TRUE(LearnerInput("keydown b sleep 0.15 keyup b"));
    ASSERT_TRUE(Finished(20000)) << "the letter's key ends the step";
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_TRUE(PumpUntil([&] { return !hint_.IsWindowVisible(); }, 5000));
}

TEST_F(ShortcutStepsOnScreen, ARecordItCannotTeachIsRefusedAtOnce)
{
    g_bRadio = 0;
    // Codes out of the keys' range (a huge number, a negative one) or words
    // among a combination's keys name a combination no keyboard makes:
    // refused too, not waited for. So is a name of kilobytes, which no hint
    // shows whole (the arrow step's "Down" replaced by one waited for a key
    // no learner was asked for).
    const std::string sevens(2380, '7'), ws(10000, 'W');
    const struct {
        std::string record;
        int field;
        const char* why;
    } cases[] = {
        {"K,K", 2, "is no key code"},
        {"K,K,,,,0,,存储(Ctrl+S)", 2, "is no key code"},
        {"K,K,Ctrl,83,,0,,存储(Ctrl+S)", 2, "is no key code"},
        {"K,K,77777777777777777777,,,0,,选框,选框", 2, "is no key code"},
        {"K,K,17,300,,0,,存储,存储", 3, "is no key code"},
        {"K,K,17,83,8321,-4383,,存储,存储", 4, "is no key code"},
        {"K,K,17,83,,-1,,存储,存储", 5, "is no key code"},
        {"K,K,86,WWWWWWWW,,0,,移动,移动", 3, "is no key code"},
        {"K,K,40,,,0,,向下," + sevens, 8, "is 2380 bytes long"},
        {"K,K,17,83,,0,,存储," + ws, 8, "is 10000 bytes long"},
        {"K,K,66,,,0,," + ws, 7, "is 10000 bytes long"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record.substr(0, 40));
        WritePrivateProfileStringA("vesk", "vesk1", c.record.c_str(), g_CourseIniPath.Get());
        const std::streamoff from = ClientLogSize();
        StartStep(0);
        ASSERT_TRUE(Finished(10000)) << "refused, not waited for";
        EXPECT_EQ(RunnerState::CommonStepTail, end_);
        const std::string log = ClientLogSince(from);
        const std::string line = "step 1: record vesk1: field " + std::to_string(c.field) + " ";
        const size_t at = log.find(line);
        ASSERT_NE(std::string::npos, at) << log.substr(0, 2000);
        EXPECT_EQ(std::string::npos, log.find(line, at + 1)) << "one line";
        EXPECT_NE(std::string::npos, log.find(c.why, at)) << log.substr(0, 2000);
        EXPECT_LT(log.size(), 1000u) << "the record's text is not logged whole";
        EXPECT_FALSE(hint_.IsWindowVisible());
    }
}
