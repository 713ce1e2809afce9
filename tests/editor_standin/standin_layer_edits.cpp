/*
 * Keeps the set of rows picked with Ctrl or Shift and runs the edit box that renames a row. The
 * panel asks OnPress first and, on false, selects the row itself; its painting asks Shows which
 * rows to highlight. BeginRename puts EditProc in front of the Edit's own procedure, and Enter,
 * Escape or a loss of focus there leads to EndRename, which passes a committed name back through
 * g_Layers.RunEffect. One edit at most is open, held in edit_.
 */
#include "standin_layer_edits.h"

#include <algorithm>

#include "standin_common.h"
#include "standin_panels.h"

namespace standin {

LayerEdits g_LayerEdits;

namespace {

bool Holds(const std::string& mods, const char* key) { return mods.find(key) != std::string::npos; }

}  // namespace

bool LayerEdits::OnPress(int row, int active, const std::string& mods, bool onMask)
{
    if (Holds(mods, "alt") && onMask) Log("maskview %d", row);  // the panel then targets the mask
    if (Holds(mods, "ctrl")) {
        // The first Ctrl press brings the panel's own row into the set: with row 2 active, a press
        // on 4 gives {2, 4}, and another on 4 leaves {2}.
        if (selection_.empty() && active >= 0) selection_.insert(active);
        if (selection_.erase(row)) {
            Log("deselect %d ctrl", row);
        } else {
            selection_.insert(row);
            Log("select %d ctrl", row);
        }
        LogSelection();
        return true;
    }
    if (Holds(mods, "shift") && active >= 0) {
        selection_.clear();
        // The panel keeps its active row on true, so a second Shift press measures from the same
        // row: active 5 and row 2 give 2 to 5.
        for (int r = std::min(row, active); r <= std::max(row, active); ++r) selection_.insert(r);
        Log("select %d shift", row);
        LogSelection();
        return true;
    }
    selection_.clear();
    return false;
}

bool LayerEdits::Shows(int row, int active) const
{
    return selection_.empty() ? row == active : selection_.count(row) > 0;
}

void LayerEdits::LogSelection() const
{
    std::string rows;
    for (int r : selection_) rows += (rows.empty() ? "" : ",") + std::to_string(r);
    Log("selection %s", rows.c_str());
}

void LayerEdits::BeginRename(int row, const RECT& box, const std::string& name)
{
    if (edit_) EndRename(true);
    RECT r = box;
    MapWindowPoints(nullptr, g_Main, (POINT*)&r, 2);
    edit_ = CreateWindowExA(0, "Edit", name.c_str(), WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, r.left, r.top,
                            r.right - r.left, r.bottom - r.top, g_Main, (HMENU)650, nullptr, nullptr);
    if (!edit_) return;
    renamedRow_ = row;
    baseProc_ = (WNDPROC)SetWindowLongPtrA(edit_, GWLP_WNDPROC, (LONG_PTR)EditProc);
    SendMessageA(edit_, EM_SETSEL, 0, -1);  // the editor selects the whole name: typing replaces it
    SetFocus(edit_);
    Log("rename open %d", row);
}

void LayerEdits::EndRename(bool commit)
{
    HWND edit = edit_;
    if (!edit) return;
    edit_ = nullptr;  // the focus change below comes back here
    char text[256] = "";
    GetWindowTextA(edit, text, sizeof text);
    // Put back before the window goes, so that messages sent during its destruction bypass
    // EditProc.
    SetWindowLongPtrA(edit, GWLP_WNDPROC, (LONG_PTR)baseProc_);
    DestroyWindow(edit);
    SetFocus(g_Main);
    if (commit) {
        Log("rename %d %s", renamedRow_, text);
        g_Layers.RunEffect("rowname", std::to_string(renamedRow_) + " " + text);
    } else {
        Log("rename cancel %d", renamedRow_);
    }
}

LRESULT CALLBACK LayerEdits::EditProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp)
{
    LayerEdits& self = g_LayerEdits;
    const WNDPROC base = self.baseProc_;
    if (msg == WM_KEYDOWN && (wp == VK_RETURN || wp == VK_ESCAPE)) {
        Log("keydown %d Edit", (int)wp);
        self.EndRename(wp == VK_RETURN);
        return 0;
    }
    if (msg == WM_CHAR && (wp == '\r' || wp == 27)) return 0;  // no beep for the keys taken above
    if (msg == WM_KILLFOCUS) {
        // The Edit has to handle the message first, because EndRename destroys it.
        LRESULT result = CallWindowProcA(base, wnd, msg, wp, lp);
        self.EndRename(true);  // a click elsewhere commits, as in the editor
        return result;
    }
    // Forwarded first, so that the text logged below includes the character just typed.
    LRESULT result = CallWindowProcA(base, wnd, msg, wp, lp);
    if (msg == WM_CHAR) {
        char text[256] = "";
        GetWindowTextA(wnd, text, sizeof text);
        Log("rename text %s", text);
    }
    return result;
}

}  // namespace standin
