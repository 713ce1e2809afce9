// The product's whole road, in a Wine prefix that has never seen it: the
// release installer VeskSetup.exe installs the payload this build makes,
// driven through its wizard by the learner's clicks; the launcher's hand-over
// (the URL protocol's command the installer registered) starts Lumora.exe on
// the guided lesson of the local web service; a scripted learner takes that
// lesson with real input (road_lesson.h); Update.exe applies a signed update
// that the service offers; vesk_UnInstaller.exe removes the product. Each
// stage is checked on disk, in the registry and on the screen, and keeps its
// screenshots under the build folder's screenshots\. One line per stage;
// exit code 0 only when every check of every stage held.
#include <windows.h>

#include <stdio.h>

#include <functional>
#include <string>
#include <vector>

#include "host_path.h"
#include "install_location.h"
#include "learner_start.h"
#include "maintenance_programs.h"
#include "maintenance_test_support.h"
#include "process_stop.h"
#include "program_install.h"
#include "program_window.h"
#include "registry_keys.h"
#include "learner_view.h"
#include "lesson_voices.h"
#include "road_lesson.h"
#include "road_scene.h"
#include "skin_mirror.h"
#include "standin_client.h"
#include "text/code_page.h"
#include "web_test_support.h"
#include "zip_maker.h"

namespace {

const char kLearner[] = "road_learner";
// The service's replies of this road's product: its address in the product's
// web_service.ini names the scenario, whose get_up reply the road writes.
const char kScenario[] = "road";
const char kDefaultLocation[] = "C:\\Program Files (x86)\\vesk";
const char kPhotoshopKey[] = "Software\\Adobe\\Photoshop\\60.0";
const char kUpdateVersion[] = "1060";
const char kUpdateNote[] = "更新说明.txt";          // a file only the update's client archive brings
const char kPackageVoice[] = "voice\\女声\\road.wav";  // a file only its package brings
const char kMaterialPicture[] = "海滩.png";  // the picture of the course's material folder

// Colours (0x00RRGGBB) that show a window's page has painted.
const DWORD kWhite = 0xFFFFFF;
const DWORD kOrange = 0xF59A23;        // the installer's finished page's buttons
const DWORD kUninstallBlue = 0x0065E2;  // the uninstaller's progress and finish button
const DWORD kUpdateBar = 0x0065E2;      // the updater's progress bar
const POINT kBottomLeft = {5, 392};
const POINT kTitle = {5, 10};

// One stage's checks, counted by where they look; its screenshots.
struct Stage {
    std::vector<std::string> failed;
    std::vector<std::string> shots;
    int disk = 0, registry = 0, screen = 0;

    void Disk(bool ok, const std::string& what) { Count(disk, ok, "on disk: " + what); }
    void Registry(bool ok, const std::string& what) { Count(registry, ok, "in the registry: " + what); }
    void Screen(bool ok, const std::string& what) { Count(screen, ok, "on the screen: " + what); }
    // A problem after which the stage cannot go on.
    void Fail(const std::string& what) { failed.push_back(what); }
    void Shot(const std::string& path) { shots.push_back(path); }

private:
    void Count(int& counter, bool ok, const std::string& what)
    {
        ++counter;
        if (!ok) failed.push_back(what + " does not hold");
    }
};

// What the stages hand on: where the product lies, the running editor and
// launcher, where the client's log stood.
struct Road {
    CString location;  // the install location the uninstall entry names
    EditorStandin editor;
    PROCESS_INFORMATION launcher = {};
    size_t logStart = 0;

    CString Ps(const char* relative = nullptr) const
    {
        return relative ? location + "\\PS\\" + relative : location + "\\PS";
    }
};

std::string Text(const CString& text) { return std::string(text.GetString()); }

bool Click(HWND window, SkinMirror& mirror, const char* name)
{
    const RECT place = mirror.Place(name);
    return place.left < place.right && ClickAt(ScreenCentre(window, place));
}

// Waits for the program to end; true with exit code 0.
bool EndsWell(ProgramRun& run, DWORD milliseconds)
{
    DWORD code = 1;
    return run.WaitForExit(code, milliseconds) && code == 0;
}

// The updater's reply for this road's product at the service (get_up, in
// UTF-8); the files' addresses sign each archive for its role and version.
void ServeUpdateReply(const std::string& reply)
{
    const CString folder = WebStateFolder() + "\\content\\get_up";
    CreateDirectoryA(folder, nullptr);
    WriteFileBytes(folder + "\\" + kScenario + ".txt", WideToMultiByte(CString(reply.c_str()).ToWide().c_str(), -1, CP_UTF8));
}

// Nothing newer than what any install holds: the updater the client starts
// at each start of its own ends without a window.
void ServeNothingNewer() { ServeUpdateReply("code=0&msg=ok&version=1000&url=&versions=&packages=&notes="); }

size_t UninstallReports()
{
    size_t count = 0;
    for (const JournalEntry& entry : FetchJournal())
        if (entry.path == "/api/soft/install_data" && entry.body.find("type=2") != std::string::npos) ++count;
    return count;
}

// ---- install ---------------------------------------------------------------

void CheckInstalledFiles(const Road& road, Stage& s)
{
    for (const char* program : {"Lumora.exe", "Vesk.exe", "login.exe", "login_noob.exe", "Update.exe", "KiteLibA.dll",
                                "Norvatix.dll", "msc.dll", "tq.dll", "xldl.dll", "UnInstall\\卸载Vesk.exe",
                                "UnInstall\\KiteLibA.dll", "Skin\\Player\\main.xml", "Skin\\update\\main.xml",
                                "res\\kitelib.ico", "ICON\\项目3.ico", "speech.ini", "voice\\Windows_erro.wav"})
        s.Disk(IsPlainFile(road.Ps(program)), Text(road.Ps(program)) + " is installed");
    const CString clip = DocumentsFolder() + "\\vesk\\voice\\女声\\点击红框提示位置.wav";
    s.Disk(IsPlainFile(clip), "the voice packs are in the learner's Documents (" + Text(clip) + ")");
    s.Disk(IsPlainFile("D:\\Vesk\\项目1.ico"), "the data folder D:\\Vesk has its icon");
}

void CheckRegistration(const Road& road, Stage& s)
{
    const char* entry = UninstallKeyPath();
    s.Registry(RegText(HKEY_LOCAL_MACHINE, entry, "DisplayName") == "Vesk", "the uninstall entry's DisplayName is Vesk");
    s.Registry(RegText(HKEY_LOCAL_MACHINE, entry, "UninstallString") ==
                   "\"" + road.Ps("UnInstall\\卸载Vesk.exe") + "\"",
               "the uninstall entry names the installed uninstaller");
    s.Registry(RegText(HKEY_LOCAL_MACHINE, entry, "DisplayIcon") == road.Ps("res\\kitelib.ico"),
               "the uninstall entry's icon");
    s.Registry(RegText(HKEY_CLASSES_ROOT, "zidado\\shell\\open\\command", nullptr) ==
                   "\"" + road.Ps("login.exe") + "\" \"%1\"",
               "the URL protocol zidado opens the installed login.exe");
    s.Registry(RegText(HKEY_CLASSES_ROOT, ".vesk", nullptr) == "veskfile", "the lesson-file type .vesk");
    s.Registry(RegText(HKEY_CLASSES_ROOT, "veskfile\\Shell\\Open\\Command", nullptr) ==
                   "\"" + road.Ps("Lumora.exe") + "\" \"%1\"",
               "a lesson file opens with the installed Lumora.exe");
}

void CheckShortcuts(const Road& road, Stage& s)
{
    CString target, folder;
    s.Disk(ReadShortcut(DesktopFolder() + "\\Vesk.lnk", target, folder) && target == road.Ps("Vesk.exe"),
           "the desktop shortcut Vesk.lnk starts the installed Vesk.exe");
    s.Disk(ReadShortcut(DesktopFolder() + "\\Vesk资料.lnk", target, folder), "the desktop shortcut Vesk资料.lnk");
    s.Disk(ReadShortcut(ProgramsFolder() + "\\Vesk\\卸载Vesk.lnk", target, folder) &&
               target == road.Ps("UnInstall\\卸载Vesk.exe"),
           "the Start menu's 卸载Vesk starts the installed uninstaller");
    s.Disk(ReadShortcut(ProgramsFolder() + "\\Vesk.lnk", target, folder) && target == road.Ps("Vesk.exe"),
           "the Start menu's Vesk.lnk");
}

void InstallStage(Road& road, Stage& s)
{
    s.Registry(!RegKeyExists(HKEY_LOCAL_MACHINE, UninstallKeyPath()), "the fresh prefix has no uninstall entry");
    // Photoshop CS6 counts as set up: the install leads to the finished page
    // without offering to download it.
    WriteRegString(HKEY_CURRENT_USER, kPhotoshopKey, "SettingsFilePath", "C:\\PhotoshopSettings\\");
    SkinMirror layout(HostPath(SETUP_SKIN_DIR), "main.xml", 580, 400);
    if (!layout.Built()) return s.Fail("the installer's skin could not be laid out here");
    ProgramRun setup(Beside("VeskSetup.exe"), "");
    HWND wizard = setup.WaitForWindow("MainWnd");
    if (!wizard) return s.Fail("VeskSetup.exe showed no wizard");
    s.Screen(WaitForPaint(wizard, kBottomLeft, kWhite), "the wizard's first page painted");
    s.Shot(ShootWindow(wizard, "road_install_wizard", kBottomLeft, kWhite));
    if (!Click(wizard, layout, "Wizard_StartInstallBtn")) return s.Fail("the learner's click on 开始安装");
    layout.SelectPage("WizardTab", 5);
    const RECT run = layout.Place("Wizard_RunBtn");
    const POINT runFace = {run.left + 8, (run.top + run.bottom) / 2};
    WaitUntil([&] { return ColourAt(wizard, runFace) == kOrange || setup.FindWindowOf("MsgWnd"); }, 300000);
    if (HWND box = setup.FindWindowOf("MsgWnd")) {
        s.Shot(ShootWindow(box, "road_install_message", kTitle, kTitleBlue));
        return s.Fail("the installer showed a message instead of its finished page");
    }
    s.Screen(ColourAt(wizard, runFace) == kOrange, "the wizard's finished page");
    s.Shot(ShootWindow(wizard, "road_install_finished", runFace, kOrange));
    if (!Click(wizard, layout, "Wizard_FinishedBtn")) return s.Fail("the learner's click on 完成安装");
    s.Screen(EndsWell(setup, 60000), "完成安装 closes the wizard, and the installer ends with 0");

    road.location = RegText(HKEY_LOCAL_MACHINE, UninstallKeyPath(), "InstallLocation");
    s.Registry(road.location == kDefaultLocation, "the uninstall entry's InstallLocation is the default " +
                                                      std::string(kDefaultLocation) + " (it is " +
                                                      Text(road.location) + ")");
    if (road.location != kDefaultLocation) road.location = kDefaultLocation;
    CheckInstalledFiles(road, s);
    CheckRegistration(road, s);
    CheckShortcuts(road, s);
}

// ---- hand-over -------------------------------------------------------------

// The course link the maker's web page opens (values percent-encoded).
std::string CourseLink()
{
    std::string course;
    for (const char* c = kRoadCourse; *c; ++c) course += *c == '/' ? std::string("%2F") : std::string(1, *c);
    return std::string("zidado://start/?type=1&uid=") + kLearner + "&course=" + course;
}

// The text the launcher's shared memory holds, "" when there is none.
std::string SharedMemoryText()
{
    HANDLE mapping = OpenFileMappingA(FILE_MAP_READ, FALSE, "VXSharedMemory");
    if (!mapping) return "";
    std::string text;
    if (const char* view = (const char*)MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 100)) {
        text.assign(view, strnlen(view, 100));
        UnmapViewOfFile(view);
    }
    CloseHandle(mapping);
    return text;
}

// The installed product at this machine's web service: the address of the
// road's scenario, and the editor's set-up it takes for granted (the
// stand-in editor plays Photoshop; its scene's pictures lie in the program's
// findpic folder, where the client looks for templates).
bool PrepareProduct(const Road& road, std::string& scenario)
{
    WriteText(road.Ps("web_service.ini"),
              "[WebService]\r\nAddress=" + HttpBase() + "/scenario/" + kScenario + "\r\nTimeoutSeconds=30\r\n");
    ServeNothingNewer();
    WritePrivateProfileStringA("init_ps", "init_ps", "1", road.Ps("init_ps.ini"));
    return WriteRoadScene(Text(road.Ps()), scenario);
}

void HandOverStage(Road& road, Stage& s)
{
    std::string scenario;
    if (!PrepareProduct(road, scenario)) return s.Fail("the stand-in editor's scene could not be written");
    if (!road.editor.Start("road_editor", scenario, 30000)) return s.Fail("the stand-in editor did not start");
    road.logStart = LumoraLogSize();

    // The link goes through the command the installer registered for it.
    CString command = RegText(HKEY_CLASSES_ROOT, "zidado\\shell\\open\\command", nullptr);
    command.Replace("%1", CourseLink().c_str());
    std::string line = Text(command);
    STARTUPINFOA startup = {sizeof startup};
    if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, road.Ps(), &startup, &road.launcher))
        return s.Fail("the protocol's command could not be started: " + line);
    if (!WaitUntil([] { return LumoraMainBar() != nullptr; }, kLongMs)) return s.Fail("no main bar of Lumora.exe came");
    s.Disk(WaitUntil([&] { return LumoraLogShows(road.logStart, std::string("course ready: ") + kRoadLessonName); },
                     kLongMs),
           "the client's log: the course is ready with its lesson " + std::string(kRoadLessonName));
    const std::string log = LumoraLogSince(road.logStart);
    const size_t started = log.find("guide client started:");
    s.Disk(started != std::string::npos && log.find("Lumora.exe", started) < log.find(kRoadCourse, started) &&
               log.find(kRoadCourse, started) < log.find('\n', started),
           "the client's log: Lumora.exe started with the course on its command line");
    s.Disk(IsFolder(CString("D:\\Vesk\\PS\\road")), "the course lies in the data folder (D:\\Vesk\\PS\\road)");
    s.Screen(SharedMemoryText() == std::string("1,") + kLearner, "the launcher holds \"1," + std::string(kLearner) +
                                                                   "\" in its shared memory (it holds \"" +
                                                                   SharedMemoryText() + "\")");
    s.Screen(WaitForSingleObject(road.launcher.hProcess, 0) == WAIT_TIMEOUT, "the launcher waits while the client runs");
    s.Screen(WaitUntil([] { return WindowPainted(LumoraMainBar()); }, kLongMs) && MainBarProblem(true).empty(),
             "the main bar stands whole on the screen " + MainBarProblem(true));
    s.Screen(WaitUntil(MainBarShowsTitle, kLongMs), "the main bar's title shows the lesson's name");
    s.Shot(ShootScreen("road_handover_main_bar"));
    // The updater the client started found nothing newer and ended unseen.
    s.Screen(WaitUntil([] { return RunningCount("Update.exe") == 0; }, kLongMs) && !FindWindowA("MainWndInstall", nullptr),
             "the updater the client starts ended without a window");
}

// ---- lesson ----------------------------------------------------------------

// The lesson's end: its message offers the after-class slides, the learner
// takes them, the player shows whole and turns to the course's page.
void AfterClassSlides(size_t lessonStart, Stage& s)
{
    HWND end = nullptr;
    s.Screen(WaitUntil([&] { return LumoraLogShows(lessonStart, "lesson finished") &&
                                    (end = FindWindowA("MsgWnd", nullptr)) != nullptr; }, kLongMs),
             "the lesson's end message");
    if (!end) return;
    WaitUntil([&] { return WindowPainted(end); }, kLongMs);
    s.Shot(ShootScreen("road_lesson_end"));
    // The player opens on its own cover page; the next one is the course's
    // summary (its second page, tests/web/server.py, ROAD_AFTER_SLIDE_COLOURS).
    std::vector<std::string> shots;
    const std::string slides = TakeAfterClassSlides(end, 0xE0A020, "road", shots);
    for (const std::string& shot : shots) s.Shot(shot);
    s.Screen(slides.empty(), "the end message's confirm opens the after-class slides whole, turned to the course's "
                             "summary page" + (slides.empty() ? std::string() : " (" + slides + ")"));
    if (!slides.empty() && IsWindow(end)) PostMessageA(end, WM_CLOSE, 0, 0);
}

void LessonStage(Road& road, Stage& s)
{
    const int voices = SpeakLessonVoices(RoadCourseFolder());
    s.Disk(voices > 0, "the lesson's voices are spoken through msc.dll into the course's voice folder (" +
                           std::to_string(voices) + ")");
    s.Disk(IsPlainFile((RoadMaterialFolder() + "\\" + kMaterialPicture).c_str()),
           "the course's material folder holds its picture");
    const size_t lessonStart = LumoraLogSize();
    road.editor.ClearLog();
    std::vector<std::string> shots;
    const std::string start = StartAsLearner(shots, "road_lesson");
    for (const std::string& shot : shots) s.Shot(shot);
    if (!start.empty()) return s.Fail(start);
    if (!WaitUntil([&] { return LumoraLogShows(lessonStart, "lesson runner:"); }, kLongMs))
        return s.Fail("the lesson runner did not start its step loop");
    shots.clear();
    const std::string taken = TakeGuidedLesson(lessonStart, road.editor, shots);
    for (const std::string& shot : shots) s.Shot(shot);
    if (!taken.empty()) return s.Fail(taken);

    s.Disk(IsPlainFile((RoadMaterialFolder() + "\\" + kRoadSavedFile).c_str()),
           "the lesson's Save As put the postcard into the material folder");
    AfterClassSlides(lessonStart, s);
    JournalEntry report;
    s.Disk(WaitUntil([&] { return FindJournalEntry("/api/soft/part_process", std::string("uid=") + kLearner, report); },
                     kLongMs) && report.goodToken && report.body.find("process=100") != std::string::npos,
           "the web service got the signed report of the finished lesson (process=100)");
}

// ---- update ----------------------------------------------------------------

// The update the service offers: the guide client (this build's, with a
// note) signed as client 1060, and a package signed as package 1060.
bool ServeUpdate()
{
    const CString folder = WebStateFolder() + "\\content\\update\\" + kScenario;
    CreateDirectoryA(folder, nullptr);
    const std::string client = ReadFileBytes(Beside("Lumora.exe").c_str());
    if (client.empty()) return false;
    if (!MakeZipFile(Text(folder + "\\Lumora.zip"), {{"Lumora.exe", client}, {"更新说明.txt", "1.0.6"}}) ||
        !MakeZipFile(Text(folder + "\\pkg1.zip"), {{"voice/女声/road.wav", "RIFF road voice"}}))
        return false;
    // The package comes slowly: the window shows its note while it is fetched.
    const std::string where = std::string("/update/") + kScenario + "/";
    const auto signedUrl = [&](const char* role, const char* name, const char* fault) {
        return Text(FilesUrl((std::string("signed/") + role + "/" + kUpdateVersion + where + name).c_str(), fault));
    };
    ServeUpdateReply(std::string("code=0&msg=ok&version=") + kUpdateVersion + "#1.0.6&url=" +
                     signedUrl("client", "Lumora.zip", nullptr) + "&versions=" + kUpdateVersion + "&packages=" +
                     signedUrl("package", "pkg1.zip", "slow") + "&notes=新增引导练习<br />修复问题");
    return true;
}

CString InstalledVersion(const Road& road)
{
    char version[64] = {};
    GetPrivateProfileStringA("version", "version", "", version, sizeof version, road.Ps("version.ini"));
    return version;
}

void UpdateStage(Road& road, Stage& s)
{
    // The release updater trusts the release key alone; the road's update is
    // signed with the tests' key, so the updater as the release builds it
    // with that key built in takes its place.
    // (Its library is the installed one: the running client holds it.)
    if (!CopyFileA(Beside("Update_testkey.exe").c_str(), road.Ps("Update.exe"), FALSE))
        return s.Fail("the updater with the tests' key could not be placed");
    if (!ServeUpdate()) return s.Fail("the update's archives could not be made");
    const size_t logBefore = LumoraLogSize();
    s.Disk(IsPlainFile(road.Ps("Lumora.exe")) && !IsPlainFile(road.Ps(kUpdateNote)), "before: no update note");

    // As the client starts it: from the program folder, no parameters.
    ProgramRun updater(Text(road.Ps("Update.exe")), Text(road.Ps()));
    HWND window = updater.WaitForWindow("MainWndInstall");
    if (!window) return s.Fail("the updater showed no window for the update offered");
    SkinMirror layout(Text(road.Ps("Skin\\update")), "main.xml", 580, 400);
    const RECT bar = layout.Place("Wizard_InstallProgress");
    const POINT half = {bar.left + (bar.right - bar.left) * 45 / 100, (bar.top + bar.bottom) / 2};
    s.Screen(WaitUntil([&] { return ColourAt(window, half) == kUpdateBar; }, 60000),
             "the progress bar at half way once the client is applied");
    Sleep(300);  // the package's note paints beside the bar
    s.Shot(ShootWindow(window, "road_update_progress", half, kUpdateBar));
    s.Screen(EndsWell(updater, 180000), "the updater ends with 0 once the update is applied");
    s.Disk(InstalledVersion(road) == kUpdateVersion,
           "version.ini holds the signed version " + std::string(kUpdateVersion) + " (it holds " +
               Text(InstalledVersion(road)) + ")");
    s.Disk(ReadText(road.Ps(kUpdateNote)) == "1.0.6", "the client archive's files are in the program folder");
    s.Disk(IsPlainFile(road.Ps(kPackageVoice)), "the package's files are in the program folder");
    s.Disk(!IsPlainFile(road.Ps("Lumora.zip")) && !IsPlainFile(road.Ps("更新包.zip")), "no downloaded archive is left");
    s.Disk(WaitUntil([&] { return LumoraLogShows(logBefore, "guide client started"); }, kLongMs),
           "the updater started the guide client again (the client's log)");
    s.Registry(RegText(HKEY_LOCAL_MACHINE, UninstallKeyPath(), "InstallLocation") == road.location,
               "the uninstall entry still names the install location");
    s.Registry(RegText(HKEY_CLASSES_ROOT, "zidado\\shell\\open\\command", nullptr) ==
                   "\"" + road.Ps("login.exe") + "\" \"%1\"",
               "the URL protocol still opens the installed login.exe");
    // The restarted client starts the updater again: it finds nothing newer now.
    s.Screen(WaitUntil([] { return RunningCount("Update.exe") == 0; }, kLongMs), "the next updater ended unseen");
    s.Shot(ShootScreen("road_update_done"));
}

// ---- uninstall -------------------------------------------------------------

void UninstallStage(Road& road, Stage& s)
{
    SkinMirror layout(HostPath(UNINSTALL_SKIN_DIR), "main.xml", 584, 232);
    if (!layout.Built()) return s.Fail("the uninstaller's skin could not be laid out here");
    const size_t reportsBefore = UninstallReports();
    ProgramRun run(Text(road.Ps("UnInstall\\卸载Vesk.exe")), Text(road.Ps("UnInstall")));
    HWND window = run.WaitForWindow("MainWnd");
    if (!window) return s.Fail("the uninstaller showed no window");
    s.Screen(WaitForPaint(window, kTitle, kTitleBlue), "the uninstaller's question painted");
    s.Shot(ShootWindow(window, "road_uninstall_question", kTitle, kTitleBlue));
    // The finish button lies where the question's 确定 does, in its colour:
    // the question page must be gone first.
    const RECT confirm = layout.Place("reason_queding");
    const POINT confirmFace = {confirm.left + 8, (confirm.top + confirm.bottom) / 2};
    const DWORD confirmColour = ColourAt(window, confirmFace);
    if (!Click(window, layout, "reason_queding")) return s.Fail("the learner's click on 确定");
    s.Screen(WaitUntil([&] { return ColourAt(window, confirmFace) != confirmColour; }, 20000),
             "确定 leaves the question page for the progress");
    layout.Resize(580, 230);
    layout.SelectPage("WizardTab", 2);
    const RECT finish = layout.Place("Wizard_UnInstallFinishBtn");
    const POINT face = {finish.left + 8, (finish.top + finish.bottom) / 2};
    s.Screen(WaitUntil([&] { return ColourAt(window, face) == kUninstallBlue; }, 120000), "the finish page");
    s.Shot(ShootWindow(window, "road_uninstall_finished", face, kUninstallBlue));
    // (Other programs of a test run may report removals of their own meanwhile.)
    s.Disk(UninstallReports() > reportsBefore, "the web service got the removal's report");
    if (!Click(window, layout, "Wizard_UnInstallFinishBtn")) return s.Fail("the learner's click on 完成");
    s.Screen(EndsWell(run, 60000), "完成 ends the uninstaller");

    s.Disk(WaitUntil([&] { return !IsFolder(road.location); }, 120000),
           "the install location " + Text(road.location) + " is gone");
    s.Disk(RunningCount("Lumora.exe") == 0 && RunningCount("login.exe") == 0, "no program of the product runs");
    for (const CString& link : {DesktopFolder() + "\\Vesk.lnk", DesktopFolder() + "\\Vesk资料.lnk",
                                ProgramsFolder() + "\\Vesk.lnk"})
        s.Disk(!IsPlainFile(link), "the shortcut " + Text(link) + " is gone");
    s.Disk(!IsFolder(ProgramsFolder() + "\\Vesk"), "the Start menu's group Vesk is gone");
    s.Disk(!IsFolder(DocumentsFolder() + "\\vesk"), "the product's folder in Documents is gone");
    s.Registry(WaitUntil([] { return !RegKeyExists(HKEY_LOCAL_MACHINE, UninstallKeyPath()); }, 20000),
               "the uninstall entry is gone");
    s.Registry(!RegKeyExists(HKEY_CLASSES_ROOT, "zidado"), "the URL protocol zidado is gone");
    // What the removal keeps: the learner's data folder with the course
    // taken, the lesson-file type and the editor's settings.
    s.Disk(IsFolder(CString("D:\\Vesk\\PS\\road")), "the learner's data folder keeps the course (D:\\Vesk\\PS\\road)");
    s.Registry(RegKeyExists(HKEY_CLASSES_ROOT, ".vesk") && RegKeyExists(HKEY_CLASSES_ROOT, "veskfile"),
               "the lesson-file type stays");
    s.Registry(RegText(HKEY_CURRENT_USER, kPhotoshopKey, "SettingsFilePath") == "C:\\PhotoshopSettings\\",
               "the editor's settings stay");
    s.Shot(ShootScreen("road_uninstall_done"));
}

struct StageRun {
    const char* name;
    void (*run)(Road&, Stage&);
};

}  // namespace

int main()
{
    setvbuf(stdout, nullptr, _IONBF, 0);
    if (!LearnerInputAvailable()) {
        printf("FAILED: the road needs xdotool for the learner's input\n");
        return 1;
    }
    if (ServicePort("http") <= 0) {
        printf("FAILED: the local web service is not running (LUMORA_WEB_STATE)\n");
        return 1;
    }
    const StageRun stages[] = {{"install", InstallStage}, {"hand-over", HandOverStage}, {"lesson", LessonStage},
                               {"update", UpdateStage}, {"uninstall", UninstallStage}};
    Road road;
    road.location = kDefaultLocation;
    int number = 0, status = 0;
    for (const StageRun& stage : stages) {
        ++number;
        printf("stage %d %s ...\n", number, stage.name);
        Stage s;
        const DWORD started = GetTickCount();
        stage.run(road, s);
        const double took = (GetTickCount() - started) / 1000.0;
        printf("stage %d %s: %s in %.0f s (checks: %d on disk, %d in the registry, %d on the screen; %d screenshots)\n",
               number, stage.name, s.failed.empty() ? "ok" : "FAILED", took, s.disk, s.registry, s.screen,
               (int)s.shots.size());
        for (const std::string& shot : s.shots) printf("    screenshot %s\n", shot.c_str());
        if (s.failed.empty()) continue;
        for (const std::string& what : s.failed) printf("    FAILED: %s\n", what.c_str());
        printf("\n-- the client's log of this run:\n%s\n", LumoraLogSince(road.logStart).c_str());
        status = 1;
        break;
    }
    road.editor.Stop();
    if (road.launcher.hProcess) {
        CloseHandle(road.launcher.hThread);
        CloseHandle(road.launcher.hProcess);
    }
    printf(status ? "\nthe road stopped at a failed stage\n" : "\nthe product's whole road held\n");
    return status;
}
