#include "road_product.h"

#include "course_data_root.h"
#include "full_path.h"
#include "globals.h"
#include "learner_start.h"
#include "learner_view.h"
#include "maintenance_test_support.h"
#include "program_install.h"
#include "road_scene.h"
#include "standin_client.h"
#include "task_bar.h"

namespace {

std::string Documents() { return DocumentsFolder().GetString(); }

}  // namespace

std::string VoiceFolder() { return Documents() + "\\vesk\\voice"; }

std::string LayOutRoadProduct(const InstallFolder& install, std::string& scenario)
{
    InitCourseDataRoot();
    if (!install.LayOut() || !WriteRoadScene(install.Path(), scenario))
        return "the install folder could not be laid out (is everything built?)";
    WritePrivateProfileStringA("init_ps", "init_ps", "1", install.Path("init_ps.ini").c_str());
    CreateDirectoryA((Documents() + "\\vesk").c_str(), nullptr);
    CopyFolderTree(FullPath("voice"), VoiceFolder());
    if (GetFileAttributesA((VoiceFolder() + "\\女声").c_str()) == INVALID_FILE_ATTRIBUTES)
        return "the voice packs could not be put in place (bin\\voice)";
    return "";
}

std::string CourseFolder() { return std::string(g_CourseDataRoot.Get().GetString()) + "\\Vesk\\PS\\road"; }

void FetchSlidesAtNextStart() { DeleteFileA((CourseFolder() + "\\ppt.zip").c_str()); }

std::string RoadScriptPath() { return RoadCourseFolder() + "\\findpic\\real_designs.ini"; }

std::string AwaitIdleBar(size_t logStart)
{
    if (!WaitUntil([&] { return LumoraLogShows(logStart, "course ready"); }, kLongMs))
        return "the course was not made ready";
    if (!WaitUntil([] { return WindowPainted(LumoraMainBar()); }, kLongMs)) return "the main bar did not paint";
    return "";
}

HWND BarFromTaskBar()
{
    HWND bar = LumoraMainBar();
    if (!bar) return nullptr;
    const auto restored = [bar] { return !IsIconic(bar) && GetForegroundWindow() == bar; };
    if (TaskBar()) {
        // Wine's desktop: the learner's click on the bar's button is the one
        // way back, and a button that does not bring the bar fails the run.
        // A bar in front already is minimised by it (as Windows' task bar
        // does), so only a bar elsewhere is clicked there.
        RECT button = {};
        const auto buttonShown = [&] { return !IsRectEmpty(&(button = TaskBarButtonOf(bar))); };
        if (!restored() && !(WaitUntil(buttonShown, 10000) && ClickMiddle(button) && WaitUntil(restored, 10000)))
            return nullptr;
    } else {
        // No task bar on the suite's screen: the shell's part of that click
        // played here (restored, put in front and raised).
        ShowWindow(bar, SW_RESTORE);
        SetForegroundWindow(bar);
        RaiseOnScreen(bar);
    }
    WaitUntil([&] { return WindowPainted(bar) && MainBarProblem(true).empty(); }, 10000);
    return bar;
}

std::string ConfirmLessonEnd(std::vector<std::string>& shots, const char* shotName)
{
    HWND end = nullptr;
    if (!WaitUntil([&] { return (end = MessageBoxShown()) != nullptr && WindowPainted(end); }, kLongMs))
        return "no end message came";
    if (shotName) shots.push_back(ShootScreen(shotName));
    RECT confirm = {};
    const auto confirmShows = [&] { return !IsRectEmpty(&(confirm = ConfirmButton(end))); };
    // Without a window manager a window another one covers stays under it:
    // when the message does not come up, it is raised as a manager would.
    if (!WaitUntil(confirmShows, 10000)) RaiseOnScreen(end);
    if (!WaitUntil(confirmShows, kLongMs) || !ClickMiddle(confirm)) return "the end message's confirm could not be clicked";
    if (!WaitUntil([&] { return !IsWindow(end); }, kLongMs)) return "the end message did not close";
    // The message offers the after-class slides: the player opens over the
    // editor, and the learner, having looked, closes it.
    HWND player = nullptr;
    const auto playerUp = [&] {
        player = AfterClassPlayer();
        return player && PlayerWhole(player);
    };
    if (!WaitUntil(playerUp, kLongMs)) return "the after-class slides did not show";
    const std::string closed = CloseAfterClassPlayer(player);
    if (!closed.empty()) return closed;
    // The bar comes back minimised: the learner restores it.
    WaitUntil([] { return LumoraMainBar() && IsWindowVisible(LumoraMainBar()); }, kLongMs);
    BarFromTaskBar();
    if (!WaitUntil([] { const RECT go = GoButton(LumoraMainBar()); return !IsRectEmpty(&go); }, kLongMs))
        return "the bar's go button did not come back for the next lesson";
    return "";
}
