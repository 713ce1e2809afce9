// The stand-in editor's panels and dialogs stay above its main window however
// the main window is brought to the front, as the editor's owned windows do on
// Windows: a learner's press on each of them reaches it, not the main window
// or its canvas below. Run in Wine's own desktop with its task bar too
// (scripts/program-on-screen.sh), where Wine restacks the screen itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "standin_client.h"

namespace {

// An owned window, a point on it, and the start of the log line a press there
// makes when it reaches that window.
struct Owned {
    const char* cls;
    POINT at;
    std::string pressed;
};

// Two floating panels, one of the editor's own dialogs and a Save As dialog
// (its format box), the dialogs brought to the front by the keys D and S.
const Owned kOwned[] = {
    {"PSFloatC", {170, 145}, "lbuttondown 170 145 PSFloatC"},
    {"PSBrushPanelC", {490, 145}, "lbuttondown 490 145 PSBrushPanelC"},
    {"#32770", {810, 145}, "lbuttondown 810 145 #32770"},
    {"#32770", {500, 704}, "savedialog formats"},
};

std::string Scenario()
{
    return "[main]\nleft=0\ntop=0\nwidth=" + std::to_string(GetSystemMetrics(SM_CXSCREEN)) +
           "\nheight=" + std::to_string(GetSystemMetrics(SM_CYSCREEN)) +
           "\ncolour=282828\n"
           "[windows]\ncount=4\n"
           "0=PSFloatC,画笔,20,20,300,250\n"
           "1=PSBrushPanelC,画笔预设,340,20,300,250\n"
           "2=#32770,图层样式,660,20,300,250,hidden\n"
           "3=#32770,存储为,200,300,700,520,hidden\n"
           "[window2]\nlook=editor\n"
           "[window3]\nfiledialog=save\nformats=PSD|JPEG\nname=未标题-1\n"
           "[reactions]\ncount=3\n"
           "0=key 68: front 2\n"
           "1=key 83: front 3\n"
           "2=key 78: hide 0\n";
}

// How the main window comes to the front: the ways the guide brings it there
// (the call), and the learner's press on it (the point).
struct Raise {
    const char* name;
    void (*call)(EditorStandin& editor);
    POINT press;
};

void BringToFront(EditorStandin& editor) { SetForegroundWindow(editor.MainWindow()); }

// As the guide does when the Properties panel is not on the screen.
void MaximiseAndShow(EditorStandin& editor)
{
    HWND main = editor.MainWindow();
    PostMessageA(main, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    BringWindowToTop(main);
    SetForegroundWindow(main);
    ShowWindow(main, SW_SHOWNORMAL);
    editor.Trigger('N');  // behind the posted command: the editor has taken it
}

void ClickAt(POINT at) { LearnerInput("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " click 1"); }

// Whether this runs in Wine's own desktop (as the stand-in tells it).
bool InWinesOwnDesktop() { return GetPropA(GetDesktopWindow(), "__wine_x11_whole_window") != nullptr; }

// The main window comes out on top of the screen alone, as it does at times in
// Wine's own desktop, and the learner's pointer moves over a panel it covers.
void RaiseAloneOnScreen(EditorStandin& editor)
{
    if (!InWinesOwnDesktop()) return;
    editor.ClearLog();
    RaiseOnScreen(editor.MainWindow());
    LearnerInput("mousemove 60 60");
    editor.WaitForLog("restack Photoshop");
    PumpUntil([] { return LastLearnerInputEnded(); }, 5000);
}

const Raise kRaises[] = {
    {"foreground", BringToFront, {-1, -1}},
    {"maximised and shown", MaximiseAndShow, {-1, -1}},
    {"press on the canvas", nullptr, {1100, 600}},
    {"press on a panel", nullptr, {50, 50}},
    {"raised alone on the screen", RaiseAloneOnScreen, {-1, -1}},
};

std::string RootClassAt(POINT at)
{
    char cls[64] = "";
    GetClassNameA(GetAncestor(WindowFromPoint(at), GA_ROOT), cls, sizeof cls);
    return cls;
}

class StandinStacking : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!LearnerInputAvailable()) GTEST_SKIP() << "xdotool is not there";
        // Both runs (bare screen and Wine's desktop) start from the program's
        // one folder, side by side: each keeps a scenario and a log of its
        // own, or one's start and log clearing wipe the other's presses.
        ASSERT_TRUE(editor_.Start(InWinesOwnDesktop() ? "standin_stacking_desktop" : "standin_stacking", Scenario()));
        ASSERT_TRUE(editor_.Trigger('D'));
        ASSERT_TRUE(editor_.Trigger('S'));
        // A guide's overlay: topmost, never activated, clear of the points.
        overlay_ = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, "Static", "", WS_POPUP, 1000, 20,
                                   200, 100, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(overlay_ != nullptr);
        ShowWindow(overlay_, SW_SHOWNOACTIVATE);
    }

    void TearDown() override
    {
        if (overlay_) DestroyWindow(overlay_);
    }

    // The log line of the learner's press at the point: "lbuttondown <x> <y>
    // <class>" of whichever window it reached, or the line starting with
    // what the window logs for it.
    std::string PressLine(POINT at, const std::string& logged = "")
    {
        const std::string down = "lbuttondown " + std::to_string(at.x) + " " + std::to_string(at.y) + " ";
        const size_t before = editor_.LogLines().size();
        ClickAt(at);
        std::string pressed;
        PumpUntil([&] {
            std::vector<std::string> lines = editor_.LogLines();
            for (size_t i = before; i < lines.size() && pressed.empty(); ++i)
                if (lines[i].compare(0, down.size(), down) == 0 ||
                    (!logged.empty() && lines[i].compare(0, logged.size(), logged) == 0))
                    pressed = lines[i];
            return !pressed.empty();
        }, 15000);
        PumpUntil([&] { return LastLearnerInputEnded(); }, 5000);
        return pressed;
    }

    EditorStandin editor_;
    HWND overlay_ = nullptr;
};

TEST_F(StandinStacking, PressesOnOwnedWindowsReachThemAfterTheMainWindowComesToTheFront)
{
    for (const Raise& raise : kRaises) {
        for (int round = 0; round < 3; ++round) {
            if (raise.call) raise.call(editor_);
            if (raise.press.x >= 0) PressLine(raise.press);
            for (const Owned& owned : kOwned) {
                // The editor handles the raise on its own thread, after the call
                // or the press has returned here.
                std::string cls;
                PumpUntil([&] { return (cls = RootClassAt(owned.at)) == owned.cls; }, 3000);
                EXPECT_EQ(owned.cls, cls) << raise.name << ", round " << round << ": the window at the point";
                EXPECT_EQ(owned.pressed, PressLine(owned.at, owned.pressed).substr(0, owned.pressed.size()))
                    << raise.name << ", round " << round << ": the press";
            }
        }
    }
}

}  // namespace
