// Photoshop, its filter and plug-in dialogs to the front, with stand-in windows.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>

#include "bring_photoshop.h"
#include "message_pump.h"
#include "prerequisite.h"

namespace {

HWND MakeWindow(const char* className, int x)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = className;
    RegisterClassA(&wc);
    HWND wnd = CreateWindowA(className, className, WS_POPUP | WS_VISIBLE, x, 100, 150, 150, nullptr, nullptr,
                             wc.hInstance, nullptr);
    UpdateWindow(wnd);
    return wnd;
}

class Stand {
public:
    Stand(const char* className, int x) : wnd_(MakeWindow(className, x)) {}
    ~Stand() { if (wnd_) DestroyWindow(wnd_); }
    operator HWND() const { return wnd_; }

private:
    HWND wnd_;
};

}  // namespace

TEST(BringPhotoshopToFrontTest, FilterAndPluginWinOverTheMainWindow)
{
    Stand other("OtherWindow", 700);
    Stand photoshop("Photoshop", 10);
    struct Case {
        bool filter, plugin;
        const char* front;
        bool hidden = false;  // the filter's and the plug-in's windows exist hidden
    } cases[] = {
        {false, false, "Photoshop"},
        {true, false, "PSFilter_WindowClass"},
        {true, true, "StandardMultiplugin_WindowClass"},  // the filter first, the plug-in last
        {true, true, "Photoshop", true},                  // closed: no open dialog takes the keys
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.front);
        std::unique_ptr<Stand> filter(c.filter ? new Stand("PSFilter_WindowClass", 200) : nullptr);
        std::unique_ptr<Stand> plugin(c.plugin ? new Stand("StandardMultiplugin_WindowClass", 400) : nullptr);
        if (c.hidden) {
            ShowWindow(*filter, SW_HIDE);
            ShowWindow(*plugin, SW_HIDE);
        }
        SetForegroundWindow(other);
        PumpPending();
        REQUIRE_PREREQUISITE(GetForegroundWindow() == (HWND)other, "no foreground window on this screen");
        BringPhotoshopToFront();
        PumpPending();
        char name[64] = {};
        GetClassNameA(GetForegroundWindow(), name, sizeof name);
        EXPECT_STREQ(name, c.front);
    }
}

TEST(BringPhotoshopToFrontTest, WithoutPhotoshopTheWindowUnderTheCursor)
{
    Stand under("UnderCursor", 300);
    Stand other("OtherWindow", 700);
    SetForegroundWindow(other);
    SetCursorPos(350, 150);
    PumpPending();
    REQUIRE_PREREQUISITE(GetForegroundWindow() == (HWND)other, "no foreground window on this screen");
    BringPhotoshopToFront();
    PumpPending();
    EXPECT_EQ(GetForegroundWindow(), (HWND)under);
}
