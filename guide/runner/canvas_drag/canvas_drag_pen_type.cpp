// The canvas drag's guidance of the pen, path selection and type tools.
#include "canvas_drag_guidance.h"
#include "canvas_drag_pen_shape_steps.h"
#include "globals.h"
#include "idioms/step_idioms.h"

bool GuidePenAndTypeDrag(LessonRunner&, CanvasDragStep& step)
{
    PenTypeFacts facts;
    facts.toolId = step.toolId;
    DragGuidancePlan plan;
    if (!PlanPenAndTypeDrag(facts, plan)) return false;  // not a tool of this family
    facts.toolText = step.fields[2];
    facts.endY = step.fields[6];
    facts.continueDrawing = step.continueDrawing;
    switch (step.toolId) {
    case 20:
    case 69: {
        POINT mark;
        facts.pathMode = ReadOptionBarMode(step, mark) && step.optionBarMode == "路径";
        facts.newPath = PenStartsNewPath(step.number, StepField);
        break;
    }
    case 72: {
        // The key is held before the drag: the hint waits for it (guided) or
        // stays up while the teacher holds it.
        CString hint, keys;
        if (ConvertPointHeldKey(facts.toolText, hint, keys)) ShowShortcutHint(hint, keys);
        break;
    }
    case 6:
    case 73:
    case 74:
    case 75:
        facts.textSelected = TransformOnScreen();
        break;
    }
    facts.demonstration = g_bRadio != 0;
    PlanPenAndTypeDrag(facts, plan);
    PresentGuidancePlan(plan, step);
    return true;
}
