// The lesson end's files.
#pragma once

#include "cstring.h"
#include "runner_states.h"

// The after-class slide whose presence offers the slides at the lesson end:
// "<Documents>\vesk\temp\ppt\ppt后\幻灯片2.PNG".
CString AfterClassSlideFile();
// The end of a lesson of which nothing ran (its script gives no step, or the
// runner cannot search the screen): logged with why, the learner told text;
// no progress report, closing tip or slides; the bar back in its idle form,
// since there is nothing to play again; the lesson state reset as at every
// end. Finished.
RunnerState EndUntakenLesson(const char* why, const char* text);
// Its messages: the script gives no step; the image-matching plug-in is
// missing.
extern const char kNoStepsText[];
extern const char kNoImagePluginText[];
