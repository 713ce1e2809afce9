/*
 * Turns each function's parameters into a PluginCall chain in the order the plug-in takes them,
 * with the fallback that stands for failure in that function. Functions with out positions reset
 * them before the call. Input functions also keep the program's record of its own input: mouse
 * buttons and the wheel go after the cursor is put in place and the event noted, while keys and
 * relative moves are noted after the call. The one value kept between calls is the dictionary
 * index, which UseDict sets.
 */
#include "plugin_wrappers.h"

#include <atomic>

#include "demo_takeover.h"

#include "imagematch_dispids.h"
#include "plugin_call.h"
#include "simulated_input.h"

namespace {

// Gives an out variant a readable value before the call, because a failed call may never write it.
// PluginCoord reads this -1 back as -1: its low 16 bits are 0xFFFF, which sign-extend to -1. A
// null pointer is passed over.
void SetNotFound(VARIANT* v)
{
    if (!v) return;
    // The caller's variant may be uninitialised: overwrite, never clear.
    v->vt = VT_I4;
    v->lVal = -1;
}

// Window handles carry 32 significant bits even in a 64-bit process, so the narrowing to long
// loses nothing.
long WindowArg(HWND wnd) { return (long)(LONG_PTR)wnd; }

// The plug-in presses where the cursor is: it is put where our last move
// left it first, in case Wine took it back to an older place.
long ButtonCall(UINT msg, DISPID id, const char* name)
{
    CursorToPressPlace();
    // Must stay between placing the cursor and the call, so that the note is there when the mouse
    // hook sees the event.
    NoteOwnButton(msg);
    return PluginCall(id, name).RunLong(0);
}

}  // namespace

long FindPic(long x1, long y1, long x2, long y2, const char* pictures, const char* delta,
             double similarity, long direction, VARIANT* x, VARIANT* y)
{
    SetNotFound(x);
    SetNotFound(y);
    // The fallback is -1 because 0 is a real answer here, the first picture of the list.
    return PluginCall(DISPID_IMAGEMATCH_FINDPIC, "FindPic")
        .Int(x1).Int(y1).Int(x2).Int(y2).Text(pictures).Text(delta).Real(similarity)
        .Int(direction).Out(x).Out(y)
        .RunLong(-1);
}

CString FindPicEx(long x1, long y1, long x2, long y2, const char* pictures, const char* delta,
                  double similarity, long direction)
{
    // A failed call and a search without matches both give "", so callers cannot tell them apart
    // from the result.
    return PluginCall(DISPID_IMAGEMATCH_FINDPICEX, "FindPicEx")
        .Int(x1).Int(y1).Int(x2).Int(y2).Text(pictures).Text(delta).Real(similarity)
        .Int(direction)
        .RunText();
}

long FindStr(long x1, long y1, long x2, long y2, const char* text, const char* colour,
             double similarity, VARIANT* x, VARIANT* y)
{
    SetNotFound(x);
    SetNotFound(y);
    // As in FindPic, 0 means the first text was found, so failure has to be -1.
    return PluginCall(DISPID_IMAGEMATCH_FINDSTR, "FindStr")
        .Int(x1).Int(y1).Int(x2).Int(y2).Text(text).Text(colour).Real(similarity).Out(x).Out(y)
        .RunLong(-1);
}

long FindStrFast(long x1, long y1, long x2, long y2, const char* text, const char* colour,
                 double similarity, VARIANT* x, VARIANT* y)
{
    SetNotFound(x);
    SetNotFound(y);
    // Takes the same arguments in the same order as FindStr, so a caller can swap one for the
    // other.
    return PluginCall(DISPID_IMAGEMATCH_FINDSTRFAST, "FindStrFast")
        .Int(x1).Int(y1).Int(x2).Int(y2).Text(text).Text(colour).Real(similarity).Out(x).Out(y)
        .RunLong(-1);
}

CString Ocr(long x1, long y1, long x2, long y2, const char* colour, double similarity)
{
    return PluginCall(DISPID_IMAGEMATCH_OCR, "Ocr")
        .Int(x1).Int(y1).Int(x2).Int(y2).Text(colour).Real(similarity)
        .RunText();
}

long FindColor(long x1, long y1, long x2, long y2, const char* colour, double similarity,
               long direction, VARIANT* x, VARIANT* y)
{
    SetNotFound(x);
    SetNotFound(y);
    // Here the result is a yes or no, so failure falls back to 0, not to -1 as in the picture and
    // text searches.
    return PluginCall(DISPID_IMAGEMATCH_FINDCOLOR, "FindColor")
        .Int(x1).Int(y1).Int(x2).Int(y2).Text(colour).Real(similarity).Int(direction)
        .Out(x).Out(y)
        .RunLong(0);
}

CString GetColor(long x, long y)
{
    return PluginCall(DISPID_IMAGEMATCH_GETCOLOR, "GetColor").Int(x).Int(y).RunText();
}

long GetCursorPos(VARIANT* x, VARIANT* y)
{
    SetNotFound(x);
    SetNotFound(y);
    // On failure the result is 0 and both positions keep the -1 set above.
    return PluginCall(DISPID_IMAGEMATCH_GETCURSORPOS, "GetCursorPos").Out(x).Out(y).RunLong(0);
}

CString GetCursorShape()
{
    return PluginCall(DISPID_IMAGEMATCH_GETCURSORSHAPE, "GetCursorShape").RunText();
}

// A finished key press or click of a demonstration is noted as the step's
// work, so that a takeover knows whether there is something to rewind. Our
// buttons are noted as ours before they go: the mouse hook may see them
// before the plug-in answers.
long KeyPress(long vk)
{
    long result = PluginCall(DISPID_IMAGEMATCH_KEYPRESS, "KeyPress").Int(vk).RunLong(0);
    // Noted whatever the result, so a call that failed also counts as the step's work.
    NoteDemonstrationInput();
    return result;
}
long KeyDown(long vk)
{
    long result = PluginCall(DISPID_IMAGEMATCH_KEYDOWN, "KeyDown").Int(vk).RunLong(0);
    // Records the key as held until KeyUp notes its release. The demonstration note is left to
    // KeyUp, when the press is finished.
    NoteOwnKey(vk, true);
    return result;
}
long KeyUp(long vk)
{
    long result = PluginCall(DISPID_IMAGEMATCH_KEYUP, "KeyUp").Int(vk).RunLong(0);
    NoteOwnKey(vk, false);
    NoteDemonstrationInput();
    return result;
}

long LeftClick()
{
    CursorToPressPlace();
    // One plug-in call both presses and releases, so both events are noted before it.
    NoteOwnButton(WM_LBUTTONDOWN);
    NoteOwnButton(WM_LBUTTONUP);
    long result = PluginCall(DISPID_IMAGEMATCH_LEFTCLICK, "LeftClick").RunLong(0);
    NoteDemonstrationInput();
    return result;
}
long LeftDown()
{
    long result = ButtonCall(WM_LBUTTONDOWN, DISPID_IMAGEMATCH_LEFTDOWN, "LeftDown");
    NoteDemonstrationInput();  // the drag it starts is the step's work
    return result;
}
long LeftUp()
{
    long result = ButtonCall(WM_LBUTTONUP, DISPID_IMAGEMATCH_LEFTUP, "LeftUp");
    // Follows the call, so the button is recorded as up only after the plug-in has been asked to
    // release it.
    NoteOwnLeftButton(false);
    NoteDemonstrationInput();
    return result;
}
long RightDown() { return ButtonCall(WM_RBUTTONDOWN, DISPID_IMAGEMATCH_RIGHTDOWN, "RightDown"); }
long RightUp() { return ButtonCall(WM_RBUTTONUP, DISPID_IMAGEMATCH_RIGHTUP, "RightUp"); }
// Both directions note the same WM_MOUSEWHEEL, as the message identifier does not tell them apart;
// the dispatch identifier does.
long WheelUp() { return ButtonCall(WM_MOUSEWHEEL, DISPID_IMAGEMATCH_WHEELUP, "WheelUp"); }
long WheelDown() { return ButtonCall(WM_MOUSEWHEEL, DISPID_IMAGEMATCH_WHEELDOWN, "WheelDown"); }

long MoveR(long dx, long dy)
{
    long result = PluginCall(DISPID_IMAGEMATCH_MOVER, "MoveR").Int(dx).Int(dy).RunLong(0);
    // Noted after the plug-in returns, unlike the buttons, which are noted before the call.
    NoteOwnMove();
    return result;
}

long SendString(HWND wnd, const char* text)
{
    return PluginCall(DISPID_IMAGEMATCH_SENDSTRING, "SendString").Int(WindowArg(wnd)).Text(text).RunLong(0);
}

long SendString2(HWND wnd, const char* text)
{
    return PluginCall(DISPID_IMAGEMATCH_SENDSTRING2, "SendString2").Int(WindowArg(wnd)).Text(text).RunLong(0);
}

long GetWindowState(HWND wnd, long flag)
{
    return PluginCall(DISPID_IMAGEMATCH_GETWINDOWSTATE, "GetWindowState").Int(WindowArg(wnd)).Int(flag)
        .RunLong(0);
}

long GetClientSize(HWND wnd, VARIANT* width, VARIANT* height)
{
    // A failed call leaves both sizes at -1, which cannot be mistaken for an empty client area of
    // 0.
    SetNotFound(width);
    SetNotFound(height);
    return PluginCall(DISPID_IMAGEMATCH_GETCLIENTSIZE, "GetClientSize").Int(WindowArg(wnd)).Out(width)
        .Out(height).RunLong(0);
}

long SetDict(long index, const char* file)
{
    return PluginCall(DISPID_IMAGEMATCH_SETDICT, "SetDict").Int(index).Text(file).RunLong(0);
}

namespace {
// Atomic because DictionaryInUse may be read on another thread than the one that calls UseDict.
std::atomic<long> g_DictionaryInUse{-1};
}

long UseDict(long index)
{
    const long done = PluginCall(DISPID_IMAGEMATCH_USEDICT, "UseDict").Int(index).RunLong(0);
    // Only an answer of 1 changes the index: if UseDict(2) succeeds and UseDict(5) then gives 0,
    // DictionaryInUse still returns 2.
    if (done == 1) g_DictionaryInUse = index;
    return done;
}

long DictionaryInUse() { return g_DictionaryInUse; }

long SetShowErrorMsg(long show)
{
    return PluginCall(DISPID_IMAGEMATCH_SETSHOWERRORMSG, "SetShowErrorMsg").Int(show).RunLong(0);
}

long SetPath(const char* folder)
{
    return PluginCall(DISPID_IMAGEMATCH_SETPATH, "SetPath").Text(folder).RunLong(0);
}
