// One step back in Photoshop's history, as the learner would press it.
#pragma once

// Brings Photoshop to the front, then presses Ctrl+Alt+Z through the plug-in:
// Ctrl down, Alt down, Z pressed, Ctrl up, Alt up, with 10 ms before each of
// the first four.
void PressStepBackward();
