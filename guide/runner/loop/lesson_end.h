// The lesson end's files.
#pragma once

#include "cstring.h"

// The after-class slide whose presence offers the slides at the lesson end:
// "<Documents>\vesk\temp\ppt\ppt后\幻灯片2.PNG".
CString AfterClassSlideFile();
// The end message of a lesson whose script gives no step.
extern const char kNoStepsText[];
