// Removing a folder tree whole: the uninstaller's removal of the install
// location and the installer's removal of an earlier program folder.
#pragma once

// Deletes everything below the folder, whatever the entries' names and
// attributes (read-only, hidden, names that begin with a dot), then the folder
// itself. A link inside the tree is removed as a link; what it points at stays.
// True when the folder is gone afterwards (also when it never existed).
bool DeleteTreeWhole(const char* folder);

// Deletes everything below the folder but the entry that keep names ('\'
// separated, relative: "PS\UnInstall") and the folders that lead to it. True
// when nothing else is left (also when the folder never existed).
bool DeleteTreeExcept(const char* folder, const char* keep);

// Marks what is left of the folder (files in use, such as the running
// uninstaller) for deletion when Windows next starts, deepest first. Needs
// administrator rights. True when every remaining entry was marked.
bool DeleteTreeAtRestart(const char* folder);
