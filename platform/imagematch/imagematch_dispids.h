// Dispatch identifiers, class and interface identifiers of the image-matching
// plug-in "Lumora.ImageMatch" (tq.dll), dispatch interface IImageMatch.
//
// The server (platform/imagematch/server) and the client's wrappers include
// this one header, so both sides agree on every number.
//
// How the client calls it: IDispatch::Invoke(dispid, IID_NULL, 0,
// DISPATCH_METHOD, params, &result, ...). Arguments are listed below in the
// order the caller writes them; IDispatch passes rgvarg in reverse order (the
// last argument first). Argument types:
//   long    VT_I4 (anything VariantChangeType can coerce to VT_I4 is taken)
//   double  VT_R8 (likewise coerced)
//   BSTR    VT_BSTR, wide text converted from the ANSI code page (GBK)
//   out     VT_BYREF|VT_VARIANT pointing at the caller's VARIANT; the server
//           stores a VT_I4 in it. The caller need not initialise it. When the
//           method finds nothing it leaves out-variants unchanged except where
//           noted ("-1 in both" for FindPic/FindStr/FindColor).
// Result: long -> VT_I4, BSTR -> VT_BSTR (never null: "" when empty).
//
// Not found is always -1 (searches), "" (texts) or 0 (flags). Bad input
// (missing files, malformed colours, inverted rectangles, similarity outside
// (0, 1], unknown dictionary) gives that same "not found" result and no error
// status, and so does a search that spends its whole work budget (about a
// second). A wrong argument count gives DISP_E_BADPARAMCOUNT and an argument
// that cannot be coerced DISP_E_TYPEMISMATCH. A failure inside (out of
// memory, the screen cannot be read) gives DISP_E_EXCEPTION with the reason
// in the EXCEPINFO (bstrDescription; scode E_OUTOFMEMORY, E_FAIL or
// E_UNEXPECTED). Files that cannot be used and failures are written to the
// debugger output and, while SetShowErrorMsg's flag is on, shown in a message
// box (error_report.h).
//
// Registration in tests: `wine regsvr32 /s <build>/bin/tq.dll` (or call
// RegisterImageMatchForTests() of imagematch_test_support.h, which loads the
// DLL beside the test program and calls its DllRegisterServer). The product
// runs the system's regsvr32 on the tq.dll beside its program.
#pragma once

#include <windows.h>

// {D0CDF802-F251-4362-897E-4132A13F60BD}: our own class identifier.
#define IMAGEMATCH_CLSID_TEXT "{D0CDF802-F251-4362-897E-4132A13F60BD}"
// {D5ED8B83-6D3D-4699-BFEA-6C3566F087CE}: dispatch interface IImageMatch.
#define IMAGEMATCH_IID_TEXT "{D5ED8B83-6D3D-4699-BFEA-6C3566F087CE}"
#define IMAGEMATCH_PROGID "Lumora.ImageMatch"

static const GUID CLSID_ImageMatch = {0xd0cdf802, 0xf251, 0x4362,
                                      {0x89, 0x7e, 0x41, 0x32, 0xa1, 0x3f, 0x60, 0xbd}};
static const GUID IID_IImageMatch = {0xd5ed8b83, 0x6d3d, 0x4699,
                                     {0xbf, 0xea, 0x6c, 0x35, 0x66, 0xf0, 0x87, 0xce}};

enum ImageMatchDispId : LONG {
    // UseDict(long index) -> long: 1 when a dictionary is loaded under index
    // (0..9) and is now the current one, else 0 (the current one is kept).
    DISPID_IMAGEMATCH_USEDICT = 6,
    // FindStr(long x1, long y1, long x2, long y2, BSTR text, BSTR colour,
    //         double similarity, out x, out y) -> long
    // text: one or more texts joined by "|"; colour: "rrggbb-ddeedd" pairs
    // (colour-deviation) joined by "|". Result: index of the text found, or -1
    // (x, y = -1). x, y: top-left of the match.
    DISPID_IMAGEMATCH_FINDSTR = 8,
    // KeyPress(long vk) -> long, KeyDown(long vk) -> long, KeyUp(long vk) -> long
    // Press and release / press / release one virtual key. 1 sent, 0 failed.
    DISPID_IMAGEMATCH_KEYPRESS = 27,
    DISPID_IMAGEMATCH_KEYDOWN = 28,
    DISPID_IMAGEMATCH_KEYUP = 29,
    // SetShowErrorMsg(long show) -> long: 1. 0 stops the object from showing
    // its errors in message boxes, anything else shows them again (a new
    // object shows them). A box never blocks a call: it runs on a thread of
    // its own, one at a time, each text once per process.
    DISPID_IMAGEMATCH_SETSHOWERRORMSG = 71,
    // SetDict(long index, BSTR file) -> long: loads the dictionary file (our
    // text format, see README.md) under index 0..9; relative names resolve
    // against SetPath's folder, then the current folder. 1 loaded, 0 failed
    // (the slot is left as it was).
    DISPID_IMAGEMATCH_SETDICT = 108,
    // FindPic(long x1, long y1, long x2, long y2, BSTR pictures, BSTR delta,
    //         double similarity, long direction, out x, out y) -> long
    // pictures: BMP paths joined by "|" (blanks around "|" allowed); delta:
    // "rrggbb" tolerance per channel; similarity in (0, 1]; direction 0 =
    // rows top to bottom, each left to right. Result: index of the first
    // picture of the list found, or -1 (x, y = -1). x, y: top-left corner.
    DISPID_IMAGEMATCH_FINDPIC = 109,
    // FindPicEx(long x1, long y1, long x2, long y2, BSTR pictures, BSTR delta,
    //           double similarity, long direction) -> BSTR
    // Every match as "index,x,y", joined by "|"; "" when none.
    DISPID_IMAGEMATCH_FINDPICEX = 110,
    // GetCursorPos(out x, out y) -> long: 1, x and y the cursor position.
    DISPID_IMAGEMATCH_GETCURSORPOS = 161,
    // FindStrFast(...) -> long: same arguments and result as FindStr.
    DISPID_IMAGEMATCH_FINDSTRFAST = 192,

    // Ocr(long x1, long y1, long x2, long y2, BSTR colour, double similarity)
    //   -> BSTR: the text recognised with the current dictionary, "" if none.
    DISPID_IMAGEMATCH_OCR = 201,
    // FindColor(long x1, long y1, long x2, long y2, BSTR colour,
    //           double similarity, long direction, out x, out y) -> long
    // colour: "rrggbb" or "rrggbb-ddeedd", several joined by "|". Result 1
    // found (x, y = the pixel), 0 not found (x, y = -1).
    DISPID_IMAGEMATCH_FINDCOLOR = 202,
    // GetColor(long x, long y) -> BSTR: "rrggbb" lower-case; "" off screen.
    DISPID_IMAGEMATCH_GETCOLOR = 203,
    // GetCursorShape() -> BSTR: eight lower-case hexadecimal digits naming the
    // current cursor's image (a hash, mapped through the shape table; see
    // README.md). "" when there is no cursor.
    DISPID_IMAGEMATCH_GETCURSORSHAPE = 204,
    // LeftClick() LeftDown() LeftUp() RightClick() RightDown() RightUp()
    // MiddleClick() WheelUp() WheelDown() -> long: 1 sent, 0 failed. At the
    // cursor.
    DISPID_IMAGEMATCH_LEFTCLICK = 205,
    DISPID_IMAGEMATCH_LEFTDOWN = 206,
    DISPID_IMAGEMATCH_LEFTUP = 207,
    DISPID_IMAGEMATCH_RIGHTCLICK = 208,
    DISPID_IMAGEMATCH_RIGHTDOWN = 209,
    DISPID_IMAGEMATCH_RIGHTUP = 210,
    DISPID_IMAGEMATCH_MIDDLECLICK = 211,
    DISPID_IMAGEMATCH_WHEELUP = 212,
    DISPID_IMAGEMATCH_WHEELDOWN = 213,
    // MoveTo(long x, long y) -> long, MoveR(long dx, long dy) -> long: 1.
    DISPID_IMAGEMATCH_MOVETO = 214,
    DISPID_IMAGEMATCH_MOVER = 215,
    // SendString(long hwnd, BSTR text) -> long, SendString2(long hwnd, BSTR
    // text) -> long: 1 when every character was delivered, 0 when hwnd is not
    // a window or a character could not be posted (SendString) or was not
    // taken within a second (SendString2, which then stops). SendString posts
    // WM_CHAR per character (an ANSI window gets a GBK double-byte character
    // as two WM_CHARs, lead byte first); SendString2 sends them and waits for
    // each.
    DISPID_IMAGEMATCH_SENDSTRING = 216,
    DISPID_IMAGEMATCH_SENDSTRING2 = 217,
    // GetWindowState(long hwnd, long flag) -> long: 1 when the state holds,
    // else 0. flag 0 exists, 1 active (foreground), 2 visible, 3 minimised,
    // 4 maximised, 5 topmost, 6 not responding, 7 enabled.
    DISPID_IMAGEMATCH_GETWINDOWSTATE = 218,
    // GetClientSize(long hwnd, out width, out height) -> long: 1, or 0 when
    // hwnd is not a window.
    DISPID_IMAGEMATCH_GETCLIENTSIZE = 219,
    // SetPath(BSTR folder) -> long: 1 when the folder exists (relative picture
    // and dictionary names then resolve against it), else 0 (kept as it was).
    DISPID_IMAGEMATCH_SETPATH = 220,
    // GetPath() -> BSTR: the folder set by SetPath ("" when none).
    DISPID_IMAGEMATCH_GETPATH = 221,
    // Ver() -> BSTR: the server's version text.
    DISPID_IMAGEMATCH_VER = 222,
    // LeftDoubleClick() -> long: two left clicks. 1 sent.
    DISPID_IMAGEMATCH_LEFTDOUBLECLICK = 223,
    // GetScreenWidth() -> long, GetScreenHeight() -> long.
    DISPID_IMAGEMATCH_GETSCREENWIDTH = 224,
    DISPID_IMAGEMATCH_GETSCREENHEIGHT = 225,
};
