// Guidance for a click on a control of Photoshop that a step needs before
// its own action: a tool or panel button found by its template picture, the
// Window menu's command that docks floating documents into tabs, and the
// close of the last open document. In guided mode the control is framed,
// the bubble and the voice say what to click, and the routine waits for the
// learner's click; in a teacher demonstration (g_bRadio) it clicks itself.
// Runner thread.
#pragma once

#include <windows.h>

#include <atomic>

#include "cstring.h"

// The pop-up menu window that a menu guidance opened last (null: none).
extern std::atomic<HWND> g_OpenMenuWnd;
// 1 once a step pointed at a Layers-panel picture: the layer-pick tip may show.
extern std::atomic<int> g_ShowLayerPickTip;

// Makes the element active for the step that follows. element: a tool number
// in decimal or a picture name under findpic ("图层\11"). Layers-panel
// pictures ("图层...") only note the panel tab (11, 12, 13 give g_PanelTab 0,
// 1, 2) and g_ShowLayerPickTip. A tool whose picture already shows in the
// 60 x 66 corner of Photoshop's window (the options bar's current tool)
// needs nothing. Otherwise the picture ("<findpic>\<element>.bmp"; 88 also
// "88_1.bmp") is searched on the screen, framed, and the bubble "点击【<label>】"
// and the voice "点击", "<label>" name it; then the learner's click on the
// frame is awaited (a redo request or the guide's stop ends the wait), or in
// a demonstration the routine clicks its centre. A tool number becomes
// g_CurrentToolId. An element not on the screen is logged and left. Always 1.
int GuideClickElement(CString element);

// When Photoshop shows floating document windows ("OWL.DocumentWindow"), leads through
// 窗口 > 排列 > 将所有内容合并到选项卡中 so that every document becomes a tab:
// each menu entry is framed and named, and the learner's click on it awaited
// (clicked in a demonstration); the opened pop-up menu is kept in
// g_OpenMenuWnd. Ends when the floating windows are gone, an entry cannot be
// found, or a redo or stop is asked for.
void FixFloatingWindows();

// Guides the close of the last open document: nothing when no document tab
// shows; otherwise its close button is framed with the bubble
// "点击红框提示位置，关闭该文档" and the voice, the frame is polled every 200 ms
// until the learner's click hides it; a save question of Photoshop ("#32770"
// "Adobe Photoshop CS6 Extended" or "Adobe Photoshop CS6") that shows from
// 1 s after the close on (up to 2.5 s) gets the bubble "点击否" beside it
// until it is answered.
void PromptCloseDocument();
