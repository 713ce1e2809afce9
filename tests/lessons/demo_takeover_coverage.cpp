// The demonstration takeover coverage run (its own suite entry,
// LUMORA_FUZZ_TAKEOVER=1): a demonstrated lesson of the step kinds the
// stand-in editor shows (menu title and item, a row, a picture, a shortcut,
// an eye, a Ctrl click on a row, Alt, Ctrl and Alt+Shift drags, a rename, a
// canvas drag; the New dialog's value after the teacher and the Save As
// dialog's folder and Save, each dialog opened by its menu item, a menu
// item that opens the New dialog and puts its value in after the teacher,
// the Open flow over the Open dialog; a drop-down's
// item, a button that opens a dialog, the brush panel's value boxes read by
// their controls and by text recognition, a page entry and four properties
// of the brush settings panel), an off-screen drag, steps whose dialog never opens (a
// confirmation, a dialog's fields, a teacher's-screenshot press, the Open
// flow's picture) and a missing picture. The scripted learner takes
// every step over once, by a real mouse move, during the demonstration's own
// input (once the editor has logged the step's first input; a step that
// sends none is taken over a while after its start), and lets the rerun
// finish; the menu title and item before the Open flow, which the runner
// passes over (the flow opens its dialog with Ctrl+O), are not taken over.
// Checked:
//  - the lesson reaches its end message, each step within its bound (the
//    runner's own cost in it within 20 s);
//  - each taken-over step is rewound before it goes on (its rewind's log
//    line), and the editor's History panel goes back one state for each
//    rewind that undid something, its Ctrl+Alt+Z reaching the editor's main
//    window with no other key or button held; a step that makes no History
//    state (the Save As and Open dialogs', the save shortcut) undoes nothing;
//  - nothing of a step reaches the editor after its hand-over but the
//    rewind's keys, until its rerun starts;
//  - no button or modifier key held at any step's end;
//  - every key the editor gets goes to its main window, or to the box the
//    step types into (a row's name field, a dialog's or a panel's box).
#include <gtest/gtest.h>

#include <windows.h>

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client_log.h"
#include "lesson_generator.h"
#include "editor_view/material_screen.h"
#include "explorer_scene.h"
#include "layers_panel_scene.h"
#include "picture_click_scene.h"
#include "screen_capture.h"
#include "lesson_run_support.h"
#include "loop/dialog_click_routes.h"
#include "material_folder_scene.h"

// A namespace of its own: the lesson fuzz's file, built with this one, has
// helpers of these names.
namespace takeover_coverage {

const char kFont[] = "WenQuanYi Micro Hei";
const int kOwnCostLimitMs = 20000;
const DWORD kStepBoundMs = 150000;
// The mouse hook sees the learner's move within this: input the runner sent
// before may still arrive after the move.
const DWORD kHandOverGraceMs = 150;
// A click's release comes within this of its press (33 ms, late under load).
const DWORD kClickReleaseMs = 150;
const int kHistoryStates = 30;

// When the learner takes the step over: once the editor has logged the
// step's first press or key; once the demonstration's pointer has set off (a
// menu's item, whose press the editor's menu takes without a log line, or
// the Save As step, whose typing the file dialog logs as its own); as soon
// as it starts, though it sends input (a menu title the pointer travels to
// from afar: Wine reports the plug-in's relative moves to other programs
// only at their end, and its press ends the step soon after); or, for a
// step that sends nothing, as soon as it starts. A step the runner passes
// over is not taken over, nor one the learner leaves to the demonstration
// (Free: a step that opens what a taken-over one works in).
enum class Trigger { Press, Move, Start, Quiet, PassedOver, Free };
struct CoverageStep {
    std::string record;
    Trigger trigger;
    // The editor's windows up while the step runs ("新建,画笔"): one the step
    // before opened stays, one of a panel is shown at its start; the others
    // the test handles are hidden then.
    const char* windowsUp = "";
    // The box the step types into besides the main window ("Edit": a row's
    // name field, a dialog's or a panel's box), or null.
    const char* keysTo = nullptr;
    // Nothing the step does makes a History state of the learner's document
    // (a file dialog's typing and buttons): its rewind must undo nothing.
    bool makesNoState = false;
};

// The dialogs' part of the scene: the New dialog with its width box, the
// Save As dialog the menu's 存储为 opens and the confirmation its Save
// brings, the Open dialog Ctrl+O opens, the options bar's drop-down
// and the button that opens the gradient editor, the brush panel with its
// value boxes and the brush settings panel with its property boxes. The
// windows a lesson's earlier step would have opened are hidden until their
// step.
const char kListEntries[] = "正常|溶解|变暗|正片叠底";
const char kDialogChars[] = "正常溶解变暗片叠底模式确定保存宽度大小硬度";
// The windows the test shows and hides: the name a step's windowsUp gives,
// the window's class and title.
struct ShownWindow {
    const char* name;
    const char* cls;
    const char* title;
};
const ShownWindow kShownByTheTest[] = {{"新建", "#32770", "新建"},
                                       {"渐变编辑器", "#32770", "渐变编辑器"},
                                       {"画笔", "#32770", "画笔"},
                                       {"笔刷设置", "OWL.FrameDrawer", nullptr}};
// Apart from each other: the New dialog stays open beside the panels.
const RECT kBrushPanel = {240, 150, 540, 480};
const RECT kBrushSettingsPanel = {600, 250, 900, 530};
// The brush settings panel's property boxes, 40 px apart from its top.
const int kPropertyBoxes = 4;
const int kPropertyBoxX = 90, kPropertyBoxTop = 20, kPropertyBoxGap = 40;

std::string PlaceOf(const RECT& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right - r.left) + "," +
           std::to_string(r.bottom - r.top);
}

std::string EditPlace(int index, int x, int y, int w, int h)
{
    return "editat" + std::to_string(index) + "=" + std::to_string(x) + "," + std::to_string(y) + "," +
           std::to_string(w) + "," + std::to_string(h) + "\n";
}

std::string DialogWindows()
{
    std::string w = "1=#32770,新建,560,40,380,200,hidden\n2=#32770,存储为,320,120,620,520,hidden\n"
                    "3=#32770,Adobe Photoshop,300,300,300,150,hidden\n";
    w += std::string("4=ComboBox,") + kListEntries + ",304,31,126,200\n5=#32770,渐变编辑器,600,560,300,200,hidden\n";
    w += "6=#32770,画笔," + PlaceOf(kBrushPanel) + ",hidden\n7=#32770,打开,320,120,620,520,hidden\n";
    w += "8=OWL.FrameDrawer,," + PlaceOf(kBrushSettingsPanel) + ",hidden\n";
    w += "[window1]\nbuttons=确定|取消\ncloseon=确定\nlook=editor\nedits=1\nedit0=500\n" + EditPlace(0, 140, 125, 80, 22);
    w += "[window2]\nfiledialog=save\nformats=PSD|JPEG\nname=未标题-1\n";
    w += "[window3]\nbuttons=确定\ncloseon=确定\n";
    w += "[window5]\nbuttons=确定|取消\ncloseon=确定|取消\nlook=editor\n";
    // The brush panel's boxes where the value steps read them: 大小 and
    // 硬度 11 and 61 px below its top, boxes A and B further down.
    w += "[window6]\nlook=editor\nscene=1\nedittext=light\nedits=4\nedit0=10\nedit1=0\nedit2=1\nedit3=5\n" +
         EditPlace(0, 60, 10, 60, 20) + EditPlace(1, 60, 60, 60, 20) + EditPlace(2, 50, 254, 81, 21) +
         EditPlace(3, 50, 285, 81, 23);
    w += "[window7]\nfiledialog=open\n";
    w += "[window8]\nedits=" + std::to_string(kPropertyBoxes) + "\n";
    for (int i = 0; i < kPropertyBoxes; ++i)
        w += "edit" + std::to_string(i) + "=0\n" + EditPlace(i, kPropertyBoxX, kPropertyBoxTop + kPropertyBoxGap * i, 80, 22);
    return w;
}

// The options bar's marker, the gradient button and the brush panel's sign;
// the opened picture's selected layer row (below the Layers panel's rows)
// and its document's sign, shown once it is opened.
std::string DialogPictures()
{
    return "2=findpic\\小工具栏左边标识0.bmp,4,30\n3=findpic\\渐变按钮.bmp,525,36\n4=findpic\\小面板标志1.bmp,490,170\n"
           "5=findpic\\被选中图层状态.bmp," + std::to_string(ScreenWidth() - 200) + ",400,hidden\n"
           "6=findpic\\0.bmp,700,920,hidden\n";
}

std::vector<std::string> DialogReactions()
{
    return {"command 新建: front 1", "command 存储为: front 2", "button 保存: front 3", "click 520 30 572 62: front 5",
            "key 79: front 7", "opened: show 5; show 6"};
}

// The History panel of many states at the screen's lower right, `height`
// px high, its last selected.
std::string HistorySection(int height)
{
    std::string history;
    for (int i = 0; i < kHistoryStates; ++i) history += i ? "|画笔工具" : "打开";
    return "[history]\nleft=" + std::to_string(ScreenWidth() - 320) + "\ntop=" +
           std::to_string(ScreenHeight() - 30 - height) + "\nwidth=300\nheight=" + std::to_string(height) +
           "\nrowheight=24\nfont=" + kFont + "\nfontsize=16\nentries=" + history +
           "\nselected=" + std::to_string(kHistoryStates - 1) + "\n";
}

// The scene: a menu bar, the Layers panel, two pictures, a canvas and a History panel
// of many states (each rewind that undoes goes one state back).
struct CoverageScene {
    int panelLeft = 0, panelTop = 0;
    std::string scenario;
    std::string dictionary;
    std::string materialFile = "海滩.jpg";  // the course's material, where Save As goes
};

const std::vector<std::string> kRows = {"文字", "图层2", "图层1", "背景"};

CoverageScene MakeScene()
{
    CoverageScene scene;
    const int width = ScreenWidth(), height = ScreenHeight();
    scene.panelLeft = width - 320;
    scene.panelTop = 150;
    std::string rows;
    for (size_t i = 0; i < kRows.size(); ++i) rows += (i ? "|" : "") + kRows[i];
    scene.scenario = "[main]\nleft=0\ntop=0\nwidth=" + std::to_string(width) + "\nheight=" + std::to_string(height) +
                     "\ncolour=282828\nmenufont=" + kFont + "\nmenufontsize=16\nlogtimes=1\nlistfont=" + kFont +
                     "\nlistfontsize=16\nlistrowheight=22\n";
    scene.scenario += std::string("[menubar]\ntitles=文件|编辑|图层\ntop=0\nheight=24\nleft=30\ngap=30\nfont=") + kFont +
                      "\nfontsize=16\ncolour=c5c5c5\nmenu0=新建|打开|存储为\nmenu1=拷贝|粘贴\nmenu2=复制图层|删除图层\n";
    scene.scenario += "[layers]\nleft=" + std::to_string(scene.panelLeft) + "\ntop=" + std::to_string(scene.panelTop) +
                      "\nwidth=280\nheight=" + std::to_string(40 + 36 * (int)kRows.size() + 8) +
                      "\nrowheight=36\nfont=" + kFont + "\nfontsize=16\nrows=" + rows +
                      "\nselected=0\neye=findpic\\图层眼睛图标.bmp\nlock=findpic\\锁定透明像素.bmp\n";
    scene.scenario += HistorySection(300);
    // A white canvas below the pictures, where the modifier drags find the
    // canvas's origin.
    scene.scenario += "[windows]\ncount=9\n0=PSViewC,,40,600,500,300,ffffff,child\n" + DialogWindows();
    scene.scenario += "[pictures]\ncount=7\n0=findpic\\22.bmp,300,300\n1=findpic\\23.bmp,500,520\n" + DialogPictures();
    WriteTemplateBmp("findpic\\22.bmp", 20, 16, 322);
    WriteTemplateBmp("findpic\\23.bmp", 20, 16, 323);
    WriteTemplateBmp("findpic\\26.bmp", 20, 16, 326);  // searched, never painted
    scene.scenario += Reactions(DialogReactions());
    scene.dictionary = std::string("文件新建打开存储为编辑拷贝粘贴图层复制删除") + kDialogChars;
    for (const std::string& row : kRows) scene.dictionary += row;
    return scene;
}

// The windows up once the gradient editor has opened. A window hidden at
// the start of a step the learner takes over can hold the learner's move
// back in the editor (hidden as the foreground window, it moves Wine's
// focus) until the step has ended: the test shows a window at a quiet
// step's start and hides none after the dialog steps.
const char kLaterWindows[] = "新建,画笔,渐变编辑器";
const char kWithBrushSettings[] = "新建,画笔,渐变编辑器,笔刷设置";

// The lesson: every kind once, those that find nothing last but one.
std::vector<CoverageStep> CoverageSteps()
{
    return {
        {"M,S,编辑,-1,,,,编辑", Trigger::Press},                   // a menu title
        {"M,S,拷贝,-1,,,,拷贝", Trigger::Move},                    // its item
        {"M,S,图层2,2,,,L,图层2", Trigger::Press},                 // a row
        {"M,M,22,LB,,,1,控件22", Trigger::Press},                  // a picture
        {"K,K,17,83,,0,,存储,存储", Trigger::Press, "", nullptr, true},  // a shortcut: a save, no state
        {"M,DRAW_MOVE,10,3000|1,-500,3200,-700,图层1", Trigger::Quiet},  // a drag off the screen
        {"M,YAN,图层1,1", Trigger::Press},                         // a layer's eye
        {"M,S_DI,确定,LB,50,50,厘米,图层1", Trigger::Quiet},        // a dialog that never opens
        {"M,CTRL+LA,图层1,,1", Trigger::Press},                    // a Ctrl click on a row
        {"M,DRAW_MOVE_ALT,10,50|1,40,250,150,图层1", Trigger::Press},  // an Alt drag
        {"M,DRAW_MOVE_CTRL,60,50|1,40,250,150,图层1", Trigger::Press},  // a Ctrl drag
        {"M,DRAW_MOVE_ALT_SHIFT_befor,10,50|1,40,250,150,图层1", Trigger::Press},  // an Alt+Shift drag
        {"M,LS|LS,图层2|sky,图层2", Trigger::Press, "", "Edit"},   // a rename
        {"M,DIALOG_EDIT,2|1,100,50", Trigger::Quiet},              // a dialog's fields, no dialog
        {"M,MOVE_DI_STAY,,40,30", Trigger::Quiet},                 // a teacher's-screenshot press, no dialog
        {"M,LB,DI,10,海滩.jpg,0,0,", Trigger::Quiet},              // the Open flow's picture, no folder
        {"M,M,26,LB,,,1,控件26", Trigger::Quiet},                  // a picture nowhere on the screen
        {"M,S,文件,-1,,,,文件", Trigger::Start},                   // a menu title, taken over at its start
        {"M,S,新建,-1,,,,新建", Trigger::Move},                    // its item: the New dialog opens
        {"M,LB|TS,宽度|640,170,135,,,", Trigger::Press, "新建", "Edit"},  // the New dialog's value after the teacher
        // The New dialog stays open behind Save As, as a learner may leave it.
        {"M,S,文件,-1,,,,文件", Trigger::Start, "新建"},           // a menu title, taken over at its start
        {"M,S|TS,新建|640,LB,,,,新建", Trigger::Move, "新建"},     // its item after the teacher, the value put in
        {"M,S,文件,-1,,,,文件", Trigger::Start, "新建"},           // a menu title, taken over at its start
        {"M,S,存储为,-1,,,,存储为", Trigger::Move, "新建"},        // its item: Save As opens
        {"M,LB,DI,10,10,0,0,", Trigger::Move, "新建", "Edit", true},  // the Save As dialog's folder and Save
        {"M,S_DI,保存,0,成品,0,0,", Trigger::Quiet, "新建,画笔"},  // its name's record, the dialog gone
        // The Open flow: its menu title and item passed over, Ctrl+O opens
        // the Open dialog, the folder typed, the picture and 打开.
        {"M,S,文件,-1,,,,文件", Trigger::PassedOver, "新建,画笔"},
        {"M,S,打开,-1,,,,打开", Trigger::PassedOver, "新建,画笔"},
        {"M,LB,DI,10,海滩.jpg,0,0,", Trigger::Move, "新建,画笔", "Edit", true},
        {"M,RECT_S,溶解,,300,420,模式", Trigger::Press, "新建,画笔"},  // a drop-down's item
        {"M,RECT_DIA_PIC,,,520,552,渐变编辑器", Trigger::Press, kLaterWindows},  // a button that opens a dialog
        {"BOX_NAME_VALUE,大小|25,硬度|80", Trigger::Press, kLaterWindows, "Edit"},  // the brush panel's value boxes
        // The brush settings panel comes up a step before its own: its steps look for it at once.
        {"BOX_NAME_VALUE2,大小|30,硬度|70", Trigger::Press, kWithBrushSettings, "Edit"},  // its places read by text
        // The brush settings panel: a property typed on pages 1, 3, 6 and 7, page 2's entry clicked.
        {"HUABI_EDIT_PROPER_1,7,50,60,180,15,45,笔刷", Trigger::Press, kWithBrushSettings, "Edit"},
        {"HUABI_EDIT_PROPER_2,0,,60,180,175,200,笔刷", Trigger::Press, kWithBrushSettings},
        {"HUABI_EDIT_PROPER_3,2,钢笔压力,60,180,55,85,笔刷", Trigger::Press, kWithBrushSettings, "Edit"},
        {"HUABI_EDIT_PROPER_6,2,20,60,180,95,125,笔刷", Trigger::Press, kWithBrushSettings, "Edit"},
        {"HUABI_EDIT_PROPER_7,1,30,60,180,135,165,笔刷", Trigger::Press, kWithBrushSettings, "Edit"},
        {"M,DRAW_MOVE,10,300|1,600,520,650,图层1", Trigger::Press, kLaterWindows},  // a drag on the canvas
    };
}

// The second lesson, in the same scene: the kinds of the route tables the
// first leaves out whose demonstration sends input here (the canvas drags
// with the other keys, the row clicks with keys held, the Layers panel's
// rename of three fields, row drag and double click, the right click and
// the wheel), then a drag by an offset and the OK of the New dialog while
// it is open, and a press held in the brush settings panel.
std::vector<CoverageStep> SecondLessonSteps()
{
    return {
        {"M,DRAW_MOVE_SHIFT,10,50|1,40,250,150,图层1", Trigger::Press},
        {"M,DRAW_MOVE_SHIFT_befor,10,50|1,40,250,150,图层1", Trigger::Press},
        {"M,DRAW_MOVE_ALT_befor,10,50|1,40,250,150,图层1", Trigger::Press},
        {"M,DRAW_MOVE_ALT_SHIFT,10,50|1,40,250,150,图层1", Trigger::Press},
        {"M,DRAW_MOVE_ALT_befor_SHIFT,10,50|1,40,250,150,图层1", Trigger::Press},
        {"M,DRAW_MOVE_SHIFT_befor_ALT,10,50|1,40,250,150,图层1", Trigger::Press},
        {"M,DRAW_MOVE_ALT_CTRL,10,50|1,40,250,150,图层1", Trigger::Press},
        {"M,SHIFT+LA,图层1,,1", Trigger::Press},
        {"M,ALT+LA,图层2,,2", Trigger::Press},
        {"M,CTRL+SEL,图层1,,1", Trigger::Press},
        {"M,CTRL+SHIFT,图层2,,2", Trigger::Press},
        {"M,CTRL+ALT,图层1,,1", Trigger::Press},
        {"M,CTRL+SHIFT+ALT,图层2,,2", Trigger::Press},
        {"M,CTRL+ALT_CM,图层1,,1", Trigger::Press},
        {"M,CTRL+ALT_SM,图层2,,2", Trigger::Press},
        // Before the row drag and the double click, which leave 图层1 moved or its edit open.
        {"M,LS|LS|LS,图层1|sea,图层1", Trigger::Press, "", "Edit"},
        {"M,MOVE_LA,sea,图层2,1,2,1,sea", Trigger::Press},
        {"M,LS,图层2,图层2,,0,L|LBD|YS,添加图层样式", Trigger::Press},  // a row's double click: its style
        // The right click on the canvas, taken over on the pointer's way: its
        // press is its last input, a hand after it may come past its last check.
        {"M,RB", Trigger::Move},
        {"M,WHEEL,,-3,Left", Trigger::Press},
        {"M,S,文件,-1,,,,文件", Trigger::Start},
        {"M,S,新建,-1,,,,新建", Trigger::Move},
        // A drag by an offset from where the pointer stands, the New dialog
        // open beside: the learner's hand left the pointer on the canvas.
        {"M,MOVE_DI_POSITION,0,60,40", Trigger::Press, "新建"},
        // The open New dialog's OK, taken over on the pointer's way (its
        // press is the step's last input); the brush settings panel comes up
        // a step before its own, whose step looks for it at once.
        {"M,S_DI,确定,LB,50,50,厘米,新建", Trigger::Move, "新建,笔刷设置"},
        {"M,MOVE_DI_STAY,,40,30", Trigger::Press, "笔刷设置"},  // a press held in the brush settings panel
    };
}

// The fifth lesson, in a scene of its own: the demonstrated steps in the
// editor's pop-ups, a preset of the brush preset picker (open from the
// start, where the step looks for it) and an options-bar button; then the
// value of a floating dialog's box set after the teacher, typed into the
// row the record points at (nothing of it is the History's until the
// dialog is confirmed).
const RECT kValueDialog = {500, 560, 900, 780};
const int kValueBoxTop = 125;  // the dialog's first value row
std::vector<CoverageStep> PopupLessonSteps()
{
    return {
        {"M,M_HUABI,画笔,画笔预设器\\12", Trigger::Press},
        {"M,M_TOP,.\\findpic2\\污点修复画笔工具\\10,LB,,,1", Trigger::Press},
        {"M,MOVE_DI|TS,宽度|640,170," + std::to_string(kValueBoxTop + 11) + ",,,新建", Trigger::Press, "", "Edit", true},
    };
}

// Its scene: the menu bar, the Layers and History panels as in the other
// lessons' scene, the picker with its small-panel sign and one anchor
// preset (seven columns of 32 px cells from 12 px in, the anchor's picture
// 1 px right of and 2 px below its cell's corner), the options-bar
// button with its name, and the floating dialog with its value box. The
// dialog's step measures the editor once it is set: the toolbox's strip at
// the left edge gives the working area's corner, the status bar the canvas
// size.
CoverageScene MakePopupScene()
{
    CoverageScene scene = MakeScene();
    const size_t windows = scene.scenario.find("[windows]");
    scene.scenario.erase(windows);
    WriteTemplateBmp("findpic\\小面板标志1.bmp", 20, 16, 421);
    CreateDirectoryA("findpic\\画笔预设器", nullptr);
    WriteTemplateBmp("findpic\\画笔预设器\\31.bmp", 29, 29, 451);
    CreateDirectoryA("findpic\\污点修复画笔工具", nullptr);
    WriteTemplateBmp("findpic\\污点修复画笔工具\\10.bmp", 20, 16, 452);
    WritePrivateProfileStringA("污点修复画笔工具", "10", "内容识别", ".\\button_name.ini");
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, ".\\button_name.ini");
    scene.scenario += "[windows]\ncount=3\n0=OWL.FrameDrawer,画笔预设,100,100,300,400,3c3c3c\n1=PSFloatC,新建," +
                      PlaceOf(kValueDialog) + ",535353\n2=ToolboxStrip,,0,30,40," + std::to_string(ScreenHeight() - 60) +
                      ",535353,child\n[window1]\nedits=1\nedit0=500\n" + EditPlace(0, 140, kValueBoxTop, 80, 22);
    scene.scenario += std::string("[texts]\ncount=1\n0=130,") + std::to_string(ScreenHeight() - 20) + ",c5c5c5,16," +
                      kFont + ",800 x 600\n";
    scene.dictionary += "0123456789x";
    scene.scenario += "[pictures]\ncount=3\n0=findpic\\小面板标志1.bmp,110,106\n1=findpic\\画笔预设器\\31.bmp,177,330\n"
                      "2=findpic\\污点修复画笔工具\\10.bmp,460,34\n";
    return scene;
}


// ---- The third lesson: the kinds whose controls the guided coverage scenes paint ----
// Its parts, each over the scene of a guided coverage lesson (seed 12, at a
// person's pace) with a History panel of many states added: the steps of
// the kinds a part names, in the order of the lesson they are taken from
// (the part's own, or another whose records point into this scene too).
// Gallery and floating panel: a slider's box of the filter gallery typed
// into, a click and a drag in the floating panel; the toolbox's swatches, a
// pop-up panel's swatch and a gradient preset; a shape of the shape tool's
// pop-up panel; a Character and a Paragraph box typed into; the double click
// in the floating document view and the colour samples on its white face.
using MakeLesson = GeneratedLesson (*)(uint32_t, bool, int, int);
struct PartKind {
    const char* kind;
    Trigger trigger;
    const char* keysTo = nullptr;
    MakeLesson recordsFrom = nullptr;  // null: the part's own lesson
    bool makesNoState = false;         // as CoverageStep's
};
// A picture a part adds to its scene: a marker a demonstration looks for
// that the guided lesson, which only shows the step, needs none of.
struct AddedPicture {
    const char* file;  // below findpic
    unsigned pattern;
    int width, height;
    ScreenPoint at;
};
struct LessonPart {
    const char* name;
    MakeLesson scene;
    std::vector<PartKind> kinds;
    std::vector<AddedPicture> pictures;
    // A bare place the learner clicks before the lesson starts, leaving its
    // window in front, as the guided lesson's steps before leave it ({0, 0}:
    // none).
    ScreenPoint frontAt;
    // The class of a window of the scene the part keeps hidden, or null.
    const char* hidden = nullptr;
};
const uint32_t kPartSeed = 12;

const std::vector<LessonPart>& ThirdLessonParts()
{
    // A single click taken over on the pointer's way: its press is its last
    // input, a hand after it may come past its last check.
    static const std::vector<LessonPart> parts = {
        // The floating panel (220 x 80 at 420, 920) with the markers its
        // click and its drag find it by, the filter gallery closed (the
        // editor's is modal: no panel takes a click while it is open); then
        // the gallery, in front.
        {"floating_panel", GenerateHandOnCoverageLesson,
         {{"M,LB_OWL", Trigger::Move}, {"M,MOVE_DI_OWL", Trigger::Press}},
         {{"面板表标志.bmp", 391, 20, 16, {610, 925}}, {"历史记录画笔标识.bmp", 394, 12, 12, {615, 975}}},
         {},
         "PSFilter_WindowClass"},
        // The picture move drags inside the gallery, from its middle to the
        // picture it shows: nothing the gallery holds is in the History
        // until it is confirmed.
        {"gallery", GenerateHandOnCoverageLesson,
         {{"LB_MOVE_DI", Trigger::Press, "Edit"}, {"M,MOVE_PIC", Trigger::Press, nullptr, nullptr, true}},
         {},
         {100, 860}},
        // The toolbox's swatches lie 20 px apart: the pointer's way to the
        // second is too short to be seen, the hand comes at each one's start.
        {"pickers", GeneratePanelsCoverageLesson,
         {{"M,M_yanse", Trigger::Move}, {"M,RECT_RECT", Trigger::Start}, {"M,JIANBIAN", Trigger::Move}}},
        {"shape", GenerateDialogsCoverageLesson, {{"M,M_JUXING", Trigger::Move}}},
        {"type", GenerateValuesCoverageLesson,
         {{"TEXT_EDIT_PROPER", Trigger::Press, "Edit"}, {"TEXT_EDIT_PROPER_DUAN", Trigger::Press, "Edit"}}},
        // The floating document view comes in front at a press on it: the
        // rewind's keys go to it, the document's window.
        {"view", GenerateClicksCoverageLesson,
         {{"M,LBD", Trigger::Press, "PSViewC"},
          {"M,DRAW_LEAD", Trigger::Press, "PSViewC", GenerateHandOnCoverageLesson},
          {"M,DRAW", Trigger::Press, "PSViewC", GenerateHandOnCoverageLesson}}},
    };
    return parts;
}

GeneratedLesson PartLesson(MakeLesson make) { return make(kPartSeed, false, ScreenWidth(), ScreenHeight()); }

// The part's scene: its lesson's, with the part's pictures added.
LessonScene PartScene(const LessonPart& part)
{
    LessonScene scene = PartLesson(part.scene).scene;
    if (part.hidden) {
        const size_t line = scene.scenario.find(std::string("=") + part.hidden + ",");
        if (line != std::string::npos) scene.scenario.insert(scene.scenario.find('\n', line), ",hidden");
    }
    if (part.pictures.empty()) return scene;
    const std::string key = "[pictures]\ncount=";
    size_t at = scene.scenario.find(key);
    if (at == std::string::npos) {
        scene.scenario += key + "0\n";
        at = scene.scenario.find(key);
    }
    at += key.size();
    const size_t end = scene.scenario.find('\n', at);
    const int count = atoi(scene.scenario.substr(at, end - at).c_str());
    std::string lines = std::to_string(count + (int)part.pictures.size()) + "\n";
    for (size_t i = 0; i < part.pictures.size(); ++i) {
        const AddedPicture& p = part.pictures[i];
        lines += std::to_string(count + (int)i) + "=findpic\\" + p.file + "," + std::to_string(p.at.x) + "," +
                 std::to_string(p.at.y) + "\n";
        scene.templates.push_back({p.file, p.pattern, p.width, p.height});
    }
    scene.scenario.replace(at, end + 1 - at, lines);
    return scene;
}

// A part's steps: for each of its kinds in turn, every step of that kind in
// the lesson its records come from.
std::vector<CoverageStep> PartSteps(const LessonPart& part)
{
    std::vector<CoverageStep> steps;
    for (const PartKind& k : part.kinds)
        for (const GeneratedStep& s : PartLesson(k.recordsFrom ? k.recordsFrom : part.scene).steps)
            if (s.kind == k.kind) steps.push_back({s.record, k.trigger, "", k.keysTo, k.makesNoState});
    return steps;
}

// The kinds of the route tables neither lesson takes over, each with the
// reason: the gap stays plain.
struct NotTakenOver {
    const char* kind;
    const char* reason;
};
const char kLearnerClicks[] = "sends no input: the learner clicks the framed place in both modes, the demonstration waits for it";
const NotTakenOver kNotTakenOver[] = {
    {"M,LB_M", kLearnerClicks},
    {"M,LB_S", kLearnerClicks},
    {"M,LB_LJK", kLearnerClicks},
    {"M,LB_DI", kLearnerClicks},
    {"M,LJ_S", "the learner's own step in a demonstration too: the runner frames the list and its item and sends nothing"},
    {"M,M_LISHI", kLearnerClicks},
    {"M,KONGBAI", kLearnerClicks},
    {"M,YAN_LI", "sends no input: the line's icon is the learner's to click, in a demonstration too"},
    {"M,S_ZHIHUAN", "the map is the learner's to choose in the file dialog, in a demonstration too: the step only points the dialog at the folder"},
    {"M,GZ_BTN", "the learner's own step in a demonstration too: the runner shows the teacher's picture and sends nothing"},
    {"M,2S|S", "sends no input: the submenu's command is the learner's to choose, in a demonstration too"},
    {"M,2S|S|TS", "sends no input: the submenu's command is the learner's to choose, in a demonstration too"},
    {"M,DRAW_MOVE_SPACE", "sends no input: the view's Space drag is a novice lesson's step, passed in any other"},
};

// A record's kind as the generator names it: its type, or "M," and its action.
std::string KindOf(const std::string& record)
{
    const size_t first = record.find(',');
    const std::string type = record.substr(0, first);
    if (type != "M" || first == std::string::npos) return type;
    const size_t second = record.find(',', first + 1);
    return record.substr(0, second);
}

// The lesson LUMORA_FUZZ_TAKEOVER names: "2" the second, "3" the third's
// parts one after the other, "5" the pop-ups', else the first.
std::vector<CoverageStep> LessonSteps(const std::string& which)
{
    if (which == "3") {
        std::vector<CoverageStep> steps;
        for (const LessonPart& part : ThirdLessonParts())
            for (const CoverageStep& s : PartSteps(part)) steps.push_back(s);
        return steps;
    }
    return which == "2" ? SecondLessonSteps() : which == "5" ? PopupLessonSteps() : CoverageSteps();
}

// ---- The fourth lesson (LUMORA_FUZZ_TAKEOVER=4) ----
// The kinds whose windows the test's own scene does not paint, each taken
// over in the scene of the guided coverage lesson that holds it, over that
// lesson's own records: the dialog's fields and drags; the Layers panel's
// masks, group and buttons; the options bar's field and menu button, the
// panel's opacity field and blend list. Each taken-over step comes after
// the menu steps that open what it works in, and before the record it
// reads after it; those are left to the demonstration.
const uint32_t kGuidedCoverageSeed = 12;  // the guided coverage run's scenes
const size_t kMostOpeners = 2;            // a menu's title and its item

// One run of the fourth lesson: steps over a guided coverage lesson's scene.
struct TakeoverPart {
    std::vector<CoverageStep> steps;
    GeneratedLesson lesson;
};

struct GuidedScenePart {
    GeneratedLesson (*make)(uint32_t, bool, int, int);
    std::vector<std::string> taken;
};

// The box a kind types its value into, besides the main window.
const char* TypedInto(const std::string& kind)
{
    for (const char* typing : {"M,RECT_E", "M,RECT_TC_E", "M,DIALOG_EDIT", "M,DIALOG_EDIT_2", "M,MOVE_DI|TS"})
        if (kind == typing) return "Edit";
    return nullptr;
}

// The kind needs the record after it: the opacity's value is the next
// record's, the list and the menu it opens are chosen from by the next.
bool NeedsTheNextRecord(const std::string& kind)
{
    return kind == "M,RECT_TC_E" || kind == "M,RECT_TC_S" || kind == "M,RECT_MENU";
}

TakeoverPart PartOver(const GuidedScenePart& scene)
{
    TakeoverPart part;
    part.lesson = scene.make(kGuidedCoverageSeed, false, ScreenWidth(), ScreenHeight());
    const std::vector<GeneratedStep> all = part.lesson.steps;
    std::vector<bool> kept(all.size(), false), taken(all.size(), false), passed(all.size(), false),
        afterField(all.size(), false);
    for (size_t i = 0; i < all.size(); ++i) {
        if (std::find(scene.taken.begin(), scene.taken.end(), all[i].kind) == scene.taken.end()) continue;
        taken[i] = kept[i] = true;
        for (size_t back = 1; back <= kMostOpeners && back <= i && all[i - back].kind == "M,S"; ++back) kept[i - back] = true;
        if (NeedsTheNextRecord(all[i].kind) && i + 1 < all.size()) kept[i + 1] = true;
        // The options bar's menu step chooses the entry itself: the runner passes its record over.
        if (all[i].kind == "M,RECT_MENU" && i + 1 < all.size()) passed[i + 1] = true;
        // The Layers panel's opacity field keeps the keyboard after its
        // Enter: the shortcut after it goes there (left open here).
        if (all[i].kind == "M,RECT_TC_E" && i + 1 < all.size()) afterField[i + 1] = true;
    }
    part.lesson.steps.clear();
    for (size_t i = 0; i < all.size(); ++i) {
        if (!kept[i]) continue;
        part.lesson.steps.push_back(all[i]);
        CoverageStep step{all[i].record, taken[i] ? Trigger::Press : passed[i] ? Trigger::PassedOver : Trigger::Free};
        if (taken[i]) step.keysTo = TypedInto(all[i].kind);
        if (afterField[i]) step.keysTo = "Edit";
        part.steps.push_back(step);
    }
    return part;
}

std::vector<TakeoverPart> FourthLessonParts()
{
    const GuidedScenePart scenes[] = {
        {GenerateCoverageLesson, {"M,DIALOG_EDIT", "M,DIALOG_EDIT_2", "M,MOVE_LA_C"}},
        {GenerateLayersCoverageLesson,
         {"M,MOVE_LA_MB", "M,MOVE_LA_MB_ALT", "M,MOVE_LA_IN_GROUP", "M,MOVE_LA_C_MASK", "M,MOVE_LA_C_GROUP",
          "M,MOVE_LA_D"}},
        {GenerateDialogsCoverageLesson, {"M,RECT_E", "M,RECT_TC_E", "M,RECT_TC_S", "M,RECT_MENU"}},
        {GenerateCanvasCoverageLesson, {"M,MOVE_DI", "M,MOVE_DI_LEAD"}},
    };
    std::vector<TakeoverPart> parts;
    for (const GuidedScenePart& scene : scenes) parts.push_back(PartOver(scene));
    return parts;
}

// ---- The fifth lesson's material parts (after its pop-ups) ----
// The steps that bring content into a document, each over the scene of the
// guided coverage lesson that holds it: the layer dragged onto the other
// document's tab (the two-key drags' scene, where it is the lesson's last
// step: the drag ends the demonstration, the steps after it are guided);
// the material picture placed from Explorer (the pop-ups' scene, which
// places it through the Place dialog, with Explorer on the material folder
// added: WithMaterialExplorer), taken over once the picture's drag out of
// Explorer's list has started.
std::vector<TakeoverPart> MaterialParts()
{
    const GuidedScenePart scenes[] = {
        {GenerateTwoKeyDragsCoverageLesson, {"M,S_DRAG"}},
        {GeneratePopupsCoverageLesson, {"M,S_INSERT"}},
    };
    std::vector<TakeoverPart> parts;
    for (const GuidedScenePart& scene : scenes) parts.push_back(PartOver(scene));
    return parts;
}

// The part places its material from Explorer.
bool PlacesFromExplorer(const TakeoverPart& part)
{
    for (const GeneratedStep& s : part.lesson.steps)
        if (s.kind == "M,S_INSERT") return true;
    return false;
}

// The scenario with the stand-in's Explorer window on the material folder
// (the picture selected) as its next window.
std::string WithMaterialExplorer(std::string scenario, const std::string& folder, const std::string& picture)
{
    const std::string key = "[windows]\ncount=";
    size_t at = scenario.find(key);
    if (at == std::string::npos) {
        scenario += key + "0\n";
        at = scenario.find(key);
    }
    at += key.size();
    const size_t end = scenario.find('\n', at);
    const int index = atoi(scenario.substr(at, end - at).c_str());
    scenario.replace(at, end + 1 - at, std::to_string(index + 1) + "\n" + ExplorerWindowLine(index));
    return scenario + ExplorerWindowSection(index, folder, picture);
}

// A guided coverage lesson's scenario as the takeover run needs it: the
// editor's input logged with its times, and the History panel of many
// states in place of the scene's own (if any).
std::string TakeoverScenario(std::string scenario, int historyHeight)
{
    const std::string main = "[main]\n";
    const size_t at = scenario.find(main);
    if (at != std::string::npos) scenario.insert(at + main.size(), "logtimes=1\n");
    const size_t history = scenario.find("[history]\n");
    if (history != std::string::npos) {
        const size_t next = scenario.find("\n[", history);
        scenario.erase(history, next == std::string::npos ? std::string::npos : next + 1 - history);
    }
    return scenario + HistorySection(historyHeight);
}

// An editor log line's tick (logtimes=1: " @<tick>" at its end), or 0.
DWORD LineTick(const std::string& line)
{
    const size_t at = line.rfind(" @");
    return at == std::string::npos ? 0 : (DWORD)strtoul(line.c_str() + at + 2, nullptr, 10);
}

// Input the editor got: a press, a wheel notch or a key down, or a drag
// out of its Explorer window's list (whose press it logs as that).
bool IsInput(const std::string& line)
{
    static const char* kinds[] = {"lbuttondown ", "rbuttondown ", "lbuttondblclk ", "mousewheel ", "keydown ",
                                  "explorer drag "};
    for (const char* k : kinds)
        if (line.compare(0, strlen(k), k) == 0) return true;
    return false;
}

// The rewind's own keys: Ctrl+Alt+Z, then Ctrl+D.
bool IsRewindKey(const std::string& line)
{
    int vk = 0;
    return sscanf(line.c_str(), "keydown %d", &vk) == 1 && (vk == VK_CONTROL || vk == VK_MENU || vk == 'Z' || vk == 'D');
}

class DemoTakeoverCoverage : public PictureClickScene {
protected:
    static void SetUpTestSuite()
    {
        PictureClickScene::SetUpTestSuite();
        UseSlotFolder();
        WriteLayerRowTemplates();
        WriteTemplateBmp("findpic\\小工具栏左边标识0.bmp", 20, 16, 361);
        WriteTemplateBmp("findpic\\渐变按钮.bmp", 24, 20, 371);
        WriteTemplateBmp("findpic\\小面板标志1.bmp", 20, 16, 421);
        // Dark: text recognition over the Layers panel reads no part of it.
        WriteTemplateBmp("findpic\\被选中图层状态.bmp", 30, 16, 71, 0x3f3f3f);
        WriteTemplateBmp("findpic\\0.bmp", 24, 24, 72);
    }
    void SetUp() override
    {
        PictureClickScene::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        MakeShortcutHint();
        messageAnswer_ = 2;
    }

    // One step as the test follows it.
    struct Followed {
        int number = 0;
        DWORD startedAt = 0;
        size_t editorFrom = 0;    // the editor's log lines when it started
        POINT pointerFrom = {0, 0};
        bool takenOver = false;   // the learner's move was made
        DWORD takenOverAt = 0;
        POINT learnerAt = {-1, -1};  // where the learner's move took the pointer
        bool rewound = false;     // its rewind was logged
        bool rerun = false;       // and its rerun has started
        size_t rerunFrom = 0;     // the editor's log lines then
        bool ended = false;
    };

    std::string failure_;
    int failedStep_ = 0;
    bool Fail(int step, const std::string& what)
    {
        if (failure_.empty()) {
            failure_ = what;
            failedStep_ = step;
        }
        return false;
    }

    // The editor's log lines from `from` on.
    std::vector<std::string> EditorLinesFrom(size_t from) const
    {
        const std::vector<std::string> all = editor_.LogLines();
        return from < all.size() ? std::vector<std::string>(all.begin() + from, all.end()) : std::vector<std::string>();
    }

    // The editor's windows the step works in up, the others the test
    // handles hidden (what the steps before opened is left as it is).
    static void ShowTheStepsWindows(const CoverageStep& step)
    {
        const std::string up = std::string(",") + step.windowsUp + ",";
        for (const ShownWindow& shown : kShownByTheTest) {
            HWND wnd = FindWindowA(shown.cls, shown.title);
            if (!wnd) continue;
            const bool wanted = up.find(std::string(",") + shown.name + ",") != std::string::npos;
            if (wanted == (IsWindowVisible(wnd) != FALSE)) continue;
            // Above the editor's main window, as its panels stand, not
            // activated; asked without a wait, so that the test follows the
            // step while the editor's thread is busy.
            if (wanted)
                SetWindowPos(wnd, HWND_TOP, 0, 0, 0, 0,
                             SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_ASYNCWINDOWPOS);
            else
                ShowWindowAsync(wnd, SW_HIDE);
        }
    }

    // The learner's move: somewhere the pointer is not, away from the scene's controls.
    void TakeOver(Followed& step)
    {
        POINT now;
        GetCursorPos(&now);
        const int x = now.x > ScreenWidth() / 2 ? ScreenWidth() / 3 : ScreenWidth() / 2 + 40;
        int y = ScreenHeight() / 2 + 40 * (step.number % 5);
        // Never the point of the learner's move before (a part's first step
        // after another's): the guide's hook takes a report there for Wine's
        // late echo of that move, not a new one.
        if (x == learnerLastAt_.x && y == learnerLastAt_.y) y += 20;
        learnerLastAt_ = {x, y};
        step.takenOverAt = GetTickCount();
        step.learnerAt = {x, y};
        LearnerInput("mousemove " + std::to_string(x) + " " + std::to_string(y));
        step.takenOver = true;
    }

    // Nothing of the step reached the editor after the hand-over but the
    // rewind's keys and the release of a button it held. The rewind ends
    // with Ctrl+D: what follows it is the rerun's (its keys may come before
    // the test reads the rerun's start). A step's end read late (under load,
    // seconds after it) may come with the next steps' input logged: input
    // after endedBy (a tick, 0: none) is theirs.
    bool QuietSinceHandOver(const Followed& step, DWORD endedBy = 0)
    {
        const std::vector<std::string> lines = EditorLinesFrom(step.editorFrom);
        // A button the demonstration held let go where the learner's hand
        // took the pointer (at once after the move, maybe within the grace)
        // would end a drag there. A click's own release, a few hundredths of
        // a second after its press, is no button held: under Wine the
        // learner's move that comes with it sets where it lands.
        const std::string learnerUp =
            "lbuttonup " + std::to_string(step.learnerAt.x) + " " + std::to_string(step.learnerAt.y) + " ";
        DWORD pressedAt = 0;
        for (const std::string& line : lines) {
            if (line.compare(0, 12, "lbuttondown ") == 0) pressedAt = LineTick(line);
            if (line.compare(0, learnerUp.size(), learnerUp) == 0 && LineTick(line) - pressedAt > kClickReleaseMs)
                return Fail(step.number, "the editor got \"" + line + "\": a button the step held was let go where the learner took the pointer");
        }
        for (const std::string& line : lines) {
            const DWORD tick = LineTick(line);
            if (endedBy && tick && (LONG)(tick - endedBy) > 0) break;
            if (!tick || (LONG)(tick - (step.takenOverAt + kHandOverGraceMs)) < 0) continue;
            int vk = 0;
            if (sscanf(line.c_str(), "keydown %d", &vk) == 1 && vk == 'D') break;
            if (IsInput(line) && !IsRewindKey(line))
                return Fail(step.number, "the editor got \"" + line + "\" after the step was handed over, before its rerun");
        }
        return true;
    }

    // A tick by which the step surely ended, from its tail's line ("step n
    // took t ms"; 0 without one): its clock started before the test read its
    // start, and its last input may reach the editor's log a moment after
    // its end.
    static DWORD EndedBy(const Followed& step, const std::string& line)
    {
        int number = 0, took = 0;
        const size_t at = line.find("]step ");
        if (at == std::string::npos || sscanf(line.c_str() + at + 1, "step %d took %d ms", &number, &took) != 2)
            return 0;
        return step.startedAt + (DWORD)took + kHandOverGraceMs;
    }

    // The editor got a press or key, or a menu's command, from `from` on.
    bool EditorGotWorkSince(size_t from) const
    {
        for (const std::string& line : EditorLinesFrom(from))
            if (IsInput(line) || (line.compare(0, 5, "menu ") == 0 && isdigit((unsigned char)line[5]))) return true;
        return false;
    }

    bool OnStepEnd(const Followed& step, const CoverageStep& kind, const std::string& line)
    {
        if (kind.trigger == Trigger::PassedOver)
            return step.takenOver ? Fail(step.number, "a step the runner passes over was taken over") : true;
        // A step left to the demonstration is held to the rest.
        const bool free = kind.trigger == Trigger::Free;
        if (free && step.takenOver) return Fail(step.number, "a step left to the demonstration was taken over");
        if (!free && !step.takenOver) return Fail(step.number, "the step ended before the learner could take it over");
        if (!free && !step.rewound && kind.trigger != Trigger::Quiet)
            return Fail(step.number, "the step went on to its end after the learner took it over");
        if (!free && !step.rewound && !QuietSinceHandOver(step, EndedBy(step, line))) return false;
        // Every kind runs again after its rewind.
        if (step.rewound && !step.rerun && kind.trigger != Trigger::Quiet)
            return Fail(step.number, "the step went on to its end after its rewind, without running again");
        if (step.rerun && kind.trigger != Trigger::Quiet && !EditorGotWorkSince(step.rerunFrom))
            return Fail(step.number, "the step's rerun sent the editor nothing: it did not do the step again");
        if (line.empty()) return true;  // ended by the next step's start: its input may be held now
        const std::string held = HeldInput();
        // The tail's line may be read a while late: once the next step has
        // started (its start is logged before its first input) what is held
        // may be that step's.
        const std::string next = "]step " + std::to_string(step.number + 1) + " runs:";
        if (!held.empty() && ClientLogSince(logStart_).find(next) == std::string::npos)
            return Fail(step.number, held + " held at the step's end");
        int number = 0, took = 0, paused = 0, learner = 0, own = 0;
        const size_t at = line.find("]step ");
        if (at == std::string::npos ||
            sscanf(line.c_str() + at + 1,
                   "step %d took %d ms: paused %d ms (the learner's time %d ms), the runner's own cost %d ms", &number,
                   &took, &paused, &learner, &own) != 5)
            return Fail(step.number, "the step's tail logged no pauses and cost: " + line);
        if (own > kOwnCostLimitMs) return Fail(step.number, "the runner's own cost in the step is " + std::to_string(own) + " ms");
        const long long seen = (long long)(GetTickCount() - step.startedAt);
        if (seen > (long long)paused + learner + kOwnCostLimitMs)
            return Fail(step.number, "the step ran " + std::to_string(seen) + " ms, beyond its pauses (" +
                                         std::to_string(paused) + " ms) and 20 s");
        return true;
    }

    // The scene of a guided coverage lesson: its templates, its gradient
    // preset's name and the teacher's screenshots of `steps` written as its
    // own run writes them, the editor's log lines timed and a History panel
    // of many states `historyHeight` high at the screen's bottom right.
    CoverageScene GeneratedScene(const LessonScene& generated, int historyHeight,
                                 const std::vector<GeneratedStep>& steps = {})
    {
        WriteSceneTemplates(generated);
        if (generated.gradientPreset) {
            WritePrivateProfileStringA("渐变工具2", std::to_string(generated.gradientPreset).c_str(),
                                       generated.gradientPresetName.c_str(), ".\\button_name.ini");
            WritePrivateProfileStringA(nullptr, nullptr, nullptr, ".\\button_name.ini");
        }
        for (const GeneratedStep& s : steps)
            if (!s.teacherPicture.empty()) WriteTeacherScreenshot(runner_.screenshot_dir.GetString() + s.teacherPicture);
        CoverageScene scene;
        scene.panelLeft = generated.panelLeft;
        scene.panelTop = generated.panelTop;
        scene.scenario = TakeoverScenario(generated.scenario, historyHeight);
        scene.dictionary = generated.dictionary;
        if (!generated.materialFile.empty()) scene.materialFile = generated.materialFile;
        return scene;
    }

    // Runs the lesson, in a generated scene (a part of the third lesson, its
    // windows left as its steps leave them), in the one given, or in the
    // test's own; true when every property held (failure_ says which did not).
    bool RunCoverage(const std::vector<CoverageStep>& steps, const LessonScene* generated = nullptr,
                     const CoverageScene* own = nullptr)
    {
        // Low, below the panels the guided coverage scenes paint at the
        // lower right (the Character panel's).
        const CoverageScene scene = generated ? GeneratedScene(*generated, 100) : own ? *own : MakeScene();
        ownScene_ = generated == nullptr;
        // A part's lesson enters the loop at its head, as each step of a
        // lesson, whose clock starts there: its first step's tail logs its
        // time too (a part may be of one step).
        const bool atHead = !ownScene_ || enterAtHead_;
        loop_entry_ = atHead ? RunnerState::StepLoopTest : RunnerState::RedoStep;
        if (atHead) runner_.first_pass = 0;
        if (!UseDictionary(scene.dictionary.c_str())) return Fail(0, "the dictionary could not be made");
        // Light text is read with dictionary 1, dark with 0: the same here.
        if (SetDict(1, DictionaryPath().c_str()) != 1) return Fail(0, "the dictionary could not be set");
        // Save As goes to the course's material folder.
        UseCourseMaterial(folder_ + "\\data", "课程A", scene.materialFile.c_str());
        // The Open flow goes through the Open dialog, its folder typed (and
        // a placing through the Place dialog, unless it is from Explorer).
        DeleteFileA(kOpenPicMarker);
        if (!placeFromExplorer_) WritePrivateProfileStringA("open_pic", "open_pic", "1", kOpenPicMarker);
        g_OpenDlgLocated = 0;
        UseLayersPanelGeometry(scene.panelLeft, scene.panelTop);
        g_ContextMenuOpened = 0;
        g_ListJustOpened = 0;
        g_PanelTab = 0;
        g_PaintOnMask = -1;
        g_RollbackWatcherPaused = 0;
        g_DocumentList = CFileInfoArray();
        g_SelectedLayers = CLayerInfoArray();
        runner_.highlight_rect_text = "";
        runner_.handed_to_learner = -1;
        if (!StartEditor("takeover_coverage", scene.scenario)) return Fail(0, "the stand-in editor did not start");
        std::vector<std::string> records;
        for (const CoverageStep& s : steps) records.push_back(s.record);
        if (frontAt_.x || frontAt_.y) {
            const std::string press = "lbuttondown " + std::to_string(frontAt_.x) + " " + std::to_string(frontAt_.y) + " ";
            LearnerInput("mousemove " + std::to_string(frontAt_.x) + " " + std::to_string(frontAt_.y) + " click 1");
            if (!PumpClassLibraryUntil([&] { return EditorLog().find(press) != std::string::npos; }, 10000))
                return Fail(0, "the learner's click at " + press.substr(12) + "did not reach the editor");
        }
        WriteLesson(records);
        Demonstrate();
        messages_.clear();
        editor_.ClearLog();
        logStart_ = ClientLogSize();
        StartLessonAt(0);

        Followed current;
        std::vector<std::pair<size_t, int>> stepStarts;  // editor log line -> step
        int undoneRewinds = 0;
        bool carried = false;  // the step before ended with its takeover not yet seen
        std::streamoff read = logStart_;
        std::string pending;
        // Where the pointer stood at the poll before: a step's start is read
        // a poll late, when its pointer may have set off already (under load,
        // most of the way), so its travel is measured from there.
        POINT polledBefore;
        GetCursorPos(&polledBefore);
        const auto follow = [&]() -> bool {
            POINT polledNow;
            GetCursorPos(&polledNow);
            const std::string fresh = ClientLogSince(read);
            read += (std::streamoff)fresh.size();
            pending += fresh;
            size_t nl;
            while ((nl = pending.find('\n')) != std::string::npos) {
                const std::string line = pending.substr(0, nl);
                pending.erase(0, nl + 1);
                int rewound = 0;
                char how[16] = "";
                const size_t demo = line.find("]demonstration of step ");
                if (demo != std::string::npos &&
                    sscanf(line.c_str() + demo + 1, "demonstration of step %d rewound (%15[a-z ]", &rewound, how) == 2) {
                    // A step that sends nothing may end before it checks for a
                    // takeover: the next step's first check then hands over,
                    // with nothing of its own done yet.
                    if (rewound == current.number && !current.takenOver && carried && !strncmp(how, "nothing", 7)) {
                        carried = false;
                        continue;
                    }
                    if (rewound != current.number || !current.takenOver)
                        return !Fail(current.number, "step " + std::to_string(rewound) +
                                                         " was rewound while the learner had not taken it over");
                    current.rewound = true;
                    if (!strncmp(how, "undone", 6) && steps[current.number - 1].makesNoState)
                        return !Fail(current.number, "the rewind stepped the History back, though the step makes no state");
                    if (!strncmp(how, "undone", 6)) ++undoneRewinds;
                    continue;
                }
                if (StepNumberOf(line, "took") == current.number && current.number && !current.ended) {
                    current.ended = true;
                    if (!OnStepEnd(current, steps[current.number - 1], line)) return true;
                    carried = !current.rewound;
                    continue;
                }
                const int n = StepNumberOf(line, "runs:");
                if (!n) continue;
                if (n == current.number && current.rewound && !current.rerun) {
                    if (!QuietSinceHandOver(current)) return true;
                    current.rerun = true;
                    current.rerunFrom = editor_.LogLines().size();
                    // What the learner sees as a rerun starts: the menu the
                    // step opened closed, its bubble and frame gone.
                    if (n == 1) SaveScreenshot(shotName_, WholeScreen());
                    continue;
                }
                if (n == current.number) continue;
                // A step may hand the lesson on without its tail (a menu's
                // title to its item): it is held to the rest.
                if (current.number && !current.ended) {
                    current.ended = true;
                    if (!OnStepEnd(current, steps[current.number - 1], "")) return true;
                    carried = !current.rewound;
                }
                current = Followed();
                current.number = n;
                current.startedAt = GetTickCount();
                current.editorFrom = editor_.LogLines().size();
                if (n <= (int)steps.size() && ownScene_) ShowTheStepsWindows(steps[n - 1]);
                current.pointerFrom = polledBefore;
                stepStarts.push_back({current.editorFrom, n});
                // A step that finds nothing may be over within a few
                // hundredths of a second: the learner's hand comes at its
                // start, before the lines after it are read.
                if (n <= (int)steps.size() &&
                    (steps[n - 1].trigger == Trigger::Quiet || steps[n - 1].trigger == Trigger::Start))
                    TakeOver(current);
            }
            polledBefore = polledNow;
            if (done_) return true;
            if (current.number <= 0 || current.number > (int)steps.size()) return false;
            if (GetTickCount() - current.startedAt > kStepBoundMs)
                return !Fail(current.number, "the step did not end within 150 s");
            if (!current.takenOver) {
                const Trigger trigger = steps[current.number - 1].trigger;
                bool due = false;
                if (trigger == Trigger::Press)
                    for (const std::string& l : EditorLinesFrom(current.editorFrom)) due = due || IsInput(l);
                POINT now;
                GetCursorPos(&now);
                if (trigger == Trigger::Move)
                    due = abs(now.x - current.pointerFrom.x) + abs(now.y - current.pointerFrom.y) > 20;
                if (due) TakeOver(current);
            }
            return false;
        };
        if (!PumpClassLibraryUntil(follow, 600000) && failure_.empty())
            return Fail(current.number, "the lesson did not end within 600 s");
        if (!failure_.empty()) return false;
        if (!Finished(60000)) return Fail(current.number, "the runner's thread did not end");
        if (end_ != RunnerState::LessonEnd)
            return Fail(current.number, std::string("the loop ended at ") + RunnerStateName(end_));
        if (!current.ended) return Fail(current.number, "the last step's tail logged no time");
        size_t last = steps.size();  // the last step that runs
        while (last > 1 && steps[last - 1].trigger == Trigger::PassedOver) --last;
        if (current.number != (int)last) return Fail(current.number, "the lesson ended before its last step");
        messages_.clear();
        if (::LessonEnd(runner_) != RunnerState::Finished) return Fail(0, "the lesson end did not finish");
        if (messages_.size() != 1 || messages_[0].find("引导部分结束") == std::string::npos)
            return Fail(0, "the lesson end showed no end message");

        // The editor's log as a whole: the History panel went back one state
        // per undoing rewind, each undo reaching the editor's main window with
        // only Ctrl and Alt held, and every key went to the editor's main
        // window.
        const std::vector<std::string> log = editor_.LogLines();
        int states = 0, selected = kHistoryStates - 1;
        for (size_t i = 0; i < log.size(); ++i) {
            int step = 0;
            for (const auto& start : stepStarts)
                if (start.first <= i) step = start.second;
            int state = 0;
            if (sscanf(log[i].c_str(), "history %d", &state) == 1) {
                ++states;
                if (state != selected - 1)
                    return Fail(step, "the History panel went from state " + std::to_string(selected) + " to " +
                                          std::to_string(state) + ", not one state back");
                selected = state;
            }
            char undoneIn[64] = "", held[64] = "";
            if (sscanf(log[i].c_str(), "undo %63s held %63s", undoneIn, held) == 2 &&
                (strcmp(undoneIn, "Photoshop") != 0 || strcmp(held, "ctrl+alt") != 0))
                return Fail(step, std::string("the rewind's undo went to the editor's ") + undoneIn + " with " + held +
                                      " held, not to its main window with only Ctrl and Alt");
            int vk = 0;
            char window[64] = "";
            const char* box = step >= 1 ? steps[step - 1].keysTo : nullptr;
            if (sscanf(log[i].c_str(), "keydown %d %63s", &vk, window) == 2 && strcmp(window, "Photoshop") != 0 &&
                !(box && strcmp(window, box) == 0))
                return Fail(step, "key " + std::to_string(vk) + " went to the editor's " + window +
                                      ", a window the step does not name");
        }
        if (states != undoneRewinds)
            return Fail(0, std::to_string(undoneRewinds) + " rewinds undid the step's work, the History panel went back " +
                               std::to_string(states) + " states");
        printf("takeover coverage: %d steps, each taken over once; %d rewinds undid the step's work\n",
               (int)steps.size(), undoneRewinds);
        return true;
    }

    // Runs the lesson (a part of one, named) and reports a failure with the
    // logs; the guide and the editor stopped after it.
    bool RunAndReport(const std::vector<CoverageStep>& steps, const LessonScene* scene, const std::string& part,
                      const CoverageScene* own = nullptr)
    {
        const bool passed = RunCoverage(steps, scene, own);
        if (!passed) {
            const std::string record =
                failedStep_ > 0 && failedStep_ <= (int)steps.size() ? steps[failedStep_ - 1].record : std::string();
            ADD_FAILURE() << (part.empty() ? "" : "part " + part + ", ") << "step " << failedStep_ << " (" << record
                          << "): " << failure_ << "\nthe client's log:\n" << ClientLogSince(logStart_).substr(0, 20000)
                          << "\nthe editor's log:\n" << EditorLog();
        }
        if (!done_) {
            RequestGuideStop();
            PumpClassLibraryUntil([&] { return done_.load(); }, 60000);
            ResetGuideStop();
        }
        LearnerInput("keyup shift keyup ctrl keyup alt keyup space mouseup 1");
        editor_.Stop();
        DeleteFileA(kOpenPicMarker);
        return passed;
    }

    std::streamoff logStart_ = 0;
    // The scene is the test's own: it shows and hides the windows the steps name.
    bool ownScene_ = true;
    std::string shotName_ = "takeover_coverage_first_rerun";
    ScreenPoint frontAt_;  // the learner's click before the lesson starts ({0, 0}: none)
    // A part of one step in a scene of the test's own enters the loop at its
    // head too, where its clock starts.
    bool enterAtHead_ = false;
    bool placeFromExplorer_ = false;  // no marker sends the placing to the Place dialog
    POINT learnerLastAt_ = {-1, -1};   // where the learner's last move took the pointer

    // The fifth lesson's material parts, one after the other. Explorer,
    // asked to show the material folder, shows the stand-in's window on it.
    void RunMaterialParts()
    {
        enterAtHead_ = true;
        RunnerServices services = GetRunnerServices();
        services.openExplorer = [](const CString&) {
            if (HWND explorer = FindWindowA("CabinetWClass", "素材")) ShowWindow(explorer, SW_SHOWNOACTIVATE);
        };
        SetRunnerServices(services);
        WriteTemplateBmp(std::string("findpic\\") + kSelectedFileSign + ".bmp", 20, 20, 73);
        const std::vector<TakeoverPart> parts = MaterialParts();
        for (const TakeoverPart& part : parts) {
            const std::string number = std::to_string(&part - &parts[0] + 1);
            CoverageScene scene = GeneratedScene(part.lesson.scene, 300, part.lesson.steps);
            placeFromExplorer_ = PlacesFromExplorer(part);
            if (placeFromExplorer_) {
                const std::string folder = UseCourseMaterial(folder_ + "\\data", "课程A", scene.materialFile.c_str());
                scene.scenario = WithMaterialExplorer(scene.scenario, folder, scene.materialFile);
            }
            shotName_ = "takeover_coverage5_material" + number + "_first_rerun";
            if (!RunAndReport(part.steps, nullptr, "material part " + number, &scene)) break;
            if (!placeFromExplorer_) continue;
            // A drop the rewind stepped back placed nothing in the end: the
            // document holds the picture once.
            int copies = 0;
            for (const std::string& line : editor_.LogLines())
                copies += line.compare(0, 14, "explorer open ") == 0 ? 1 : line.compare(0, 14, "explorer undo ") == 0 ? -1 : 0;
            EXPECT_EQ(1, copies) << "part " << number << ": the document holds the picture " << copies
                                 << " times:\n" << EditorLog();
        }
        placeFromExplorer_ = false;
        enterAtHead_ = false;
    }
};

}  // namespace takeover_coverage

using takeover_coverage::DemoTakeoverCoverage;

TEST_F(DemoTakeoverCoverage, EveryStepTakenOverIsRewoundAndRunsToTheLessonEnd)
{
    using namespace takeover_coverage;
    const std::string which = Env("LUMORA_FUZZ_TAKEOVER");
    if (which.empty()) GTEST_SKIP() << "LUMORA_FUZZ_TAKEOVER=1 runs the takeover coverage";
    if (which == "4") {
        // Over the guided coverage lessons' scenes, their windows shown and
        // hidden as the steps name them, like the test's own.
        const std::vector<TakeoverPart> parts = FourthLessonParts();
        for (const TakeoverPart& part : parts) {
            const CoverageScene scene = GeneratedScene(part.lesson.scene, 300, part.lesson.steps);
            shotName_ = "takeover_coverage4_" + std::to_string(&part - &parts[0] + 1) + "_first_rerun";
            if (!RunAndReport(part.steps, nullptr, "", &scene)) break;
        }
        return;
    }
    if (which != "3") {
        const CoverageScene popups = which == "5" ? MakePopupScene() : CoverageScene();
        const bool passed = RunAndReport(LessonSteps(which), nullptr, "", which == "5" ? &popups : nullptr);
        if (which == "5" && passed) RunMaterialParts();  // then the material parts, each in its scene
        return;
    }
    for (const LessonPart& part : ThirdLessonParts()) {
        const LessonScene scene = PartScene(part);
        shotName_ = std::string("takeover_coverage3_") + part.name + "_first_rerun";
        frontAt_ = part.frontAt;
        if (!RunAndReport(PartSteps(part), &scene, part.name)) break;
    }
}

// Every kind of the route tables is taken over in a step of the lessons
// that sends input (not one that finds nothing or that the runner passes
// over), or listed with the reason it is not yet (never both).
TEST(DemoTakeoverKinds, EveryKindIsTakenOverOrListedWhyNot)
{
    using namespace takeover_coverage;
    std::vector<std::string> taken;
    for (const char* which : {"1", "2", "3", "5"})
        for (const CoverageStep& step : LessonSteps(which))
            if (step.trigger != Trigger::Quiet && step.trigger != Trigger::PassedOver) taken.push_back(KindOf(step.record));
    std::vector<TakeoverPart> parts = FourthLessonParts();
    for (const TakeoverPart& part : MaterialParts()) parts.push_back(part);
    for (const TakeoverPart& part : parts)
        for (const CoverageStep& step : part.steps)
            if (step.trigger != Trigger::Quiet && step.trigger != Trigger::PassedOver && step.trigger != Trigger::Free)
                taken.push_back(KindOf(step.record));
    for (const std::string& kind : GeneratedKinds()) {
        const bool isTaken = std::find(taken.begin(), taken.end(), kind) != taken.end();
        const NotTakenOver* listed = nullptr;
        for (const NotTakenOver& n : kNotTakenOver)
            if (kind == n.kind) listed = &n;
        EXPECT_TRUE(isTaken || listed) << kind << ": neither taken over nor listed";
        EXPECT_FALSE(isTaken && listed) << kind << ": taken over, yet listed (" << listed->reason << ")";
        if (listed) printf("takeover coverage: %s is not taken over: %s\n", kind.c_str(), listed->reason);
    }
    for (const NotTakenOver& n : kNotTakenOver)
        EXPECT_NE(GeneratedKinds().end(), std::find(GeneratedKinds().begin(), GeneratedKinds().end(), n.kind))
            << n.kind << " is listed but no kind of the generator's";
}
