#include "lesson_demo_steps.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <sstream>

#include "full_path.h"
#include "globals.h"
#include "learner_pointer.h"
#include "learner_view.h"
#include "message_pump.h"
#include "program_install.h"
#include "screen_options.h"
#include "standin_client.h"
#include "explorer_scene.h"
#include "fixture_files.h"

namespace {

const DWORD kFrameMs = 20000;  // a step's frame comes within its step; a loaded machine is slow

// The editor's interface text, as the client's recognition dictionary has it
// (the dictionary selected at start-up: 12 px in the interface font).
const char kFont[] = "WenQuanYi Micro Hei";
const int kTextSize = 12;

// Where the stand-in shows what the lesson names. The editor fills the
// screen's work area (a desktop's task bar stays free), as the maximised
// editor does, below its caption when it has one (the client area the run
// measured, EditorClientArea); the scene is laid out against it, on any
// screen from 1280 x 720 up: the menu bar at its top, the tools, the options
// bar and the canvas at the top left, the Layers panel at the right, reaching
// down to the editor's bottom, where its buttons are, in the band below it
// (the new-layer button the third, 30 px apart), and the panels that reach
// low kept above that bottom.
RECT EditorArea()
{
    RECT area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    return MeasuredEditorClientArea(area);
}
const RECT kEditorArea = EditorArea();
// Every place below counts down from the editor's top (0 without a caption).
const int kTop = kEditorArea.top;
const int kScreenBottom = kEditorArea.bottom;
const int kButtonBand = 26;
const int kPanelWidth = 300, kPanelLeft = kEditorArea.right - 20 - kPanelWidth, kPanelTop = kTop + 330,
          kPanelHeight = kScreenBottom - kButtonBand - kPanelTop;
// A panel of that height whose bottom stands where it does on a 1024 px
// high screen, or higher on a lower one.
RECT LowPanel(int left, int right, int bottomOn1024, int height)
{
    const int bottom = std::min(bottomOn1024, kScreenBottom - (1024 - bottomOn1024));
    return {left, bottom - height, right, bottom};
}
const int kRowHeight = 36;  // its rows below its 30 px header
const int kToolX = 16, kToolY = kTop + 300;            // a tool's label in the tool column, left of the canvas
// The Layers panel's anchor, 15 px left of and 22 px below its lock button
// (which the panel paints at its left + 40, top + 8): its blend-mode list
// and its value field lie at these offsets from it.
const POINT kLayersAnchor = {kPanelLeft + 40 - 15, kPanelTop + 8 + 22};
const RECT kLayersBlendList = {kLayersAnchor.x + 28, kLayersAnchor.y + 14, kLayersAnchor.x + 28 + 96,
                               kLayersAnchor.y + 14 + 200};
const RECT kLayersValueField = {kLayersAnchor.x + 146, kLayersAnchor.y + 45, kLayersAnchor.x + 146 + 48,
                                kLayersAnchor.y + 45 + 20};

// Template pictures: name, size, pattern seed; the panel paints the lock, the
// eye and the group button itself, the Properties panel's button is placed.
struct Picture {
    const char* name;
    int w, h;
    unsigned seed;
};
const Picture kPanelPictures[] = {
    {"锁定透明像素", 16, 16, 7},
    {"图层眼睛图标", 16, 14, 31},
    {"组按钮", 12, 12, 43},
};

// The controls of the picture-click steps, each a template of its own where
// the step's search looks for it, and what a press on it does.
struct Placed {
    Picture picture;
    int x, y;
    POINT Centre() const { return {x + picture.w / 2, y + picture.h / 2}; }
    // Where a picture click's demonstration presses, beside the found point.
    POINT Beside() const { return {x < 20 ? x + 14 : x + 6, y + 3}; }
    // Where the options-bar and preset steps' demonstrations press.
    POINT Beside8() const { return {x < 20 ? x + 14 : x + 6, y + 8}; }
};
// The elliptical marquee tool in the tool column (below the Move tool's
// label), and its icon in the options bar's corner, shown once it is chosen.
const Placed kEllipseTool = {{"37", 24, 22, 37}, 12, kTop + 340};
const Placed kEllipseChosen = {kEllipseTool.picture, 10, kTop + 30};
// The Layers panel's new-layer button, in the band at the screen's bottom,
// where the panel paints it too (the drag onto it is the panel's).
const Placed kNewLayerButton = {{"0", 16, 14, 100}, kPanelLeft + 10 + 2 * 30, kPanelTop + kPanelHeight + 3};
// The document tabs (the row from y 54 to 90): the active one's title and
// close button, then the inactive one's title (the step's picture) and close
// button; once it is pressed, the second tab is the active one. The lesson's
// start-up wants no document open (it looks for an active tab's close
// button): the tabs show once the first step runs, on its first key (Ctrl).
const int kTabRowTop = kTop + 54, kTabRowBottom = kTop + 90;
const int kTabsShowKey = VK_CONTROL;
const Placed kFirstTab = {{"文档标签1", 48, 14, 105}, 90, kTop + 66};
const Placed kActiveClose = {{"关闭按钮活动", 12, 12, 101}, 150, kTop + 67};
const Placed kOtherTab = {{"2", 14, 14, 102}, 176, kTop + 66};  // also the divider of the tab strip, so narrow
const Placed kOtherClose = {{"关闭按钮非活动", 12, 12, 103}, 234, kTop + 67};
const Placed kOtherTabActive = {{"文档标签2活动", 48, 14, 104}, kOtherTab.x, kOtherTab.y};
const Placed kFirstTabInactiveClose = {kOtherClose.picture, kActiveClose.x, kActiveClose.y};
const Placed kOtherTabActiveClose = {kActiveClose.picture, kOtherClose.x, kOtherClose.y};
// The finish button in the options bar.
const Placed kFinishButton = {{"88", 22, 18, 88}, 640, kTop + 30};

// The options-bar and preset steps after it, each control shown by the press
// of the step before (so each pop-up panel shows during its own step only):
// the finish button's press makes the spot healing brush (15) the current
// tool, its icon in the options bar's corner, with its "target" button.
const Placed kHealingChosen = {{"15", 24, 22, 215}, kEllipseChosen.x, kEllipseChosen.y};
const Placed kTargetButton = {{"污点修复画笔工具\\21", 22, 18, 221}, 460, kTop + 30};
// The shape pop-up (window 1) with its preset gradient (23).
const RECT kShapePopup = LowPanel(450, 870, 920, 300);
const Placed kShapeGradient = {{"矩形工具2\\23", 22, 18, 223}, kShapePopup.left + 50, kShapePopup.top + 60};
// The brush preset picker (window 2) at the place the step takes it from,
// its sign and the anchor presets in view before and after two wheel notches
// down: preset 70 lies out of sight at first, then in the cell at (304, 392).
const RECT kBrushPicker = {100, kTop + 100, 400, kTop + 500};
const Placed kBrushSign = {{"小面板标志1", 24, 12, 230}, 110, kTop + 106};
const Placed kAnchor31 = {{"画笔预设器\\31", 29, 28, 231}, 177, kTop + 330};
const Placed kAnchor61 = {{"画笔预设器\\61", 29, 29, 232}, 241, kTop + 362};
const POINT kPreset70Cell = {304, kTop + 392};
// Preset 70's look, inside the frame the step draws on its cell.
const Placed kPreset70 = {{"画笔预设器\\70", 26, 18, 233}, kPreset70Cell.x + 3, kPreset70Cell.y + 3};
// The small colour panel (window 3) with its sign; the swatch the record's
// point (30, 112) names lies in the cell at (530, 412).
const RECT kSwatchPanel = {500, kTop + 300, 700, kTop + 600};
const Placed kSwatchSign = {{"小面板标志2", 23, 16, 240}, 520, kTop + 312};
const POINT kSwatchCell = {530, kTop + 412};
// The red-green preset gradient.
const Placed kRedGreenGradient = {{"渐变工具2\\3", 22, 18, 250}, 620, kTop + 200};
// The options bar's marker (its left end) and the path arrangement button,
// whose press opens its menu; they show once the gradient is chosen, the
// marker in the corner, where the spot healing brush's icon goes then.
const Placed kBarMarker = {{"小工具栏左边标识0", 20, 16, 251}, 4, kTop + 30};
// The button lies inside the frame the step draws, its left edge under the
// frame's border where the demonstration presses.
const Placed kArrangeButton = {{"路径按钮", 26, 16, 252}, 314, kTop + 35};
const int kArrangeLeft = 310, kArrangeRight = 342;  // the button's edges in the record
const char kArrangeMenu[] = "将形状置为顶层|将形状前移一层|将形状后移一层|将形状置为底层";
const char kArrangeLast[] = "将形状置为底层";  // its entry chosen, which brings the bar's other controls
// The options bar's controls that show once the arrangement is chosen (the
// button goes then): the drop-down right of the marker, the width field,
// the gradient editor's button, and tool 12's icon in the bar's corner (the
// current tool, so the field's step selects none). The drop-down's entries
// are in the editor's dialog text (13 px), as the step reads them.
const int kBarY = kBarMarker.y;
const RECT kBarList = {304, kBarY + 1, 304 + 126, kBarY + 1 + 200};
const POINT kBarListEntry = {300 + 19, kTop + 111};  // where the demonstration presses 变暗 in the open list
const RECT kWidthField = {212, kBarY + 3, 212 + 56, kBarY + 3 + 20};
const Placed kGradientButton = {{"渐变编辑器按钮", 24, 20, 253}, 525, kBarY + 6};
const Placed kTool12Chosen = {{"12", 24, 22, 212}, 30, kTop + 34};
const RECT kGradientDialog = {900, kTop + 70, 1240, kTop + 270};  // right of the canvas, above the Layers panel
// The dialogs of the geometry steps, each brought to the front by the button
// that closes the dialog before it (their buttons' texts differ, so that
// each press brings only the next one): the rectangle's size (the fields at
// the points the step types into, holding 800 and 600) and the polygon's
// sides and indent (5 and 3). They close before the drags.
const RECT kRectangleDialog = {500, kTop + 300, 820, kTop + 520}, kPolygonDialog = kRectangleDialog;
const POINT kRectangleFields[] = {{90, 53}, {210, 53}}, kPolygonFields[] = {{80, 90}, {136, 183}};
POINT FieldOn(const RECT& dialog, POINT field) { return {dialog.left + field.x, dialog.top + field.y}; }
// The canvas the drags draw on (800 x 600 at 100 %), the rulers' marks at
// its origin, the document's size in the status bar and the zoom box.
// The canvas from its corner at (80, 130), 800 x 600 where that holds the
// screen's centre, wider or taller on a larger screen: a document drag
// presses at the screen's centre, which the editor's document view holds.
RECT CanvasArea()
{
    const int centreX = GetSystemMetrics(SM_CXSCREEN) / 2, centreY = GetSystemMetrics(SM_CYFULLSCREEN) / 2;
    return {80, kTop + 130, std::max(880, centreX + 100), std::max(kTop + 730, centreY + 100)};
}
const RECT kCanvas = CanvasArea();
const POINT kXRulerMark = {kCanvas.left - 2, kTop + 88}, kYRulerMark = {44, kCanvas.top - 2};
const RECT kZoomBox = {40, kScreenBottom - 25, 100, kScreenBottom - 5};
// The canvas's origin, from which the modifier drags' points count.
POINT OnCanvas(int x, int y) { return {kCanvas.left + x, kCanvas.top + y}; }
// Where the wheel step turns the wheel ("Left": over the canvas's left), which
// brings up the brush panel: a dialog with its sign (the brush picker's, which
// has gone by then) and its size and hardness boxes (edits 200 and 201), 11
// and 61 px below its top.
// (The step turns it at that point of the screen, over the canvas's left
// below a caption too.)
const POINT kWheelAt = {156, 232};
const RECT kBrushPanel = {300, kTop + 150, 600, kTop + 480};
const Placed kBrushPanelSign = {kBrushSign.picture, 550, kTop + 170};
const RECT kBrushBoxes[] = {{361, kTop + 161, 421, kTop + 181}, {361, kTop + 211, 421, kTop + 231}};
// The brush settings panel the hardness box's press brings, its page's value
// box (its client's 63, 33); the box's press takes the brush panel and the
// canvas away and brings the Character panel (a panel of the main window)
// with its sign at the right end of its header and its box (16, 31).
const RECT kBrushSettings = {600, kTop + 200, 1000, kTop + 600};
const RECT kBrushSettingsBox = {kBrushSettings.left + 63, kBrushSettings.top + 33, kBrushSettings.left + 63 + 99,
                                kBrushSettings.top + 33 + 18};
const RECT kCharacterPanel = {100, kTop + 300, 400, kTop + 600};
const RECT kCharacterBox = {kCharacterPanel.left + 16, kCharacterPanel.top + 31, kCharacterPanel.left + 16 + 96,
                            kCharacterPanel.top + 31 + 18};
// The first lesson's further boxes: the brush panel's two places that text
// recognition reads (its boxes A and B at 51, 255 and 51, 286; edits 202
// and 203), three value boxes of other pages of the brush settings panel
// below its first one (its fields 1 to 3) and the press on its page entry
// 传递 below them, and the Paragraph's left indent box below the Character
// panel's box (its field 1). None of their presses brings anything.
const RECT kBrushReadBoxes[] = {{351, kTop + 405, 432, kTop + 426}, {351, kTop + 436, 432, kTop + 459}};
RECT BrushPageBox(int field)
{
    return {kBrushSettingsBox.left, kBrushSettingsBox.top + 50 * field, kBrushSettingsBox.right,
            kBrushSettingsBox.bottom + 50 * field};
}
const POINT kBrushPageEntry = {kBrushSettings.left + 110, kBrushSettings.top + 240};  // its record's box 60, 230
const RECT kIndentBox = {kCharacterBox.left, kCharacterBox.top + 50, kCharacterBox.right, kCharacterBox.bottom + 50};
const Picture kPanelSign = {"面板表标志", 24, 14, 270};
const Placed kCharacterSign = {kPanelSign, 360, kTop + 302};
// The floating History panel the Character panel's box press brings: its
// marker (the same sign) in the top left corner, the state 画笔工具 and the state's source box 24 px
// below the state's text at the panel's left; the step frames the box from
// 8 px right of its left (20 x 5), the learner clicks the frame's middle
// (the box's) and the teacher's click lands on the box too, 18 px right of
// the panel's left, 86 px below its top.
const RECT kHistoryPanel = LowPanel(620, 920, 860, 240);
const Placed kHistoryMarker = {kPanelSign, kHistoryPanel.left + 4, kHistoryPanel.top + 4};
const POINT kHistoryState = {kHistoryPanel.left + 60, kHistoryPanel.top + 60};
const Placed kSourceBox = {{"历史记录画笔标识", 16, 16, 271}, kHistoryPanel.left, kHistoryState.y + 24};
const RECT kSourceFrame = {kSourceBox.x + 8, kSourceBox.y, kSourceBox.x + 28, kSourceBox.y + 5};
const POINT kSourceClick = {kHistoryPanel.left + 18, kHistoryPanel.top + 86};
// The Glass filter's dialog the source box's press brings to the front (and
// the Character panel goes), its
// value box under (right - 67, 190), in the band of 平滑度; Enter presses
// its button, which closes it.
// A filter's dialog stands at its own place on the screen, a caption of the
// main window aside: the step reads the box at the screen height its record
// gives.
const RECT kGlassDialog = {700, 100, 1200, 500};
const RECT kGlassBox = {1110, 180, 1160, 202};
// Its button (a text of its own, so that its press alone brings the next
// scene) brings the material's floating window under the pointer, which
// rests on the Glass filter's box then, and the document view holding the
// picture move's target (findpic\2.bmp, the other tab's template, which the
// active tab's picture covers by then).
const char kGlassButton[] = "应用";
const RECT kMaterial = {1010, kTop + 120, 1270, kTop + 320};
const RECT kDocumentView = {100, kTop + 150, 500, kTop + 450};
const Placed kMoveTarget = {kOtherTab.picture, 160, kTop + 200};
// The press on the material brings the brush settings panel back (the
// editor's one "OWL.FrameDrawer", which the press is held in, at the step's
// point 40, 30 from its top-left); that press takes the material and the
// view away and opens the filter gallery below the panel, left of the
// Layers panel.
const POINT kHeldPress = {kBrushSettings.left + 40, kBrushSettings.top + 30};
const RECT kGallery = {150, kScreenBottom - 24 - 390, 940, kScreenBottom - 24};
// The gallery's effect-layer buttons in its lower right corner (the new
// one's press adds the line 海报边缘 of the effect-layer list, right of the
// filter list), the category 艺术效果 with its folder sign 30 px left of it,
// and the three filters in the thumbnail columns (550, 465 and 380 px left
// of the gallery's right edge), shown with their thumbnails once the
// category's frame is clicked. The learner clicks each frame's middle.
const Placed kGalleryNewButton = {{"滤镜库新建图层", 16, 16, 611}, kGallery.right - 90, kGallery.bottom - 30};
const Placed kGalleryDeleteButton = {{"滤镜库删除图层", 16, 16, 612}, kGallery.right - 65, kGallery.bottom - 30};
const POINT kEffectLine = {kGallery.right - 240, kGallery.top + 150};
const POINT kCategory = {kGallery.right - 560, kGallery.top + 30};
const Placed kCategoryFolder = {{"滤镜效果2", 14, 12, 613}, kCategory.x - 30, kCategory.y + 2};
const Picture kThumbnail = {"缩略图", 64, 40, 615};
struct GalleryFilter {
    const char* name;
    int column;  // the thumbnail column's left
};
const int kFilterNameY = kCategory.y + 160;
const GalleryFilter kGalleryFilters[] = {{"素描", kGallery.right - 550},
                                         {"干画笔", kGallery.right - 465},
                                         {"水彩", kGallery.right - 380}};
POINT FilterName(const GalleryFilter& f) { return {f.column + 10, kFilterNameY}; }
Placed FilterThumbnail(const GalleryFilter& f) { return {kThumbnail, f.column + 10, kFilterNameY - 44}; }
const Placed kThumbnails[] = {FilterThumbnail(kGalleryFilters[0]), FilterThumbnail(kGalleryFilters[1]),
                              FilterThumbnail(kGalleryFilters[2])};
// The frames the steps draw and the learner clicks the middle of: the
// new-layer button's (2 px right of it, 25 x 18), the category's (from 40 px
// left of its name, 250 x 24) and 干画笔's thumbnail column (85 x 74, from
// 46 px above its name).
const POINT kNewButtonClick = {kGalleryNewButton.x + 2 + 12, kGalleryNewButton.y + 9};
const POINT kCategoryClick = {kCategory.x - 40 + 125, kCategory.y + 12};
const POINT kFilterClick = {kGalleryFilters[1].column + 42, kFilterNameY - 46 + 37};
const POINT kEffectLineClick = {kEffectLine.x + 105, kEffectLine.y - 3 + 11};  // its frame: 210 x 22
// A reaction's area around a point the learner clicks (a found text may lie
// a pixel or two off where the stand-in drew it).
RECT Around(POINT p, int dx, int dy) { return {p.x - dx, p.y - dy, p.x + dx, p.y + dy}; }
// The canvas comes back once the filter is chosen: the colour sample clicks
// the document's blue rectangle, at the record's point from the canvas's
// origin; that press shows the Layers panel's right-edge marker, which the
// drags' row frames reach to.
const RECT kBlueShape = {600, kTop + 500, 750, kTop + 600};
const char kBlueColour[] = "3060c0";
const POINT kSampleOffset = {560, 420};
const Placed kEdgeMarker = {{"右侧对话框标识", 12, 16, 280}, kPanelLeft + kPanelWidth - 24, kPanelTop + 6};
// The toolbox's foot with its colour swatches, left of the canvas.
const Picture kToolboxMarker = {"左侧工具栏标识", 24, 16, 45};
const POINT kToolboxAt = {10, kTop + 150};
POINT Middle(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
// The anchor presets the brush step looks for (only 31 and 61 show).
const int kBrushAnchors[] = {11, 16, 31, 42, 47, 54, 61, 72};

// Where the brush preset's and the swatch's demonstrations press in a cell.
POINT Inside(POINT cell, int inset) { return {cell.x + inset, cell.y + inset}; }
std::string Press(POINT at) { return "lbuttondown " + std::to_string(at.x) + " " + std::to_string(at.y) + " "; }

// The scene's pictures, by their index in [pictures]: the Properties panel's
// button first, then the picture clicks' controls.
enum ScenePicture {
    kPropertiesPicture,
    kToolPicture,
    kToolChosenPicture,
    kFirstTabPicture,
    kActiveClosePicture,
    kOtherTabPicture,
    kOtherClosePicture,
    kFirstTabClosePicture,   // the first tab's close button, once the other is active
    kOtherTabClosePicture,   // the other tab's, once it is active
    kOtherTabActivePicture,
    kNewLayerPicture,
    kFinishPicture,
    kHealingChosenPicture,
    kTargetButtonPicture,
    kShapeGradientPicture,
    kBrushSignPicture,
    kAnchor31Picture,
    kAnchor61Picture,
    kPreset70Picture,
    kSwatchSignPicture,
    kRedGreenGradientPicture,
    kBarMarkerPicture,
    kArrangeButtonPicture,
    kGradientButtonPicture,
    kTool12ChosenPicture,
    kBrushPanelSignPicture,
    kCharacterSignPicture,
    kHistoryMarkerPicture,
    kSourceBoxPicture,
    kMoveTargetPicture,
    kGalleryNewPicture,
    kGalleryDeletePicture,
    kCategoryFolderPicture,
    kThumbnailPictures,      // one for each filter
    kEdgeMarkerPicture = kThumbnailPictures + 3,
    kXRulerPicture,          // the rulers' marks, as the program ships them
    kYRulerPicture,
    kOpenedMarkPicture,      // the opened picture's selected-row mark
    kCanvasSizeOkPicture,    // the Canvas Size dialog's OK button
    kScenePictures
};
// The scene's windows, by their index in [windows].
enum SceneWindow {
    kBlendListWindow,
    kShapePopupWindow,
    kBrushPickerWindow,
    kSwatchPanelWindow,
    kLayersValueWindow,
    kBarListWindow,
    kWidthFieldWindow,
    kGradientDialogWindow,
    kCanvasWindow,
    kRectangleDialogWindow,
    kPolygonDialogWindow,
    kBrushPanelWindow,
    kBrushSettingsWindow,
    kCharacterPanelWindow,
    kHistoryPanelWindow,
    kGlassDialogWindow,
    kMaterialWindow,
    kDocumentViewWindow,
    kGalleryWindow,
    kSaveAsWindow,
    kOpenWindow,
    kExplorerWindow,
    kGaussWindow,
    kNewDocumentWindow,
    kFillDialogWindow,
    kDisplaceWindow,
    kLightingWindow,
    kCanvasSizeWindow,
    kSceneWindows
};
const std::string kAddedRow = "0 图层3";  // the new layer's row
// The lesson's end opens a picture of the course's material folder through
// the Open dialog (Ctrl+O brings it) and saves it through Save As into the
// same folder. The opened picture adds its row at the top of the Layers
// panel and shows the selected-row mark the Open step looks for below the
// panel's anchor: in the button band, right of the new-layer button, where
// no panel covers it.
const char kOpenedLayer[] = "海滩";
const char kSavedName[] = "成品";
const Placed kOpenedMark = {{"被选中图层状态", 30, 16, 290}, kPanelLeft + 240, kScreenBottom - kButtonBand + 4};
const RECT kFileDialog = {320, kTop + 120, 940, kTop + 640};
// After the file dialogs: Explorer on the material folder (the Place step
// docks it over the editor and drags the selected picture's sign onto the
// canvas), the canvas's context menu, and the filter dialog its menu item
// brings; a click in the dialog's zone takes it away and brings the New
// dialog, whose width box (from its corner 170, 135) gets the value.
// Where the demonstration lets the picture go: that point of the screen,
// over the canvas below a caption too.
const POINT kPlaceDrop = {750, 500};
const RECT kCanvasMenuArea = kCanvas;
const char kCanvasMenu[] = "拷贝|粘贴";
const RECT kGaussDialog = {300, kTop + 200, 700, kTop + 500};
const POINT kGaussClick = {kGaussDialog.left + 120, kGaussDialog.top + 80};
const POINT kGaussZoneClick = {kGaussDialog.left + 100, kGaussDialog.top + 150};
POINT OnGauss(int x, int y) { return {kGaussDialog.left + x, kGaussDialog.top + y}; }
// The New dialog shares the filter dialog's corner: the width step measures
// from the window in front, which may still be the filter dialog as it starts.
const RECT kNewDocumentDialog = {300, kTop + 200, 800, kTop + 600};
const char kNewDocumentButton[] = "创建";  // a caption no other dialog of the scene has
// The filter dialog again after it (its box, from its corner 120, 165, for
// the value after the teacher's screenshot), then the floating New dialog
// that File > New brings and the confirming step fills: its size boxes
// (clicked at its corner + 190, 136 and 190, 168), its unit (the text read
// at + 250, 130; its list opened at + 340, 139, centimetres at + 340, 190)
// and its OK caption (+ 330, 40).
const RECT kGaussBox = {kGaussDialog.left + 101, kGaussDialog.top + 156, kGaussDialog.left + 181,
                        kGaussDialog.top + 178};
const POINT kGaussBoxPress = {kGaussDialog.left + 120, kGaussDialog.top + 165};
const RECT kFillDialog = {300, kTop + 150, 720, kTop + 450};
POINT OnFill(int x, int y) { return {kFillDialog.left + x, kFillDialog.top + y}; }
const POINT kFillOk = OnFill(330, 40), kFillUnit = OnFill(250, 130), kFillUnitList = OnFill(340, 139),
            kFillCentimetres = OnFill(340, 190);
// The lesson's last dialogs: the Displace filter's file dialog (its bubble
// beside its right edge stays on the screen), the Lighting Effects dialog
// below the bubble and right of the teacher's pictures, and the floating
// Canvas Size dialog with its OK button's picture, which the guided step
// looks for; a press on it closes the dialog.
const RECT kDisplaceDialog = {60, kTop + 120, 760, kTop + 640};
const char kDisplaceTitle[] = "选取一个置换图";
const RECT kLightingDialog = {700, kTop + 560, 1000, kTop + 720};
const char kLightingTitle[] = "光源";
const RECT kCanvasSizeDialog = {450, kTop + 200, 870, kTop + 500};  // the teacher's screenshot stands left of it
const Placed kCanvasSizeOk = {{"确定按钮5", 40, 20, 310}, kCanvasSizeDialog.left + 330, kCanvasSizeDialog.top + 40};
// The second document's tabs (the editor paints them once the lighting
// filter is confirmed, in place of the tab pictures of the earlier steps):
// the step finds them by the tab pictures' templates, the sign below the
// first tab is its own.
const char kTabsSign[] = "2_1";
const char kStyleLineEye[] = "效果眼睛";

// The right click's point: left of the middle of the screen's full-screen
// area (below the caption band), inside the canvas.
POINT CanvasRightClick() { return {GetSystemMetrics(SM_CXSCREEN) / 2 - 100, GetSystemMetrics(SM_CYFULLSCREEN) / 2}; }
// In [texts], after the tool's label and the document's size: the History
// panel's state, then the gallery's category, its effect-layer line and its
// filters.
const int kHistoryStateText = 4;
const int kCategoryText = 5, kEffectLineText = 6, kFilterTexts = 7;
// Then the floating New dialog's texts (shown with it): its OK caption and
// the unit it shows, pixels until centimetres are chosen.
const int kFillOkText = kFilterTexts + 3, kPixelsText = kFillOkText + 1, kCentimetresText = kPixelsText + 1,
          kSceneTexts = kCentimetresText + 1;

// A reaction's effect on a picture ("show 2"), and its line in the editor's log.
std::string PictureEffect(const char* verb, int picture) { return std::string(verb) + " " + std::to_string(picture); }
std::string EffectLine(const char* verb, int picture) { return "effect " + PictureEffect(verb, picture); }
// Effects one after the other, as a reaction lists them.
std::string PictureEffects(std::initializer_list<std::pair<const char*, int>> effects)
{
    std::string all;
    for (const auto& e : effects) all += (all.empty() ? "" : "; ") + PictureEffect(e.first, e.second);
    return all;
}
std::string Number(long n) { return std::to_string(n); }
std::string Point(long x, long y) { return Number(x) + " " + Number(y); }
// A field's demonstration: the press on it, Backspace and Delete, the value, Enter.
std::vector<std::string> TypedValue(POINT press, int window, const char* value)
{
    return {Press(press) + "Edit", "keydown 8", "keydown 46", "field " + Number(window) + " " + value, "keydown 13"};
}
// A dialog field's demonstration: the press, Backspace and Delete, its text (edit 200 + its index).
std::vector<std::string> TypedDialogValue(POINT press, int field, const char* value)
{
    return {Press(press) + "Edit", "keydown 8", "keydown 46", "edit " + Number(200 + field) + " " + value};
}
// A panel box's demonstration after its press: Backspace and Delete, the
// text's log line, Enter (a dialog takes its key-down: its key-up reaches
// the box).
std::vector<std::string> TypedPanelValue(const std::string& press, const std::string& typed,
                                         const char* enter = "keydown 13")
{
    std::vector<std::string> lines;
    if (!press.empty()) lines.push_back(press);
    for (const char* line : {"keydown 8", "keydown 46"}) lines.push_back(line);
    lines.push_back(typed);
    lines.push_back(enter);
    return lines;
}
template <typename T>
std::vector<T> Joined(std::vector<T> a, const std::vector<T>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// A canvas drag from the document's point `from` to `to` through `through`,
// as the canvas logs it (screen pixels, no modifier).
std::vector<std::string> Drag(POINT from, std::vector<POINT> through, POINT to)
{
    std::vector<std::string> lines = {"canvas down " + Point(kCanvas.left + from.x, kCanvas.top + from.y) + " none"};
    for (POINT p : through) lines.push_back("canvas move " + Point(kCanvas.left + p.x, kCanvas.top + p.y) + " ");
    lines.push_back("canvas up " + Point(kCanvas.left + to.x, kCanvas.top + to.y) + " none");
    return lines;
}

}  // namespace

std::string CourseFolder(const char* course)
{
    return std::string(g_CourseDataRoot.Get().GetString()) + "\\Vesk\\PS\\" + course;
}
std::string MaterialFolder(const char* course) { return CourseFolder(course) + "\\素材"; }
std::string DemoMaterialFolder() { return MaterialFolder(kDemoCourseFolder); }

// The canvas's document: its paper and the blue rectangle (one layer's).
std::string DocumentSection()
{
    return "[document]\r\npaper=ffffff\r\nshapes=" + Number(kBlueShape.left) + "," + Number(kBlueShape.top) + "," +
           Number(kBlueShape.right - kBlueShape.left) + "," + Number(kBlueShape.bottom - kBlueShape.top) + "," +
           kBlueColour + "\r\n";
}

namespace {

// The Layers panel's value, the next record's field 3, typed into its field
// at the anchor's offsets.
DemoStep LayersValueStep(const char* value, const char* shot)
{
    return {"M", "RECT_TC_E", "140,40,50,22 不透明度",
            TypedValue({kLayersAnchor.x + 150, kLayersAnchor.y + 47}, kLayersValueWindow, value), shot, 0,
            kNoLearnerPart};
}

}  // namespace

const std::vector<DemoStep>& DemoSteps()
{
    static const std::vector<DemoStep> steps = {
        {"K", "K", "存储(Ctrl+S)", {"keydown 17", "keydown 83", "keyup 83", "keyup 17"}, "lesson_demo_step1_ctrl_s", 2,
         kNoLearnerPart},
        {"TEXT_EDIT_PROPER", "S", "字符", {}, "", 0, kNoLearnerPart},
        {"K", "K", "Down", {"keydown 40", "keyup 40"}, "lesson_demo_step3_down", 1, kNoLearnerPart},
        {"M", "S", "编辑", {"menubar 1 编辑"}, "lesson_demo_step4_menu_title", 0, kNoLearnerPart},
        {"M", "S", "拷贝", {"menu 1 拷贝"}, "lesson_demo_step5_menu_item", 0, kNoLearnerPart},
        {"M", "S", "图像", {"menubar 2 图像"}, "", 0, kNoLearnerPart},
        {"M", "2S|S", "模式|灰度", {"menu 0 灰度"}, "lesson_demo_step7_two_level_menu", 0, kTwoLevelMenu},
        {"M", "S", "移动工具", {"lbuttondown"}, "lesson_demo_step8_tool", 0, kNoLearnerPart},
        {"M", "S", "图层1", {"select 2"}, "lesson_demo_step9_layer_row", 0, kNoLearnerPart},
        LayersValueStep("4", "lesson_demo_step10_layers_value"),
        {"M", "S", "组1", {"unfold 0"}, "lesson_demo_step11_group", 0, kNoLearnerPart},
        {"M", "S", "图层2 (RB)", {"rbuttondown", "menu open"}, "lesson_demo_step12_right_click", 0, kNoLearnerPart},
        {"M", "S", "复制图层", {"menu 0 复制图层"}, "", 0, kNoLearnerPart},
        {"M", "S", "图层1 (LBD)", {"dblclick 2", "effect showwin " + Number(kBlendListWindow)},
         "lesson_demo_step14_double_click", 0, kNoLearnerPart},
        // The Layers panel's blend-mode list opened by its press at the
        // anchor's offsets, its entry chosen by the next step.
        {"M", "RECT_TC_S", "20,10,100,22 混合模式",
         {Press({kLayersAnchor.x + 30, kLayersAnchor.y + 17}) + "ComboBox"}, "lesson_demo_step15_layers_blend_mode", 0,
         kNoLearnerPart},
        {"M", "S", "变暗", {"list 1 变暗"}, "lesson_demo_step16_list_entry", 0, kNoLearnerPart},
        // Picture clicks: the press beside the found point (the tool's at its
        // centre), and what the stand-in does on it.
        {"M", "M", "37 椭圆选框工具",
         {Press(kEllipseTool.Centre()), "effect hidewin " + Number(kBlendListWindow),
          EffectLine("show", kToolChosenPicture)},
         "lesson_demo_step17_tool_picture", 0, kNoLearnerPart},
        {"M", "M", "0 新建图层", {Press(kNewLayerButton.Beside()), "effect addrow " + kAddedRow},
         "lesson_demo_step18_new_layer_button", 0, kNoLearnerPart},
        // The document tab's click goes to the inactive tab's close button.
        {"M", "M", "2 切换至红框提示文档",
         {Press(kOtherClose.Beside()), EffectLine("show", kOtherTabActivePicture)}, "lesson_demo_step19_document_tab", 0,
         kNoLearnerPart},
        {"M", "M", "88 完成按钮", {Press(kFinishButton.Beside()), EffectLine("hide", kFinishPicture)},
         "lesson_demo_step20_finish_button", 0, kNoLearnerPart},
        // The options-bar button and the presets: the press beside the found
        // picture (the brush preset's in its cell, after the wheel has brought
        // it into sight; the swatch's in its cell), which shows the next
        // step's control.
        {"M", "M_TOP", "污点修复画笔工具\\21 目标",
         {Press(kTargetButton.Beside8()), EffectLine("show", kShapeGradientPicture)},
         "lesson_demo_step21_options_bar_button", 0, kNoLearnerPart},
        {"M", "M_JUXING", "23 渐变", {Press(kShapeGradient.Beside8()), EffectLine("show", kBrushSignPicture)},
         "lesson_demo_step22_shape_preset", 0, kNoLearnerPart},
        {"M", "M_HUABI", "画笔预设器\\70",
         {"mousewheel -120", "mousewheel -120", Press(Inside(kPreset70Cell, 10)),
          EffectLine("show", kSwatchSignPicture)},
         "lesson_demo_step23_brush_preset", 0, kNoLearnerPart},
        {"M", "M_yanse", "30,112 色板", {Press(Inside(kSwatchCell, 6)), EffectLine("show", kRedGreenGradientPicture)},
         "lesson_demo_step24_swatch", 0, kNoLearnerPart},
        {"M", "JIANBIAN", "3 红绿渐变", {Press(kRedGreenGradient.Beside8()), EffectLine("show", kArrangeButtonPicture)},
         "lesson_demo_step25_gradient_preset", 0, kNoLearnerPart},
        // The options-bar menu: the press inside the button's right end, 13 px
        // below the marker's top, then the entry of the next record chosen.
        {"M", "RECT_MENU", "路径排列方式",
         {Press({kArrangeRight - 28, kBarMarker.y + 13}), "menu open", "menu 3 将形状置为底层"},
         "lesson_demo_step26_options_bar_menu", 0, kNoLearnerPart},
        {"M", "S", "将形状置为底层", {}, "", 0, kNoLearnerPart, true},
        // The options bar's drop-down: the press on the box below the
        // marker, then on the entry's row in its open list (the third row,
        // from the control's left end).
        {"M", "RECT_S", "变暗 模式",
         {Press({300 + 13, kBarY + 13}) + "ComboBox", Press(kBarListEntry) + "ComboLBox", "list 2 变暗"},
         "lesson_demo_step28_drop_down", 0, kNoLearnerPart},
        // The options bar's width field, tool 12 current already.
        {"M", "RECT_E", "250 宽度", TypedValue({260 - 28, kBarY + 13}, kWidthFieldWindow, "250"),
         "lesson_demo_step29_field_value", 0, kNoLearnerPart},
        // The dialog button's press opens the gradient editor; its 确定,
        // chosen by its text, closes it.
        {"M", "RECT_DIA_PIC", "渐变编辑器",
         {Press({520 + 13, kBarY + 13}), "effect front " + Number(kGradientDialogWindow)},
         "lesson_demo_step30_dialog_button", 0, kNoLearnerPart},
        {"M", "S", "确定", {"button 确定 渐变编辑器", "effect front " + Number(kRectangleDialogWindow)}, "", 0,
         kNoLearnerPart},
        // The rectangle's size typed into the dialog in front, Enter pressing
        // its first button, which brings the polygon's dialog; there only the
        // sides are typed, then Enter.
        {"M", "DIALOG_EDIT", "3 640 480",
         Joined(Joined(TypedDialogValue(FieldOn(kRectangleDialog, kRectangleFields[0]), 0, "640"),
                       TypedDialogValue(FieldOn(kRectangleDialog, kRectangleFields[1]), 1, "480")),
                {"button 好 创建矩形", "effect front " + Number(kPolygonDialogWindow)}),
         "", 0, kNoLearnerPart},
        {"M", "DIALOG_EDIT_2", "79 8 20",
         Joined(TypedDialogValue(FieldOn(kPolygonDialog, kPolygonFields[0]), 0, "8"), {"button 完成 创建多边形"}),
         "", 0, kNoLearnerPart},
        // Canvas drags at 100 %: a marquee and a gradient straight, the
        // brush along its recorded path.
        {"M", "DRAW_MOVE", "10 框选", Drag({100, 50}, {}, {300, 200}), "", 0, kNoLearnerPart},
        {"M", "DRAW_MOVE", "15 画笔", Drag({100, 50}, {{150, 140}, {200, 60}, {250, 160}}, {300, 200}), "",
         0, kNoLearnerPart},
        {"M", "DRAW_MOVE", "4 渐变", Drag({100, 300}, {}, {700, 300}), "", 0, kNoLearnerPart},
        // The modifier drags, the key held around the press, its one jump
        // and the release, with the pauses the demonstration keeps (the
        // release keeps its own 300 ms before the key goes up): a square
        // marquee with Shift, then the brush along its recorded path with Alt
        // (its second point has no x and is not visited; the release jumps
        // to the end).
        {"M", "DRAW_MOVE_SHIFT", "10 正方形选区",
         {"keydown 16", "canvas down " + Point(180, kTop + 180) + " shift", "canvas move " + Point(380, kTop + 330) + " shift",
          "canvas up " + Point(380, kTop + 330) + " shift", "keyup 16"},
         "", 0, kNoLearnerPart, false, {{1, 2, 333}, {2, 3, 333}, {3, 4, 300 + 500}}},
        {"M", "DRAW_MOVE_ALT", "7 画笔",
         {"keydown 18", "canvas down " + Point(OnCanvas(100, 100).x, OnCanvas(100, 100).y) + " alt",
          "canvas move " + Point(OnCanvas(150, 120).x, OnCanvas(150, 120).y) + " alt",
          "canvas move " + Point(OnCanvas(200, 90).x, OnCanvas(200, 90).y) + " alt",
          "canvas move " + Point(OnCanvas(260, 140).x, OnCanvas(260, 140).y) + " alt",
          "canvas up " + Point(OnCanvas(260, 140).x, OnCanvas(260, 140).y) + " alt", "keyup 18"},
         "", 0, kNoLearnerPart, false, {{1, 2, 333}, {3, 4, 143}, {4, 5, 133}, {5, 6, 300 + 200}}},
        // A click with the elliptical marquee: press, the pointer's way to
        // the end (it sets out 100 ms after the press; its length varies),
        // release.
        {"M", "LB", "37 椭圆",
         {"canvas down " + Point(180, kTop + 180) + " none", "canvas move ", "canvas move " + Point(380, kTop + 330) + " ",
          "canvas up " + Point(380, kTop + 330) + " none"},
         "", 0, kNoLearnerPart, false, {{0, 1, 100}}},
        // Two notches down over the canvas's left, which bring up the brush
        // panel; then one value box after the other, each box's press
        // bringing the next step's panel: the brush panel's size and
        // hardness, the brush settings page's value, the Character panel's
        // property.
        {"M", "WHEEL", "-2 Left", {"mousewheel -120 ", "mousewheel -120 ", "effect showwin " + Number(kBrushPanelWindow)},
         "", 0, kNoLearnerPart},
        {"BOX_NAME_VALUE", "大小|25", "硬度|80",
         Joined(TypedPanelValue(Press(Middle(kBrushBoxes[0])) + "Edit", "edit 200 25", "keyup 13"),
                Joined({Press(Middle(kBrushBoxes[1])) + "Edit", "effect showwin " + Number(kBrushSettingsWindow)},
                       TypedPanelValue("", "edit 201 80", "keyup 13"))),
         "lesson_demo_step41_brush_values", 0, kNoLearnerPart},
        {"HUABI_EDIT_PROPER_1", "7", "50 画笔设置",
         Joined({Press({710, kTop + 240}) + "Edit", "effect showwin " + Number(kCharacterPanelWindow)},
                TypedPanelValue("", "panelfield " + Number(kBrushSettingsWindow) + " 0 50")),
         "lesson_demo_step42_brush_settings", 0, kNoLearnerPart},
        {"TEXT_EDIT_PROPER", "24", "3 字符",
         Joined({Press({160, kTop + 340}) + "Edit", "effect showwin " + Number(kHistoryPanelWindow)},
                TypedPanelValue("", "panelfield " + Number(kCharacterPanelWindow) + " 0 24")),
         "lesson_demo_step43_character_property", 0, kNoLearnerPart},
        // The history brush's source: the learner clicks the framed box (the
        // step has no demonstration), then the teacher's click at the same
        // place.
        {"M", "M_LISHI", "S 画笔工具", {Press(kSourceBox.Centre()) + "PSFloatC", "effect front " + Number(kGlassDialogWindow)},
         "lesson_demo_step44_history_source", 0, kFramedClick},
        {"M", "LB_OWL", "18,86 历史记录",
         {Press(kSourceClick) + "PSFloatC", "lbuttonup " + Point(kSourceClick.x, kSourceClick.y) + " PSFloatC"}, "", 0,
         kNoLearnerPart},
        // The Glass filter's 平滑度 typed into its box; Enter presses the
        // dialog's button, which closes it.
        {"LB_MOVE_DI", "玻璃", "12 平滑度",
         {Press(Middle(kGlassBox)) + "Edit", "keydown 8", "keydown 46", "edit 200 12",
          std::string("button ") + kGlassButton + " 玻璃", "effect showwin " + Number(kMaterialWindow)},
         "lesson_demo_step46_filter_slider", 0, kNoLearnerPart},
        // The picture move: pressed in the middle of the material's window,
        // under the pointer when the step starts (the press brings the next
        // step's panel), released in the middle of the document view that
        // holds the target.
        {"M", "MOVE_PIC", "3.拖入素材",
         {Press(Middle(kMaterial)) + "PSFloatC", "effect showwin " + Number(kBrushSettingsWindow),
          "lbuttonup " + Point(Middle(kDocumentView).x, Middle(kDocumentView).y) + " PSViewC"},
         "lesson_demo_step47_picture_move", 0, kNoLearnerPart},
        // The press held eight seconds in the brush settings panel (its
        // press opens the gallery), shot while it is held.
        {"M", "MOVE_DI_STAY", "40,30 按住",
         {Press(kHeldPress) + "OWL.FrameDrawer", "effect showwin " + Number(kGalleryWindow),
          "lbuttonup " + Point(kHeldPress.x, kHeldPress.y) + " OWL.FrameDrawer"},
         "lesson_demo_step48_press_hold", 0, kNoLearnerPart, false, {{0, 2, 8000}}, true},
        // The gallery's steps wait for the learner's click in their frames
        // also in a demonstration: the new effect layer's button, the line it
        // adds, and a filter, its category's folder opened first.
        {"M", "LB_M", "新建 效果图层", {"PSFilter_WindowClass", "effect showtext " + Number(kEffectLineText)},
         "lesson_demo_step49_gallery_new_layer", 0, kFramedClick},
        {"M", "LB_S", "海报边缘", {"PSFilter_WindowClass", "effect showtext " + Number(kEffectLineText)},
         "lesson_demo_step50_gallery_line", 0, kFramedClick},
        {"M", "LB_LJK", "艺术效果 干画笔",
         {"PSFilter_WindowClass", "effect showtext " + Number(kFilterTexts), "PSFilter_WindowClass",
          "effect hidetext " + Number(kFilterTexts)},
         "lesson_demo_step51_gallery_filter", 0, kTwoFramedClicks},
        // Two layers added to the selection with Ctrl (图层3, the new layer,
        // is the selected one), then 图层1 renamed: its name double-clicked,
        // the new name typed, Enter.
        {"M", "CTRL+LA", "图层2", {"keydown 17", "select 2 ctrl", "selection 0,2", "keyup 17"}, "", 0, kNoLearnerPart},
        {"M", "CTRL+LA", "背景", {"keydown 17", "select 4 ctrl", "selection 0,2,4", "keyup 17"}, "", 0,
         kNoLearnerPart},
        {"M", "LS|LS", "图层1|sky", {"rename open 3", "rename text sky", "rename 3 sky"}, "lesson_demo_step54_rename",
         0, kNoLearnerPart},
        // The colour taken from the blue rectangle on the canvas (the
        // toolbox's foreground swatch shows it), shot as it is pressed.
        {"M", "DRAW", "560,420 取色",
         {Press(OnCanvas(kSampleOffset.x, kSampleOffset.y)) + "PSViewC",
          std::string("sample ") + kBlueColour + " " + Point(OnCanvas(kSampleOffset.x, kSampleOffset.y).x,
                                                            OnCanvas(kSampleOffset.x, kSampleOffset.y).y),
          "canvas down ", "canvas up "},
         "lesson_demo_step55_colour_sample", 0, kNoLearnerPart, false, {}, true},
        // Layers-panel drags: 图层2 (the third row, in 组1) above 图层3 (the
        // top one), then 图层3 (the second row then) onto the new-layer
        // button, which duplicates it.
        {"M", "MOVE_LA", "图层2 图层3", {"drag row 2 to 0 none", "rows 图层2|图层3|"}, "lesson_demo_step56_layer_reorder",
         0, kNoLearnerPart},
        {"M", "MOVE_LA_C", "图层3 复制图层", {"drag row 1 button new none", "图层3副本"},
         "lesson_demo_step57_layer_onto_button", 0, kNoLearnerPart},
        // File, then Open: the File step hands over to the dialog step,
        // which presses Ctrl+O, types the material folder once, clicks the
        // picture and Open.
        {"M", "S", "文件", {}, "", 0, kNoLearnerPart},
        {"M", "S", "打开", {}, "", 0, kNoLearnerPart, true},
        {"M", "LB", "DI 打开素材",
         {"keydown 79", "effect front " + Number(kOpenWindow), "opendialog folder " + DemoMaterialFolder(),
          std::string("opendialog name ") + kDemoMaterialPicture,
          "opendialog open " + DemoMaterialFolder() + "\\" + kDemoMaterialPicture, "button 打开",
          EffectLine("show", kOpenedMarkPicture), std::string("effect addrow 0 ") + kOpenedLayer},
         "lesson_demo_step60_open_dialog", 0, kNoLearnerPart},
        // File, then Save As, whose command brings its dialog; the dialog
        // step types the material folder and the Save step's name and
        // presses Save (the Save step's record only lends its name).
        {"M", "S", "文件", {"menubar 0 文件"}, "", 0, kNoLearnerPart},
        {"M", "S", "存储为", {"menu 2 存储为", "effect front " + Number(kSaveAsWindow)}, "", 0, kNoLearnerPart},
        {"M", "LB", "DI 存储为素材",
         {"savedialog folder " + DemoMaterialFolder(), std::string("savedialog name ") + kSavedName,
          "savedialog save " + DemoMaterialFolder() + "\\" + kDemoSavedFile + " ok", "button 保存"},
         "", 0, kNoLearnerPart},
        {"M", "S_DI", "保存 成品", {}, "", 0, kNoLearnerPart},
        // 图层2 (the second row by now) hidden by its eye.
        {"M", "YAN", "图层2 hidden", {"eye 1 hidden"}, "lesson_demo_step65_eye_hidden", 0, kNoLearnerPart},
        // The material picture dragged from Explorer's selected entry onto
        // the canvas (Explorer is shot once it shows), which opens it as a
        // layer; Explorer closes afterwards.
        {"M", "S_INSERT", "海滩",
         {"explorer shown " + DemoMaterialFolder(), std::string("explorer drag ") + kDemoMaterialPicture,
          std::string("explorer drop ") + kDemoMaterialPicture + " " + Point(kPlaceDrop.x, kPlaceDrop.y) + " editor",
          "explorer open " + DemoMaterialFolder() + "\\" + kDemoMaterialPicture,
          std::string("effect addrow 0 ") + kOpenedLayer, "explorer close"},
         "lesson_demo_step66_place_from_explorer", 0, kNoLearnerPart, false, {}, false, true},
        // A right click left of the screen's middle in the canvas, its menu
        // shot once it is open; the next step chooses from it.
        {"M", "RB", "canvas",
         {"rbuttondown " + Point(CanvasRightClick().x, CanvasRightClick().y) + " PSViewC",
          "menu open " + Point(CanvasRightClick().x, CanvasRightClick().y)},
         "lesson_demo_step67_canvas_right_click", 0, kNoLearnerPart, false, {}, true},
        {"M", "S", "粘贴", {"menu 1 粘贴"}, "", 0, kNoLearnerPart},
        // The Filter menu, its item clicked by the menu-item step (its
        // dialog comes), a click at its offset in the dialog, a click in its
        // zone (the New dialog comes), the width typed into the New dialog,
        // its button chosen by its text.
        {"M", "S", "滤镜", {"menubar 6 滤镜"}, "", 0, kNoLearnerPart},
        {"M", "S|TS", "高斯模糊|5", {"menu 0 高斯模糊", "effect front " + Number(kGaussWindow)},
         "lesson_demo_step70_menu_item_then_dialog", 0, kNoLearnerPart},
        {"M", "LB", "DI 1.高斯模糊",
         {Press(kGaussClick) + "PSFloatC", "lbuttonup " + Point(kGaussClick.x, kGaussClick.y) + " PSFloatC"},
         "", 0, kNoLearnerPart},
        // A drag in the dialog between two of its points, then one by an
        // offset from where the pointer stands (the first drag's end).
        {"M", "MOVE_DI", "50,100 150,60",
         {Press(OnGauss(50, 100)) + "PSFloatC", "lbuttonup " + Point(OnGauss(150, 60).x, OnGauss(150, 60).y) + " PSFloatC"},
         "", 0, kNoLearnerPart},
        {"M", "MOVE_DI_LEAD", "50,100 150,60",
         {Press(OnGauss(50, 100)) + "PSFloatC", "lbuttonup " + Point(OnGauss(150, 60).x, OnGauss(150, 60).y) + " PSFloatC"},
         "", 0, kNoLearnerPart},
        // (The press comes at once, where the pointer stands, a few pixels
        // from the first drag's end, and may be logged before the step's
        // start is noticed; the release is at that end + the offset.)
        {"M", "MOVE_DI_POSITION", "50,30", {"lbuttonup " + Point(OnGauss(200, 90).x, OnGauss(200, 90).y) + " PSFloatC"},
         "", 0, kNoLearnerPart},
        // The box typed key by key after the teacher's screenshot (its press
        // may be logged as the step's start is noticed); the step passes over
        // the dialog steps right after it, so the layer is shown again
        // between (图层2 the third row since the placed picture's).
        {"M", "MOVE_DI|TS", "宽度|800",
         {"panelfield " + Number(kGaussWindow) + " 0 8", "panelfield " + Number(kGaussWindow) + " 0 80",
          "panelfield " + Number(kGaussWindow) + " 0 800"},
         "lesson_demo_step75_dialog_value_after_teacher", 0, kNoLearnerPart, false, {}, true},
        {"M", "YAN", "图层2 shown", {"eye 2 shown"}, "", 0, kNoLearnerPart},
        // The press's effects (the New dialog in front) may come once the
        // next step has begun, on a loaded machine: its typing proves them.
        {"M", "LB", "DI_LEAD 100,150 选项", {Press(kGaussZoneClick) + "PSFloatC"},
         "", 0, kNoLearnerPart},
        {"M", "LB|TS", "宽度|640", {"edit 200 6", "edit 200 64", "edit 200 640"},
         "lesson_demo_step78_new_document_width", 0, kNoLearnerPart, false, {}, true},
        {"M", "S", kNewDocumentButton, {std::string("button ") + kNewDocumentButton + " 新建"}, "", 0, kNoLearnerPart},
        // File > New brings the floating New dialog; the confirming step
        // chooses centimetres in its unit list, types both sizes and
        // clicks OK where its caption is found.
        {"M", "S", "文件", {"menubar 0 文件"}, "", 0, kNoLearnerPart},
        {"M", "S", "新建",
         {"menu 0 新建", "effect hidewin " + Number(kGaussWindow), "effect front " + Number(kFillDialogWindow)}, "", 0,
         kNoLearnerPart},
        {"M", "S_DI", "确定 800 600 厘米",
         {Press(kFillUnitList) + "PSFloatC", Press(kFillCentimetres) + "PSFloatC",
          "effect showtext " + Number(kCentimetresText), Press(OnFill(190, 136)) + "Edit",
          "panelfield " + Number(kFillDialogWindow) + " 0 800", Press(OnFill(190, 168)) + "Edit",
          "panelfield " + Number(kFillDialogWindow) + " 1 600"},  // its close may come as the next step starts
         "lesson_demo_step82_dialog_filled", 0, kNoLearnerPart, false, {}, true},
        // Filter > Displace brings its file dialog, which the step points at
        // the material folder; the learner opens the PSD saved before (the
        // record after it only names the displace step).
        {"M", "S", "滤镜", {"menubar 6 滤镜"}, "", 0, kNoLearnerPart},
        {"M", "S", "置换", {"menu 2 置换", "effect front " + Number(kDisplaceWindow)}, "", 0, kNoLearnerPart},
        {"M", "S_ZHIHUAN", "打开 成品.psd",
         {"opendialog folder " + DemoMaterialFolder(),
          "opendialog open " + DemoMaterialFolder() + "\\" + kDemoSavedFile},
         "lesson_demo_step85_displace_file", 0, kDisplaceFile},
        {"M", "S_ZHIHUAN", "置换", {}, "", 0, kNoLearnerPart, true},
        // Filter > Lighting Effects: the teacher's pictures stand beside the
        // filter's dialog until the learner confirms it, which brings the
        // second document's tab.
        {"M", "S", "滤镜", {"menubar 6 滤镜"}, "", 0, kNoLearnerPart},
        {"M", "S", "光照效果", {"menu 3 光照效果", "effect front " + Number(kLightingWindow)}, "", 0, kNoLearnerPart},
        {"M", "GZ_BTN", "光照效果", {"button 确定 光源", "effect showtabs"}, "lesson_demo_step89_lighting", 0,
         kLightingConfirm},
        // The smart filter line of 背景 hidden by the learner's click on its
        // framed icon.
        {"M", "YAN_LI", "高斯模糊", {"effect eye "}, "lesson_demo_step90_filter_line_eye", 0, kFramedClick},
        // The layer dragged from the canvas onto the other document's tab and
        // let go in its canvas (a new layer there); the demonstration asks
        // nothing after it. The screenshot at the demonstration's press, the
        // tabs framed in yellow with the arrow under them.
        {"M", "S_DRAG", "拖到海滩",
         {"canvas down " + Point(GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYFULLSCREEN) / 2),
          "tabs front 1 海滩.psd drag", "into 1 海滩.psd"},
         "lesson_demo_step91_drag_to_other_document", 0, kNoLearnerPart, false, {}, true},
        // Image > Canvas Size, set by the learner after the teacher's
        // screenshot (a guided step): the learner confirms the dialog.
        {"M", "S", "图像", {"menubar 2 图像"}, "", 0, kNoLearnerPart},
        {"M", "S", "画布大小",
         {"menu 5 画布大小", "effect front " + Number(kCanvasSizeWindow), EffectLine("show", kCanvasSizeOkPicture)}, "", 0,
         kNoLearnerPart},
        {"M", "MOVE_DI|TS", "宽度|800 guided",
         {Press(kCanvasSizeOk.Centre()) + "PSFloatC", "effect hidewin " + Number(kCanvasSizeWindow)},
         "lesson_demo_step94_teacher_screenshot", 0, kConfirmAfterTeacher},
        {"K", "K", "存储(Ctrl+S)", {"keydown 17", "keydown 83", "keyup 83", "keyup 17"}, "", 0, kNoLearnerPart},
    };
    return steps;
}

namespace {

// A showcase step taken into another lesson as its step `number`: its
// screenshot named for the lesson and the number, and its lines naming the
// showcase's material folder naming the lesson's.
DemoStep Retargeted(DemoStep step, const char* shotPrefix, int number, const std::string& materialFolder)
{
    const std::string showcase = "lesson_demo_step";
    if (step.shot.compare(0, showcase.size(), showcase) == 0) {
        const size_t rest = step.shot.find('_', showcase.size());
        step.shot = shotPrefix + std::string("_step") + std::to_string(number) + step.shot.substr(rest);
    }
    const std::string demoFolder = DemoMaterialFolder();
    for (std::string& line : step.received)
        for (size_t at = line.find(demoFolder); at != std::string::npos; at = line.find(demoFolder, at))
            line.replace(at, demoFolder.size(), materialFolder), at += materialFolder.size();
    return step;
}

}  // namespace

// The first lesson's steps of its own, in its order, over the boxes its
// scene adds (their shots named as the showcase's, renamed as those are):
// both places of the brush panel read by text recognition, a value on each
// of three further pages of the brush settings panel and the page entry
// 传递 clicked, the Paragraph's left indent.
std::vector<DemoStep> FirstLessonOwnSteps()
{
    // A property step's press: 50 px right of and 10 px below its box's
    // top-left corner in the panel (the record's fields 3 and 5).
    const auto recordPress = [](const RECT& panel, int x1, int y1) { return POINT{panel.left + x1 + 50, panel.top + y1 + 10}; };
    const std::string settings = "panelfield " + Number(kBrushSettingsWindow) + " ";
    const auto pageValue = [&](int field, const char* value) {
        return Joined({Press(recordPress(kBrushSettings, 60, 30 + 50 * field)) + "Edit"},
                      TypedPanelValue("", settings + Number(field) + " " + value));
    };
    return {
        {"BOX_NAME_VALUE2", "压力大小|40", "间距|30",
         Joined(TypedPanelValue(Press(Middle(kBrushReadBoxes[0])) + "Edit", "edit 202 40", "keyup 13"),
                TypedPanelValue(Press(Middle(kBrushReadBoxes[1])) + "Edit", "edit 203 30", "keyup 13")),
         "lesson_demo_step0_brush_read_boxes", 0, kNoLearnerPart},
        {"HUABI_EDIT_PROPER_2", "1", "40 大小抖动", pageValue(1, "40"), "lesson_demo_step0_shape_dynamics", 0,
         kNoLearnerPart},
        {"HUABI_EDIT_PROPER_3", "1", "120 散布", pageValue(2, "120"), "", 0, kNoLearnerPart},
        {"HUABI_EDIT_PROPER_6", "2", "30 色相抖动", pageValue(3, "30"), "", 0, kNoLearnerPart},
        {"HUABI_EDIT_PROPER_7", "0", "传递", {Press(kBrushPageEntry) + "OWL.FrameDrawer"}, "lesson_demo_step0_transfer_page",
         0, kNoLearnerPart},
        {"TEXT_EDIT_PROPER_DUAN", "10", "1 左缩进",
         Joined({Press(recordPress(kCharacterPanel, 10, 80)) + "Edit"},
                TypedPanelValue("", "panelfield " + Number(kCharacterPanelWindow) + " 1 10")),
         "lesson_demo_step0_paragraph_indent", 0, kNoLearnerPart},
    };
}

const std::vector<DemoStep>& FirstLessonSteps()
{
    // The showcase's steps by their numbers (0: the next of the lesson's
    // own), in the first lesson's order: the group opened and the blend
    // mode, the new layer (which shows the document tabs), the poster's
    // document, the brush preset, the new layer's opacity (its value the
    // next record's, the swatch's 30), the swatch and the gradient, the
    // options bar's mode and width, a brush stroke, the brush
    // panel's values, the brush settings' pages, the Paragraph and
    // Character panels, the history brush, the Glass filter, the material,
    // the gallery, the layer steps, the colour sample (which shows the
    // marker the layer drag needs), Save As and Ctrl+S. Each step keeps the scene's
    // state the showcase gives it: the first lesson's scene brings what the
    // steps it leaves out would bring.
    static const int kShowcaseNumbers[] = {11, 14, 15, 16, 17, 18, 19, 23, 10, 24, 25, 28, 29, 35,
                                           40, 41, 0,  42, 0,  0,  0,  0,  0,  43, 44, 45, 46, 47,
                                           48, 49, 51, 52, 54, 55, 57, 61, 62, 63, 64, 1};
    static const std::vector<DemoStep> steps = [] {
        std::vector<DemoStep> lesson;
        const std::string material = MaterialFolder(kFirstCourseFolder);
        const std::vector<DemoStep> own = FirstLessonOwnSteps();
        size_t nextOwn = 0;
        for (int showcase : kShowcaseNumbers)
            lesson.push_back(Retargeted(showcase ? DemoSteps()[showcase - 1] : own[nextOwn++], "lesson_first",
                                        (int)lesson.size() + 1, material));
        // Its opacity's value comes from the swatch's record after it; 图层3
        // is the top row when it is dragged onto the new-layer button (no
        // layer was moved above it).
        for (DemoStep& step : lesson) {
            if (!strcmp(step.action, "RECT_TC_E")) {
                const std::string shot = step.shot;
                step = LayersValueStep("30", shot.c_str());
            }
            if (!strcmp(step.action, "MOVE_LA_C")) step.received = {"drag row 0 button new none", "图层3副本"};
        }
        return lesson;
    }();
    return steps;
}

namespace {

// The [pictures] section: the Properties panel's button, then the picture
// clicks' controls in the order of ScenePicture ("hidden" ones show after a
// press), their templates written into findpic.
bool WritePictures(const std::string& findpic, int screenWidth, std::ostringstream& s)
{
    const std::string properties = findpic + "90.bmp";
    if (!WriteTemplateBmp(properties, 24, 18, 90)) return false;
    const struct {
        const Placed& control;
        bool hidden;
    } placed[] = {
        {kEllipseTool, false},
        {kEllipseChosen, true},
        {kFirstTab, true},
        {kActiveClose, true},
        {kOtherTab, true},
        {kOtherClose, true},
        {kFirstTabInactiveClose, true},
        {kOtherTabActiveClose, true},
        {kOtherTabActive, true},
        {kNewLayerButton, false},
        {kFinishButton, false},
        {kHealingChosen, true},
        {kTargetButton, true},
        {kShapeGradient, true},
        {kBrushSign, true},
        {kAnchor31, true},
        {kAnchor61, true},
        {kPreset70, true},
        {kSwatchSign, true},
        {kRedGreenGradient, true},
        {kBarMarker, true},
        {kArrangeButton, true},
        {kGradientButton, true},
        {kTool12Chosen, true},
        {kBrushPanelSign, true},
        {kCharacterSign, true},
        {kHistoryMarker, true},
        {kSourceBox, true},
        {kMoveTarget, true},
        {kGalleryNewButton, true},
        {kGalleryDeleteButton, true},
        {kCategoryFolder, true},
        {kThumbnails[0], true},
        {kThumbnails[1], true},
        {kThumbnails[2], true},
        {kEdgeMarker, true},
    };
    static_assert(sizeof placed / sizeof placed[0] == kXRulerPicture - 1, "one entry per drawn scene picture");
    s << "[pictures]\r\ncount=" << kScenePictures << "\r\n"
      << kPropertiesPicture << "=" << properties << "," << (screenWidth - 300) << "," << kTop + 120 << "\r\n";
    int index = kPropertiesPicture + 1;
    for (const auto& p : placed) {
        const Picture& picture = p.control.picture;
        const std::string file = findpic + picture.name + ".bmp";
        const size_t folder = file.rfind('\\');
        CreateDirectoryA(file.substr(0, folder).c_str(), nullptr);  // a tool's own folder
        if (!WriteTemplateBmp(file, picture.w, picture.h, picture.seed)) return false;
        s << index++ << "=" << file << "," << p.control.x << "," << p.control.y << (p.hidden ? ",hidden" : "")
          << "\r\n";
    }
    // The rulers' marks the program ships in its findpic folder, where the
    // canvas drag looks for them (the install's).
    const struct {
        const char* name;
        POINT at;
    } marks[] = {{"x坐标.bmp", kXRulerMark}, {"y坐标.bmp", kYRulerMark}};
    for (const auto& m : marks) {
        const std::string file = findpic + m.name;
        if (!CopyFileA(FullPath(std::string("findpic\\") + m.name).c_str(), file.c_str(), FALSE)) return false;
        s << index++ << "=" << file << "," << m.at.x << "," << m.at.y << "\r\n";
    }
    // Dark: text recognition over the Layers panel reads no part of it.
    const std::string mark = findpic + kOpenedMark.picture.name + ".bmp";
    if (!WriteTemplateBmp(mark, kOpenedMark.picture.w, kOpenedMark.picture.h, kOpenedMark.picture.seed, 0x3f3f3f))
        return false;
    s << index++ << "=" << mark << "," << kOpenedMark.x << "," << kOpenedMark.y << ",hidden\r\n";
    const Picture& ok = kCanvasSizeOk.picture;
    if (!WriteTemplateBmp(findpic + ok.name + ".bmp", ok.w, ok.h, ok.seed)) return false;
    s << index++ << "=" << findpic << ok.name << ".bmp," << kCanvasSizeOk.x << "," << kCanvasSizeOk.y << ",hidden\r\n";
    // The brush anchors the scene does not show (the step looks for them all).
    unsigned seed = 260;
    for (int anchor : kBrushAnchors)
        if (anchor != 31 && anchor != 61 &&
            !WriteTemplateBmp(findpic + "画笔预设器\\" + std::to_string(anchor) + ".bmp", 29, 29, seed++))
            return false;
    return true;
}

// A reaction's trigger area: "x1 y1 x2 y2".
std::string Area(int left, int top, int right, int bottom)
{
    std::ostringstream area;
    area << left << " " << top << " " << right << " " << bottom;
    return area.str();
}
std::string Area(const Placed& p) { return Area(p.x, p.y, p.x + p.picture.w, p.y + p.picture.h); }
std::string Area(const RECT& r) { return Area(r.left, r.top, r.right, r.bottom); }

// The brush picker's wheel turns, only around the point its step turns the
// wheel at (near its bottom right corner), so that the wheel step over the
// canvas's left does not scroll it.
std::string PickerWheelArea()
{
    return Area(kBrushPicker.right - 100, kBrushPicker.bottom - 100, kBrushPicker.right, kBrushPicker.bottom);
}

// The gallery's filters with their thumbnails shown or hidden ("show", "hide").
std::string GalleryFilters(const std::string& verb)
{
    std::string effects;
    for (int i = 0; i < 3; ++i)
        effects += (i ? "; " : "") + PictureEffect((verb + "text").c_str(), kFilterTexts + i) + "; " +
                   PictureEffect(verb.c_str(), kThumbnailPictures + i);
    return effects;
}

// The tab pictures of the earlier steps, all shown or hidden ("show", "hide").
std::string TabPictures(const char* verb)
{
    std::string effects;
    for (int p = kFirstTabPicture; p <= kOtherTabActivePicture; ++p)
        effects += (p == kFirstTabPicture ? "" : "; ") + PictureEffect(verb, p);
    return effects;
}

// The [reactions] section: the Layers panel's context menu, the blend-mode
// list opened by its label, and what the picture clicks' controls do. The
// first lesson has no finish button, options-bar button, shape preset or
// arrangement menu steps: its document switch brings what the finish
// button's and the shape preset's presses bring (the spot healing brush
// current, the brush picker), its gradient preset what the arrangement's
// command brings (the options bar's controls and the canvas). Its Ctrl+S
// comes last: the new layer brings the document tabs.
std::string Reactions(DemoScene scene)
{
    // The finish button's press leaves the spot healing brush current, its
    // options bar showing its target button.
    const std::string finished = PictureEffects({{"hide", kFinishPicture}, {"hide", kToolChosenPicture},
                                                 {"show", kHealingChosenPicture}, {"show", kTargetButtonPicture}});
    const std::string shapeChosen =
        PictureEffects({{"hide", kShapeGradientPicture}, {"hidewin", kShapePopupWindow}, {"showwin", kBrushPickerWindow},
                        {"show", kBrushSignPicture}, {"show", kAnchor31Picture}});
    // The arrangement chosen, the bar shows its other controls, and the canvas.
    const std::string arranged =
        PictureEffects({{"hide", kArrangeButtonPicture}, {"showwin", kBarListWindow}, {"showwin", kWidthFieldWindow},
                        {"show", kGradientButtonPicture}, {"show", kTool12ChosenPicture}, {"showwin", kCanvasWindow}});
    const std::string tabsShown = PictureEffects({{"show", kFirstTabPicture}, {"show", kActiveClosePicture},
                                                  {"show", kOtherTabPicture}, {"show", kOtherClosePicture}});
    const std::string tabsKey = "once key " + std::to_string(kTabsShowKey) + ": " + tabsShown;
    const bool first = scene == DemoScene::FirstLesson;
    std::vector<std::string> effects = {
        "rclick " + Area(kPanelLeft, kPanelTop, kPanelLeft + kPanelWidth, kPanelTop + kPanelHeight) +
            ": menu 复制图层|删除图层",
        // The blend-mode list shows over the Layers panel's top row from the
        // double click on 图层1's row (the third, then) to the next tool's
        // press; the rename's double click on its name later (a row further
        // down by then) brings nothing.
        "dblclick " + Area(kPanelLeft, kPanelTop + 30 + 2 * kRowHeight, kPanelLeft + kPanelWidth,
                           kPanelTop + 30 + 3 * kRowHeight) +
            ": " + PictureEffect("showwin", kBlendListWindow),
        // The chosen tool's icon shows in the options bar's corner.
        "click " + Area(kEllipseTool) + ": " + PictureEffect("hidewin", kBlendListWindow) + "; " +
            PictureEffect("show", kToolChosenPicture),
        "click " + Area(kNewLayerButton) + ": addrow " + kAddedRow + (first ? "; " + tabsShown : ""),
        tabsKey,
        // The other document tab, its close button too, becomes the active one.
        "click " + Area(kOtherTab.x, kTabRowTop, kOtherClose.x + kOtherClose.picture.w, kTabRowBottom) + ": " +
            PictureEffect("hide", kActiveClosePicture) + "; " + PictureEffect("hide", kOtherTabPicture) + "; " +
            PictureEffect("hide", kOtherClosePicture) + "; " + PictureEffect("show", kFirstTabClosePicture) + "; " +
            PictureEffect("show", kOtherTabClosePicture) + "; " + PictureEffect("show", kOtherTabActivePicture) +
            (first ? "; " + finished + "; " + shapeChosen : ""),
        "click " + Area(kFinishButton) + ": " + finished,
        "click " + Area(kTargetButton) + ": " + PictureEffect("showwin", kShapePopupWindow) + "; " +
            PictureEffect("show", kShapeGradientPicture),
        "click " + Area(kShapeGradient) + ": " + shapeChosen,
        // A notch down scrolls anchor 61 into view, one up back to 31; the
        // other shows first, so that an anchor is always in sight.
        "wheeldown " + PickerWheelArea() + ": " + PictureEffect("show", kAnchor61Picture) + "; " +
            PictureEffect("show", kPreset70Picture) + "; " + PictureEffect("hide", kAnchor31Picture),
        "wheelup " + PickerWheelArea() + ": " + PictureEffect("show", kAnchor31Picture) + "; " +
            PictureEffect("hide", kAnchor61Picture) + "; " + PictureEffect("hide", kPreset70Picture),
        "click " + Area(kPreset70Cell.x, kPreset70Cell.y, kPreset70Cell.x + 32, kPreset70Cell.y + 32) + ": " +
            PictureEffect("hide", kBrushSignPicture) + "; " + PictureEffect("hide", kAnchor31Picture) + "; " +
            PictureEffect("hide", kAnchor61Picture) + "; " + PictureEffect("hide", kPreset70Picture) + "; " +
            PictureEffect("hidewin", kBrushPickerWindow) + "; " +
            PictureEffect("showwin", kSwatchPanelWindow) + "; " + PictureEffect("show", kSwatchSignPicture),
        "click " + Area(kSwatchCell.x, kSwatchCell.y, kSwatchCell.x + 12, kSwatchCell.y + 12) + ": " +
            PictureEffect("hide", kSwatchSignPicture) + "; " + PictureEffect("hidewin", kSwatchPanelWindow) + "; " +
            PictureEffect("show", kRedGreenGradientPicture),
        "click " + Area(kRedGreenGradient) + ": " + PictureEffect("hide", kRedGreenGradientPicture) + "; " +
            PictureEffect("hide", kHealingChosenPicture) + "; " + PictureEffect("show", kBarMarkerPicture) + "; " +
            PictureEffect("show", kArrangeButtonPicture) + (first ? "; " + arranged : ""),
        // The button's own width only: the drop-down's press lands just left of it.
        "click " + Area(kArrangeButton.x, kTop + 25, kArrangeRight, kTop + 65) + ": menu " + kArrangeMenu,
        "command " + std::string(kArrangeLast) + ": " + arranged,
        "click " + Area(520, kBarY, 572, kBarY + 32) + ": " + PictureEffect("front", kGradientDialogWindow),
        "button 确定 渐变编辑器: " + PictureEffect("front", kRectangleDialogWindow),
        "button 好: " + PictureEffect("front", kPolygonDialogWindow),
        // The wheel over the canvas's left brings the brush panel; each
        // value box's press the next step's panel (the brush settings, the
        // Character panel in place of the brush panel and the canvas, the
        // History panel in place of the brush settings and the Character
        // panel's sign, so that one sign shows); the source box's press (the
        // learner's, then the teacher's) brings the Glass filter's dialog to
        // the front in place of the Character panel, and the press on the
        // Glass filter's box takes the History panel away.
        "wheeldown " + Area(kWheelAt.x - 20, kWheelAt.y - 20, kWheelAt.x + 20, kWheelAt.y + 20) + ": " +
            PictureEffect("showwin", kBrushPanelWindow) + "; " + PictureEffect("show", kBrushPanelSignPicture),
        "click " + Area(kBrushBoxes[1]) + ": " + PictureEffect("showwin", kBrushSettingsWindow),
        "click " + Area(kBrushSettingsBox) + ": " + PictureEffect("hide", kBrushPanelSignPicture) + "; " +
            PictureEffect("hidewin", kBrushPanelWindow) + "; " + PictureEffect("hidewin", kCanvasWindow) + "; " +
            PictureEffect("showwin", kCharacterPanelWindow) + "; " + PictureEffect("show", kCharacterSignPicture),
        "click " + Area(kCharacterBox) + ": " + PictureEffect("hidewin", kBrushSettingsWindow) + "; " +
            PictureEffect("hide", kCharacterSignPicture) + "; " + PictureEffect("showwin", kHistoryPanelWindow) + "; " +
            PictureEffect("show", kHistoryMarkerPicture) + "; " + PictureEffect("show", kSourceBoxPicture) + "; " +
            PictureEffect("showtext", kHistoryStateText),
        "click " + Area(kSourceFrame.left - 4, kSourceFrame.top - 4, kSourceFrame.right + 4, kSourceFrame.bottom + 6) +
            ": " + PictureEffect("hidewin", kCharacterPanelWindow) + "; " + PictureEffect("front", kGlassDialogWindow),
        "click " + Area(kGlassBox) + ": " + PictureEffect("hide", kHistoryMarkerPicture) + "; " +
            PictureEffect("hide", kSourceBoxPicture) + "; " + PictureEffect("hidetext", kHistoryStateText) + "; " +
            PictureEffect("hidewin", kHistoryPanelWindow),
        // The Glass filter applied, the material and the document view with
        // the move's target show; the press on the material brings the panel
        // the next press is held in; that press takes the material and the
        // view away and opens the gallery with its buttons and category.
        std::string("button ") + kGlassButton + ": " + PictureEffect("showwin", kMaterialWindow) + "; " +
            PictureEffect("showwin", kDocumentViewWindow) + "; " + PictureEffect("show", kMoveTargetPicture),
        "click " + Area(Around(Middle(kMaterial), 10, 10)) + ": " + PictureEffect("showwin", kBrushSettingsWindow),
        "click " + Area(Around(kHeldPress, 10, 10)) + ": " + PictureEffect("hidewin", kMaterialWindow) + "; " +
            PictureEffect("hide", kMoveTargetPicture) + "; " + PictureEffect("hidewin", kDocumentViewWindow) + "; " +
            PictureEffect("showwin", kGalleryWindow) + "; " + PictureEffect("show", kGalleryNewPicture) + "; " +
            PictureEffect("show", kGalleryDeletePicture) + "; " + PictureEffect("show", kCategoryFolderPicture) +
            "; " + PictureEffect("showtext", kCategoryText),
        // The new effect layer's line (the panel goes); the category opened,
        // its filters; a filter chosen, the gallery closes.
        "click " + Area(Around(kNewButtonClick, 12, 9)) + ": " + PictureEffect("showtext", kEffectLineText) + "; " +
            PictureEffect("hidewin", kBrushSettingsWindow),
        // A click on the effect layer's line only marks it again.
        "click " + Area(Around(kEffectLineClick, 25, 10)) + ": " + PictureEffect("showtext", kEffectLineText),
        "click " + Area(Around(kCategoryClick, 25, 12)) + ": " + GalleryFilters("show"),
        "click " + Area(Around(kFilterClick, 20, 20)) + ": " + GalleryFilters("hide") + "; " +
            PictureEffect("hidetext", kCategoryText) + "; " + PictureEffect("hidetext", kEffectLineText) + "; " +
            PictureEffect("hide", kGalleryNewPicture) + "; " + PictureEffect("hide", kGalleryDeletePicture) + "; " +
            PictureEffect("hide", kCategoryFolderPicture) + "; " + PictureEffect("hidewin", kGalleryWindow) + "; " +
            PictureEffect("showwin", kCanvasWindow),
        "click " + Area(Around(OnCanvas(kSampleOffset.x, kSampleOffset.y), 10, 10)) + ": " +
            PictureEffect("show", kEdgeMarkerPicture),
        // The file dialogs at the lesson's end.
        "key 79: " + PictureEffect("front", kOpenWindow),
        "opened: " + PictureEffect("show", kOpenedMarkPicture) + "; addrow 0 " + kOpenedLayer,
        "command 存储为: " + PictureEffect("front", kSaveAsWindow),
        // The canvas's context menu, the filter dialog of its menu item, the
        // New dialog brought by the click in the filter dialog's zone.
        "rclick " + Area(kCanvasMenuArea) + ": menu " + kCanvasMenu,
        "command 高斯模糊: " + PictureEffect("front", kGaussWindow),
        "click " + Area(Around(kGaussZoneClick, 10, 10)) + ": " + PictureEffect("hidewin", kGaussWindow) + "; " +
            PictureEffect("front", kNewDocumentWindow),
        // File > New brings the floating New dialog with its texts in place
        // of the filter dialog; there centimetres replace pixels, and OK
        // closes it.
        "command 新建: " + PictureEffect("hidewin", kGaussWindow) + "; " + PictureEffect("front", kFillDialogWindow) +
            "; " + PictureEffect("showtext", kFillOkText) + "; " + PictureEffect("showtext", kPixelsText),
        "click " + Area(kFillCentimetres.x - 10, kFillCentimetres.y - 8, kFillCentimetres.x + 30,
                        kFillCentimetres.y + 10) +
            ": " + PictureEffect("hidetext", kPixelsText) + "; " + PictureEffect("showtext", kCentimetresText),
        "click " + Area(kFillOk.x - 10, kFillOk.y - 8, kFillOk.x + 40, kFillOk.y + 24) + ": " +
            PictureEffect("hidewin", kFillDialogWindow) + "; " + PictureEffect("hidetext", kFillOkText) + "; " +
            PictureEffect("hidetext", kPixelsText) + "; " + PictureEffect("hidetext", kCentimetresText),
        // The filters' dialogs at the lesson's end; the lighting filter
        // confirmed, the editor's tab strip of two documents takes the place
        // of the tab pictures.
        "command 置换: " + PictureEffect("front", kDisplaceWindow),
        "command 光照效果: " + PictureEffect("front", kLightingWindow),
        std::string("button 确定 ") + kLightingTitle + ": " + TabPictures("hide") + "; showtabs",
        "command 画布大小: " + PictureEffect("front", kCanvasSizeWindow) + "; " +
            PictureEffect("show", kCanvasSizeOkPicture),
        "click " + Area(kCanvasSizeOk) + ": " + PictureEffect("hidewin", kCanvasSizeWindow) + "; " +
            PictureEffect("hide", kCanvasSizeOkPicture),
    };
    if (first) effects.erase(std::find(effects.begin(), effects.end(), tabsKey));
    std::string section = "[reactions]\r\ncount=" + std::to_string(effects.size()) + "\r\n";
    int index = 0;
    for (const std::string& e : effects) section += std::to_string(index++) + "=" + e + "\r\n";
    return section;
}

// A pop-up panel of the editor, hidden until the step before shows it.
std::string PanelWindow(const RECT& r)
{
    return "PSFloatC,," + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right - r.left) +
           "," + std::to_string(r.bottom - r.top) + ",535353,hidden";
}

// A window of the scene at its screen rectangle: class, title, x, y, w, h.
std::string ControlWindow(const char* cls, const char* title, const RECT& r)
{
    return std::string(cls) + "," + title + "," + Number(r.left) + "," + Number(r.top) + "," +
           Number(r.right - r.left) + "," + Number(r.bottom - r.top);
}

// A dialog's section in the editor's look: its first button (Enter's) closes
// it, and two edit boxes whose points (the step's, from the dialog's top-left)
// lie 21 px inside their left and 9 px below their top, holding these texts.
std::string DialogWithFields(int window, const char* button, const POINT (&fields)[2], const char* const (&texts)[2])
{
    std::string s = "[window" + Number(window) + "]\r\nbuttons=" + button + "|取消\r\ncloseon=" + button +
                    "|取消\r\nlook=editor\r\nedits=2\r\n";
    for (int i = 0; i < 2; ++i)
        s += "editat" + Number(i) + "=" + Number(fields[i].x - 21) + "," + Number(fields[i].y - 9) + ",50,18\r\nedit" +
             Number(i) + "=" + texts[i] + "\r\n";
    return s;
}

// An edit of a dialog at its screen rectangle, inside the dialog's border.
std::string EditAt(int index, const RECT& screen, const RECT& dialog, const char* text)
{
    return "editat" + Number(index) + "=" + Number(screen.left - dialog.left - 1) + "," +
           Number(screen.top - dialog.top - 1) + "," + Number(screen.right - screen.left) + "," +
           Number(screen.bottom - screen.top) + "\r\nedit" + Number(index) + "=" + text + "\r\n";
}

// The brush panel: no buttons (Enter in a box leaves it up), the scene's
// pictures over it (its sign), its size and hardness boxes; the first
// lesson's also the two places text recognition reads.
std::string BrushPanel(DemoScene scene)
{
    const bool first = scene == DemoScene::FirstLesson;
    std::string s = "[window" + Number(kBrushPanelWindow) + "]\r\nlook=editor\r\nscene=1\r\nedits=" +
                    (first ? "4" : "2") + "\r\n" + EditAt(0, kBrushBoxes[0], kBrushPanel, "10") +
                    EditAt(1, kBrushBoxes[1], kBrushPanel, "0");
    if (first) s += EditAt(2, kBrushReadBoxes[0], kBrushPanel, "1") + EditAt(3, kBrushReadBoxes[1], kBrushPanel, "5");
    return s;
}

// A panel of the editor with its value boxes (its client has no border).
struct PanelBox {
    RECT at;
    const char* text;
};
std::string PanelWithBoxes(int window, const RECT& panel, const std::vector<PanelBox>& boxes)
{
    std::string s = "[window" + Number(window) + "]\r\nedits=" + Number((int)boxes.size()) + "\r\n";
    for (size_t i = 0; i < boxes.size(); ++i) {
        const RECT& box = boxes[i].at;
        s += "edit" + Number((int)i) + "=" + boxes[i].text + "\r\neditat" + Number((int)i) + "=" +
             Number(box.left - panel.left) + "," + Number(box.top - panel.top) + "," + Number(box.right - box.left) +
             "," + Number(box.bottom - box.top) + "\r\n";
    }
    return s;
}
std::string PanelWithBox(int window, const RECT& panel, const RECT& box, const char* text)
{
    return PanelWithBoxes(window, panel, {{box, text}});
}

// The brush settings panel's and the Character panel's boxes; the first
// lesson's also those of other brush pages and the Paragraph's indent.
std::string SettingsPanels(DemoScene scene)
{
    std::vector<PanelBox> brush = {{kBrushSettingsBox, "25"}}, type = {{kCharacterBox, "12 点"}};
    if (scene == DemoScene::FirstLesson) {
        for (int field = 1; field <= 3; ++field) brush.push_back({BrushPageBox(field), "0"});
        type.push_back({kIndentBox, "0 点"});
    }
    return PanelWithBoxes(kBrushSettingsWindow, kBrushSettings, brush) +
           PanelWithBoxes(kCharacterPanelWindow, kCharacterPanel, type);
}

// The Glass filter's dialog: its value box; Enter presses its button, which
// closes it.
std::string GlassDialog()
{
    return "[window" + Number(kGlassDialogWindow) + "]\r\nbuttons=" + kGlassButton + "\r\ncloseon=" + kGlassButton +
           "\r\nlook=editor\r\nedits=1\r\n" +
           EditAt(0, kGlassBox, kGlassDialog, "3");
}

// Explorer on the material folder, the picture selected, its sign painted
// on the entry (rows tall enough for the drag's press below the sign).
std::string ExplorerSection(const std::string& findpic)
{
    return ExplorerWindowSection(kExplorerWindow, DemoMaterialFolder(), kDemoMaterialPicture, findpic, "\r\n");
}

// The floating New dialog's two size boxes.
std::string FillDialog()
{
    return "[window" + Number(kFillDialogWindow) + "]\r\nedits=2\r\nedit0=500\r\neditat0=150,126,80,22\r\n"
           "edit1=400\r\neditat1=150,158,80,22\r\n";
}

// The New dialog: its width box where the step types, its button.
std::string NewDocumentDialog()
{
    return "[window" + Number(kNewDocumentWindow) + "]\r\nbuttons=" + kNewDocumentButton + "|取消\r\ncloseon=" +
           kNewDocumentButton + "|取消\r\nlook=editor\r\nedits=1\r\nedit0=500\r\neditat0=140,125,80,22\r\n";
}

// A text line of [texts]: the editor's light panel text, or the gallery's
// black names.
std::string Text(int x, int y, const char* text, const char* colour = "c5c5c5")
{
    return std::to_string(x) + "," + std::to_string(y) + "," + colour + "," + std::to_string(kTextSize) + "," + kFont +
           "," + text;
}
std::string Text(POINT at, const char* text, const char* colour) { return Text(at.x, at.y, text, colour); }

// The gallery's texts, all hidden until their steps come.
std::string GalleryTexts()
{
    std::string texts = Number(kCategoryText) + "=" + Text(kCategory, "艺术效果", "c5c5c5") + "\r\n" +
                        Number(kEffectLineText) + "=" + Text(kEffectLine, "海报边缘", "000000") + "\r\n";
    for (int i = 0; i < 3; ++i)
        texts += Number(kFilterTexts + i) + "=" + Text(FilterName(kGalleryFilters[i]), kGalleryFilters[i].name, "000000") +
                 "\r\n";
    return texts;
}

}  // namespace

bool WriteDemoScene(const std::string& install, std::string& scenario, DemoScene scene)
{
    const std::string findpic = install + "\\findpic\\";
    CreateDirectoryA(findpic.c_str(), nullptr);
    for (const Picture& p : kPanelPictures)
        if (!WriteTemplateBmp(findpic + p.name + ".bmp", p.w, p.h, p.seed)) return false;
    if (!WriteTemplateBmp(findpic + kToolboxMarker.name + ".bmp", kToolboxMarker.w, kToolboxMarker.h, kToolboxMarker.seed,
                          0x3f3f3f))
        return false;
    if (!WriteTemplateBmp(findpic + kSelectedFileSign + ".bmp", 20, 20, 300)) return false;
    if (!WriteTemplateBmp(findpic + kTabsSign + ".bmp", 20, 10, 320)) return false;
    if (!WriteTemplateBmp(findpic + kStyleLineEye + ".bmp", 16, 12, 330)) return false;

    // The positions the two-level menu command looks up, as the stand-in's
    // 图像 menu has them.
    const std::string menus = "[图像]\r\n0=模式\r\n1=调整\r\n2=复制\r\n[模式]\r\n0=灰度\r\n1=RGB颜色\r\n"
                              "[路径排列方式]\r\n0=将形状置为顶层\r\n1=将形状前移一层\r\n2=将形状后移一层\r\n"
                              "3=将形状置为底层\r\n";
    if (!WriteFileBytes(install + "\\MenuList.ini", menus)) return false;
    // The names of the options-bar button and the presets, in the client's
    // working folder (the install).
    const std::string names = "[污点修复画笔工具]\r\n21=目标,0\r\n[矩形工具2]\r\n23=渐变,0\r\n"
                              "[渐变工具2]\r\n3=红绿渐变,0\r\n";
    if (!WriteFileBytes(install + "\\button_name.ini", names)) return false;
    // The Open step goes through the editor's Open dialog, not a drag from
    // Explorer.
    if (!WriteFileBytes(install + "\\open_pic.ini", "[open_pic]\r\nopen_pic=1\r\n")) return false;

    const int width = kEditorArea.right;
    std::ostringstream s;
    s << "[main]\r\nleft=" << kEditorArea.left << "\r\ntop=" << kEditorArea.top << "\r\nwidth="
      << (kEditorArea.right - kEditorArea.left) << "\r\nheight=" << (kEditorArea.bottom - kEditorArea.top)
      << "\r\ncolour=282828\r\ntitle=Adobe Photoshop CS6 Extended\r\nmenufont=" << kFont
      << "\r\nmenufontsize=" << kTextSize << "\r\nlistfont=" << kFont << "\r\nlistfontsize=" << kTextSize
      << "\r\nlistrowheight=22\r\nlogtimes=1\r\n" << (EditorCaptioned() ? "caption=1\r\n" : "")
      << "[menubar]\r\ntitles=文件|编辑|图像|图层|文字|选择|滤镜|3D|视图|窗口|帮助\r\ntop=" << kTop
      << "\r\nheight=24\r\nleft=10\r\ngap=20\r\nfont=" << kFont << "\r\nfontsize=" << kTextSize << "\r\ncolour=c5c5c5\r\n"
      << "menu0=新建|打开|存储为\r\nmenu1=还原|拷贝|粘贴\r\nmenu2=模式>灰度,RGB颜色|调整>色阶,曲线|复制|画布大小\r\n"
         "menu6=高斯模糊|动感模糊|置换|光照效果\r\n";
    if (!WritePictures(findpic, width, s)) return false;
    // The document's size in the status bar: "800 x 600".
    const int status = kScreenBottom - 24;
    s << "[texts]\r\ncount=" << kSceneTexts << "\r\n0=" << Text(kToolX, kToolY, "移动工具") << "\r\n1=" << Text(118, status, "800")
      << "\r\n2=" << Text(150, status, "x") << "\r\n3=" << Text(165, status, "600") << "\r\n"
      << kHistoryStateText << "=" << Text(kHistoryState.x, kHistoryState.y, "画笔工具") << "\r\n" << GalleryTexts()
      << kFillOkText << "=" << Text(kFillOk.x, kFillOk.y, "确定") << "\r\n" << kPixelsText << "="
      << Text(kFillUnit.x, kFillUnit.y, "像素") << "\r\n" << kCentimetresText << "="
      << Text(kFillUnit.x, kFillUnit.y, "厘米") << "\r\n"
      << "hidden=" << kHistoryStateText << "," << kCategoryText << "," << kEffectLineText << "," << kFilterTexts << ","
      << (kFilterTexts + 1) << "," << (kFilterTexts + 2) << "," << kFillOkText << "," << kPixelsText << ","
      << kCentimetresText << "\r\n"
      << "[windows]\r\ncount=" << kSceneWindows << "\r\n"
      << kBlendListWindow << "=" << ControlWindow("ComboBox", "正常|变暗|正片叠底", kLayersBlendList)
      << ",hidden\r\n"
      << kShapePopupWindow << "=" << PanelWindow(kShapePopup) << "\r\n"
      << kBrushPickerWindow << "=" << PanelWindow(kBrushPicker) << "\r\n"
      << kSwatchPanelWindow << "=" << PanelWindow(kSwatchPanel) << "\r\n"
      << kLayersValueWindow << "=" << ControlWindow("Edit", "100", kLayersValueField) << "\r\n"
      << kBarListWindow << "=" << ControlWindow("ComboBox", "正常|溶解|变暗|正片叠底", kBarList)
      << ",hidden,textsize=13\r\n"
      << kWidthFieldWindow << "=" << ControlWindow("Edit", "100", kWidthField) << ",hidden\r\n"
      << kGradientDialogWindow << "=" << ControlWindow("#32770", "渐变编辑器", kGradientDialog) << ",hidden\r\n"
      << kCanvasWindow << "=" << ControlWindow("PSViewC", "", kCanvas) << ",ffffff,child,hidden\r\n"
      << kRectangleDialogWindow << "=" << ControlWindow("#32770", "创建矩形", kRectangleDialog) << ",hidden\r\n"
      << kPolygonDialogWindow << "=" << ControlWindow("#32770", "创建多边形", kPolygonDialog) << ",hidden\r\n"
      << kBrushPanelWindow << "=" << ControlWindow("#32770", "画笔", kBrushPanel) << ",hidden\r\n"
      << kBrushSettingsWindow << "=" << ControlWindow("OWL.FrameDrawer", "", kBrushSettings) << ",535353,hidden\r\n"
      << kCharacterPanelWindow << "=" << ControlWindow("PSPanelC", "字符", kCharacterPanel)
      << ",535353,child,hidden\r\n"
      << kHistoryPanelWindow << "=" << PanelWindow(kHistoryPanel) << "\r\n"
      << kGlassDialogWindow << "=" << ControlWindow("#32770", "玻璃", kGlassDialog) << ",hidden\r\n"
      << kMaterialWindow << "=" << ControlWindow("PSFloatC", "素材", kMaterial) << ",535353,hidden\r\n"
      << kDocumentViewWindow << "=" << ControlWindow("PSViewC", "", kDocumentView) << ",ffffff,child,hidden\r\n"
      << kGalleryWindow << "=" << ControlWindow("PSFilter_WindowClass", "滤镜库", kGallery) << ",535353,hidden\r\n"
      << kSaveAsWindow << "=" << ControlWindow("#32770", "存储为", kFileDialog) << ",hidden\r\n"
      << kOpenWindow << "=" << ControlWindow("#32770", "打开", kFileDialog) << ",hidden\r\n"
      << ExplorerWindowLine(kExplorerWindow, "\r\n")
      << kGaussWindow << "=" << ControlWindow("PSFloatC", "高斯模糊", kGaussDialog) << ",535353,hidden\r\n"
      << kNewDocumentWindow << "=" << ControlWindow("#32770", "新建", kNewDocumentDialog) << ",hidden\r\n"
      << kFillDialogWindow << "=" << ControlWindow("PSFloatC", "新建", kFillDialog) << ",535353,hidden\r\n"
      << kDisplaceWindow << "=" << ControlWindow("#32770", kDisplaceTitle, kDisplaceDialog) << ",hidden\r\n"
      << kLightingWindow << "=" << ControlWindow("#32770", kLightingTitle, kLightingDialog) << ",hidden\r\n"
      << kCanvasSizeWindow << "=" << ControlWindow("PSFloatC", "画布大小", kCanvasSizeDialog) << ",535353,hidden\r\n"
      << "[window" << kDisplaceWindow << "]\r\nfiledialog=open\r\nname=\r\n"
      << "[window" << kLightingWindow << "]\r\nbuttons=确定|取消\r\ncloseon=确定\r\n"
      << "[window" << kCanvasSizeWindow << "]\r\nedits=2\r\nedit0=800\r\neditat0=101,126,80,22\r\n"
         "edit1=600\r\neditat1=101,158,80,22\r\n"
      << "[window" << kSaveAsWindow << "]\r\nfiledialog=save\r\nformats=PSD|JPEG\r\nname=未标题-1\r\n"
      << "[window" << kOpenWindow << "]\r\nfiledialog=open\r\n" << ExplorerSection(findpic) << NewDocumentDialog()
      << PanelWithBox(kGaussWindow, kGaussDialog, kGaussBox, "100") << FillDialog()
      << "[window" << kGradientDialogWindow << "]\r\nbuttons=确定|取消\r\ncloseon=确定|取消\r\nlook=editor\r\n"
      << DialogWithFields(kRectangleDialogWindow, "好", kRectangleFields, {"800", "600"})
      << DialogWithFields(kPolygonDialogWindow, "完成", kPolygonFields, {"5", "3"})
      << BrushPanel(scene) << GlassDialog() << SettingsPanels(scene)
      << "[canvas]\r\nwindow=" << kCanvasWindow << "\r\nzoom=100\r\nzoomrect=" << kZoomBox.left << ","
      << kZoomBox.top << "," << (kZoomBox.right - kZoomBox.left) << "," << (kZoomBox.bottom - kZoomBox.top) << "\r\n"
      << "[layers]\r\nleft=" << kPanelLeft << "\r\ntop=" << kPanelTop << "\r\nwidth=" << kPanelWidth
      << "\r\nheight=" << kPanelHeight << "\r\nrowheight=" << kRowHeight << "\r\nfont=" << kFont << "\r\nfontsize=" << kTextSize
      << "\r\nrows=组1|图层2|图层1|背景\r\ndepth=0,1,0,0\r\ngroups=0\r\nfolded=0\r\nselected=3\r\n"
      << "lock=" << findpic << "锁定透明像素.bmp\r\neye=" << findpic << "图层眼睛图标.bmp\r\ngroupbutton=" << findpic
      << "组按钮.bmp\r\nnewbutton=" << findpic << kNewLayerButton.picture.name << ".bmp\r\n"
      << "style3=智能滤镜|高斯模糊\r\neffecteye=" << findpic << kStyleLineEye << ".bmp\r\n"
      << "[tabs]\r\nnames=海报.psd|海滩.psd\r\nleft=0\r\ntop=" << kTop + 58 << "\r\nwidth=200\r\nheight=30\r\nlayer=图层 1\r\n"
      << "activeclose=" << findpic << kActiveClose.picture.name << ".bmp\r\ninactiveclose=" << findpic
      << kOtherClose.picture.name << ".bmp\r\ndivider=" << findpic << kOtherTab.picture.name << ".bmp\r\nsign="
      << findpic << kTabsSign << ".bmp\r\nhidden=1\r\n"
      << DocumentSection() << "[toolbox]\r\nmarker=" << findpic << kToolboxMarker.name << ".bmp\r\nx=" << kToolboxAt.x
      << "\r\ny=" << kToolboxAt.y << "\r\nforeground=000000\r\nbackground=ffffff\r\nsample=1\r\n"
      << Reactions(scene);
    scenario = s.str();
    return true;
}

namespace {

// The two-level menu command asks the learner also in a demonstration: the
// pointer rests on the framed parent (its submenu opens), then clicks the
// framed item.
std::string PlayTwoLevelMenu(std::string (*shoot)(const char*), const char* shotName, std::string& shot)
{
    RECT parent = {};
    if (!SettledFrame(parent, nullptr, kFrameMs)) return "no frame over the menu's parent item";
    if (!MoveLearnerPointer((parent.left + parent.right) / 2, (parent.top + parent.bottom) / 2))
        return "the learner's pointer did not move (xdotool)";
    RECT item = {};
    if (!SettledFrame(item, &parent, kFrameMs)) return "no frame over the submenu's item";
    Sleep(300);  // the bubble beside it paints
    shot = shoot(shotName);
    if (!ClickMiddle(item)) return "the learner's click did not arrive (xdotool)";
    return "";
}

// A step without a demonstration that waits for clicks on its red frames
// (the history brush's source box; the gallery's category, then its
// filter): the learner clicks each frame's middle once it stands still and
// its bubble has painted; the last one is shot.
// The frame clicked last stays up a moment into the next step: a step's
// first frame is one that differs from it.
std::string PlayFramedClicks(std::string (*shoot)(const char*), const char* shotName, std::string& shot, int frames)
{
    static RECT clickedLast = {};
    RECT frame = {};
    for (int i = 0; i < frames; ++i) {
        if (!SettledFrame(frame, &clickedLast, kFrameMs))
            return i ? "no second red frame to click" : "no red frame to click";
        Sleep(300);  // the bubble beside it paints
        if (i == frames - 1) shot = shoot(shotName);
        if (!ClickMiddle(frame)) return "the learner's click did not arrive (xdotool)";
        clickedLast = frame;
    }
    return "";
}

// Wine's explorer.exe opens a browser window of its own on the folder, where
// Windows' shows the folder's window with the picture selected: a shown
// browser of another process than the stand-in (`keep`).
bool IsOtherBrowser(HWND wnd, DWORD keep)
{
    char cls[64] = "";
    GetClassNameA(wnd, cls, sizeof cls);
    DWORD process = 0;
    GetWindowThreadProcessId(wnd, &process);
    return IsWindowVisible(wnd) && (!strcmp(cls, "ExplorerWClass") || !strcmp(cls, "CabinetWClass")) && process != keep;
}
struct OtherBrowsers {
    DWORD keep;
    bool close;
    int found = 0;
};
BOOL CALLBACK VisitBrowser(HWND wnd, LPARAM param)
{
    OtherBrowsers& b = *(OtherBrowsers*)param;
    if (IsOtherBrowser(wnd, b.keep)) {
        ++b.found;
        if (b.close) PostMessageA(wnd, WM_CLOSE, 0, 0);
    }
    return TRUE;
}
int VisitOtherBrowsers(DWORD keep, bool close)
{
    OtherBrowsers b = {keep, close};
    EnumWindows(VisitBrowser, (LPARAM)&b);
    return b.found;
}

// The system's part of a placing from Explorer: the stand-in's Explorer
// window shown (as explorer.exe would show the folder), Wine's own browser
// closed once it comes; the screen is shot as the picture's drag starts.
std::string PlayExplorerPart(const EditorStandin& editor, size_t from, std::string (*shoot)(const char*),
                             const char* shotName, std::string& shot)
{
    HWND standin = FindWindowA("CabinetWClass", "素材");
    if (!standin) return "the stand-in has no Explorer window";
    Sleep(700);  // the step closes the material folder's windows left from before first
    ShowWindow(standin, SW_SHOWNOACTIVATE);
    DWORD process = 0;
    GetWindowThreadProcessId(standin, &process);
    // Wine's browser takes a few seconds to come; the drag waits for none.
    // It would cover the editor for the rest of the lesson: it is closed.
    if (WaitUntil([process] { return VisitOtherBrowsers(process, false) > 0; }, 8000))
        VisitOtherBrowsers(process, true);
    if (WaitUntil([&] { return EditorLogShows(editor, from, "explorer drag"); }, kFrameMs)) shot = shoot(shotName);
    return "";
}

// A dialog's button (by its caption) clicked by the learner.
std::string ClickDialogButton(HWND dialog, const char* caption)
{
    HWND button = FindWindowExA(dialog, nullptr, "Button", caption);
    RECT r;
    if (!button || !GetWindowRect(button, &r)) return std::string("the dialog has no button ") + caption;
    return ClickMiddle(r) ? "" : "the learner's click did not arrive (xdotool)";
}

// The displace map: once the step has shown the dialog the material folder,
// the learner names the saved PSD (given to the name box: the keyboard
// cannot type its Chinese name) and presses Open.
std::string PlayDisplaceFile(const EditorStandin& editor, size_t from, std::string (*shoot)(const char*),
                             const char* shotName, std::string& shot)
{
    if (!WaitUntil([&] { return EditorLogShows(editor, from, "opendialog folder"); }, kFrameMs))
        return "the step did not show the dialog the material folder";
    HWND dialog = ShownWindow("#32770", kDisplaceTitle);
    if (!dialog) return "the displace map's dialog is not open";
    Sleep(500);  // its bubble paints beside it
    SetWindowTextA(FindWindowExA(dialog, nullptr, "Edit", nullptr), kDemoSavedFile);
    shot = shoot(shotName);
    return ClickDialogButton(dialog, "打开(&O)");
}

// Lighting Effects: the teacher's pictures up, the learner confirms the
// filter's dialog.
std::string PlayLightingConfirm(std::string (*shoot)(const char*), const char* shotName, std::string& shot)
{
    if (!WaitUntil([] { return ShownWindow("#32770", "光照效果") != nullptr; }, kFrameMs))
        return "the teacher's lighting pictures did not show";
    HWND dialog = ShownWindow("#32770", kLightingTitle);
    if (!dialog) return "the lighting filter's dialog is not open";
    Sleep(800);  // the pictures paint
    shot = shoot(shotName);
    return ClickDialogButton(dialog, "确定");
}

// A guided dialog step: the comparison window with the teacher's screenshot
// stands beside the dialog; the learner presses the dialog's OK button.
std::string PlayConfirmAfterTeacher(std::string (*shoot)(const char*), const char* shotName, std::string& shot)
{
    if (!WaitUntil(TeacherScreenshotShown, kFrameMs))
        return "the teacher's screenshot did not show beside the dialog";
    Sleep(800);  // the screenshot and the bubble paint
    shot = shoot(shotName);
    const RECT ok = {kCanvasSizeOk.x, kCanvasSizeOk.y, kCanvasSizeOk.x + kCanvasSizeOk.picture.w,
                     kCanvasSizeOk.y + kCanvasSizeOk.picture.h};
    return ClickMiddle(ok) ? "" : "the learner's click did not arrive (xdotool)";
}

// The learner's part of a step, played by the job: "" or what went wrong.
std::string PlayLearnerPart(const DemoStep& step, const EditorStandin& editor, size_t from,
                            std::string (*shoot)(const char*), std::string& shot)
{
    const char* name = step.shot.c_str();
    switch (step.learnerPlays) {
    case kTwoLevelMenu: return PlayTwoLevelMenu(shoot, name, shot);
    case kFramedClick: return PlayFramedClicks(shoot, name, shot, 1);
    case kTwoFramedClicks: return PlayFramedClicks(shoot, name, shot, 2);
    case kDisplaceFile: return PlayDisplaceFile(editor, from, shoot, name, shot);
    case kLightingConfirm: return PlayLightingConfirm(shoot, name, shot);
    case kConfirmAfterTeacher: return PlayConfirmAfterTeacher(shoot, name, shot);
    case kNoLearnerPart: break;
    }
    return "";
}

// A pause may come out a little short (the editor logs a message when it
// handles it, not when it was sent) and a good deal long on a loaded machine.
const int kPaceShortMs = 60;
const int kPaceLongMs = 1500;

// The step's pauses measured between the lines they lie between; "" or the
// first one off.
std::string CheckPaces(const DemoStep& step, const std::vector<size_t>& found, const std::vector<DWORD>& times)
{
    std::string off;
    for (const DemoPace& pace : step.paces) {
        const size_t a = found[pace.from], b = found[pace.to];
        const long took = (long)(times[b] - times[a]);
        const bool kept = times[a] && times[b] && took >= pace.askedMs - kPaceShortMs &&
                          took <= pace.askedMs + kPaceLongMs;
        printf("    pause from \"%s\" to \"%s\": %ld ms (%d asked)%s\n", step.received[pace.from].c_str(),
               step.received[pace.to].c_str(), took, pace.askedMs, kept ? "" : " OFF");
        if (!kept && off.empty())
            off = "the pause before \"" + step.received[pace.to] + "\" took " + std::to_string(took) + " ms, not " +
                  std::to_string(pace.askedMs);
    }
    return off;
}

}  // namespace

std::string FirstMissing(const std::vector<std::string>& wanted, const std::vector<std::string>& editorLog, size_t from,
                         size_t to, std::vector<size_t>& found)
{
    size_t at = from;
    found.clear();
    for (const std::string& line : wanted) {
        while (at < to && editorLog[at].find(line) == std::string::npos) ++at;
        if (at >= to) return line;
        found.push_back(at++);
    }
    return "";
}

std::string FollowLesson(const std::vector<DemoStep>& demo, size_t lessonLogStart, const EditorStandin& editor,
                         std::vector<StepRecord>& steps, DWORD timeoutMs, const LessonWatch& watch)
{
    steps.assign(demo.size(), StepRecord());
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < timeoutMs) {
        // The editor's log is counted before the client's is read: a step's
        // first input (a drag's held key) may follow its start at once,
        // before the job has noticed the start.
        const size_t editorLines = editor.LogLines().size();
        const std::string lessonLog = LumoraLogSince(lessonLogStart);
        if (lessonLog.find("lesson finished") != std::string::npos) return "";
        for (size_t i = 0; i < demo.size(); ++i) {
            if (steps[i].started) continue;
            const std::string runs = "step " + std::to_string(i + 1) + " runs:";
            if (lessonLog.find(runs) == std::string::npos) continue;
            steps[i].started = true;
            // The Open dialog's way ends before a picture is placed from
            // Explorer: the step reads the marker as it starts.
            if (i + 1 < demo.size() && demo[i + 1].placesFromExplorer && watch.leaveOpenDialogWay)
                watch.leaveOpenDialogWay();
            steps[i].editorLines = editorLines;
            const DemoStep& step = demo[i];
            if (step.learnerPlays != kNoLearnerPart) {
                const std::string failed = PlayLearnerPart(step, editor, editorLines, watch.shoot, steps[i].shot);
                if (!failed.empty()) return "step " + std::to_string(i + 1) + ": " + failed;
            } else if (step.placesFromExplorer) {
                const std::string failed =
                    PlayExplorerPart(editor, editorLines, watch.shoot, step.shot.c_str(), steps[i].shot);
                if (!failed.empty()) return "step " + std::to_string(i + 1) + ": " + failed;
            } else if (step.shotOnInput) {
                if (WaitUntil([&] { return EditorLogShows(editor, editorLines, step.received[0]); }, kFrameMs)) {
                    Sleep(150);  // the overlay has painted beside the input
                    steps[i].shot = watch.shoot(step.shot.c_str());
                }
            } else if (!step.shot.empty() && step.keys > 0) {
                if (WaitUntil([&] { return watch.shortcutHintPainted(step.keys); }, kFrameMs))
                    steps[i].shot = watch.shoot(step.shot.c_str());
            } else if (!step.shot.empty()) {
                // The step's own frame shows while the step runs: a step that
                // ends without one leaves the next step's frame to that step.
                const std::string next = "step " + std::to_string(i + 2) + " runs:";
                const auto over = [&] {
                    return LumoraLogShows(lessonLogStart, next) || LumoraLogShows(lessonLogStart, "lesson finished");
                };
                RECT frame;
                if (WaitUntil([&] { return FrameShown(frame) || over(); }, kFrameMs) && !over()) {
                    Sleep(150);  // the bubble beside it paints
                    steps[i].shot = watch.shoot(step.shot.c_str());
                }
            }
            const std::string problem = watch.screenProblem();
            if (!problem.empty()) return problem + " at step " + std::to_string(i + 1);
        }
        Sleep(30);
    }
    return "the lesson did not reach its end";
}

bool EditorLogShows(const EditorStandin& editor, size_t from, const std::string& part)
{
    std::vector<std::string> lines = editor.LogLines();
    SplitLogTimes(lines);
    for (size_t k = from; k < lines.size(); ++k)
        if (lines[k].find(part) != std::string::npos) return true;
    return false;
}

std::vector<DWORD> SplitLogTimes(std::vector<std::string>& editorLog)
{
    std::vector<DWORD> times;
    for (std::string& line : editorLog) {
        const size_t mark = line.rfind(" @");
        DWORD ticks = 0;
        if (mark != std::string::npos && mark + 2 < line.size() &&
            line.find_first_not_of("0123456789", mark + 2) == std::string::npos) {
            ticks = strtoul(line.c_str() + mark + 2, nullptr, 10);
            line.erase(mark);
        }
        times.push_back(ticks);
    }
    return times;
}

namespace {

// A step's figures from the client's log: the time it took, its pauses (the
// learner's time apart) and the runner's own cost, the rest (the last run of
// the step, where it ran again).
struct StepTime {
    long tookMs = -1, pausedMs = -1, learnerMs = -1, ownMs = -1;
};
std::vector<StepTime> StepTimes(const std::string& lessonLog, size_t count)
{
    std::vector<StepTime> times(count);
    std::istringstream lines(lessonLog);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t at = line.find("step ");
        int number = 0;
        StepTime t;
        if (at != std::string::npos &&
            sscanf(line.c_str() + at,
                   "step %d took %ld ms: paused %ld ms (the learner's time %ld ms), the runner's own cost %ld ms", &number,
                   &t.tookMs, &t.pausedMs, &t.learnerMs, &t.ownMs) == 5 &&
            number >= 1 && (size_t)number <= count)
            times[number - 1] = t;
    }
    return times;
}

long Median(std::vector<long> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

}  // namespace

void ReportStepCosts(const std::vector<DemoStep>& demo, const std::string& lessonLog)
{
    const std::vector<StepTime> times = StepTimes(lessonLog, demo.size());
    std::vector<long> own;
    std::map<std::string, std::vector<long>> byType;
    size_t worst = 0;
    long total = 0;
    for (size_t i = 0; i < times.size(); ++i) {
        if (times[i].ownMs < 0) continue;
        own.push_back(times[i].ownMs);
        byType[std::string(demo[i].type) + " " + demo[i].action].push_back(times[i].ownMs);
        total += times[i].tookMs;
        if (times[i].ownMs > times[worst].ownMs) worst = i;
    }
    if (own.empty()) {
        printf("(the client logged no step times)\n");
        return;
    }
    printf("the runner's own cost per step type (wall time less the steps' pauses and the learner's time), "
           "median ms over its steps:\n");
    for (const auto& type : byType)
        printf("    %-28s %6ld ms  (%d step%s)\n", type.first.c_str(), Median(type.second), (int)type.second.size(),
               type.second.size() == 1 ? "" : "s");
    const StepTime& w = times[worst];
    printf("the runner's own cost per step: median %ld ms over %d steps, %d of them within 100 ms; the most, %ld ms, "
           "in step %d (type \"%s\", action \"%s\", record \"%s\": took %ld ms, paused %ld ms, the learner's "
           "time %ld ms); the steps took %ld s in all\n",
           Median(own), (int)own.size(), (int)std::count_if(own.begin(), own.end(), [](long ms) { return ms <= 100; }),
           w.ownMs, (int)worst + 1, demo[worst].type, demo[worst].action, demo[worst].item, w.tookMs, w.pausedMs,
           w.learnerMs, total / 1000);
}

namespace {

// The end of the editor's reactions ("effect ...") logged from line at on,
// before any further input: reactions to the input before them, which can
// reach the log after the job saw the next step start (a dialog a menu item
// opens comes to the front a second later on a loaded machine).
size_t ReactionsEnd(const std::vector<std::string>& editorLog, size_t at)
{
    while (at < editorLog.size() && editorLog[at].compare(0, 7, "effect ") == 0) ++at;
    return at;
}

}  // namespace

std::string ReportSteps(const std::vector<DemoStep>& demo, const std::vector<StepRecord>& steps,
                        const std::vector<std::string>& editorLog, const std::vector<DWORD>& logTimes,
                        const std::string& lessonLog)
{
    const std::vector<StepTime> times = StepTimes(lessonLog, demo.size());
    std::string missing;
    // Just after the last editor's line the step before needed: a step's
    // first input can reach the log before the job saw the step start (on a
    // loaded machine), and belongs to it all the same.
    size_t afterPrevious = editorLog.size();
    for (size_t i = 0; i < demo.size(); ++i) {
        const DemoStep& step = demo[i];
        printf("step %d: type \"%s\", action \"%s\" (%s)%s\n", (int)i + 1, step.type, step.action, step.item,
               step.learnerPlays != kNoLearnerPart ? ", the learner's part played by the job" : "");
        if (step.runsWithPrevious) {
            printf("    run with step %d, which received its input\n", (int)i);
            continue;
        }
        if (!steps[i].started) {
            printf("    did not run\n");
            if (missing.empty()) missing = "step " + std::to_string(i + 1) + " did not run";
            continue;
        }
        const size_t from = std::min(afterPrevious, steps[i].editorLines);
        size_t to = editorLog.size();
        for (size_t j = i + 1; j < demo.size(); ++j)
            if (steps[j].started) {
                to = steps[j].editorLines;
                break;
            }
        if (times[i].tookMs >= 0)
            printf("    took %ld ms: paused %ld ms, the learner's time %ld ms, the runner's own cost %ld ms\n",
                   times[i].tookMs, times[i].pausedMs, times[i].learnerMs, times[i].ownMs);
        printf("    the editor received:");
        bool any = false;
        for (size_t k = from; k < to && k < editorLog.size(); ++k) {
            printf("%s %s", any ? "," : "", editorLog[k].c_str());
            any = true;
        }
        printf("%s\n", any ? "" : " nothing");
        std::vector<size_t> found;
        std::string lacking = FirstMissing(step.received, editorLog, from, to, found);
        if (!lacking.empty()) lacking = FirstMissing(step.received, editorLog, from, ReactionsEnd(editorLog, to), found);
        afterPrevious = lacking.empty() && !found.empty() ? found.back() + 1 : to;
        if (!lacking.empty()) {
            printf("    MISSING: %s\n", lacking.c_str());
            if (missing.empty()) missing = "step " + std::to_string(i + 1) + " did not bring \"" + lacking + "\"";
        } else {
            const std::string off = CheckPaces(step, found, logTimes);
            if (!off.empty() && missing.empty()) missing = "step " + std::to_string(i + 1) + ": " + off;
        }
        if (!steps[i].shot.empty()) printf("    screenshot: %s\n", steps[i].shot.c_str());
    }
    return missing;
}
