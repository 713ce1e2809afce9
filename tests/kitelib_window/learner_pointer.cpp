#include "learner_pointer.h"

#include <windows.h>

#include <string>

#include "paint_manager.h"
#include "standin_client.h"

namespace {

template <class Condition>
bool PumpUntilArrived(Condition arrived, DWORD timeoutMs = 10000)
{
    const DWORD start = GetTickCount();
    while (!arrived()) {
        if (GetTickCount() - start > timeoutMs) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (!KiteLib::CPaintManagerUI::TranslateMessage(&msg)) {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
        }
    }
    return true;
}

bool ButtonIsDown() { return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0; }

}  // namespace

bool LearnerPointerAvailable() { return LearnerInputAvailable(); }

bool MoveLearnerPointer(int x, int y)
{
    if (!LearnerInput("mousemove " + std::to_string(x) + " " + std::to_string(y))) return false;
    return PumpUntilArrived([&] {
        POINT now;
        GetCursorPos(&now);
        return now.x == x && now.y == y;
    });
}

bool LearnerButton(bool down)
{
    if (!LearnerInput(down ? "mousedown 1" : "mouseup 1")) return false;
    return PumpUntilArrived([&] { return ButtonIsDown() == down; });
}

bool LearnerClick() { return LearnerButton(true) && LearnerButton(false); }

bool LearnerWheel(bool up)
{
    if (!LearnerInput(up ? "click 4" : "click 5")) return false;
    // The notch arrives as a message; the caller waits for what it does.
    return PumpUntilArrived([] { return true; });
}

bool LearnerKeys(const std::string& xdotoolArguments) { return LearnerInput(xdotoolArguments); }

bool LearnerKeysToWindow(void* window, const std::string& xdotoolArguments)
{
    return LearnerKeysTo(static_cast<HWND>(window), xdotoolArguments);
}
