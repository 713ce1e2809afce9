#include "lesson_generator.h"

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <functional>

namespace {

// The two documents' tabs of the drag into another document, and the
// pictures of their strip the step looks for.
const char kTabNames[] = "海报.psd|海滩.psd";
const char kTabLayer[] = "图层 1";
const int kTabTop = 58, kTabWidth = 200, kTabHeight = 30;
const SceneTemplate kTabTemplates[] = {
    {"2.bmp", 75}, {"2_1.bmp", 76}, {"关闭按钮活动.bmp", 77}, {"关闭按钮非活动.bmp", 78}};

const char kFont[] = "WenQuanYi Micro Hei";
// The scene's dialog: its title is the menu item that opens it (one no
// menu of the pool holds, appended to the first menu), its size room for
// the places the dialog-confirm step reads in it, "确定" at its top right.
const char kDialogOpener[] = "图像大小";
const char kDialogOk[] = "确定";
// The dialog's fields (client coordinates, a one-pixel border) under the
// points a type-3 DIALOG_EDIT reads, (90, 53) and (210, 53) from its corner,
// and those DIALOG_EDIT_2 tool 79 reads, (80, 90) and (136, 183).
const char kDialogFields[] = "[window0]\nedits=4\nedit0=\neditat0=60,42,60,22\nedit1=\neditat1=180,42,60,22\n"
                             "edit2=\neditat2=50,79,60,22\nedit3=\neditat3=106,172,60,22\n";
// The editor's context menu at a right click on the canvas.
const char kContextMenu[] = "复制图层|删除图层";
const int kDialogWidth = 360, kDialogHeight = 200;
const int kDialogOkX = 290, kDialogOkY = 20;
// The brush panel of the value-box steps (a dialog of the editor's look,
// below the Layers panel): its sign picture, which the steps find it by, and
// its boxes of 大小 and 硬度 (client coordinates, a one-pixel border) in the
// bands the steps read them in.
const char kBrushPanelTitle[] = "画笔";
const char kBrushPanelSign[] = "小面板标志1.bmp";
const unsigned kBrushPanelSignPattern = 421;
const int kBrushPanelWidth = 280, kBrushPanelHeight = 110;
const ScreenPoint kBrushSignAt = {10, 80};
const ScreenPoint kBrushSizeBox = {100, 10}, kBrushHardnessBox = {100, 60};
const int kBrushBoxWidth = 60, kBrushBoxHeight = 22;
// The Layers panel's new-layer button below its rows, the layer copy's drop.
const char kNewLayerButton[] = "0.bmp";
const unsigned kNewLayerButtonPattern = 48;
// The Layers panel's other buttons of the layers coverage lesson: the mask,
// new-group and delete buttons, with their scene keys.
const struct {
    const char* key;
    const char* file;
    unsigned pattern;
} kLayerPanelButtons[] = {{"maskbutton", "25.bmp", 49}, {"newgroupbutton", "1.bmp", 50}, {"deletebutton", "9.bmp", 51}};
// The icon before each style line of the layers coverage lesson.
const char kStyleEye[] = "效果眼睛.bmp";
const unsigned kStyleEyePattern = 52;
// The marker at the right edge of the editor's panels.
const char kEdgeMarker[] = "右侧对话框标识.bmp";
const unsigned kEdgeMarkerPattern = 53;
// The style lines the rows' names do not give the text search.
const char kStyleLines[] = "效果智能滤镜高斯模糊";
// The options bar's drop-down of the "RECT_S" step: its marker picture at
// the bar's left end below the menu bar, the combo box across the record's
// ends (the step frames it from left + 17, the marker's top + 5, on Photoshop's
// left edge), its entries, the item the learner chooses.
const char kOptionsBarMarker[] = "小工具栏左边标识0.bmp";
const unsigned kOptionsBarMarkerPattern = 361;
const int kOptionsBarY = 30;
const int kDropDownLeft = 300, kDropDownRight = 420;
const char kDropDownEntries[] = "正常|溶解|变暗|正片叠底";
const char kDropDownItem[] = "溶解";
const int kDropDownItemRow = 1;
const char kDropDownName[] = "模式";
// The toolbox's foot of the panels coverage lesson: its marker picture at the
// left edge, the colour swatches at fixed offsets below it; the background
// swatch's field 2 is any word but "Befor".
const char kToolboxMarker[] = "左侧工具栏标识.bmp";
const unsigned kToolboxMarkerPattern = 45;
const int kToolboxMarkerX = 10, kToolboxMarkerTop = 150;
// The small pop-up panel of the swatch step (window 0, a panel of its own
// left of the Layers panel, not the scene's dialog), its sign picture near
// its top left corner and the record's point in its grid of swatches (the
// second column and row). The step takes the window 10 px up and left of the
// sign for the panel; the stand-in shows the panel some 20 px below its
// place, so the sign lies lower than the shipped panel's.
const char kSwatchPanelSign[] = "小面板标志2.bmp";
const unsigned kSwatchPanelSignPattern = 91;
const int kSwatchPanelLeft = 300, kSwatchPanelTop = 300, kSwatchPanelWidth = 200, kSwatchPanelHeight = 300;
const ScreenPoint kSwatchPanelSignAt = {20, 40};
const ScreenPoint kSwatchGridPoint = {30, 112};
// The gradient preset of the "JIANBIAN" step: its template picture below
// findpic, painted below the pop-up panel, and its name in button_name.ini.
const char kGradientPreset[] = "渐变工具2\\3.bmp";
const unsigned kGradientPresetPattern = 92;
const int kGradientPresetNumber = 3;
const char kGradientPresetName[] = "红绿渐变,0";
const ScreenPoint kGradientPresetAt = {600, 700};
// The value panels of the second guided coverage lesson. The brush panel
// whose two boxes text recognition reads at fixed places (51, 255) and
// (51, 286) from its corner, box B 2 px taller, its sign near its top right.
const int kTallBrushPanelWidth = 300, kTallBrushPanelHeight = 330;
const ScreenPoint kTallBrushSignAt = {250, 20};
const ScreenPoint kTallBrushBoxA = {51, 255}, kTallBrushBoxB = {51, 286};
const int kTallBrushBoxWidth = 81, kTallBrushBoxAHeight = 21, kTallBrushBoxBHeight = 23;
// The brush settings panel (a title-less "OWL.FrameDrawer"): one field per
// page's property, the record's box 60..170 across, 20 high, 40 apart from
// y 30; its field under the point 50 px right of and 10 px below the box's
// corner. The bubble stands 450 px left of the panel.
const int kBrushPagesWidth = 240, kBrushPagesHeight = 250;
const int kBrushPageBoxLeft = 60, kBrushPageBoxRight = 170, kBrushPageBoxTop = 30, kBrushPageBoxGap = 40;
const struct {
    const char* kind;
    int selector;  // a number kind of the page's
} kBrushPages[] = {{"HUABI_EDIT_PROPER_1", 7}, {"HUABI_EDIT_PROPER_2", 1}, {"HUABI_EDIT_PROPER_3", 1},
                   {"HUABI_EDIT_PROPER_6", 2}, {"HUABI_EDIT_PROPER_7", 1}};
// The Character panel (docked: a child of the main window), its group's
// sign at the header's right end, a number box of each kind of type step:
// the Character panel's size (3) and the Paragraph panel's right indent (2).
const char kTypePanelSign[] = "面板表标志.bmp";
const unsigned kTypePanelSignPattern = 391;
const int kTypePanelWidth = 300, kTypePanelHeight = 200;
const struct {
    const char* kind;
    int property;
    int top;  // the record's box, 10..120 across, 20 high
} kTypeBoxes[] = {{"TEXT_EDIT_PROPER", 3, 30}, {"TEXT_EDIT_PROPER_DUAN", 2, 70}};
// The dialog set after the teacher's screenshot (window 3, hidden at
// first): the first menu's last item opens it, its OK button (a picture the
// steps look for) closes it; one value box.
const char kTeacherDialogOk[] = "确定按钮5.bmp";
const unsigned kTeacherDialogOkPattern = 405;
const ScreenPoint kTeacherDialogAt = {420, 560};
const ScreenPoint kTeacherDialogBox = {60, 42};  // 60 x 22
// The filter dialog of the "LB_DI" step (window 4, hidden at first): the
// first menu's item after the dialog's opens it, its "确定" (a text, shown
// with it) closes it.
const char kFilterDialogClass[] = "PSFilter_WindowClass";
const char kFilterOpener[] = "滤镜库";
const ScreenPoint kFilterDialogAt = {440, 800};
// The clicks' lesson's floating document view: left of the Layers panel,
// below the menu bar.
const ScreenPoint kViewAt = {60, 120};
const int kViewWidth = 520, kViewHeight = 380;
const int kFilterDialogWidth = 340, kFilterDialogHeight = 150;
const ScreenPoint kFilterOkAt = {270, 20};
// The editor's own controls of the dialogs coverage lesson. A value field
// of the options bar, an Edit window under the frame its record's edges
// give (the step frames it from left + 20 on the editor's left edge, below
// the bar's marker, and reads the window 25 px left of its right end).
const int kBarFieldLeft = 500, kBarFieldRight = 580;
const char kBarFieldName[] = "宽度";
const int kBarFieldX = 522, kBarFieldWidth = 72, kBarFieldHeight = 22;
// The Layers panel's opacity field and blend-mode list: their records'
// offsets from the panel's anchor (15 px left of and 22 px below its lock
// button) and the windows under the frames those give, from the anchor too.
const char kOpacityRecord[] = "140,40,50,22";
const ScreenPoint kOpacityBoxAt = {146, 45};
const int kOpacityBoxWidth = 48, kOpacityBoxHeight = 20;
const char kBlendRecord[] = "20,100,100,22";
const ScreenPoint kBlendListAt = {28, 104};
const int kBlendListWidth = 96;
const char kBlendItem[] = "正片叠底";
const int kBlendItemRow = 3;
// An options-bar button that opens a menu (its edges from the editor's left
// edge: the step frames it from left + 13), the menu's entries and the one
// the next record names.
const int kBarMenuLeft = 620, kBarMenuRight = 680;
const char kBarMenuButton[] = "形状选项";
const char kBarMenuEntries[] = "合并形状|减去形状|交叉形状";
const int kBarMenuEntry = 1;
// The document window's pasteboard (the editor's 282828 around the canvas),
// right of the dialog and across the screen's middle row: the corner the
// steps after a dialog's OK measure there.
const int kPasteboardLeft = 440, kPasteboardHeight = 200;
// A shape of the shape tool's pop-up panel, as its picture is found; a
// press on it closes the panel (the picture hidden).
const char kShapePreset[] = "矩形工具2\\30.bmp";
const unsigned kShapePresetPattern = 93;
const int kShapePresetNumber = 30;
const ScreenPoint kShapePresetAt = {620, 140};
// The two-level menus of the menus coverage lesson: two items of the first
// menu, its first and its last, that open submenus, and the command the
// step names in each; a menu item's height (the menu font's and 10 px).
const struct {
    const char* parent;
    const char* items;  // the submenu's, the named one first
    const char* kind;
} kSubmenus[] = {{"颜色模式", "灰度,位图", "M,2S|S"}, {"旋转画布", "水平翻转,垂直翻转", "M,2S|S|TS"}};
const int kMenuItemHeight = 26;
// The History panel of the menus coverage lesson, painted into the main
// window below the displacement map's dialog: its states, the panels' marker over its header and the history
// brush's source box in every entry (22 px from its left, as the stand-in
// paints it). The state the step names; its box is looked for 30 px below
// its text, in the entry after it, which a press there selects.
const int kHistoryLeft = 200, kHistoryTop = 680, kHistoryWidth = 260, kHistoryHeight = 160;
const char kHistoryStates[] = "打开|画笔工具|橡皮擦工具";
const char kHistoryState[] = "画笔工具";
const int kHistoryStateEntry = 1;
const char kSourceBox[] = "历史记录画笔标识.bmp";
const unsigned kSourceBoxPattern = 394;
const int kSourceBoxSide = 12, kSourceBoxX = 22;
// The displacement map's file dialog of the menus coverage lesson (an Open
// dialog of the editor's, hidden at first), which the first menu's last item
// opens; the PSD it is to open lies in the course's material folder, where
// the step points it (the list's first row then), and its 打开 opens it.
// Points from the dialog's corner.
const char kDisplaceOpener[] = "置换";
const char kDisplaceTitle[] = "选取一个置换图";
const char kDisplaceMap[] = "置换图.psd";
const ScreenPoint kFileDialogAt = {60, 120};
const int kFileDialogWidth = 700, kFileDialogHeight = 520;
const ScreenPoint kFirstFileRow = {167, 81}, kFileDialogBare = {40, 470};
const ScreenPoint kFileOpenButton = {kFileDialogWidth - 90, kFileDialogHeight - 49};
// The steps that wait for nothing: the floating panel their presses need
// (an "OWL.FrameDrawer", left of the Layers panel), the picture a picture
// move goes to, and the points the colour samples mark.
const ScreenPoint kFloatingPanelAt = {420, 920};
const int kFloatingPanelWidth = 220, kFloatingPanelHeight = 80;
const int kMoveTargetPicture = 2;
const ScreenPoint kMoveTargetAt = {200, 200};
const ScreenPoint kSamplePoint = {300, 400}, kSecondSamplePoint = {340, 440};
const char kSpaceDragLabel[] = "viewdrag";
// The filter gallery (shown from the start, modal as the editor's, clear of
// the Layers panel, the floating panel and the bare place of the wrong
// clicks), its effect-layer
// buttons' pictures at its lower right, and the records' field 3 that names
// each.
const char kGalleryTitle[] = "滤镜库";
const ScreenPoint kGalleryAt = {60, 120};
const int kGalleryWidth = 660, kGalleryHeight = 780;
// A slider's value box of the gallery (its client place, 10 at first) in the
// band of the glass filter's distortion, and the record's key for it (the
// step reads the box at 67 px left of the gallery's right edge, key + 20 px
// above the screen's top).
const int kSliderBoxLeft = 570, kSliderBoxTop = 20, kSliderBoxWidth = 50, kSliderBoxHeight = 22;
const char kSliderRecord[] = "LB_MOVE_DI,玻璃,5,,-170";
const ScreenPoint kSliderPoint = {kGalleryAt.x + kGalleryWidth - 67, 150};
const struct {
    const char* file;
    unsigned pattern;
    ScreenPoint at;
    const char* field3;
} kGalleryButtons[] = {{"滤镜库新建图层.bmp", 94, {640, 860}, "新建"}, {"滤镜库删除图层.bmp", 95, {675, 860}, "滤镜库删除"}};
// A line of text right of the gallery's list, black on its settings' face,
// below the screen row the text click reads from.
const char kGalleryLine[] = "纹理化";
const ScreenPoint kGalleryLineAt = {460, 700};
// The gallery's filter list (between 600 and 300 px left of its right
// edge): a category's name, light on the gallery's face, its folder sign
// left of it, and a filter's name in the first thumbnail column, black.
const char kGalleryCategory[] = "扭曲", kGalleryFilter[] = "玻璃";
const ScreenPoint kGalleryCategoryAt = {200, 300}, kGalleryFolderAt = {172, 300}, kGalleryFilterAt = {175, 420};
const char kGalleryFolder[] = "滤镜效果2.bmp";
const unsigned kGalleryFolderPattern = 96;
// The pop-ups' coverage lesson. The brush preset picker, open from the
// start where the step looks for it (over (140, 140)), its small-panel sign
// at its top left, seven columns of 32 px cells from 12 px in, the anchor
// preset's picture 1 px right of and 2 px below its cell's corner; the
// picked preset's cell in view (115 px below the picker's top at least).
const ScreenPoint kPickerAt = {100, 100};
const int kPickerWidth = 300, kPickerHeight = 400, kPickerTopRow = 200;
const int kPickerAnchor = 31, kPickedPreset = 12;
const char kPickerAnchorFile[] = "画笔预设器\\31.bmp";
const unsigned kPickerAnchorPattern = 451;
// An options-bar button of a tool's picture folder (button 10 selects no
// tool first), its name in button_name.ini; its press opens the filter
// dialog of the drop-down list.
const char kOptionFolder[] = "污点修复画笔工具";
const int kOptionButton = 10;
const char kOptionButtonName[] = "内容识别";
const ScreenPoint kOptionButtonAt = {460, 34};
const unsigned kOptionButtonPattern = 452;
// The filter dialog and its drop-down list below it, where the record puts
// it: 250 px left of the dialog's right edge, 60 px wide less, at y 420 + 10;
// the item four rows down ("画布纹理" above it reads otherwise first).
const ScreenPoint kListFilterAt = {420, 150};
const int kListFilterWidth = 300, kListFilterHeight = 250;
const char kListFilterTitle[] = "纹理化";
const char kListRecord[] = "M,LJ_S,,画布,250,420,60";
const char kFilterListEntries[] = "砖形|画布纹理|粗麻布|画布|砂岩";
const ScreenPoint kListAt = {472, 430};
const int kListWidth = 200, kListHeight = 200;
// The lighting filter's dialog, opened by the list's choice; its buttons in
// a row from its client corner, 80 x 26 px, 90 px apart.
const char kLightingTitle[] = "光源";
const ScreenPoint kLightingAt = {420, 660};
const int kLightingWidth = 300, kLightingHeight = 100;
// The Place dialog (Ctrl+Shift+comma opens it), the transform's sign the
// placed picture shows, and the material picture placed.
const char kPlaceTitle[] = "置入";
const ScreenPoint kPlaceAt = {320, 120};
const int kPlaceWidth = 620, kPlaceHeight = 520;
const char kTransformSign[] = "88.bmp";
const unsigned kTransformSignPattern = 453;
const ScreenPoint kTransformSignAt = {600, 700};
const char kPlacedName[] = "海滩";
// Steps whose records name the editor's dialog (its edits, its buttons).
const std::vector<std::string> kDialogKinds = {"M,S_DI", "M,DIALOG_EDIT", "M,DIALOG_EDIT_2", "M,RECT_DIA_PIC"};
// On the options bar (its marker as the drop-down's), a dialog
// button whose press opens the scene's dialog, as a "RECT_DIA_PIC" record
// names it (its ends from the editor's left edge; the step presses 13 px
// right of its left end, 13 px below the marker's top).
const int kBarMarkerX = 4, kBarMarkerY = kOptionsBarY;
const int kDialogButtonLeft = 300, kDialogButtonRight = 332;
// The share of demonstrations with a dialog that get one opened, filled and
// confirmed when their draw holds no good dialog-confirm record, and of
// guided lessons with a dialog that get such a group for the learner.
const int kDialogGroupPercent = 85;
// The share of guided lessons with bad values that also get a bad record of
// the dialog's kinds (no dialog open for it).
const int kGuidedBadDialogPercent = 40;

// A generator of its own, so that a seed gives the same lesson with every
// standard library (the distributions of <random> differ between them).
class Dice {
public:
    explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
    uint32_t Next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    int Below(int n) { return n <= 0 ? 0 : (int)(Next() % (uint32_t)n); }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool Percent(int p) { return Below(100) < p; }
    template <class T>
    const T& Pick(const std::vector<T>& from)
    {
        return from[Below((int)from.size())];
    }

private:
    uint32_t state_;
};

struct Menu {
    std::string title;
    std::vector<std::string> items;
};
const std::vector<Menu>& MenuPool()
{
    static const std::vector<Menu> pool = {
        {"文件", {"新建", "打开", "存储为", "关闭"}},
        {"编辑", {"拷贝", "粘贴", "填充", "描边"}},
        {"图像", {"模式", "调整", "画布大小"}},
        {"图层", {"复制图层", "删除图层", "合并图层"}},
        {"选择", {"全部", "反选", "修改"}},
        {"滤镜", {"模糊", "锐化", "杂色"}},
        {"视图", {"放大", "缩小", "标尺"}},
        {"窗口", {"排列", "历史记录"}},
    };
    return pool;
}
const std::vector<std::string> kRowPool = {"图层1", "图层2", "图层3", "背景", "文字", "形状1", "曲线1", "组1"};
// Template numbers the picture click searches on the editor's window
// without a meaning of their own (no Layers-panel button, no tab).
const std::vector<int> kPlainPictures = {22, 23, 26, 28, 29, 30, 31, 32, 35, 83, 84, 85};
// Shortcuts: the record's key codes, the learner's keys, the name and the
// last field (an arrow's name there makes a step that only shows its hint).
struct Shortcut {
    const char* codes;  // fields 2 and 3
    const char* keys;   // "" for a step that does not wait for the learner
    const char* name;
    const char* last;
};
const std::vector<Shortcut> kShortcuts = {
    {"17,83", "ctrl+s", "存储", "存储"}, {"40,", "", "向下", "Down"},   {"37,", "Left", "向左", "向左"},
    {"66,", "b", "画笔", "画笔"},        {"77,", "m", "选框", "选框"}, {"17,74", "ctrl+j", "复制", "复制"},
    {"86,", "v", "移动", "移动"},
};

// The other records of the route tables, with fields in their ranges:
// {n} a small number, {v} a value, {x} {y} a point on the screen, {w} a
// name, {p} a picture number. Shapes after the sample course's records.
struct Shape {
    const char* kind;
    const char* record;
};
const std::vector<Shape>& Shapes()
{
    static const std::vector<Shape> shapes = {
        {"BOX_NAME_VALUE2", "BOX_NAME_VALUE2,大小|{v},硬度|{v}"},
        {"BOX_NAME_VALUE", "BOX_NAME_VALUE,大小|{v},硬度|{v}"},
        {"LB_MOVE_DI", "LB_MOVE_DI,玻璃,{v},,-{x}"},
        {"HUABI_EDIT_PROPER_1", "HUABI_EDIT_PROPER_1,{n},{v},{x},{y},30,50"},
        {"HUABI_EDIT_PROPER_2", "HUABI_EDIT_PROPER_2,{n},{v},{x},{y},30,50"},
        {"HUABI_EDIT_PROPER_3", "HUABI_EDIT_PROPER_3,{n},{v},{x},{y},30,50"},
        {"HUABI_EDIT_PROPER_6", "HUABI_EDIT_PROPER_6,{n},{v},{x},{y},30,50"},
        {"HUABI_EDIT_PROPER_7", "HUABI_EDIT_PROPER_7,{n},{v},{x},{y},30,50"},
        {"TEXT_EDIT_PROPER", "TEXT_EDIT_PROPER,{n},{v},{x},{y},30,50"},
        {"TEXT_EDIT_PROPER_DUAN", "TEXT_EDIT_PROPER_DUAN,{n},{v},{x},{y},30,50"},
        {"M,WHEEL", "M,WHEEL,,-{n},Left"},
        {"M,LB_DI", "M,LB_DI,{w},{x},{y},,,{w}"},
        {"M,LJ_S", "M,LJ_S,{w},{n},,,,{w}"},
        {"M,LB_OWL", "M,LB_OWL,,{x},{y}"},
        {"M,MOVE_DI_OWL", "M,MOVE_DI_OWL,,{x},{y},{x},{y}"},
        {"M,M_LISHI", "M,M_LISHI,S,{n},0,画笔工具"},
        {"M,S_INSERT", "M,S_INSERT,0,0,{w},0,0,{w}"},
        {"M,S_DRAG", "M,S_DRAG,{w},{x},{y},{x},{y},{w}"},
        {"M,S_ZHIHUAN", "M,S_ZHIHUAN,打开,,{w}.psd"},
        {"M,GZ_BTN", "M,GZ_BTN"},
        {"M,S_DI", "M,S_DI,确定,LB,{v},{v},厘米,{w}"},
        {"M,YAN", "M,YAN,{w},{n}"},
        {"M,RB", "M,RB"},
        {"M,YAN_LI", "M,YAN_LI,{w},{n}"},
        {"M,2S|S", "M,2S|S,{w}|{w},,,,,{w}"},
        {"M,2S|S|TS", "M,2S|S|TS,{w}|{w},,,,,{w}"},
        {"M,JIANBIAN", "M,JIANBIAN,{n}"},
        {"M,M_JUXING", "M,M_JUXING,{p},LB,,,1"},
        {"M,M_yanse", "M,M_yanse,,{x},{y}"},
        {"M,M_TOP", "M,M_TOP,.\\findpic2\\污点修复画笔工具\\{n},LB,15,,1"},
        {"M,M_HUABI", "M,M_HUABI,画笔,画笔预设器\\{n}"},
        {"M,KONGBAI", "M,KONGBAI,{x},{y}"},
        {"M,RECT_DIA_PIC", "M,RECT_DIA_PIC,,,{x},{y},{w}"},
        {"M,RECT_S", "M,RECT_S,{w},,{x},{y},{w}"},
        {"M,RECT_E", "M,RECT_E,{v},12,{x},{y},{w}"},
        {"M,RECT_TC_S", "M,RECT_TC_S,{n},10,100,22"},
        {"M,RECT_TC_E", "M,RECT_TC_E,{x},40,50,22"},
        {"M,DIALOG_EDIT", "M,DIALOG_EDIT,3,{v},{v}"},
        {"M,DIALOG_EDIT_2", "M,DIALOG_EDIT_2,79,{n},20"},
        {"M,RECT_MENU", "M,RECT_MENU,,,{x},{y},{w}"},
        {"M,DRAW_MOVE", "M,DRAW_MOVE,10,{x}|1,{y},{x},{y},{w}"},
        {"M,DRAW_MOVE_SHIFT", "M,DRAW_MOVE_SHIFT,10,{x},{y},{x},{y},"},
        {"M,DRAW_MOVE_SHIFT_befor", "M,DRAW_MOVE_SHIFT_befor,10,{x},{y},{x},{y},"},
        {"M,DRAW_MOVE_CTRL", "M,DRAW_MOVE_CTRL,10,{x},{y},{x},{y},"},
        {"M,DRAW_MOVE_SPACE", "M,DRAW_MOVE_SPACE,10,{x},{y},{x},{y},"},
        {"M,DRAW_MOVE_ALT", "M,DRAW_MOVE_ALT,7,{x},{y},{x},{y},"},
        {"M,DRAW_MOVE_ALT_befor", "M,DRAW_MOVE_ALT_befor,7,{x},{y},{x},{y},"},
        {"M,DRAW_MOVE_ALT_SHIFT", "M,DRAW_MOVE_ALT_SHIFT,10,{x},{y},{x},{y},"},
        {"M,DRAW_MOVE_ALT_SHIFT_befor", "M,DRAW_MOVE_ALT_SHIFT_befor,10,{x},{y},{x},{y},"},
        {"M,DRAW_MOVE_ALT_befor_SHIFT", "M,DRAW_MOVE_ALT_befor_SHIFT,10,{x},{y},{x},{y},"},
        {"M,DRAW_MOVE_SHIFT_befor_ALT", "M,DRAW_MOVE_SHIFT_befor_ALT,10,{x},{y},{x},{y},"},
        {"M,DRAW_MOVE_ALT_CTRL", "M,DRAW_MOVE_ALT_CTRL,10,{x},{y},{x},{y},"},
        {"M,MOVE_PIC", "M,MOVE_PIC,,,,,,{w}"},
        {"M,MOVE_DI_STAY", "M,MOVE_DI_STAY,,{x},{y},0,0,{w}"},
        {"M,LB_M", "M,LB_M,,{w}"},
        {"M,LB_S", "M,LB_S,,{w}"},
        {"M,LB_LJK", "M,LB_LJK,,{w},{w}"},
        {"M,MOVE_DI", "M,MOVE_DI,0,{x},{y},{x},{y},"},
        {"M,MOVE_DI_LEAD", "M,MOVE_DI_LEAD,0,{x},{y},{x},{y},"},
        {"M,S|TS", "M,S|TS,{w}|{v},LB,,,,"},
        {"M,LB|TS", "M,LB|TS,{w}|{v},{x},{y},,,"},
        {"M,LB", "M,LB,DI,{x},{y},,,{w}"},
        {"M,DRAW_LEAD", "M,DRAW_LEAD,,{x},{y},,,{w}"},
        {"M,DRAW", "M,DRAW,,{x},{y},,,{w}"},
        {"M,CTRL+LA", "M,CTRL+LA,{w},,{n}"},
        {"M,SHIFT+LA", "M,SHIFT+LA,{w},,{n}"},
        {"M,MOVE_DI|TS", "M,MOVE_DI|TS,{w}|{v},{x},{y},0,0,"},
        {"M,MOVE_DI_POSITION", "M,MOVE_DI_POSITION,0,{x},{y}"},
        {"M,ALT+LA", "M,ALT+LA,{w},,{n}"},
        {"M,CTRL+SEL", "M,CTRL+SEL,{w},,{n}"},
        {"M,CTRL+ALT", "M,CTRL+ALT,{w},,{n}"},
        {"M,CTRL+SHIFT", "M,CTRL+SHIFT,{w},,{n}"},
        {"M,CTRL+ALT_CM", "M,CTRL+ALT_CM,{w},,{n}"},
        {"M,CTRL+ALT_SM", "M,CTRL+ALT_SM,{w},,{n}"},
        {"M,CTRL+SHIFT+ALT", "M,CTRL+SHIFT+ALT,{w},,{n}"},
        {"M,MOVE_LA_MB", "M,MOVE_LA_MB,{w},{w},{n},{n},1,{w}"},
        {"M,MOVE_LA_MB_ALT", "M,MOVE_LA_MB_ALT,{w},{w},{n},{n},1,{w}"},
        {"M,MOVE_LA", "M,MOVE_LA,{w},{w},{n},{n},1,{w}"},
        {"M,MOVE_LA_IN_GROUP", "M,MOVE_LA_IN_GROUP,{w},{w},{n},{n},1,{w}"},
        {"M,MOVE_LA_D", "M,MOVE_LA_D,{w},,{n},,,{w}"},
        {"M,MOVE_LA_C", "M,MOVE_LA_C,{w},,{n},,,{w}"},
        {"M,MOVE_LA_C_GROUP", "M,MOVE_LA_C_GROUP,{w},,{n},,,{w}"},
        {"M,MOVE_LA_C_MASK", "M,MOVE_LA_C_MASK,{w},,{n},,,{w}"},
        {"M,LS|LS", "M,LS|LS,{w}|{w},{w}"},
        {"M,LS|LS|LS", "M,LS|LS|LS,{w}|{w},{w}"},
        {"M,LS", "M,LS,{w},{n}"},
        {"M,RECT_RECT", "M,RECT_RECT,{x},{y}"},
        {"M,LBD", "M,LBD,{x},{y},,,{w}"},
    };
    return shapes;
}

// The bad values, each a kind of its own.
enum class Bad { MissingFields, WordForNumber, OffScreenPoint, UnknownPicture, TrailByteName, LongText, Count };
const char* BadName(Bad bad)
{
    switch (bad) {
    case Bad::MissingFields: return "missing fields";
    case Bad::WordForNumber: return "word for a number";
    case Bad::OffScreenPoint: return "off-screen point";
    case Bad::UnknownPicture: return "unknown picture";
    case Bad::TrailByteName: return "GBK name with trail byte 0x5C";
    case Bad::LongText: return "long text";
    default: return "?";
    }
}
// Names whose second byte is the path separator's (GBK 0x955C, 0x815C).
const std::vector<std::string> kTrailByteNames = {"\x95\x5c\xcf\xf1", "\x81\x5c", "\xcd\xbc\x95\x5c"};
const std::vector<std::string> kNumberWords = {"十二", "abc", "五十", "x1", ""};

std::vector<std::string> Split(const std::string& text, char by)
{
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;) {
        const size_t at = text.find(by, from);
        parts.push_back(text.substr(from, at - from));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}
std::string Join(const std::vector<std::string>& parts, char by)
{
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) text += (i ? std::string(1, by) : "") + parts[i];
    return text;
}

std::string Field(const std::string& record, size_t n)
{
    const std::vector<std::string> fields = Split(record, ',');
    return n < fields.size() ? fields[n] : std::string();
}

class Generator {
public:
    Generator(uint32_t seed, LessonMode mode, int badPercent, int width, int height)
        : dice_(seed), dialogDice_(seed ^ 0x5D1A106Bu), guidedDialogDice_(seed ^ 0x61DEDD1Au), mode_(mode), badPercent_(badPercent), width_(width), height_(height)
    {
        lesson_.seed = seed;
        lesson_.mode = mode;
    }

    GeneratedLesson Make()
    {
        LayOutScene();
        const int count = dice_.Between(10, 40);
        while ((int)lesson_.steps.size() < count) AddStep();
        lesson_.steps.resize(count);
        if (lesson_.mode == LessonMode::Demonstration && hasDialog_ && badPercent_ < 100 && !HasGoodConfirm() &&
            dialogDice_.Percent(kDialogGroupPercent))
            InsertDialogGroup();
        if (lesson_.mode == LessonMode::Guided && hasDialog_ && badPercent_ < 100) InsertGuidedDialogSteps();
        WriteScenario();
        return lesson_;
    }

    // Every kind of step the scripted learner acts on, in the seed's scene:
    // two menus' titles and items, two rows, both renames, an eye, a Ctrl
    // and a Shift click on a row, two pictures and every shortcut, each step (but a menu's item) after one wrong action.
    GeneratedLesson MakeCoverage(bool atOnce)
    {
        // The row icons are dark patterns: on a lighter editor the eye's
        // search does not take the bare window for an eye.
        colour_ = "535353";
        LayOutScene();
        lesson_.atOnce = atOnce;
        for (int i = 0; i < 2; ++i) {
            const size_t title = lesson_.steps.size();
            AddMenuSteps(false);
            lesson_.steps[title].wrongActions = 1;  // the item after it: a wrong click would close the menu
        }
        const size_t rest = lesson_.steps.size();
        for (int i = 0; i < 2; ++i) AddRowStep(false);
        const std::vector<std::string> shownRows = rows_;  // the scene's, before the move
        AddLayerMoveStep();
        AddRenameSteps();
        AddEyeStep();
        AddHeldKeyRowSteps();
        for (int i = 0; i < 2; ++i) AddPictureStep(false);
        // Menu items after the title or right click that opened their menu:
        // a wrong click would close it.
        const size_t contextItem = AddRightClickSteps();
        std::vector<size_t> dialogItems = AddDialogEditSteps();
        if (const size_t confirmItem = AddDialogConfirmStep()) dialogItems.push_back(confirmItem);
        for (const Shortcut& s : kShortcuts) AddShortcut(s, false);
        // After the shortcuts: the learner's clicks into the brush panel give
        // it the keyboard. Before the drop-down and the layer copy: after
        // either the stand-in's brush panel no longer takes the clicks.
        AddValueBoxStep();
        AddDropDownStep();
        AddLayerCopyStep();
        for (size_t i = 0; i < lesson_.steps.size(); ++i) {
            GeneratedStep& step = lesson_.steps[i];
            const bool item =
                i == contextItem || std::find(dialogItems.begin(), dialogItems.end(), i) != dialogItems.end();
            if (i >= rest) step.wrongActions = step.learner == LearnerAction::None || item ? 0 : 1;
            step.learnerDelayMs = atOnce ? 0 : 800;
        }
        rows_ = shownRows;
        WriteScenario();
        return lesson_;
    }

    // The value steps, each after a wrong 0 typed into its first box: the
    // brush panel's two boxes read by text recognition, a property of each
    // page of the brush settings panel, a Character and a Paragraph box.
    // The seed's menus and rows; none of its pictures or its dialog.
    GeneratedLesson MakeValuesCoverage(bool atOnce)
    {
        colour_ = "535353";
        LayOutScene();
        pictures_.clear();
        hasDialog_ = false;
        valuePanels_ = true;
        lesson_.atOnce = atOnce;
        AddRecognisedBoxesStep();
        AddBrushPageSteps();
        AddTypeBoxSteps();
        AddTeacherDialogSteps();
        AddBareClickStep();
        AddFilterOkStep();
        for (GeneratedStep& step : lesson_.steps) {
            // A menu's item after its title: a wrong click would close the menu.
            const std::string named = Field(step.record, 2);
            step.wrongActions = step.kind == "M,S" && (named == kDialogOpener || named == kFilterOpener) ? 0 : 1;
            step.learnerDelayMs = atOnce ? 0 : 800;
        }
        WriteScenario();
        return lesson_;
    }

    // The canvas drags with no key or one held, or with two: on a white document
    // view left of the Layers panel, each a rectangular-marquee drag whose
    // label names its teacher's result picture, so the step panel brings
    // the Done the step waits for; each after one wrong drag.
    GeneratedLesson MakeDragsCoverage(bool atOnce, bool twoKeys)
    {
        return MakeOwnSceneCoverage(atOnce, [&] {
            canvas_ = true;
            AddModifierDragSteps(twoKeys);
            if (twoKeys) AddDragToOtherTabStep();
        });
    }

    // The canvas tool click on a white document view left of the Layers
    // panel: a rectangular-marquee click whose label names its teacher's
    // result picture, so the step panel brings the Done the step waits for;
    // after one wrong click on a bare place. Then the dialog drags and the
    // dialog set as a whole, in the dialog the first menu opens before each:
    // the learner sets its box after the teacher's screenshot beside it and
    // confirms, after one wrong click on the dialog's bare face.
    GeneratedLesson MakeCanvasCoverage(bool atOnce)
    {
        GeneratedLesson lesson = MakeOwnSceneCoverage(atOnce, [&] {
            canvas_ = true;
            AddCanvasClickStep();
            AddDialogDragSteps();
        });
        // The menu that opens the dialog, taken with wrong actions in the
        // first coverage lesson, without them here: a wrong click on its
        // item would close the menu.
        for (GeneratedStep& step : lesson.steps)
            if (step.kind == "M,S") step.wrongActions = 0;
        return lesson;
    }

    // Every row click with keys held, in the seed's scene: the learner holds
    // the keys the hint names, makes a wrong click on the editor's bare
    // face, then clicks the frame (the thumbnail, the label or the
    // boundary with the row above) and lets the keys go.
    GeneratedLesson MakeHeldKeyCoverage(bool atOnce)
    {
        colour_ = "535353";  // dark row icons, as in the other coverage lesson
        LayOutScene();
        lesson_.atOnce = atOnce;
        AddHeldKeyThumbnailSteps();
        return FinishCoverage(atOnce);
    }

    // The clicks at a point the step marks, in the seed's menus and rows and
    // a floating document view: a click on the view's bare face brings it
    // in front, then the double click at its marked offset; each after a
    // wrong action.
    GeneratedLesson MakeClicksCoverage(bool atOnce)
    {
        return MakeOwnSceneCoverage(atOnce, [&] {
            documentView_ = true;
            AddDocumentViewSteps();
        });
    }

    // The steps in the editor's panels and pickers: the toolbox's two
    // colour swatches, one of the small pop-up panel's and a gradient
    // preset, each after a wrong click on a bare place. The seed's menus
    // and rows; none of its pictures or its dialog.
    GeneratedLesson MakePanelsCoverage(bool atOnce)
    {
        return MakeOwnSceneCoverage(atOnce, [&] {
            toolbox_ = true;
            AddPanelSwatchStep();
            AddSwatchSteps();
            AddGradientPresetStep();
        });
    }

    // The Layers panel's own steps: a style line's double click and its
    // eye, a mask dragged onto another row (and with Alt copied back), a row
    // into a group, rows onto the mask, new-group and delete buttons; over
    // rows of a group with a member, a masked layer and one with a smart
    // filter, each after one wrong double click, click or drag.
    GeneratedLesson MakeLayersCoverage(bool atOnce)
    {
        return MakeOwnSceneCoverage(atOnce, [&] { AddLayerStackSteps(); });
    }

    // The steps on the editor's own controls: a value typed into an
    // options-bar field and into the Layers panel's opacity field (each
    // after a wrong 0 typed there), the blend-mode list opened and its mode
    // chosen, a shape of the shape tool's pop-up panel, and the dialog
    // opened by the options bar's button and confirmed beside the teacher's
    // screenshot. The seed's menus and rows.
    GeneratedLesson MakeDialogsCoverage(bool atOnce)
    {
        GeneratedLesson lesson = MakeOwnSceneCoverage(atOnce, [&] {
            editorControls_ = true;
            AddBarFieldStep();
            AddLayersControlSteps();
            AddShapePresetStep();
            AddBarMenuSteps();
            PlaceDialog();  // over the scene without pictures: there is room
            if (!hasDialog_) return;
            GeneratedStep button = DialogButtonStep(dice_);
            button.learner = LearnerAction::ClickFrame;
            Push(button, false);
            Push(ConfirmBesideTeacherStep(dice_), false);
        });
        // The mode's entry, in the list the step before opened: a wrong click
        // would close it.
        for (GeneratedStep& step : lesson.steps)
            if (Field(step.record, 2) == kBlendItem) step.wrongActions = 0;
        return lesson;
    }

    // The commands two levels down the first menu, each after the pointer
    // rested on the wrong item first, and the history brush's source at a
    // state of the History panel, after a wrong click. The seed's menus and
    // rows.
    GeneratedLesson MakeMenusCoverage(bool atOnce)
    {
        GeneratedLesson lesson = MakeOwnSceneCoverage(atOnce, [&] {
            AddTwoLevelMenuSteps();
            AddDisplacementMapSteps();
            AddHistorySourceStep();
        });
        // The dialog's opener after its title: a wrong click would close the menu.
        for (GeneratedStep& step : lesson.steps)
            if (step.kind == "M,S" && Field(step.record, 2) == kDisplaceOpener) step.wrongActions = 0;
        return lesson;
    }

    // The filter gallery's effect-layer buttons, a line of text, its filter
    // list and a slider's value, then the steps that wait for nothing, over a floating panel and the picture a picture move goes
    // to; each step with a frame or a bubble after one wrong click on a bare
    // place.
    GeneratedLesson MakeHandOnCoverage(bool atOnce)
    {
        GeneratedLesson lesson = MakeOwnSceneCoverage(atOnce, [&] {
            floatingPanel_ = true;
            pictures_.push_back({kMoveTargetPicture, kMoveTargetAt.x, kMoveTargetAt.y});
            AddGalleryButtonSteps();
            AddHandOnSteps();
        });
        // Only a step with a bubble stays long enough for a hand: the others
        // hand on within milliseconds.
        for (GeneratedStep& step : lesson.steps)
            if (step.learner == LearnerAction::Watch && step.bubbleSays.empty()) step.wrongActions = 0;
        return lesson;
    }

    // The steps in the editor's pop-ups and in the dialogs its filters and
    // commands open: a preset of the brush preset picker, an options-bar
    // button (its press opens a filter dialog), the item of that dialog's
    // drop-down list (its choice opens the lighting filter), the lighting
    // filter confirmed beside the teacher's picture, and a material picture
    // placed through the Place dialog; each after one wrong click.
    GeneratedLesson MakePopupsCoverage(bool atOnce)
    {
        return MakeOwnSceneCoverage(atOnce, [&] {
            popups_ = true;
            AddPopupSteps();
        });
    }

private:
    // A coverage lesson over a scene of its own: the seed's menus and rows on
    // the dark editor, none of its pictures or its dialog, and the steps
    // addSteps adds (with the scene's part they need), each after one wrong
    // action.
    template <typename AddSteps>
    GeneratedLesson MakeOwnSceneCoverage(bool atOnce, AddSteps addSteps)
    {
        colour_ = "535353";
        LayOutScene();
        pictures_.clear();
        hasDialog_ = false;
        lesson_.atOnce = atOnce;
        addSteps();
        return FinishCoverage(atOnce);
    }

    // Each step after one wrong action, at the lesson's pace; the scene
    // written.
    GeneratedLesson FinishCoverage(bool atOnce)
    {
        for (GeneratedStep& step : lesson_.steps) {
            step.wrongActions = 1;
            step.learnerDelayMs = atOnce ? 0 : 800;
        }
        WriteScenario();
        return lesson_;
    }

    // ---- The scene -------------------------------------------------------
    void LayOutScene()
    {
        std::vector<Menu> pool = MenuPool();
        const int titles = dice_.Between(4, (int)pool.size());
        for (int i = 0; i < titles; ++i) {
            const int at = dice_.Below((int)pool.size());
            menus_.push_back(pool[at]);
            pool.erase(pool.begin() + at);
        }
        barLeft_ = dice_.Between(10, 80);
        barGap_ = dice_.Between(20, 50);
        std::vector<std::string> rows = kRowPool;
        const int rowCount = dice_.Between(3, 6);
        for (int i = 0; i < rowCount; ++i) {
            const int at = dice_.Below((int)rows.size());
            rows_.push_back(rows[at]);
            rows.erase(rows.begin() + at);
        }
        panelWidth_ = 280;
        panelLeft_ = dice_.Between(width_ / 2 + 100, width_ - panelWidth_ - 10);
        panelTop_ = dice_.Between(120, height_ / 3);
        // Pictures on the canvas side of the panel, apart from each other.
        std::vector<int> numbers = kPlainPictures;
        const int pictures = dice_.Between(2, 5);
        for (int i = 0; i < pictures && !numbers.empty(); ++i) {
            const int at = dice_.Below((int)numbers.size());
            PlacedPicture p;
            p.number = numbers[at];
            numbers.erase(numbers.begin() + at);
            for (int tries = 0; tries < 50; ++tries) {
                p.x = dice_.Between(40, panelLeft_ - 80);
                p.y = dice_.Between(100, height_ - 140);
                bool apart = true;
                for (const PlacedPicture& q : pictures_) apart = apart && (abs(q.x - p.x) > 80 || abs(q.y - p.y) > 60);
                if (apart) break;
            }
            pictures_.push_back(p);
        }
        unpainted_ = numbers;  // searched numbers the scene does not show
        PlaceDialog();
    }

    // The dialog on the canvas side, clear of the pictures and of the bare
    // place the learner clicks (bottom left); a place of the layout's own,
    // drawing nothing from the dice, so that lessons without a dialog step
    // stay as they were. No room: no dialog.
    void PlaceDialog()
    {
        for (int y = 200; y + kDialogHeight <= height_ - 100; y += 40)
            for (int x = 60; x + kDialogWidth <= panelLeft_ - 20; x += 40) {
                bool clear = true;
                for (const PlacedPicture& p : pictures_)
                    clear = clear && (p.x + 20 + 10 < x || p.x - 10 > x + kDialogWidth || p.y + 16 + 10 < y ||
                                      p.y - 10 > y + kDialogHeight);
                if (!clear) continue;
                dialogLeft_ = x;
                dialogTop_ = y;
                hasDialog_ = true;
                return;
            }
    }

    void WriteScenario()
    {
        std::string s = "[main]\nleft=0\ntop=0\nwidth=" + std::to_string(width_) + "\nheight=" + std::to_string(height_) +
                        "\ncolour=" + colour_ + "\nmenufont=" + kFont + "\nmenufontsize=16\n" +
                        (dropDown_ || editorControls_ ? std::string("listfont=") + kFont + "\nlistfontsize=16\nlistrowheight=22\n" : "");
        s += "[menubar]\ntitles=";
        for (size_t i = 0; i < menus_.size(); ++i) s += (i ? "|" : "") + menus_[i].title;
        s += "\ntop=0\nheight=24\nleft=" + std::to_string(barLeft_) + "\ngap=" + std::to_string(barGap_) +
             "\nfont=" + kFont + "\nfontsize=16\ncolour=c5c5c5\n";
        for (size_t i = 0; i < menus_.size(); ++i)
            s += "menu" + std::to_string(i) + "=" + (i == 0 && submenus_ ? SubmenuItem(0) + "|" : "") +
                 Join(menus_[i].items, '|') + (i == 0 && (hasDialog_ || valueDialog_) ? std::string("|") + kDialogOpener : "") +
                 (i == 0 && filterDialog_ ? std::string("|") + kFilterOpener : "") +
                 (i == 0 && submenus_ ? "|" + SubmenuItem(1) : "") +
                 (i == 0 && displaceDialog_ ? std::string("|") + kDisplaceOpener : "") + "\n";
        s += "[layers]\nleft=" + std::to_string(panelLeft_) + "\ntop=" + std::to_string(panelTop_) +
             "\nwidth=" + std::to_string(panelWidth_) + "\nheight=" + std::to_string(LayersPanelHeight()) +
             "\nrowheight=36\nfont=" + kFont + "\nfontsize=16\nrows=" + Join(rows_, '|') +
             "\nselected=0\neye=findpic\\图层眼睛图标.bmp\nlock=findpic\\锁定透明像素.bmp\n" +
             (newLayerButton_ ? std::string("newbutton=findpic\\") + kNewLayerButton + "\n" : "");
        s += layerStack_;
        const bool barMarker = dropDown_ || dialogButton_ || editorControls_;
        const std::vector<std::string> signs = ValuePanelSigns();
        const size_t swatchSign = pictures_.size() + (brushPanel_ ? 1 : 0) + (barMarker ? 1 : 0) + signs.size();
        const size_t edgeMarker = swatchSign + (toolbox_ ? 2 : 0) + (editorControls_ ? 1 : 0);
        const size_t historyMarker = edgeMarker + (layerStack_.empty() ? 0 : 1);
        const size_t galleryButton = historyMarker + (history_ ? 1 : 0);
        popupPicture_ = galleryButton + (floatingPanel_ ? 3 : 0);
        s += "[pictures]\ncount=" + std::to_string(popupPicture_ + (popups_ ? 4 : 0)) + "\n";
        if (popups_) s += PopupPictures();
        if (floatingPanel_) {
            for (size_t i = 0; i < 2; ++i)
                s += std::to_string(galleryButton + i) + "=findpic\\" + kGalleryButtons[i].file + "," +
                     std::to_string(kGalleryButtons[i].at.x) + "," + std::to_string(kGalleryButtons[i].at.y) + "\n";
            s += std::to_string(galleryButton + 2) + "=findpic\\" + kGalleryFolder + "," +
                 std::to_string(kGalleryFolderAt.x) + "," + std::to_string(kGalleryFolderAt.y) + "\n";
        }
        for (size_t i = 0; i < pictures_.size(); ++i)
            s += std::to_string(i) + "=findpic\\" + std::to_string(pictures_[i].number) + ".bmp," +
                 std::to_string(pictures_[i].x) + "," + std::to_string(pictures_[i].y) + "\n";
        if (brushPanel_)
            s += std::to_string(pictures_.size()) + "=findpic\\" + kBrushPanelSign + "," +
                 std::to_string(brushLeft_ + kBrushSignAt.x) + "," + std::to_string(brushTop_ + kBrushSignAt.y) + "\n";
        if (barMarker)
            s += std::to_string(pictures_.size() + (brushPanel_ ? 1 : 0)) + "=findpic\\" + kOptionsBarMarker + "," +
                 std::to_string(kBarMarkerX) + "," + std::to_string(kOptionsBarY) + "\n";
        for (size_t i = 0; i < signs.size(); ++i) s += std::to_string(pictures_.size() + i) + "=" + signs[i] + "\n";
        if (toolbox_)
            s += std::to_string(swatchSign) + "=findpic\\" + kSwatchPanelSign + "," +
                 std::to_string(kSwatchPanelLeft + kSwatchPanelSignAt.x) + "," +
                 std::to_string(kSwatchPanelTop + kSwatchPanelSignAt.y) + "\n" + std::to_string(swatchSign + 1) +
                 "=findpic\\" + kGradientPreset + "," + std::to_string(kGradientPresetAt.x) + "," +
                 std::to_string(kGradientPresetAt.y) + "\n";
        if (editorControls_)
            s += std::to_string(ShapePresetPicture()) + "=findpic\\" + kShapePreset + "," +
                 std::to_string(kShapePresetAt.x) + "," + std::to_string(kShapePresetAt.y) + "\n";
        // The marker at the panels' right edge, where the row frames end.
        if (!layerStack_.empty())
            s += std::to_string(edgeMarker) + "=findpic\\" + kEdgeMarker + "," +
                 std::to_string(panelLeft_ + panelWidth_ - 24) + "," + std::to_string(panelTop_ + 6) + "\n";
        if (history_) s += HistorySections(historyMarker);
        std::vector<std::string> reactions;
        if (displaceDialog_) s += DisplaceDialogSections(reactions);
        if (hasDialog_) s += DialogSections(reactions);
        if (canvas_) s += CanvasSections();
        if (tabs_) s += TabSections();
        if (toolbox_) s += ToolboxSection();
        if (valuePanels_) s += ValuePanelSections();
        if (valueDialog_) TeacherDialogReactions(reactions);
        if (filterDialog_) FilterDialogReactions(reactions);
        if (documentView_) s += DocumentViewWindow(reactions);
        if (popups_) s += PopupWindows(reactions);
        // The gallery stays in front of the editor, as the modal dialog it
        // is, when the learner clicks the bare place below it.
        if (floatingPanel_) {
            s += FloatingPanelWindow();
            reactions.push_back("click 0 " + std::to_string(height_ - 100) + " 100 " + std::to_string(height_) + ": front 1");
        }
        // A right click on the canvas side opens the editor's context menu.
        if (rightClickMenu_)
            reactions.push_back("rclick 0 100 " + std::to_string(panelLeft_) + " " + std::to_string(height_) +
                                ": menu " + kContextMenu);
        if (!reactions.empty()) {
            s += "[reactions]\ncount=" + std::to_string(reactions.size()) + "\n";
            for (size_t i = 0; i < reactions.size(); ++i) s += std::to_string(i) + "=" + reactions[i] + "\n";
        }
        lesson_.scene.scenario = s;
        for (const PlacedPicture& p : pictures_)
            lesson_.scene.templates.push_back({std::to_string(p.number) + ".bmp", 300u + (unsigned)p.number});
        if (brushPanel_) lesson_.scene.templates.push_back({kBrushPanelSign, kBrushPanelSignPattern});
        if (floatingPanel_)
            for (const auto& b : kGalleryButtons) lesson_.scene.templates.push_back({b.file, b.pattern});
        if (floatingPanel_) lesson_.scene.templates.push_back({kGalleryFolder, kGalleryFolderPattern});
        if (newLayerButton_) lesson_.scene.templates.push_back({kNewLayerButton, kNewLayerButtonPattern});
        if (!layerStack_.empty()) {
            for (const auto& b : kLayerPanelButtons) lesson_.scene.templates.push_back({b.file, b.pattern});
            // The style line's icon as small as the editor's, clear of the line's text.
            lesson_.scene.templates.push_back({kStyleEye, kStyleEyePattern, 12, 12});
            lesson_.scene.templates.push_back({kEdgeMarker, kEdgeMarkerPattern, 12, 16});
        }
        if (dropDown_ || dialogButton_ || editorControls_)
            lesson_.scene.templates.push_back({kOptionsBarMarker, kOptionsBarMarkerPattern});
        if (editorControls_) lesson_.scene.templates.push_back({kShapePreset, kShapePresetPattern});
        if (history_) {
            lesson_.scene.templates.push_back({kTypePanelSign, kTypePanelSignPattern});
            lesson_.scene.templates.push_back({kSourceBox, kSourceBoxPattern, kSourceBoxSide, kSourceBoxSide});
        }
        if (valuePanels_) {
            lesson_.scene.templates.push_back({kBrushPanelSign, kBrushPanelSignPattern});
            lesson_.scene.templates.push_back({kTypePanelSign, kTypePanelSignPattern});
        }
        if (valueDialog_) lesson_.scene.templates.push_back({kTeacherDialogOk, kTeacherDialogOkPattern});
        if (tabs_)
            for (const SceneTemplate& t : kTabTemplates) lesson_.scene.templates.push_back(t);
        if (toolbox_) {
            lesson_.scene.templates.push_back({kToolboxMarker, kToolboxMarkerPattern});
            lesson_.scene.templates.push_back({kSwatchPanelSign, kSwatchPanelSignPattern});
            lesson_.scene.templates.push_back({kGradientPreset, kGradientPresetPattern});
            lesson_.scene.gradientPreset = kGradientPresetNumber;
            lesson_.scene.gradientPresetName = kGradientPresetName;
        }
        std::string chars;
        for (const Menu& m : menus_) {
            chars += m.title;
            for (const std::string& item : m.items) chars += item;
        }
        for (const std::string& row : rows_) chars += row;
        if (!layerStack_.empty()) chars += kStyleLines;
        if (rightClickMenu_)
            for (const std::string& item : Split(kContextMenu, '|')) chars += item;
        if (dropDown_) chars += std::string(kDropDownEntries) + kDropDownName;
        if (editorControls_)
            for (const char* words : {kDropDownEntries, kBarMenuEntries}) chars += words;
        if (submenus_)
            for (const auto& m : kSubmenus) chars += std::string(m.parent) + m.items;
        if (history_) chars += kHistoryStates;
        if (displaceDialog_) chars += kDisplaceOpener;
        if (valueDialog_) chars += kDialogOpener;
        if (floatingPanel_) chars += std::string(kGalleryLine) + kGalleryCategory + kGalleryFilter;
        if (popups_) {
            chars += std::string(kFilterListEntries) + kPlacedName;
            AddPopupTemplates();
        }
        if (filterDialog_) chars += std::string(kFilterOpener) + kDialogOk;
        if (hasDialog_) {
            chars += std::string(kDialogOpener) + kDialogOk;
            lesson_.scene.dialogTitle = kDialogOpener;
            lesson_.scene.dialogLeft = dialogLeft_;
            lesson_.scene.dialogTop = dialogTop_;
            lesson_.scene.dialogWidth = kDialogWidth;
            lesson_.scene.dialogHeight = kDialogHeight;
        }
        lesson_.scene.dictionary = chars;
        lesson_.scene.panelLeft = panelLeft_;
        lesson_.scene.panelTop = panelTop_;
    }

    // The dialog (hidden), its "确定" (shown with it), the opener's command
    // showing both, the dialog in front as the editor's dialogs open (with
    // the main window in front, a step's start would take the caption for
    // a message box's), and a press on the caption hiding both (the two
    // reactions, added to `reactions`).
    std::string DialogSections(std::vector<std::string>& reactions) const
    {
        const int okX = dialogLeft_ + kDialogOkX, okY = dialogTop_ + kDialogOkY;
        reactions.push_back(std::string("command ") + kDialogOpener + ": showtext 0; front 0");
        if (dialogButton_)
            reactions.push_back("click " + std::to_string(kDialogButtonLeft) + " " + std::to_string(kBarMarkerY) + " " +
                                std::to_string(kDialogButtonRight + 20) + " " + std::to_string(kBarMarkerY + 32) +
                                ": showtext 0; front 0");
        reactions.push_back("click " + std::to_string(okX - 4) + " " + std::to_string(okY - 4) + " " +
                            std::to_string(okX + 40) + " " + std::to_string(okY + 22) + ": hidewin 0; hidetext 0");
        const std::string controls = editorControls_ ? EditorControlWindows(reactions) : "";
        return std::string("[windows]\ncount=") +
               std::to_string(1 + (brushPanel_ ? 1 : 0) + (dropDown_ ? 1 : 0) + (editorControls_ ? 4 : 0)) +
               "\n0=" + kSceneDialogClass + "," + kDialogOpener + "," + std::to_string(dialogLeft_) + "," +
               std::to_string(dialogTop_) + "," + std::to_string(kDialogWidth) + "," + std::to_string(kDialogHeight) +
               ",535353,hidden\n" + (brushPanel_ ? BrushPanelWindow() : "") + (dropDown_ ? DropDownWindow() : "") + controls +
               "[texts]\ncount=1\n0=" + std::to_string(okX) + "," +
               std::to_string(okY) + ",c5c5c5,16," + kFont + "," + kDialogOk + "\nhidden=0\n" +
               (dialogEdits_ ? kDialogFields : "") + (brushPanel_ ? BrushPanelBoxes() : "");
    }
    // The brush panel, window 1: shown from the start, the scene's pictures
    // (its sign) painted over it; its boxes empty.
    std::string BrushPanelWindow() const
    {
        return std::string("1=#32770,") + kBrushPanelTitle + "," + std::to_string(brushLeft_) + "," +
               std::to_string(brushTop_) + "," + std::to_string(kBrushPanelWidth) + "," +
               std::to_string(kBrushPanelHeight) + "\n";
    }
    // The drop-down, the window after the dialog and the brush panel: a
    // combo box inside the frame the step draws across the record's ends.
    std::string DropDownWindow() const
    {
        return std::to_string(brushPanel_ ? 2 : 1) + "=ComboBox," + kDropDownEntries + "," +
               std::to_string(kDropDownLeft + 4) + "," + std::to_string(kOptionsBarY + 1) + "," +
               std::to_string(kDropDownRight - kDropDownLeft + 6) + ",200\n";
    }
    static std::string BrushPanelBoxes()
    {
        std::string s = "[window1]\nlook=editor\nscene=1\nedittext=light\nedits=2\n";
        int i = 0;
        for (const ScreenPoint box : {kBrushSizeBox, kBrushHardnessBox}) {
            s += "editat" + std::to_string(i) + "=" + std::to_string(box.x) + "," + std::to_string(box.y) + "," +
                 std::to_string(kBrushBoxWidth) + "," + std::to_string(kBrushBoxHeight) + "\n";
            ++i;
        }
        return s;
    }

    // ---- The steps -------------------------------------------------------
    void AddStep()
    {
        const bool bad = dice_.Percent(badPercent_);
        // Guided lessons hold the steps the scripted learner can take; a
        // demonstration also every other kind of the route tables.
        const int choices = mode_ == LessonMode::Guided ? 4 : 5;
        switch (dice_.Below(choices)) {
        case 0: AddMenuSteps(bad); break;
        case 1: AddRowStep(bad); break;
        case 2: AddPictureStep(bad); break;
        case 3: AddShortcutStep(bad); break;
        default: AddShapedStep(bad); break;
        }
    }

    GeneratedStep Step(const std::string& kind, const std::string& record) { return Step(kind, record, dice_); }
    GeneratedStep Step(const std::string& kind, const std::string& record, Dice& dice)
    {
        GeneratedStep step;
        step.kind = kind;
        step.record = record;
        step.learnerDelayMs = dice.Between(0, 1500);
        step.wrongActions = dice.Percent(40) ? dice.Between(1, 2) : 0;
        step.takeover = mode_ == LessonMode::Demonstration && dice.Percent(15);
        step.mode = mode_;
        return step;
    }
    void Push(GeneratedStep step, bool bad)
    {
        const bool names = step.onScreen;
        const std::string named = Field(step.record, 2);
        if (bad) Spoil(step);
        if (!step.bad.empty()) {
            // Only a bad value in place of the control's name takes it off
            // the screen; one in another field may leave it findable.
            step.onScreen = false;
            step.offScreen = names && Field(step.record, 2) != named;
        }
        // A demonstration the learner takes over is the learner's to finish:
        // only steps whose frame the learner can click are taken over.
        if (step.learner != LearnerAction::ClickFrame || !step.onScreen) step.takeover = false;
        if (step.learner != LearnerAction::None && mode_ == LessonMode::Demonstration && !step.takeover)
            step.learner = LearnerAction::None;
        if (step.offScreen && step.learner == LearnerAction::ClickFrame) step.learner = LearnerAction::None;
        lesson_.steps.push_back(step);
        // The drag's step ends the demonstration, whatever its fields: the
        // steps after it are drawn as a guided lesson's.
        if (step.kind == "M,S_DRAG") mode_ = LessonMode::Guided;
    }

    // A menu title, then one of its items (the menu the title opens).
    void AddMenuSteps(bool bad)
    {
        const Menu& menu = menus_[dice_.Below((int)menus_.size())];
        GeneratedStep title = Step("M,S", "M,S," + menu.title + ",-1,,,," + menu.title);
        title.onScreen = true;
        title.learner = LearnerAction::ClickFrame;
        Push(title, bad);
        if (lesson_.steps.back().offScreen) return;  // no menu opens: no item follows
        const std::string& item = menu.items[dice_.Below((int)menu.items.size())];
        GeneratedStep entry = Step("M,S", "M,S," + item + ",-1,,,," + item);
        entry.onScreen = lesson_.steps.back().bad.empty();
        entry.learner = LearnerAction::ClickFrame;
        entry.wrongActions = 0;  // a wrong click would close the menu
        // The item of a bad title keeps its good name (the title may still
        // open its menu), but in a wholly bad lesson, where every record is bad.
        Push(entry, badPercent_ >= 100);
    }
    void AddRowStep(bool bad)
    {
        const int index = dice_.Below((int)rows_.size());
        const int number = (int)rows_.size() - 1 - index;  // order numbers count from the bottom
        GeneratedStep step =
            Step("M,S", "M,S," + rows_[index] + "," + std::to_string(number) + ",,,L," + rows_[index]);
        step.onScreen = true;
        step.learner = LearnerAction::ClickFrame;
        Push(step, bad);
    }
    // "LS|LS" and "LS|LS|LS" (one handler), each on a row of its own: a
    // renamed row is not there under its old name for a later step. The
    // rows asked for by name later in the lesson are none (pictures and
    // shortcuts follow).
    void AddRenameSteps()
    {
        const char* const kinds[] = {"M,LS|LS", "M,LS|LS|LS"};
        const char* const names[] = {"sky", "sea"};
        for (int i = 0; i < 2 && i < (int)rows_.size(); ++i) {
            const std::string& row = rows_[i];
            GeneratedStep step = Step(kinds[i], std::string(kinds[i]) + "," + row + "|" + names[i] + "," + row);
            step.onScreen = true;
            step.learner = LearnerAction::RenameFramed;
            step.typed = names[i];
            step.editorSees = "rename " + std::to_string(i) + " " + names[i];  // rows count from the top
            Push(step, false);
        }
    }
    // "YAN": the framed eye of a row the renames leave as it is.
    void AddEyeStep()
    {
        const int index = (int)rows_.size() - 1;
        const int number = (int)rows_.size() - 1 - index;
        GeneratedStep step = Step("M,YAN", "M,YAN," + rows_[index] + "," + std::to_string(number));
        step.onScreen = true;
        step.editorSees = "eye " + std::to_string(index) + " hidden";
        step.learner = LearnerAction::ClickFrame;
        Push(step, false);
    }
    // "CTRL+LA" then "SHIFT+LA" on the bottom row, the one row the renames
    // leave under its name: no step before selects it (the renames' double
    // clicks select the rows they rename), so the Ctrl click adds it; the
    // Shift click then selects the range from the active row to it.
    void AddHeldKeyRowSteps()
    {
        const int index = (int)rows_.size() - 1;
        const int number = (int)rows_.size() - 1 - index;
        const struct {
            const char* kind;
            const char* key;
        } clicks[] = {{"M,CTRL+LA", "ctrl"}, {"M,SHIFT+LA", "shift"}};
        for (const auto& c : clicks) {
            GeneratedStep step = Step(c.kind, std::string(c.kind) + "," + rows_[index] + ",," + std::to_string(number));
            step.onScreen = true;
            step.learner = LearnerAction::ClickFrameHolding;
            step.keys = c.key;
            step.editorSees = "select " + std::to_string(index) + " " + c.key;
            Push(step, false);
        }
    }
    // The Alt click on a row's label and the clicks of the selection and
    // clipping-mask family, each with the keys its hint names. The clipping
    // mask's frame spans the boundary with the row above: not the top row.
    void AddHeldKeyThumbnailSteps()
    {
        const struct {
            const char* kind;
            const char* keys;
        } clicks[] = {{"M,ALT+LA", "alt"},           {"M,CTRL+SEL", "ctrl"},       {"M,CTRL+SHIFT", "ctrl+shift"},
                      {"M,CTRL+ALT", "ctrl+alt"},    {"M,CTRL+SHIFT+ALT", "ctrl+shift+alt"},
                      {"M,CTRL+ALT_CM", "alt"},      {"M,CTRL+ALT_SM", "alt"}};
        for (size_t i = 0; i < sizeof clicks / sizeof clicks[0]; ++i) {
            const int index = 1 + (int)i % ((int)rows_.size() - 1);
            const int number = (int)rows_.size() - 1 - index;  // order numbers count from the bottom
            GeneratedStep step = Step(clicks[i].kind, std::string(clicks[i].kind) + "," + rows_[index] + ",," +
                                                          std::to_string(number));
            step.onScreen = true;
            step.learner = LearnerAction::ClickFrameHolding;
            step.keys = clicks[i].keys;
            Push(step, false);
        }
    }
    // The canvas drags with no key or one, or with two: each from a point
    // of the canvas to another, its keys (xdotool names, joined as the
    // editor logs the modifiers) held.
    void AddModifierDragSteps(bool twoKeys)
    {
        // The keys of a hint that names the first of two only: the other
        // comes with the drag.
        const struct {
            const char* action;
            const char* keys;
            const char* hintKeys;
        } drags[] = {{"DRAW_MOVE", "", ""},
                     {"DRAW_MOVE_SHIFT", "shift", ""},
                     {"DRAW_MOVE_SHIFT_befor", "shift", ""},
                     {"DRAW_MOVE_CTRL", "ctrl", ""},
                     {"DRAW_MOVE_ALT", "alt", ""},
                     {"DRAW_MOVE_ALT_befor", "alt", ""},
                     {"DRAW_MOVE_ALT_SHIFT", "shift+alt", ""},
                     {"DRAW_MOVE_ALT_SHIFT_befor", "shift+alt", ""},
                     {"DRAW_MOVE_ALT_befor_SHIFT", "shift+alt", "alt"},
                     {"DRAW_MOVE_SHIFT_befor_ALT", "shift+alt", "shift"},
                     {"DRAW_MOVE_ALT_CTRL", "ctrl+alt", ""}};
        for (size_t i = 0; i < sizeof drags / sizeof drags[0]; ++i) {
            if ((strchr(drags[i].keys, '+') != nullptr) != twoKeys) continue;
            // Points relative to the canvas's top-left corner, its first
            // white pixel: where the step places its bubble.
            const ScreenPoint from = {dice_.Between(40, canvasWidth_ / 2 - 40), dice_.Between(40, canvasHeight_ / 2 - 40)};
            const ScreenPoint to = {from.x + dice_.Between(60, canvasWidth_ / 2 - 20),
                                    from.y + dice_.Between(40, canvasHeight_ / 2 - 20)};
            const std::string label = "drag" + std::to_string(lesson_.steps.size() + 1);
            GeneratedStep step = Step(std::string("M,") + drags[i].action,
                                      std::string("M,") + drags[i].action + ",10," + std::to_string(from.x) + "," +
                                          std::to_string(from.y) + "," + std::to_string(to.x) + "," +
                                          std::to_string(to.y) + "," + label);
            step.learner = LearnerAction::DragHolding;
            step.keys = drags[i].keys;
            step.hintKeys = *drags[i].hintKeys ? drags[i].hintKeys : drags[i].keys;
            step.fields = {{canvasLeft_ + from.x, canvasTop_ + from.y}, {canvasLeft_ + to.x, canvasTop_ + to.y}};
            step.teacherPicture = label + "_result.jpg";
            step.editorSees = "canvas up " + std::to_string(step.fields[1].x) + " " + std::to_string(step.fields[1].y) +
                              " " + (*drags[i].keys ? drags[i].keys : "none");
            Push(step, false);
        }
    }
    // "LB" with the rectangular marquee (tool 10): a click at a point from
    // the canvas's corner, taken as a drag that ends where it starts.
    void AddCanvasClickStep()
    {
        const ScreenPoint at = {dice_.Between(60, canvasWidth_ - 60), dice_.Between(60, canvasHeight_ - 60)};
        const std::string label = "click" + std::to_string(lesson_.steps.size() + 1);
        const std::string x = std::to_string(at.x), y = std::to_string(at.y);
        GeneratedStep step = Step("M,LB", "M,LB,10," + x + "|1.0," + y + "," + x + "," + y + "," + label);
        step.learner = LearnerAction::DragHolding;
        step.fields = {{canvasLeft_ + at.x, canvasTop_ + at.y}, {canvasLeft_ + at.x, canvasTop_ + at.y}};
        step.teacherPicture = label + "_result.jpg";
        step.editorSees =
            "canvas up " + std::to_string(step.fields[1].x) + " " + std::to_string(step.fields[1].y) + " none";
        Push(step, false);
    }
    // "S_DRAG": the layer's content dragged from the canvas onto the other
    // document's tab and let go in the canvas, after a drag let go where it
    // started.
    void AddDragToOtherTabStep()
    {
        GeneratedStep step = Step("M,S_DRAG", "M,S_DRAG,0,0,0,0,0,drag");
        step.learner = LearnerAction::DragToOtherTab;
        step.keys = "ctrl";
        const ScreenPoint from = {canvasLeft_ + canvasWidth_ / 2, canvasTop_ + canvasHeight_ / 2};
        const ScreenPoint release = {from.x + 60, from.y + 80};
        step.fields = {from, {kTabWidth + kTabWidth / 2, kTabTop + kTabHeight / 2}, release};
        step.editorSees = "tabs drop " + std::to_string(release.x) + " " + std::to_string(release.y) + " into 1 " +
                          Split(kTabNames, '|')[1];
        tabs_ = true;
        Push(step, false);
    }
    // The tab strip of two documents above the canvas, its pictures as the
    // drag's step looks for them.
    std::string TabSections() const
    {
        return std::string("[tabs]\nnames=") + kTabNames + "\nleft=0\ntop=" + std::to_string(kTabTop) +
               "\nwidth=" + std::to_string(kTabWidth) + "\nheight=" + std::to_string(kTabHeight) +
               "\nlayer=" + kTabLayer +
               "\nactiveclose=findpic\\关闭按钮活动.bmp\ninactiveclose=findpic\\关闭按钮非活动.bmp\n"
               "divider=findpic\\2.bmp\nsign=findpic\\2_1.bmp\n";
    }
    // The document view of the drags: a white PSViewC child of the main
    // window, whose top-left corner the steps take for the canvas's origin.
    // With the teacher's dialog (hidden) after it.
    std::string CanvasSections() const
    {
        const std::string view = "0=PSViewC,," + std::to_string(canvasLeft_) + "," + std::to_string(canvasTop_) + "," +
                                 std::to_string(canvasWidth_) + "," + std::to_string(canvasHeight_) + ",ffffff\n";
        return "[windows]\ncount=" + std::string(valueDialog_ ? "2" : "1") + "\n" + view +
               (valueDialog_ ? TeacherDialogWindow() + TeacherDialogBox() : "") + "[canvas]\nwindow=0\n";
    }
    // The toolbox's foot, its marker high enough for the swatches below it
    // to stay on the screen, and the small pop-up panel of swatches.
    int ToolboxMarkerY() const { return std::min(kToolboxMarkerTop, height_ - 640); }
    std::string ToolboxSection() const
    {
        return std::string("[toolbox]\nmarker=findpic\\") + kToolboxMarker + "\nx=" + std::to_string(kToolboxMarkerX) +
               "\ny=" + std::to_string(ToolboxMarkerY()) + "\nforeground=000000\nbackground=ffffff\n" +
               "[windows]\ncount=1\n0=#32770,," + std::to_string(kSwatchPanelLeft) + "," +
               std::to_string(kSwatchPanelTop) + "," + std::to_string(kSwatchPanelWidth) + "," +
               std::to_string(kSwatchPanelHeight) + ",535353\n[window0]\nscene=1\n";
    }
    // "RECT_RECT": the learner clicks the framed swatch, the foreground's and
    // then the background's; the editor logs the press on it.
    void AddSwatchSteps()
    {
        for (const bool foreground : {true, false}) {
            GeneratedStep step = Step("M,RECT_RECT", std::string("M,RECT_RECT,") + (foreground ? "Befor" : "背景"));
            step.onScreen = true;
            step.learner = LearnerAction::ClickFrame;
            step.editorSees = foreground ? "swatch foreground 000000" : "swatch background ffffff";
            lesson_.steps.push_back(step);
        }
    }
    // "M_yanse": the learner clicks the swatch framed in the pop-up panel's
    // grid.
    void AddPanelSwatchStep()
    {
        GeneratedStep step = Step("M,M_yanse", "M,M_yanse,," + std::to_string(kSwatchGridPoint.x) + "," +
                                                   std::to_string(kSwatchGridPoint.y));
        step.onScreen = true;
        step.learner = LearnerAction::ClickFrame;
        lesson_.steps.push_back(step);
    }
    // "JIANBIAN": the learner clicks the framed preset (the editor's own
    // picker is not painted: its preset alone is).
    void AddGradientPresetStep()
    {
        GeneratedStep step = Step("M,JIANBIAN", "M,JIANBIAN," + std::to_string(kGradientPresetNumber));
        step.onScreen = true;
        step.learner = LearnerAction::ClickFrame;
        lesson_.steps.push_back(step);
    }
    // ---- The dialogs coverage lesson's steps on the editor's controls ----
    // The Layers panel's anchor, from which its controls' records count.
    ScreenPoint LayersAnchor() const { return {panelLeft_ + 25, panelTop_ + 30}; }
    // "RECT_E": the options bar's field framed; the learner clicks it and
    // types the value.
    void AddBarFieldStep()
    {
        const std::string value = std::to_string(dice_.Between(10, 99));
        GeneratedStep step = Step("M,RECT_E", "M,RECT_E," + value + ",12," + std::to_string(kBarFieldLeft) + "," +
                                                  std::to_string(kBarFieldRight) + "," + kBarFieldName);
        step.onScreen = true;
        step.learner = LearnerAction::TypeValues;
        step.fields = {{kBarFieldX + kBarFieldWidth / 2, kOptionsBarY + 6 + kBarFieldHeight / 2}};
        step.values = {value};
        step.editorSees = "field " + std::to_string(EditorControlWindow()) + " " + value;
        Push(step, false);
    }
    // "RECT_TC_E" on the opacity field, its value carried by the next
    // record's field 3 (a Ctrl+J's second key code, 74, as a shortcut's
    // record carries it), the learner clicking the field and typing it; then
    // "RECT_TC_S" on the blend-mode list, which the learner's click opens,
    // and the mode chosen in it (the menu item step after it).
    void AddLayersControlSteps()
    {
        const ScreenPoint a = LayersAnchor();
        GeneratedStep opacity = Step("M,RECT_TC_E", std::string("M,RECT_TC_E,") + kOpacityRecord);
        opacity.onScreen = true;
        opacity.learner = LearnerAction::TypeValues;
        opacity.fields = {{a.x + kOpacityBoxAt.x + kOpacityBoxWidth / 2, a.y + kOpacityBoxAt.y + kOpacityBoxHeight / 2}};
        opacity.values = {"74"};
        opacity.editorSees = "field " + std::to_string(EditorControlWindow() + 1) + " 74";
        Push(opacity, false);
        AddShortcut(kShortcuts[5], false);  // "17,74"
        GeneratedStep blend = Step("M,RECT_TC_S", std::string("M,RECT_TC_S,") + kBlendRecord);
        blend.onScreen = true;
        blend.learner = LearnerAction::ClickFrame;
        Push(blend, false);
        GeneratedStep entry = Step("M,S", std::string("M,S,") + kBlendItem + ",-1,,,," + kBlendItem);
        entry.onScreen = true;
        entry.learner = LearnerAction::ClickFrame;
        entry.editorSees = "list " + std::to_string(kBlendItemRow) + " " + kBlendItem;
        Push(entry, false);
    }
    // "M_JUXING": the learner clicks the framed shape, which closes the
    // pop-up panel.
    void AddShapePresetStep()
    {
        GeneratedStep step = Step("M,M_JUXING", "M,M_JUXING," + std::to_string(kShapePresetNumber) + ",LB,,,1");
        step.onScreen = true;
        step.learner = LearnerAction::ClickFrame;
        step.editorSees = "effect hide " + std::to_string(ShapePresetPicture());
        Push(step, false);
    }
    // "RECT_MENU": the options bar's button framed, the learner's click
    // opening its menu, then the entry the next record names framed in it
    // and chosen; the step takes the next record with it.
    void AddBarMenuSteps()
    {
        GeneratedStep step = Step("M,RECT_MENU", "M,RECT_MENU,,," + std::to_string(kBarMenuLeft) + "," +
                                                     std::to_string(kBarMenuRight) + "," + kBarMenuButton);
        const std::string entry = Split(kBarMenuEntries, '|')[kBarMenuEntry];
        step.onScreen = true;
        step.learner = LearnerAction::ChooseFromList;
        step.editorSees = "menu " + std::to_string(kBarMenuEntry) + " " + entry;
        Push(step, false);
        GeneratedStep named = Step("M,S", "M,S," + entry + ",-1,,,," + entry);
        named.onScreen = true;
        Push(named, false);
    }
    // The first of the editor's control windows, after the dialog's.
    int EditorControlWindow() const { return 1 + (brushPanel_ ? 1 : 0) + (dropDown_ ? 1 : 0); }
    // The shape's picture, after every other picture of the scene.
    int ShapePresetPicture() const
    {
        return (int)pictures_.size() + (brushPanel_ ? 1 : 0) + (dropDown_ || dialogButton_ || editorControls_ ? 1 : 0) +
               (toolbox_ ? 2 : 0);
    }
    // The options-bar field, the opacity field, the blend-mode list and the
    // pasteboard: the main window's windows from EditorControlWindow() on;
    // the shape's picture closed by its press and the menu opened by the
    // button's (reactions added to `reactions`).
    std::string EditorControlWindows(std::vector<std::string>& reactions) const
    {
        const ScreenPoint a = LayersAnchor();
        const int first = EditorControlWindow();
        const auto line = [](int index, const std::string& what, int x, int y, int w, int h,
                             const std::string& flags = "") {
            return std::to_string(index) + "=" + what + "," + std::to_string(x) + "," + std::to_string(y) + "," +
                   std::to_string(w) + "," + std::to_string(h) + flags + "\n";
        };
        // The entry's cell around its picture, as the step frames it.
        reactions.push_back("click " + std::to_string(kShapePresetAt.x - 8) + " " + std::to_string(kShapePresetAt.y - 8) +
                            " " + std::to_string(kShapePresetAt.x + 36) + " " + std::to_string(kShapePresetAt.y + 32) +
                            ": hide " + std::to_string(ShapePresetPicture()));
        reactions.push_back("click " + std::to_string(kBarMenuLeft + 13) + " " + std::to_string(kOptionsBarY) + " " +
                            std::to_string(kBarMenuRight + 13) + " " + std::to_string(kOptionsBarY + 32) + ": menu " +
                            kBarMenuEntries);
        return line(first, "Edit,100", kBarFieldX, kOptionsBarY + 6, kBarFieldWidth, kBarFieldHeight) +
               line(first + 1, "Edit,100", a.x + kOpacityBoxAt.x, a.y + kOpacityBoxAt.y, kOpacityBoxWidth,
                    kOpacityBoxHeight) +
               line(first + 2, std::string("ComboBox,") + kDropDownEntries, a.x + kBlendListAt.x, a.y + kBlendListAt.y,
                    kBlendListWidth, 200) +
               line(first + 3, "PSDocC,", kPasteboardLeft, height_ / 2 - kPasteboardHeight / 2,
                    panelLeft_ - 20 - kPasteboardLeft, kPasteboardHeight, ",282828,child");
    }
    // ---- The menus coverage lesson's two-level menu steps ----
    // The first menu's item that opens submenu i ("颜色模式>灰度,位图").
    static std::string SubmenuItem(int i) { return std::string(kSubmenus[i].parent) + ">" + kSubmenus[i].items; }
    // "2S|S" and "2S|S|TS": the first menu's title, the learner clicking its
    // frame, then the command two levels down: the learner rests the pointer
    // on the framed parent (after resting it on the item beside it) and
    // clicks the framed command in the submenu that opens. The first
    // submenu's parent is the menu's first item, the second's its last.
    void AddTwoLevelMenuSteps()
    {
        submenus_ = true;
        // The menu's commands in order: the first submenu's, the menu's own,
        // the second submenu's.
        const int firstLeaves = (int)Split(kSubmenus[0].items, ',').size();
        const int commandAt[] = {0, firstLeaves + (int)menus_[0].items.size()};
        for (int i = 0; i < 2; ++i) {
            AddMenuTitle(menus_[0].title);
            const std::string item = Split(kSubmenus[i].items, ',')[0];
            GeneratedStep step = Step(kSubmenus[i].kind, std::string(kSubmenus[i].kind) + "," + kSubmenus[i].parent +
                                                             "|" + item + ",,,,," + item);
            step.onScreen = true;
            step.learner = LearnerAction::ChooseFromSubmenu;
            step.wrongAt = {0, i == 0 ? kMenuItemHeight : -kMenuItemHeight};  // the item below or above
            step.editorSees = "menu " + std::to_string(commandAt[i]) + " " + item;
            Push(step, false);
        }
    }
    // The History panel's picture line (the marker, picture `marker`) and
    // its section, its named state selected (the states after it dimmed).
    static std::string HistorySections(size_t marker)
    {
        return std::to_string(marker) + "=findpic\\" + kTypePanelSign + "," + std::to_string(kHistoryLeft + 10) + "," +
               std::to_string(kHistoryTop + 6) + "\n[history]\nleft=" + std::to_string(kHistoryLeft) + "\ntop=" +
               std::to_string(kHistoryTop) + "\nwidth=" + std::to_string(kHistoryWidth) + "\nheight=" +
               std::to_string(kHistoryHeight) + "\nrowheight=24\nentries=" + kHistoryStates +
               "\nselected=" + std::to_string(kHistoryStateEntry) + "\nsource=findpic\\" + kSourceBox + "\n";
    }
    // The displacement map's Open dialog, the scene's only window, and the
    // first menu's command that brings it in front (its reaction, added to
    // `reactions`).
    static std::string DisplaceDialogSections(std::vector<std::string>& reactions)
    {
        reactions.push_back(std::string("command ") + kDisplaceOpener + ": front 0");
        return std::string("[windows]\ncount=1\n0=#32770,") + kDisplaceTitle + "," + std::to_string(kFileDialogAt.x) + "," +
               std::to_string(kFileDialogAt.y) + "," + std::to_string(kFileDialogWidth) + "," +
               std::to_string(kFileDialogHeight) + ",hidden\n[window0]\nfiledialog=open\n";
    }
    // "S_ZHIHUAN": the first menu's title and its item that opens the
    // displacement map's file dialog (the learner clicks their frames), then
    // the step, which points the dialog at the material folder: after a
    // wrong click on the dialog's bare face the learner chooses the map
    // there and opens it.
    void AddDisplacementMapSteps()
    {
        displaceDialog_ = true;
        AddMenuTitle(menus_[0].title);
        AddMenuTitle(kDisplaceOpener);
        GeneratedStep step = Step("M,S_ZHIHUAN", std::string("M,S_ZHIHUAN,") + kDisplaceOpener + ",," + kDisplaceMap);
        step.onScreen = true;
        step.learner = LearnerAction::ChooseFile;
        const auto at = [](ScreenPoint p) { return ScreenPoint{kFileDialogAt.x + p.x, kFileDialogAt.y + p.y}; };
        step.fields = {at(kFirstFileRow)};
        step.confirm = at(kFileOpenButton);
        step.wrongAt = at(kFileDialogBare);
        lesson_.scene.materialFile = kDisplaceMap;
        Push(step, false);
    }
    // "M_LISHI": the history brush's source set at a state of the History
    // panel, the learner clicking the framed box (the record's x from the
    // panel's left, the main window's here), which selects the entry it lies in.
    void AddHistorySourceStep()
    {
        history_ = true;
        const int boxX = kHistoryLeft + kSourceBoxX + kSourceBoxSide / 2;
        GeneratedStep step = Step("M,M_LISHI", "M,M_LISHI,S," + std::to_string(boxX) + ",0," + kHistoryState);
        step.onScreen = true;
        step.learner = LearnerAction::ClickFrame;
        step.editorSees = "history " + std::to_string(kHistoryStateEntry + 1);
        Push(step, false);
    }
    // "RB": the learner's right click on the canvas side, below the
    // pictures and beside the bare place of the wrong clicks; the scene's
    // context menu opens there; then the menu's first item. The item's index.
    size_t AddRightClickSteps()
    {
        GeneratedStep step = Step("M,RB", "M,RB,,,,,,右键菜单");
        step.learner = LearnerAction::RightClickCanvas;
        step.atX = 60;
        step.atY = height_ - 100;
        step.editorSees = "menu open " + std::to_string(step.atX) + " " + std::to_string(step.atY);
        rightClickMenu_ = true;
        Push(step, false);
        // The menu's first item, as a lesson goes on from a right click.
        const std::string item = Split(kContextMenu, '|')[0];
        GeneratedStep entry = Step("M,S", "M,S," + item + ",-1,,,," + item);
        entry.onScreen = true;
        entry.learner = LearnerAction::ClickFrame;
        Push(entry, false);
        return lesson_.steps.size() - 1;
    }
    // The dialog opened through its menu (the title, then the item: the
    // learner clicks their frames) for "DIALOG_EDIT" type 3 on its two
    // fields, then again for "DIALOG_EDIT_2" tool 79 on two others; the
    // learner fills each step's fields and confirms. The menu items'
    // indexes (none when the scene has no dialog).
    std::vector<size_t> AddDialogEditSteps()
    {
        if (!hasDialog_) return {};
        dialogEdits_ = true;
        const std::string v1 = std::to_string(dice_.Between(1, 100)), v2 = std::to_string(dice_.Between(1, 100));
        const std::string sides = std::to_string(dice_.Between(3, 9));
        const struct {
            std::string kind, record;
            std::vector<ScreenPoint> fields;
            std::vector<std::string> values;
            std::string sees;
        } edits[] = {
            {"M,DIALOG_EDIT", "M,DIALOG_EDIT,3," + v1 + "," + v2, DialogFieldPoints("M,DIALOG_EDIT"), {v1, v2},
             "panelfield 0 1 " + v2},
            {"M,DIALOG_EDIT_2", "M,DIALOG_EDIT_2,79," + sides + ",20", DialogFieldPoints("M,DIALOG_EDIT_2"),
             {sides, "20"}, "panelfield 0 3 20"},
        };
        std::vector<size_t> items;
        for (const auto& e : edits) {
            AddDialogOpener();
            items.push_back(lesson_.steps.size() - 1);
            for (size_t i = items.back() - 1; i <= items.back(); ++i) lesson_.steps[i].learner = LearnerAction::ClickFrame;
            GeneratedStep step = Step(e.kind, e.record);
            step.onScreen = true;  // its dialog opened by the two steps before
            step.namesDialog = true;
            step.learner = LearnerAction::FillDialog;
            step.fields = e.fields;
            step.values = e.values;
            step.confirm = DialogOkPoint();
            step.editorSees = e.sees;
            Push(step, false);
        }
        return items;
    }
    // "S_DI" guided: the dialog opened through its menu (the learner clicks
    // the title's and the item's frames), the teacher's screenshot of it
    // beside it, the learner's wrong click on a bare place of the dialog,
    // then its "确定". The screenshot is named after the step's label, as a
    // course's are. The menu item's index (0 when the scene has no dialog).
    size_t AddDialogConfirmStep()
    {
        if (!hasDialog_) return 0;
        AddDialogOpener();
        const size_t item = lesson_.steps.size() - 1;
        for (size_t i = item - 1; i <= item; ++i) lesson_.steps[i].learner = LearnerAction::ClickFrame;
        Push(ConfirmBesideTeacherStep(dice_), false);
        return item;
    }
    // A good "S_DI" of the open dialog, guided: the teacher's screenshot of
    // it beside it (named after the step's label, as a course's are), the
    // learner's wrong clicks on a bare place of the dialog, then its "确定".
    GeneratedStep ConfirmBesideTeacherStep(Dice& dice)
    {
        GeneratedStep step = Step("M,S_DI", std::string("M,S_DI,") + kDialogOk + ",LB,,,1," + kDialogOpener, dice);
        step.onScreen = true;
        step.namesDialog = true;
        step.learner = LearnerAction::ConfirmBesideTeacher;
        step.confirm = DialogOkPoint();
        step.wrongAt = {dialogLeft_ + 30, dialogTop_ + kDialogHeight - 30};
        step.teacherPicture = std::string(kDialogOpener) + "_compare.jpg";
        step.editorSees = "effect hidewin 0";
        return step;
    }
    // Where the learner clicks the dialog's "确定".
    ScreenPoint DialogOkPoint() const { return {dialogLeft_ + kDialogOkX + 12, dialogTop_ + kDialogOkY + 8}; }
    // The screen points of the fields a good record of `kind` fills (the
    // points the step reads, from the dialog's top-left), and the fields'
    // numbers in the editor's log: a type-3 DIALOG_EDIT's fields 0 and 1,
    // a DIALOG_EDIT_2's 2 and 3.
    std::vector<ScreenPoint> DialogFieldPoints(const std::string& kind) const
    {
        const auto at = [&](int dx, int dy) { return ScreenPoint{dialogLeft_ + dx, dialogTop_ + dy}; };
        if (kind == "M,DIALOG_EDIT_2") return {at(80, 90), at(136, 183)};
        return {at(90, 53), at(210, 53)};
    }
    static int FirstDialogField(const std::string& kind) { return kind == "M,DIALOG_EDIT_2" ? 2 : 0; }
    // "MOVE_LA": the second row dragged above the first; the steps after it
    // find the rows where the move left them.
    void AddLayerMoveStep()
    {
        if (rows_.size() < 3) return;
        const int rows = (int)rows_.size();
        GeneratedStep step = Step("M,MOVE_LA", "M,MOVE_LA," + rows_[1] + "," + rows_[0] + "," + std::to_string(rows - 2) +
                                                   "," + std::to_string(rows - 1) + ",1,调整图层顺序");
        step.onScreen = true;
        step.learner = LearnerAction::DragFrame;
        step.editorSees = "drag row 1 to 0 none";
        Push(step, false);
        std::swap(rows_[0], rows_[1]);
    }
    // "RECT_S": the options bar's drop-down opened and its item chosen.
    void AddDropDownStep()
    {
        if (!hasDialog_) return;  // the combo box is one of the scene's windows after the dialog
        GeneratedStep step = Step("M,RECT_S", std::string("M,RECT_S,") + kDropDownItem + ",," +
                                                  std::to_string(kDropDownLeft) + "," + std::to_string(kDropDownRight) +
                                                  "," + kDropDownName);
        step.onScreen = true;
        step.learner = LearnerAction::ChooseFromList;
        step.editorSees = "list " + std::to_string(kDropDownItemRow) + " " + kDropDownItem;
        dropDown_ = true;
        Push(step, false);
    }
    // "MOVE_LA_C": the bottom row dragged onto the panel's new-layer button,
    // which copies it above itself.
    void AddLayerCopyStep()
    {
        const int index = (int)rows_.size() - 1;
        GeneratedStep step = Step("M,MOVE_LA_C", "M,MOVE_LA_C," + rows_[index] + ",,0,,,复制图层");
        step.onScreen = true;
        step.learner = LearnerAction::DragFrame;
        step.editorSees = "drag row " + std::to_string(index) + " button new none";
        newLayerButton_ = true;
        Push(step, false);
    }
    // The layers coverage lesson's rows: a group with a member, a masked
    // layer, one with a smart filter, the Background; the panel's four buttons. Then
    // the style line's steps, the mask drags, the drag into the group and
    // those onto the buttons, each step's record naming the rows where the
    // ones before left them.
    void AddLayerStackSteps()
    {
        rows_ = {"组1", "图层3", "图层2", "图层1", "背景"};
        layerStack_ = "groups=0\ndepth=0,1,0,0,0\nmasks=2\nstyle3=智能滤镜|高斯模糊\neffectheight=19\neffecteye=findpic\\" +
                      std::string(kStyleEye) + "\n";
        panelRoom_ = 3 * 19 + 36;  // the style's three lines; the row the new group adds
        for (const auto& b : kLayerPanelButtons) layerStack_ += std::string(b.key) + "=findpic\\" + b.file + "\n";
        newLayerButton_ = true;
        const auto drag = [&](const std::string& kind, const std::string& fields, const std::string& keys,
                              const std::string& editorSees) {
            GeneratedStep step = Step(kind, kind + "," + fields);
            step.onScreen = true;
            step.learner = LearnerAction::DragFrame;
            step.keys = keys;
            step.editorSees = editorSees;
            Push(step, false);
        };
        // "LS": the style's first line double-clicked, where the editor opens
        // the layer's style (the record's offset 0: the search starts at
        // the panel's first row).
        GeneratedStep style = Step("M,LS", "M,LS,图层1,效果,,0,L|LBD|YS,添加图层样式");
        style.onScreen = true;
        style.learner = LearnerAction::DoubleClickFrame;
        style.editorSees = "dblclick 3";
        Push(style, false);
        // "YAN_LI": the eye of the smart filters' line clicked, left of the
        // filter mask between it and the text.
        GeneratedStep eye = Step("M,YAN_LI", "M,YAN_LI,智能滤镜,,,0");
        eye.onScreen = true;
        eye.learner = LearnerAction::ClickFrame;
        eye.editorSees = "effect eye 3 1 hidden";
        Push(eye, false);
        drag("M,MOVE_LA_MB", "图层2,图层1,2,1,1,调整图层蒙版", "", "drag mask 2 to 3 none");
        drag("M,MOVE_LA_MB_ALT", "图层1,图层2,1,2,1,复制图层蒙版", "alt", "drag mask 3 to 2 alt");
        drag("M,MOVE_LA_IN_GROUP", "图层1,组1,1,4,1,移入组", "", "drag row 3 to 1 into none");
        drag("M,MOVE_LA_C_MASK", "图层3,,2,,,添加图层蒙版", "", "drag row 2 button mask none");
        drag("M,MOVE_LA_C_GROUP", "图层2,,1,,,新建组", "", "drag row 3 button group none");
        drag("M,MOVE_LA_D", "背景,,0,,,删除图层", "", "drag row 5 button delete none");
    }
    // "BOX_NAME_VALUE": the brush panel's size and hardness, which the
    // learner types into its boxes (a wrong 0 into the first before).
    void AddValueBoxStep()
    {
        if (!hasDialog_ || !PlaceBrushPanel()) return;  // the panel is the scene's second window
        const std::string size = std::to_string(dice_.Between(20, 99)), hardness = std::to_string(dice_.Between(20, 99));
        GeneratedStep step = Step("BOX_NAME_VALUE", "BOX_NAME_VALUE,大小|" + size + ",硬度|" + hardness);
        step.onScreen = true;
        step.learner = LearnerAction::TypeValues;
        for (const ScreenPoint box : {kBrushSizeBox, kBrushHardnessBox})
            step.fields.push_back({brushLeft_ + 1 + box.x + kBrushBoxWidth / 2, brushTop_ + 1 + box.y + kBrushBoxHeight / 2});
        step.values = {size, hardness};
        step.editorSees = "edit 201 " + hardness;  // the panel's second box
        Push(step, false);
    }
    // The brush panel below the Layers panel, its sign left of the screen's
    // last 300 pixels (the steps look for it there). false: no room.
    bool PlaceBrushPanel()
    {
        brushLeft_ = std::min(panelLeft_, width_ - 340);
        brushTop_ = panelTop_ + LayersPanelHeight() + 30;
        if (brushTop_ + kBrushPanelHeight > height_ - 40) return false;
        brushPanel_ = true;
        return true;
    }
    // ---- The value panels' steps (the second coverage lesson) -----------
    // The brush panel at the top left, the brush settings panel right of it
    // (its bubble over the brush panel), the Character panel docked at the
    // right below the Layers panel, as the editor docks it (its bubble then
    // stands left of it).
    ScreenPoint TallBrushAt() const { return {40, 110}; }
    ScreenPoint BrushPagesAt() const { return {490, 110}; }
    ScreenPoint TypePanelAt() const { return {width_ - kTypePanelWidth - 20, height_ - kTypePanelHeight - 120}; }
    // "BOX_NAME_VALUE2": size into box A, hardness into box B.
    void AddRecognisedBoxesStep()
    {
        const ScreenPoint at = TallBrushAt();
        const std::string size = std::to_string(dice_.Between(20, 99)), hardness = std::to_string(dice_.Between(20, 99));
        GeneratedStep step = Step("BOX_NAME_VALUE2", "BOX_NAME_VALUE2,大小|" + size + ",硬度|" + hardness);
        step.onScreen = true;
        step.learner = LearnerAction::TypeValues;
        step.fields = {{at.x + kTallBrushBoxA.x + kTallBrushBoxWidth / 2, at.y + kTallBrushBoxA.y + kTallBrushBoxAHeight / 2},
                       {at.x + kTallBrushBoxB.x + kTallBrushBoxWidth / 2, at.y + kTallBrushBoxB.y + kTallBrushBoxBHeight / 2}};
        step.values = {size, hardness};
        step.editorSees = "edit 201 " + hardness;
        Push(step, false);
    }
    // A number property of each page of the brush settings panel.
    void AddBrushPageSteps()
    {
        const ScreenPoint at = BrushPagesAt();
        int i = 0;
        for (const auto& page : kBrushPages) {
            const int top = kBrushPageBoxTop + kBrushPageBoxGap * i;
            const std::string value = std::to_string(dice_.Between(20, 99));
            GeneratedStep step = Step(page.kind, std::string(page.kind) + "," + std::to_string(page.selector) + "," +
                                                     value + "," + std::to_string(kBrushPageBoxLeft) + "," +
                                                     std::to_string(kBrushPageBoxRight) + "," + std::to_string(top) +
                                                     "," + std::to_string(top + 20));
            step.onScreen = true;
            step.learner = LearnerAction::TypeValues;
            step.fields = {{at.x + kBrushPageBoxLeft + 50, at.y + top + 10}};
            step.values = {value};
            step.editorSees = "panelfield 1 " + std::to_string(i) + " " + value;
            Push(step, false);
            ++i;
        }
    }
    // The Character panel's size and the Paragraph panel's right indent.
    void AddTypeBoxSteps()
    {
        const ScreenPoint at = TypePanelAt();
        int i = 0;
        for (const auto& box : kTypeBoxes) {
            const std::string value = std::to_string(dice_.Between(20, 99));
            GeneratedStep step = Step(box.kind, std::string(box.kind) + "," + value + "," + std::to_string(box.property) +
                                                    ",10,120," + std::to_string(box.top) + "," +
                                                    std::to_string(box.top + 20));
            step.onScreen = true;
            step.learner = LearnerAction::TypeValues;
            step.fields = {{at.x + 10 + 50, at.y + box.top + 10}};
            step.values = {value};
            step.editorSees = "panelfield 2 " + std::to_string(i) + " " + value;
            Push(step, false);
            ++i;
        }
    }
    // "S|TS": the first menu's title, then its item framed by the step,
    // which opens the dialog; "LB|TS": the title and the item again, then
    // the dialog. In both the learner types the box's value beside the
    // teacher's screenshot and presses OK. S|TS names its screenshot after
    // the next label of the steps after it (the title's), LB|TS after its own.
    void AddTeacherDialogSteps()
    {
        valueDialog_ = true;
        const std::string& title = menus_[0].title;
        const std::string opened = std::string(kDialogOpener);
        const std::vector<std::string> values = {std::to_string(dice_.Between(20, 99)), std::to_string(dice_.Between(20, 99))};
        const struct {
            const char* kind;
            std::string record;
            std::string picture;
        } steps[] = {
            {"M,S|TS", "M,S|TS," + opened + "|" + values[0] + ",LB,,,,", title},
            {"M,LB|TS", "M,LB|TS,宽度|" + values[1] + "," + std::to_string(kTeacherDialogBox.x + 30) + "," +
                            std::to_string(kTeacherDialogBox.y + 11) + ",,," + opened, opened},
        };
        for (int i = 0; i < 2; ++i) {
            AddMenuTitle(title);
            if (i == 1) AddMenuTitle(opened);  // LB|TS meets its dialog open
            GeneratedStep step = Step(steps[i].kind, steps[i].record);
            step.onScreen = true;
            step.namesDialog = true;
            step.learner = i == 0 ? LearnerAction::ChooseThenSetBesideTeacher : LearnerAction::ConfirmBesideTeacher;
            step.fields = {TeacherDialogPoint(kTeacherDialogBox.x + 30, kTeacherDialogBox.y + 11)};
            step.values = {values[i]};
            step.confirm = TeacherDialogPoint(kDialogOkX + 10, kDialogOkY + 8);
            step.wrongAt = TeacherDialogPoint(30, kDialogHeight - 30);
            step.teacherPicture = steps[i].picture + "_compare.jpg";
            step.editorSees = "panelfield 3 0 " + values[i];
            Push(step, false);
        }
    }
    // "MOVE_DI", "MOVE_DI_LEAD" (a drag along the box's row) and
    // "MOVE_DI|TS" (the box's value), each in the dialog opened just before.
    void AddDialogDragSteps()
    {
        valueDialog_ = true;
        const std::string opened = kDialogOpener;
        const ScreenPoint box = {kTeacherDialogBox.x + 30, kTeacherDialogBox.y + 11};
        const std::string at = std::to_string(box.x) + "," + std::to_string(box.y);
        for (const std::string action : {"MOVE_DI", "MOVE_DI_LEAD", "MOVE_DI|TS"}) {
            AddMenuTitle(menus_[0].title);
            AddMenuTitle(opened);
            const std::string value = std::to_string(dice_.Between(20, 99));
            const std::string fields = action == "MOVE_DI|TS" ? "宽度|" + value + "," + at + ",,,"
                                                              : "0," + at + "," + std::to_string(box.x + 40) + "," +
                                                                    std::to_string(box.y) + ",";
            GeneratedStep step = Step("M," + action, "M," + action + "," + fields + opened);
            step.onScreen = true;
            step.namesDialog = true;
            step.learner = LearnerAction::ConfirmBesideTeacher;
            step.fields = {TeacherDialogPoint(box.x, box.y)};
            step.values = {value};
            step.confirm = TeacherDialogPoint(kDialogOkX + 10, kDialogOkY + 8);
            step.wrongAt = TeacherDialogPoint(30, kDialogHeight - 30);
            step.teacherPicture = opened + "_compare.jpg";
            step.editorSees = "panelfield " + std::to_string(TeacherDialogIndex()) + " 0 " + value;
            Push(step, false);
        }
    }
    // "KONGBAI": a click on an empty place hides the path; the scene's
    // empty place is the editor's face between the panels.
    void AddBareClickStep()
    {
        GeneratedStep step = Step("M,KONGBAI", "M,KONGBAI");
        step.learner = LearnerAction::ClickBare;
        step.atX = 380;
        step.atY = 480;
        step.editorSees = "lbuttondown " + std::to_string(step.atX) + " " + std::to_string(step.atY) + " Photoshop";
        Push(step, false);
    }
    // The floating document view, window 0 of the clicks' lesson: a click on
    // its face brings it in front, as a click on a floating window does.
    std::string DocumentViewWindow(std::vector<std::string>& reactions) const
    {
        const int right = kViewAt.x + kViewWidth, bottom = kViewAt.y + kViewHeight;
        reactions.push_back("click " + std::to_string(kViewAt.x) + " " + std::to_string(kViewAt.y) + " " +
                            std::to_string(right) + " " + std::to_string(bottom) + ": front 0");
        return "[windows]\ncount=1\n0=PSViewC,文档," + std::to_string(kViewAt.x) + "," + std::to_string(kViewAt.y) +
               "," + std::to_string(kViewWidth) + "," + std::to_string(kViewHeight) + ",ffffff,floating\n";
    }
    // "KONGBAI" on the document view's face (it comes in front), then "LBD":
    // the double click at an offset from the corner of the view in front,
    // read from the record and the view as a person reads the marked point.
    void AddDocumentViewSteps()
    {
        GeneratedStep bare = Step("M,KONGBAI", "M,KONGBAI");
        bare.learner = LearnerAction::ClickBare;
        bare.atX = kViewAt.x + 40;
        bare.atY = kViewAt.y + kViewHeight - 40;
        bare.editorSees = "lbuttondown " + std::to_string(bare.atX) + " " + std::to_string(bare.atY) + " PSViewC";
        Push(bare, false);
        const ScreenPoint offset = {dice_.Between(60, kViewWidth - 60), dice_.Between(60, kViewHeight - 100)};
        GeneratedStep step =
            Step("M,LBD", "M,LBD,," + std::to_string(offset.x) + "," + std::to_string(offset.y) + ",0");
        step.learner = LearnerAction::DoubleClickPoint;
        step.atX = kViewAt.x + offset.x;
        step.atY = kViewAt.y + offset.y;
        // The wrong click: the view's bare face, well off the marked point.
        step.wrongAt = {kViewAt.x + 20, kViewAt.y + kViewHeight - 20};
        step.editorSees = "lbuttondblclk " + std::to_string(step.atX) + " " + std::to_string(step.atY) + " PSViewC";
        Push(step, false);
    }
    // The steps a guided lesson hands on from at once: the teacher's own
    // click, drag and held press in the floating panel, the wheel, the
    // dialog's drag by an offset and the Space drag outside a novice lesson
    // say so in the log; the colour samples and the picture move show their
    // bubbles. The Space drag comes last: the step panel it brings up keeps
    // the bubbles of the steps after it from showing in time.
    void AddHandOnSteps()
    {
        const std::string done = "\" is done; it ends through the common tail";
        const std::string sample = "," + std::to_string(kSamplePoint.x) + "," + std::to_string(kSamplePoint.y) + ",,,取色";
        const std::string second =
            "," + std::to_string(kSecondSamplePoint.x) + "," + std::to_string(kSecondSamplePoint.y) + ",,,取色";
        const struct {
            const char* kind;
            std::string record, bubble, log;
        } steps[] = {
            {"M,LB_OWL", "M,LB_OWL,,40,30", "", "action \"LB_OWL" + done},
            {"M,MOVE_DI_OWL", "M,MOVE_DI_OWL,,20,20,120,20", "", "action \"MOVE_DI_OWL" + done},
            {"M,WHEEL", "M,WHEEL,,-3,Left", "", "action \"WHEEL" + done},
            {"M,MOVE_DI_STAY", "M,MOVE_DI_STAY,,60,60,0,0,按住", "", ""},
            {"M,MOVE_DI_POSITION", "M,MOVE_DI_POSITION,0,30,20", "", ""},
            {"M,DRAW_LEAD", "M,DRAW_LEAD," + sample, "按照提示位置单击完成“取色”操作", ""},
            {"M,DRAW", "M,DRAW," + second, "点击吸取所需颜色", ""},
            {"M,MOVE_PIC", "M,MOVE_PIC,,,,,,图层.移动", "参照右侧的缩略图", ""},
            {"M,DRAW_MOVE_SPACE", "M,DRAW_MOVE_SPACE,10,100,100,200,200," + std::string(kSpaceDragLabel), "",
             "a Space drag outside a novice lesson is passed"},
        };
        for (const auto& s : steps) {
            GeneratedStep step = Step(s.kind, s.record);
            step.learner = LearnerAction::Watch;
            step.bubbleSays = s.bubble;
            step.logSays = s.log;
            // A guided drag without its teacher's result picture is passed
            // over before it runs.
            if (step.kind == "M,DRAW_MOVE_SPACE") step.teacherPicture = std::string(kSpaceDragLabel) + "_result.jpg";
            Push(step, false);
        }
    }
    // "LB_M": the gallery's new and delete effect-layer buttons, then "LB_S":
    // a line of text right of its list; each framed for the learner's click.
    void AddGalleryButtonSteps()
    {
        for (const auto& b : kGalleryButtons) {
            GeneratedStep step = Step("M,LB_M", std::string("M,LB_M,,") + b.field3);
            step.onScreen = true;
            step.learner = LearnerAction::ClickFrame;
            Push(step, false);
        }
        // "LB_S": the line of text, framed for the learner's click.
        GeneratedStep line = Step("M,LB_S", std::string("M,LB_S,,") + kGalleryLine);
        line.onScreen = true;
        line.learner = LearnerAction::ClickFrame;
        Push(line, false);
        // "LB_LJK": the category's folder, then the filter's thumbnail.
        for (const std::string& record : {std::string("M,LB_LJK,LEFT_S,") + kGalleryCategory,
                                          std::string("M,LB_LJK,,") + kGalleryCategory + "," + kGalleryFilter}) {
            GeneratedStep choice = Step("M,LB_LJK", record);
            choice.onScreen = true;
            choice.learner = LearnerAction::ClickFrame;
            Push(choice, false);
        }
        // "LB_MOVE_DI": the slider's box set to its number, after a wrong 0
        // typed into it; the gallery is in front after the clicks before.
        GeneratedStep slider = Step("LB_MOVE_DI", kSliderRecord);
        slider.onScreen = true;
        slider.learner = LearnerAction::TypeValues;
        slider.fields = {kSliderPoint};
        slider.values = {"5"};
        slider.editorSees = "panelfield 1 0 5";
        Push(slider, false);
    }
    // ---- The pop-ups' steps -------------------------------------------------
    ScreenPoint PickerCell(int preset) const
    {
        return {kPickerAt.x + 12 + 32 * ((preset - 1) % 7), kPickerTopRow + 32 * ((preset - 1) / 7)};
    }
    // A point of a dialog's client area on the screen (one pixel of border).
    static ScreenPoint InDialog(ScreenPoint dialog, int x, int y) { return {dialog.x + 1 + x, dialog.y + 1 + y}; }
    void AddPopupSteps()
    {
        GeneratedStep preset = Step("M,M_HUABI", "M,M_HUABI,画笔,画笔预设器\\" + std::to_string(kPickedPreset));
        preset.onScreen = true;
        preset.learner = LearnerAction::ClickFrame;
        Push(preset, false);
        GeneratedStep button = Step("M,M_TOP", std::string("M,M_TOP,.\\findpic2\\") + kOptionFolder + "\\" +
                                                   std::to_string(kOptionButton) + ",LB,,,1");
        button.onScreen = true;
        button.learner = LearnerAction::ClickFrame;
        Push(button, false);
        GeneratedStep list = Step("M,LJ_S", kListRecord);
        list.onScreen = true;
        list.learner = LearnerAction::ChooseFromList;
        list.editorSees = "list 3 画布";
        Push(list, false);
        // The teacher's picture of the lighting filter: the step's number names it.
        GeneratedStep lighting = Step("M,GZ_BTN", "M,GZ_BTN");
        lighting.learner = LearnerAction::ConfirmBesideLighting;
        lighting.wrongAt = InDialog(kLightingAt, 140, 23);  // 取消: the filter stays open
        lighting.confirm = InDialog(kLightingAt, 50, 23);
        lighting.editorSees = std::string("button 确定 ") + kLightingTitle;
        lighting.teacherPicture = std::to_string(lesson_.steps.size() + 1) + ".光照效果_step_compare_mianban.jpg";
        Push(lighting, false);
        GeneratedStep place = Step("M,S_INSERT", std::string("M,S_INSERT,0,0,") + kPlacedName + ",0,0," + kPlaceTitle);
        place.learner = LearnerAction::ChooseFramedThenConfirm;
        place.wrongAt = InDialog(kPlaceAt, 60, 460);  // a bare place of the dialog
        place.confirm = InDialog(kPlaceAt, kPlaceWidth - 90, kPlaceHeight - 49);  // 置入
        place.editorSees = "button 置入";
        Push(place, false);
    }
    // The picker, the filter dialog with its list, the lighting dialog and
    // the Place dialog (hidden at first), and the reactions that open them
    // (the pictures' indices from popupPicture_ on).
    std::string PopupWindows(std::vector<std::string>& reactions) const
    {
        const auto place = [](ScreenPoint at, int w, int h) {
            return "," + std::to_string(at.x) + "," + std::to_string(at.y) + "," + std::to_string(w) + "," +
                   std::to_string(h);
        };
        const ScreenPoint preset = PickerCell(kPickedPreset);
        reactions.push_back("click " + std::to_string(preset.x) + " " + std::to_string(preset.y) + " " +
                            std::to_string(preset.x + 32) + " " + std::to_string(preset.y + 32) + ": hidewin 0; hide " +
                            std::to_string(popupPicture_) + "; hide " + std::to_string(popupPicture_ + 1));
        reactions.push_back("click " + std::to_string(kOptionButtonAt.x) + " " + std::to_string(kOptionButtonAt.y) +
                            " " + std::to_string(kOptionButtonAt.x + 20) + " " + std::to_string(kOptionButtonAt.y + 16) +
                            ": front 1");
        // A press on the open list's rows below its box chooses an entry; the
        // lighting filter comes once the list has closed with it.
        reactions.push_back("once click " + std::to_string(kListAt.x) + " " + std::to_string(kListAt.y + 40) + " " +
                            std::to_string(kListAt.x + kListWidth) + " " + std::to_string(kListAt.y + kListHeight + 30) +
                            ": after 500; front 3");
        // The lighting filter's "确定" closes the filter dialog with it.
        reactions.push_back(std::string("button 确定 ") + kLightingTitle + ": hidewin 1");
        // The Place dialog comes once the shortcut's keys are let go.
        reactions.push_back("key 188: after 300; front 4");
        reactions.push_back("opened: show " + std::to_string(popupPicture_ + 2) + "; addrow 0 " + kPlacedName);
        return "[windows]\ncount=5\n0=OWL.FrameDrawer,画笔预设" + place(kPickerAt, kPickerWidth, kPickerHeight) +
               ",3c3c3c\n1=" + kFilterDialogClass + "," + kListFilterTitle +
               place(kListFilterAt, kListFilterWidth, kListFilterHeight) + ",6a6a6a,hidden\n2=ComboBox," +
               kFilterListEntries + place(kListAt, kListWidth, kListHeight) + "\n3=#32770," + kLightingTitle +
               place(kLightingAt, kLightingWidth, kLightingHeight) + ",535353,hidden\n4=#32770," + kPlaceTitle +
               place(kPlaceAt, kPlaceWidth, kPlaceHeight) +
               ",hidden\n[window3]\nlook=editor\nbuttons=确定|取消\ncloseon=确定\n[window4]\nfiledialog=place\nlook=editor\n";
    }
    // The picker's sign and anchor, the options-bar button and the
    // transform's sign (hidden until a picture is placed).
    std::string PopupPictures() const
    {
        const ScreenPoint anchor = PickerCell(kPickerAnchor);
        const std::string first = std::to_string(popupPicture_);
        return first + "=findpic\\" + kBrushPanelSign + "," + std::to_string(kPickerAt.x + 10) + "," +
               std::to_string(kPickerAt.y + 6) + "\n" + std::to_string(popupPicture_ + 1) + "=findpic\\" +
               kPickerAnchorFile + "," + std::to_string(anchor.x + 1) + "," + std::to_string(anchor.y + 2) + "\n" +
               std::to_string(popupPicture_ + 2) + "=findpic\\" + kTransformSign + "," +
               std::to_string(kTransformSignAt.x) + "," + std::to_string(kTransformSignAt.y) + ",hidden\n" +
               std::to_string(popupPicture_ + 3) + "=findpic\\" + kOptionFolder + "\\" + std::to_string(kOptionButton) +
               ".bmp," + std::to_string(kOptionButtonAt.x) + "," + std::to_string(kOptionButtonAt.y) + "\n";
    }
    void AddPopupTemplates()
    {
        lesson_.scene.templates.push_back({kBrushPanelSign, kBrushPanelSignPattern});
        lesson_.scene.templates.push_back({kPickerAnchorFile, kPickerAnchorPattern, 29, 29});
        lesson_.scene.templates.push_back({kTransformSign, kTransformSignPattern, 24, 24});
        lesson_.scene.templates.push_back(
            {std::string(kOptionFolder) + "\\" + std::to_string(kOptionButton) + ".bmp", kOptionButtonPattern});
        lesson_.scene.buttonNames.push_back({kOptionFolder, kOptionButton, kOptionButtonName});
        lesson_.scene.materialFile = std::string(kPlacedName) + ".jpg";
        lesson_.scene.placeByDialog = true;
    }
    // The floating panel of the teacher's presses and the filter gallery,
    // shown from the start.
    std::string FloatingPanelWindow() const
    {
        return "[windows]\ncount=2\n0=OWL.FrameDrawer,," + std::to_string(kFloatingPanelAt.x) + "," +
               std::to_string(kFloatingPanelAt.y) + "," + std::to_string(kFloatingPanelWidth) + "," +
               std::to_string(kFloatingPanelHeight) + ",535353\n1=" + kFilterDialogClass + "," + kGalleryTitle + "," +
               std::to_string(kGalleryAt.x) + "," + std::to_string(kGalleryAt.y) + "," + std::to_string(kGalleryWidth) +
               "," + std::to_string(kGalleryHeight) + ",6a6a6a,modal\n[texts]\ncount=3\n0=" +
               std::to_string(kGalleryLineAt.x) + "," + std::to_string(kGalleryLineAt.y) + ",000000,16," + kFont + "," +
               kGalleryLine + "\n1=" + std::to_string(kGalleryCategoryAt.x) + "," + std::to_string(kGalleryCategoryAt.y) +
               ",c5c5c5,16," + kFont + "," + kGalleryCategory + "\n2=" + std::to_string(kGalleryFilterAt.x) + "," +
               std::to_string(kGalleryFilterAt.y) + ",000000,16," + kFont + "," + kGalleryFilter + "\n[window1]\nedits=1\nedit0=10\neditat0=" + std::to_string(kSliderBoxLeft) + "," +
               std::to_string(kSliderBoxTop) + "," + std::to_string(kSliderBoxWidth) + "," +
               std::to_string(kSliderBoxHeight) + "\n";
    }
    // "LB_DI" 确定: the filter dialog opened through the first menu, then its
    // OK clicked once the bubble points at it (after a stray key: any click
    // takes the bubble away).
    void AddFilterOkStep()
    {
        filterDialog_ = true;
        AddMenuTitle(menus_[0].title);
        AddMenuTitle(kFilterOpener);
        GeneratedStep step = Step("M,LB_DI", std::string("M,LB_DI,") + kFilterOpener + "," + kDialogOk + ",,,," + kFilterOpener);
        step.learner = LearnerAction::ClickBare;
        step.atX = kFilterDialogAt.x + kFilterOkAt.x + 12;
        step.atY = kFilterDialogAt.y + kFilterOkAt.y + 8;
        // The step ends on the press (the bubble goes with it), before the
        // editor's dialog has closed.
        step.editorSees = "lbuttondown " + std::to_string(step.atX) + " " + std::to_string(step.atY) + " " + kFilterDialogClass;
        Push(step, false);
    }
    std::string FilterDialogWindow() const
    {
        return "4=" + std::string(kFilterDialogClass) + "," + kFilterOpener + "," + std::to_string(kFilterDialogAt.x) +
               "," + std::to_string(kFilterDialogAt.y) + "," + std::to_string(kFilterDialogWidth) + "," +
               std::to_string(kFilterDialogHeight) + ",535353,hidden\n";
    }
    // Its OK text, shown with it.
    std::string FilterDialogTexts() const
    {
        return "[texts]\ncount=1\n0=" + std::to_string(kFilterDialogAt.x + kFilterOkAt.x) + "," +
               std::to_string(kFilterDialogAt.y + kFilterOkAt.y) + ",c5c5c5,16," + kFont + "," + kDialogOk +
               "\nhidden=0\n";
    }
    void FilterDialogReactions(std::vector<std::string>& reactions) const
    {
        const int x = kFilterDialogAt.x + kFilterOkAt.x, y = kFilterDialogAt.y + kFilterOkAt.y;
        reactions.push_back(std::string("command ") + kFilterOpener + ": showtext 0; front 4");
        reactions.push_back("click " + std::to_string(x - 4) + " " + std::to_string(y - 4) + " " + std::to_string(x + 40) +
                            " " + std::to_string(y + 22) + ": hidewin 4; hidetext 0");
    }
    // A menu title or item the learner clicks.
    void AddMenuTitle(const std::string& name)
    {
        GeneratedStep step = Step("M,S", "M,S," + name + ",-1,,,," + name);
        step.onScreen = true;
        step.learner = LearnerAction::ClickFrame;
        Push(step, false);
    }
    ScreenPoint TeacherDialogPoint(int dx, int dy) const { return {kTeacherDialogAt.x + dx, kTeacherDialogAt.y + dy}; }
    // The dialog's window line, its box, its OK picture's reactions; the
    // window after the value panels' three, or after the canvas's document
    // view.
    int TeacherDialogIndex() const { return valuePanels_ ? 3 : 1; }
    std::string TeacherDialogWindow() const
    {
        return std::to_string(TeacherDialogIndex()) + "=" + kSceneDialogClass + "," + kDialogOpener + "," +
               std::to_string(kTeacherDialogAt.x) + "," + std::to_string(kTeacherDialogAt.y) + "," +
               std::to_string(kDialogWidth) + "," + std::to_string(kDialogHeight) + ",535353,hidden\n";
    }
    std::string TeacherDialogBox() const
    {
        return "[window" + std::to_string(TeacherDialogIndex()) + "]\nedits=1\neditat0=" +
               std::to_string(kTeacherDialogBox.x) + "," + std::to_string(kTeacherDialogBox.y) + ",60,22\n";
    }
    void TeacherDialogReactions(std::vector<std::string>& reactions) const
    {
        const std::string ok = std::to_string(pictures_.size() + ValuePanelSigns().size() - 1);  // the last picture
        const ScreenPoint at = TeacherDialogPoint(kDialogOkX, kDialogOkY);
        const std::string window = std::to_string(TeacherDialogIndex());
        reactions.push_back(std::string("command ") + kDialogOpener + ": show " + ok + "; front " + window);
        reactions.push_back("click " + std::to_string(at.x - 4) + " " + std::to_string(at.y - 4) + " " +
                            std::to_string(at.x + 40) + " " + std::to_string(at.y + 22) + ": hidewin " + window +
                            "; hide " + ok);
    }
    // The panels' windows (0 to 2) and their boxes; their signs are among
    // the pictures.
    std::string ValuePanelSections() const
    {
        const ScreenPoint brush = TallBrushAt(), pages = BrushPagesAt(), type = TypePanelAt();
        const auto place = [](ScreenPoint p, int w, int h) {
            return "," + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(w) + "," + std::to_string(h);
        };
        const auto box = [](int i, int x, int y, int w, int h) {
            return "editat" + std::to_string(i) + "=" + std::to_string(x) + "," + std::to_string(y) + "," +
                   std::to_string(w) + "," + std::to_string(h) + "\n";
        };
        std::string s = "[windows]\ncount=" + std::to_string(3 + (valueDialog_ ? 1 : 0) + (filterDialog_ ? 1 : 0)) +
                        "\n0=#32770," + std::string(kBrushPanelTitle) +
                        place(brush, kTallBrushPanelWidth, kTallBrushPanelHeight) + "\n1=OWL.FrameDrawer," +
                        place(pages, kBrushPagesWidth, kBrushPagesHeight) + ",535353\n2=PSPanelC,字符" +
                        place(type, kTypePanelWidth, kTypePanelHeight) + ",535353,child\n";
        if (valueDialog_) s += TeacherDialogWindow();
        if (filterDialog_) s += FilterDialogWindow();
        // One pixel of border: the boxes' screen places are those read.
        s += "[window0]\nlook=editor\nscene=1\nedittext=light\nedits=2\n" +
             box(0, kTallBrushBoxA.x - 1, kTallBrushBoxA.y - 1, kTallBrushBoxWidth, kTallBrushBoxAHeight) +
             box(1, kTallBrushBoxB.x - 1, kTallBrushBoxB.y - 1, kTallBrushBoxWidth, kTallBrushBoxBHeight);
        s += "[window1]\nedits=" + std::to_string(sizeof kBrushPages / sizeof kBrushPages[0]) + "\n";
        for (int i = 0; i < (int)(sizeof kBrushPages / sizeof kBrushPages[0]); ++i)
            s += box(i, kBrushPageBoxLeft + 3, kBrushPageBoxTop + kBrushPageBoxGap * i + 3, 99, 18);
        s += "[window2]\nedits=2\n";
        for (int i = 0; i < 2; ++i) s += box(i, 16, kTypeBoxes[i].top + 1, 96, 18);
        if (valueDialog_) s += TeacherDialogBox();
        if (filterDialog_) s += FilterDialogTexts();
        return s;
    }
    // The panels' signs and the teacher dialog's OK, after the scene's other
    // pictures.
    std::vector<std::string> ValuePanelSigns() const
    {
        const ScreenPoint brush = TallBrushAt(), type = TypePanelAt();
        std::vector<std::string> signs;
        if (valuePanels_)
            signs = {std::string("findpic\\") + kBrushPanelSign + "," + std::to_string(brush.x + kTallBrushSignAt.x) +
                         "," + std::to_string(brush.y + kTallBrushSignAt.y),
                     std::string("findpic\\") + kTypePanelSign + "," + std::to_string(type.x + kTypePanelWidth - 40) +
                         "," + std::to_string(type.y + 2)};
        const ScreenPoint ok = TeacherDialogPoint(kDialogOkX, kDialogOkY);
        if (valueDialog_)
            signs.push_back(std::string("findpic\\") + kTeacherDialogOk + "," + std::to_string(ok.x) + "," +
                            std::to_string(ok.y) + ",hidden");
        return signs;
    }
    int LayersPanelHeight() const { return 40 + 36 * (int)rows_.size() + panelRoom_ + 8; }
    void AddPictureStep(bool bad)
    {
        const PlacedPicture& p = pictures_[dice_.Below((int)pictures_.size())];
        GeneratedStep step = Step("M,M", "M,M," + std::to_string(p.number) + ",LB,,,1,控件" + std::to_string(p.number));
        step.onScreen = true;
        step.learner = LearnerAction::ClickFrame;
        Push(step, bad);
    }
    void AddShortcutStep(bool bad) { AddShortcut(kShortcuts[dice_.Below((int)kShortcuts.size())], bad); }
    void AddShortcut(const Shortcut& s, bool bad)
    {
        GeneratedStep step = Step("K", std::string("K,K,") + s.codes + ",,0,," + s.name + "," + s.last);
        step.learner = *s.keys ? LearnerAction::PressKeys : LearnerAction::None;
        step.keys = s.keys;
        Push(step, bad);
    }
    void AddShapedStep(bool bad)
    {
        const Shape& shape = Shapes()[dice_.Below((int)Shapes().size())];
        std::string record;
        for (const char* c = shape.record; *c; ++c) {
            if (*c != '{') {
                record += *c;
                continue;
            }
            const char what = c[1];
            c += 2;
            record += Value(what);
        }
        GeneratedStep step = Step(shape.kind, record);
        step.namesDialog = std::find(kDialogKinds.begin(), kDialogKinds.end(), step.kind) != kDialogKinds.end();
        // A good dialog-confirm record follows the menu item that opens its
        // dialog; a good field or dialog-button record is one of the dialog's
        // steps, opened before and confirmed after; a bad one meets no dialog.
        if (step.namesDialog && !bad && hasDialog_ && step.kind != "M,S_DI") {
            AddDialogGroup(step);
            return;
        }
        if (step.kind == "M,S_DI" && !bad && hasDialog_) {
            AddDialogOpener();
            step.onScreen = true;
        }
        Push(step, bad);
    }

    // ---- The dialog's steps (their own dice: the draws of the lesson's
    // other steps stay as they were) ---------------------------------------
    bool HasGoodConfirm() const
    {
        for (const GeneratedStep& s : lesson_.steps)
            if (s.kind == "M,S_DI" && s.onScreen) return true;
        return false;
    }
    // A dialog's steps as a teacher writes them: its opener (the menu's
    // title and item, or the options bar's dialog button), its fields'
    // records (`step`, a field or button record, or none), its confirmation.
    void AddDialogGroup(GeneratedStep step)
    {
        if (step.kind != "M,RECT_DIA_PIC") {
            if (dialogDice_.Percent(50))
                AddDialogOpener();
            else
                Push(DialogButtonStep(dialogDice_), false);
        }
        if (step.kind == "M,RECT_DIA_PIC") {
            step = DialogButtonStep(dialogDice_);
        } else if (!step.kind.empty()) {
            // The demonstration types the values into the fields under the
            // points the record's type reads (DIALOG_EDIT_2: only the first).
            dialogEdits_ = true;
            step.onScreen = true;
            const bool sides = step.kind == "M,DIALOG_EDIT_2";
            for (int i = 0; i < (sides ? 1 : 2); ++i)
                step.demoSees.push_back("panelfield 0 " + std::to_string(sides ? 2 : i) + " " + Field(step.record, 3 + i));
        }
        if (!step.kind.empty()) Push(step, false);
        GeneratedStep confirm = Step("M,S_DI",
                                     "M,S_DI,确定,LB," + std::to_string(dialogDice_.Between(1, 100)) + "," +
                                         std::to_string(dialogDice_.Between(1, 100)) + ",厘米," + dialogDice_.Pick(rows_),
                                     dialogDice_);
        confirm.namesDialog = true;
        confirm.onScreen = true;
        Push(confirm, false);
    }
    // The place before step `at` lies between steps that belong together:
    // a menu's title and its item (the title's menu is open), or a dialog's
    // steps.
    bool JoinsSteps(size_t at) const
    {
        if (at == 0 || at >= lesson_.steps.size()) return false;
        const GeneratedStep& before = lesson_.steps[at - 1];
        if (before.namesDialog || Field(before.record, 2) == kDialogOpener) return true;
        if (before.kind != "M,S") return false;
        for (const Menu& menu : menus_)
            if (Field(before.record, 2) == menu.title) return true;
        return false;
    }
    // The options bar's button that opens the dialog; its press shows it.
    GeneratedStep DialogButtonStep(Dice& dice)
    {
        dialogButton_ = true;
        GeneratedStep step = Step("M,RECT_DIA_PIC",
                                  "M,RECT_DIA_PIC,,," + std::to_string(kDialogButtonLeft) + "," +
                                      std::to_string(kDialogButtonRight) + "," + kDialogOpener,
                                  dice);
        step.namesDialog = true;
        step.onScreen = true;
        step.demoSees = {"effect front 0"};
        return step;
    }
    // A dialog group put into a drawn demonstration that confirms no dialog:
    // before its first drag into another document (after which the lesson
    // is guided), its fields' record one of none, a type-3 DIALOG_EDIT and a
    // DIALOG_EDIT_2. The lesson keeps to its 40 records.
    void InsertDialogGroup()
    {
        std::vector<GeneratedStep>& steps = lesson_.steps;
        size_t drag = 0;
        while (drag < steps.size() && steps[drag].kind != "M,S_DRAG") ++drag;
        std::vector<size_t> places;
        for (size_t at = 0; at <= drag; ++at)
            if (!JoinsSteps(at)) places.push_back(at);
        const size_t at = dialogDice_.Pick(places);
        const std::vector<GeneratedStep> tail(steps.begin() + at, steps.end());
        steps.resize(at);
        const LessonMode mode = mode_;
        mode_ = LessonMode::Demonstration;
        GeneratedStep fields;
        switch (dialogDice_.Below(3)) {
        case 1:
            fields = Step("M,DIALOG_EDIT", "M,DIALOG_EDIT,3," + std::to_string(dialogDice_.Between(1, 100)) + "," +
                                               std::to_string(dialogDice_.Between(1, 100)), dialogDice_);
            break;
        case 2:
            fields = Step("M,DIALOG_EDIT_2", "M,DIALOG_EDIT_2,79," + std::to_string(dialogDice_.Between(3, 9)) + ",20",
                          dialogDice_);
            break;
        default: break;
        }
        fields.namesDialog = !fields.kind.empty();
        AddDialogGroup(fields);
        mode_ = mode;
        steps.insert(steps.end(), tail.begin(), tail.end());
        if (steps.size() > 40) steps.resize(40);
    }
    // ---- A guided lesson's dialog steps (dice of their own: the lesson's
    // other steps, and every demonstration, stay as they were) -------------
    // In most lessons a group the learner takes as a person would: the
    // menu's title and item or the options bar's button clicked, the
    // fields' record (or none) typed into the fields its bubble names, the
    // dialog confirmed beside the teacher's screenshot. In some lessons with
    // bad values a bad record of the dialog's kinds, which finds no dialog
    // open. Each at a place of its own, the lesson kept to its 40 records.
    void InsertGuidedDialogSteps()
    {
        Dice& dice = guidedDialogDice_;
        if (dice.Percent(kDialogGroupPercent)) InsertAtAFreePlace(dice, [&] { AddGuidedDialogGroup(); });
        if (badPercent_ > 0 && dice.Percent(kGuidedBadDialogPercent))
            InsertAtAFreePlace(dice, [&] { AddBadDialogRecord(); });
    }
    void AddGuidedDialogGroup()
    {
        Dice& dice = guidedDialogDice_;
        if (dice.Percent(50)) {
            AddDialogOpener();
            // A wrong click would close the item's menu: none before it.
            for (size_t i = lesson_.steps.size() - 2; i < lesson_.steps.size(); ++i) {
                GeneratedStep& s = lesson_.steps[i];
                s.learner = LearnerAction::ClickFrame;
                s.learnerDelayMs = dice.Between(0, 1500);
                s.wrongActions = Field(s.record, 2) == kDialogOpener ? 0 : dice.Percent(40) ? dice.Between(1, 2) : 0;
            }
        } else {
            GeneratedStep button = DialogButtonStep(dice);
            button.learner = LearnerAction::ClickFrame;
            Push(button, false);
        }
        const int fieldsKind = dice.Below(3);
        if (fieldsKind) {
            const bool sides = fieldsKind == 2;
            const std::string kind = sides ? "M,DIALOG_EDIT_2" : "M,DIALOG_EDIT";
            const std::vector<std::string> values =
                sides ? std::vector<std::string>{std::to_string(dice.Between(3, 9)), "20"}
                      : std::vector<std::string>{std::to_string(dice.Between(1, 100)), std::to_string(dice.Between(1, 100))};
            GeneratedStep fields =
                Step(kind, sides ? "M,DIALOG_EDIT_2,79," + values[0] + ",20" : "M,DIALOG_EDIT,3," + values[0] + "," + values[1],
                     dice);
            dialogEdits_ = true;
            fields.onScreen = true;
            fields.namesDialog = true;
            fields.learner = LearnerAction::FillFields;
            fields.fields = DialogFieldPoints(kind);
            fields.values = values;
            for (size_t i = 0; i < values.size(); ++i)
                fields.demoSees.push_back("panelfield 0 " + std::to_string(FirstDialogField(kind) + (int)i) + " " + values[i]);
            Push(fields, false);
        }
        Push(ConfirmBesideTeacherStep(dice), false);
    }
    // A record of the dialog's fields or its confirmation with a bad value.
    // (A bad dialog button is left out: a frame it still placed would wait
    // for a learner who takes no action in a bad step.)
    void AddBadDialogRecord()
    {
        Dice& dice = guidedDialogDice_;
        const std::string v1 = std::to_string(dice.Between(1, 100)), v2 = std::to_string(dice.Between(1, 100));
        const struct {
            const char* kind;
            std::string record;
        } records[] = {
            {"M,S_DI", std::string("M,S_DI,") + kDialogOk + ",LB," + v1 + "," + v2 + ",厘米," + dice.Pick(rows_)},
            {"M,DIALOG_EDIT", "M,DIALOG_EDIT,3," + v1 + "," + v2},
            {"M,DIALOG_EDIT_2", "M,DIALOG_EDIT_2,79," + std::to_string(dice.Between(3, 9)) + ",20"},
        };
        const auto& r = records[dice.Below(3)];
        GeneratedStep step = Step(r.kind, r.record, dice);
        step.namesDialog = true;
        Push(step, true);
    }
    // The steps `add` pushes, moved before a step that does not belong to
    // the one before it (the dice choose which); the lesson is cut first to
    // keep to its 40 records with them.
    void InsertAtAFreePlace(Dice& dice, const std::function<void()>& add)
    {
        std::vector<GeneratedStep>& steps = lesson_.steps;
        const size_t before = steps.size();
        add();
        const std::vector<GeneratedStep> added(steps.begin() + before, steps.end());
        steps.resize(std::min(before, 40 - added.size()));
        std::vector<size_t> places;
        for (size_t at = 0; at <= steps.size(); ++at)
            if (!JoinsSteps(at)) places.push_back(at);
        const size_t at = dice.Pick(places);
        steps.insert(steps.begin() + at, added.begin(), added.end());
    }
    // The first menu's title and its last item, which shows the dialog:
    // steps drawn without the dice.
    void AddDialogOpener()
    {
        for (const std::string& name : {menus_[0].title, std::string(kDialogOpener)}) {
            GeneratedStep step;
            step.kind = "M,S";
            step.record = "M,S," + name + ",-1,,,," + name;
            step.onScreen = true;
            step.mode = mode_;
            lesson_.steps.push_back(step);
        }
    }
    std::string Value(char what)
    {
        switch (what) {
        case 'n': return std::to_string(dice_.Between(0, 9));
        case 'v': return std::to_string(dice_.Between(1, 100));
        case 'x': return std::to_string(dice_.Between(0, width_ - 1));
        case 'y': return std::to_string(dice_.Between(0, height_ - 1));
        case 'p': return std::to_string(dice_.Pick(kPlainPictures));
        default: return dice_.Pick(rows_);
        }
    }

    // Puts one bad value into the record; its target is then nowhere.
    void Spoil(GeneratedStep& step)
    {
        std::vector<std::string> fields = Split(step.record, ',');
        while (fields.size() < 3) fields.push_back("");  // fields 0 and 1 name the step
        const Bad bad = (Bad)dice_.Below((int)Bad::Count);
        step.bad = BadName(bad);
        const size_t first = 2;
        const size_t at = first + dice_.Below((int)(fields.size() - first));
        switch (bad) {
        case Bad::MissingFields: fields.resize(std::max<size_t>(2, first + dice_.Below(2))); break;
        case Bad::WordForNumber: {
            // The first number among the fields after the step's name.
            size_t n = at;
            for (size_t i = first; i < fields.size(); ++i)
                if (!fields[i].empty() && (isdigit((unsigned char)fields[i][0]) || fields[i][0] == '-')) {
                    n = i;
                    break;
                }
            fields[n] = dice_.Pick(kNumberWords);
            break;
        }
        case Bad::OffScreenPoint: {
            const std::string x = std::to_string(width_ + dice_.Between(100, 9000));
            const std::string y = std::to_string(-dice_.Between(50, 9000));
            while (fields.size() < first + 4) fields.push_back("");
            fields[first + 2] = x;
            fields[first + 3] = y;
            break;
        }
        case Bad::UnknownPicture: {
            // A shortcut's field 2 is its key code: a picture's number there
            // would be a good code of another key.
            const bool number = dice_.Percent(50) && !unpainted_.empty();
            const std::string picture = number ? std::to_string(dice_.Pick(unpainted_)) : std::string();
            fields[first] = number && step.kind != "K" ? picture : std::string("图层\\没有这张图");
            break;
        }
        case Bad::TrailByteName: fields[first] = dice_.Pick(kTrailByteNames); break;
        case Bad::LongText: fields[at] = std::string(dice_.Between(300, 5000), dice_.Percent(50) ? 'W' : '7'); break;
        default: break;
        }
        // The shortcut's keys are fields 2 and 3: a bad value elsewhere
        // leaves the step waiting for them, and the learner presses them.
        const std::string codes = Field(step.record, 2) + "," + Field(step.record, 3);
        step.record = Join(fields, ',');
        if (step.learner == LearnerAction::PressKeys && codes != Field(step.record, 2) + "," + Field(step.record, 3))
            step.learner = LearnerAction::None;
    }

    struct PlacedPicture {
        int number = 0, x = 0, y = 0;
    };
    Dice dice_;
    Dice dialogDice_;  // the dialog groups' draws
    Dice guidedDialogDice_;  // a guided lesson's dialog steps' draws
    LessonMode mode_;
    int badPercent_, width_, height_;
    GeneratedLesson lesson_;
    std::vector<Menu> menus_;
    std::vector<std::string> rows_;
    std::vector<PlacedPicture> pictures_;
    std::vector<int> unpainted_;
    std::string colour_ = "282828";  // the editor's main window
    int barLeft_ = 10, barGap_ = 20, panelLeft_ = 0, panelTop_ = 0, panelWidth_ = 0;
    bool hasDialog_ = false;
    bool dialogEdits_ = false;     // the dialog has the two fields of a type-3 DIALOG_EDIT
    bool dialogButton_ = false;    // the options bar's marker and its dialog button are on the screen
    bool rightClickMenu_ = false;  // the scene opens a context menu at a right click on the canvas side
    bool brushPanel_ = false;      // the scene shows the brush panel of the value-box steps
    bool newLayerButton_ = false;  // the Layers panel shows its new-layer button
    std::string layerStack_;       // the Layers panel's group, mask, style and other buttons (the layers coverage lesson)
    int panelRoom_ = 0;            // px the Layers panel has below its rows (the layers coverage lesson)
    bool dropDown_ = false;        // the options bar shows its marker and a drop-down
    bool valuePanels_ = false;     // the scene shows the value panels of the second coverage lesson
    bool valueDialog_ = false;     // and the dialog set after the teacher's screenshot
    bool filterDialog_ = false;    // and the filter dialog of the OK click
    bool canvas_ = false;          // the scene shows a document view (the drags' coverage lesson)
    bool tabs_ = false;            // and two documents' tabs above it
    bool toolbox_ = false;         // the scene shows the toolbox's foot (the panels' coverage lesson)
    bool editorControls_ = false;  // the options bar's field, the Layers panel's controls and a shape (the dialogs' lesson)
    // The document view: below the menu bar, left of the Layers panel and
    // the step panel, above the bare place of the wrong clicks.
    int canvasLeft_ = 100, canvasTop_ = 120, canvasWidth_ = 560, canvasHeight_ = 560;
    bool documentView_ = false;    // the scene shows a floating document view (the point clicks' lesson)
    bool submenus_ = false;        // the first menu opens two submenus (the menus' coverage lesson)
    bool history_ = false;         // the scene shows the History panel (the menus' coverage lesson)
    bool displaceDialog_ = false;  // the first menu's last item opens the displacement map's dialog (the menus' lesson)
    bool floatingPanel_ = false;   // the scene shows the floating panel of the steps that wait for nothing
    bool popups_ = false;          // the scene shows the pop-ups' coverage lesson's picker and dialogs
    size_t popupPicture_ = 0;      // their first picture
    int brushLeft_ = 0, brushTop_ = 0;
    int dialogLeft_ = 0, dialogTop_ = 0;
};

}  // namespace

const char kSceneDialogClass[] = "PSFloatC";

GeneratedLesson GenerateLesson(uint32_t seed, LessonMode mode, int badPercent, int screenWidth, int screenHeight)
{
    return Generator(seed, mode, badPercent, screenWidth, screenHeight).Make();
}

GeneratedLesson GenerateCoverageLesson(uint32_t seed, bool atOnce, int screenWidth, int screenHeight)
{
    return Generator(seed, LessonMode::Guided, 0, screenWidth, screenHeight).MakeCoverage(atOnce);
}

GeneratedLesson GenerateValuesCoverageLesson(uint32_t seed, bool atOnce, int screenWidth, int screenHeight)
{
    return Generator(seed, LessonMode::Guided, 0, screenWidth, screenHeight).MakeValuesCoverage(atOnce);
}

GeneratedLesson GenerateDragsCoverageLesson(uint32_t seed, bool atOnce, int screenWidth, int screenHeight)
{
    return Generator(seed, LessonMode::Guided, 0, screenWidth, screenHeight).MakeDragsCoverage(atOnce, false);
}

GeneratedLesson GenerateTwoKeyDragsCoverageLesson(uint32_t seed, bool atOnce, int screenWidth, int screenHeight)
{
    return Generator(seed, LessonMode::Guided, 0, screenWidth, screenHeight).MakeDragsCoverage(atOnce, true);
}

GeneratedLesson GeneratePanelsCoverageLesson(uint32_t seed, bool atOnce, int screenWidth, int screenHeight)
{
    return Generator(seed, LessonMode::Guided, 0, screenWidth, screenHeight).MakePanelsCoverage(atOnce);
}

GeneratedLesson GenerateLayersCoverageLesson(uint32_t seed, bool atOnce, int screenWidth, int screenHeight)
{
    return Generator(seed, LessonMode::Guided, 0, screenWidth, screenHeight).MakeLayersCoverage(atOnce);
}

GeneratedLesson GenerateDialogsCoverageLesson(uint32_t seed, bool atOnce, int screenWidth, int screenHeight)
{
    return Generator(seed, LessonMode::Guided, 0, screenWidth, screenHeight).MakeDialogsCoverage(atOnce);
}

GeneratedLesson GenerateMenusCoverageLesson(uint32_t seed, bool atOnce, int screenWidth, int screenHeight)
{
    return Generator(seed, LessonMode::Guided, 0, screenWidth, screenHeight).MakeMenusCoverage(atOnce);
}

GeneratedLesson GenerateHeldKeyCoverageLesson(uint32_t seed, bool atOnce, int screenWidth, int screenHeight)
{
    return Generator(seed, LessonMode::Guided, 0, screenWidth, screenHeight).MakeHeldKeyCoverage(atOnce);
}

GeneratedLesson GenerateCanvasCoverageLesson(uint32_t seed, bool atOnce, int screenWidth, int screenHeight)
{
    return Generator(seed, LessonMode::Guided, 0, screenWidth, screenHeight).MakeCanvasCoverage(atOnce);
}

GeneratedLesson GenerateClicksCoverageLesson(uint32_t seed, bool atOnce, int screenWidth, int screenHeight)
{
    return Generator(seed, LessonMode::Guided, 0, screenWidth, screenHeight).MakeClicksCoverage(atOnce);
}

GeneratedLesson GenerateHandOnCoverageLesson(uint32_t seed, bool atOnce, int screenWidth, int screenHeight)
{
    return Generator(seed, LessonMode::Guided, 0, screenWidth, screenHeight).MakeHandOnCoverage(atOnce);
}

GeneratedLesson GeneratePopupsCoverageLesson(uint32_t seed, bool atOnce, int screenWidth, int screenHeight)
{
    return Generator(seed, LessonMode::Guided, 0, screenWidth, screenHeight).MakePopupsCoverage(atOnce);
}

std::string LessonScript(const GeneratedLesson& lesson)
{
    std::string text = "[vesk]\r\n";
    for (size_t i = 0; i < lesson.steps.size(); ++i)
        text += "vesk" + std::to_string(i + 1) + "=" + lesson.steps[i].record + "\r\n";
    text += "veskNUM=" + std::to_string(lesson.steps.size()) + "\r\n";
    return text;
}

const std::vector<std::string>& GeneratedKinds()
{
    static const std::vector<std::string> kinds = [] {
        std::vector<std::string> all = {"M,S", "M,M", "K"};
        for (const Shape& shape : Shapes()) all.push_back(shape.kind);
        return all;
    }();
    return kinds;
}

const char* ModeName(LessonMode mode) { return mode == LessonMode::Guided ? "guided" : "demo"; }
