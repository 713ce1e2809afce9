// The adjustment layers' properties panel ("OWL.FrameDrawer"), where
// Levels, Curves and the other adjustments are set instead of in a modal
// dialog. A guided dialog click that finds it shows the teacher's pictures
// of the panel beside it, leads the learner to the panel's page list when
// the teacher set more than one page, and passes over the remaining dialog
// steps once the learner has closed the pictures.
#pragma once

#include "cstring.h"
#include "loop/runner_states.h"

// The step kind that found the panel: a dialog click ("DI") first frames the
// panel's button when field 5 is "90" and the panel is closed; a zone-guided
// one ("DI_LEAD") ends its step its own way.
enum class AdjustPanelStep { DialogClick, ZoneClick };

// Shows the pictures and runs them until the learner closes them. false
// when there is no properties panel (or a dialog is in front of it):
// nothing was shown.
bool PresentAdjustmentPanel(LessonRunner& runner, AdjustPanelStep kind);

// A dialog click's handling of the panel: the presentation, then the lesson
// goes on at the first step after the dialog's; without the panel, the end
// of the left-click actions.
RunnerState GuideAdjustmentPanel(LessonRunner& runner, AdjustPanelStep kind);

// ---- Rules (pure) ---------------------------------------------------------------

// The frames of the panel's page list for an adjustment (the panel type its
// title row reads): around the list at the panel's corner (px, py), and
// around the chosen entry found at (fx, fy); 24 px high.
struct ListFrameBox {
    int x, y, width;
};
ListFrameBox AdjustListFrame(const CString& type, int px, int py);
ListFrameBox AdjustEntryFrame(const CString& type, int fx, int fy);
// The bubble of a multi-page adjustment: the teacher set `pages` pages;
// without the first page's screenshot one fewer is spoken of.
CString AdjustPagesBubble(int pages, bool firstPictureExists);
