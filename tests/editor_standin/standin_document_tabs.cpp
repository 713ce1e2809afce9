#include "standin_document_tabs.h"

#include "standin_panels.h"

namespace standin {

DocumentTabs g_Tabs;

namespace {

const int kCloseFromRight = 30;  // the close button's left from the tab's right edge
const int kDividerFromRight = 6;

void LoadPicture(Bitmap& b, const char* key)
{
    const std::string path = ReadValue("tabs", key);
    if (!path.empty() && !b.Load(path)) Log("error picture %s", path.c_str());
}

}  // namespace

bool DocumentTabs::Load()
{
    for (const std::string& n : Split(ReadValue("tabs", "names"), '|'))
        if (!Trim(n).empty()) names_.push_back(Trim(n));
    present_ = names_.size() >= 2;
    if (!present_) return false;
    strip_.left = ReadInt("tabs", "left", 0);
    strip_.top = ReadInt("tabs", "top", 58);
    strip_.right = ReadInt("tabs", "width", 200);
    strip_.bottom = ReadInt("tabs", "height", 30);
    front_ = ReadInt("tabs", "front", 0);
    shown_ = ReadInt("tabs", "hidden", 0) == 0;
    layer_ = ReadValue("tabs", "layer", "图层 1");
    dropDelayMs_ = ReadInt("tabs", "dropdelay", 0);
    LoadPicture(activeClose_, "activeclose");
    LoadPicture(inactiveClose_, "inactiveclose");
    LoadPicture(divider_, "divider");
    LoadPicture(sign_, "sign");
    return true;
}

RECT DocumentTabs::TabRect(int i) const
{
    const int left = strip_.left + i * strip_.right;
    return RECT{left, strip_.top, left + strip_.right, strip_.top + strip_.bottom};
}

int DocumentTabs::TabAt(POINT screen) const
{
    for (int i = 0; i < (int)names_.size(); ++i) {
        const RECT r = TabRect(i);
        if (PtInRect(&r, screen)) return i;
    }
    return -1;
}

void DocumentTabs::SetShown(bool shown)
{
    if (!present_) return;
    shown_ = shown;
    InvalidateRect(g_Main, nullptr, FALSE);
}

void DocumentTabs::Paint(HDC dc, POINT origin) const
{
    if (!present_ || !shown_) return;
    for (int i = 0; i < (int)names_.size(); ++i) {
        RECT r = TabRect(i);
        const bool front = i == front_;
        RECT client = r;
        OffsetRect(&client, -origin.x, -origin.y);
        FillSolid(dc, client, front ? RGB(0x53, 0x53, 0x53) : RGB(0x3a, 0x3a, 0x3a));
        PaintText(dc, r.left + 10, r.top + 7, names_[i], "WenQuanYi Micro Hei", 14,
                  front ? RGB(0xc5, 0xc5, 0xc5) : RGB(0x90, 0x90, 0x90));
        const Bitmap& close = front ? activeClose_ : inactiveClose_;
        close.Paint(dc, origin, r.right - kCloseFromRight, r.top + (strip_.bottom - close.h) / 2);
    }
    const RECT first = TabRect(0);
    divider_.Paint(dc, origin, first.right - kDividerFromRight, first.top + 2);
    if (front_ != 0) sign_.Paint(dc, origin, strip_.left + 2, strip_.top + strip_.bottom + 2);
}

void DocumentTabs::BringToFront(int tab, const char* why)
{
    if (tab < 0 || tab >= (int)names_.size() || tab == front_) return;
    front_ = tab;
    Log("tabs front %d %s %s", tab, names_[tab].c_str(), why);
    InvalidateRect(g_Main, nullptr, FALSE);
}

void DocumentTabs::OnRelease(HWND canvas, POINT screen)
{
    pressed_ = false;
    if (front_ == dragFrom_) return;
    RECT view;
    GetWindowRect(canvas, &view);
    if (!PtInRect(&view, screen) || TabAt(screen) >= 0) {
        Log("tabs drop %d %d nowhere", (int)screen.x, (int)screen.y);
        return;
    }
    Log("tabs drop %d %d into %d %s", (int)screen.x, (int)screen.y, front_, names_[front_].c_str());
    if (dropDelayMs_ > 0)
        SetTimer(g_Main, reinterpret_cast<UINT_PTR>(this), dropDelayMs_, OnDropTimer);
    else
        AddArrivedLayer();
}

void DocumentTabs::AddArrivedLayer()
{
    g_Layers.RunEffect("addrow", "0 " + layer_);
    arrived_ = true;
}

void CALLBACK DocumentTabs::OnDropTimer(HWND wnd, UINT, UINT_PTR id, DWORD)
{
    KillTimer(wnd, id);
    reinterpret_cast<DocumentTabs*>(id)->AddArrivedLayer();
}

void DocumentTabs::OnInput(HWND wnd, HWND canvas, UINT msg, WPARAM wp, LPARAM lp)
{
    if (!present_ || !shown_) return;
    if (msg == WM_KEYDOWN || msg == WM_KEYUP || msg == WM_SYSKEYDOWN || msg == WM_SYSKEYUP) {
        const bool down = msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN;
        if (wp == VK_CONTROL) ctrl_ = down;
        if (wp == VK_MENU) alt_ = down;
        if (down && wp == VK_TAB && ctrl_) BringToFront((front_ + 1) % (int)names_.size(), "ctrl+tab");
        if (down && wp == 'Z' && ctrl_ && alt_ && arrived_) {
            arrived_ = false;
            g_Layers.RunEffect("removerow", "0");
            Log("tabs undo %s", layer_.c_str());
        }
        return;
    }
    POINT screen = {(short)LOWORD(lp), (short)HIWORD(lp)};
    if (msg != WM_LBUTTONDOWN && msg != WM_MOUSEMOVE && msg != WM_LBUTTONUP) return;
    ClientToScreen(wnd, &screen);
    if (msg == WM_LBUTTONDOWN && wnd == g_Main) BringToFront(TabAt(screen), "press");
    if (!canvas || wnd != canvas) return;
    if (msg == WM_LBUTTONDOWN) {
        pressed_ = true;
        dragFrom_ = front_;
    } else if (msg == WM_MOUSEMOVE && pressed_ && (wp & MK_LBUTTON)) {
        BringToFront(TabAt(screen), "drag");
    } else if (msg == WM_LBUTTONUP && pressed_) {
        OnRelease(canvas, screen);
    }
}

}  // namespace standin
