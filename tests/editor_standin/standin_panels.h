// The stand-in editor's docked panels, painted into its main window: the
// Layers panel group (rows with eye icons, groups, masks, clipping arrows and
// layer styles, a selected row, the lock-pixels icon, a scroll bar, and the
// Channels and Paths tabs) and the History panel (entries, the selected one
// marked). Their
// geometry is fixed by the scenario (scenario_format.md), so tests know where
// each row lies.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "standin_common.h"

namespace standin {

// The Layers panel group: the Layers, Channels and Paths panels behind a tab
// strip (shown when the scenario lists channels or paths). Layer rows may be
// groups (their members indented and folded away with the group's button),
// carry a mask thumbnail, a clipping arrow, or a layer style whose lines
// ("效果" and the effects) fold with the style button.
class LayersPanel {
public:
    enum { kHeader = 30, kTabStrip = 24, kTabWidth = 50, kIndent = 20, kClipShift = 17 };
    bool Load();  // false when the scenario has no [layers]
    bool Present() const { return present_; }
    void CreateScrollBar(HWND main);
    void Paint(HDC dc, POINT origin) const;
    // A left press at a screen point: a tab, a group's or a style's button,
    // a mask thumbnail, or a row. true when handled.
    bool OnLeftDown(POINT screen);
    bool OnDoubleClick(POINT screen);
    bool OnWheel(POINT screen, int delta);
    void OnScroll(HWND bar, int code);
    // The Layers tab's row under a screen point, as the panel shows it: its
    // index, top and height, and the x of its thumbnail and label. false off
    // the rows, on a style line or on another tab.
    struct RowHit {
        int row, top, height, thumb, thumbRight, label;
    };
    bool HitRow(POINT screen, RowHit& hit) const;
    int RowCount() const { return (int)rows_[kLayers].size(); }
    // Drags (standin_layer_drags.cpp): a left press on a row or a mask
    // thumbnail of the Layers tab begins one and takes the mouse; the release
    // drops it on a row (the row moves, or the mask moves or, with Alt, is
    // copied) or on a bottom button (delete, duplicate, new group, mask).
    // EndDrag: true when the release ended a drag (the "drop" reactions run).
    void BeginDrag(POINT screen);
    bool EndDrag(POINT screen);
    // Effects: "select n", "rowname n text", "addrow n text" (a new row at n,
    // selected), "scrollto n", "tab n", "fold n", "unfold n".
    bool RunEffect(const std::string& verb, const std::string& rest);

private:
    enum Tab { kLayers, kChannels, kPaths, kTabs };
    struct Row {
        std::string label;
        int depth = 0;  // groups around it
        bool eye = true, group = false, folded = false, mask = false, clipped = false;
        std::vector<std::string> effects;  // its layer style's effects
        bool effectsFolded = false;
        std::vector<bool> effectsHidden;   // by style line ("效果" 0, the effects 1..): its eye pressed off
    };
    // A line as the panel shows it: a row, or a line of its layer style.
    struct Line {
        int row;
        int effect;  // -1 the row itself, 0 "效果", n the n-th effect
        int height;
    };
    // Screen x of the parts of a row.
    struct Parts {
        int button, clip, thumb, thumbRight, mask, maskRight, label;
    };

    std::vector<Row>& Rows() { return rows_[tab_]; }
    const std::vector<Row>& Rows() const { return rows_[tab_]; }
    std::vector<Line> Lines() const;
    int LinesFitting(const std::vector<Line>& lines, int from) const;
    int LastFirst(const std::vector<Line>& lines) const;
    // The shown line under the point and its top; -1 when none.
    int LineAt(POINT pt, int& top) const;
    Parts PartsOf(const Row& row) const;
    int StyleButtonX() const { return rect_.right - 36; }
    bool TabsShown() const { return !rows_[kChannels].empty() || !rows_[kPaths].empty(); }
    void PaintTabs(HDC dc, POINT origin) const;
    void PaintRow(HDC dc, POINT origin, const Row& row, int index, int top) const;
    void PaintStyleLine(HDC dc, POINT origin, const Row& row, int effect, int top, int height) const;
    void Select(int row, bool mask);
    void SwitchTab(int tab);
    void SetFolded(int row, bool folded);
    void Refresh();
    void ScrollTo(int first);
    void UpdateScrollBar();

    // The eye icons (standin_layer_eyes.cpp): a press on a row's eye column
    // shows or hides the layer (or channel); one on a style line's icon, the
    // line's effect.
    enum { kEyeColumn = 26 };
    bool PressEye(POINT pt, const Line& line);
    int StyleTextX(const Row& row, int effect) const;
    int StyleEyeX(const Row& row, int effect) const;
    void PaintStyleEye(HDC dc, POINT origin, const Row& row, int effect, int top, int height) const;
    Bitmap styleEye_;

    // The drags' parts (standin_layer_drags.cpp).
    enum DragButton { kMaskButton, kGroupButton, kNewButton, kDeleteButton, kDragButtons };
    struct Drag {
        bool active = false;
        int row = -1;
        bool mask = false;  // the mask thumbnail is dragged
        POINT from = {0, 0};
    };
    void LoadDragParts();
    void PaintButtonBar(HDC dc, POINT origin) const;
    RECT ButtonRect(int button) const;
    int ButtonAt(POINT pt) const;
    // The rows a row takes along: a group's members follow it.
    int BlockEnd(int row) const;
    void DropOnButton(int button, const std::string& mods);
    void DropMask(int onRow, const std::string& mods);
    void DropRow(POINT pt, const std::string& mods);
    void LogRows() const;
    Drag drag_;
    Bitmap dragButtons_[kDragButtons];

    bool present_ = false;
    RECT rect_ = {};
    int rowHeight_ = 36, fontSize_ = 16, effectHeight_ = 19;
    std::string font_;
    std::vector<Row> rows_[kTabs];
    int tab_ = kLayers;
    int selected_[kTabs] = {-1, -1, -1};
    bool maskSelected_ = false;  // the selected layer's mask is the target
    int first_ = 0;
    Bitmap lock_, eye_, mark_, barTop_, barBottom_, groupButton_, styleButton_, clip_;
    HWND bar_ = nullptr;
};

class HistoryPanel {
public:
    // The header's height; the x of each entry's history-brush source box.
    enum { kHeader = 30, kSourceBoxX = 22 };
    bool Load();
    bool Present() const { return present_; }
    void Paint(HDC dc, POINT origin) const;
    bool OnLeftDown(POINT screen);
    // Ctrl+Alt+Z steps back, Ctrl+Shift+Z forward; a step back is logged
    // with the class of the window the key went to and the keys and buttons
    // held. true when handled.
    bool OnKey(int vk, const char* cls);

private:
    void Select(int entry);
    int EntryTop(int entry) const { return rect_.top + kHeader + entry * rowHeight_; }

    bool present_ = false;
    RECT rect_ = {};
    int rowHeight_ = 24, fontSize_ = 16;
    std::string font_;
    std::vector<std::string> entries_;
    int selected_ = 0;
    Bitmap icon_, mark_, source_;
};

extern LayersPanel g_Layers;
extern HistoryPanel g_History;

}  // namespace standin
