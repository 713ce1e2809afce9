// The window of the host tests: the widget tests' window with OLE started on
// this thread, the stand-in control's record cleared, and the stand-in's
// module path for skins that name it.
#pragma once

#include <ole2.h>

#include <string>

#include "container/container.h"
#include "ole_standin.h"
#include "widget_host.h"

class HostTest : public WidgetTest {
protected:
    static void SetUpTestSuite()
    {
        WidgetTest::SetUpTestSuite();
        // The application starts OLE; the framework does not.
        static const HRESULT started = OleInitialize(nullptr);
        (void)started;
    }
    void SetUp() override
    {
        WidgetTest::SetUp();
        StandInReset();
    }
    void TearDown() override
    {
        StandInRevoke();
        WidgetTest::TearDown();
    }
    static StandInState& State() { return *StandInGetState(); }
    static std::string StandInPath()
    {
        char path[MAX_PATH] = {0};
        GetModuleFileNameA(GetModuleHandleA("kite_ole_standin.dll"), path, MAX_PATH);
        return path;
    }
    // Removes a control from its container and waits until the framework has
    // destroyed it (deletion is deferred to the next message).
    bool RemoveAndWait(KiteLib::CControlUI* control, int remaining = 0)
    {
        auto* parent = static_cast<KiteLib::IContainerUI*>(control->GetParent()->GetInterface("IContainer"));
        if (parent == nullptr || !parent->Remove(control)) return false;
        return PumpFrameworkUntil([remaining] { return StandInGetState()->liveObjects == remaining; }, kWait);
    }
    // The learner's keys reach this window: it becomes the foreground window.
    bool TakeKeyboard()
    {
        SetForegroundWindow(host_.GetHWND());
        return PumpFrameworkUntil([&] { return GetForegroundWindow() == host_.GetHWND(); }, kWait);
    }
    static RECT ScreenRect(const RECT& client) { return RECT({client.left + kLeft, client.top + kTop, client.right + kLeft, client.bottom + kTop}); }
};
