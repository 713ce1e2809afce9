// Measuring the Layers panel on the screen.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

// Thread procedure (parameter unused), started by the runner before steps
// that need the panel's geometry: polls every 10 ms until an eye icon of the
// Layers panel shows, waits 300 ms, then, holding g_LayerInfoMutex, measures
// the rows into g_LayerRowMetrics (the defaults of the lesson where it cannot)
// and finds the panel's anchor (G_tuceng_begin_x, G_tuceng_begin_y); last it
// finds the working area's corner (g_standard_x, g_standard_y). A stop
// request ends the wait for the panel.
DWORD WINAPI LayersPanelCalibrationThread(LPVOID);

// Starts that thread, left to end by itself, unless one started here is
// still running (it measures when the panel shows).
void StartLayersPanelCalibration();

// Waits, at most boundMs of wall time, for the working area's corner that
// the measuring finds last (g_standard_x); ended() (a redo, the lesson's
// stop) ends the wait early. true once the corner is known.
bool AwaitCanvasCorner(DWORD boundMs, const std::function<bool()>& ended);

// Measures [0] (row height) and [1] (name top to row top) of the metrics from
// the eye icons and the names beside them; the other values stay. false, and
// metrics unchanged, when fewer than two rows show an eye or no name is seen.
bool MeasureLayerRows(int metrics[4]);

// The row pitch of eye icons at these y positions: the smallest gap between
// two of them (at least 12 px; an invisible layer between leaves a double
// gap), or 0 when there is none.
int RowPitch(std::vector<int> eyeYs);
