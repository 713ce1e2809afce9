// Skins for the window and control tests, written by the tests themselves:
// solid and striped pictures, skin files in a folder of their own, and trees
// built from inline layouts into a real window.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control.h"
#include "control_tree.h"
#include "dialog_builder.h"

// The revision under test, for names of folders and screenshots.
#if KITE_SHARED_REVISION
constexpr char kRevision[] = "shared";
#else
constexpr char kRevision[] = "static";
#endif

// A PNG of one colour (0xAARRGGBB).
bool WriteSolidPng(const std::string& path, int width, int height, DWORD argb);
// A PNG of cells side by side, each cellWidth wide and of one colour.
bool WriteStripPng(const std::string& path, int cellWidth, int height, const std::vector<DWORD>& colours);
bool WriteText(const std::string& path, const std::string& text);
std::string ReadText(const std::string& path);

// A folder of this revision under the tests' working folder, made empty;
// returns its path with a trailing backslash.
std::string FreshFolder(const std::string& name);

// Builds a layout (inline "<...>" text or a skin file) into the host's manager
// and makes the result the host's root; then lays the window out and paints it.
KiteLib::CControlUI* BuildInto(HostWindow& host, const char* xml,
                               KiteLib::IDialogBuilderCallback* callback = nullptr);
// Lays out and paints the host's tree now.
void LayOutNow(HostWindow& host);

// A rectangle as text for assertion messages.
std::string RectText(const RECT& rc);
inline bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline ::testing::AssertionResult RectsEqual(const char*, const char*, const RECT& expected, const RECT& actual)
{
    if (SameRect(expected, actual)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected " << RectText(expected) << ", got " << RectText(actual);
}
#define EXPECT_RECT(expected, actual) EXPECT_PRED_FORMAT2(RectsEqual, expected, actual)
