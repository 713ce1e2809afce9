// The picture click (action "M"): the learner is to click one control of the
// editor named by a template picture below findpic (a toolbox tool, a
// Layers-panel button, a tab of the Layers dock, a document tab, the commit
// button, ...). The runner finds the picture on the screen, frames the
// control, shows the step bubble and speaks the prompt; guided, it waits for
// the learner's click on the frame, in a demonstration it clicks the control
// itself.
//
//   RunPictureClick ── route (picture_click_route.h) ─┬─ refused: logged, common tail
//                                                     ├─ picture 2 with "LB": the last document closed
//                                                     ├─ a toolbox tool: PictureClickToolboxTool
//                                                     ├─ Layers-dock tab already active: done
//                                                     ├─ not on the screen: PictureClickNotFound
//                                                     ├─ left click: PictureClickLeftRoad
//                                                     └─ other kinds: PictureClickOtherKinds
//   PictureClickLeftRoad: frame, look-ahead, bubble and voice, then the
//   demonstration or the guided wait and its checks ──> PictureClickEnd
//   (pointer settle, keyboard layout after the commit button)
//   ──> FinishPictureClickStep (commit handling, after tip, next step).
//   PictureClickNotFound: the learner is asked to uncover the control; the
//   commit button (88) is retried instead (RetryCommitButton), and when it
//   stays hidden the next step's item (ClickNextStepItem) or a picture of
//   the tool's group (RelatedPictureSearch) is clicked in its place.
#pragma once

#include "cstring.h"
#include "loop/runner_states.h"
#include "picture_click_route.h"

// The working state of one run of the action; it lives from the entry to the
// step's ending. The runner's own strings hold what the lesson runner keeps
// between its places: step_field the click kind once the target was found,
// step_field6 field 6, search_pictures the template list of the last search,
// found_x/found_y its point, highlight_rect_text the frame written.
struct PictureClick {
    explicit PictureClick(LessonRunner& runner);

    LessonRunner& runner;
    int number = 0;              // the step's record number (step index + 1)
    PictureClickRoute route;     // picture name, number, label, searches and flags
    int foundIndex = -1;         // index in search_pictures of the picture the last search found
    int screenHeight = 0;        // the primary screen's height (not g_ScreenHeight)

    int FoundX() const;
    int FoundY() const;
    void SetFound(int x, int y);
    // The picture of the last search's list that it found (the whole list
    // when the index does not name one).
    CString FoundPicture() const;
    // Searches the list in the area: search_pictures, the found point and
    // foundIndex as the search leaves them. The index found, or -1.
    long Search(const CString& pictures, const CRect& area, const char* delta = "303030");
    // The step reached its end: its retreats are forgotten, the next step follows.
    RunnerState Done();
    // The record's field 2 read as a number: atoi of the picture name.
    int PictureNumber() const { return route.pictureNumber; }
};

// The entry: the "M" route of the further action tests.
RunnerState RunPictureClick(LessonRunner& runner);

// A toolbox tool: the shared tool guidance clicks it (taking over the next
// step when that picks a tool from the flyout the click opens), then the
// options bar must show the tool selected, else the step runs again.
RunnerState PictureClickToolboxTool(PictureClick& c);
// The click kinds that open a flyout ("LBB"), a context menu ("RB") or
// double-click ("LBD"); any other kind goes straight to the keyboard-layout
// step of PictureClickEnd.
RunnerState PictureClickOtherKinds(PictureClick& c);
// The commit button (88) not on the screen: in a demonstration the input
// method is switched (Ctrl+Space) and the button looked for again; found,
// its click is guided; else the next step's item or a picture of the
// tool's group takes its place. Ends in FinishPictureClickStep.
RunnerState RetryCommitButton(PictureClick& c);
// The one match ("index,x,y") of the next step's item: its click is guided
// in place of the next step, which is passed over.
RunnerState ClickNextStepItem(PictureClick& c, const CString& match, const CString& item);
// A picture of the group the step's tool belongs to (bmp_reflect.ini),
// besides firstName: a left or right click on it by the click kind, then
// FinishPictureClickStep.
RunnerState RelatedPictureSearch(PictureClick& c, const CString& firstName);

// Shared by the roads.
// The demonstration's left click at a point: takeover check, humanlike move,
// 300 ms, check, the click (clickArg for the plug-in), Photoshop to the
// front, check. false when the learner took the demonstration over (nothing
// more is sent; the step must run again).
bool DemoLeftClickToFront(POINT at, int clickArg);
// After a left click: 500 ms; in a demonstration, for the pictures 0 and 1
// (and names) the pointer 20 px up, off the panel button. false when the
// learner took that move over (the step must run again).
bool SettleAfterClick(PictureClick& c);
// The screen below the menu bar, (0, 60)-(width, height + 60), where the
// retries and the click kinds search again.
CRect BelowMenuBar();
// The fresh search of a click kind or a retry: the list below the menu bar;
// for picture 10 its
// selected look "10_0" when the list is not found. The index found, or -1;
// the found point is the search's either way.
long SearchBelowMenuBar(PictureClick& c, const CString& pictures);
// "右键", the label, the prompt pause, "选择", the item.
void SpeakRightClickChoice(const CString& label, const CString& item);
// The picture the last search found framed at its point, and the bubble
// right of two thirds of the screen at the frame's top-left, else at its
// bottom-right corner.
void FrameWithBubble(PictureClick& c, const CString& text, const CString& title);

// The guided or demonstrated click of a retry or completion on the picture
// the last search found, named label, with the bubble " 点击 <label>".
// The layer-pick tip is allowed; a point in the screen's top-left corner is
// not clicked. Guided, the learner's click on the frame is awaited (a redo
// request ends the wait when redoEndsWait) and Photoshop brought to the
// front; then the settle.
enum class RetryClick { Clicked, InCorner, Redo };
RetryClick GuideRetryLeftClick(PictureClick& c, const CString& label, bool redoEndsWait);
// The right click of a retry or completion: the list searched again
// (SearchBelowMenuBar) after a takeover check, framed where the search left
// the point, the bubble " 右键 <label>，选择 <item>" (item: what the next step
// picks from the menu), the layer-pick tip held back for that step; clicked
// in a demonstration, awaited guided (no redo test).
// False when the learner took the demonstrated right-click over (the step
// runs again).
bool GuideRetryRightClick(PictureClick& c, const CString& pictures, const CString& label, const CString& item);

// The target is not on the screen: the learner is told and the step runs
// again, a bounded number of times.
RunnerState PictureClickNotFound(PictureClick& c);
// The left-click road from its frame to the step's end.
RunnerState PictureClickLeftRoad(PictureClick& c);
// The common end of a click: the pointer's settle after a left click
// (settle false: entered after another click kind), the keyboard layout after
// the commit button, then the final stage.
RunnerState PictureClickEnd(PictureClick& c, bool settle);
// The final stage: a click kind of 88 commits what the click began
// (Ctrl+Enter in a demonstration, the commit button guided otherwise); the
// after tip of a novice lesson; then the next step, or the redo head when a
// redo was asked during the tip.
RunnerState FinishPictureClickStep(PictureClick& c);
