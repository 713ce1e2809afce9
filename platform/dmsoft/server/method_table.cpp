/*
 * Holds the fixed table that ties each method name to its dispatch identifier and argument count,
 * and searches it by either key. Both lookups walk it from the top and return a pointer into the
 * table itself, so a result stays valid while the module is loaded and must not be freed.
 */
#include "method_table.h"

#include <cwchar>

#include "dmsoft_dispids.h"

namespace {

// A method needs a row here to be found by name or by identifier. The order of rows would matter
// only if two shared a key, as the first match wins.
const DmMethod kMethods[] = {
    {L"UseDict", DISPID_DM_USEDICT, 1},
    {L"FindStr", DISPID_DM_FINDSTR, 9},
    {L"KeyPress", DISPID_DM_KEYPRESS, 1},
    {L"KeyDown", DISPID_DM_KEYDOWN, 1},
    {L"KeyUp", DISPID_DM_KEYUP, 1},
    {L"SetShowErrorMsg", DISPID_DM_SETSHOWERRORMSG, 1},
    {L"SetDict", DISPID_DM_SETDICT, 2},
    {L"FindPic", DISPID_DM_FINDPIC, 10},
    {L"FindPicEx", DISPID_DM_FINDPICEX, 8},
    {L"GetCursorPos", DISPID_DM_GETCURSORPOS, 2},
    {L"FindStrFast", DISPID_DM_FINDSTRFAST, 9},
    {L"Ocr", DISPID_DM_OCR, 6},
    {L"FindColor", DISPID_DM_FINDCOLOR, 9},
    {L"GetColor", DISPID_DM_GETCOLOR, 2},
    {L"GetCursorShape", DISPID_DM_GETCURSORSHAPE, 0},
    {L"LeftClick", DISPID_DM_LEFTCLICK, 0},
    {L"LeftDown", DISPID_DM_LEFTDOWN, 0},
    {L"LeftUp", DISPID_DM_LEFTUP, 0},
    {L"RightClick", DISPID_DM_RIGHTCLICK, 0},
    {L"RightDown", DISPID_DM_RIGHTDOWN, 0},
    {L"RightUp", DISPID_DM_RIGHTUP, 0},
    {L"MiddleClick", DISPID_DM_MIDDLECLICK, 0},
    {L"WheelUp", DISPID_DM_WHEELUP, 0},
    {L"WheelDown", DISPID_DM_WHEELDOWN, 0},
    {L"MoveTo", DISPID_DM_MOVETO, 2},
    {L"MoveR", DISPID_DM_MOVER, 2},
    {L"SendString", DISPID_DM_SENDSTRING, 2},
    {L"SendString2", DISPID_DM_SENDSTRING2, 2},
    {L"GetWindowState", DISPID_DM_GETWINDOWSTATE, 2},
    {L"GetClientSize", DISPID_DM_GETCLIENTSIZE, 3},
    {L"SetPath", DISPID_DM_SETPATH, 1},
    {L"GetPath", DISPID_DM_GETPATH, 0},
    {L"Ver", DISPID_DM_VER, 0},
    {L"LeftDoubleClick", DISPID_DM_LEFTDOUBLECLICK, 0},
    {L"GetScreenWidth", DISPID_DM_GETSCREENWIDTH, 0},
    {L"GetScreenHeight", DISPID_DM_GETSCREENHEIGHT, 0},
};

}  // namespace

// The whole name has to match: "findpic" gives the FindPic row and "FINDPICEX" the FindPicEx row,
// while "FindPicE" gives nullptr.
const DmMethod* FindMethodByName(const wchar_t* name)
{
    if (!name) return nullptr;
    for (const DmMethod& m : kMethods)
        if (_wcsicmp(m.name, name) == 0) return &m;
    return nullptr;
}

// An identifier without a row gives nullptr, so callers must check before they read argCount.
const DmMethod* FindMethodById(LONG dispid)
{
    for (const DmMethod& m : kMethods)
        if (m.dispid == dispid) return &m;
    return nullptr;
}

// count is written unchecked and must not be null. It is computed from the array's size, so it
// follows when rows are added or removed.
const DmMethod* AllMethods(size_t* count)
{
    *count = sizeof(kMethods) / sizeof(kMethods[0]);
    return kMethods;
}
