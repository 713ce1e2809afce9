// The installer's paths, formed from the settings as the install procedure and
// the registration use them ({base} is g_InstallBase, {drive} g_DataDrive).
#pragma once

#include "cstring.h"

CString InstallLocation();      // {base}\vesk, recorded in the uninstall entry
CString ProgramFolder();        // {base}\vesk\PS
CString PayloadZipPath();       // {base}\vesk\VESK.zip
CString DataFolder();           // {drive}:\Vesk
CString DataProgramFolder();    // {drive}:\Vesk\PS
CString DocumentsVoiceFolder(); // {documents}\vesk\voice, empty when there is no Documents folder

// {base} with one final '\' or '/' removed; used where the doubled separator
// of a drive-root base would reach a command line.
CString TrimmedInstallBase();

