// Picture lists ("a.bmp|b.bmp", blanks around "|" allowed), their resolution
// against the plug-in's folder, and the template cache shared by all objects.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "picture_search.h"
#include "work_budget.h"

// The names of a list, blanks trimmed; empty names dropped from the ends only
// (an empty name in the middle keeps its place, so indices stay as written).
std::vector<std::wstring> SplitPictureList(const std::wstring& list);
bool IsAbsolutePath(const std::wstring& path);
// Absolute names stay; relative ones resolve against `folder` when it is set,
// else against the current folder.
std::wstring ResolvePath(const std::wstring& name, const std::wstring& folder);

// Loaded templates by full path, reloaded when the file's time or size
// changes. Thread-safe.
class PictureCache {
public:
    // nullptr when the file is missing or not a readable BMP. Loading a
    // picture charges the budget for its pixels before it is decoded; a
    // picture the budget cannot pay for is not loaded (nullptr, budget spent).
    std::shared_ptr<const PictureTemplate> Get(const std::wstring& fullPath, WorkBudget& budget);
    void Clear();
    static PictureCache& Shared();

private:
    struct Entry;
};
