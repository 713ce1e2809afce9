// GetCursorShape: eight hexadecimal digits naming the cursor's image.
//
// The digits are a hash of the cursor's pictures (FNV-1a over its size, mask
// and colour bits), passed through a table of known shapes: a system cursor
// listed there reports the table's text instead of its own hash, so callers
// can compare with fixed values whatever the system draws. Built in:
//   no   (the "not allowed" cursor)  -> 7162ef6b
//   wait (the busy cursor)           -> 4056da97
// More entries, or other values, come from "cursor_shapes.ini" beside the
// DLL:  [system] name=digits (names: arrow ibeam wait cross uparrow size
// sizenwse sizenesw sizewe sizens sizeall no hand appstarting help) and
// [raw] hash=digits.
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <string>

// 0 when the handle has no readable image.
uint32_t CursorImageHash(HCURSOR cursor);
std::wstring HashText(uint32_t hash);

class CursorShapeTable {
public:
    CursorShapeTable();  // the built-in entries
    // Adds or replaces entries from an INI file; false when it is missing.
    bool LoadIni(const std::wstring& path);
    // The text reported for a cursor; "" when it has no image.
    std::wstring Signature(HCURSOR cursor) const;

private:
    std::map<uint32_t, std::wstring> byHash_;
};

// The current cursor's signature through `table`; "" when no cursor is shown.
std::wstring CurrentCursorShape(const CursorShapeTable& table);
