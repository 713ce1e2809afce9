// Photoshop's brush preset picker as the brush-preset step sees it: a pop-up
// panel whose presets stand in a scrolling grid of 32 px cells, numbered
// left to right, row by row. The program carries the pictures of eight of
// them (the anchors); from the first anchor found in the picker the screen
// place of every preset 1..78 follows, in sight or scrolled away.
//
//   BrushPickerRect ──> FindBrushAnchor ──> BuildBrushPresetMap ──> LookupBrushPreset
//   (window rectangle)  (anchor sets 1, 2)  (78 cells)               (the step's preset)
//
// The window and search parts run on the runner thread; the rest is plain
// arithmetic on its inputs.
#pragma once

#include <windows.h>

#include "cstring.h"
#include "geometry.h"
#include "records.h"

// The presets the map covers: 1..kBrushPresetCount.
const int kBrushPresetCount = 78;

// The map: one Huabiyushe_map_info per preset (its number and the top-left
// corner of its cell on the screen), in ascending order.
typedef CList<Huabiyushe_map_info, const Huabiyushe_map_info&> BrushPresetMap;

// The anchor found: its index in the anchor list and its top-left corner.
struct BrushAnchorMatch {
    int index = -1;
    int x = 0;
    int y = 0;
};

// The picker's rectangle. With the small-panel sign on the screen, the
// window at (140, 140). Without it, the window under the cursor (140 px
// below it in guided mode, where the learner's pointer rests above the
// panel) when that is a document view ("PSViewC"), else again the window at
// (140, 140).
CRect BrushPickerRect(bool signFound, bool demonstration);

// The eight anchor pictures of a set (1: findpic\画笔预设器, 2:
// findpic\画笔预设器2) as one '|'-joined list, in the order of the anchor table.
CString BrushAnchorList(int set);
// The anchor preset number of a list index: 11, 16, 31, 42, 47, 54, 61, 72;
// -1 for any other index.
int BrushAnchorNumber(int index);

// The first match of a FindPicEx result ("index,x,y|index,x,y|..."); text
// that is not a number reads as 0. false when the result is empty or no
// longer than 2 characters (nothing found).
bool ParseFirstAnchorMatch(const CString& result, BrushAnchorMatch& match);

// Searches the picker rectangle for the anchors of set `set`; when that
// finds nothing in set 1, set becomes 2 (for the rest of the step's run) and
// set 2 is searched. false when neither finds an anchor.
bool FindBrushAnchor(const CRect& picker, int& set, BrushAnchorMatch& match);

// The columns of the picker's grid: (width - 71) / 32; below 1 for a picker
// narrower than 103 px, which has no grid.
int BrushPickerColumns(const CRect& picker);

// The 78 cells placed from the anchor (map emptied first). The anchor's
// preset number, or 0 (map left empty) when the picker has no grid.
int BuildBrushPresetMap(const CRect& picker, const BrushAnchorMatch& match, BrushPresetMap& map);

// The cell of the preset: true and its corner, or false and (-1, -1).
bool LookupBrushPreset(const BrushPresetMap& map, int number, int& x, int& y);
