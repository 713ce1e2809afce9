// What the launcher hands the guide client: the shared-memory text, the
// command line's course path and novice suffix, and the install folder.
#pragma once

#include "cstring.h"

// Name and size of the launcher's shared-memory block.
#define LAUNCHER_SHARED_MEMORY_NAME "VXSharedMemory"
enum { LAUNCHER_SHARED_MEMORY_SIZE = 100 };

// Copies the zero-terminated text of "VXSharedMemory" (at most its 100 bytes)
// into out; out is unchanged when the block does not exist or cannot be
// mapped. Always 0. Field 0 is the launch type, field 1 the user id.
int ReadLauncherSharedText(CString* out);

// Field n (from 0) of the shared text's comma-separated fields; empty when it
// has fewer.
CString LauncherSharedField(const CString& sharedText, int index);

// Whether a value handed over from outside (the shared text, the command
// line) may go into a signed request as it stands. The signed text joins the
// fields as "key:value;", so a ';' in a value would let it pass for further
// fields of that text; such a value is not sent (the caller logs it). Control
// characters are refused as well.
bool LauncherValueIsSendable(const CString& value);

// The course folder name from the course path: its last component after '/'
// or '\', without the characters a file name cannot hold; empty (and logged)
// when what is left is no plain folder name (IsPlainFileName: dots only,
// "..", a device name, a control character, an incomplete GBK character).
CString CourseNameFromPath(const CString& coursePath);

// Removes a trailing "#Noob" (gives 1) or "#NoobBack" (gives 2) from the
// argument, exact and case-sensitive; 0 and the argument unchanged otherwise.
int ParseNoobSuffix(CString& argument);

// The course argument: the text after the last double quote of the command
// line, trimmed of blanks, up to its first '#'.
CString CoursePathFromCommandLine(const char* commandLine);

// Sets g_CoursePath and g_NoobMode from the command line.
void ApplyLaunchCommandLine(const char* commandLine);

// The install folder from the URL-protocol command
// ("\"<folder>\login.exe\" \"%1\""): the text before "login.exe" with its
// quotes removed. Empty when the registration or "login.exe" is missing.
CString InstallDirFromProtocolCommand(const char* command);

// Reads HKCR "zidado\shell\open\command" into g_InstallDir; 1 when found,
// 0 with g_InstallDir unchanged otherwise. The value is the registration's
// as the user's own keys may override it: no program is started from it.
int LoadInstallDir();

// The launcher's novice program, login_noob.exe, in the program's own folder
// (g_AppDir) by its full path.
CString NoviceProgramPath();
// Starts the novice program with the argument in double quotes (a '"' in it
// is dropped), in the program's folder. TRUE when it started.
BOOL StartNoviceProgram(const CString& argument);

// A course title as a folder name: the characters \ / : * ? " < > | removed.
CString CourseFolderFromTitle(const char* title);
