// The arrow overlay (CJiantouWnd) as the runner's thread asks for it: its
// window belongs to the UI thread, which shows and hides it in the order
// asked. Nothing happens until the main bar has made it.
#pragma once

// The arrow at (x, y): direction 0 points down, 1 up.
void ShowArrowAt(int x, int y, int direction);
void HideArrow();
