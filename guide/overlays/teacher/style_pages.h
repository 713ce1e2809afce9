// The pages of the editor's Layer Style dialog ("图层样式") and the step's
// style list: which pages a step sets and which teacher picture shows each.
//
// The list is the INI file at g_YangshiIniPath; section "<vesk>_<step>"
// holds "<vesk>NUM" (the number of styles) and records "<vesk>1",
// "<vesk>2", ... of the form "图层样式,<picture number>,<page name>".
#pragma once

#include <windows.h>

#include "cstring.h"

struct StylePage {
    const char* name;   // the page's name in the dialog
    const char* stem;   // base name of its button pictures under res\按钮\ .
    UINT id;            // control id of its page button
    int left;           // left edge of its button (every button ends at x = 134)
};

const int kStylePageCount = 13;
extern const StylePage kStylePages[kStylePageCount];

// The page of that exact name, or null.
const StylePage* StylePageByName(const CString& name);
// The page of that button id, or null.
const StylePage* StylePageById(UINT id);

// "<vesk>_<step>"
CString StyleListSection(int step);
// The number of styles the step's list declares; 0 when missing.
int ReadStyleCount(int step);
// Field n of record i (from 1) of the step's list; as ReadIniField, out keeps
// its value when the record is missing or empty.
int ReadStyleField(int step, int i, int n, CString& out);
