/*
 * Looks the window up anew on every call, keeping no handle.
 */
#include "guide_window.h"

#include "focus.h"
#include "overlay_access.h"

void HideGuideWindow() { HideWnd(FindGuideMainWindow()); }
