// Steps around the editor's dialogs over the stand-in editor, run through the
// per-step preamble and the dispatch on a thread of their own, with the real
// overlays, the mouse hook and the learner's mouse and keys:
//  - "S_DI" demonstrated: the New dialog's two size edits (real Edit
//    fields) cleared and typed, its unit chosen, the OK button clicked; only
//    the button when the dialog already holds the record's values or the
//    record leaves them alone;
//  - "S_DI" guided: the teacher's screenshot beside a floating dialog until
//    the learner confirms it (a press elsewhere leaves it up); the bubble on
//    the OK button of a message box and of a filter dialog; the new canvas's
//    size read from the status bar, a wrong one closed and the lesson sent
//    back to its "新建" step;
//  - "S_ZHIHUAN": the displace map's file dialog shown the material folder,
//    its instruction kept through the learner's clicks in the dialog, and
//    ended by the learner's opening of the file; a course name that leaves
//    the material folder refused;
//  - "GZ_BTN": the lighting teacher picture held until the learner confirms
//    the filter, or gone once the editor has long shown no "确定" for it;
//  - records they refuse, and the benchmarks.
#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include <string>
#include <thread>
#include <vector>

#include "client_log.h"
#include "idioms/step_idioms.h"
#include "lighting_picture/lighting_picture.h"
#include "overlay_access.h"
#include "overlay_pictures.h"
#include "picture_click_scene.h"
#include "screen_capture.h"
#include "teacher/shadow.h"
#include "teacher_screenshot/effect_dialog_steps.h"
#include "watchers.h"
#include "fixture_files.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

const char kFont[] = "WenQuanYi Micro Hei";

// "class: title" of a window, for a message about the one in front.
std::string WindowName(HWND window)
{
    if (!window) return "no window";
    char cls[100] = "", title[100] = "";
    GetClassNameA(window, cls, sizeof cls);
    GetWindowTextA(window, title, sizeof title);
    return std::string(cls) + ": " + title;
}
const char kDictionaryChars[] = "确定新建像素厘米英寸色阶未见";

// The New dialog: a floating dialog whose size edits lie where the
// demonstration clicks them (190, 136 and 190, 168 from its corner), its unit
// text in the box it reads (240..329, 120..159), the unit list opened at
// (340, 139) with "厘米" at (340, 190), and its OK caption at the top right.
const CRect kDialog(300, 150, 720, 450);
const POINT kUnitAt = {kDialog.left + 250, kDialog.top + 130};
const POINT kOkAt = {kDialog.left + 330, kDialog.top + 40};
const POINT kUnitList = {kDialog.left + 340, kDialog.top + 139};
const POINT kCentimetres = {kDialog.left + 340, kDialog.top + 190};

std::string Number(long n) { return std::to_string(n); }
std::string TextLine(int index, POINT at, const std::string& text, const char* colour = "c5c5c5")
{
    return Number(index) + "=" + Number(at.x) + "," + Number(at.y) + "," + colour + ",16," + kFont + "," + text +
           "\n";
}
std::string WindowLine(const char* cls, const char* title, const CRect& r, const char* flags = "535353")
{
    return std::string(cls) + "," + title + "," + Number(r.left) + "," + Number(r.top) + "," + Number(r.Width()) +
           "," + Number(r.Height()) + "," + flags;
}
std::string Area(POINT at, int w, int h)
{
    return Number(at.x - 10) + " " + Number(at.y - 8) + " " + Number(at.x + w) + " " + Number(at.y + h);
}
bool Shown(HWND wnd) { return wnd && IsWindowVisible(wnd); }
bool WriteTeacherScreenshot(const std::string& path)
{
    return WritePicture(path, 360, 220, [](int x, int y) -> DWORD {
        return 0xFF000000 | (y < 24 ? 0x505050 : x > 30 && x < 330 && y > 80 && y < 130 ? 0xE02020 : 0xDCE4EE);
    });
}

}  // namespace

class DialogConfirm : public PictureClickScene {
protected:
    void SetUp() override
    {
        PictureClickScene::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(UseDictionary(kDictionaryChars)) << "no dictionary: imagematch_dictgen or the font is missing";
        // The black captions and the panel texts read with the same characters.
        ASSERT_EQ(1, SetDict(1, DictionaryPath().c_str()));
        g_NewbieMode = 0;
        g_RedoStepRequest = 0;
        g_TipAwaitsNext = 0;
        g_KeepTipOnClick = 0;
        g_standard_x = 10;  // measured already: no calibration waits for the Layers panel
        g_standard_y = 10;
        g_ps_huabu_width = 0;
        g_ps_huabu_height = 0;
    }
    void TearDown() override
    {
        PictureClickScene::TearDown();  // asks the lesson's threads to stop
        if (watcher_) {
            WaitForSingleObject(watcher_, 10000);
            CloseHandle(watcher_);
            watcher_ = nullptr;
        }
        g_KeepTipOnClick = 0;
        g_standard_x = 0;
        g_standard_y = 0;
        g_ps_huabu_width = 0;
        g_ps_huabu_height = 0;
    }

    // The editor with the New dialog in front (edits holding these texts,
    // the unit shown) and the status bar's document size; extra texts and
    // reactions after them.
    bool StartNewDialog(const char* name, const std::string& width, const std::string& height, bool centimetres,
                        const char* title = "新建", const std::string& statusBar = "", const std::string& extra = "")
    {
        const int h = ScreenHeight();
        std::string scenario = MainSection();
        scenario += "[texts]\ncount=4\n" + TextLine(0, kOkAt, "确定") + TextLine(1, kUnitAt, "像素") +
                    TextLine(2, kUnitAt, "厘米") +
                    TextLine(3, {120, h - 22}, statusBar.empty() ? std::string("-") : statusBar) +
                    "hidden=" + (centimetres ? "1" : "2") + "\n";
        scenario += "[windows]\ncount=1\n0=" + WindowLine("PSFloatC", title, kDialog) + "\n";
        scenario += "[window0]\nedits=2\nedit0=" + width + "\neditat0=150,126,80,22\nedit1=" + height +
                    "\neditat1=150,158,80,22\n";
        scenario += Reactions({"click " + Area(kCentimetres, 30, 10) + ": hidetext 1; showtext 2",
                               "click " + Area(kOkAt, 40, 24) + ": hidewin 0; hidetext 0; hidetext 1; hidetext 2"});
        scenario += extra;
        if (!StartEditor(name, scenario)) return false;
        return Front(FindWindowA("PSFloatC", title));
    }
    // The editor with a dialog of that title at `dialog` in front, its "确定"
    // at the top right closing it.
    bool StartDialogAt(const std::string& name, const char* title, const CRect& dialog)
    {
        const POINT ok = {dialog.left + 330, dialog.top + 40};
        const std::string scenario = MainSection() + "[texts]\ncount=1\n" + TextLine(0, ok, "确定") +
                                     "[windows]\ncount=1\n0=" + WindowLine("PSFloatC", title, dialog) + "\n" +
                                     Reactions({"click " + Area(ok, 40, 24) + ": hidewin 0; hidetext 0"});
        return StartEditor(name.c_str(), scenario) && Front(FindWindowA("PSFloatC", title));
    }
    bool Front(HWND wnd)
    {
        if (!wnd) return false;
        SetForegroundWindow(wnd);
        return PumpClassLibraryUntil([&] { return GetForegroundWindow() == wnd; }, 5000);
    }
    std::vector<std::string> FieldTexts() const
    {
        std::vector<std::string> texts;
        for (const std::string& line : editor_.LogLines())
            if (line.rfind("panelfield 0 ", 0) == 0) texts.push_back(line.substr(13));
        return texts;
    }
    void RunStep(int index, DWORD timeoutMs = 60000)
    {
        StartStep(index);
        ASSERT_TRUE(Finished(timeoutMs)) << EditorLog();
    }
    std::string LogSince(std::streamoff from) const { return ClientLogSince(from); }

    // The lighting step's teacher pictures and the editor with the filter's
    // dialog "光源" (below the bubble), its buttons closing it as closeOn says.
    bool StartLightingFilter(const char* name, const char* buttons, const char* closeOn)
    {
        for (const char* which : {"mianban", "result"})
            if (!WriteFlatPicture(folder_ + "\\截图\\vesk\\1.光照效果_step_compare_" + which + ".jpg", 300, 200, 0x4080C0))
                return false;
        const CRect box(700, 560, 1000, 720);
        return StartEditor(name, MainSection() + "[windows]\ncount=1\n0=" + WindowLine("#32770", "光源", box, "") +
                                     "\n[window0]\nbuttons=" + buttons + "\ncloseon=" + closeOn + "\n");
    }
    static HWND LightingFilter() { return FindWindowA("#32770", "光源"); }
    // The learner's click on a button of the filter's dialog.
    static bool ClickFilterButton(const char* caption)
    {
        HWND button = FindWindowExA(LightingFilter(), nullptr, "Button", caption);
        CRect r;
        return button && GetWindowRect(button, &r) && ClickCentreOf(r);
    }

    // The editor's dialog watcher, as the lesson runs it: it closes the
    // comparison window when the dialog it follows has closed.
    void WatchDialogs()
    {
        if (!watcher_) watcher_ = CreateThread(nullptr, 0, PhotoshopDialogWatcher, nullptr, 0, nullptr);
    }

    HANDLE watcher_ = nullptr;
};

// ---- "S_DI" demonstrated -------------------------------------------------------------

TEST_F(DialogConfirm, DemonstrationFillsTheNewDialogOnlyWhereItDiffersAndClicksItsButton)
{
    struct Case {
        const char* record;
        const char* width;
        const char* height;
        bool centimetres;             // the unit the dialog shows at first
        bool unitChosen;              // the demonstration opens the list and picks 厘米
        std::vector<std::string> typed;  // the first edit's, then the second's last text
    } cases[] = {
        {"M,S_DI,确定,LB,800,600,厘米,1.新建", "500", "400", false, true, {"800", "600"}},
        {"M,S_DI,确定,LB,800,600,厘米,1.新建", "800", "400", true, false, {"600"}},
        {"M,S_DI,确定,LB,2.5,600,毫米,1.新建", "500", "600", false, false, {"2.5"}},  // no list for another unit
        {"M,S_DI,确定,LB,800,600,厘米,1.新建", "800", "600", true, false, {}},  // all as asked: the button only
        {"M,S_DI,确定,LB,BMP,1,1", "500", "400", false, false, {}},            // "1": the button only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.record) + " over " + c.width + "," + c.height);
        ASSERT_TRUE(StartNewDialog("dialog_confirm_demo", c.width, c.height, c.centimetres));
        WriteLesson({c.record});
        Demonstrate();
        editor_.ClearLog();
        RunStep(0, 90000);
        EXPECT_EQ(RunnerState::CommonStepTail, end_) << "the caption goes on to the further tests";
        const std::vector<POINT> presses = Presses();
        bool listOpened = false, centimetres = false;
        for (POINT p : presses) {
            listOpened |= SamePoint(p, kUnitList);
            centimetres |= SamePoint(p, kCentimetres);
        }
        EXPECT_EQ(c.unitChosen, listOpened) << EditorLog();
        EXPECT_EQ(c.unitChosen, centimetres) << EditorLog();
        // Each edit's text after its last key.
        std::vector<std::string> last;
        std::string field0, field1;
        for (const std::string& line : editor_.LogLines()) {
            if (line.rfind("panelfield 0 0 ", 0) == 0) field0 = line.substr(15);
            if (line.rfind("panelfield 0 1 ", 0) == 0) field1 = line.substr(15);
        }
        if (!field0.empty()) last.push_back(field0);
        if (!field1.empty()) last.push_back(field1);
        EXPECT_EQ(c.typed, last) << EditorLog();
        // The button pressed last, beside its caption found; the dialog closed.
        ASSERT_FALSE(presses.empty());
        EXPECT_NEAR(kOkAt.x + 20, presses.back().x, 6) << EditorLog();
        EXPECT_NEAR(kOkAt.y + 5, presses.back().y, 6);
        EXPECT_FALSE(Shown(FindWindowA("PSFloatC", "新建")));
        editor_.Stop();
    }
}

// The dialog's caption in black, and the same caption in black in another
// light dialog above and left of it: the demonstration presses its
// dialog's, which it reads before the whole screen.
TEST_F(DialogConfirm, DemonstrationPressesTheCaptionOfItsDialogBeforeOneElsewhere)
{
    const POINT ok = {kDialog.left + 330, kDialog.top + 40};
    const std::string scenario =
        MainSection() + "[texts]\ncount=2\n" + TextLine(0, {100, 60}, "确定", "000000") +
        TextLine(1, ok, "确定", "000000") + "[windows]\ncount=2\n0=" + WindowLine("PSFloatC", "新建", kDialog) +
        "\n1=" + WindowLine("#32770", "其他", CRect(40, 30, 260, 110), "d4d0c8") + "\n[window1]\nscene=1\n" +
        Reactions({"click " + Area(ok, 40, 24) + ": hidewin 0; hidetext 1"});
    ASSERT_TRUE(StartEditor("dialog_confirm_black", scenario));
    ASSERT_TRUE(Front(FindWindowA("PSFloatC", "新建")));
    SaveScreenshot("dialog_confirm_black.png");
    WriteLesson({"M,S_DI,确定,LB,BMP,1,1"});  // "1": the button only
    Demonstrate();
    RunStep(0, 90000);
    const std::vector<POINT> presses = Presses();
    ASSERT_FALSE(presses.empty()) << EditorLog();
    EXPECT_NEAR(ok.x + 20, presses.back().x, 6) << EditorLog();
    EXPECT_NEAR(ok.y + 5, presses.back().y, 6);
    EXPECT_FALSE(Shown(FindWindowA("PSFloatC", "新建")));
}

// ---- "S_DI" guided ---------------------------------------------------------------------

TEST_F(DialogConfirm, GuidedTheTeachersScreenshotStaysBesideTheDialogUntilTheLearnerConfirmsIt)
{
    WriteShadowPieces();
    WriteTeacherButtonPictures();
    const std::string teacher = folder_ + "\\截图\\vesk\\3.色阶_compare.jpg";
    ASSERT_TRUE(WriteTeacherScreenshot(teacher));
    ASSERT_TRUE(StartNewDialog("dialog_confirm_teacher", "", "", false, "色阶"));
    WatchDialogs();
    WriteLesson({"M,S,图像", "M,S,色阶", "M,S_DI,确定,,,,,3.色阶"});
    // A redo request while the learner works in the dialog: the step runs
    // again, its comparison window destroyed.
    StartStep(2);
    ASSERT_TRUE(PumpClassLibraryUntil([] { return Shown(FindComparisonWindow()); }, 20000)) << EditorLog();
    const HWND dialog = FindWindowA("PSFloatC", "色阶");
    PumpClassLibraryFor(500);
    EXPECT_EQ(dialog, GetForegroundWindow()) << "the learner's dialog keeps the keyboard beside the comparison; in front: "
                                             << WindowName(GetForegroundWindow());
    g_RedoStepRequest = 1;
    ASSERT_TRUE(Finished(5000));
    EXPECT_EQ(RunnerState::RedoStep, end_);
    EXPECT_TRUE(PumpClassLibraryUntil([] { return !FindComparisonWindow(); }, 5000));
    g_RedoStepRequest = 0;

    editor_.ClearLog();
    StartStep(2);
    ASSERT_TRUE(PumpClassLibraryUntil([] { return Shown(FindComparisonWindow()); }, 20000)) << EditorLog();
    auto* shadow = static_cast<CShadow*>(CWnd::FromHandlePermanent(FindComparisonWindow()));
    ASSERT_NE(nullptr, shadow);
    EXPECT_STREQ("老师参数截屏", shadow->m_strTitle);
    EXPECT_STREQ(teacher.c_str(), shadow->m_strPicPath);
    EXPECT_STREQ("色阶", shadow->m_strPageName) << "what the step before worked on";
    EXPECT_EQ(3, shadow->m_nStep);
    EXPECT_TRUE(WaitTip("参照左侧老师截屏，设置红框标注参数，然后点确定按钮", "参考老师对话框"));
    PumpClassLibraryFor(300);
    SaveScreenshot("dialog_confirm_teacher_shot", WholeScreen());

    // A press elsewhere in the dialog: the screenshot stays, the step waits.
    ASSERT_TRUE(ClickAt(kDialog.left + 60, kDialog.top + 250));
    EXPECT_TRUE(StillWaiting(2500));
    EXPECT_TRUE(Shown(FindComparisonWindow()));

    ASSERT_TRUE(ClickAt(kOkAt.x + 10, kOkAt.y + 8));
    ASSERT_TRUE(Finished(20000)) << EditorLog();
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_TRUE(PumpClassLibraryUntil([] { return !FindComparisonWindow(); }, 5000)) << "destroyed, not only hidden";
    EXPECT_TRUE(messages_.empty()) << "not a new document: no size check";
}

// The teacher's screenshot stands left of the dialog where it fits there,
// else below the dialog: whole on the screen and clear of the dialog the
// learner sets after it, wherever the dialog stands (one whose left edge is
// nearer the screen's than the picture is wide was once covered by it).
TEST_F(DialogConfirm, GuidedTheTeachersScreenshotLeavesTheDialogClearWhereverItStands)
{
    WriteShadowPieces();
    WriteTeacherButtonPictures();
    ASSERT_TRUE(WriteTeacherScreenshot(folder_ + "\\截图\\vesk\\3.色阶_compare.jpg"));
    WatchDialogs();
    for (const int left : {60, 180, 420}) {
        SCOPED_TRACE("the dialog's left edge at " + std::to_string(left));
        const CRect dialog(left, 200, left + 420, 500);
        ASSERT_TRUE(StartDialogAt("dialog_confirm_place_" + std::to_string(left), "色阶", dialog));
        WriteLesson({"M,S,图像", "M,S,色阶", "M,S_DI,确定,,,,,3.色阶"});
        StartStep(2);
        ASSERT_TRUE(PumpClassLibraryUntil([] { return Shown(FindReferencePicture()); }, 20000)) << EditorLog();
        PumpClassLibraryFor(300);
        CRect picture, overlap;
        ASSERT_TRUE(GetWindowRect(FindReferencePicture(), &picture));
        EXPECT_FALSE(overlap.IntersectRect(&picture, &dialog))
            << "the picture at " << picture.left << "," << picture.top << " " << picture.Width() << "x" << picture.Height();
        EXPECT_TRUE(picture.left >= 0 && picture.top >= 0 && picture.right <= ScreenWidth() &&
                    picture.bottom <= ScreenHeight())
            << "the picture at " << picture.left << "," << picture.top << " " << picture.Width() << "x" << picture.Height();
        SaveScreenshot("dialog_confirm_teacher_shot_at_" + std::to_string(left), WholeScreen());
        ASSERT_TRUE(ClickAt(dialog.left + 340, dialog.top + 48));
        ASSERT_TRUE(Finished(20000)) << EditorLog();
        EXPECT_TRUE(PumpClassLibraryUntil([] { return !FindComparisonWindow(); }, 5000));
        editor_.Stop();
    }
}

TEST_F(DialogConfirm, GuidedAMessageBoxOrAFilterDialogGetsTheBubbleOnItsOkButton)
{
    struct Case {
        const char* cls;
        const char* look;  // the message box's own captions, drawn as the editor's
    } cases[] = {{"#32770", "look=editor\n"}, {"PSFilter_WindowClass", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        const CRect box(400, 300, 760, 460);
        const bool filter = c.look[0] == 0;
        std::string scenario = MainSection() + "[windows]\ncount=1\n0=" + WindowLine(c.cls, "提示", box) + "\n";
        if (filter) {
            // The filter's OK caption is painted; a press on it closes the dialog.
            scenario += "[texts]\ncount=1\n" + TextLine(0, {box.left + 280, box.top + 20}, "确定");
            scenario += Reactions({"click " + Area({box.left + 280, box.top + 20}, 40, 24) + ": hidewin 0; hidetext 0"});
        } else {
            scenario += std::string("[window0]\nbuttons=确定\ncloseon=确定\n") + c.look;
        }
        ASSERT_TRUE(StartEditor(filter ? "dialog_confirm_filter" : "dialog_confirm_box", scenario));
        HWND dialog = FindWindowA(c.cls, "提示");
        ASSERT_TRUE(Front(dialog));
        WriteLesson({"M,S_DI,确定"});
        editor_.ClearLog();
        StartStep(0);
        EXPECT_TRUE(WaitTip("点击确定按钮"));
        SaveScreenshot(filter ? "dialog_confirm_filter_ok" : "dialog_confirm_box_ok", WholeScreen());
        // A press beside the dialog does not confirm it.
        ASSERT_TRUE(ClickAt(box.right + 150, box.bottom + 100));
        EXPECT_TRUE(StillWaiting(1500));
        int x = 0, y = 0;
        RECT r;
        GetWindowRect(dialog, &r);
        ASSERT_TRUE(FindDialogText(r, "确定", x, y)) << "the OK caption on the screen";
        ASSERT_TRUE(ClickAt(x + 10, y + 6));
        ASSERT_TRUE(Finished(15000)) << EditorLog();
        EXPECT_EQ(RunnerState::NextStep, end_);
        // The step ends once no OK caption is left: the editor may still be
        // hiding the window itself.
        EXPECT_TRUE(PumpClassLibraryUntil([&] { return !Shown(dialog); }, 3000));
        EXPECT_FALSE(BubbleShown());
        editor_.Stop();
    }
}

TEST_F(DialogConfirm, GuidedANewCanvasOfTheWrongSizeIsClosedAndTheLessonGoesBackToNew)
{
    WriteShadowPieces();
    WriteTeacherButtonPictures();
    ASSERT_TRUE(WriteTeacherScreenshot(folder_ + "\\截图\\vesk\\1.新建_compare.jpg"));
    WriteTemplateBmp("findpic\\关闭按钮活动.bmp", 27, 20, 451);
    WatchDialogs();
    const POINT close = {200, 70};
    struct Case {
        const char* statusBar;
        UINT answer;
        size_t messages;
        RunnerState end;
        int stepIndex;  // afterwards
    } cases[] = {
        {"800 x 600", 1, 0, RunnerState::CommonStepTail, 2},  // the size asked for
        {"500 x 400", 2, 1, RunnerState::CommonStepTail, 2},  // wrong, the message closed otherwise
        {"500 x 400", 1, 1, RunnerState::NextStep, 0},        // wrong and confirmed: back before "新建"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statusBar + std::string(" answered ") + std::to_string(c.answer));
        messages_.clear();
        messageAnswer_ = c.answer;
        g_ps_huabu_width = 0;
        g_ps_huabu_height = 0;
        ASSERT_TRUE(StartNewDialog("dialog_confirm_size", "500", "400", false, "新建", c.statusBar,
                                   Pictures({Picture(0, "关闭按钮活动", close)})));
        WriteLesson({"M,S,文件", "M,S,新建", "M,S_DI,确定,LB,800,600,像素,1.新建"});
        StartStep(2);
        ASSERT_TRUE(PumpClassLibraryUntil([] { return Shown(FindComparisonWindow()); }, 20000)) << EditorLog();
        ASSERT_TRUE(ClickAt(kOkAt.x + 10, kOkAt.y + 8));
        if (c.end == RunnerState::NextStep) {
            // The close button framed until the learner clicks it.
            ASSERT_TRUE(WaitForFrame()) << EditorLog();
            EXPECT_TRUE(FramedAt(close.x, close.y, 27, 20)) << FrameText();
            EXPECT_TRUE(WaitTip("点击红框提示按钮，关闭文件", "关闭文件"));
            SaveScreenshot("dialog_confirm_close_document", CRect(0, 0, 800, 400));
            ASSERT_TRUE(ClickAt(close.x + 300, close.y + 300));
            EXPECT_TRUE(StillWaiting(1500)) << "a press beside the frame";
            ASSERT_TRUE(ClickCentreOf(Frame()));
        }
        ASSERT_TRUE(Finished(30000)) << EditorLog();
        EXPECT_EQ(c.end, end_);
        EXPECT_EQ(c.stepIndex, runner_.step_index);
        EXPECT_EQ(c.messages, messages_.size());
        if (!messages_.empty()) {
            EXPECT_EQ("Vesk提示#画布尺寸设置错误，Vesk将重新引导你新建画布", messages_[0]);
        }
        EXPECT_EQ(c.statusBar[0] == '8' ? 800 : 500, g_ps_huabu_width.load()) << "read from the status bar";
        EXPECT_EQ(c.statusBar[0] == '8' ? 600 : 400, g_ps_huabu_height.load());
        editor_.Stop();
    }
}

// ---- "S_ZHIHUAN" and "GZ_BTN" -----------------------------------------------------------

TEST_F(DialogConfirm, TheDisplaceDialogShowsTheMaterialFolderUntilTheLearnerOpensTheFile)
{
    g_CourseDataRoot = folder_.c_str();
    g_CourseName = "置换课";
    const std::string material = folder_ + "\\Vesk\\PS\\置换课\\素材";
    const int made = SHCreateDirectoryExA(nullptr, material.c_str(), nullptr);
    ASSERT_TRUE(made == ERROR_SUCCESS || made == ERROR_ALREADY_EXISTS) << made;
    ASSERT_TRUE(WriteFileBytes(material + "\\纹理.psd", "8BPS"));
    const CRect box(60, 120, 760, 640);  // the bubble beside its right edge fits on the screen
    const POINT open = {box.right - 140 + 50, box.bottom - 62 + 13};  // the dialog's Open button
    CreateDirectoryA("elsewhere", nullptr);
    ASSERT_TRUE(StartEditor("dialog_confirm_displace",
                            MainSection() + "[windows]\ncount=1\n0=" + WindowLine("#32770", kDisplaceDialogTitle, box, "") +
                                "\n[window0]\nfiledialog=open\nfolder=" + folder_ + "\\elsewhere\nname=\n"));
    HWND dialog = FindWindowA("#32770", kDisplaceDialogTitle);
    ASSERT_TRUE(Front(dialog));
    // The displace record comes two steps later: the lesson goes on after it.
    WriteLesson({"M,S_ZHIHUAN,打开,,纹理.psd", "M,S,文件", "M,S_ZHIHUAN,置换", "M,S,滤镜"});
    editor_.ClearLog();
    StartStep(0);
    ASSERT_TRUE(editor_.WaitForLog("opendialog folder " + material, 10000)) << EditorLog();
    EXPECT_TRUE(WaitTip("选择刚刚保存的PSD文件，然后点击【打开】按钮"));
    SaveScreenshot("dialog_confirm_displace", WholeScreen());
    ASSERT_TRUE(ClickAt(box.left + 40, box.bottom - 20));  // beside the list: the dialog stays
    EXPECT_TRUE(StillWaiting(1500));
    EXPECT_TRUE(BubbleShown()) << "a click in the dialog, where the learner is to work, took the instruction away";
    // The learner names the file (given to the box here: the keyboard cannot
    // type its Chinese name) and presses the dialog's Open button.
    SetWindowTextA(FindWindowExA(dialog, nullptr, "Edit", nullptr), "纹理.psd");
    ASSERT_TRUE(ClickAt(open.x, open.y));
    ASSERT_TRUE(Finished(20000)) << EditorLog();
    EXPECT_TRUE(editor_.LogHas("opendialog open " + material + "\\纹理.psd")) << EditorLog();
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(2, runner_.step_index) << "the next step is the one after the displace record";
    EXPECT_FALSE(BubbleShown());

    // A course named to leave the material folder: refused, the dialog untouched.
    g_CourseName = "..\\..\\Windows";
    const std::streamoff from = ClientLogSize();
    editor_.ClearLog();
    RunStep(0);
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_NE(std::string::npos, LogSince(from).find("record vesk1")) << LogSince(from);
    EXPECT_FALSE(editor_.LogHas("opendialog folder")) << EditorLog();
    g_CourseName = "";
    g_CourseDataRoot = "";
}

TEST_F(DialogConfirm, TheLightingPictureStaysUntilTheLearnerConfirmsTheFilter)
{
    ASSERT_TRUE(StartLightingFilter("dialog_confirm_lighting", "确定|取消", "确定"));
    ASSERT_TRUE(Front(LightingFilter()));
    WriteLesson({"M,GZ_BTN"});
    for (int demonstrated : {0, 1}) {
        SCOPED_TRACE(demonstrated ? "demonstration" : "guided");
        if (demonstrated) Demonstrate();
        ShowWindowAsync(LightingFilter(), SW_SHOW);
        StartStep(0);
        ASSERT_TRUE(PumpClassLibraryUntil([] { return Shown(FindLightingPicture()); }, 15000));
        EXPECT_EQ(GetCurrentThreadId(), GetWindowThreadProcessId(FindLightingPicture(), nullptr))
            << "the picture is the UI thread's, never modal on the lesson thread";
        EXPECT_TRUE(WaitTip("参照左侧老师截屏，调好光源角度与位置，然后设置红框标注参数。设置完成后点击顶部确定按钮"));
        PumpClassLibraryFor(500);
        if (!demonstrated) SaveScreenshot("dialog_confirm_lighting", WholeScreen());
        // The other button leaves the picture up.
        ASSERT_TRUE(ClickFilterButton("取消"));
        EXPECT_TRUE(StillWaiting(1500));
        EXPECT_TRUE(Shown(FindLightingPicture()));
        ASSERT_TRUE(ClickFilterButton("确定"));
        ASSERT_TRUE(Finished(20000)) << EditorLog();
        EXPECT_EQ(RunnerState::CommonStepTail, end_);
        EXPECT_FALSE(FindLightingPicture());
        EXPECT_EQ(1, g_DemoMayRun.load()) << "the learner's clicks on the filter take no next step over";
        g_bRadio = 0;
    }
}

// The editor shows no "确定" to confirm the filter with (the filter never
// opened; the learner cancelled it): the picture goes a while later and the
// step ends, in a demonstration too, where the learner's click meanwhile
// (a wrong one) takes nothing over.
TEST_F(DialogConfirm, TheLightingPictureGoesWhenTheEditorOffersNoConfirm)
{
    ASSERT_TRUE(StartLightingFilter("dialog_confirm_lighting_cancel", "确定|取消", "确定|取消"));
    WriteLesson({"M,GZ_BTN"});
    for (int demonstrated : {0, 1}) {
        SCOPED_TRACE(demonstrated ? "demonstration, no filter open" : "guided, the filter cancelled");
        if (demonstrated) Demonstrate();
        if (!demonstrated) {
            ShowWindowAsync(LightingFilter(), SW_SHOW);
            ASSERT_TRUE(Front(LightingFilter()));
        }
        const std::streamoff from = ClientLogSize();
        StartStep(0);
        ASSERT_TRUE(PumpClassLibraryUntil([] { return Shown(FindLightingPicture()); }, 15000));
        PumpClassLibraryFor(500);
        if (demonstrated) {
            ASSERT_TRUE(ClickAt(20, GetSystemMetrics(SM_CYSCREEN) - 60));  // a bare place of the editor
        } else {
            ASSERT_TRUE(ClickFilterButton("取消"));
        }
        EXPECT_TRUE(StillWaiting(1500)) << "the filter's button may still come";
        ASSERT_TRUE(Finished(30000)) << LogSince(from);
        EXPECT_EQ(RunnerState::CommonStepTail, end_);
        EXPECT_FALSE(FindLightingPicture());
        EXPECT_NE(std::string::npos, LogSince(from).find("step 1: record vesk1: the editor has shown no \"确定\" to "
                                                         "confirm the lighting filter for 10000 ms; the teacher "
                                                         "picture goes"))
            << LogSince(from);
        EXPECT_EQ(1, g_DemoMayRun.load()) << "the learner's click takes no next step over";
        g_bRadio = 0;
    }
}

// ---- Novice lessons ------------------------------------------------------------------------

TEST_F(DialogConfirm, NoviceTipsTurnTheLightingStepIntoADemonstrationAndEndTheDialogStep)
{
    // The lighting step's during tip says "引导0": no bubble, the picture
    // still opens and holds the step until the learner confirms the filter.
    ASSERT_TRUE(StartLightingFilter("dialog_confirm_novice_lighting", "确定", "确定"));
    ASSERT_TRUE(Front(LightingFilter()));
    WriteLesson({"M,GZ_BTN"}, "_vesk1中=引导0*位置1*****光照*调好光源\r\nvesk0_0=光照课\r\n");
    g_NewbieMode = 1;
    StartStep(0);
    ASSERT_TRUE(PumpClassLibraryUntil([] { return Shown(FindLightingPicture()); }, 15000));
    EXPECT_EQ(1, g_bRadio.load()) << "the tip's guide word";
    PumpClassLibraryFor(800);
    EXPECT_FALSE(BubbleShown()) << "a demonstration shows no bubble";
    EXPECT_TRUE(StillWaiting(500));
    ASSERT_TRUE(ClickFilterButton("确定"));
    ASSERT_TRUE(Finished(20000)) << EditorLog();
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    editor_.Stop();

    // A demonstrated dialog step ends with its after tip at the fixed place,
    // left up for the next step.
    ASSERT_TRUE(StartNewDialog("dialog_confirm_novice_after", "500", "400", false));
    WriteLesson({"M,S_DI,确定,LB,BMP,1,1"}, "_vesk1后=引导0*位置2*****做得好*新建完成\r\nvesk0_0=光照课\r\n");
    Demonstrate();
    editor_.ClearLog();
    RunStep(0);
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_TRUE(WaitTip("新建完成", "做得好"));
    EXPECT_FALSE(Shown(FindWindowA("PSFloatC", "新建"))) << "the button was clicked first";
}

// ---- Records they refuse ------------------------------------------------------------------

TEST_F(DialogConfirm, RecordsTheStepsCannotFollowEndThroughTheCommonTail)
{
    ASSERT_TRUE(StartNewDialog("dialog_confirm_bad", "500", "400", false));
    const std::string longText(5000, '9');
    struct Case {
        std::string record;
        bool demonstrated;
        const char* logged;
    } cases[] = {
        {"M,S_DI", false, "record vesk1: field 2 names nothing"},
        {"M,S_DI," + std::string(3000, 'A'), false, "record vesk1: field 2 is 3000 bytes"},
        {"M,S_DI,确定,LB,宽,600,像素", true, "record vesk1: the text to type"},
        {"M,S_DI,确定,LB," + longText + ",600,像素", true, "record vesk1: the text to type is 5000 bytes"},
        {"M,S_DI,确定,LB,\x95\x5c,600,像素", true, "record vesk1: the text to type"},
        {"M,S_DI,确定,LB,,,像素", true, "record vesk1: field 6 asks for 像素"},
        {"M,S_DI,确定,LB,abc,600,像素,1.新建", false, "record vesk1: field 4 \"abc\" is no canvas size"},
        {"M,S_DI,未见", false, "record vesk1: \"未见\" is not on the screen"},  // never on the screen
        {"M,S_DI,\x95\x5c", false, "is not on the screen"},
        // The step before confirmed its Save As already: the step ends on its own line.
        {"M,S_DI,保存", true,
         "record vesk1: \"保存\" is not on the screen (its dialog is gone or never opened)"},
        {"M,S_ZHIHUAN,置换", false, "no displace file dialog"},  // the last step: nothing past it
    };
    g_CourseDataRoot = folder_.c_str();  // the displace step's folder; no dialog of its own is open
    g_CourseName = "置换课";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.substr(0, 40));
        WriteLesson({c.record});
        if (c.demonstrated) Demonstrate();
        const std::streamoff from = ClientLogSize();
        editor_.ClearLog();
        RunStep(0, 30000);
        const bool displace = c.record.find("S_ZHIHUAN") != std::string::npos;
        EXPECT_EQ(displace ? RunnerState::NextStep : RunnerState::CommonStepTail, end_);
        EXPECT_NE(std::string::npos, LogSince(from).find(c.logged)) << LogSince(from);
        EXPECT_EQ(std::string::npos, LogSince(from).find("no handler")) << "no caption handed on as an action";
        EXPECT_TRUE(FieldTexts().empty()) << "nothing typed: " << EditorLog();
        EXPECT_TRUE(Shown(FindWindowA("PSFloatC", "新建"))) << "the dialog left open";
        EXPECT_TRUE(LayerLockFree());
        g_bRadio = 0;
    }
    g_CourseName = "";
    g_CourseDataRoot = "";
}

// A dialog that closes just as the step searches leaves its caption on the
// main window a moment: the demonstration never presses a caption outside
// the editor's dialogs.
TEST_F(DialogConfirm, ADemonstrationNeverPressesACaptionOnTheEditorsMainWindow)
{
    const std::string scenario = MainSection() + "[texts]\ncount=1\n" + TextLine(0, kOkAt, "确定");
    ASSERT_TRUE(StartEditor("dialog_confirm_main_caption", scenario));
    WriteLesson({"M,S_DI,确定"});
    Demonstrate();
    const std::streamoff from = ClientLogSize();
    editor_.ClearLog();
    RunStep(0, 30000);
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_NE(std::string::npos, LogSince(from).find("\"确定\" is on the screen in no dialog of the editor"))
        << LogSince(from);
    EXPECT_TRUE(Presses().empty()) << EditorLog();
}

// The editor opens a dialog a moment after the command the step before
// gave: the step waits for it (bounded) and presses its button, where it
// once looked at once, found nothing and ended.
TEST_F(DialogConfirm, TheDemonstrationWaitsForTheDialogTheStepBeforeOpened)
{
    const POINT opener = {40, 500};  // a bare place whose press opens the dialog, as a menu's command would
    std::string scenario = MainSection() + "[texts]\ncount=1\n" + TextLine(0, kOkAt, "确定") + "hidden=0\n";
    scenario += "[windows]\ncount=1\n0=" + WindowLine("PSFloatC", "新建", kDialog, "535353,hidden") + "\n";
    scenario += Reactions({"click " + Area(opener, 20, 20) + ": front 0; showtext 0",
                           "click " + Area(kOkAt, 40, 24) + ": hidewin 0; hidetext 0"});
    ASSERT_TRUE(StartEditor("dialog_confirm_late_dialog", scenario));
    const HWND main = FindWindowA("Photoshop", nullptr);
    ASSERT_TRUE(main);
    WriteLesson({"M,S_DI,确定,LB,,,1"});
    Demonstrate();
    const std::streamoff from = ClientLogSize();
    editor_.ClearLog();
    // The dialog opens once the step has looked and paused (or not, where it
    // ended at its first look).
    ASSERT_TRUE(sleep_meter::Meter(true));
    sleep_meter::s_Slept = 0;
    StartStep(0);
    sleep_meter::s_Thread = GetThreadId(thread_);
    PumpClassLibraryUntil([&] { return sleep_meter::s_Slept > 0 || done_; }, 20000);
    sleep_meter::Meter(false);
    // Posted to the editor, as the menu's command reaches it: no pointer of the learner's moves.
    PostMessageA(main, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(opener.x, opener.y));
    PostMessageA(main, WM_LBUTTONUP, 0, MAKELPARAM(opener.x, opener.y));
    ASSERT_TRUE(Finished(30000)) << LogSince(from);
    EXPECT_EQ(RunnerState::CommonStepTail, end_) << LogSince(from);
    const std::vector<POINT> presses = Presses();
    ASSERT_FALSE(presses.empty()) << EditorLog();
    EXPECT_NEAR(kOkAt.x + 20, presses.back().x, 6) << EditorLog();
    EXPECT_NEAR(kOkAt.y + 5, presses.back().y, 6);
    EXPECT_FALSE(Shown(FindWindowA("PSFloatC", "新建"))) << "the button was pressed";
}

// ---- Benchmarks ---------------------------------------------------------------------------------

TEST_F(DialogConfirm, BenchmarkDemonstratedDialogFill)
{
    WriteLesson({"M,S_DI,确定,LB,800,600,厘米,1.新建"});
    BenchmarkOwnCost("S_DI fill", [this] {
        editor_.Stop();
        ASSERT_TRUE(StartNewDialog("dialog_confirm_bench", "500", "400", false));
    }, RunnerState::CommonStepTail);
    g_CourseDataRoot = folder_.c_str();
    g_CourseName = "置换课";
    WriteLesson({"M,S_ZHIHUAN,置换"});
    BenchmarkOwnCost("S_ZHIHUAN without its dialog", [] {}, RunnerState::NextStep);
    g_CourseName = "";
    g_CourseDataRoot = "";
    // The lighting step with its picture closed as soon as it shows (the
    // wait for the learner is not the step's own cost).
    WriteLesson({"M,GZ_BTN"});
    std::thread closer;
    BenchmarkOwnCost("GZ_BTN, its picture closed at once", [&] {
        if (closer.joinable()) closer.join();
        closer = std::thread([] {
            const DWORD start = GetTickCount();
            DWORD found = 0;
            for (int i = 0; i < 1500; ++i, Sleep(10))
                if (HWND picture = FindLightingPicture()) {
                    if (!found) found = GetTickCount();
                    if (IsWindowVisible(picture)) {
                        printf("[ bench    ] the picture made after %lu ms, shown after %lu ms\n", found - start,
                               GetTickCount() - start);
                        PostMessageA(picture, WM_CLOSE, 0, 0);
                        return;
                    }
                }
        });
    }, RunnerState::CommonStepTail);
    if (closer.joinable()) closer.join();
}
