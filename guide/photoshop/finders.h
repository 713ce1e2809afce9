// Picture and text finders over Photoshop's screen, built on the plug-in.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <vector>

#include "cstring.h"

// The pictures of that name in the program's findpic folder
// (<g_AppDir>\findpic\<name>), joined by "|" as the searches take them.
CString AppFindpicList(std::initializer_list<const char*> names);
// The same for template names without their ".bmp" ("10", "图层\\12").
CString AppFindpicBmpList(const std::vector<CString>& names);

// The height in pixels of the picture at index of such a list (blanks around
// the '|' allowed); 0 when it cannot be read.
int ListPictureHeight(const CString& list, int index);

// Searches the rectangle for one picture (tolerance "000000", similarity 1.0,
// direction 0). Returns the plug-in's result: 0 when found, -1 when not. On a
// find x and y get the top-left corner as decimal text; otherwise they are
// left as they were.
int FindPicXY(int x1, int y1, int x2, int y2, const char* picture, CString& x, CString& y);

// 1 when Photoshop shows at most maxOpen document tabs, judged by the tabs'
// close buttons in the band y 0..120 of the screen; 0 when it shows more.
int AtMostOpenDocuments(int maxOpen);

// The number of document tabs, counted as close buttons in the same band.
int HasTabCloseButtonShort();

// The top-left corner of the rightmost document tab's close button (the last
// tab), searched as HasTabCloseButtonShort counts them; false when no tab shows.
bool LastTabCloseButton(POINT& at);

// Reads dark text ("000000-505050", similarity 1.0) in the rectangle: 1 and
// the text in out, or 0 with out unchanged when nothing is read.
int OcrRectDark(int x1, int y1, int x2, int y2, CString& out);

// Whether the opened Layers-panel tab shows its toolbar sign: 1 when it does,
// when the point near the bottom-right corner is not on a document view, or
// for a tab name this check does not know; 0 when the sign is missing.
int FindLayerPanelToolbar(const char* tab);

// Finds the edge of Photoshop's working area (its "282828" background) in
// 5-pixel steps inside Photoshop's window (the screen while that is unknown)
// and stores it in g_standard_x and g_standard_y. Nothing changes when the
// background is not found.
void FindPhotoshopEdge();
