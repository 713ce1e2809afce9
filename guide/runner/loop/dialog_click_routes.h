// Where a dialog click ("LB" with "DI") goes after the dialog that the
// previous step opened, and the zone-guided dialog click ("DI_LEAD"). The
// Save As and displacement-map handlings are shared with the dialog drag
// ("MOVE_DI"). Each is entered with the step's record current; one that
// hands the step on returns false and the routing goes on with the
// displacement-map test, then the generic dialog click.
#pragma once

#include <atomic>

#include "runner_states.h"

// Save As walked by hand from the Desktop to the course's material folder,
// then the format and the Save button (the introductory courses "1013" and
// "Ps使用环境介绍"). true when it ended the step (its ending in `end`).
bool GuideSaveAsFromDesktop(LessonRunner& runner, RunnerState& end);
// Save As with the material folder's path typed into the dialog; the
// learner presses Save and the confirmations. Ends the step.
RunnerState GuideSaveAsTypedPath(LessonRunner& runner);
// A picture of the material folder opened into Photoshop (field 4 names
// it): dragged from Explorer, or through Photoshop's Open dialog. true when
// it ended the step (its ending in `end`).
bool OpenMaterialPicture(LessonRunner& runner, RunnerState& end);
// The same flow as the dialog drag ("MOVE_DI") runs it: the picture is the
// first file of the folder whose name holds field 4, the waits its own.
bool OpenMaterialPictureInDialogDrag(LessonRunner& runner, RunnerState& end);
// 0 until the folder's path has been typed into an Open dialog once in this
// run of the program.
extern std::atomic<int> g_OpenDlgLocated;
// The displacement map's file dialog pointed at the material folder; ends
// the step.
RunnerState GuideDisplacementMapDialog(LessonRunner& runner);
// The file dialog the step before opened (Save As, Open) and the
// displacement map's dialog after a step labelled "置换", as a dialog click
// or a dialog drag (its own Open flow) takes them. true when one of them
// ended the step (its ending in `end`); false when the step goes on.
bool RouteFileDialogOfStepBefore(LessonRunner& runner, bool dialogDrag, RunnerState& end);
// Any other dialog: the recorded point clicked in a demonstration, the
// teacher's screenshot beside the dialog in guided mode.
RunnerState RunGenericDialogClick(LessonRunner& runner);
// "DI_LEAD": a click in a dialog or option pop-up guided zone by zone.
RunnerState RunDialogZoneClick(LessonRunner& runner);
