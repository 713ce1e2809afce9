// The stand-in editor's toolbox foot: its marker picture and the foreground
// and background colour swatches at the offsets the editor has them from the
// marker. A press on a swatch is logged (a scenario reaction may open the
// colour picker); with sampling on, a press on the canvas takes the colour
// under it as the foreground colour, as the eyedropper does (scenario
// section [toolbox], scenario_format.md).
#pragma once

#include <windows.h>

#include "standin_common.h"

namespace standin {

class Toolbox {
public:
    bool Load();  // false when the scenario has no [toolbox]
    // The marker and the swatches, into the main window.
    void Paint(HDC dc, POINT origin) const;
    // A left press on a swatch: true when it was one.
    bool OnLeftDown(POINT screen);
    // A left press on the canvas at a point whose colour is known.
    void OnCanvasPress(POINT screen, COLORREF colour);

    // The swatches as offsets from the marker's top-left corner.
    static RECT ForegroundSwatch(POINT marker) { return {marker.x + 8, marker.y + 577, marker.x + 25, marker.y + 590}; }
    static RECT BackgroundSwatch(POINT marker) { return {marker.x + 21, marker.y + 586, marker.x + 38, marker.y + 599}; }

private:
    void Repaint() const;

    bool present_ = false, sample_ = false;
    POINT marker_ = {0, 0};
    Bitmap picture_;
    COLORREF foreground_ = RGB(0, 0, 0), background_ = RGB(255, 255, 255);
};

extern Toolbox g_Toolbox;

}  // namespace standin
