// Measures of Photoshop's working area and of its properties panel that the
// demonstrations and the adjustment steps rely on.
#pragma once

#include "cstring.h"

// Finds the edge of Photoshop's working area (g_standard_x, g_standard_y) and
// the canvas size from the document view ("PSViewC") of Photoshop's window
// (g_ps_huabu_width, g_ps_huabu_height; unchanged without a view). When the
// learner has taken over a demonstration (g_DemoMayRun 0) the teacher bar is
// shown beside Photoshop's window in front with its play button, so that the
// learner can let the demonstration go on.
void CalibrateCanvasOffset();

// For the adjustments "色阶" and "曲线": the page name that Photoshop's
// properties panel ("OWL.FrameDrawer") shows, read from its page field into
// page ("" when nothing is read). Other kinds, or no panel, leave page
// unchanged. Returns 1.
int OnAdjustPanelMessageHelper(CString kind, CString& page);
