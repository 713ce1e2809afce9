// The key-combination checker: the keys held against the step's key codes,
// as a table; then, over the stand-in editor, the learner's real keys
// (xdotool) pressed while the shortcut hint shows: a wrong key changes
// nothing, each press counts once, the caps light while their keys are held,
// and the last press hides the hint.
#include <gtest/gtest.h>

#include <windows.h>

#include <set>
#include <string>

#include "frame_records.h"
#include "globals.h"
#include "guide_stop.h"
#include "message_pump.h"
#include "overlay_resource_ids.h"
#include "prerequisite.h"
#include "screen_capture.h"
#include "shortcut/shortcut_key.h"
#include "shortcut_check.h"
#include "standin_client.h"
#include "ui_thread.h"

namespace {

std::function<bool(int)> Holding(std::set<int> keys)
{
    return [keys](int vk) { return keys.count(vk) > 0; };
}

}  // namespace

TEST(ShortcutCombination, TheKeysHeldAgainstTheStepsCodes)
{
    struct Case {
        std::set<int> held;
        const char* expected;  // the step's combination
        bool matches;
    } cases[] = {
        {{17, 'S'}, "17,83,0", true},
        {{17, 16, 'S'}, "17,16,83", true},
        {{17, 18, 'I'}, "17,18,73", true},
        {{17, 18, 16, 'E'}, "17,18,16,69", true},
        {{17, 'O'}, "17,83,0", false},       // a wrong letter
        {{17, 16, 'S'}, "17,83,0", false},   // a modifier more
        {{17}, "17,83,0", false},            // Ctrl alone, the step wants more
        {{17}, "17,0,0", true},              // Ctrl alone, the step wants just that
        {{17, 'S'}, "17,0,0", false},
        {{17, 16}, "17,16,0", true},
        {{17, 18}, "17,18,0", true},
        {{17, 16, 18}, "17,16,18", true},
        {{17, VK_ADD}, "17,187,0", true},    // numpad + as =
        {{17, VK_SUBTRACT}, "17,189,0", true},
        {{17, VK_NUMPAD0}, "17,48,0", true},
        {{17, 18, VK_NUMPAD2}, "17,18,50", true},
        {{17, VK_BACK}, "17,8,0", true},
        {{18}, "18,0,0", true},
        {{18, VK_DELETE}, "18,46,0", true},
        {{16, VK_RETURN}, "16,13,0", true},
        {{16}, "16,0,0", true},
        {{VK_TAB}, "9,0,0", true},
        {{VK_SPACE}, "32,0,0", true},
        {{'F'}, "70,0,0", true},
        {{'B'}, "66,0,0", true},             // a tool letter, whatever the layout types with it
        {{'V'}, "66,0,0", false},
        {{16, 'B'}, "66,0,0", false},
        {{VK_DELETE}, "46,0", true},         // single keys: the first code
        {{VK_DOWN}, "40,0", true},
        {{219}, "219,0", true},
        {{VK_UP}, "40,0", false},
        {{}, "17,83,0", false},
        {{}, "0,0,0", false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.matches, CombinationMatches(Holding(c.held), c.expected)) << c.expected;
}

class ShortcutCheckOnScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        editor_ = new EditorStandin;
        started_ = editor_->Start("shortcut_check_editor",
                                  "[main]\nleft=0\ntop=0\nwidth=1280\nheight=1024\ncolour=282828\n");
    }
    static void TearDownTestSuite()
    {
        delete editor_;
        editor_ = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(started_) << "the stand-in editor did not start";
        REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool for the learner's keys");
        ResetGuideStop();
        // The hint is this thread's, which the checker asks to show and hide it.
        ASSERT_TRUE(AttachUiThread());
        ASSERT_TRUE(hint_.Create(IDD_SHORTCUT_KEY));
        g_ShortcutKeyWnd = &hint_;
        g_ShortcutDone = 0;
        hint_.m_strKeyText = "存储(Ctrl+S)";
        hint_.ShowWindow(SW_SHOWNOACTIVATE);
        // The learner types into the editor, as into Photoshop.
        SetForegroundWindow(editor_->MainWindow());
        PumpUntil([&] { return GetForegroundWindow() == editor_->MainWindow(); }, 3000);
    }
    void TearDown() override
    {
        RequestGuideStop();
        if (checker_) {
            PumpUntil([&] { return WaitForSingleObject(checker_, 0) == WAIT_OBJECT_0; }, 5000);
            CloseHandle(checker_);
        }
        LearnerInput("keyup ctrl keyup s");
        g_ShortcutKeyWnd = nullptr;
        hint_.DestroyWindow();
        DetachUiThread();
    }
    void StartChecker(const char* combination)
    {
        strcpy(buffer_, combination);
        checker_ = CreateThread(nullptr, 0, ShortcutCheckThread, buffer_, 0, nullptr);
    }
    // A press as a learner's fingers make it: the keys down together for a
    // moment (xdotool's "key" taps faster than anyone types).
    bool Press(const std::string& modifier, const std::string& key)
    {
        return LearnerInput("keydown " + modifier + " keydown " + key + " sleep 0.15 keyup " + key + " keyup " +
                            modifier);
    }

    static EditorStandin* editor_;
    static bool started_;
    CShortcutKey hint_;
    HANDLE checker_ = nullptr;
    char buffer_[100] = "";
};

EditorStandin* ShortcutCheckOnScreen::editor_ = nullptr;
bool ShortcutCheckOnScreen::started_ = false;

TEST_F(ShortcutCheckOnScreen, WrongKeysChangeNothingAndCtrlSHidesTheHint)
{
    g_press_key_time_t = 0;  // one press
    StartChecker("17,83,0");
    ASSERT_TRUE(Press("ctrl", "o"));
    PumpClassLibraryFor(800);
    EXPECT_TRUE(hint_.IsWindowVisible()) << "a wrong combination does not end the step";
    EXPECT_EQ(0, g_ShortcutDone.load());

    // Ctrl held: its cap lights, the second stays dark.
    ASSERT_TRUE(LearnerInput("keydown ctrl"));
    EXPECT_TRUE(PumpUntil([&] { return hint_.m_bKey1Down.load() == 1; }, 5000));
    EXPECT_EQ(0, hint_.m_bKey2Down.load());
    PumpClassLibraryFor(200);
    CRect hint;
    hint_.GetWindowRect(&hint);
    SaveScreenshot("guidance_shortcut_ctrl_held", At(hint.left, hint.top, 600, 200));
    ASSERT_TRUE(LearnerInput("keydown s sleep 0.15 keyup s keyup ctrl"));
    EXPECT_TRUE(PumpUntil([&] { return !hint_.IsWindowVisible(); }, 8000)) << "the last press hides the hint";
    EXPECT_TRUE(PumpUntil([] { return g_ShortcutDone.load() == 1; }, 3000));
    EXPECT_EQ(0, g_press_key_time_t.load());
}

TEST_F(ShortcutCheckOnScreen, EachPressCountsOnceAndASecondCheckerRetiresTheFirst)
{
    g_press_key_time_t = 3;  // three presses
    StartChecker("17,83,0");
    HANDLE first = checker_;
    StartChecker("17,83,0");  // the step starts a second checker: only one may count
    HANDLE second = checker_;
    // The one that began watching first retires.
    auto ended = [](HANDLE h) { return WaitForSingleObject(h, 0) == WAIT_OBJECT_0; };
    ASSERT_TRUE(PumpUntil([&] { return ended(first) || ended(second); }, 3000)) << "one checker ends";
    PumpClassLibraryFor(300);
    EXPECT_FALSE(ended(first) && ended(second)) << "the other one watches on";
    checker_ = ended(first) ? second : first;
    CloseHandle(ended(first) ? first : second);

    // Held for a while: one press.
    ASSERT_TRUE(LearnerInput("keydown ctrl keydown s sleep 0.6 keyup s keyup ctrl"));
    EXPECT_TRUE(PumpUntil([&] { return g_press_key_time_t.load() == 2; }, 5000));
    PumpClassLibraryFor(1200);
    EXPECT_EQ(2, g_press_key_time_t.load()) << "holding the keys is one press";
    EXPECT_EQ(2, hint_.m_nPressCount.load()) << "the badge shows the presses to go";
    EXPECT_TRUE(hint_.IsWindowVisible());
    EXPECT_STREQ("存储(Ctrl+S)", hint_.m_strKeyText.Get()) << "the hint's text is kept";

    ASSERT_TRUE(Press("ctrl", "s"));
    EXPECT_TRUE(PumpUntil([&] { return g_press_key_time_t.load() == 1; }, 5000));
    PumpClassLibraryFor(700);
    ASSERT_TRUE(Press("ctrl", "s"));
    EXPECT_TRUE(PumpUntil([&] { return !hint_.IsWindowVisible(); }, 8000));
    EXPECT_TRUE(PumpUntil([] { return g_ShortcutDone.load() == 1; }, 3000));
}

TEST_F(ShortcutCheckOnScreen, ATapQuickerThanALookCounts)
{
    // xdotool's chord: both keys down and up again within a millisecond,
    // between two looks of the checker; then a lone Enter tapped the same way.
    const struct {
        const char* combination;
        const char* typed;
    } cases[] = {{"17,83,0", "key ctrl+s"}, {"13,0", "key Return"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        g_press_key_time_t = 0;
        g_ShortcutDone = 0;
        hint_.ShowWindow(SW_SHOWNOACTIVATE);
        StartChecker(c.combination);
        PumpClassLibraryFor(200);
        ASSERT_TRUE(LearnerInput(c.typed));
        EXPECT_TRUE(PumpUntil([] { return g_ShortcutDone.load() == 1; }, 5000)) << "the tap is the step's press";
        EXPECT_TRUE(PumpUntil([&] { return WaitForSingleObject(checker_, 0) == WAIT_OBJECT_0; }, 3000));
        CloseHandle(checker_);
        checker_ = nullptr;
    }
}

TEST_F(ShortcutCheckOnScreen, AStopEndsAWaitingChecker)
{
    g_press_key_time_t = 0;
    StartChecker("46,0");
    PumpClassLibraryFor(300);
    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(checker_, 0));
    RequestGuideStop();
    EXPECT_TRUE(PumpUntil([&] { return WaitForSingleObject(checker_, 0) == WAIT_OBJECT_0; }, 3000));
    EXPECT_TRUE(hint_.IsWindowVisible()) << "a stopped checker leaves the hint to the runner";
}

