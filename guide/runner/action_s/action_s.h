// Action S: a type-M step whose action is "S" asks the learner to click one
// named thing on the editor's screen: a title of the main menu bar, an item of
// the open pop-up menu, an entry of an open drop-down list, a tool, a button
// label, or a row, mask or expander of the Layers, Channels and Paths panels.
// The item is found by its text; in the teacher's demonstration the runner
// clicks it itself.
//
// One run of the action, from its entry to its step's ending:
//
//   RunActionS ── locate the item ──┬─ not found ─────────── ActionSNotFoundBranch
//                                   ├─ layer by number ───── ActionSLayerByNumber
//                                   ├─ field-3 keyword ───── ActionSRightClick,
//                                   │                        ActionSDoubleClick, ActionSEndCheck
//                                   ├─ main-menu title ───── ActionSMainMenuTitle
//                                   ├─ "确定" ────────────── ActionSFoundItemTail
//                                   └─ by mode M, L, Z/Y, other: ActionSLayerMask,
//                                      ActionSLayerRow, ActionSExpander, ActionSItem
//   every sub-branch ──> ActionSFoundItemTail / ActionSEdgePause ──> ActionSEndCheck
//                    ──> ActionSFinish (the after tip, then the next step)
//
// The layer-model lock (g_LayerInfoMutex) is held by one owner object,
// LayersPanelHold, for the whole run: every way out of every branch gives it
// back, because the owner lives in RunActionS and the branches only return.
// The Layers-panel scroll hint asks RunActionS to enter the action again on
// the scrolled panel (ActionS::reenter); the entry then takes the lock anew.
#pragma once

#include <windows.h>

#include "cstring.h"
#include "geometry.h"
#include "loop/runner_states.h"
#include "models/current_document.h"
#include "records.h"

// The owner of the layer-model lock during action S. Made holding it (waiting
// without a time limit); the destructor gives it back when it is still held.
// Release and Take let a wait hand the lock to a thread that needs it (the
// Layers-panel calibration) and take it again after.
class LayersPanelHold {
public:
    LayersPanelHold();
    ~LayersPanelHold();
    LayersPanelHold(const LayersPanelHold&) = delete;
    LayersPanelHold& operator=(const LayersPanelHold&) = delete;
    void Release();
    void Take();
    bool Held() const { return held_; }

private:
    bool held_ = false;
};

// The working state of one run of action S; it lives from the entry to the
// step's ending and is thrown away then.
struct ActionS {
    ActionS(LessonRunner& runner, LayersPanelHold& hold);

    LessonRunner& runner;
    LayersPanelHold& hold;
    int number = 0;            // the step's record number (step index + 1)

    // The step record and its neighbours.
    CString item;              // field 2, kept before the search: the name recorded as the current layer
    CString found_item;        // field 2 again once the search succeeded
    CString field3;            // a layer order number, "LB", "-1" or a keyword
    CString mode;              // field 6: "L", "M", "Z", "Y", "Right", "Right_Y" or another
    CString previous_action;   // fields 1 and 2 of the step before, and its whole record
    CString previous_field2;
    CString previous_record;
    CString next_action;       // fields 1, 2 and 5 of the step after
    CString next_field2;
    CString next_field5;

    // The search and what it left.
    long search = -1;          // -1: not found; else the plug-in's index of the hit
    bool popup_open = false;   // a pop-up menu ("#32768") was open at the entry
    bool combo = false;        // no pop-up menu, and the step before opened a drop-down list
    CString searched;          // where the item was looked for, for the log when it is not found
    CRect menu_item_rect;      // the pop-up item's rectangle (zero unless looked up)
    bool menu_rect_taken = false;
    int anchor_x = 0;          // found x - 35
    int anchor_y = 0;          // by the branch: label offset, row prologue or found y - 5
    bool double_click = false; // mode "L" and the next step double-clicks the row

    // The layer-row prologue (modes M, L, Z and Y).
    int eye_x = 0;             // the eye column's x + 38, or 0 when no eye icon shows
    int group_depth = 0;       // groups around the layer numbered field 3
    bool has_mask = true;      // the target layer has a mask (b_mengban_1 or b_mengban_2)
    int doing_layer_num = -1;  // layer_num and layer_order_num of g_doing_layer
    int doing_layer_order = -1;
    bool have_document = false; // document holds the current document (g_DocumentList had one)
    int document_index = -1;    // its index in g_DocumentList
    File_info document;         // a work copy of it, layers sorted by layer_order_num
    Layer_info target;          // the last layer whose current_name is the item text

    // The action is to be entered again for this step (after the scroll
    // hint), and how often it was entered before.
    bool reenter = false;
    int pass = 0;

    int FoundX() const;
    int FoundY() const;
    void SetFound(int x, int y);
    bool ModeIs(std::initializer_list<const char*> modes) const;
    // field 3 is "LB", "-1" or begins with a digit
    bool Field3IsLayerNumber() const;
};

// ---- The entry (the "S" route of the action dispatch) -----------------------
RunnerState RunActionS(LessonRunner& runner);
// Looks for the step's item on the screen (or in the open pop-up menu or
// drop-down list): s.search is -1 when it is not there, the found point set
// otherwise.
void LocateItem(ActionS& s);

// g_SelectedLayers = the target (and, for a group, every layer of the
// document whose group_name is the item text), unless several layers are
// being selected (G_select_few_layer).
void SelectTargetLayer(const ActionS& s);

// ---- The novice bubbles of action S ---------------------------------------------
// The during tip of the step (its field 7) in a novice lesson: the bubble at
// (x, y) with field 6 as title, the novice voice played. setPending: clear
// g_DefaultTipPending. false when not shown (not a novice lesson, or no text).
bool ShowActionSDuringTip(const ActionS& s, int x, int y, bool clearPending = true);
// The after tip of the step in a novice lesson (shown by its position, waited
// for in guided mode). true when the step is to run again.
bool ShowActionSAfterTip(const ActionS& s);

// ---- The sub-branches ----------------------------------------------------------
// Each ends the step and returns the runner's next state.
RunnerState ActionSLayerByNumber(ActionS& s);   // mode L/M/Z/Right, label not found
RunnerState ActionSMainMenuTitle(ActionS& s);   // a main-menu title, no pop-up open
RunnerState ActionSLayerMask(ActionS& s);       // mode M
RunnerState ActionSLayerRow(ActionS& s);        // mode L
RunnerState ActionSExpander(ActionS& s);        // modes Z and Y
RunnerState ActionSItem(ActionS& s);            // any other mode
RunnerState ActionSRightClick(ActionS& s);      // field 3 "RB"
RunnerState ActionSDoubleClick(ActionS& s);     // field 3 "LBD"

// The Layers-panel scroll hint: the learner drags the panel's scroll bar to
// a dashed line and lets go. Reenter: the learner did (the line is hidden
// again and the button is up; the caller enters the action again); Redo: a
// redo request ended the wait; NoDirection: the target is neither above nor
// below the layer selected last and the step before names no direction, so
// nothing was shown; NotOnScreen: the panel has no scroll bar to drag (or it
// was not measured in time), nothing was shown, and the caller takes the
// item as not on the screen.
enum class ScrollHintEnd { Reenter, NoDirection, Redo, NotOnScreen };
ScrollHintEnd ActionSScrollHint(ActionS& s);

// ---- The finishing tail ----------------------------------------------------------
RunnerState ActionSFoundItemTail(ActionS& s);   // click (demonstration) or wait for it
RunnerState ActionSEdgePause(ActionS& s);       // the tail from its edge pause on
RunnerState ActionSEndCheck(ActionS& s);        // the calibration for "确定", then ActionSFinish
RunnerState ActionSKeywordBranch(ActionS& s);   // field 3 a keyword: RB, LBD, or the end check
RunnerState ActionSNotFoundBranch(ActionS& s);  // the item text is not on the screen
// After the click: the frame awaited, the after tip, then the next step.
RunnerState ActionSFinish(ActionS& s);
// The item is not on the screen: "新建" and "打开" run the step before again,
// any other item the same step.
RunnerState ActionSNotFound(ActionS& s);

// The main-menu titles of the editor's menu bar.
bool IsMainMenuTitle(const CString& text);
