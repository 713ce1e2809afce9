// The display scale that the learner's Windows applies, in percent.
#pragma once

#include <windows.h>

// Reads the DWORD "AppliedDPI" of HKCU "Control Panel\Desktop\WindowMetrics"
// and stores it times 1.041666 in g_DisplayScalePercent (96 gives about 100).
// An unreadable or zero value keeps the scale it had (100.0 at start), since
// a scale of 0 would put every scaled coordinate at 0. Returns the scale.
double GetAppliedDpi();

// The scale for a DPI value; 0 (unusable) for a DPI of 0.
double DisplayScaleForDpi(DWORD dpi);
