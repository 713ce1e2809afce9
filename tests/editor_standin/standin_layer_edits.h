// The Layers panel's selection of several layers and the rename of a layer
// in place, as the editor does them: a press with Ctrl held adds the row to
// the selection or takes it out, one with Shift held selects the rows from
// the selected one to it, a press with Alt held on a mask thumbnail shows
// the mask; a double click on a row's name opens a real Edit over it, whose
// Enter (or the loss of the focus) gives the row the typed name and Escape
// leaves it. The panel (standin_panels.cpp) hands its presses and double
// clicks here.
#pragma once

#include <windows.h>

#include <set>
#include <string>

namespace standin {

class LayerEdits {
public:
    // A press on row `row` of the Layers tab, `active` the panel's selected
    // row, mods the keys held ("ctrl", "shift", "alt" joined by '+', or
    // "none"), onMask whether it is on the row's mask thumbnail. true when
    // the press changed the selection of several rows (the panel keeps its
    // selected row); false lets the panel select the row alone.
    bool OnPress(int row, int active, const std::string& mods, bool onMask);
    // Whether row is drawn selected.
    bool Shows(int row, int active) const;
    // The rename edit over a row's name: screen rectangle, the present name.
    void BeginRename(int row, const RECT& box, const std::string& name);

private:
    static LRESULT CALLBACK EditProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp);
    void EndRename(bool commit);
    void LogSelection() const;

    std::set<int> selection_;  // empty: the panel's selected row alone
    HWND edit_ = nullptr;
    int renamedRow_ = -1;
    WNDPROC baseProc_ = nullptr;
};

extern LayerEdits g_LayerEdits;

}  // namespace standin
