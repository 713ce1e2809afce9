// The base of the guide client's per-user folders.
#pragma once

#include "cstring.h"

// The current user's Documents folder, or "C:\Program Files (x86)" when the
// shell cannot give it. Under it lie "vesk" (the voice packs), "vesk\temp" (the
// unpacked lesson) and "vesk\noob" (the lesson-state snapshot).
CString UserDataBaseFolder();
