// The picture click (action "M"): the learner is to click one control of the
// editor named by a template picture below findpic (a Layers-panel button, a
// tab of the Layers dock, a collapsed panel's icon, the commit button, ...).
// The runner finds the picture on the screen, frames the control, shows the
// step bubble and speaks the prompt; guided, it waits for the learner's click
// on the frame, in a demonstration it clicks the control itself.
//
//   RunPictureClick ── route (picture_click_route.h) ─┬─ refused: logged, common tail
//                                                     ├─ picture 2 with "LB": the last document closed
//                                                     ├─ Layers-dock tab already active: done
//                                                     ├─ not on the screen: PictureClickNotFound
//                                                     └─ left click: PictureClickLeftRoad
//   PictureClickLeftRoad: frame, look-ahead, bubble and voice, then the
//   demonstration or the guided wait and its checks ──> PictureClickEnd
//   (pointer settle, keyboard layout after the commit button)
//   ──> FinishPictureClickStep (commit handling, after tip, next step).
//
// The toolbox tools, the right-click, flyout and double-click kinds, the
// commit button's retry when it is not on the screen and
// the save question after a document's close button are not part of this
// build: such a step is logged with its record and ends through the common
// tail.
#pragma once

#include "cstring.h"
#include "picture_click_route.h"
#include "runner_states.h"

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
    // The step ends through the common tail, logged with its record: this build
    // has no `what`.
    RunnerState NotBuilt(const char* what) const;
};

// The entry: the "M" route of the further action tests.
RunnerState RunPictureClick(LessonRunner& runner);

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
