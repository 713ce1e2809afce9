// Action S's scroll hint: the row a step wants lies outside the visible part
// of the Layers panel, so the learner is asked to drag the panel's scroll bar
// to a dashed line and let go there (the Layers panel's scroll guide); the
// action then runs again on the scrolled panel.
#include "action_s.h"

#include <stdlib.h>

#include "editor_view/layer_row_finder.h"
#include "loop/lesson_runner.h"

ScrollHintEnd ActionSScrollHint(ActionS& s)
{
    switch (ScrollLayersGuide(s.number, atoi(s.field3), s.previous_field2, s.runner.highlight_rect_text)) {
    case ScrollGuideEnd::Scrolled: return ScrollHintEnd::Reenter;
    case ScrollGuideEnd::NoDirection: return ScrollHintEnd::NoDirection;
    case ScrollGuideEnd::Redo: return ScrollHintEnd::Redo;
    case ScrollGuideEnd::NotOnScreen: break;
    }
    return ScrollHintEnd::NotOnScreen;
}
