// The stand-in editor's document as the canvas shows it: each layer's
// content is a coloured rectangle on the canvas, so the colour under a canvas
// point is known (the eyedropper's sample). A Ctrl-click on a layer's
// thumbnail in the Layers panel makes the selection from that layer's
// rectangle (with Shift added to it, with Alt taken from it, with Shift and
// Alt intersected with it) and the canvas outlines the selection; an
// Alt-click on the thumbnail column at the boundary between two rows clips
// the upper layer to the lower one, and a second such click releases it
// (scenario section [document], scenario_format.md).
#pragma once

#include <windows.h>

#include <set>
#include <vector>

namespace standin {

class Document {
public:
    bool Load();  // false when the scenario has no [document]
    // The layers' rectangles and the selection's outline on the canvas.
    void Paint(HWND wnd, HDC dc) const;
    // A left press on the Layers panel with the keys of wp (and those the
    // editor's windows received): true when it changed the selection or a
    // clipping mask (the press then selects no row).
    bool OnLayersPress(POINT screen, WPARAM wp);
    // The colour of the topmost layer at a screen point, else the paper's.
    COLORREF ColourAt(POINT screen) const;

private:
    struct Shape {
        bool present = false;
        RECT rect = {};
        COLORREF colour = 0;
    };
    bool ChangeSelection(int row, bool shift, bool alt);
    bool ToggleClip(const POINT& screen, int row, int top, int height);

    bool present_ = false;
    COLORREF paper_ = RGB(255, 255, 255);
    std::vector<Shape> shapes_;  // per Layers row, top row first
    HRGN selection_ = nullptr;   // screen coordinates; null: no selection
    std::set<int> clipped_;      // upper rows clipped to the row below
};

extern Document g_Document;

}  // namespace standin
