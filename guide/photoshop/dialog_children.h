// Enumeration callbacks that find the controls of Photoshop's and Explorer's
// dialogs, and the scroll position that brings a file into Explorer's view.
#pragma once

#include <windows.h>

#include <atomic>

extern std::atomic<HWND> g_DialogEditBox;             // first "Edit" child (FindEditProc)
extern std::atomic<HWND> g_DialogListView;            // first "SysListView32" child (FindListViewProc)
extern std::atomic<HWND> g_ExplorerScrollBar;         // second distinct "ScrollBar" (FindSecondScrollBarProc)
extern std::atomic<HWND> g_ExplorerScrollBarParent;   // its parent window
extern std::atomic<int> g_ScrollBarCount;            // distinct scroll bars counted, at most 2

// EnumChildWindows callbacks; lParam is not used. Each stops the enumeration
// once it has what it looks for. Callers reset the globals before enumerating.
BOOL CALLBACK FindEditProc(HWND wnd, LPARAM);
BOOL CALLBACK FindListViewProc(HWND wnd, LPARAM);
BOOL CALLBACK FindSecondScrollBarProc(HWND wnd, LPARAM);

// The scroll position of Explorer's file view that shows the file: 0 unless
// minimum < maximum and the file lies below the first rows. Entries of the
// file's folder are sorted as Explorer sorts names, three to a row.
void ComputeOpenDialogScroll(const char* filePath, int minimum, int maximum, int& position);

// The rule alone: rows to scroll for the entry at index (from 0).
int OpenDialogScrollRows(int index, bool windows7);
// Whether the system is Windows 7 (version 6.1), read without compatibility shims.
bool IsWindows7();
