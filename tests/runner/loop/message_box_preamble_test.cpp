// The step preamble over Photoshop's message box, with the stand-in editor
// and the real plug-in: a box in front when a step begins is answered before
// the step, in a demonstration by a click on its button. One look at the box
// serves both of its buttons: "确定" is taken before "是" wherever each
// stands, and "是" alone is found where the box is moved to.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "runner_step_scene.h"
#include "screen_capture.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

const char kBoxTitle[] = "Adobe Photoshop CS6 Extended";

}  // namespace

class MessageBoxPreamble : public RunnerStepScene {
protected:
    void SetUp() override
    {
        RunnerStepScene::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(UseDictionary("确定取消是否")) << "no dictionary: imagematch_dictgen or the font is missing";
        g_DemoMayRun = 1;
    }

    // The editor with Photoshop's box at `place` holding `buttons` (each one
    // closes it), brought to the front.
    HWND StartWithBox(const std::string& name, const std::string& buttons, const RECT& place)
    {
        const std::string scenario = MainSection() + "[windows]\ncount=1\n0=#32770," + kBoxTitle + "," +
                                     std::to_string(place.left) + "," + std::to_string(place.top) + "," +
                                     std::to_string(place.right - place.left) + "," +
                                     std::to_string(place.bottom - place.top) + "\n[window0]\nbuttons=" + buttons +
                                     "\ncloseon=" + buttons + "\nlook=editor\n";
        if (!StartEditor(name, scenario)) return nullptr;
        HWND box = nullptr;
        PumpClassLibraryUntil([&] { return (box = FindShownWindow("#32770", kBoxTitle)) != nullptr; }, 15000);
        if (!box) return nullptr;
        SetForegroundWindow(box);
        if (!PumpClassLibraryUntil([&] { return GetForegroundWindow() == box; }, 5000)) return nullptr;
        PumpClassLibraryFor(300);  // painted, so its captions can be read
        return box;
    }
};

// The editor's main window, which bears the same name, in front with a
// dialog of the editor's over it: the dialog's 确定 is no box's, and the
// preamble clicks nothing.
TEST_F(MessageBoxPreamble, TheMainWindowInFrontIsNoBoxAndNothingOverItIsClicked)
{
    const std::string scenario = MainSection() + "[windows]\ncount=1\n0=#32770,新建,440,330,340,110\n[window0]\n"
                                 "buttons=确定|取消\ncloseon=确定|取消\nlook=editor\n";
    ASSERT_TRUE(StartEditor("message_box_main_window", scenario));
    HWND main = editor_.MainWindow();
    SetForegroundWindow(main);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return GetForegroundWindow() == main; }, 5000));
    char title[100] = "";
    GetWindowTextA(main, title, sizeof title);
    ASSERT_EQ(kBoxTitle, std::string(title)) << "the main window bears the box's name";
    HWND dialog = nullptr;
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return (dialog = FindShownWindow("#32770", "新建")) != nullptr; }, 5000));
    SetWindowPos(dialog, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    const POINT inside = {600, 385};
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return GetAncestor(WindowFromPoint(inside), GA_ROOT) == dialog; }, 5000))
        << "the dialog stands over the main window";
    ASSERT_EQ(main, GetForegroundWindow());
    PumpClassLibraryFor(300);  // painted, so a search could read its captions
    SaveScreenshot("message_box_main_window", CRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)));
    WriteLesson({"M"});
    editor_.ClearLog();
    Demonstrate();
    StartStep(0);
    ASSERT_TRUE(Finished(30000)) << "the step did not end";
    EXPECT_EQ(RunnerState::NextStep, end_);
    PumpClassLibraryFor(1000);  // a click sent late lands within this
    for (const std::string& line : editor_.LogLines())
        EXPECT_EQ(std::string::npos, line.find("button ")) << "clicked: " << line;
    editor_.Stop();
}

TEST_F(MessageBoxPreamble, ADemonstrationClicksTheBoxsButtonFoundInOneLookWhereverTheBoxStands)
{
    struct Case {
        const char* what;
        const char* buttons;
        RECT place;
        const char* clicked;
    } cases[] = {
        {"是 alone", "是|否", {440, 330, 780, 440}, "button 是"},
        {"是 alone, the box moved", "否|是", {120, 620, 460, 730}, "button 是"},
        {"确定 beside 是, 是 first", "是|确定", {600, 200, 940, 310}, "button 确定"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HWND box = StartWithBox("message_box_preamble", c.buttons, c.place);
        ASSERT_TRUE(box) << "the box did not come to the front";
        SaveScreenshot("message_box_preamble", CRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)));
        WriteLesson({"M"});  // no action: the step itself is passed over
        editor_.ClearLog();
        Demonstrate();
        StartStep(0);
        ASSERT_TRUE(Finished(30000)) << "the step did not end";
        std::string log;
        for (const std::string& line : editor_.LogLines()) log += line + "\n";
        EXPECT_TRUE(editor_.WaitForLog(std::string(c.clicked) + " " + kBoxTitle, 5000)) << log;
        EXPECT_EQ(RunnerState::NextStep, end_);
        editor_.Stop();
    }
}
