#include "standin_canvas.h"

#include <stdio.h>

#include "standin_common.h"

namespace standin {

Canvas g_Canvas;

namespace {
WNDPROC g_ZoomEditProc = nullptr;
}

bool Canvas::Load()
{
    window_ = ReadInt("canvas", "window", -1);
    present_ = window_ >= 0;
    stroke_ = ParseColour(ReadValue("canvas", "stroke", ""), stroke_);
    zoom_ = ReadValue("canvas", "zoom", "");
    const std::vector<int> r = ParseIndexList(ReadValue("canvas", "zoomrect", ""));
    if (r.size() == 4) zoomRect_ = {r[0], r[1], r[0] + r[2], r[1] + r[3]};
    return present_;
}

void Canvas::Attach(HWND canvas, HWND main, HINSTANCE instance)
{
    wnd_ = canvas;
    if (zoomRect_.right > zoomRect_.left) CreateZoomBox(main, instance);
}

void Canvas::CreateZoomBox(HWND main, HINSTANCE instance)
{
    RECT r = zoomRect_;
    MapWindowPoints(nullptr, main, (POINT*)&r, 2);
    zoomBox_ = CreateWindowExA(0, "Edit", zoom_.c_str(), WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, r.left, r.top,
                               r.right - r.left, r.bottom - r.top, main, (HMENU)(INT_PTR)300, instance, nullptr);
    if (!zoomBox_) {
        Log("error zoom box");
        return;
    }
    g_ZoomEditProc = (WNDPROC)SetWindowLongPtrA(zoomBox_, GWLP_WNDPROC, (LONG_PTR)ZoomBoxProc);
}

LRESULT CALLBACK Canvas::ZoomBoxProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_KEYDOWN && wp == VK_RETURN) {
        char text[128] = "";
        GetWindowTextA(wnd, text, sizeof text);
        Log("zoom enter %s", text);
        return 0;
    }
    if (msg == WM_CHAR && (wp == '\r' || wp == '\n')) return 0;
    const LRESULT result = CallWindowProcA(g_ZoomEditProc, wnd, msg, wp, lp);
    if (msg == WM_LBUTTONUP) {
        // As the editor's zoom field: a click leaves the caret after the text.
        const int end = GetWindowTextLengthA(wnd);
        SendMessageA(wnd, EM_SETSEL, end, end);
    }
    if (msg == WM_CHAR) {
        char text[128] = "";
        GetWindowTextA(wnd, text, sizeof text);
        Log("zoom text %s", text);
    }
    return result;
}

std::string Canvas::Modifiers(WPARAM wp) const
{
    std::string held;
    auto add = [&](bool down, const char* name) {
        if (!down) return;
        if (!held.empty()) held += "+";
        held += name;
    };
    auto keyDown = [](int vk) { return GetKeyState(vk) < 0 || GetAsyncKeyState(vk) < 0; };
    // The flags of the mouse message, or the key as the editor's windows
    // received it (Wine takes a mouse message's flags from the X pointer,
    // which knows nothing of keys another process sent with SendInput).
    add((wp & MK_SHIFT) != 0 || shiftDown_, "shift");
    add((wp & MK_CONTROL) != 0 || ctrlDown_, "ctrl");
    add(keyDown(VK_MENU) || altDown_, "alt");
    add(keyDown(VK_SPACE), "space");
    return held.empty() ? "none" : held;
}

void Canvas::OnInput(HWND wnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_KEYDOWN || msg == WM_KEYUP || msg == WM_SYSKEYDOWN || msg == WM_SYSKEYUP) {
        const bool down = msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN;
        if (wp == VK_SHIFT) shiftDown_ = down;
        if (wp == VK_CONTROL) ctrlDown_ = down;
        if (wp == VK_MENU) altDown_ = down;
    }
    if (!wnd_ || wnd != wnd_) return;
    POINT pt = {(short)LOWORD(lp), (short)HIWORD(lp)};
    POINT screen = pt;
    ClientToScreen(wnd, &screen);
    switch (msg) {
    case WM_LBUTTONDOWN:
        SetCapture(wnd);
        dragging_ = true;
        last_ = screen;
        strokes_.push_back({pt});
        Log("canvas down %d %d %s", (int)screen.x, (int)screen.y, Modifiers(wp).c_str());
        break;
    case WM_MOUSEMOVE:
        if (!dragging_ || (screen.x == last_.x && screen.y == last_.y)) break;
        last_ = screen;
        strokes_.back().push_back(pt);
        Log("canvas move %d %d %s", (int)screen.x, (int)screen.y, Modifiers(wp).c_str());
        InvalidateRect(wnd, nullptr, FALSE);
        break;
    case WM_LBUTTONUP:
        if (!dragging_) break;
        dragging_ = false;
        ReleaseCapture();
        strokes_.back().push_back(pt);
        Log("canvas up %d %d %s", (int)screen.x, (int)screen.y, Modifiers(wp).c_str());
        InvalidateRect(wnd, nullptr, FALSE);
        break;
    case WM_CAPTURECHANGED:
        dragging_ = false;
        break;
    }
}

void Canvas::Paint(HWND wnd, HDC dc) const
{
    if (!wnd_ || wnd != wnd_) return;
    HPEN pen = CreatePen(PS_SOLID, 3, stroke_);
    HGDIOBJ old = SelectObject(dc, pen);
    for (const std::vector<POINT>& stroke : strokes_) {
        if (stroke.size() == 1) {
            SetPixel(dc, stroke[0].x, stroke[0].y, stroke_);
            continue;
        }
        Polyline(dc, stroke.data(), (int)stroke.size());
    }
    SelectObject(dc, old);
    DeleteObject(pen);
}

}  // namespace standin
