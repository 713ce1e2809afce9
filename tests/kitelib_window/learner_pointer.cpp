#include "learner_pointer.h"

#include <windows.h>

#include <cstdio>
#include <string>

#include "message_pump.h"
#include "paint_manager.h"
#include "standin_client.h"

namespace {

bool ButtonIsDown() { return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0; }

// A move or press that never arrives is made once more, as a learner would:
// on a busy test screen an xdotool run has been lost (once in many full runs).
// The log says which one, so a second loss can be told from a product fault.
template <class Condition>
bool SendUntilArrived(const std::string& xdotoolArguments, Condition arrived)
{
    for (int attempt = 0; attempt < 2; attempt++) {
        if (!LearnerInput(xdotoolArguments)) return false;
        if (PumpFrameworkUntil(arrived)) return true;
        fprintf(stderr, "learner input \"%s\" did not arrive (xdotool %s)%s\n", xdotoolArguments.c_str(),
                LastLearnerInputEnded() ? "had ended" : "still running", attempt == 0 ? "; made again" : "");
    }
    return false;
}

}  // namespace

bool LearnerPointerAvailable() { return LearnerInputAvailable(); }

bool MoveLearnerPointer(int x, int y)
{
    return SendUntilArrived("mousemove " + std::to_string(x) + " " + std::to_string(y), [&] {
        POINT now;
        GetCursorPos(&now);
        return now.x == x && now.y == y;
    });
}

bool LearnerButton(bool down)
{
    return SendUntilArrived(down ? "mousedown 1" : "mouseup 1", [&] { return ButtonIsDown() == down; });
}

bool LearnerClick() { return LearnerButton(true) && LearnerButton(false); }

bool LearnerWheel(bool up)
{
    // The notch arrives as a message; the caller waits for what it does.
    return LearnerInput(up ? "click 4" : "click 5");
}

bool LearnerKeys(const std::string& xdotoolArguments) { return LearnerInput(xdotoolArguments); }
