/*
 * Computes scales, file names, look-backs and screen points from the values passed in, without
 * reading the screen or globals. The one outside question, whether a file exists, goes through a
 * callback. RecordedViewScale supplies the input of TargetViewScale, and the resulting view scale
 * is what ZoomText, MapRulerPoint and PanAmounts work with. The look-backs rely on the step list
 * being ordered nearest first.
 */
#include "canvas_drag_model.h"

#include <stdio.h>
#include <stdlib.h>

double RecordedViewScale(const CString& field3)
{
    const int bar = field3.Find('|');
    return bar < 0 ? 0.0 : atof(field3.Mid(bar + 1));
}

double TargetViewScale(int fullWidth, int fullHeight, double recordedScale, int canvasWidth, int canvasHeight)
{
    const int width = fullWidth - 358, height = fullHeight - 100;
    // A record without a scale (or with none that makes sense) was made at
    // 100 %: a scale of 0 would put every point on the ruler origin.
    if (!(recordedScale > 0)) recordedScale = 1.0;
    if (recordedScale > 0.999999 && recordedScale < 1.1 && canvasWidth <= width && canvasHeight <= height) return 1.0;
    // Only the width sets the scale; the height matters just for the fit test above. A 1920 px
    // work area leaves 1562, so a recorded 1.5 gives 1562 * 1.5 / 1440 = 1.6271, which ZoomText
    // prints as "162.7083".
    return width * recordedScale / 1440.0;
}

CString ZoomText(double scale)
{
    CString text;
    text.Format("%.4lf", scale * 100.0);
    return text;
}

CString CanvasDragResultPicture(const CString& dataDir, const CString& section, int toolId, int number,
                                const CString& label, const std::function<bool(const CString&)>& exists)
{
    CString folder;
    folder.Format("%s\\截图\\%s\\", dataDir.GetString(), section.GetString());
    CString name;
    if (TypeTool(toolId)) {
        name.Format("%d.文字工具_step_result.jpg", number);
    } else if (toolId == 13 || toolId == 43) {
        name.Format("%d.裁剪工具_step_result.jpg", number);
    } else if (toolId == 22) {
        name.Format("%d.抓手工具_step_result.jpg", number);
    } else if (toolId == 60 && label.IsEmpty()) {
        name.Format("%d.选择图层_step_result.jpg", number);
    } else if (toolId == 23) {
        name.Format("%d.缩放工具_step_result.jpg", number);
    } else if (toolId == 1) {
        name.Format("%d.自由变换_step_result.jpg", number);
        // This is the only branch that asks whether the file exists; the second name is returned
        // unchecked.
        if (!exists(folder + name)) name.Format("%d.自由变换_step_xin_result.jpg", number);
    } else {
        // Tool 60 with a label also ends up here, since its own branch needs an empty label.
        name.Format("%s_result.jpg", label.GetString());
    }
    return folder + name;
}

bool ContinuesDrawing(int toolId, const std::vector<StepHead>& before)
{
    int others = 0;
    for (size_t i = 0; i < before.size() && i < (size_t)kContinueLookBack; ++i) {
        if (atoi(before[i].tool) == toolId && before[i].action == "DRAW_MOVE") {
            // The count never goes down, so a match must come while it is exactly 1. For tool 15,
            // the steps "15 draw, other, 15 draw" give true, but "other, other, 15 draw" gives
            // false.
            if (others == 1) return true;
        } else {
            ++others;
        }
    }
    return false;
}

bool BracketKeyTool(int toolId)
{
    return toolId == 5 || toolId == 7 || (toolId >= 15 && toolId <= 19) || (toolId >= 51 && toolId <= 59) ||
           toolId == 61 || (toolId >= 65 && toolId <= 68);
}

bool BracketKeyBefore(const std::vector<StepHead>& before)
{
    for (size_t i = 0; i < before.size(); ++i) {
        // Labelled steps among the nearest five are passed over; from the sixth on, a label ends
        // the search before that step's own key is looked at.
        if (!before[i].label.IsEmpty() && i + 1 > 5) return false;
        const int key = atoi(before[i].tool);
        if (key == 219 || key == 221) return true;
    }
    return false;
}

bool PathCapableTool(int toolId)
{
    return toolId == 5 || toolId == 7 || toolId == 11 || toolId == 12 || (toolId >= 15 && toolId <= 19) ||
           toolId == 41 || toolId == 42 || (toolId >= 51 && toolId <= 62) || (toolId >= 65 && toolId <= 68);
}

bool TypeTool(int toolId) { return toolId == 6 || (toolId >= 73 && toolId <= 75); }

POINT MapRulerPoint(const RulerOrigin& o, double k, double x, double y)
{
    POINT p;
    // With vx 100, ox 200 and k 1.5, document x 300 lands at (300 - 100) * 1.5 + 200 = 500.
    p.x = (LONG)((x - o.vx) * k + o.ox);
    p.y = (LONG)((y - o.vy) * k + o.oy);
    return p;
}

namespace {

// One axis of PanAmounts: the running sum over the start's and the end's value.
int PanAxis(int origin, double k, int value1, LONG mapped1, int value2, LONG mapped2, int visible)
{
    int d = 0;
    const int values[2] = {value1, value2};
    const LONG mapped[2] = {mapped1, mapped2};
    for (int i = 0; i < 2; ++i) {
        // The near side is tested in ruler values, the far side in screen pixels. With origin 100,
        // k 1.5 and visible 1000, a start value of 60 adds 60; an end mapped to 1200 then takes
        // off 200, leaving -140.
        if (values[i] < origin)
            d = (int)((origin - values[i]) * k + d);
        else if (mapped[i] > visible)
            d = d + visible - (int)mapped[i];
    }
    return d;
}

}  // namespace

POINT PanAmounts(const RulerOrigin& o, double k, int x1, int y1, int x2, int y2, POINT start, POINT end,
                 int visibleWidth, int visibleHeight)
{
    POINT d;
    d.x = PanAxis(o.vx, k, x1, start.x, x2, end.x, visibleWidth);
    d.y = PanAxis(o.vy, k, y1, start.y, y2, end.y, visibleHeight);
    return d;
}
