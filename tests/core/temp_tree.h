// A scratch folder under the working folder for one test, removed afterwards,
// and small helpers to lay out files in it.
#pragma once

#include <windows.h>

#include "cstring.h"

class TempTree {
public:
    explicit TempTree(const char* name);
    ~TempTree();
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    const CString& Root() const { return root_; }
    // root + "\" + relative
    CString Path(const char* relative) const;
    // Creates the folders of relative (a '\' separated path below the root).
    CString MakeDir(const char* relative) const;
    // Writes a file (its folders are created) and gives its path.
    CString MakeFile(const char* relative, const char* content = "x") const;

private:
    CString root_;
};

bool Exists(const char* path);
bool IsDir(const char* path);
CString ReadAll(const char* path);
void WriteAll(const char* path, const CString& content);
// Removes a tree by any means, read-only entries included (clean-up only).
void ForceRemoveTree(const char* path);
