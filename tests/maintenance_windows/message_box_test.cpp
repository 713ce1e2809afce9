// The installer's message box in this process, over no owner, answered by
// the learner's clicks on its buttons: which buttons each type shows and what
// each way of closing returns.
#include <gtest/gtest.h>

#include <windows.h>

#include <thread>

#include "host_path.h"
#include "maintenance_test_support.h"
#include "message_box.h"
#include "prerequisite.h"
#include "program_window.h"
#include "resource_manager.h"
#include "skin_mirror.h"
#include "standin_client.h"

namespace {

// Faces of the buttons' pictures: cancel and next time, OK, install now.
const DWORD kCancelFace = 0xF2F4F7;
const DWORD kOkFace = 0x0065E2;
const DWORD kInstallNowFace = 0x2BB673;

BOOL CALLBACK MatchBox(HWND window, LPARAM data)
{
    char name[32] = {};
    GetClassNameA(window, name, sizeof name);
    if (lstrcmpA(name, "MsgWnd") != 0 || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(data) = window;
    return FALSE;
}

// The visible message box of the thread, or null.
HWND FindBoxOf(DWORD thread)
{
    HWND found = nullptr;
    EnumThreadWindows(thread, MatchBox, reinterpret_cast<LPARAM>(&found));
    return found;
}

class MessageBoxTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The wizard's skin registers the shared button styles the box uses.
        wizard_ = new SkinMirror(HostPath(SETUP_SKIN_DIR), "main.xml", 580, 400);
        box_ = new SkinMirror(HostPath(SETUP_SKIN_DIR), "msg.xml", 400, 170);
        KiteLib::CResourceManager::GetInstance()->LoadResource("res.xml", nullptr);
    }
    static void TearDownTestSuite()
    {
        delete box_;
        delete wizard_;
    }

    struct Seen {
        bool cancelShown = false;
    };

    // Shows the box of the type; the learner, on another thread, looks at it
    // and clicks the named control (the system close for nullptr).
    int Answer(int type, const char* control, Seen& seen, const char* screenshot)
    {
        const DWORD uiThread = GetCurrentThreadId();
        // The cancel button shows for types 1 and 2 only; without it the
        // confirm button moves into its place.
        const RECT cancel = box_->Place("cancel_btn");
        box_->SetVisible("cancel_btn", type == kMsgBoxOkCancel || type == kMsgBoxInstallNow);
        const RECT click = control ? box_->Place(control) : RECT{};
        const RECT confirm = box_->Place("confirm_btn");
        box_->SetVisible("cancel_btn", true);
        const POINT confirmFace = {confirm.left + 6, (confirm.top + confirm.bottom) / 2};
        const DWORD confirmColour = type == kMsgBoxInstallNow ? kInstallNowFace : kOkFace;
        std::thread learner([&] {
            // The pointer out of the way: no button of the new box is hot.
            LearnerInput("mousemove 0 0");
            WaitUntil([] {
                POINT at;
                GetCursorPos(&at);
                return at.x == 0 && at.y == 0;
            }, 10000);
            HWND box = nullptr;
            if (!WaitUntil([&] { return (box = FindBoxOf(uiThread)) != nullptr; })) return;
            const POINT cancelFace = {cancel.left + 6, (cancel.top + cancel.bottom) / 2};
            // Painted with the type's buttons.
            WaitUntil([&] { return ColourAt(box, confirmFace) == confirmColour; }, 10000);
            // A button the pointer just left may be drawn hot a moment longer.
            seen.cancelShown = WaitUntil([&] { return ColourAt(box, cancelFace) == kCancelFace; }, 3000);
            if (screenshot) ShootWindow(box, screenshot, POINT{5, 10}, 0x1175F1);
            if (control) ClickAt(ScreenCentre(box, click));
            else PostMessageA(box, WM_SYSCOMMAND, SC_CLOSE, 0);
            // A click that missed would leave the box open for ever: close it
            // without a code, so the answer shows the miss.
            if (!WaitUntil([&] { return !IsWindow(box); })) PostMessageA(box, WM_SYSCOMMAND, SC_CLOSE, 0);
        });
        const int result = ShowMessageBox(nullptr, "未检测到Photoshop CS6，是否立即安装？", type);
        learner.join();
        EXPECT_EQ(FindBoxOf(uiThread), nullptr) << "the box is gone";
        return result;
    }

    static SkinMirror* wizard_;
    static SkinMirror* box_;
};

SkinMirror* MessageBoxTest::wizard_ = nullptr;
SkinMirror* MessageBoxTest::box_ = nullptr;

TEST_F(MessageBoxTest, EachTypeShowsItsButtonsAndEachWayOfClosingGivesItsAnswer)
{
    REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool");
    ASSERT_TRUE(box_->Built());
    struct {
        int type;
        const char* control;
        int result;
        bool cancelShown;
        const char* screenshot;
    } cases[] = {
        {kMsgBoxInstallNow, "confirm_btn", 1, true, "setup_message_box_install_now"},
        {kMsgBoxInstallNow, "cancel_btn", 2, true, nullptr},
        {kMsgBoxInstallNow, "closebtn", 2, true, nullptr},
        {kMsgBoxOkCancel, "cancel_btn", 2, true, "setup_message_box_ok_cancel"},
        {kMsgBoxOk, "confirm_btn", 1, false, "setup_message_box_ok"},
        {7, "confirm_btn", 1, false, nullptr},
        {kMsgBoxInstallNow, nullptr, 0, true, nullptr},  // the system close records no close code
    };
    for (const auto& c : cases) {
        Seen seen;
        const char* how = c.control ? c.control : "system close";
        EXPECT_EQ(Answer(c.type, c.control, seen, c.screenshot), c.result) << "type " << c.type << ", " << how;
        EXPECT_EQ(seen.cancelShown, c.cancelShown) << "type " << c.type << ", " << how;
    }
}

}  // namespace
