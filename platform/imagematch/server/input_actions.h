// Keyboard and mouse input through SendInput, and text sent to a window.
#pragma once

#include <windows.h>

#include <string>

enum class KeyAction { Press, Down, Up };
enum class MouseButton { Left, Right, Middle };
enum class ButtonAction { Click, Down, Up, DoubleClick };

bool SendKey(long virtualKey, KeyAction action);
bool SendMouseButton(MouseButton button, ButtonAction action);
// One notch: up when `up`, else down.
bool SendWheel(bool up);
// Moves the cursor to (x, y) on the screen.
bool MoveCursorTo(long x, long y);
bool MoveCursorBy(long dx, long dy);
// Text as WM_CHAR messages: posted (SendString) or sent, waiting up to a
// second for each (SendString2). False when a character was not delivered;
// the rest is not sent.
bool SendText(HWND window, const std::wstring& text, bool wait);
