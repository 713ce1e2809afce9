#include "step_backward.h"

#include <windows.h>

#include "bring_photoshop.h"
#include "plugin_wrappers.h"

void PressStepBackward()
{
    BringPhotoshopToFront();
    Sleep(10);
    KeyDown(VK_CONTROL);
    Sleep(10);
    KeyDown(VK_MENU);
    Sleep(10);
    KeyPress('Z');
    Sleep(10);
    KeyUp(VK_CONTROL);
    KeyUp(VK_MENU);
}
