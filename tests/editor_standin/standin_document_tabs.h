// The stand-in editor's document tabs (scenario section [tabs],
// scenario_format.md): a strip of tabs over the canvas, one per open
// document, each with its close button picture (the front document's in its
// active look), a divider picture after the first tab, and a sign picture
// while a document other than the first is in front. A canvas drag that
// reaches another tab brings that document to the front; let go in the
// canvas, the layer's content arrives there as a new selected layer; Ctrl+Tab
// brings the next document to the front, a press on a tab that one, and
// Ctrl+Alt+Z takes the arrived layer back.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "standin_common.h"

namespace standin {

class DocumentTabs {
public:
    bool Load();  // false when the scenario has no [tabs]
    void Paint(HDC dc, POINT origin) const;
    // Input to any of the editor's windows; canvas is the canvas's window.
    void OnInput(HWND wnd, HWND canvas, UINT msg, WPARAM wp, LPARAM lp);
    // The "showtabs" and "hidetabs" effects: a scene that opens its second
    // document later (hidden=1) shows the strip then.
    void SetShown(bool shown);

private:
    RECT TabRect(int i) const;
    int TabAt(POINT screen) const;
    void BringToFront(int tab, const char* why);
    void OnRelease(HWND canvas, POINT screen);

    bool present_ = false;
    bool shown_ = true;
    std::vector<std::string> names_;
    RECT strip_ = {};  // left, top of the first tab; width and height of one
    int front_ = 0;
    std::string layer_;  // the name the arrived content's layer gets
    Bitmap activeClose_, inactiveClose_, divider_, sign_;
    bool pressed_ = false, ctrl_ = false, alt_ = false;
    int dragFrom_ = -1;   // the document in front when the drag began
    bool arrived_ = false;  // a layer arrived and may be taken back
    int dropDelayMs_ = 0;   // the editor's time from the release to the new layer
    void AddArrivedLayer();
    static void CALLBACK OnDropTimer(HWND wnd, UINT, UINT_PTR id, DWORD);
};

extern DocumentTabs g_Tabs;

}  // namespace standin
