#include "shortcut/tip_bubble.h"
void ShowShortcutTipBubble(HWND, int, int, const CString&) {}
void HideShortcutTipBubble() {}
