// The novice lessons of the outside novice program, by the tool they teach.
#pragma once

#include "cstring.h"

// Looks for a tool of the novice lesson table named anywhere in the
// instruction text. 1 when one is named: g_NoobLesson holds that tool's lesson
// reference ("35/1011/30/1017#第05课：移动工具"). 0 otherwise, g_NoobLesson
// unchanged. The step bubble asks this for every text it shows.
int NoviceLessonFor(CString text);
