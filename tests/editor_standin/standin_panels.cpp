#include "standin_panels.h"

#include <stdlib.h>

#include <algorithm>

namespace standin {

LayersPanel g_Layers;
HistoryPanel g_History;

namespace {

const COLORREF kPanel = RGB(0x53, 0x53, 0x53);
const COLORREF kSelectedRow = RGB(0x3d, 0x5f, 0x8f);
const COLORREF kSeparator = RGB(0x2a, 0x2a, 0x2a);
const COLORREF kThumbnail = RGB(0x60, 0x60, 0x60);
const COLORREF kLabel = RGB(0xc5, 0xc5, 0xc5);
const COLORREF kDimmedLabel = RGB(0x30, 0x30, 0x30);

RECT ReadRect(const char* section)
{
    RECT r;
    int l = ReadInt(section, "left", 0), t = ReadInt(section, "top", 0);
    SetRect(&r, l, t, l + ReadInt(section, "width", 300), t + ReadInt(section, "height", 400));
    return r;
}

RECT ToClient(RECT r, POINT origin)
{
    OffsetRect(&r, -origin.x, -origin.y);
    return r;
}

void LoadPicture(Bitmap& bitmap, const char* section, const char* key)
{
    std::string path = Trim(ReadValue(section, key));
    if (!path.empty()) bitmap.Load(path);
}

}  // namespace

// ------------------------------------------------------------- Layers panel

bool LayersPanel::Load()
{
    std::string rows = ReadValue("layers", "rows");
    present_ = !rows.empty();
    if (!present_) return false;
    rect_ = ReadRect("layers");
    rowHeight_ = std::max(8, ReadInt("layers", "rowheight", 36));
    fontSize_ = ReadInt("layers", "fontsize", 16);
    font_ = ReadValue("layers", "font", "WenQuanYi Micro Hei");
    for (const std::string& r : Split(rows, '|')) rows_.push_back(Trim(r));
    hidden_ = ParseIndexList(ReadValue("layers", "hidden"));
    selected_ = ReadInt("layers", "selected", -1);
    first_ = ReadInt("layers", "first", 0);
    LoadPicture(lock_, "layers", "lock");
    LoadPicture(eye_, "layers", "eye");
    LoadPicture(mark_, "layers", "mark");
    LoadPicture(barTop_, "layers", "bartop");
    LoadPicture(barBottom_, "layers", "barbottom");
    return true;
}

int LayersPanel::VisibleRows() const
{
    return std::max(1, (int)(rect_.bottom - rect_.top - kHeader) / rowHeight_);
}

void LayersPanel::CreateScrollBar(HWND main)
{
    if (!present_) return;
    // The end pictures stand above and below the bar, as the editor's own
    // panel draws the ends of its track.
    RECT r = {rect_.right - 16, rect_.top + kHeader + barTop_.h, rect_.right, rect_.bottom - barBottom_.h};
    MapWindowPoints(nullptr, main, (POINT*)&r, 2);
    bar_ = CreateWindowExA(0, "ScrollBar", "", WS_CHILD | WS_VISIBLE | SBS_VERT, r.left, r.top, r.right - r.left,
                           r.bottom - r.top, main, (HMENU)600, nullptr, nullptr);
    UpdateScrollBar();
}

void LayersPanel::UpdateScrollBar()
{
    if (!bar_) return;
    // A thumb as long as the share of rows in view, as the editor's is.
    SCROLLINFO info = {sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL};
    info.nMin = 0;
    info.nMax = std::max(0, (int)rows_.size() - 1);
    info.nPage = VisibleRows();
    info.nPos = first_;
    SetScrollInfo(bar_, SB_CTL, &info, TRUE);
}

bool LayersPanel::RowShown(int row) const
{
    return row >= first_ && row < first_ + VisibleRows() && row < (int)rows_.size();
}

void LayersPanel::Paint(HDC dc, POINT origin) const
{
    if (!present_) return;
    RECT panel = ToClient(rect_, origin);
    FillSolid(dc, panel, kPanel);
    lock_.Paint(dc, origin, rect_.left + 40, rect_.top + 8);
    barTop_.Paint(dc, origin, rect_.right - 16, rect_.top + kHeader);
    barBottom_.Paint(dc, origin, rect_.right - 16, rect_.bottom - barBottom_.h);
    for (int row = first_; RowShown(row); ++row) {
        int top = RowTop(row);
        RECT r = {rect_.left, top, rect_.right - 16, top + rowHeight_};
        FillSolid(dc, ToClient(r, origin), row == selected_ ? kSelectedRow : kPanel);
        RECT line = {r.left, r.bottom - 1, r.right, r.bottom};
        FillSolid(dc, ToClient(line, origin), kSeparator);
        if (std::find(hidden_.begin(), hidden_.end(), row) == hidden_.end())
            eye_.Paint(dc, origin, rect_.left + 6, top + (rowHeight_ - eye_.h) / 2);
        RECT thumb = {rect_.left + 30, top + 4, rect_.left + 66, top + rowHeight_ - 4};
        FillSolid(dc, ToClient(thumb, origin), kThumbnail);
        PaintText(dc, rect_.left + 75 - origin.x, top + (rowHeight_ - fontSize_) / 2 - origin.y, rows_[row], font_,
                  fontSize_, kLabel);
        if (row == selected_) mark_.Paint(dc, origin, rect_.right - 40 - mark_.w, top + 2);
    }
}

bool LayersPanel::OnLeftDown(POINT pt)
{
    if (!present_ || pt.x < rect_.left || pt.x >= rect_.right - 16 || pt.y < rect_.top + kHeader ||
        pt.y >= rect_.bottom)
        return false;
    int row = first_ + (pt.y - rect_.top - kHeader) / rowHeight_;
    if (!RowShown(row)) return false;
    selected_ = row;
    Log("select %d", row);
    RedrawWindow(g_Main, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return true;
}

void LayersPanel::ScrollTo(int first)
{
    int last = std::max(0, (int)rows_.size() - VisibleRows());
    first = std::max(0, std::min(first, last));
    if (first == first_) return;
    first_ = first;
    UpdateScrollBar();
    Log("scroll %d", first_);
    RedrawWindow(g_Main, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

bool LayersPanel::OnWheel(POINT pt, int delta)
{
    if (!present_ || !PtInRect(&rect_, pt)) return false;
    ScrollTo(first_ + (delta > 0 ? -1 : 1));
    return true;
}

void LayersPanel::OnScroll(HWND bar, int code)
{
    if (bar != bar_) return;
    SCROLLINFO info = {sizeof info, SIF_TRACKPOS};
    switch (code) {
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        GetScrollInfo(bar_, SB_CTL, &info);
        ScrollTo(info.nTrackPos);
        break;
    case SB_LINEUP: case SB_PAGEUP: ScrollTo(first_ - 1); break;
    case SB_LINEDOWN: case SB_PAGEDOWN: ScrollTo(first_ + 1); break;
    case SB_TOP: ScrollTo(0); break;
    case SB_BOTTOM: ScrollTo((int)rows_.size()); break;
    }
}

bool LayersPanel::RunEffect(const std::string& verb, const std::string& rest)
{
    if (!present_) return false;
    int n = atoi(rest.c_str());
    if (verb == "select") {
        selected_ = n;
    } else if (verb == "rowname") {
        size_t blank = rest.find(' ');
        if (n < 0 || n >= (int)rows_.size() || blank == std::string::npos) return false;
        rows_[n] = rest.substr(blank + 1);
    } else if (verb == "addrow") {
        // A new layer: its row goes in at n (top first) and is selected.
        size_t blank = rest.find(' ');
        if (n < 0 || n > (int)rows_.size() || blank == std::string::npos) return false;
        rows_.insert(rows_.begin() + n, rest.substr(blank + 1));
        for (int& h : hidden_)
            if (h >= n) ++h;
        selected_ = n;
        UpdateScrollBar();
    } else if (verb == "scrollto") {
        ScrollTo(n);
        return true;
    } else {
        return false;
    }
    RedrawWindow(g_Main, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return true;
}

// ------------------------------------------------------------ History panel

bool HistoryPanel::Load()
{
    std::string entries = ReadValue("history", "entries");
    present_ = !entries.empty();
    if (!present_) return false;
    rect_ = ReadRect("history");
    rowHeight_ = std::max(8, ReadInt("history", "rowheight", 24));
    fontSize_ = ReadInt("history", "fontsize", 16);
    font_ = ReadValue("history", "font", "WenQuanYi Micro Hei");
    for (const std::string& e : Split(entries, '|')) entries_.push_back(Trim(e));
    selected_ = ReadInt("history", "selected", (int)entries_.size() - 1);
    LoadPicture(icon_, "history", "icon");
    LoadPicture(mark_, "history", "mark");
    return true;
}

void HistoryPanel::Paint(HDC dc, POINT origin) const
{
    if (!present_) return;
    FillSolid(dc, ToClient(rect_, origin), kPanel);
    icon_.Paint(dc, origin, rect_.right - 10 - icon_.w, rect_.top + 6);
    for (int i = 0; i < (int)entries_.size() && EntryTop(i) + rowHeight_ <= rect_.bottom; ++i) {
        int top = EntryTop(i);
        RECT r = {rect_.left, top, rect_.right, top + rowHeight_};
        FillSolid(dc, ToClient(r, origin), i == selected_ ? kSelectedRow : kPanel);
        // States after the selected one are undone: Photoshop dims them.
        PaintText(dc, rect_.left + 40 - origin.x, top + (rowHeight_ - fontSize_) / 2 - origin.y, entries_[i], font_,
                  fontSize_, i > selected_ ? kDimmedLabel : kLabel);
        if (i == selected_) mark_.Paint(dc, origin, rect_.left + 4, top + (rowHeight_ - mark_.h) / 2);
    }
}

void HistoryPanel::Select(int entry)
{
    entry = std::max(0, std::min(entry, (int)entries_.size() - 1));
    if (entry == selected_) return;
    selected_ = entry;
    Log("history %d", selected_);
    RedrawWindow(g_Main, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

bool HistoryPanel::OnLeftDown(POINT pt)
{
    if (!present_ || !PtInRect(&rect_, pt) || pt.y < rect_.top + kHeader) return false;
    int entry = (pt.y - rect_.top - kHeader) / rowHeight_;
    if (entry >= (int)entries_.size()) return false;
    Select(entry);
    return true;
}

bool HistoryPanel::OnKey(int vk)
{
    if (!present_ || vk != 'Z' || GetKeyState(VK_CONTROL) >= 0) return false;
    if (GetKeyState(VK_MENU) < 0) Select(selected_ - 1);
    else if (GetKeyState(VK_SHIFT) < 0) Select(selected_ + 1);
    else return false;
    return true;
}

}  // namespace standin
