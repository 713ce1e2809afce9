// The check of a brush-value step: the value boxes ("Edit" children) of
// Photoshop's brush panel are read and compared with the values the step
// asks for, one pair "name|value" per setting (大小, 硬度, 间距, 角度, 圆度).
// A box belongs to a setting by the band its top lies in.
#pragma once

#include <windows.h>

#include <atomic>

#include "geometry.h"
#include "shared_value.h"

// The brush panel's screen rectangle, found by the step before it checks.
extern SharedValue<CRect> g_BrushPanelRect;
// The state of one step's check: pairs seen matching so far, a flag per pair
// (a pair counts once, even when its box changes again), and 1 once all
// matched. The step resets them at its start.
extern std::atomic<int> g_BoxMatchCount;
extern std::atomic<int> g_BoxPairMatched[5];
extern std::atomic<int> g_BoxAllMatched;

// Clears the state above for a new step.
void ResetBrushBoxCheck();

// 1 when the box's top (relative to the panel's top) lies strictly inside
// the setting's band: 大小 0-30, 硬度 50-80, 间距 100-130, 角度 150-170,
// 圆度 180-220; 0 for other names.
int IsBrushSettingBox(const char* setting, const RECT& boxInPanel);

// The enumeration callback (EnumChildWindows over the panel's window);
// lParam points at the step record "<action>,name|value,..." (1 to 5 pairs).
// For an "Edit" child it reads the text and tests every pair: a match is a
// box in the pair's band whose leading number differs from the value by less
// than 5 (equal with the tool 55 and one or two pairs). With one pair the
// first match completes the check, with more each pair counts once and the
// check completes when all have. Completion clears g_KeepTipOnClick, hides
// the step bubble and sets g_BoxAllMatched. Always TRUE.
BOOL CALLBACK CheckBrushValueBoxes(HWND child, LPARAM lParam);
