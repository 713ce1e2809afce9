// Messages to the teacher-picture windows. The comparison window's picture
// messages come from the editor's dialog watcher, the mouse hook (and its
// delayed workers) and the layer-style picture window; wParam and lParam are
// 0 unless said otherwise, and each handler returns 1.
#pragma once

#include <windows.h>

#include "window_messages.h"

// Editor windows the teacher windows look for.
const char kEditorDialogClass[] = "PSFloatC";
const char kLayerStyleTitle[] = "图层样式";
// The comparison window, found by the others by this title (dialog class "#32770").
const char kShadowWndTitle[] = "ShadowWnd";
