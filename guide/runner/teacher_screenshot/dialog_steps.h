// The "M" actions about a picture dragged between windows, a press held in a
// dialog, and the filter gallery's lists and buttons:
//
//   "MOVE_PIC"      from the editor's window under the pointer to where the
//                   template 2.bmp shows, dropped in the middle of the window
//                   there (the demonstration drags; guided, a frame and a
//                   bubble); never waits, ends with the next step; nothing
//                   when the pointer is over no window of the editor
//   "MOVE_DI_STAY"  demonstration: the left button held 8 s at an offset in
//                   the "OWL.FrameDrawer" window; guided, nothing to show;
//                   refused (the common tail, logged) without that window
//       record  M,MOVE_DI_STAY,<unused>,<x>,<y>,<unused>,<unused>,<label>
//   "LB_M"          the gallery's delete ("滤镜库删除" in field 3) or new
//                   effect-layer button, framed for the learner's click
//   "LB_S"          a line of text right of the gallery (field 3), framed
//   "LB_LJK"        field 2 "LEFT_S": a filter category's folder (field 3);
//                   else a filter's thumbnail (field 4), its category opened
//                   first when the filter is not in view
//
// The gallery steps wait for the learner's click in both modes; the runner
// clicks none of them. A record they cannot follow (a word where a number
// belongs, a missing or overlong name) ends its step through the common
// tail, logged with the record's key.
#pragma once

#include <windows.h>

#include "cstring.h"
#include "loop/runner_states.h"

RunnerState RunPictureMove(LessonRunner& runner);          // "MOVE_PIC"
RunnerState RunDialogPressHold(LessonRunner& runner);      // "MOVE_DI_STAY"
RunnerState RunGalleryLayerButton(LessonRunner& runner);   // "LB_M"
RunnerState RunGalleryTextClick(LessonRunner& runner);     // "LB_S"
RunnerState RunGalleryFilterChoice(LessonRunner& runner);  // "LB_LJK"

// ---- The geometry and the records' reading (pure) -----------------------------

// The name a picture move's guided bubble gives: the step label after its
// first '.', at most kMaxMoveNameBytes long (never half a double-byte
// character).
const int kMaxMoveNameBytes = 64;
CString PictureMoveName(const CString& label);

// The filter gallery's two effect-layer buttons, by field 3 of an "LB_M" step.
struct GalleryButton {
    const char* picture;   // below .\findpic\ (".bmp" added)
    const char* name;      // what the learner is to click
    int frameDx, frameDy;  // the frame's corner from the found picture
    const char* bubble;
    const char* prompt;    // spoken after "点击"
};
const GalleryButton& GalleryLayerButton(const CString& field3);
const int kGalleryButtonFrameWidth = 25;
const int kGalleryButtonFrameHeight = 18;

// The left edge of the thumbnail column a filter name at x belongs to, with
// the gallery's right edge at right: three columns 85 px apart from right -
// 550 (the bands' bounds exclusive); 0 for a name outside them.
int GalleryThumbnailLeft(int right, int nameX);
