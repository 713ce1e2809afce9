// Where Photoshop CS6 is set up on this machine, as its own registry keys say.
#pragma once

#include "cstring.h"

// 1 when the current user's key Software\Adobe\Photoshop\60.0 holds the text
// value "SettingsFilePath" (Photoshop's settings folder), which then goes into
// out; 0 otherwise (key or value missing, not text, 260 bytes or longer), with
// out unchanged. The installer asks the same question with this same code.
int FindPhotoshopCS6(CString& out);

// The full path of Photoshop.exe from the value "ApplicationPath" (the
// program folder) of Software\Adobe\Photoshop\60.0, looked for in the local
// machine's keys (64-bit view first) and then the current user's. 1 with the
// path in out when that folder holds Photoshop.exe; 0 otherwise, out unchanged.
int FindPhotoshopExecutable(CString& out);
