// The stand-in editor's docked panels, painted into its main window: the
// Layers panel (rows with eye icons, a selected row, the lock-pixels icon and a
// scroll bar) and the History panel (entries, the selected one marked). Their
// geometry is fixed by the scenario (scenario_format.md), so tests know where
// each row lies.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "standin_common.h"

namespace standin {

class LayersPanel {
public:
    enum { kHeader = 30 };
    bool Load();  // false when the scenario has no [layers]
    bool Present() const { return present_; }
    void CreateScrollBar(HWND main);
    void Paint(HDC dc, POINT origin) const;
    // A left press at a screen point: selects the row under it. true when handled.
    bool OnLeftDown(POINT screen);
    bool OnWheel(POINT screen, int delta);
    void OnScroll(HWND bar, int code);
    // Effects: "select n", "rowname n text", "addrow n text" (a new row at n,
    // selected), "scrollto n".
    bool RunEffect(const std::string& verb, const std::string& rest);

private:
    int RowTop(int row) const { return rect_.top + kHeader + (row - first_) * rowHeight_; }
    int VisibleRows() const;
    void ScrollTo(int first);
    void UpdateScrollBar();
    bool RowShown(int row) const;

    bool present_ = false;
    RECT rect_ = {};
    int rowHeight_ = 36, fontSize_ = 16;
    std::string font_;
    std::vector<std::string> rows_;
    std::vector<int> hidden_;  // rows without an eye icon
    int selected_ = -1, first_ = 0;
    Bitmap lock_, eye_, mark_, barTop_, barBottom_;
    HWND bar_ = nullptr;
};

class HistoryPanel {
public:
    enum { kHeader = 30 };
    bool Load();
    bool Present() const { return present_; }
    void Paint(HDC dc, POINT origin) const;
    bool OnLeftDown(POINT screen);
    // Ctrl+Alt+Z steps back, Ctrl+Shift+Z forward. true when handled.
    bool OnKey(int vk);

private:
    void Select(int entry);
    int EntryTop(int entry) const { return rect_.top + kHeader + entry * rowHeight_; }

    bool present_ = false;
    RECT rect_ = {};
    int rowHeight_ = 24, fontSize_ = 16;
    std::string font_;
    std::vector<std::string> entries_;
    int selected_ = 0;
    Bitmap icon_, mark_;
};

extern LayersPanel g_Layers;
extern HistoryPanel g_History;

}  // namespace standin
