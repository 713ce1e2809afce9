// What the steps that bring a picture of the course's material folder into
// Photoshop look for on the screen: the Explorer window on the folder, the
// program's own template pictures, the Layers panel's selected row.
#pragma once

#include <windows.h>

#include "cstring.h"

// The move tool's id (g_CurrentToolId), which a picture is dragged in with.
const int kMoveToolId = 60;

// The marker file that says Photoshop refused a picture dragged from Explorer:
// while it is there, pictures are opened or placed through the dialog.
extern const char kOpenPicMarker[];

// Explorer's window docked over Photoshop's left part, in the given z-order
// (HWND_TOPMOST while the learner drags from it). A busy Explorer holds the
// step at most kWindowAnswerMs; it takes its place when it answers.
void DockExplorer(HWND explorer, HWND order);

// The selected row of the Layers panel (either look of its mark).
extern const char kSelectedLayerPictures[];

// An Explorer window showing the material folder: titled "素材", or by the
// folder's whole path; null when none.
HWND FindMaterialExplorer(const CString& folder);
// The same, looked for until it shows, for at most `withinMs` by the clock;
// null when it did not show or the lesson stops.
HWND WaitForMaterialExplorer(const CString& folder, DWORD withinMs);
// Every Explorer window on the folder asked to close, over some 100 ms (one
// opened a moment ago may show meanwhile).
void CloseMaterialExplorers(const CString& folder);

// "<program folder>\findpic\<name>".
CString ProgramPicture(const char* name);

// FindPic with similarity 1.0 from the top: the first of the pictures inside
// the rectangle, its top-left corner in x, y. false when none is found.
bool FindPictureIn(int x1, int y1, int x2, int y2, const CString& pictures, const char* delta, int& x, int& y);

// A program picture anywhere on the screen and 20 px below it (delta
// "303030"), as the material steps search their marks.
bool FindProgramPictureOnScreen(const char* name, int& x, int& y);

// The sign of the file selected in Explorer (findpic\选中的文件标识.bmp),
// searched in Explorer's window only (the whole screen when it is gone): its
// top-left corner in x, y; false when it is not shown.
bool FindSelectedFileSign(HWND explorer, int& x, int& y);

// The demonstrated drag of the file selected in Explorer, from its mark at
// (x, y), onto Photoshop's canvas at the drop point (750, 500). false when
// the learner took the demonstration over (nothing more was sent; the step
// must run again).
bool DragSelectedFileToCanvas(int x, int y);

// The name in the Layers panel's selected row, read beside its mark in the
// right-hand 300 px from y 300 down; blanks removed, as recognition reads
// none. false (name empty) when no row is selected.
bool ReadSelectedLayerName(CString& name);
