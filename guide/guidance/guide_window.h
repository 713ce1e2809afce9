// The guide's own main window as the runner's steps treat it.
#pragma once

// Hides the main guide window ("MainWnd" / "Lumora") while the teacher
// demonstrates, so that it covers nothing the demonstration clicks. Any
// thread; nothing happens when the window does not exist.
void HideGuideWindow();
