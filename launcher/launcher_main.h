// What the three launcher programs share around their one job (hand_over.h):
// the arguments and the message a learner gets when nothing can start.
#pragma once

#include "cstring.h"

// The program's argument: the command line after the program's own name,
// with one pair of enclosing quotes removed.
CString LauncherArgument();

// A message box titled "Vesk".
void ShowLauncherMessage(const char* text);

// Hands the request to the client, or says why it cannot. The exit code.
int LaunchCourse(const struct LaunchRequest& request);
