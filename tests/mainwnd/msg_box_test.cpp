// The modal message box: its text spread over three lines without dividing a
// character, and ShowMsgWndModal from the product's skin driven by the
// learner's real clicks and keys, the play-again request reaching the main
// bar. A screenshot of a box is kept.
#include <gtest/gtest.h>

#include <string>

#include "dialogs/msg_wnd.h"
#include "globals.h"
#include "main_bar_messages.h"
#include "message_pointers.h"
#include "modal_dialog_run.h"
#include "prerequisite.h"
#include "screen_capture.h"
#include "top_level_window.h"

TEST(MessageLinesTest, TheTextIsSpreadOverThreeLinesOnCharacterBoundaries) {
    std::string ascii35(35, 'a'), ascii67(67, 'b'), ascii68(68, 'c'), ascii200(200, 'd');
    std::string chinese = "汉";  // two bytes
    std::string odd = std::string(33, 'x') + chinese + "yz";  // the character would straddle byte 34
    struct Case {
        std::string text;
        int count;
        size_t lengths[3];
        bool spacer;
    } cases[] = {
        {"", 0, {0, 0, 0}, true},
        {std::string(34, 'a'), 1, {34, 0, 0}, false},
        {ascii35, 2, {34, 1, 0}, true},
        {ascii67, 2, {34, 33, 0}, true},
        {ascii68, 3, {34, 34, 0}, false},
        {ascii200, 3, {34, 34, 132}, false},
        {odd, 2, {33, 4, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        MessageLines lines = SplitMessageText(c.text.c_str());
        EXPECT_EQ(lines.count, c.count);
        EXPECT_EQ(lines.spacerVisible, c.spacer);
        std::string joined;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ((size_t)lines.line[i].GetLength(), c.lengths[i]) << i;
            joined += lines.line[i].GetString();
        }
        EXPECT_EQ(joined, c.text);
    }
    MessageLines split = SplitMessageText(odd.c_str());
    EXPECT_EQ(std::string(split.line[1].GetString()), chinese + "yz");
}

namespace {

class MsgBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool");
        ASSERT_TRUE(ModalDialogRun::UseProductSkin()) << "Skin\\Player\\res.xml cannot be read";
        g_ShowPlayAgain = 0;
    }
    void TearDown() override { g_ShowPlayAgain = 0; }

    void Open(const char* title, const char* text, int showCancel = 0) {
        ASSERT_TRUE(run_.Start("MsgWnd", [=] { return ShowMsgWndModal(nullptr, title, text, showCancel); }));
    }
    UINT Result() {
        UINT result = 99;
        EXPECT_TRUE(run_.Ended(&result));
        return result;
    }
    ModalDialogRun run_;
};

}  // namespace

TEST_F(MsgBoxTest, ConfirmGivesOneFromABoxPlacedTopmostBesideTheCentre) {
    Open("进入引导学习", "Vesk即将带你进入引导模式，需要重启初始化你的PS，请及时保存正在编辑中的文件");
    EXPECT_EQ(run_.Text("MessageTitle"), "进入引导学习");
    EXPECT_EQ(run_.Text("MessageText"), "Vesk即将带你进入引导模式，需要重启");
    EXPECT_EQ(run_.Text("MessageText2"), "初始化你的PS，请及时保存正在编辑中");
    EXPECT_EQ(run_.Text("MessageText3"), "的文件");
    EXPECT_FALSE(run_.Visible("cancel_btn"));
    EXPECT_FALSE(run_.Visible("paly_again_btn"));
    RECT rc;
    GetWindowRect(run_.Window(), &rc);
    EXPECT_EQ(rc.left, GetSystemMetrics(SM_CXSCREEN) / 2 - 200);
    EXPECT_EQ(rc.top, GetSystemMetrics(SM_CYSCREEN) / 2);
    EXPECT_EQ(rc.right - rc.left, 328);
    EXPECT_TRUE(GetWindowLongA(run_.Window(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    PumpFor(300);
    SaveScreenshot("msg_box", rc);

    ASSERT_TRUE(run_.Click("confirm_btn"));
    EXPECT_EQ(Result(), 1u);
}

TEST_F(MsgBoxTest, CancelCloseAndEscapeGiveTwo) {
    for (const char* way : {"cancel_btn", "closebtn", "Escape"}) {
        SCOPED_TRACE(way);
        ModalDialogRun run;
        ASSERT_TRUE(run.Start("MsgWnd", [] { return ShowMsgWndModal(nullptr, "", "短消息", 1); }));
        EXPECT_EQ(run.Text("MessageTitle"), "模式选择");  // an empty title keeps the skin's
        EXPECT_TRUE(run.Visible("cancel_btn"));
        // A click or key the busy test screen loses is given again, as the
        // learner would when the box stays.
        UINT result = 99;
        bool ended = false;
        for (int attempt = 0; attempt < 3 && !ended; attempt++) {
            ASSERT_TRUE(way[0] == 'E' ? run.Key(way) : run.Click(way));
            ended = run.Ended(&result, 7000);
        }
        ASSERT_TRUE(ended);
        EXPECT_EQ(result, 2u);
    }
}

namespace {

// The main bar's answer to a restart request, seen as the test's thread pumps.
LONG g_RestartRequests = 0;
WNDPROC g_BarProc = nullptr;
LRESULT CALLBACK RecordingBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_RESTART_LESSON && wParam == 0 && TakePostedRecord<RestartLessonRequest>(message, lParam))
        ++g_RestartRequests;
    return CallWindowProcA(g_BarProc, window, message, wParam, lParam);
}

}  // namespace

TEST_F(MsgBoxTest, PlayAgainAsksTheMainBarToRestartTheLesson) {
    TopLevelWindow bar("MainWnd", "Lumora");
    g_RestartRequests = 0;
    g_BarProc = (WNDPROC)SetWindowLongPtrA(bar.Handle(), GWLP_WNDPROC, (LONG_PTR)RecordingBarProc);
    g_ShowPlayAgain = 1;
    Open("", "引导部分结束，是否观看课后总结？");
    EXPECT_TRUE(run_.Visible("paly_again_btn"));
    ASSERT_TRUE(run_.Click("paly_again_btn"));
    EXPECT_EQ(Result(), 2u);
    EXPECT_TRUE(PumpUntil([] { return g_RestartRequests == 1; }, 5000));
}
