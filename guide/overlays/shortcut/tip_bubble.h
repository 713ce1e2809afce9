// The tip bubble above the keyboard-shortcut hint.
#pragma once

#include <windows.h>

#include "cstring.h"

// Places the tip bubble (the one CTipWnd) at the screen point with the text
// (48 bytes a line, 330 x 114), creating it with the parent when needed, and
// shows it. UI thread.
void ShowShortcutTipBubble(HWND parent, int x, int y, const CString& text);
// Hides the tip bubble when it exists.
void HideShortcutTipBubble();
