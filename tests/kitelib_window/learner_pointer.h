// The learner's mouse, through xdotool on the virtual screen: each call sends
// the input and pumps this thread's messages until the system has it (the
// pointer there, the button down or up); false when it never arrives.
#pragma once

#include <string>

bool LearnerPointerAvailable();
bool MoveLearnerPointer(int x, int y);
bool LearnerButton(bool down);
bool LearnerClick();
// One notch of the wheel, away from the learner (up) or towards (down).
bool LearnerWheel(bool up);
// Keys typed by the learner (xdotool's key, keydown and keyup commands, for
// example "key Down"); the caller waits for what they do.
bool LearnerKeys(const std::string& xdotoolArguments);
