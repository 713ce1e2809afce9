// The stand-in editor's canvas: a document view (one of the scenario's
// windows) that logs every press, move and release of a drag with the
// modifiers held and paints the strokes drawn on it, and the zoom box of the
// status bar, a real Edit holding the view's percentage that logs what it is
// given (scenario section [canvas], scenario_format.md).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace standin {

class Canvas {
public:
    bool Load();  // false when the scenario has no [canvas]
    // The [windows] entry that is the canvas, -1 for none.
    int WindowIndex() const { return window_; }
    // The canvas's window once made, and the zoom box made as a child of main.
    void Attach(HWND canvas, HWND main, HINSTANCE instance);
    // Input to any of the editor's windows; only the canvas's is taken.
    void OnInput(HWND wnd, UINT msg, WPARAM wp, LPARAM lp);
    // The strokes over the canvas's own painting.
    void Paint(HWND wnd, HDC dc) const;

    // The modifiers held: "none", or "shift", "ctrl", "alt", "space" joined
    // by '+' (the mouse message's flags wp, or the keys as received).
    std::string Modifiers(WPARAM wp) const;

private:
    void CreateZoomBox(HWND main, HINSTANCE instance);
    static LRESULT CALLBACK ZoomBoxProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp);

    bool present_ = false;
    int window_ = -1;
    COLORREF stroke_ = RGB(0xff, 0x30, 0x30);
    std::string zoom_;
    RECT zoomRect_ = {};
    HWND wnd_ = nullptr, zoomBox_ = nullptr;
    bool dragging_ = false;
    POINT last_ = {};
    std::vector<std::vector<POINT>> strokes_;  // client points of each drag
    bool shiftDown_ = false, ctrlDown_ = false, altDown_ = false;  // as the editor's windows received the keys
};

extern Canvas g_Canvas;

}  // namespace standin
