// The canvas drag's guidance of the shapes, hand, zoom and guides.
#include "canvas_drag_guidance.h"
#include "canvas_drag_pen_shape_plans.h"
#include "canvas_drag_pen_shape_steps.h"
#include "globals.h"
#include "highlight_writers.h"

namespace {

const int kGuides = 91;

bool IsShapeTool(int toolId) { return toolId == 3 || (toolId >= 77 && toolId <= 81); }

}  // namespace

bool GuideShapeAndViewDrag(LessonRunner&, CanvasDragStep& step)
{
    ShapeViewFacts facts;
    facts.toolId = step.toolId;
    DragGuidancePlan plan;
    if (!PlanShapeAndViewDrag(facts, plan)) return false;  // not a tool of this family
    facts.x1 = step.x1;
    facts.y1 = step.y1;
    facts.x2 = step.x2;
    facts.y2 = step.y2;
    facts.continueDrawing = step.continueDrawing;
    facts.photoshop = g_PhotoshopRect.Get();
    facts.screenWidth = g_ScreenWidth;
    facts.screenHeight = g_ScreenHeight;
    if (IsShapeTool(step.toolId)) {
        POINT mark;
        const bool found = ReadOptionBarMode(step, mark);
        if (found) step.shapeMode = ShapeModeOf(step.optionBarMode);
        facts.shapeMode = step.shapeMode;
        // Without the options bar there is no sides field to probe.
        if (step.toolId == kPolygonTool && found) {
            facts.sidesRead = true;
            facts.sides = ReadPolygonSides(PolygonSidesProbe(mark.x, mark.y, step.shapeMode));
        }
    }
    facts.demonstration = g_bRadio != 0;
    PlanShapeAndViewDrag(facts, plan);
    if (step.toolId == kGuides) {
        const CRect& red = plan.redFrame;
        const CRect& green = plan.greenFrame;
        if (!red.IsRectEmpty()) WriteMenuRect(red.left, red.top, red.Width(), red.Height(), 8);
        if (!green.IsRectEmpty()) WriteOtherRectBmp8(green.left, green.top, green.Width(), green.Height());
    }
    PresentGuidancePlan(plan, step);
    return true;
}
