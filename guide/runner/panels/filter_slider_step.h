// Type "LB_MOVE_DI": one slider of a filter in the filter gallery set to a
// number, read back from the value box beside it.
//
//   LB_MOVE_DI,<filter>,<value>,,<position key>
//
//   record refused (no filter, a value that is no whole number from 0 to
//   9999, a key that is no number or puts the box off the screen): logged,
//   common tail
//   a later step of the same run on the same slider (key within 20): this
//   one is left to it, next step
//   the value box: the window under (dialog right - 67, DPI offset - key - 20)
//   of the dialog in front; the slider named by the filter and the box's top
//     ├─ no edit box there, or one showing a word: logged, common tail
//     └─ frame, bubble, voice; guided, the box read every 300 ms until its
//        number is the value with the button up; a demonstration types it
#pragma once

#include "cstring.h"
#include "loop/runner_states.h"

// The pixels the gallery's boxes move down at a display scale in percent:
// (scale - 100) x 0.4 truncated, the scale first taken to its whole percent
// (AppliedDPI x 1.041666 lies just below 125 at 120 DPI): 0, 10 and 20 at
// 96, 120 and 144 DPI.
int FilterDpiOffset(double scalePercent);

// The slider of the filter whose band holds the box's top (minus the DPI
// offset), both bounds excluded; "" for a top outside all bands or a filter
// the gallery table does not list.
CString FilterSliderName(const CString& filter, int boxTop);

// Whether a later step of the run takes this one's place: the steps after
// step `number` (1-based) of type "LB_MOVE_DI" on the same filter, up to the
// first of another type or filter or the lesson's end (stepCount), one of
// them with a position key less than 20 from this step's.
bool LaterSliderStepTakesOver(int number, int stepCount);

// The handler.
RunnerState RunFilterSliderStep(LessonRunner& runner);
