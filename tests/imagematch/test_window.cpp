#include "test_window.h"

#include <cstring>
#include <vector>
#include "dib.h"

namespace {

LRESULT CALLBACK TestWndProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp)
{
    auto* s = (TestWindowState*)GetWindowLongPtrW(wnd, GWLP_USERDATA);
    if (!s) return DefWindowProcW(wnd, msg, wp, lp);
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(wnd, &ps);
        if (!s->picture.Empty()) {
            BITMAPINFO bi = TopDownDibInfo(s->picture.width, s->picture.height);
            SetDIBitsToDevice(dc, 0, 0, s->picture.width, s->picture.height, 0, 0, 0, s->picture.height,
                              s->picture.pixels.data(), &bi, DIB_RGB_COLORS);
        }
        if (!s->text.empty()) {
            HFONT font = CreateFontW(-s->textSize, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                     CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH,
                                     L"WenQuanYi Micro Hei");
            HGDIOBJ old = SelectObject(dc, font);
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, RGB(RedOf(s->textColour), GreenOf(s->textColour), BlueOf(s->textColour)));
            TextOutW(dc, s->textX, s->textY, s->text.c_str(), (int)s->text.size());
            SelectObject(dc, old);
            DeleteObject(font);
        }
        EndPaint(wnd, &ps);
        return 0;
    }
    case WM_SETCURSOR:
        if (s->cursor && LOWORD(lp) == HTCLIENT) {
            SetCursor(s->cursor);
            return TRUE;
        }
        break;
    case WM_LBUTTONDOWN: ++s->leftDowns; return 0;
    case WM_LBUTTONUP: ++s->leftUps; return 0;
    case WM_RBUTTONDOWN: ++s->rightDowns; return 0;
    case WM_RBUTTONUP: ++s->rightUps; return 0;
    case WM_MBUTTONDOWN: ++s->middleDowns; return 0;
    case WM_MOUSEWHEEL: s->wheel += GET_WHEEL_DELTA_WPARAM(wp); return 0;
    }
    return DefWindowProcW(wnd, msg, wp, lp);
}

}  // namespace

TestWindow::TestWindow(int x, int y, int w, int h)
{
    static bool registered = false;
    if (!registered) {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = TestWndProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"ImageMatchTestWnd";
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        RegisterClassW(&wc);
        registered = true;
    }
    wnd_ = CreateWindowExW(WS_EX_TOPMOST, L"ImageMatchTestWnd", L"image match test", WS_POPUP, x, y, w, h, nullptr,
                           nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(wnd_, GWLP_USERDATA, (LONG_PTR)&state_);
    ShowWindow(wnd_, SW_SHOW);
    SetForegroundWindow(wnd_);
    Redraw();
}

TestWindow::~TestWindow()
{
    if (wnd_) DestroyWindow(wnd_);
    PumpUnicodeFor(20);
}

void TestWindow::Redraw()
{
    InvalidateRect(wnd_, nullptr, TRUE);
    UpdateWindow(wnd_);
    PumpUnicodeFor(100);
    // Wait until the screen shows what was painted (the X server maps the
    // window some time after ShowWindow, later still on a busy machine).
    RECT r;
    GetWindowRect(wnd_, &r);
    POINT probe = {r.left + 1, r.top + 1};
    if (state_.picture.Empty()) return;
    COLORREF want = RGB(RedOf(state_.picture.At(1, 1)), GreenOf(state_.picture.At(1, 1)), BlueOf(state_.picture.At(1, 1)));
    for (int waited = 0; waited < 5000; waited += 50) {
        HDC screen = GetDC(nullptr);
        COLORREF got = GetPixel(screen, probe.x, probe.y);
        ReleaseDC(nullptr, screen);
        if (got == want) return;
        PumpUnicodeFor(50);
    }
}
