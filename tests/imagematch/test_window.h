// A real top-level window for the COM tests: shows a picture (and text),
// records the mouse messages it gets, and shows a chosen cursor.
#pragma once

#include <windows.h>

#include <string>

#include "message_pump.h"  // PumpUnicode*: the test windows are Unicode windows
#include "pixel_image.h"

struct TestWindowState {
    PixelImage picture;
    std::wstring text;
    int textX = 0, textY = 0;
    int textSize = 16;  // pixels, in WenQuanYi Micro Hei
    uint32_t textColour = 0xc5c5c5;
    HCURSOR cursor = nullptr;
    int leftDowns = 0, leftUps = 0, rightDowns = 0, rightUps = 0, middleDowns = 0;
    int wheel = 0;  // sum of wheel deltas
};

class TestWindow {
public:
    TestWindow(int x, int y, int w, int h);
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;
    HWND Handle() const { return wnd_; }
    TestWindowState& State() { return state_; }
    void Redraw();  // repaints and waits until the screen shows it

private:
    HWND wnd_ = nullptr;
    TestWindowState state_;
};
