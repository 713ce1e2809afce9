// The Layers-panel worker threads the lesson runner starts: they find where
// a layer's row or the panel's scroll target lies, or record in the document
// model the layer the learner just made, and hand the result back through
// globals the runner polls. Each is a thread procedure; a text argument is
// copied at once, so the caller's buffer may change afterwards.
#pragma once

#include <windows.h>

#include <atomic>
#include <vector>

#include "cstring.h"
#include "element_labels.h"  // g_PanelTab

// The Layers dock's tab in use, under the name some steps know it by.
inline std::atomic<int>& g_ActivePanelTab = g_PanelTab;

// Results, 0 until the thread has stored one.
extern std::atomic<int> g_LayerRowY;      // LocateLayerRowThread: the row's top y; -1 not found
extern std::atomic<int> g_ScrollTargetY;  // ScrollLayersPanelThread: the drop y; -1 no scroll bar
extern std::atomic<int> g_SourceRowY;     // SourceRowWatcherThread: the row's top y
extern std::atomic<int> g_TargetRowY;     // TargetRowWatcherThread: the row's top y

// The text "<name>,<number>" the locating threads take: the layer's name
// (which may hold commas: the number follows the last one) and its order
// number. false when there is no comma or the number is not one.
bool ParseLayerNameAndNumber(const CString& text, CString& name, int& number);

// The screen y of the top of the row of the current document's layer called
// name (the topmost layer of that name), else of the one numbered number,
// measured up from the panel's bottom row (FindLayersPanelAnchor); -1 when
// there is no such layer or the panel's bottom row is not in view. order:
// the order number of the layer found.
int LocateLayerRow(const CString& name, int number, int* order = nullptr);

// lpParam: "<name>,<number>". Stores the row's y in g_LayerRowY (-1 when it
// cannot be found, so the runner's wait ends either way) and the layer's
// order number in G_NUM. Returns 1 when found, else 0.
DWORD WINAPI LocateLayerRowThread(LPVOID lpParam);

// lpParam: "<name>,<number>". Looks again every 100 ms until the row is in
// view and stores its y in g_SourceRowY (g_TargetRowY); ends without a
// value when a redo is requested or the guide stops. 1 when stored.
DWORD WINAPI SourceRowWatcherThread(LPVOID lpParam);
DWORD WINAPI TargetRowWatcherThread(LPVOID lpParam);

// The y the scroll bar's thumb must be dropped at for the layer at position
// n (0 = bottom) of layers bottom-up to come into the middle of the panel:
// the track from trackTop to trackBottom stands for the whole stack of rows,
// top row first. -1 for a position the stack does not have or an empty
// track.
int ScrollDropY(const std::vector<int>& rowHeightsBottomUp, int n, int trackTop, int trackBottom);

// lpParam: "DOWN,<number>" or "UP,<number>", the order number of the layer
// to bring into view. Finds the ends of the Layers panel's scroll bar
// (滚动条上半部分.bmp above the track, 滚动条下部分.bmp below it, under the
// program's findpic folder) and stores in g_ScrollTargetY the drop y for
// that layer. When the scroll bar does not show within a few seconds (or
// the layer is not in the model) it stores -1, so the runner, which waits
// for a value, never waits for ever. 1 when a target was stored.
DWORD WINAPI ScrollLayersPanelThread(LPVOID lpParam);
inline constexpr LPTHREAD_START_ROUTINE ScrollTargetThread = ScrollLayersPanelThread;

// The new layer the learner just made (a new layer, a shape layer, a copy):
// after it shows as the Layers panel's selected row, its name is added on
// top of the current document's layers, to g_SelectedLayers and to
// .\file_info.ini, and becomes g_doing_layer. Nothing changes while the
// selected row still reads as g_doing_layer. Parameter unused; 1.
DWORD WINAPI RecordNewLayerThread(LPVOID);
inline constexpr LPTHREAD_START_ROUTINE NewLayerRecorderThread = RecordNewLayerThread;
inline constexpr LPTHREAD_START_ROUTINE NewShapeLayerThread = RecordNewLayerThread;
inline constexpr LPTHREAD_START_ROUTINE SyncSelectedLayerThread = RecordNewLayerThread;

// Waits 500 ms for the panel to settle, then records the selected row's name:
// a new layer right above the one worked on when that one still shows below
// the selected row, else the worked-on layer renamed. Parameter unused; 1.
DWORD WINAPI TrackNewLayerThread(LPVOID);

// The worked-on layer takes the selected row's name (UpdateSelectedLayer).
// Parameter unused; 1.
DWORD WINAPI RefreshSelectedLayerThread(LPVOID);
