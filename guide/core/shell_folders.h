// The user's shell folders and desktop shortcuts.
#pragma once

#include "cstring.h"

// Write the folder into buffer (at least MAX_PATH bytes) and give non-zero;
// 0 with the buffer untouched when the shell cannot give the folder.
BOOL GetDocumentsPath(char* buffer);
BOOL GetDesktopPath(char* buffer);
// The current user's Start-menu Programs folder and AppData folder.
BOOL GetProgramsPath(char* buffer);
BOOL GetAppDataPath(char* buffer);
// The AppData folder followed by "\Microsoft\Internet Explorer\Quick Launch".
BOOL GetQuickLaunchPath(char* buffer);

// Creates "<desktop>\<linkName>.lnk" pointing at target (working folder: the
// target's folder). linkName may end in ".lnk" already. TRUE on success.
BOOL CreateDesktopLink(const char* target, const char* linkName);
// The same into a given folder (tests, installers).
BOOL CreateLinkInFolder(const char* folder, const char* target, const char* linkName);
