// Steps of type "M" that click one point: a colour sample on the canvas
// ("DRAW_LEAD", "DRAW"), the toolbox's foreground or background colour swatch
// ("RECT_RECT"), a double click at an offset inside the window in front
// ("LBD"), and the Layers-panel clicks with held keys on a layer's thumbnail
// that load a selection, add to it, subtract from it or intersect with it,
// or that clip a layer ("CTRL+SEL", "CTRL+SHIFT", "CTRL+ALT", "CTRL+ALT_CM",
// "CTRL+ALT_SM", "CTRL+SHIFT+ALT").
//
//   record  M,DRAW_LEAD|DRAW,,<x>,<y>,,,<label>      point + g_standard_x/y
//   record  M,RECT_RECT,Befor|<other>                 foreground | background
//   record  M,LBD,DI|<other>,<dx>,<dy>,4|<other>      4: the gradient editor
//   record  M,CTRL+SEL,<layer name>,,<order number>
//
// The pure plans below decide where frames, bubbles and clicks go; the
// handlers (colour_sample_step.cpp, toolbox_swatch_step.cpp,
// offset_double_click.cpp, layer_selection_click.cpp) find the targets, show
// the overlays, speak, and click or wait for the learner.
#pragma once

#include <windows.h>

#include "cstring.h"
#include "loop/runner_states.h"

RunnerState RunGuidedColourSample(LessonRunner& runner);       // "DRAW_LEAD"
RunnerState RunColourSample(LessonRunner& runner);             // "DRAW"
RunnerState RunToolboxSwatchClick(LessonRunner& runner);       // "RECT_RECT"
RunnerState RunOffsetDoubleClick(LessonRunner& runner);        // "LBD"
RunnerState RunLayerSelectionClick(LessonRunner& runner);      // "CTRL+SEL" and its kin
RunnerState RunSelectionIntersectClick(LessonRunner& runner);  // "CTRL+SHIFT+ALT"

// ---- Plans -------------------------------------------------------------------

// A colour sample's bubble: 15 px beside the point, to its left only when
// the point lies beyond two thirds of the screen's width.
POINT SampleBubblePoint(POINT click, int screenWidth);

// The toolbox's swatch a "RECT_RECT" step means, as offsets from the tool
// bar's marker: exactly "Befor" the foreground swatch, anything else the
// background one.
// A frame's box on the screen.
struct FrameBox {
    int x, y, width, height;
};

struct SwatchPlace {
    bool foreground;
    FrameBox frame;
    POINT bubble;   // the bubble's point
    POINT click;    // the demonstration's click
    const char* text;
    const char* title;
    const char* phrases[3];
};
SwatchPlace ToolboxSwatchPlace(const CString& field2, POINT marker);

// One of the Layers-panel clicks with held keys.
struct LayerClickKind {
    const char* keyword;
    const char* keyText;  // the key-cap hint's text
    int keys[3];          // the keys held, pressed in this order (0: none)
    const char* bubble;
    const char* title;
    const char* lastPhrase;
    bool clipping;        // a clipping mask between two rows, not a selection
};
// The kind of the keyword, or null.
const LayerClickKind* FindLayerClickKind(const CString& keyword);

// The red frame over the thumbnail or the row boundary. bmp 18, 8 or 2 (the
// writer to use); x, y, width, height.
struct SelectionClickFrame {
    int bmp;
    int x, y, width, height;
};
// name: the layer name's top-left on the screen; otherTab: the Channels or
// Paths tab was chosen last; anchorX: the Layers panel's anchor.
SelectionClickFrame LayerSelectionFrame(const LayerClickKind& kind, bool otherTab, POINT name, int anchorX,
                                    int rowHeight, int thumbWidth);
// The intersect click's frame: 20 px further right for each enclosing group.
SelectionClickFrame IntersectFrame(POINT name, int eyeX, int groupDepth, int rowHeight);
// The bubble of a layer click: below the name when the recorded origin lies
// near the right of the screen, else right of the eye column.
POINT LayerClickBubblePoint(POINT name, int eyeX, int standardX, int screenWidth);

// A layer name the panel can show: 1 to kLongestLayerName bytes.
const int kLongestLayerName = 255;
