// The dialog click after Save As and after Open (action "LB" with "DI")
// over the stand-in editor's file dialogs and Explorer window, which live in
// the editor's process, so the runner reads their lists across processes:
//  - Save As with the material folder's path typed into the dialog: the file
//    really saved there, demonstrated and by the learner's click on Save;
//  - the introductory courses' walk from the Desktop's shortcut to the
//    material folder, the format and the Save button, demonstrated;
//  - a material picture dragged from Explorer onto the editor, the
//    document recorded; a drag that brings nothing writes the marker of the
//    Open dialog, which the learner (or the demonstration) then uses;
//  - names from the lesson that would leave the material folder, and other
//    broken records, end their step logged, with nothing written outside;
//  - the benchmark of the handlers' own cost beyond their pauses.
#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include <stdio.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bubble/line_tip_wnd.h"
#include "client_log.h"
#include "demo_takeover.h"
#include "loop/dialog_click_routes.h"
#include "explorer_selection.h"
#include "globals.h"
#include "menu_frame/menu_rect_ini.h"
#include "material_folder_scene.h"
#include "picture_click_scene.h"
#include "press_takeover.h"
#include "screen_capture.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

const char kCourse[] = "课程A";
const char kPicture[] = "海滩.jpg";
const char kOtherPicture[] = "山.jpg";
const char kTrailByteName[] = "\x81\x5C";  // "乗": its second byte is that of '\'
const RECT kDialog = {320, 120, 940, 640};




// The dialog drag's Open flow on a thread of its own, as the runner's.
struct DragOpenRun {
    LessonRunner* runner;
    RunnerState end;
    bool routedOn;
};
DWORD WINAPI RunDragOpen(LPVOID p)
{
    DragOpenRun* r = static_cast<DragOpenRun*>(p);
    CoInitialize(nullptr);
    r->routedOn = !OpenMaterialPictureInDialogDrag(*r->runner, r->end);
    CoUninitialize();
    return 0;
}


}  // namespace

class FileDialogSteps : public PictureClickScene {
protected:
    static void SetUpTestSuite()
    {
        PictureClickScene::SetUpTestSuite();
        CreateDirectoryA("findpic", nullptr);
        // Dark: text recognition over the Layers panel reads no part of it.
        WriteTemplateBmp("findpic\\被选中图层状态.bmp", 30, 16, 71, 0x3f3f3f);
        WriteTemplateBmp("findpic\\0.bmp", 24, 24, 72);
        WriteTemplateBmp("findpic\\选中的文件标识.bmp", 20, 20, 73);
    }
    void SetUp() override
    {
        PictureClickScene::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        root_ = folder_ + "\\data";
        material_ = UseCourseMaterial(root_, kCourse, kPicture);
        WriteFileBytes(material_ + "\\" + kOtherPicture, "mountain picture");
        g_CurrentLessonName = "抠图";
        g_DocumentList = CFileInfoArray();
        g_FileInfo = File_info();
        g_SelectedLayers = CLayerInfoArray();
        g_file_name_wenjian = "";
        g_doing_layer = "";
        g_ExplorerSelection = "";
        g_OpenDlgLocated = 0;
        DeleteFileA(".//open_pic.ini");
        DeleteFileA(".//file_info.ini");
        RunnerServices services = GetRunnerServices();
        services.openExplorer = [this](const CString& parameters) {
            explorerParameters_.push_back(parameters.GetString());
            if (HWND explorer = FindWindowA("CabinetWClass", "素材")) ShowWindow(explorer, SW_SHOWNOACTIVATE);
            Sleep(1500);
            Screenshot("file_dialog_explorer");
        };
        services.showLessonMessage = [this](const char* first, const char*) { lessonMessages_.push_back(first); };
        SetRunnerServices(services);
        ASSERT_TRUE(UseDictionary("素材格式保存桌面课程海滩山乗JPEGPSD"));
    }
    void TearDown() override
    {
        g_bRadio = 0;
        PictureClickScene::TearDown();
        RemoveTree(root_);
    }

    // The editor with the Save As dialog (open: the step before opened it),
    // the "Adobe Photoshop" confirmation its Save brings, the Open dialog
    // that Ctrl+O brings, and the Explorer window on the material folder;
    // an opened picture shows its layer row selected and the document.
    // Whether the opened picture shows in the editor (its layer row, its
    // document's sign, its layer's name), and when.
    enum class Arrival { Now, Late, Never };
    bool StartFileScene(const std::string& name, const char* saveFolder, Arrival arrival = Arrival::Now,
                        const RECT& saveDialog = kDialog)
    {
        const int sw = ScreenWidth();
        std::string scenario = MainSection();
        // The layer's row lies below the dialogs, so that a dialog still
        // closing covers no part of it.
        scenario += Pictures({Picture(0, "被选中图层状态", {sw - 200, 700}, ",hidden"),
                              Picture(1, "0", {400, 300}, ",hidden")});
        scenario += "[texts]\ncount=1\nhidden=0\n0=" + std::to_string(sw - 380) +
                    ",700,c5c5c5,16,WenQuanYi Micro Hei,海滩\n";
        scenario += "[windows]\ncount=4\n0=#32770,存储为," + WindowPlace(saveDialog) + "\n";
        scenario += "1=#32770,Adobe Photoshop,300,300,300,150,hidden\n";
        scenario += "2=#32770,打开," + WindowPlace(kDialog) + ",hidden\n";
        scenario += "3=CabinetWClass,素材,0,0,650,400,hidden\n";
        scenario += std::string("[window0]\nfiledialog=save\nformats=PSD|JPEG\nname=未标题-1\nfolder=") + saveFolder + "\n";
        scenario += "[window1]\nbuttons=确定\ncloseon=确定\n";
        scenario += "[window2]\nfiledialog=open\nfolder=" + folder_ + "\n";
        scenario += "[window3]\nfolder=" + material_ + "\nselect=" + kPicture + "\nsign=findpic\\选中的文件标识.bmp\n";
        std::vector<std::string> reactions = {"button 保存: front 1", "key 79: front 2"};
        if (arrival == Arrival::Now) reactions.push_back("opened: show 0; show 1; showtext 0");
        if (arrival == Arrival::Late) reactions.push_back("opened: after 3000; show 0; show 1; showtext 0");
        scenario += Reactions(reactions);
        if (!StartEditor(name, scenario)) return false;
        dialog_ = FindWindowA("#32770", "存储为");
        return dialog_ != nullptr;
    }
    // The Save As dialog in front, as the step before leaves it.
    void SaveDialogInFront()
    {
        SetForegroundWindow(dialog_);
        PumpClassLibraryUntil([&] { return GetForegroundWindow() == dialog_; }, 3000);
    }
    std::string RunStep(int index, DWORD timeoutMs = 90000)
    {
        editor_.ClearLog();
        const std::streamoff from = ClientLogSize();
        StartStep(index);
        EXPECT_TRUE(Finished(timeoutMs)) << "the step did not end";
        return ClientLogSince(from);
    }
    bool EditorLogged(const std::string& line, DWORD timeoutMs = 5000) { return editor_.WaitForLog(line, timeoutMs); }
    std::string Screenshot(const char* name)
    {
        const std::string path = folder_ + "\\" + name + ".bmp";
        SaveScreenshot(path);
        return path;
    }

    std::string root_, material_;
    HWND dialog_ = nullptr;
    std::vector<std::string> explorerParameters_, lessonMessages_;
};

// ---- Save As with the folder typed ----------------------------------------------------------

// The typed Save As demonstrated, into the course's material folder as it
// stands, and into one not yet made: the step makes it, and the file is
// saved there, not under the folder's path as a file name.
TEST_F(FileDialogSteps, SaveAsTypesTheMaterialFolderAndTheDemonstrationSavesThere)
{
    for (const bool folderMade : {true, false}) {
        SCOPED_TRACE(folderMade ? "the material folder is there" : "the material folder is not made yet");
        if (!folderMade) {
            RemoveTree(material_);
            ASSERT_FALSE(Exists(material_));
        }
        ASSERT_TRUE(StartFileScene(folderMade ? "save_typed_demo" : "save_typed_no_folder", folder_.c_str()));
        WriteLesson({"M,S,存储为", "M,LB,DI,10,10,0,0,", "M,S_DI,保存,0,成品,0,0,"});
        SaveDialogInFront();
        Demonstrate();
        RunStep(1);
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_TRUE(EditorLogged("savedialog folder " + material_)) << EditorLog();
        EXPECT_TRUE(EditorLogged("savedialog save " + material_ + "\\成品.psd ok")) << EditorLog();
        EXPECT_TRUE(Exists(material_ + "\\成品.psd"));
        EXPECT_TRUE(EditorLogged("button 确定 Adobe Photoshop")) << "the confirmation pressed: " << EditorLog();
        EXPECT_FALSE(IsWindowVisible(dialog_));
    }
}

// The learner's hand arriving as the demonstration presses the Save As
// dialog's Save, or the Open dialog's picture or its Open button: the step
// runs again, and nothing more is pressed after the hand-over (neither the
// confirmation's OK nor the Open button).
TEST_F(FileDialogSteps, ADemonstratedPressTakenOverRunsTheStepAgainAndPressesNothingMore)
{
    const struct Case {
        const char* what;
        bool save;
        int press;
    } cases[] = {
        {"Save As's Save", true, 1},
        {"the Open dialog's picture", false, 1},
        {"the Open dialog's Open button", false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(StartFileScene("file_dialog_taken_over", folder_.c_str()));
        if (c.save) {
            WriteLesson({"M,S,存储为", "M,LB,DI,10,10,0,0,", "M,S_DI,保存,0,成品,0,0,"});
            SaveDialogInFront();
        } else {
            ShowWindow(dialog_, SW_HIDE);
            WritePrivateProfileStringA("open_pic", "open_pic", "1", ".//open_pic.ini");
            WriteLesson({"M,S,打开", std::string("M,LB,DI,10,") + kPicture + ",0,0,"});
        }
        Demonstrate();
        PressTakeover takeover(c.press);
        ASSERT_TRUE(takeover.Installed());
        const std::string log = RunStep(1);
        EXPECT_EQ(RunnerState::RedoStep, end_) << log;
        ExpectNothingPressedAfterTheHandOver(takeover, [&] { return EditorLog(); });
        EXPECT_FALSE(editor_.LogHas("button 确定")) << EditorLog();
        if (!c.save && c.press == 1) {
            EXPECT_FALSE(editor_.LogHas("opendialog open")) << EditorLog();
        }
        for (const char* title : {"存储为", "打开", "Adobe Photoshop"})
            if (HWND shown = FindWindowA("#32770", title)) ShowWindow(shown, SW_HIDE);
        FreeTheNextDemonstration();
    }
}

// The learner's hand arriving after the Save As step's Enter, as its
// pointer sets off for Save, with a click on the document that brings the
// editor's main window in front: what the dialog did writes a file and
// makes no History state, so the rewind steps nothing back.
static HWND s_EditorMain = nullptr;
TEST_F(FileDialogSteps, SaveAsTakenOverWithTheMainWindowInFrontStepsNothingBack)
{
    ASSERT_TRUE(StartFileScene("save_taken_over_main_front", folder_.c_str()));
    WriteLesson({"M,S,存储为", "M,LB,DI,10,10,0,0,", "M,S_DI,保存,0,成品,0,0,"});
    SaveDialogInFront();
    Demonstrate();
    s_EditorMain = FindWindowA("Photoshop", nullptr);
    ASSERT_NE(nullptr, s_EditorMain);
    PressTakeover takeover(1, PressTakeover::At::Move);
    ASSERT_TRUE(takeover.Installed());
    takeover.OnFire([] { SetForegroundWindow(s_EditorMain); });
    const std::string log = RunStep(1);
    EXPECT_EQ(RunnerState::RedoStep, end_) << log;
    EXPECT_TRUE(takeover.Fired()) << log;
    EXPECT_NE(std::string::npos, log.find("demonstration of step 2 rewound (nothing to undo")) << log;
    EXPECT_FALSE(editor_.LogHas("keydown 90")) << "a step back reached the editor: " << EditorLog();
    FreeTheNextDemonstration();
}

TEST_F(FileDialogSteps, SaveAsWaitsForTheLearnersSaveAndNotForAnyOtherClick)
{
    ASSERT_TRUE(StartFileScene("save_typed_guided", folder_.c_str()));
    WriteLesson({"M,S,存储为", "M,LB,DI,10,10,0,0,", "M,S_DI,保存,0,成品,0,0,"});
    SaveDialogInFront();
    editor_.ClearLog();
    StartStep(1);
    ASSERT_TRUE(WaitTip("Vesk已经为你定位好文件目录，直接点击【保存】按钮"));
    ASSERT_TRUE(EditorLogged("savedialog name 成品"));
    Screenshot("file_dialog_save_typed");
    // A click into the list is not Save.
    ClickAt(kDialog.left + 300, kDialog.top + 200);
    EXPECT_FALSE(PumpClassLibraryUntil([&] { return done_.load(); }, 2500)) << "a wrong click does not end the step";
    RECT save;
    GetWindowRect(FindWindowExA(dialog_, nullptr, "Button", "保存(&S)"), &save);
    ClickCentreOf(CRect(save));
    ASSERT_TRUE(EditorLogged("savedialog save " + material_ + "\\成品.psd ok", 10000)) << EditorLog();
    ASSERT_TRUE(WaitTip("点击确定按钮"));
    HWND confirm = FindWindowA("#32770", "Adobe Photoshop");
    RECT ok;
    GetWindowRect(FindWindowExA(confirm, nullptr, "Button", "确定"), &ok);
    ClickCentreOf(CRect(ok));
    ASSERT_TRUE(Finished(20000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_TRUE(Exists(material_ + "\\成品.psd"));
}

// The typed Save As with the dialog against the screen's right edge, low:
// the dialog's Save button framed, the bubble whole on the screen beside it,
// its line ending at the button's corner and not over the button.
TEST_F(FileDialogSteps, SaveAsFramesTheSaveButtonAndPointsTheBubbleAtItWholeOnTheScreen)
{
    const int sw = ScreenWidth(), sh = ScreenHeight();
    const RECT place = {sw - 620, sh - 560, sw, sh - 40};
    ASSERT_TRUE(StartFileScene("save_typed_right_edge", folder_.c_str(), Arrival::Now, place));
    WriteLesson({"M,S,存储为", "M,LB,DI,10,10,0,0,", "M,S_DI,保存,0,成品,0,0,"});
    SaveDialogInFront();
    editor_.ClearLog();
    StartStep(1);
    ASSERT_TRUE(WaitTip("Vesk已经为你定位好文件目录，直接点击【保存】按钮"));
    RECT save;
    ASSERT_TRUE(GetWindowRect(FindWindowExA(dialog_, nullptr, "Button", "保存(&S)"), &save));
    EXPECT_TRUE(WaitFramedAt(save.left, save.top, save.right - save.left, save.bottom - save.top));
    RECT bubble, work, inside, over;
    GetWindowRect(FindStepBubble(), &bubble);
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    IntersectRect(&inside, &bubble, &work);
    EXPECT_TRUE(EqualRect(&inside, &bubble)) << "whole in the work area: " << bubble.left << "," << bubble.top << ","
                                             << bubble.right << "," << bubble.bottom;
    EXPECT_FALSE(IntersectRect(&over, &bubble, &save)) << "the bubble lies over Save";
    const int direction = CLineTipWnd::Instance()->Direction();
    const POINT tip = {direction == 1 || direction == 2 ? bubble.left : bubble.right,
                       direction == 2 || direction == 3 ? bubble.top : bubble.bottom};
    EXPECT_TRUE((tip.x == save.left || tip.x == save.right) && (tip.y == save.top || tip.y == save.bottom))
        << "the line ends at " << tip.x << "," << tip.y << ", not at a corner of Save";
    PumpClassLibraryUntil([] { return false; }, 300);  // let the layered bubble paint once
    SaveScreenshot("file_dialog_save_typed_right_edge", RECT{place.left - 300, place.top - 40, sw, sh});
    ClickCentreOf(CRect(save));
    ASSERT_TRUE(EditorLogged("savedialog save " + material_ + "\\成品.psd ok", 10000)) << EditorLog();
    ASSERT_TRUE(WaitTip("点击确定按钮"));
    RECT ok;
    GetWindowRect(FindWindowExA(FindWindowA("#32770", "Adobe Photoshop"), nullptr, "Button", "确定"), &ok);
    ClickCentreOf(CRect(ok));
    ASSERT_TRUE(Finished(20000));
    EXPECT_EQ(RunnerState::NextStep, end_);
}

TEST_F(FileDialogSteps, NamesThatLeaveTheMaterialFolderAndBrokenRecordsEndTheStepLogged)
{
    ASSERT_TRUE(StartFileScene("file_dialog_refused", folder_.c_str(), Arrival::Never));
    struct Case {
        const char* what;
        std::vector<std::string> lesson;
        const char* course;
        const char* logged;
        const char* outside;  // a file that must not appear, below the data folder
    } cases[] = {
        {"a course that climbs out", {"M,S,存储为", "M,LB,DI,10,10,0,0,", "M,S_DI,保存,0,x,0,0,"}, "..\\..", "leaves",
         "x.psd"},
        {"a course with a drive", {"M,S,打开", "M,LB,DI,10,海滩.jpg,0,0,"}, "C:\\temp", "leaves", nullptr},
        {"a save name with a folder", {"M,S,存储为", "M,LB,DI,10,10,0,0,", "M,S_DI,保存,0,..\\..\\..\\逃出,0,0,"},
         kCourse, "no plain file name", "逃出.psd"},
        {"a save name of a full path", {"M,S,存储为", "M,LB,DI,10,10,0,0,", "M,S_DI,保存,0,C:\\逃出,0,0,"}, kCourse,
         "no plain file name", nullptr},
        {"an open name climbing out", {"M,S,打开", "M,LB,DI,10,..\\..\\lesson.ini,0,0,"}, kCourse,
         "no plain file name", nullptr},
        {"an open name of several KB", {"M,S,打开", "M,LB,DI,10," + std::string(5000, 'a') + ",0,0,"}, kCourse,
         "bytes long", nullptr},
        {"an open name missing", {"M,S,打开", "M,LB,DI,10,,0,0,"}, kCourse, "names no file", nullptr},
        {"a picture not in the folder", {"M,S,打开", "M,LB,DI,10,无.jpg,0,0,"}, kCourse, "holds no picture", nullptr},
        {"a picture with the trail byte 0x5C that is not there",
         {"M,S,打开", std::string("M,LB,DI,10,") + kTrailByteName + ".jpg,0,0,"}, kCourse, "holds no picture", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_CourseName = c.course;
        WriteLesson(c.lesson);
        Demonstrate();
        const std::string log = RunStep(1, 30000);
        EXPECT_NE(std::string::npos, log.find(c.logged)) << log;
        EXPECT_NE(std::string::npos, log.find("record vesk2")) << log;
        EXPECT_EQ(RunnerState::CommonStepTail, end_);
        EXPECT_FALSE(editor_.LogHas("save ")) << EditorLog();
        EXPECT_TRUE(explorerParameters_.empty()) << explorerParameters_.front();
        if (c.outside) {
            EXPECT_FALSE(Exists(folder_ + "\\" + c.outside));
            EXPECT_FALSE(Exists(root_ + "\\" + c.outside));
        }
    }
    // No Save As dialog open: the step ends instead of waiting.
    g_CourseName = kCourse;
    ShowWindow(dialog_, SW_HIDE);
    PumpClassLibraryFor(300);
    WriteLesson({"M,S,存储为", "M,LB,DI,10,10,0,0,"});
    const std::string log = RunStep(1, 30000);
    EXPECT_NE(std::string::npos, log.find("no Save As dialog")) << log;
}

TEST_F(FileDialogSteps, ASaveNameWithTheTrailByte0x5CIsOneNameInsideTheFolder)
{
    ASSERT_TRUE(StartFileScene("save_trail_byte", folder_.c_str()));
    WriteLesson({"M,S,存储为", "M,LB,DI,10,10,0,0,", std::string("M,S_DI,保存,0,") + kTrailByteName + ",0,0,"});
    SaveDialogInFront();
    Demonstrate();
    RunStep(1);
    const std::string saved = material_ + "\\" + kTrailByteName + ".psd";
    EXPECT_TRUE(EditorLogged("savedialog save " + saved + " ok")) << EditorLog();
    EXPECT_TRUE(Exists(saved));
}

// ---- The walk from the Desktop -----------------------------------------------------------------

TEST_F(FileDialogSteps, TheWorkspaceCourseWalksFromTheDesktopToTheMaterialFolderFormatAndSave)
{
    g_CourseName = "1013";
    const std::string material = root_ + "\\Vesk\\PS\\1013\\素材";
    CreateDirectoryA((root_ + "\\Vesk\\PS\\1013").c_str(), nullptr);
    CreateDirectoryA(material.c_str(), nullptr);
    char desktop[MAX_PATH] = "";
    SHGetFolderPathA(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, 0, desktop);
    DeleteFileA((std::string(desktop) + "\\Vesk资料.lnk").c_str());
    ASSERT_TRUE(StartFileScene("save_walk_demo", folder_.c_str()));
    WriteLesson({"M,S,存储为", "M,LB,DI,10,10,0,0,", "M,S_DI,保存,0,JPEG,0,0,"});
    SaveDialogInFront();
    Demonstrate();
    editor_.ClearLog();
    const std::streamoff logFrom = ClientLogSize();
    StartStep(1);
    if (editor_.WaitForLog("savedialog formats open", 90000)) {
        PumpClassLibraryFor(600);
        Screenshot("file_dialog_walk_format");
    }
    ASSERT_TRUE(Finished(120000));
    const std::string log = ClientLogSince(logFrom);
    EXPECT_TRUE(Exists(std::string(desktop) + "\\Vesk资料.lnk")) << "the shortcut is made";
    EXPECT_TRUE(EditorLogged("savedialog folder " + std::string(desktop))) << EditorLog();
    EXPECT_TRUE(EditorLogged("savedialog folder " + root_ + "\\Vesk\\PS")) << EditorLog();
    EXPECT_TRUE(EditorLogged("savedialog folder " + material)) << EditorLog();
    EXPECT_TRUE(EditorLogged("savedialog format JPEG")) << EditorLog();
    EXPECT_TRUE(EditorLogged("savedialog save " + material + "\\未标题-1.jpg ok")) << EditorLog();
    EXPECT_TRUE(Exists(material + "\\未标题-1.jpg"));
    EXPECT_NE(std::string::npos, log.find("walked to the material folder")) << log;
    EXPECT_NE(std::string::npos, log.find("no dialog is open")) << "the routing goes on to the dialog click: " << log;
}

// ---- Open a material picture ------------------------------------------------------------------

TEST_F(FileDialogSteps, TheDemonstrationDragsThePictureFromExplorerAndTheDocumentIsRecorded)
{
    ASSERT_TRUE(StartFileScene("open_drag_demo", folder_.c_str()));
    ShowWindow(dialog_, SW_HIDE);
    WriteLesson({"M,S,打开", std::string("M,LB,DI,10,") + kPicture + ",0,0,"});
    Demonstrate();
    const std::string log = RunStep(1);
    ASSERT_EQ(1u, explorerParameters_.size());
    EXPECT_EQ("/select,\"" + material_ + "\\" + kPicture + "\"", explorerParameters_[0]);
    EXPECT_TRUE(EditorLogged(std::string("explorer drag ") + kPicture)) << EditorLog();
    EXPECT_TRUE(EditorLogged("explorer open " + material_ + "\\" + kPicture + " 13")) << EditorLog();
    EXPECT_TRUE(EditorLogged("explorer close")) << EditorLog();
    EXPECT_EQ(RunnerState::NextStep, end_);
    const CFileInfoArray docs = g_DocumentList.Get();
    ASSERT_EQ(1, docs.GetSize()) << log;
    EXPECT_STREQ(kPicture, docs[0].current_name);
    EXPECT_STREQ("海滩", docs[0].doing_layer);
    EXPECT_STREQ(kPicture, g_file_name_wenjian.Get());
    char count[16] = "";
    GetPrivateProfileStringA("file", "file_num", "", count, sizeof count, ".//file_info.ini");
    EXPECT_STREQ("1", count);
    EXPECT_FALSE(Exists(".//open_pic.ini"));
}

// The learner's hand arriving while the demonstration's pointer travels to
// the picture Explorer shows selected: the drag never starts (no press
// after the hand-over, no drag in the editor) and the step runs again.
TEST_F(FileDialogSteps, AnExplorerDragTakenOverOnTheWayPressesNothingAndRunsTheStepAgain)
{
    ASSERT_TRUE(StartFileScene("open_drag_taken_over", folder_.c_str()));
    ShowWindow(dialog_, SW_HIDE);
    WriteLesson({"M,S,打开", std::string("M,LB,DI,10,") + kPicture + ",0,0,"});
    Demonstrate();
    PressTakeover takeover(1, PressTakeover::At::Move);
    ASSERT_TRUE(takeover.Installed());
    const std::string log = RunStep(1);
    EXPECT_EQ(RunnerState::RedoStep, end_) << log;
    ExpectNothingPressedAfterTheHandOver(takeover, [&] { return EditorLog(); });
    EXPECT_FALSE(editor_.LogHas(std::string("explorer drag ") + kPicture)) << EditorLog();
    EXPECT_EQ(0, g_DocumentList.Get().GetSize()) << log;
    FreeTheNextDemonstration();
}

TEST_F(FileDialogSteps, TheLearnerDragsThePictureOntoTheDropZoneAndAClickElsewhereDoesNotEndTheStep)
{
    ASSERT_TRUE(StartFileScene("open_drag_guided", folder_.c_str()));
    ShowWindow(dialog_, SW_HIDE);
    WriteLesson({"M,S,打开", std::string("M,LB,DI,10,") + kPicture + ",0,0,"});
    editor_.ClearLog();
    const std::streamoff logFrom = ClientLogSize();
    StartStep(1);
    ASSERT_TRUE(WaitTip(std::string("拖动文件夹中选中图片-") + kPicture + " 到绿框提示位置，然后释放鼠标", "置入智能对象"));
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return OtherFrameShown(); }, 10000)) << "the drop zone";
    // The Explorer window is docked over the editor with the picture selected.
    VARIANT vx, vy;
    VariantInit(&vx);
    VariantInit(&vy);
    ASSERT_TRUE(PumpClassLibraryUntil(
        [&] { return FindPic(0, 0, ScreenWidth(), ScreenHeight(), ".\\findpic\\选中的文件标识.bmp", "303030", 1.0, 0, &vx,
                             &vy) >= 0; },
        10000));
    const POINT sign = {PluginCoord(vx) + 5, PluginCoord(vy) + 5};
    Screenshot("file_dialog_drag_guided");
    // A click on the canvas is no drag.
    ClickAt(900, 800);
    EXPECT_FALSE(PumpClassLibraryUntil([&] { return done_.load(); }, 3000)) << "a click does not end the step";
    EXPECT_TRUE(OtherFrameShown());
    const CRect zone = OtherFrame();
    const POINT drop = {zone.CenterPoint().x, zone.CenterPoint().y};
    ASSERT_TRUE(LearnerInput("mousemove " + Text(sign).replace(Text(sign).find(','), 1, " ") +
                             " sleep 0.3 mousedown 1 sleep 0.2 mousemove " + std::to_string(sign.x + 40) + " " +
                             std::to_string(sign.y + 20) + " sleep 0.2 mousemove 400 200 sleep 0.2 mousemove " +
                             std::to_string(drop.x) + " " + std::to_string(drop.y) + " sleep 0.3 mouseup 1"));
    ASSERT_TRUE(Finished(60000));
    EXPECT_TRUE(editor_.LogHas("explorer open " + material_ + "\\" + kPicture)) << EditorLog();
    EXPECT_EQ(RunnerState::NextStep, end_) << ClientLogSince(logFrom);
    EXPECT_EQ(1, g_DocumentList.Get().GetSize());
    EXPECT_FALSE(OtherFrameShown());
}

// The dialog drag ("MOVE_DI") opens the first picture whose name holds field 4.
TEST_F(FileDialogSteps, TheDialogDragsOpenFindsThePictureByPartOfItsName)
{
    ASSERT_TRUE(StartFileScene("open_drag_part", folder_.c_str()));
    ShowWindow(dialog_, SW_HIDE);
    WriteLesson({"M,S,打开", "M,MOVE_DI,0,0,海滩,0,0,"});
    Demonstrate();
    runner_.step_index = 1;
    g_CurrentStep = 1;
    DragOpenRun run = {&runner_, RunnerState::Stopped, false};
    HANDLE t = CreateThread(nullptr, 0, RunDragOpen, &run, 0, nullptr);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return WaitForSingleObject(t, 0) == WAIT_OBJECT_0; }, 60000));
    CloseHandle(t);
    EXPECT_TRUE(run.routedOn) << "the dialog drag goes on after the picture arrived";
    ASSERT_EQ(1u, explorerParameters_.size());
    EXPECT_EQ("/select,\"" + material_ + "\\" + kPicture + "\"", explorerParameters_[0]);
    const CFileInfoArray docs = g_DocumentList.Get();
    ASSERT_EQ(1, docs.GetSize());
    EXPECT_STREQ("海滩", docs[0].current_name) << "the document is named by the name part";
}

TEST_F(FileDialogSteps, ADragThatBringsNothingRunsTheStepAgainThroughTheOpenDialog)
{
    ASSERT_TRUE(StartFileScene("open_drag_nothing", folder_.c_str(), Arrival::Never));
    ShowWindow(dialog_, SW_HIDE);
    WriteLesson({"M,S,打开", std::string("M,LB,DI,10,") + kPicture + ",0,0,"});
    Demonstrate();
    const std::string log = RunStep(1);
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(0, runner_.step_index) << "the same step runs next";
    // A demonstration waits on no box: what the learner would be asked is logged.
    EXPECT_TRUE(messages_.empty());
    EXPECT_NE(std::string::npos, log.find("in a demonstration no message is shown: 没有拖动图片到PS")) << log;
    char marker[8] = "";
    GetPrivateProfileStringA("open_pic", "open_pic", "", marker, sizeof marker, ".//open_pic.ini");
    EXPECT_STREQ("1", marker);
    EXPECT_EQ(0, g_DocumentList.Get().GetSize());

    // A demonstration tries a few times, then the step ends (it ran again
    // for ever where the picture never came).
    std::string again;
    for (int run = 2; run <= 3 && end_ == RunnerState::NextStep && runner_.step_index == 0; ++run) {
        if (HWND open = FindWindowA("#32770", "打开")) ShowWindow(open, SW_HIDE);
        again = RunStep(1);
    }
    EXPECT_EQ(1, runner_.step_index) << "the lesson goes on past the step:\n" << again;
    EXPECT_NE(std::string::npos, again.find("the picture did not arrive in 3 tries; the step ends")) << again;
    EXPECT_EQ(0, g_DocumentList.Get().GetSize());
}

TEST_F(FileDialogSteps, TheOpenDialogFormDemonstratedTypesTheFolderOnceAndOpensThePicture)
{
    ASSERT_TRUE(StartFileScene("open_dialog_demo", folder_.c_str()));
    ShowWindow(dialog_, SW_HIDE);
    WritePrivateProfileStringA("open_pic", "open_pic", "1", ".//open_pic.ini");
    WriteLesson({"M,S,打开", std::string("M,LB,DI,10,") + kPicture + ",0,0,"});
    Demonstrate();
    const std::string log = RunStep(1);
    EXPECT_TRUE(EditorLogged("opendialog folder " + material_)) << EditorLog();
    EXPECT_TRUE(EditorLogged("opendialog open " + material_ + "\\" + kPicture + " 13")) << EditorLog();
    EXPECT_EQ(RunnerState::NextStep, end_) << log;
    EXPECT_EQ(1, g_DocumentList.Get().GetSize()) << log;
    EXPECT_EQ(1, g_OpenDlgLocated.load());
    EXPECT_TRUE(explorerParameters_.empty());
}

// The learner's hand arriving at the Open dialog form's Ctrl+O: nothing is
// typed into the dialog after it (the folder's path with Ctrl+V and Enter),
// and the rewind steps nothing back, as Ctrl+O made no state of the
// learner's document.
TEST_F(FileDialogSteps, TheOpenDialogFormTakenOverAtItsCtrlOTypesNothingMore)
{
    ASSERT_TRUE(StartFileScene("open_dialog_taken_over", folder_.c_str()));
    ShowWindow(dialog_, SW_HIDE);
    WritePrivateProfileStringA("open_pic", "open_pic", "1", ".//open_pic.ini");
    WriteLesson({"M,S,打开", std::string("M,LB,DI,10,") + kPicture + ",0,0,"});
    Demonstrate();
    PressTakeover takeover(2, PressTakeover::At::Key);  // Ctrl, then O
    ASSERT_TRUE(takeover.Installed());
    const std::string log = RunStep(1);
    EXPECT_EQ(RunnerState::RedoStep, end_) << log;
    EXPECT_TRUE(takeover.Fired()) << log;
    std::vector<std::string> afterO = editor_.LogLines();
    const auto o = std::find_if(afterO.begin(), afterO.end(),
                                [](const std::string& line) { return line.compare(0, 11, "keydown 79 ") == 0; });
    ASSERT_NE(afterO.end(), o) << EditorLog();
    afterO.erase(afterO.begin(), o + 1);
    EXPECT_EQ("", KeyBesidesTheRewind(afterO)) << "typed after the hand-over: " << EditorLog();
    EXPECT_FALSE(editor_.LogHas("opendialog name")) << "typed into the dialog after the hand-over: " << EditorLog();
    EXPECT_FALSE(editor_.LogHas("keydown 90")) << "a step back reached the editor: " << EditorLog();
    if (HWND open = FindWindowA("#32770", "打开")) ShowWindow(open, SW_HIDE);
    FreeTheNextDemonstration();
}

// A busy editor shows the opened picture a while after its dialog has gone:
// the picture has arrived all the same.
TEST_F(FileDialogSteps, APictureTheEditorShowsLateCountsAsOpened)
{
    ASSERT_TRUE(StartFileScene("open_dialog_late", folder_.c_str(), Arrival::Late));
    ShowWindow(dialog_, SW_HIDE);
    WritePrivateProfileStringA("open_pic", "open_pic", "1", ".//open_pic.ini");
    WriteLesson({"M,S,打开", std::string("M,LB,DI,10,") + kPicture + ",0,0,"});
    Demonstrate();
    const std::string log = RunStep(1);
    EXPECT_TRUE(EditorLogged("effect show 1")) << EditorLog();
    EXPECT_EQ(RunnerState::NextStep, end_) << log;
    EXPECT_EQ(std::string::npos, log.find("no picture arrived")) << log;
    EXPECT_EQ(1, g_DocumentList.Get().GetSize()) << log;
}

TEST_F(FileDialogSteps, TheLearnerOpensThePictureWithCtrlOAndTheDialog)
{
    ASSERT_TRUE(StartFileScene("open_dialog_guided", folder_.c_str()));
    ShowWindow(dialog_, SW_HIDE);
    MakeShortcutHint();
    WritePrivateProfileStringA("open_pic", "open_pic", "1", ".//open_pic.ini");
    WriteLesson({"M,S,打开", std::string("M,LB,DI,10,") + kPicture + ",0,0,"});
    editor_.ClearLog();
    const std::streamoff logFrom = ClientLogSize();
    StartStep(1);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return HintShown(); }, 15000)) << "the Ctrl+O hint";
    // Another key opens nothing.
    ASSERT_TRUE(LearnerKeysTo(editor_.MainWindow(), "key ctrl+p"));
    PumpClassLibraryFor(1500);
    EXPECT_TRUE(HintShown());
    EXPECT_FALSE(editor_.LogHas("opendialog folder"));
    ASSERT_TRUE(LearnerKeysTo(editor_.MainWindow(), "key ctrl+o"));
    ASSERT_TRUE(EditorLogged("opendialog folder " + material_, 20000)) << EditorLog();
    ASSERT_TRUE(WaitTip("单击红框提示图片"));
    ASSERT_TRUE(WaitForFrame());
    Screenshot("file_dialog_open_picture");
    ClickFrame(Frame());
    ASSERT_TRUE(WaitTip("点击【打开】按钮"));
    ASSERT_TRUE(EditorLogged(std::string("opendialog name ") + kPicture)) << EditorLog();
    // The learner confirms the chosen picture in the dialog with Enter, its
    // Open: the bubbles brought Photoshop to the front, so the dialog is
    // clicked into first.
    HWND open = FindWindowA("#32770", "打开");
    RECT name;
    GetWindowRect(FindWindowExA(open, nullptr, "Edit", nullptr), &name);
    ClickCentreOf(CRect(name));
    PumpClassLibraryFor(800);
    ASSERT_TRUE(LearnerKeysTo(open, "key Return"));
    if (PumpClassLibraryUntil([&] { return editor_.LogHas("opendialog open"); }, 10000)) {
        PumpClassLibraryFor(800);
        Screenshot("file_dialog_open_after");
    }
    ASSERT_TRUE(Finished(60000));
    EXPECT_TRUE(editor_.LogHas("opendialog open " + material_ + "\\" + kPicture)) << EditorLog();
    EXPECT_EQ(RunnerState::NextStep, end_) << ClientLogSince(logFrom);
    EXPECT_EQ(1, g_DocumentList.Get().GetSize());
}

// ---- Benchmark ---------------------------------------------------------------------------------

TEST_F(FileDialogSteps, BenchmarkOfTheTypedSaveAsAndBothOpenFormsOwnCost)
{
    ASSERT_TRUE(StartFileScene("file_dialog_bench", folder_.c_str()));
    WriteLesson({"M,S,存储为", "M,LB,DI,10,10,0,0,", "M,S_DI,保存,0,成品,0,0,"});
    BenchmarkOwnCost("typed Save As", [&] {
        ShowWindow(dialog_, SW_SHOW);
        SaveDialogInFront();
    }, RunnerState::NextStep, 1);
    ShowWindow(dialog_, SW_HIDE);
    WriteLesson({"M,S,打开", std::string("M,LB,DI,10,") + kPicture + ",0,0,"});
    BenchmarkOwnCost("Open by a drag from Explorer", [] {}, RunnerState::NextStep, 1);
    WritePrivateProfileStringA("open_pic", "open_pic", "1", ".//open_pic.ini");
    BenchmarkOwnCost("Open through the Open dialog", [] {}, RunnerState::NextStep, 1);
}
