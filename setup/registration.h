// Registration of the product with Windows once its files are in place: the
// data folder's icon, the URL protocol, the Start-menu group and shortcuts, the
// desktop shortcut to the data folder, the uninstall entry and the lesson-file
// type. The removal side of this contract is maintenance/common/product_removal.
//
// Every registry value is written with the key paths, names and forms that the
// guide client, the uninstaller and the updater read; paths that reach a
// command line are quoted.
#pragma once

#include "cstring.h"

// Makes {drive}:\Vesk show 项目1.ico: the folder becomes read-only (the shell's
// sign to read its desktop.ini), the icon is copied in and desktop.ini names it.
void SetDataFolderIcon();

// Creates the Start-menu program group Programs\Vesk when it is missing.
void CreateProgramsFolder();

// Save a link "<name>.lnk" to target (working folder: the target's folder) in
// the program group, in the Programs folder itself, or on the desktop. 1 when
// the link was saved, else 0.
int CreateProgramsShortcut(CString name, CString target);
int CreateProgramsRootShortcut(CString name, CString target);
int CreateDesktopShortcut(CString name, CString target);

// Writes the uninstall entry (and, when User Account Control is on, the flag
// file open_pic.ini in the program folder). True when every value was written.
bool WriteUninstallKey();

// 0 when the policy cannot be read, 1 when User Account Control is off, 2 when on.
int QueryUacState();

// Binds the lesson-file type ".vesk" to the program with the icon. True when
// every key was written.
bool RegisterFileAssociation(const char* iconPath, const char* programPath);

// The product's version as the uninstall entry shows it.
extern const char kProductVersion[];
