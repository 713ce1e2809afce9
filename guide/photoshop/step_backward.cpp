/*
 * Plays one keyboard chord into Photoshop, holding both modifiers down around Z so it arrives as
 * one shortcut.
 */
#include "step_backward.h"

#include <windows.h>

#include "bring_photoshop.h"
#include "plugin_wrappers.h"
#include "thread_pauses.h"

void PressStepBackward()
{
    BringPhotoshopToFront();
    StepPause(10);
    KeyDown(VK_CONTROL);
    StepPause(10);
    KeyDown(VK_MENU);
    StepPause(10);
    KeyPress('Z');
    StepPause(10);
    KeyUp(VK_CONTROL);
    KeyUp(VK_MENU);
}
