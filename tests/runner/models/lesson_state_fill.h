// One lesson state, every saved value carrying a tag, for the kill loops:
// the saver program fills it before it saves, the test reads back which
// tag each restored part carries.
#pragma once

#include "cstring.h"

// The document model, the picture list, the tab positions, the course path,
// the step and the globals of [Before], each marked with the tag; the model
// is large enough that its save takes a while.
void FillTaggedLessonState(const CString& tag);
// The tag every restored part (and the saved course) carries; empty when the parts carry different
// tags or a part carries none.
CString TagOfRestoredLessonState();
