// A press of a key or mouse button since a wait began, however short.
//
// Sampling whether a key is down misses a tap that goes down and up between
// two looks (a learner's Enter lasts some tens of milliseconds). The system
// also records the press itself: the low bit of GetAsyncKeyState is set by
// every press and cleared by the next read. A watch reads the key once when
// it begins, so presses before it (the click that opened an edit, the Enter
// of the step before) do not count, and then takes a press from that bit or
// from the key seen going down.
#pragma once

#include <windows.h>

class KeyPressWatch {
public:
    // Starts watching the virtual key (VK_RETURN, VK_LBUTTON, ...).
    explicit KeyPressWatch(int vk);
    // true once the key has been pressed since the watch began; it stays true.
    bool Pressed();

private:
    int vk_;
    bool heldAtStart_;  // a key still down from before is not a press until released
    bool pressed_ = false;
};
