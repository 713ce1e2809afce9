// The "M" actions that bring picture content into a document:
//
//   "S_INSERT"  a picture of the course's material folder placed into the
//               open document as a smart object: dragged from an Explorer
//               window docked over Photoshop, or, once a drag was refused
//               (the marker .\open_pic.ini), chosen in Photoshop's Place
//               dialog ("置入", Ctrl+Shift+comma); then checked (guided),
//               recorded in the document model and handed on;
//   "S_DRAG"    the current layer's content dragged onto another open
//               document's tab and let go in its canvas: the tabs framed, an
//               arrow, the Ctrl key cap when the move tool is not current;
//               performed and offered to the learner once in a
//               demonstration; checked by the selected layer's name.
//
// A record they cannot follow (a name leaving the material folder, a file the
// folder does not hold) ends its step through the common tail, logged with
// the record's key.
#pragma once

#include <windows.h>

#include <atomic>

#include "idioms/step_idioms.h"
#include "loop/runner_states.h"

RunnerState RunPlaceMaterialStep(LessonRunner& runner);    // "S_INSERT"
// 1 once the Place dialog was pointed at the material folder in this run of
// the program: it opens there again afterwards, and is not typed into again.
extern std::atomic<int> g_PlaceFolderTyped;
RunnerState RunDragToOtherDocument(LessonRunner& runner);  // "S_DRAG"

// The selected file (path) scrolled into view when Explorer shows its list
// with a scroll bar of its own, Explorer's thread waited on within
// kWindowAnswerMs (logged when it does not answer; the scroll comes when it
// does). false when it did not answer in time.
bool ScrollSelectedIntoView(HWND explorer, const CString& path);

// The novice after tip both steps end with: the voice stop cleared first,
// the position by its number or word, the bubble in both modes, the wait
// and the hiding guided only.
AfterTipForm MaterialAfterTipForm();

// ---- Geometry (pure) -----------------------------------------------------------

// The red frame on the Place dialog's list entry (entry: its icon rectangle
// in the list's client coordinates) at a display scale in percent: an entry
// under 30 px high (list or details view) gets a 440 x 20 frame, a taller one
// (icon view) its own size widened by 12 px; both from the dialog's corner
// plus the list's offset (111, 74), shifted by the scale.
RECT PlaceEntryFrame(const RECT& dialog, const RECT& entry, double scalePercent);

// The yellow frame over the document tabs: from the active tab's close
// button (activeX) to the other tab's (inactiveX) plus 20 px, 30 px high at
// y 58.
RECT DocumentTabsFrame(int activeX, int inactiveX);

// 2_1.bmp or 2_3.bmp this far left: the other document is in front.
const int kOtherDocumentTabX = 240;
