#include "road_product.h"

#include <shlobj.h>

#include "course_data_root.h"
#include "full_path.h"
#include "globals.h"
#include "learner_start.h"
#include "learner_view.h"
#include "lesson_demo_steps.h"
#include "program_install.h"

std::string DocumentsFolder()
{
    char path[MAX_PATH] = "";
    SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, 0, path);
    return path;
}

std::string VoiceFolder() { return DocumentsFolder() + "\\vesk\\voice"; }

std::string LayOutRoadProduct(const InstallFolder& install, std::string& scenario)
{
    InitCourseDataRoot();
    if (!install.LayOut() || !WriteDemoScene(install.Path(), scenario))
        return "the install folder could not be laid out (is everything built?)";
    WritePrivateProfileStringA("init_ps", "init_ps", "1", install.Path("init_ps.ini").c_str());
    CreateDirectoryA((DocumentsFolder() + "\\vesk").c_str(), nullptr);
    CopyFolderTree(FullPath("voice"), VoiceFolder());
    if (GetFileAttributesA((VoiceFolder() + "\\女声").c_str()) == INVALID_FILE_ATTRIBUTES)
        return "the voice packs could not be put in place (bin\\voice)";
    return "";
}

std::string CourseFolder() { return std::string(g_CourseDataRoot.Get().GetString()) + "\\Vesk\\PS\\road"; }

void FetchSlidesAtNextStart() { DeleteFileA((CourseFolder() + "\\ppt.zip").c_str()); }

std::string RoadScriptPath() { return DocumentsFolder() + "\\vesk\\temp\\findpic\\real_designs.ini"; }

std::string AwaitIdleBar(size_t logStart)
{
    if (!WaitUntil([&] { return LumoraLogShows(logStart, "course ready"); }, kLongMs))
        return "the course was not made ready";
    if (!WaitUntil([] { return WindowPainted(LumoraMainBar()); }, kLongMs)) return "the main bar did not paint";
    return "";
}

std::string ConfirmLessonEnd(std::vector<std::string>& shots, const char* shotName)
{
    HWND end = nullptr;
    if (!WaitUntil([&] { return (end = MessageBoxShown()) != nullptr && WindowPainted(end); }, kLongMs))
        return "no end message came";
    if (shotName) shots.push_back(ShootScreen(shotName));
    const RECT confirm = ConfirmButton(end);
    if (IsRectEmpty(&confirm) || !ClickMiddle(confirm)) return "the end message's confirm could not be clicked";
    if (!WaitUntil([&] { return !IsWindow(end); }, kLongMs)) return "the end message did not close";
    // The bar comes back minimised: the learner restores it (the screen has
    // no task bar for a click).
    WaitUntil([] { return LumoraMainBar() && IsWindowVisible(LumoraMainBar()); }, kLongMs);
    if (IsIconic(LumoraMainBar())) ShowWindow(LumoraMainBar(), SW_RESTORE);
    if (!WaitUntil([] { const RECT go = GoButton(LumoraMainBar()); return !IsRectEmpty(&go); }, kLongMs))
        return "the bar's go button did not come back for the next lesson";
    return "";
}
