// Action S on the editor's menus, lists and tools: a title of the main menu
// bar, and an item of the open menu, an entry of the open drop-down list, a
// tool at the screen's left edge or another labelled control; an item of the
// list of new fill and adjustment layers is recorded in the layer model.
#include "action_s.h"

#include "bring_photoshop.h"
#include "bubble_placers.h"
#include "demo_takeover.h"
#include "element_labels.h"
#include "globals.h"
#include "highlight_writers.h"
#include "idioms/record_text.h"
#include "idioms/step_idioms.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "simulated_input.h"

namespace {

// Items at the screen's left edge are tools.
const int kToolColumnRight = 60;

// Beyond two thirds of the screen's width a bubble stands left of its target.
bool InRightThird(int x) { return x > g_ScreenWidth * 2 / 3; }

POINT HighlightBottomRight(const LessonRunner& r)
{
    return {r.HighlightRectField(0) + r.HighlightRectField(2), r.HighlightRectField(1) + r.HighlightRectField(3)};
}

// The last highlight rectangle's corner a bubble stands at: its top-left in
// the right third of the screen, else its bottom-right.
POINT BesideHighlight(const LessonRunner& r)
{
    const int x = r.HighlightRectField(0);
    if (InRightThird(x)) return {x, r.HighlightRectField(1)};
    return HighlightBottomRight(r);
}

// ---- The main-menu title ----------------------------------------------------

struct Bubble {
    CString text;
    CString title;
};

// The bubble of a menu title, by what the step after it picks. A step after
// it with two texts ("a|b") names the item by its second one, which becomes
// the name the step records.
Bubble MenuTitleBubble(ActionS& s)
{
    Bubble b;
    const CString& title = s.found_item;
    const int bar = s.next_field2.Find('|');
    if (bar >= 0) {
        const CString after = s.next_field2.Mid(bar + 1);
        const bool choose = s.next_action == "2S|S";
        b.text.Format(choose ? "选择【%s】菜单" : "点击【%s】菜单", title.GetString());
        b.title = choose ? after : s.next_field2.Left(bar);
        s.item = after;
    } else if (StartsWithDigit(s.field3) && s.mode == "L") {
        b.text = s.double_click ? "双击红框提示图层" : "点击红框提示图层";
        b.title = s.double_click ? "调整图层" : "选择图层";
    } else if (StartsWithDigit(s.field3)) {
        b.text = "点击红框提示图层蒙版";
        b.title = "选择图层蒙版";
    } else {
        b.text.Format("点击【%s】菜单", title.GetString());
        b.title = s.next_field2;
    }
    return b;
}

void SpeakMenuTitle(const ActionS& s)
{
    const CString click = s.double_click && s.mode == "L" ? "双击" : "点击";
    if (!StartsWithDigit(s.field3))
        SpeakPhrases({click, s.found_item, "菜单"});
    else
        SpeakPhrases({click, s.mode == "L" ? "红框提示图层" : "红框提示图层蒙版"});
}

// ---- Menu items, list entries and tools ----------------------------------------

void FrameItem(ActionS& s)
{
    CString& highlight = s.runner.highlight_rect_text;
    if (s.previous_action == "RECT_TC_S") {
        // The step before opened a drop-down list: the entry across the list.
        RECT list = {};
        if (GetWindowRect(FindWindowA("ComboLBox", nullptr), &list)) {
            WriteMenuRectBmp8(s.anchor_x + 36, s.anchor_y + 4, list.right - list.left, 20);
            return;
        }
        g_LogFile.Log("step %d: no drop-down list is open; \"%s\" is framed as an item", s.number,
                      s.item.GetString());
    }
    if (g_ListJustOpened) {
        g_ListJustOpened = 0;
        const int down = s.anchor_x > g_ScreenWidth / 2 ? 8 : 2;
        WriteMenuItemRectBmp2(s.anchor_x, s.anchor_y + down, s.item, highlight);
        return;
    }
    WriteMenuItemRect(s.anchor_x, s.anchor_y + 4, s.item, highlight);
}

// An item at the screen's left edge is a tool: it becomes the current one.
void NoteTool(const ActionS& s)
{
    if (s.anchor_x >= kToolColumnRight) return;
    int tool = 0;
    if (!TemplateNumberForLabel(s.item, tool)) return;
    CString id;
    id.Format("%d", tool);
    g_CurrentToolId = id;
}

void ShowItemBubble(const ActionS& s)
{
    const POINT anchor = {s.anchor_x, s.anchor_y};
    POINT novice = anchor, standard = anchor;
    if (!s.combo) {
        novice = BesideHighlight(s.runner);
        standard = InRightThird(s.anchor_x) ? anchor : HighlightBottomRight(s.runner);
    }
    if (ShowActionSDuringTip(s, novice.x, novice.y)) return;
    CString text;
    text.Format("点击【%s】", s.item.GetString());
    ShowLineTip(standard.x, standard.y, text, s.item);
    SpeakPhrases({"点击", s.item});
    g_DefaultTipPending = 1;
}

// The item made a fill or adjustment layer (the step before opened the
// list of new ones): the layer is recorded above the layer being worked on,
// the layers above move up by one, and it becomes the one selected and
// worked on. Without a document nothing is recorded.
void RecordNewFillLayer(const ActionS& s)
{
    const CString name = s.item == "可选颜色" ? CString("选取颜色") : s.item;
    const CString current = g_file_name_wenjian;
    const int below = G_NUM;
    Layer_info layer;
    layer.layer_order_num = below + 1;
    layer.current_name = name;
    layer.last_name = name;
    layer.group_name = "";
    layer.b_mengban_2 = 1;
    const bool recorded = g_DocumentList.Update([&](CFileInfoArray& documents) {
        if (documents.GetSize() == 0) return false;
        int index = FindDocumentByName(documents, current);
        if (index < 0) index = 0;
        File_info document = documents[index];
        CLayerInfoArray& layers = document.layer_info;
        CString numberedName;
        layer.layer_num = NextFreeLayerName(layers, name, name.GetLength(), numberedName);
        layers.Add(layer);
        for (int i = 0; i < layers.GetSize(); ++i) {
            Layer_info l = layers[i];
            if (l.layer_order_num > below && l.current_name != name) ++l.layer_order_num;
            layers.SetAt(i, l);
        }
        documents.SetAt(index, document);
        return true;
    });
    if (!recorded) {
        g_LogFile.Log("step %d: no document is open; the new layer \"%s\" is not recorded", s.number,
                      name.GetString());
        return;
    }
    CLayerInfoArray selected;
    selected.Add(layer);
    g_SelectedLayers = selected;
    g_doing_layer = name;
    G_NUM = below + 1;
}

}  // namespace

RunnerState ActionSMainMenuTitle(ActionS& s)
{
    WriteMenuItemRect(s.FoundX(), s.FoundY(), s.item, s.runner.highlight_rect_text);
    BringPhotoshopToFront();
    const POINT at = BesideHighlight(s.runner);
    if (!ShowActionSDuringTip(s, at.x, at.y, false)) {
        const Bubble bubble = MenuTitleBubble(s);
        ShowLineTip(at.x, at.y, bubble.text, bubble.title);
        SpeakMenuTitle(s);
    }
    if (g_bRadio) {
        // A takeover during the move has rewound the step: the title is not pressed.
        if (TakenOver() || MoveCursorHumanlike(s.FoundX() + 6, s.FoundY() + 8) == 2) return RunnerState::RedoStep;
    } else if (WaitFrameHidden(FrameWait::RedoCheckOnly)) {
        return RunnerState::RedoStep;
    }
    return ActionSEdgePause(s);
}

RunnerState ActionSItem(ActionS& s)
{
    if (s.menu_rect_taken) {
        s.anchor_x = s.menu_item_rect.left;
        s.anchor_y = s.menu_item_rect.top;
    }
    FrameItem(s);
    NoteTool(s);
    ShowItemBubble(s);
    if (s.previous_action == "M" && s.previous_field2 == "24") RecordNewFillLayer(s);
    return ActionSFoundItemTail(s);
}
