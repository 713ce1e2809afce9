/*
 * One constant array ties each method name to its identifier and argument count. GetIDsOfNames
 * searches it by name and Invoke by identifier, and Invoke refuses a call whose argument count
 * differs from the entry. The pointers handed out lead into the array itself, so they stay valid
 * while the DLL is loaded and must not be freed.
 */
#include "method_table.h"

#include <cwchar>

#include "imagematch_dispids.h"

namespace {

// Counts include out arguments: FindStr has 9, namely four coordinates, two texts, the similarity
// and the x and y found. An entry must agree with its case in ImageMatchObject::Call; a case
// without an entry is never reached. If two entries shared a name or identifier, the first would
// win.
const ImageMatchMethod kMethods[] = {
    {L"UseDict", DISPID_IMAGEMATCH_USEDICT, 1},
    {L"FindStr", DISPID_IMAGEMATCH_FINDSTR, 9},
    {L"KeyPress", DISPID_IMAGEMATCH_KEYPRESS, 1},
    {L"KeyDown", DISPID_IMAGEMATCH_KEYDOWN, 1},
    {L"KeyUp", DISPID_IMAGEMATCH_KEYUP, 1},
    {L"SetShowErrorMsg", DISPID_IMAGEMATCH_SETSHOWERRORMSG, 1},
    {L"SetDict", DISPID_IMAGEMATCH_SETDICT, 2},
    {L"FindPic", DISPID_IMAGEMATCH_FINDPIC, 10},
    {L"FindPicEx", DISPID_IMAGEMATCH_FINDPICEX, 8},
    {L"GetCursorPos", DISPID_IMAGEMATCH_GETCURSORPOS, 2},
    {L"FindStrFast", DISPID_IMAGEMATCH_FINDSTRFAST, 9},
    {L"Ocr", DISPID_IMAGEMATCH_OCR, 6},
    {L"FindColor", DISPID_IMAGEMATCH_FINDCOLOR, 9},
    {L"GetColor", DISPID_IMAGEMATCH_GETCOLOR, 2},
    {L"GetCursorShape", DISPID_IMAGEMATCH_GETCURSORSHAPE, 0},
    {L"LeftClick", DISPID_IMAGEMATCH_LEFTCLICK, 0},
    {L"LeftDown", DISPID_IMAGEMATCH_LEFTDOWN, 0},
    {L"LeftUp", DISPID_IMAGEMATCH_LEFTUP, 0},
    {L"RightClick", DISPID_IMAGEMATCH_RIGHTCLICK, 0},
    {L"RightDown", DISPID_IMAGEMATCH_RIGHTDOWN, 0},
    {L"RightUp", DISPID_IMAGEMATCH_RIGHTUP, 0},
    {L"MiddleClick", DISPID_IMAGEMATCH_MIDDLECLICK, 0},
    {L"WheelUp", DISPID_IMAGEMATCH_WHEELUP, 0},
    {L"WheelDown", DISPID_IMAGEMATCH_WHEELDOWN, 0},
    {L"MoveTo", DISPID_IMAGEMATCH_MOVETO, 2},
    {L"MoveR", DISPID_IMAGEMATCH_MOVER, 2},
    {L"SendString", DISPID_IMAGEMATCH_SENDSTRING, 2},
    {L"SendString2", DISPID_IMAGEMATCH_SENDSTRING2, 2},
    {L"GetWindowState", DISPID_IMAGEMATCH_GETWINDOWSTATE, 2},
    {L"GetClientSize", DISPID_IMAGEMATCH_GETCLIENTSIZE, 3},
    {L"SetPath", DISPID_IMAGEMATCH_SETPATH, 1},
    {L"GetPath", DISPID_IMAGEMATCH_GETPATH, 0},
    {L"Ver", DISPID_IMAGEMATCH_VER, 0},
    {L"LeftDoubleClick", DISPID_IMAGEMATCH_LEFTDOUBLECLICK, 0},
    {L"GetScreenWidth", DISPID_IMAGEMATCH_GETSCREENWIDTH, 0},
    {L"GetScreenHeight", DISPID_IMAGEMATCH_GETSCREENHEIGHT, 0},
};

}  // namespace

const ImageMatchMethod* FindMethodByName(const wchar_t* name)
{
    // A null name counts as unknown, so GetIDsOfNames can pass names[0] on unchecked.
    if (!name) return nullptr;
    for (const ImageMatchMethod& m : kMethods)
        if (_wcsicmp(m.name, name) == 0) return &m;
    return nullptr;
}

// Gives Invoke the expected argument count, and the method name it passes to GuardedCall.
const ImageMatchMethod* FindMethodById(LONG dispid)
{
    for (const ImageMatchMethod& m : kMethods)
        if (m.dispid == dispid) return &m;
    return nullptr;
}

// The count comes from the size of the array and so follows added entries; the caller must supply
// a variable for it.
const ImageMatchMethod* AllMethods(size_t* count)
{
    *count = sizeof(kMethods) / sizeof(kMethods[0]);
    return kMethods;
}
