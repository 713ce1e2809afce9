// Thin wrappers over the image-matching plug-in's methods, one per method,
// each one dispatch call on g_ImagePlugin by dispatch identifier. Texts are in
// the ANSI code page (GBK) and reach the plug-in as wide text.
//
// A call that fails (the plug-in is missing, or the dispatch call reports an
// error) never raises: searches give -1, texts "", other calls 0, and the
// failure is written to the log once per method. The searches set their out
// positions to -1 before each call, so a miss never leaves old coordinates.
//
// Coordinates are screen pixels. Out positions are variants that hold 32-bit
// integers; callers read them as signed 16-bit numbers (PluginCoord).
#pragma once

#include <windows.h>
#include <oaidl.h>

#include "cstring.h"

// The low 16 bits of an out variant's integer, sign-extended.
inline int PluginCoord(const VARIANT& v) { return (short)(v.lVal & 0xFFFF); }

// Picture search: the first picture of the "|"-joined list found in the
// rectangle. delta: "rrggbb" tolerance; direction 0 scans rows top to bottom.
// Result: the picture's index in the list, or -1. x, y: its top-left corner.
long FindPic(long x1, long y1, long x2, long y2, const char* pictures, const char* delta,
             double similarity, long direction, VARIANT* x, VARIANT* y);
// Every match as "index,x,y" joined by "|"; "" when none.
CString FindPicEx(long x1, long y1, long x2, long y2, const char* pictures, const char* delta,
                  double similarity, long direction);

// The editor's light label text on its dark panels, as the text searches take it.
const char kPanelText[] = "c5c5c5-505050";

// Text search with the current dictionary; colour such as "c5c5c5-505050".
// Result: the index of the text found, or -1. x, y: the match's top-left.
long FindStr(long x1, long y1, long x2, long y2, const char* text, const char* colour,
             double similarity, VARIANT* x, VARIANT* y);
long FindStrFast(long x1, long y1, long x2, long y2, const char* text, const char* colour,
                 double similarity, VARIANT* x, VARIANT* y);
// The text recognised in the rectangle with the current dictionary ("" if none).
CString Ocr(long x1, long y1, long x2, long y2, const char* colour, double similarity);

// The first pixel of the colour in the rectangle: 1 found, 0 not (x, y = -1).
long FindColor(long x1, long y1, long x2, long y2, const char* colour, double similarity,
               long direction, VARIANT* x, VARIANT* y);
// The screen pixel's colour as "rrggbb", lower case; "" on failure.
CString GetColor(long x, long y);

// The cursor position as the plug-in reports it (not the Win32 call, which
// keeps its own signature beside this one). Out values are -1 on failure.
long GetCursorPos(VARIANT* x, VARIANT* y);
// The plug-in's signature of the current cursor shape: eight hex digits.
CString GetCursorShape();
// That signature while the pointer is busy in one of the editor's dialogs.
const char kDialogBusyCursor[] = "4056da97";

// Keys by virtual-key code: press and release, press, release.
long KeyPress(long vk);
long KeyDown(long vk);
long KeyUp(long vk);

// Mouse at the cursor.
long LeftClick();
long LeftDown();
long LeftUp();
long RightDown();
long RightUp();
long WheelUp();
long WheelDown();
long MoveR(long dx, long dy);

// Text to a window as typed characters.
long SendString(HWND wnd, const char* text);
long SendString2(HWND wnd, const char* text);

// 1 while the window's state holds (flag 2: visible), else 0.
long GetWindowState(HWND wnd, long flag);
// The window's client size through the plug-in; 0 on failure (w, h = -1).
long GetClientSize(HWND wnd, VARIANT* width, VARIANT* height);

// Recognition dictionaries and the plug-in's own settings.
long SetDict(long index, const char* file);
long UseDict(long index);
// The index the last successful UseDict made current; -1 before any.
long DictionaryInUse();
long SetShowErrorMsg(long show);
long SetPath(const char* folder);
