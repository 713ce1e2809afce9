// Action S, its entry: the lock, the step's fields, the search for the item's
// label on the screen (or in the open pop-up menu), the label's check, the
// layer-row prologue and the choice of the sub-branch.
#include "action_s.h"

#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include "globals.h"
#include "guide_stop.h"
#include "idioms/record_fields.h"
#include "idioms/record_text.h"
#include "idioms/step_idioms.h"
#include "layers_panel_workers.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "menu_list.h"
#include "plugin_wrappers.h"
#include "popup_menus.h"
#include "thread_text.h"

namespace {

const char kMenuText[] = "000000-000000";   // black labels on menus and lists
const int kLabelChecks = 21;                // reads of a label before it counts as hidden
const int kBlindPasses = 3;                 // passes that look again for a label out of view without a hint
const int kLongestItemBytes = 255;          // the editor's names (of layers, the longest) are no longer

// ---- Locating the item's text ------------------------------------------------

long SearchText(ActionS& s, long x1, long y1, long x2, long y2, const char* colour)
{
    return FindStrFast(x1, y1, x2, y2, s.item, colour, 1.0, &s.runner.found_x, &s.runner.found_y);
}

// The editor's window below its menu bar and options bar, where the panels lie.
long SearchPanels(ActionS& s)
{
    const CRect ps = g_PhotoshopRect;
    return SearchText(s, ps.left, ps.top + 100, ps.right, ps.bottom, kPanelText);
}

CString MenuText(HMENU menu, int position)
{
    char text[128] = "";
    GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
    return text;
}

// A menu item's text as the lessons write it: without the dots, blanks,
// slashes and brackets of the menu's own text ("新建(N)..." reads "新建N").
CString PlainMenuText(CString text)
{
    for (const char* c : {".", " ", "/", "(", ")"}) text.Replace(c, "");
    return text;
}

// The item's label on the open pop-up menu: the editor's own light text, or
// the system's black.
long SearchPopupLabel(ActionS& s, HWND menuWindow)
{
    RECT menu = {};
    if (!GetWindowRect(menuWindow, &menu)) return -1;
    const long found = SearchText(s, menu.left, menu.top, menu.right, menu.bottom, kPanelText);
    return found >= 0 ? found : SearchText(s, menu.left, menu.top, menu.right, menu.bottom, kMenuText);
}

// The open pop-up menu's item named by the step: by its text, or, for a menu
// whose items carry no text, by its position in the menu list. The rectangle
// is taken whether or not an item matched.
void LookUpPopupItem(ActionS& s)
{
    HWND window = FrontPopupMenu();
    // Asked twice, as the editor's menu may answer the first time before it
    // has its items; the answer is awaited only so long.
    HMENU menu = PopupMenuOf(window);
    menu = PopupMenuOf(window);
    const CString item = StepField(s.number, 2);
    RECT rect = {};
    if (!MenuText(menu, 0).IsEmpty()) {
        const int count = GetMenuItemCount(menu);
        for (int i = 0; i < count; ++i) {
            if (PlainMenuText(MenuText(menu, i)) == item) {
                PopupMenuItemRect(menu, i, rect);
                break;
            }
        }
    } else {
        // "M,M,图层\57": the step before opened the Layers panel's menu.
        const CString menuName = s.previous_record.Find("M,M,图层\\57") == 0 ? CString("选项卡") : s.previous_field2;
        int position = FindMenuItemId(menuName, item);
        if (item == "图层" && GetMenuItemCount(menu) > 34) position += 2;
        PopupMenuItemRect(menu, position, rect);
    }
    if (IsRectEmpty(&rect)) {
        // The menu's items cannot be read (a menu of another process that the
        // system keeps to itself, as Wine does) or none has that text: the
        // label is looked for on the menu as it shows, the found position
        // is then the label's.
        s.search = SearchPopupLabel(s, window);
        if (s.search < 0)
            g_LogFile.Log("step %d: the open menu has no item \"%s\"", s.number, item.GetString());
        return;
    }
    s.menu_item_rect = rect;
    s.menu_rect_taken = true;
    s.search = 0;
    // The tail clicks at the found position: the item's own corner.
    s.SetFound(rect.left, rect.top);
}

void SearchInWindow(ActionS& s, HWND window)
{
    if (s.ModeIs({"L", "M", "Z", "Y", "Right"})) {
        s.search = SearchPanels(s);
    } else if (s.combo) {
        RECT list = {};
        GetWindowRect(window, &list);
        const CRect ps = g_PhotoshopRect;
        s.search = SearchText(s, list.left, list.top - 20, ps.right, ps.bottom, kMenuText);
    } else if (s.popup_open) {
        LookUpPopupItem(s);
    } else {
        // A floating panel or dialog of the editor in front: its labels.
        RECT panel = {};
        GetWindowRect(window, &panel);
        s.search = SearchText(s, panel.left, panel.top, panel.right, panel.bottom, kPanelText);
        if (s.search < 0) s.search = SearchText(s, panel.left, panel.top, panel.right, panel.bottom, kMenuText);
    }
}

void SearchWithoutWindow(ActionS& s)
{
    const CRect ps = g_PhotoshopRect;
    if (s.ModeIs({"L", "M", "Z", "Y", "Right"})) {
        StepPause(500);
        s.search = SearchPanels(s);
    } else if (s.mode == "Right_Y") {
        s.search = SearchPanels(s);
        if (s.search < 0) s.search = SearchText(s, ps.left, ps.top, ps.right, ps.bottom, kMenuText);
    } else {
        s.search = SearchText(s, ps.left, ps.top, ps.right, ps.bottom, kPanelText);
        if (s.search < 0) s.search = SearchText(s, ps.left, ps.top, ps.right, ps.bottom, kMenuText);
    }
}

// A floating panel closed a moment ago may stay the foreground window while
// hidden (no window took the activation from it): only a shown one is in front.
bool ForegroundIsFloatingPanel()
{
    HWND front = GetForegroundWindow();
    char name[100] = "";
    GetClassNameA(front, name, sizeof name);
    return strcmp(name, "PSFloatC") == 0 && IsWindowVisible(front);
}

// ---- Copying and pasting a layer style -----------------------------------------

void TrackLayerStyle(ActionS& s)
{
    const bool copy = s.item == "拷贝图层样式";
    if (!copy && s.item != "粘贴图层样式") return;
    File_info document;
    int index = -1;
    if (!CurrentDocumentSorted(document, &index)) return;
    const CString doing = g_doing_layer;
    for (int i = 0; i < document.layer_info.GetSize(); ++i) {
        Layer_info layer = document.layer_info[i];
        if (layer.current_name != doing) continue;
        if (copy) {
            g_CopiedLayerStyle = layer.yangshi_t;
            return;
        }
        layer.yangshi_t = g_CopiedLayerStyle;
        document.layer_info.SetAt(i, layer);
        StoreDocument(index, document);
        return;
    }
}

// ---- Checking that the hit is the whole label -------------------------------------

CString ReadLabel(const ActionS& s, long right, const char* colour)
{
    return Ocr(s.FoundX() - 15, s.FoundY() - 5, right, s.FoundY() + 20, colour, 1.0);
}

// Text recognition reads a label's characters without the blanks between
// them ("图层 1" reads "图层1"), so the item is compared without its blanks.
bool ReadsAsItem(const CString& read, const ActionS& s)
{
    CString item = s.item;
    item.Remove(' ');
    return read == item;
}

// A hit may be the start of a longer label ("图层 1" in "图层 12"): the label
// is read back, and a wrong one sends the search on to the next hit below.
// false when the whole label was never seen.
bool CheckPanelLabel(ActionS& s)
{
    const long width = s.item.GetLength() * 16;
    if (ReadsAsItem(ReadLabel(s, s.FoundX() + width + 20, kPanelText), s)) return true;
    const CRect ps = g_PhotoshopRect;
    for (int attempt = 0; attempt < kLabelChecks; ++attempt) {
        if (ReadsAsItem(ReadLabel(s, s.FoundX() + width + 20, kPanelText), s)) return true;
        SearchText(s, ps.left, s.FoundY() + 20, ps.right, ps.bottom, kPanelText);
    }
    return false;
}

// The same in the open drop-down list; the last hit stands when the label is
// never read whole (a search below that finds nothing leaves it, so the
// position never becomes the plug-in's "not found" point).
void CheckListLabel(ActionS& s)
{
    RECT list = {};
    GetWindowRect(FindWindowA("ComboLBox", nullptr), &list);
    const CRect ps = g_PhotoshopRect;
    for (int attempt = 0; attempt < kLabelChecks; ++attempt) {
        if (ReadsAsItem(ReadLabel(s, list.right, kMenuText), s)) return;
        VARIANT x, y;
        VariantInit(&x);
        VariantInit(&y);
        if (FindStrFast(ps.left, s.FoundY() + 15, g_ScreenWidth, g_ScreenHeight + 120, s.item, kMenuText, 1.0, &x,
                        &y) < 0)
            return;
        s.SetFound(PluginCoord(x), PluginCoord(y));
    }
}

// ---- The layer-row prologue ------------------------------------------------------

CString EyeIcons(std::initializer_list<const char*> names)
{
    CString list;
    for (const char* name : names) {
        if (!list.IsEmpty()) list += "|";
        CString path;
        path.Format("%s\\findpic\\%s.bmp", g_AppDir.Get().GetString(), name);
        list += path;
    }
    return list;
}

void LayerRowPrologue(ActionS& s)
{
    s.anchor_y = s.FoundY() + 7 - g_LayerRowMetrics[1];
    VARIANT x, y;
    VariantInit(&x);
    VariantInit(&y);
    const CString eyes = EyeIcons({"图层眼睛图标", "图层眼睛图标4", "图层眼睛图标5"});
    s.eye_x = FindPic(0, 0, g_ScreenWidth, g_ScreenHeight + 20, eyes, "000000", 1.0, 0, &x, &y) >= 0
                  ? PluginCoord(x) + 38
                  : 0;
    s.have_document = CurrentDocumentSorted(s.document, &s.document_index);
    const CString doing = g_doing_layer;
    if (s.have_document) {
        const CLayerInfoArray& layers = s.document.layer_info;
        s.group_depth = GetLayerGroupDepth(layers, atoi(s.field3));
        for (int i = 0; i < layers.GetSize(); ++i) {
            const Layer_info& layer = layers[i];
            if (layer.current_name == s.item) {
                G_NUM = layer.layer_order_num;
                s.target = layer;
                s.has_mask = layer.b_mengban_1 || layer.b_mengban_2;
            } else if (layer.current_name == doing) {
                s.doing_layer_num = layer.layer_num;
                s.doing_layer_order = layer.layer_order_num;
            }
        }
    }
    if (g_LocateRowsByWatcher) {
        CString text;
        text.Format("%s,%s", s.item.GetString(), s.field3.GetString());
        g_LayerRowY = 0;  // this request's answer, not one an earlier step left
        HANDLE thread = StartThreadWithText(LocateLayerRowThread, text);
        if (thread) CloseHandle(thread);
    }
}

// ---- The order of the action ------------------------------------------------------

// The item (field 2) can be looked for: named, and no longer than a layer's
// name may be. An empty one is looked for by the layer's number alone, so
// it needs a layer mode (field 6) and a number in field 3. false, with why,
// otherwise.
bool ItemUsable(int number, CString& why)
{
    const CString item = StepField(number, 2);
    if (item.GetLength() > kLongestItemBytes) {
        why = FormatString("field 2 is %d bytes long, longer than any name in the editor", item.GetLength());
        return false;
    }
    if (!item.IsEmpty()) return true;
    const CString mode = StepField(number, 6);
    const bool byNumber = (mode == "L" || mode == "M" || mode == "Z" || mode == "Right") &&
                          IsDecimalNumber(StepField(number, 3));
    if (byNumber) return true;
    why = "field 2 names no item, and no layer number (field 3) stands in for it";
    return false;
}

void ReadStepFields(ActionS& s)
{
    s.item = StepField(s.number, 2);
    s.mode = StepField(s.number, 6);
    s.field3 = StepField(s.number, 3);
}

void ReadNeighbours(ActionS& s)
{
    s.previous_action = StepField(s.number - 1, 1);
    s.previous_field2 = StepField(s.number - 1, 2);
    s.previous_record = StepRecordValue(s.number - 1);
    s.next_action = StepField(s.number + 1, 1);
    s.next_field2 = StepField(s.number + 1, 2);
    s.next_field5 = StepField(s.number + 1, 5);
}

void SetAnchorAndFlags(ActionS& s)
{
    s.anchor_x = s.FoundX() - 35;
    s.anchor_y = s.FoundY() + g_LayerRowMetrics[2];
    s.field3 = StepField(s.number, 3);
    s.mode = StepField(s.number, 6);
    if (s.mode == "L") g_PaintOnMask = 0;
    if (s.mode == "M") g_PaintOnMask = 1;
    if (s.mode == "L")
        s.double_click = (s.next_action == "MOVE_DI" && s.next_field2 == "90") ||
                         (s.next_field2 == "DI" && s.next_field5 == "90");
}

RunnerState DispatchByMode(ActionS& s)
{
    if (s.mode == "M") return ActionSLayerMask(s);
    if (s.mode == "L") return ActionSLayerRow(s);
    if (s.mode == "Z" || s.mode == "Y") return ActionSExpander(s);
    return ActionSItem(s);
}

// The whole label was never seen: the row lies outside the visible part of
// the panel. The learner scrolls it into view, and the action runs again on
// the scrolled panel. When neither direction can be told, the action looks
// again a few times, then takes the label as not on the screen.
RunnerState LabelOutOfView(ActionS& s)
{
    switch (ActionSScrollHint(s)) {
    case ScrollHintEnd::Redo:
        return RunnerState::RedoStep;
    case ScrollHintEnd::Reenter:
        s.reenter = true;
        return RunnerState::RedoStep;  // not used: the entry runs again
    case ScrollHintEnd::NotOnScreen:
        s.search = -1;
        return ActionSNotFoundBranch(s);
    case ScrollHintEnd::NoDirection:
        break;
    }
    if (s.pass >= kBlindPasses) {
        g_LogFile.Log("step %d: the label \"%s\" of record %s is never read whole; it counts as not on the screen",
                      s.number, s.item.GetString(), StepRecordKey(s.number).GetString());
        s.search = -1;
        return ActionSNotFoundBranch(s);
    }
    s.reenter = true;
    return RunnerState::RedoStep;  // not used: the entry runs again
}

// One pass of the action for the step; s.reenter asks for another.
RunnerState ActionSPass(ActionS& s)
{
    ReadStepFields(s);
    ReadNeighbours(s);
    if (s.item == "文件" && s.next_field2 == "打开") {
        // File, then Open: the dialog of the step after them does both.
        g_LogFile.Log("step %d: record %s opens the menu 文件 for the next step's 打开; the dialog of step %d does "
                      "both, so steps %d and %d are passed over",
                      s.number, StepRecordKey(s.number).GetString(), s.number + 2, s.number, s.number + 1);
        s.runner.step_index += 1;
        return RunnerState::NextStep;
    }
    LocateItem(s);
    TrackLayerStyle(s);
    if (s.ModeIs({"L", "M", "Z", "Right"}) && s.search == -1) return ActionSLayerByNumber(s);
    if (s.search < 0) return ActionSNotFoundBranch(s);
    s.found_item = StepField(s.number, 2);
    if (s.ModeIs({"L", "M", "Right"}) && !CheckPanelLabel(s)) return LabelOutOfView(s);
    if (s.combo) CheckListLabel(s);
    SetAnchorAndFlags(s);
    if (!s.Field3IsLayerNumber()) return ActionSKeywordBranch(s);
    if (IsMainMenuTitle(s.item) && !s.popup_open) return ActionSMainMenuTitle(s);
    if (s.item == "确定") return ActionSFoundItemTail(s);
    StepPause(300);
    s.mode = StepField(s.number, 6);
    s.field3 = StepField(s.number, 3);
    if (s.ModeIs({"M", "L", "Z", "Y"}))
        LayerRowPrologue(s);
    else
        s.anchor_y = s.FoundY() - 5;
    return DispatchByMode(s);
}

}  // namespace

void LocateItem(ActionS& s)
{
    s.search = -1;
    s.popup_open = s.combo = false;  // as found now: it may be looked for again
    HWND window = FindWindowA("#32768", nullptr);
    if (window) {
        s.popup_open = true;
    } else {
        if (ForegroundIsFloatingPanel()) window = GetForegroundWindow();
        if (s.previous_action == "RECT_TC_S") {  // the step before opened a drop-down list
            window = FindWindowA("ComboLBox", nullptr);
            s.combo = true;
        }
    }
    if (window) {
        RECT r = {};
        GetWindowRect(window, &r);
        char name[64] = "";
        GetClassNameA(window, name, sizeof name);
        s.searched = FormatString("in the window \"%s\" at %d,%d-%d,%d", name, (int)r.left, (int)r.top, (int)r.right,
                                  (int)r.bottom);
        SearchInWindow(s, window);
    } else {
        s.searched = "in the editor's window";
        SearchWithoutWindow(s);
    }
}

// ---- The lock's owner ----------------------------------------------------------------

LayersPanelHold::LayersPanelHold() { Take(); }

LayersPanelHold::~LayersPanelHold() { Release(); }

void LayersPanelHold::Release()
{
    if (!held_) return;
    ReleaseMutex(g_LayerInfoMutex);
    held_ = false;
}

void LayersPanelHold::Take()
{
    if (held_) return;
    WaitForSingleObject(g_LayerInfoMutex, INFINITE);
    held_ = true;
}

// ---- The working state ------------------------------------------------------------------

ActionS::ActionS(LessonRunner& r, LayersPanelHold& h) : runner(r), hold(h), number(r.step_index + 1) {}

int ActionS::FoundX() const { return runner.FoundX(); }

int ActionS::FoundY() const { return runner.FoundY(); }

void ActionS::SetFound(int x, int y)
{
    runner.SetFoundX(x);
    runner.SetFoundY(y);
}

bool ActionS::ModeIs(std::initializer_list<const char*> modes) const
{
    return std::any_of(modes.begin(), modes.end(), [&](const char* m) { return mode == m; });
}

bool ActionS::Field3IsLayerNumber() const
{
    return field3 == "LB" || field3 == "-1" || (!field3.IsEmpty() && field3[0] >= '0' && field3[0] <= '9');
}

bool IsMainMenuTitle(const CString& text)
{
    for (const char* title : {"文件", "编辑", "图像", "图层", "文字", "选择", "滤镜", "3D", "视图", "窗口", "帮助"})
        if (text == title) return true;
    return false;
}

void SelectTargetLayer(const ActionS& s)
{
    if (G_select_few_layer) return;
    CLayerInfoArray selected;
    selected.Add(s.target);
    const Layer_info& t = s.target;
    if (t.zuyuan_t > 0 || t.b_zu || t.b_content_other_layer) {
        const CLayerInfoArray& layers = s.document.layer_info;
        for (int i = 0; i < layers.GetSize(); ++i)
            if (layers[i].group_name == s.item) selected.Add(layers[i]);
    }
    g_SelectedLayers = selected;
}

// ---- The entry ------------------------------------------------------------------------

RunnerState RunActionS(LessonRunner& runner)
{
    const int number = runner.step_index + 1;
    CString why;
    if (!ItemUsable(number, why)) return RefusePeripheryRecord(number, why);
    LayersPanelHold hold;
    for (int pass = 0;; ++pass) {
        ActionS s(runner, hold);
        s.pass = pass;
        const RunnerState end = ActionSPass(s);
        if (!s.reenter) return end;
        // Entered again: the lock is given back and taken anew, held once.
        hold.Release();
        hold.Take();
    }
}
