/*
 * Builds, paints and drives a tabbed list of layers, channels and paths and a list of history
 * states. Load fills both panels from configuration values; while present_ is false, painting and
 * presses do nothing. In the Layers panel, Lines flattens the rows into what is drawn from first_
 * down, LineAt and PartsOf locate a point in it, and painting and hit tests share them, so a press
 * lands on what is seen. Changes to the rows end in Refresh, which clamps the scrolling, sets the
 * bar and repaints. Rectangles are kept in screen coordinates and moved by the paint origin when
 * drawn.
 */
#include "standin_panels.h"

#include "standin_canvas.h"
#include "standin_layer_edits.h"

#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <iterator>
#include <string>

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

// Right and bottom are exclusive edges made from the size: left 100 and top 50 with no size given
// become 100, 50, 400, 450.
RECT ReadRect(const char* section)
{
    RECT r;
    int l = ReadInt(section, "left", 0), t = ReadInt(section, "top", 0);
    SetRect(&r, l, t, l + ReadInt(section, "width", 300), t + ReadInt(section, "height", 400));
    return r;
}

// Turns screen coordinates into those of the drawing surface. The rectangle comes by value, so the
// caller's own stays in screen coordinates for later use.
RECT ToClient(RECT r, POINT origin)
{
    OffsetRect(&r, -origin.x, -origin.y);
    return r;
}

// An empty value leaves the bitmap as it was, so a picture can be left out of the configuration.
void LoadPicture(Bitmap& bitmap, const char* section, const char* key)
{
    std::string path = Trim(ReadValue(section, key));
    if (!path.empty()) bitmap.Load(path);
}

}  // namespace

// ------------------------------------------------------------- Layers panel

namespace {

const COLORREF kTarget = RGB(0xff, 0x80, 0x00);   // the border of the targeted thumbnail
const COLORREF kMaskThumbnail = RGB(0x20, 0x20, 0x20);
const COLORREF kOtherTab = RGB(0x3c, 0x3c, 0x3c);
const COLORREF kOtherTabLabel = RGB(0x8a, 0x8a, 0x8a);
// Indexed by tab number, so the order has to follow that of the tabs.
const char* const kTabLabels[] = {"图层", "通道", "路径"};

bool Listed(const std::vector<int>& list, int n) { return std::find(list.begin(), list.end(), n) != list.end(); }

// The four strips are one pixel thick and lie inside the rectangle, since right and bottom are
// exclusive. The frame therefore covers the thumbnail's edge and not the row around it.
void FrameSolid(HDC dc, RECT r, COLORREF colour)
{
    RECT edges[] = {{r.left, r.top, r.right, r.top + 1}, {r.left, r.bottom - 1, r.right, r.bottom},
                    {r.left, r.top, r.left + 1, r.bottom}, {r.right - 1, r.top, r.right, r.bottom}};
    for (const RECT& e : edges) FillSolid(dc, e, colour);
}

}  // namespace

// An empty "rows" value means that there is no panel at all. Rows are appended to what is there,
// so this expects a panel that has not been loaded yet.
bool LayersPanel::Load()
{
    std::string rows = ReadValue("layers", "rows");
    present_ = !rows.empty();
    if (!present_) return false;
    rect_ = ReadRect("layers");
    // The floor of 8 keeps line heights positive; the walks in LineAt, LinesFitting and Paint rely
    // on that to use up the panel's height.
    rowHeight_ = std::max(8, ReadInt("layers", "rowheight", 36));
    effectHeight_ = std::max(8, ReadInt("layers", "effectheight", 19));
    fontSize_ = ReadInt("layers", "fontsize", 16);
    font_ = ReadValue("layers", "font", "WenQuanYi Micro Hei");
    std::vector<int> hidden = ParseIndexList(ReadValue("layers", "hidden"));
    std::vector<int> depth = ParseIndexList(ReadValue("layers", "depth"));
    std::vector<int> groups = ParseIndexList(ReadValue("layers", "groups"));
    std::vector<int> folded = ParseIndexList(ReadValue("layers", "folded"));
    std::vector<int> masks = ParseIndexList(ReadValue("layers", "masks"));
    std::vector<int> clipped = ParseIndexList(ReadValue("layers", "clipped"));
    std::vector<int> stylesFolded = ParseIndexList(ReadValue("layers", "stylefolded"));
    for (const std::string& label : Split(rows, '|')) {
        // Taken before the row is added, so it is the row's own index, counted from 0 at the top.
        // The index lists and the style keys refer to rows by this number.
        const int n = (int)rows_[kLayers].size();
        Row row;
        row.label = Trim(label);
        // Unlike the other lists, this one is read by position: it holds a depth per row, not row
        // numbers. Depths 0 and 1 for three rows put the second one level in, and the third falls
        // back to 0.
        row.depth = n < (int)depth.size() ? depth[n] : 0;
        row.eye = !Listed(hidden, n);
        row.group = Listed(groups, n);
        row.folded = Listed(folded, n);
        row.mask = Listed(masks, n);
        row.clipped = Listed(clipped, n);
        char key[16];
        // The largest int has 10 digits, so the key takes at most 15 characters and the
        // terminator, which is exactly the buffer's size.
        sprintf(key, "style%d", n);
        for (const std::string& effect : Split(ReadValue("layers", key), '|'))
            if (!Trim(effect).empty()) row.effects.push_back(Trim(effect));
        row.effectsFolded = Listed(stylesFolded, n);
        rows_[kLayers].push_back(row);
    }
    const char* tabKeys[] = {nullptr, "channels", "paths"};
    for (int tab = kChannels; tab <= kPaths; ++tab) {
        for (const std::string& label : Split(ReadValue("layers", tabKeys[tab]), '|')) {
            if (Trim(label).empty()) continue;
            Row row;
            row.label = Trim(label);
            row.eye = tab == kChannels;  // paths have no eye
            rows_[tab].push_back(row);
        }
    }
    selected_[kLayers] = ReadInt("layers", "selected", -1);
    // Clamped because tab_ picks the row list and the selection used from here on.
    tab_ = std::max(0, std::min((int)kPaths, ReadInt("layers", "tab", 0)));
    first_ = ReadInt("layers", "first", 0);
    LoadPicture(lock_, "layers", "lock");
    LoadPicture(eye_, "layers", "eye");
    LoadPicture(mark_, "layers", "mark");
    LoadPicture(barTop_, "layers", "bartop");
    LoadPicture(barBottom_, "layers", "barbottom");
    LoadPicture(groupButton_, "layers", "groupbutton");
    LoadPicture(styleButton_, "layers", "stylebutton");
    LoadPicture(clip_, "layers", "clip");
    LoadPicture(styleEye_, "layers", "effecteye");
    LoadDragParts();
    return true;
}

// Flattens the current tab's rows into the lines shown, top first. A line's effect is -1 for the
// row itself, 0 for the heading of its styles and e for effects[e - 1], so an unfolded row with
// two effects yields four lines.
std::vector<LayersPanel::Line> LayersPanel::Lines() const
{
    std::vector<Line> lines;
    const std::vector<Row>& rows = Rows();
    int foldedDepth = -1;  // members deeper than a folded group are hidden
    for (int i = 0; i < (int)rows.size(); ++i) {
        const Row& row = rows[i];
        if (foldedDepth >= 0 && row.depth > foldedDepth) continue;
        // Reached just by rows that are shown, so the first row no deeper than the folded group
        // ends the hiding. With depths 0, 1, 2, 0 and the first row a folded group, the second and
        // third are skipped and the fourth sets this back to -1.
        foldedDepth = row.group && row.folded ? row.depth : -1;
        lines.push_back({i, -1, rowHeight_});
        if (row.effects.empty() || row.effectsFolded) continue;
        for (int e = 0; e <= (int)row.effects.size(); ++e) lines.push_back({i, e, effectHeight_});
    }
    return lines;
}

// Counts the whole lines that fit below the header, starting at from. With 100 pixels of room and
// lines of 36, two fit, as a third would need 108. The result is at least 1, so the scroll bar's
// page is not empty even in a very low panel.
int LayersPanel::LinesFitting(const std::vector<Line>& lines, int from) const
{
    int room = rect_.bottom - rect_.top - kHeader, n = 0;
    for (int i = from; i < (int)lines.size() && lines[i].height <= room; ++i, ++n) room -= lines[i].height;
    return std::max(1, n);
}

int LayersPanel::LastFirst(const std::vector<Line>& lines) const
{
    int room = rect_.bottom - rect_.top - kHeader, first = (int)lines.size();
    while (first > 0 && lines[first - 1].height <= room) room -= lines[--first].height;
    // When not even the last line fits, the walk stops at the line count, which is no valid index;
    // the cap then gives the last line, or 0 for an empty list.
    return std::min(first, std::max(0, (int)lines.size() - 1));
}

// Returns an index into Lines(), not a row number, or -1 for the header, the space below the lines
// and a line cut off by the bottom edge. On a hit, top is the line's upper edge on the screen. The
// horizontal position is not looked at, so callers check it themselves.
int LayersPanel::LineAt(POINT pt, int& top) const
{
    std::vector<Line> lines = Lines();
    top = rect_.top + kHeader;
    for (int i = first_; i < (int)lines.size(); ++i) {
        if (top + lines[i].height > rect_.bottom) break;
        if (pt.y >= top && pt.y < top + lines[i].height) return i;
        top += lines[i].height;
    }
    return -1;
}

// The one source of a row's horizontal layout, used to paint, press and drag. At depth 0 a plain
// row with a mask has its thumbnail at 42 to 77 from the panel's left edge, the mask at 88 to 123
// and the label at 127.
LayersPanel::Parts LayersPanel::PartsOf(const Row& row) const
{
    Parts p = {};
    const int x = rect_.left + kIndent * row.depth;
    p.button = x + 28;
    p.clip = x + 42;
    if (row.group) {
        p.thumb = x + 56;  // a folder icon, right of the group's button
        p.thumbRight = x + 77;
    } else {
        p.thumb = x + 42 + (row.clipped ? kClipShift : 0);
        p.thumbRight = p.thumb + 35;
    }
    // Without a mask both mask edges equal thumbRight. The span is empty and the label moves up to
    // the thumbnail.
    p.mask = row.mask ? p.thumbRight + 11 : p.thumbRight;
    p.maskRight = row.mask ? p.mask + 35 : p.thumbRight;
    p.label = p.maskRight + 4;
    return p;
}

void LayersPanel::CreateScrollBar(HWND main)
{
    // Load has to come first: the rectangle and the heights of the end pictures are read below.
    if (!present_) return;
    // The end pictures stand above and below the bar, as the editor's own
    // panel draws the ends of its track.
    RECT r = {rect_.right - 16, rect_.top + kHeader + barTop_.h, rect_.right, rect_.bottom - barBottom_.h};
    MapWindowPoints(nullptr, main, (POINT*)&r, 2);
    bar_ = CreateWindowExA(0, "ScrollBar", "", WS_CHILD | WS_VISIBLE | SBS_VERT, r.left, r.top, r.right - r.left,
                           r.bottom - r.top, main, (HMENU)600, nullptr, nullptr);
    UpdateScrollBar();
}

// Has to run after a change to the lines or to first_. SIF_DISABLENOSCROLL keeps the bar in place,
// disabled, when all lines fit, where Windows would otherwise hide it.
void LayersPanel::UpdateScrollBar()
{
    if (!bar_) return;
    // A thumb as long as the share of lines in view, as the editor's is.
    std::vector<Line> lines = Lines();
    SCROLLINFO info = {sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL};
    info.nMin = 0;
    // The range is inclusive and Windows stops the thumb at nMax - nPage + 1. Five equal lines
    // with two in view give 4 - 2 + 1 = 3, the same limit as LastFirst finds.
    info.nMax = std::max(0, (int)lines.size() - 1);
    info.nPage = LinesFitting(lines, first_);
    info.nPos = first_;
    SetScrollInfo(bar_, SB_CTL, &info, TRUE);
}

// The tabs stand above rect_, side by side from its left edge. OnLeftDown divides by the same
// width to find the pressed one, so the two have to change together.
void LayersPanel::PaintTabs(HDC dc, POINT origin) const
{
    for (int tab = 0; tab < kTabs; ++tab) {
        RECT r = {rect_.left + tab * kTabWidth, rect_.top - kTabStrip, rect_.left + (tab + 1) * kTabWidth, rect_.top};
        FillSolid(dc, ToClient(r, origin), tab == tab_ ? kPanel : kOtherTab);
        PaintText(dc, r.left + 10 - origin.x, r.top + 4 - origin.y, kTabLabels[tab], font_, fontSize_,
                  tab == tab_ ? kLabel : kOtherTabLabel);
    }
}

// Draws the background first, since the icons, thumbnails and text go on top of it. The 16 pixels
// at the right are left to the scroll bar.
void LayersPanel::PaintRow(HDC dc, POINT origin, const Row& row, int index, int top) const
{
    // On the Layers tab several rows can be selected at once, which g_LayerEdits knows; the other
    // tabs have a single selected row.
    const bool selected = tab_ == kLayers ? g_LayerEdits.Shows(index, selected_[tab_]) : index == selected_[tab_];
    const int bottom = top + rowHeight_;
    RECT r = {rect_.left, top, rect_.right - 16, bottom};
    FillSolid(dc, ToClient(r, origin), selected ? kSelectedRow : kPanel);
    RECT line = {r.left, bottom - 1, r.right, bottom};
    FillSolid(dc, ToClient(line, origin), kSeparator);
    if (row.eye) eye_.Paint(dc, origin, rect_.left + 6, top + (rowHeight_ - eye_.h) / 2);
    const Parts p = PartsOf(row);
    if (row.group) groupButton_.Paint(dc, origin, p.button, top + (rowHeight_ - groupButton_.h) / 2);
    if (row.clipped) clip_.Paint(dc, origin, p.clip, top + (rowHeight_ - clip_.h) / 2);
    RECT thumb = {p.thumb, top + 4, p.thumbRight, bottom - 4};
    FillSolid(dc, ToClient(thumb, origin), kThumbnail);
    if (row.mask) {
        RECT mask = {p.mask, top + 4, p.maskRight, bottom - 4};
        FillSolid(dc, ToClient(mask, origin), kMaskThumbnail);
        // The target frame is drawn just on rows with a mask, where there are two thumbnails to
        // choose from.
        if (selected) FrameSolid(dc, ToClient(maskSelected_ ? mask : thumb, origin), kTarget);
    }
    PaintText(dc, p.label - origin.x, top + (rowHeight_ - fontSize_) / 2 - origin.y, row.label, font_, fontSize_,
              kLabel);
    if (!row.effects.empty())
        styleButton_.Paint(dc, origin, StyleButtonX(), top + (rowHeight_ - styleButton_.h) / 2);
    if (selected) mark_.Paint(dc, origin, rect_.right - 40 - mark_.w, top + 2);
}

void LayersPanel::PaintStyleLine(HDC dc, POINT origin, const Row& row, int effect, int top, int height) const
{
    RECT r = {rect_.left, top, rect_.right - 16, top + height};
    FillSolid(dc, ToClient(r, origin), kPanel);
    // The conditional yields a temporary string in both cases, and binding it to the reference
    // keeps it alive until the function ends.
    const std::string& text = effect == 0 ? std::string("效果") : row.effects[effect - 1];
    PaintText(dc, StyleTextX(row, effect) - origin.x, top + (height - fontSize_) / 2 - origin.y, text, font_,
              fontSize_, kLabel);
    PaintStyleEye(dc, origin, row, effect, top, height);
}

void LayersPanel::Paint(HDC dc, POINT origin) const
{
    if (!present_) return;
    RECT panel = ToClient(rect_, origin);
    FillSolid(dc, panel, kPanel);
    if (TabsShown()) PaintTabs(dc, origin);
    if (tab_ == kLayers) lock_.Paint(dc, origin, rect_.left + 40, rect_.top + 8);
    barTop_.Paint(dc, origin, rect_.right - 16, rect_.top + kHeader);
    barBottom_.Paint(dc, origin, rect_.right - 16, rect_.bottom - barBottom_.h);
    PaintButtonBar(dc, origin);
    std::vector<Line> lines = Lines();
    int top = rect_.top + kHeader;
    // Stops at the first line that does not fit whole, as LineAt does, so nothing can be pressed
    // that is not drawn.
    for (int i = first_; i < (int)lines.size() && top + lines[i].height <= rect_.bottom; ++i) {
        const Line& l = lines[i];
        const Row& row = Rows()[l.row];
        if (l.effect < 0)
            PaintRow(dc, origin, row, l.row, top);
        else
            PaintStyleLine(dc, origin, row, l.effect, top, l.height);
        top += l.height;
    }
}

// The clamp comes first, because a fold or a removed row may have left first_ past the new end.
// ScrollTo returns early when the offset stands, so the bar and the window are updated here as
// well.
void LayersPanel::Refresh()
{
    ScrollTo(first_);
    UpdateScrollBar();
    RedrawWindow(g_Main, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// The row is remembered per tab, while maskSelected_ belongs to the Layers tab alone and is left
// as it is on the others.
void LayersPanel::Select(int row, bool mask)
{
    selected_[tab_] = row;
    if (tab_ == kLayers) maskSelected_ = mask;
    const char* prefix = tab_ == kChannels ? "channel " : tab_ == kPaths ? "path " : "";
    Log("%sselect %d%s", prefix, row, mask ? " mask" : "");
    Refresh();
}

void LayersPanel::SwitchTab(int tab)
{
    tab_ = tab;
    // The offset counts lines of the tab just left and means nothing in the new one.
    first_ = 0;
    Log("tab %d", tab);
    Refresh();
}

// Works on the Layers rows whatever tab is shown. It neither checks the row number nor repaints;
// the callers do both.
void LayersPanel::SetFolded(int row, bool folded)
{
    rows_[kLayers][row].folded = folded;
    Log("%s %d", folded ? "fold" : "unfold", row);
}

// Gives the position of a layer's row in screen coordinates. It fails on the other tabs, on style
// lines and over the scroll bar, and then leaves hit untouched.
bool LayersPanel::HitRow(POINT pt, RowHit& hit) const
{
    if (!present_ || tab_ != kLayers || pt.x < rect_.left || pt.x >= rect_.right - 16) return false;
    int top = 0;
    const int at = LineAt(pt, top);
    if (at < 0) return false;
    const Line line = Lines()[at];
    if (line.effect >= 0) return false;
    const Parts p = PartsOf(Rows()[line.row]);
    hit = {line.row, top, line.height, p.thumb, p.thumbRight, p.label};
    return true;
}

// The tests run from the most specific target to the least: tabs, eye, fold button, style button,
// selection with keys held, then the plain selection. The first that applies ends the press, so
// pressing an eye or a fold button does not select the row.
bool LayersPanel::OnLeftDown(POINT pt)
{
    if (!present_) return false;
    if (TabsShown() && pt.y >= rect_.top - kTabStrip && pt.y < rect_.top && pt.x >= rect_.left &&
        pt.x < rect_.left + kTabs * kTabWidth) {
        SwitchTab((pt.x - rect_.left) / kTabWidth);
        return true;
    }
    if (pt.x < rect_.left || pt.x >= rect_.right - 16) return false;
    int top = 0;
    const int at = LineAt(pt, top);
    if (at < 0) return false;
    const Line line = Lines()[at];
    Row& row = Rows()[line.row];
    if (PressEye(pt, line)) return true;
    if (tab_ == kLayers && line.effect < 0) {
        const Parts p = PartsOf(row);
        // BeginDrag excludes the same span, 30 pixels wide, so that pressing the button starts no
        // drag. The style button's limit below is shared with it in the same way.
        if (row.group && pt.x >= p.button - 4 && pt.x < p.button + 26) {
            SetFolded(line.row, !row.folded);
            Refresh();
            return true;
        }
        if (!row.effects.empty() && pt.x >= StyleButtonX() - 4) {
            row.effectsFolded = !row.effectsFolded;
            Log("%s effects %d", row.effectsFolded ? "fold" : "unfold", line.row);
            Refresh();
            return true;
        }
        // A thumbnail targets the layer or its mask; elsewhere on the
        // selected row the target stays.
        const bool onMask = row.mask && pt.x >= p.mask && pt.x < p.maskRight;
        // Asked before Select, because Ctrl and Shift build on the row that was active until now.
        // On true that row stays active.
        if (g_LayerEdits.OnPress(line.row, selected_[kLayers], g_Canvas.Modifiers(0), onMask)) {
            Refresh();
            return true;
        }
        bool mask = false;
        if (onMask) mask = true;
        else if (!(pt.x >= p.thumb && pt.x < p.thumbRight) && line.row == selected_[kLayers]) mask = maskSelected_;
        Select(line.row, mask);
        return true;
    }
    // Reached on the other tabs, and for a style line, which selects the row it belongs to.
    Select(line.row, false);
    return true;
}

// Leaves the selection alone and reports the click as taken for a line of any kind, also where no
// rename opens.
bool LayersPanel::OnDoubleClick(POINT pt)
{
    if (!present_ || pt.x < rect_.left || pt.x >= rect_.right - 16) return false;
    int top = 0;
    const int at = LineAt(pt, top);
    if (at < 0) return false;
    const Line line = Lines()[at];
    const Row& row = Rows()[line.row];
    const Parts p = PartsOf(row);
    const bool onMask = tab_ == kLayers && row.mask && pt.x >= p.mask && pt.x < p.maskRight;
    const char* prefix = tab_ == kChannels ? "channel " : tab_ == kPaths ? "path " : "";
    Log("%sdblclick %d%s", prefix, line.row, onMask ? " mask" : "");
    // The Background layer is not renamed in place: the editor converts it
    // through its New Layer dialog (a scenario's dblclick reaction).
    if (tab_ == kLayers && line.effect < 0 && pt.x >= p.label && row.label != "背景") {
        // In screen coordinates, as BeginRename expects. Four pixels are left free above and
        // below, so a row of 36 gets an edit 28 high.
        const RECT name = {p.label - 2, top + 4, rect_.right - 20, top + rowHeight_ - 4};
        g_LayerEdits.BeginRename(line.row, name, row.label);
    }
    return true;
}

void LayersPanel::ScrollTo(int first)
{
    // Callers may pass an offset out of range: it is brought into 0 to LastFirst here. An
    // unchanged offset returns without a log line or a repaint, so turning the wheel at either end
    // is silent.
    first = std::max(0, std::min(first, LastFirst(Lines())));
    if (first == first_) return;
    first_ = first;
    UpdateScrollBar();
    Log("scroll %d", first_);
    RedrawWindow(g_Main, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

bool LayersPanel::OnWheel(POINT pt, int delta)
{
    if (!present_ || !PtInRect(&rect_, pt)) return false;
    // One line per call, whatever the size of delta; a positive delta is a turn away from the user
    // and scrolls up.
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
        // The position under the thumb while it is dragged; nPos does not follow until
        // UpdateScrollBar sets it.
        GetScrollInfo(bar_, SB_CTL, &info);
        ScrollTo(info.nTrackPos);
        break;
    case SB_LINEUP: case SB_PAGEUP: ScrollTo(first_ - 1); break;
    case SB_LINEDOWN: case SB_PAGEDOWN: ScrollTo(first_ + 1); break;
    case SB_TOP: ScrollTo(0); break;
    // The line count is past the end on purpose of the clamp in ScrollTo, which turns it into the
    // last useful offset.
    case SB_BOTTOM: ScrollTo((int)Lines().size()); break;
    }
}

// Applies a change given as text: rest starts with a number, and what follows the first blank is a
// name, which may itself hold blanks. "2 Sky copy" means row 2 and "Sky copy". Rows are those of
// the Layers tab even while another is shown. An unknown verb or a failed check returns false and
// changes nothing.
bool LayersPanel::RunEffect(const std::string& verb, const std::string& rest)
{
    if (!present_) return false;
    std::vector<Row>& layers = rows_[kLayers];
    int n = atoi(rest.c_str());
    size_t blank = rest.find(' ');
    if (verb == "select") {
        selected_[kLayers] = n;
        maskSelected_ = false;
    } else if (verb == "rowname") {
        if (n < 0 || n >= (int)layers.size() || blank == std::string::npos) return false;
        layers[n].label = rest.substr(blank + 1);
    } else if (verb == "addrow") {
        // A new layer: its row goes in at n (top first) and is selected.
        if (n < 0 || n > (int)layers.size() || blank == std::string::npos) return false;
        Row row;
        row.label = rest.substr(blank + 1);
        // Here n may equal the row count, which adds the row at the bottom.
        layers.insert(layers.begin() + n, row);
        selected_[kLayers] = n;
        maskSelected_ = false;
    } else if (verb == "removerow") {
        // A layer undone: its row goes and the row below it is selected.
        if (n < 0 || n >= (int)layers.size()) return false;
        layers.erase(layers.begin() + n);
        // The row below moves up to index n. Removing the last of three rows gives min(2, 1) = 1,
        // and removing the sole row gives -1, no selection.
        selected_[kLayers] = std::min(n, (int)layers.size() - 1);
        maskSelected_ = false;
    } else if (verb == "scrollto") {
        // ScrollTo and SwitchTab repaint by themselves, so these verbs return without the Refresh
        // at the end.
        ScrollTo(n);
        return true;
    } else if (verb == "tab") {
        if (n < 0 || n >= kTabs) return false;
        SwitchTab(n);
        return true;
    } else if (verb == "fold" || verb == "unfold") {
        if (n < 0 || n >= (int)layers.size() || !layers[n].group) return false;
        SetFolded(n, verb == "fold");
    } else {
        return false;
    }
    Refresh();
    return true;
}

// ------------------------------------------------------------ History panel

bool HistoryPanel::Load()
{
    std::string entries = ReadValue("history", "entries");
    present_ = !entries.empty();
    if (!present_) return false;
    rect_ = ReadRect("history");
    // OnLeftDown divides by this height, so it must not be 0.
    rowHeight_ = std::max(8, ReadInt("history", "rowheight", 24));
    fontSize_ = ReadInt("history", "fontsize", 16);
    font_ = ReadValue("history", "font", "WenQuanYi Micro Hei");
    for (const std::string& e : Split(entries, '|')) entries_.push_back(Trim(e));
    // By default the newest state is current and none is drawn as undone.
    selected_ = ReadInt("history", "selected", (int)entries_.size() - 1);
    LoadPicture(icon_, "history", "icon");
    LoadPicture(mark_, "history", "mark");
    LoadPicture(source_, "history", "source");
    return true;
}

void HistoryPanel::Paint(HDC dc, POINT origin) const
{
    if (!present_) return;
    FillSolid(dc, ToClient(rect_, origin), kPanel);
    icon_.Paint(dc, origin, rect_.right - 10 - icon_.w, rect_.top + 6);
    // The list does not scroll: entries that do not fit whole are not drawn.
    for (int i = 0; i < (int)entries_.size() && EntryTop(i) + rowHeight_ <= rect_.bottom; ++i) {
        int top = EntryTop(i);
        RECT r = {rect_.left, top, rect_.right, top + rowHeight_};
        FillSolid(dc, ToClient(r, origin), i == selected_ ? kSelectedRow : kPanel);
        // States after the selected one are undone: Photoshop dims them.
        PaintText(dc, rect_.left + 40 - origin.x, top + (rowHeight_ - fontSize_) / 2 - origin.y, entries_[i], font_,
                  fontSize_, i > selected_ ? kDimmedLabel : kLabel);
        if (i == selected_) mark_.Paint(dc, origin, rect_.left + 4, top + (rowHeight_ - mark_.h) / 2);
        source_.Paint(dc, origin, rect_.left + kSourceBoxX, top + (rowHeight_ - source_.h) / 2);
    }
}

void HistoryPanel::Select(int entry)
{
    // Clamping makes a step back from the first state or forward from the last end at the check
    // below, without a log line. Entries after the selected one stay in the list, so they can be
    // returned to.
    entry = std::max(0, std::min(entry, (int)entries_.size() - 1));
    if (entry == selected_) return;
    selected_ = entry;
    Log("history %d", selected_);
    RedrawWindow(g_Main, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

bool HistoryPanel::OnLeftDown(POINT pt)
{
    // The header has to be ruled out before the division, which rounds towards zero: 5 pixels
    // above the first entry would give -5 / 24 = 0 and select it.
    if (!present_ || !PtInRect(&rect_, pt) || pt.y < rect_.top + kHeader) return false;
    // With rows of 24, a press 50 pixels below the header is on entry 2, the third.
    int entry = (pt.y - rect_.top - kHeader) / rowHeight_;
    if (entry >= (int)entries_.size()) return false;
    Select(entry);
    return true;
}

namespace {

// The keys and buttons down besides Z, as this thread's input has them:
// "ctrl+alt", other keys by their code ("ctrl+alt+shift+lbutton+65").
std::string HeldBesidesZ()
{
    // The high bit of a key's byte means that it is down. The low bit is a toggle, such as Caps
    // Lock being on, and is masked out below.
    BYTE state[256];
    if (!GetKeyboardState(state)) return "?";
    static const struct {
        int vk;
        const char* name;
    } kNamed[] = {{VK_CONTROL, "ctrl"}, {VK_MENU, "alt"}, {VK_SHIFT, "shift"}, {VK_SPACE, "space"},
                  {VK_LBUTTON, "lbutton"}, {VK_RBUTTON, "rbutton"}, {VK_MBUTTON, "mbutton"}};
    std::string held;
    const auto add = [&held](const std::string& name) { held += (held.empty() ? "" : "+") + name; };
    for (const auto& k : kNamed)
        if (state[k.vk] & 0x80) add(k.name);
    for (int vk = 1; vk < 256; ++vk) {
        // The sided Shift, Ctrl and Alt go with their key named above.
        const bool named = std::any_of(std::begin(kNamed), std::end(kNamed), [vk](const auto& k) { return k.vk == vk; });
        if ((state[vk] & 0x80) && vk != 'Z' && !named && !(vk >= VK_LSHIFT && vk <= VK_RMENU)) add(std::to_string(vk));
    }
    return held.empty() ? "none" : held;
}

}  // namespace

bool HistoryPanel::OnKey(int vk, const char* cls)
{
    // GetKeyState is negative while a key is down, so this also turns away Z pressed without Ctrl.
    if (!present_ || vk != 'Z' || GetKeyState(VK_CONTROL) >= 0) return false;
    // Alt is tested before Shift, so with both held the step goes back. Ctrl+Z alone returns false
    // and is left to the caller. The step back is logged even when Select then finds no earlier
    // state.
    if (GetKeyState(VK_MENU) < 0) {
        Log("undo %s held %s", cls, HeldBesidesZ().c_str());
        Select(selected_ - 1);
    } else if (GetKeyState(VK_SHIFT) < 0) Select(selected_ + 1);
    else return false;
    return true;
}

}  // namespace standin
