// The hints of the adjustment-layer and layer-style steps: spoken and shown
// while the teacher's picture of the dialog pages is up, pointing the learner
// at the page of Photoshop's properties panel or Layer Style dialog that the
// picture shows. Each is a thread procedure; the runner and the teacher
// pictures start them and do not wait.
#pragma once

#include <windows.h>

#include "cstring.h"

// Heap texts for the threads that own their argument: a copy the thread
// frees; StartHintThread starts the thread with one (freeing it when the
// thread cannot start) and closes the handle.
char* NewHintText(const CString& text);
void StartHintThread(LPTHREAD_START_ROUTINE procedure, const CString& text);

// The adjustment section of the current step: 1 plus field 7 of the current
// step record, or of the nearest earlier one that has that field; 0 when none has.
int AdjustSectionNumber();

// lpParam: the path of the first page's teacher picture (copied). Says how
// many panels the adjustment layer has ("此调整图层共有", "%d个", "面板需要设置",
// then "点击下拉菜单", "可以切换到不同截屏") when the picture exists or the
// section has more than two pages, else "参照左侧老师截屏", "设置相关参数"; then,
// after a second, tells the picture window ("#32770" / "调整图层") that the
// hint is over (WM_ADJUST_PICTURE_REFRESH). Returns 1.
DWORD WINAPI AdjustLayerHintThread(LPVOID lpParam);

// lpParam: the panel name (copied). The single-panel hint: the bubble
// "参照左侧老师截屏，设置相关参数" beside the properties panel, and the same
// spoken. Returns 1.
DWORD WINAPI AdjustPanelHintThread(LPVOID lpParam);

// lpParam: an owned heap text whose first field is the page ("调整图层" or
// "蒙版"). With the properties panel ("OWL.FrameDrawer") shown: frames the
// page's tab (panel left + 46 for "蒙版", else + 20; panel top + 28; 25 by 18),
// brings the panel to the front, shows "点击<page>" and says "点击", <page>.
// Without the panel nothing. Returns 1.
DWORD WINAPI AdjustTabGuideThread(LPVOID lpParam);

// Where the properties panel shows its page list for an adjustment, relative
// to the panel's top-left corner.
RECT AdjustPageListBox(const CString& adjustment);

// lpParam: an owned heap text "<previous page>,<page>". With the properties
// panel shown: reads the adjustment's name from the panel's title row, sets
// g_PageStepActive, frames the page list, shows "点击红框提示位置，选择<page>"
// and says it, waits (up to 30 s, ending on a redo request) for the opened
// list and frames the page's entry in it; then the page's record prompt.
// Returns 1.
DWORD WINAPI AdjustPageGuideThread(LPVOID lpParam);

// lpParam: an owned heap text "<picture number>,<page>". With the
// "图层样式" dialog shown: sets g_PageStepActive, finds the page's label in the
// dialog's left 112-px column and frames it, with "点击<page>" shown and
// spoken; when the label is hidden, "图层样式菜单被遮挡，请将窗口往右边移动";
// then the page's record prompt. Returns 1.
DWORD WINAPI LayerStylePageHintThread(LPVOID lpParam);
