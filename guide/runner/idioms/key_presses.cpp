#include "key_presses.h"

KeyPressWatch::KeyPressWatch(int vk) : vk_(vk), heldAtStart_((GetAsyncKeyState(vk) & 0x8000) != 0) {}

bool KeyPressWatch::Pressed()
{
    if (pressed_) return true;
    const SHORT state = GetAsyncKeyState(vk_);
    const bool down = (state & 0x8000) != 0;
    if (heldAtStart_) {
        // The key's repeats while it stays down set the low bit too.
        heldAtStart_ = down;
        return false;
    }
    pressed_ = down || (state & 0x0001) != 0;
    return pressed_;
}
