/*
 * Simulates a document of flat rectangles, one per layer row, with a selection and clipped layers
 * changed by modifier clicks in the layers panel. Shapes and selection are held in screen
 * coordinates and moved to client coordinates only for painting. A press passes from OnLayersPress
 * to ChangeSelection or ToggleClip, which log the outcome for a test to read; a changed selection
 * also repaints the canvas.
 */
#include "standin_document.h"

#include <string>

#include "standin_canvas.h"
#include "standin_common.h"
#include "standin_panels.h"

namespace standin {

Document g_Document;

namespace {

// The thumbnail column a modifier click takes: from past the eye icon to
// the layer thumbnail's right edge (the mask thumbnail is not part of it).
const int kColumnBeforeThumb = 22;

// A plain substring search is enough, as no modifier name occurs inside another or inside "none".
bool ModifierHeld(const std::string& mods, const char* key) { return mods.find(key) != std::string::npos; }

// Only the bounding box is logged, so different regions can give the same line; no selection gives
// four zeros.
void LogSelectionBounds(const char* what, int row, HRGN region)
{
    RECT box = {0, 0, 0, 0};
    if (region) GetRgnBox(region, &box);
    Log("selection %s %d %d %d %d %d", what, row, (int)box.left, (int)box.top, (int)box.right, (int)box.bottom);
}

}  // namespace

bool Document::Load()
{
    const std::string shapes = ReadValue("document", "shapes", "");
    present_ = !shapes.empty();
    paper_ = ParseColour(ReadValue("document", "paper", ""), paper_);
    for (const std::string& item : Split(shapes, '|')) {
        // An entry is pushed even for a malformed item, because the index in shapes_ is the layer
        // row. "10,20,30,40,ff0000" is x, y, width, height and colour, giving the rectangle 10,
        // 20, 40, 60.
        Shape shape;
        const std::vector<std::string> parts = Split(item, ',');
        if (parts.size() == 5) {
            const std::vector<int> r = ParseIndexList(parts[0] + "," + parts[1] + "," + parts[2] + "," + parts[3]);
            if (r.size() == 4) {
                shape.present = true;
                shape.rect = {r[0], r[1], r[0] + r[2], r[1] + r[3]};
                shape.colour = ParseColour(Trim(parts[4]), 0);
            }
        }
        shapes_.push_back(shape);
    }
    return present_;
}

COLORREF Document::ColourAt(POINT screen) const
{
    // Row 0 is the top layer, so the first hit wins, matching the bottom-up order in Paint. Right
    // and bottom edges are outside the shape.
    for (const Shape& s : shapes_)
        if (s.present && PtInRect(&s.rect, screen)) return s.colour;
    return paper_;
}

void Document::Paint(HWND wnd, HDC dc) const
{
    if (!present_ || wnd != g_Canvas.Handle()) return;
    POINT origin = {0, 0};
    ClientToScreen(wnd, &origin);
    RECT client;
    GetClientRect(wnd, &client);
    FillSolid(dc, client, paper_);
    // Bottom row first, so the upper layers cover the lower ones.
    for (auto s = shapes_.rbegin(); s != shapes_.rend(); ++s) {
        if (!s->present) continue;
        RECT r = s->rect;
        OffsetRect(&r, -origin.x, -origin.y);
        FillSolid(dc, r, s->colour);
    }
    if (!selection_) return;
    // A copy is moved, since selection_ itself must stay in screen coordinates for later
    // combining.
    HRGN outline = CreateRectRgn(0, 0, 0, 0);
    CombineRgn(outline, selection_, nullptr, RGN_COPY);
    OffsetRgn(outline, -origin.x, -origin.y);
    HBRUSH black = (HBRUSH)GetStockObject(BLACK_BRUSH), white = (HBRUSH)GetStockObject(WHITE_BRUSH);
    FrameRgn(dc, outline, black, 2, 2);
    OffsetRgn(outline, 2, 2);
    FrameRgn(dc, outline, white, 1, 1);
    DeleteObject(outline);
}

bool Document::ChangeSelection(int row, bool shift, bool alt)
{
    // A row without a shape leaves the selection as it was and logs nothing.
    if (row < 0 || row >= (int)shapes_.size() || !shapes_[row].present) return false;
    HRGN layer = CreateRectRgnIndirect(&shapes_[row].rect);
    const char* what = shift && alt ? "intersect" : shift ? "add" : alt ? "subtract" : "load";
    if (!shift && !alt) {
        if (selection_) DeleteObject(selection_);
        // The selection takes ownership of the layer's region here; in the other branch it is only
        // an operand and is deleted after combining.
        selection_ = layer;
    } else {
        if (!selection_) selection_ = CreateRectRgn(0, 0, 0, 0);
        CombineRgn(selection_, selection_, layer, shift && alt ? RGN_AND : shift ? RGN_OR : RGN_DIFF);
        DeleteObject(layer);
    }
    RECT box;
    // An empty result is stored as null, so Paint draws no outline. Subtracting with nothing
    // selected also ends here and logs zeros.
    if (GetRgnBox(selection_, &box) == NULLREGION) {
        DeleteObject(selection_);
        selection_ = nullptr;
    }
    LogSelectionBounds(what, row, selection_);
    if (HWND canvas = g_Canvas.Handle()) InvalidateRect(canvas, nullptr, FALSE);
    return true;
}

// The boundary nearest the press: above the row in its upper half, below it
// in its lower half.
bool Document::ToggleClip(const POINT& screen, int row, int top, int height)
{
    // upper is the row above the boundary, and clipped_ is keyed by it. For row 2 with top 100 and
    // height 40, a press at y 110 gives 1 (between rows 1 and 2), and one at y 125 gives 2
    // (between rows 2 and 3).
    const int upper = screen.y - top < height / 2 ? row - 1 : row;
    // The outer edges of the list have a row on one side only, so there is nothing to clip.
    if (upper < 0 || upper + 1 >= g_Layers.RowCount()) return false;
    const bool release = clipped_.count(upper) != 0;
    if (release)
        clipped_.erase(upper);
    else
        clipped_.insert(upper);
    Log("%s %d %d", release ? "unclip" : "clip", upper, upper + 1);
    return true;
}

bool Document::OnLayersPress(POINT screen, WPARAM wp)
{
    LayersPanel::RowHit hit;
    if (!present_ || !g_Layers.HitRow(screen, hit)) return false;
    if (screen.x < hit.thumb - kColumnBeforeThumb || screen.x >= hit.thumbRight) return false;
    const std::string mods = g_Canvas.Modifiers(wp);
    const bool ctrl = ModifierHeld(mods, "ctrl"), shift = ModifierHeld(mods, "shift"), alt = ModifierHeld(mods, "alt");
    // Ctrl is tested first, so ctrl+alt subtracts from the selection instead of toggling a clip. A
    // false result tells the caller that the press was not used here.
    if (ctrl) return ChangeSelection(hit.row, shift, alt);
    if (alt && !shift) return ToggleClip(screen, hit.row, hit.top, hit.height);
    return false;
}

}  // namespace standin
