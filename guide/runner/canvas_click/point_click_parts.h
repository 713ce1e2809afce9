// What the point-click handlers share: the recorded point of a step, the
// bubble at a point the handler chose, the after tips of their forms, and the
// waits on a highlight without a redo test.
#pragma once

#include <windows.h>

#include "cstring.h"
#include "idioms/step_idioms.h"

// Fields fieldX and fieldY of step record `number` as a point (decimal, a
// leading minus allowed). false, logged with the record's key and `what`,
// when either is missing or no number.
bool ReadRecordedPoint(int number, int fieldX, int fieldY, const char* what, POINT& out);

// The during tip of step `number` (its field 7) with the bubble at `at`
// whatever its position code, by ShowLineTip, or by ShowLineTipType4 with an
// empty title (type4), kept clear of `target` where one is given. false when
// the step has none.
bool PlayDuringTipAt(int number, POINT at, bool type4 = false, const RECT& target = RECT{});

// The step bubble at `at` with the text and title, the phrases spoken one
// right after the other.
void PromptAt(POINT at, const CString& text, const CString& title, std::initializer_list<CString> phrases);

// The after tip with the finish bar and placement table B; `wait`: the
// guided learner closes the bubble (no redo test) before it is hidden,
// otherwise it is hidden right after the voice.
AfterTipForm FinishBarAfterTip(bool wait);

// Polls every 100 ms while the window is shown (as last asked), until the
// lesson's stop; no redo test.
void WaitWhileShown(HWND window);

// The demonstration's keys around a click: pressed in order with 300 ms
// after each, the click, 300 ms, released in reverse order 300 ms apart.
// false when the learner took it over (the hand-over let go of the keys;
// nothing more is sent).
bool DemoClickHoldingKeys(const int (&keys)[3]);
