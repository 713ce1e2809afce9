/*
 * Turns positions measured in the panels into frames, each a writer plus a rectangle. The mask,
 * row and expander functions first return a default RowFrame, whose writer is None, for a lost
 * placement, then prefer the locator's y to the anchor. The rest is pixel offsets from those
 * positions, partly sized by the row metrics. AwaitWorkerAnswer stands apart: it polls an atomic
 * that another thread fills, and also ends on a redo or stop.
 */
#include "action_s_layer_frames.h"

#include "guide_stop.h"
#include "idioms/step_idioms.h"

namespace {

RowFrame Frame(FrameWriter writer, int x, int y, int width, int height)
{
    RowFrame f;
    f.writer = writer;
    f.x = x;
    f.y = y;
    f.width = width;
    f.height = height;
    return f;
}

// A clipping arrow stands left of the thumbnails and pushes them right.
const int kClipShiftThumbnail = 16;
const int kClipShiftRow = 10;
const int kIndentPerGroup = 20;
const int kPathRowWidth = 226;
const int kExpanderWidth = 20;
const int kGroupButtonHeight = 30;

}  // namespace

RowFrame LayerNumberFrame(bool maskThumbnail, bool hasMask, bool clipped, int panelX, int rowY, RowMetrics m)
{
    const int h = m.rowHeight + 8, t = m.thumbWidth;
    // The wanted mask is tested first, so hasMask does not matter here. With metrics 36 and 35,
    // panelX 100 and rowY 200, a clipped row gives x 100 + 35 + 25 + 16 = 176, y 206, width 38 and
    // height 44.
    if (maskThumbnail)
        return Frame(FrameWriter::Rect, panelX + t + 25 + (clipped ? kClipShiftThumbnail : 0), rowY + 6, t + 3, h);
    if (hasMask) return Frame(FrameWriter::Rect, panelX + 14 + (clipped ? kClipShiftThumbnail : 0), rowY + 1, t, h);
    return Frame(FrameWriter::Rect, panelX + 14 + (clipped ? kClipShiftRow : 0), rowY + 6, 190, h);
}

RowFrame LayerMaskFrame(RowPlacement placement, int depth, int eyeX, int anchorX, int anchorY, RowMetrics m)
{
    const int t = m.thumbWidth;
    if (placement.Lost()) return RowFrame();
    // Each enclosing group moves the frame 20 px right: depth 2 with eyeX 50 and a 35 px thumbnail
    // gives x 40 + 50 + 35 + 9 = 134.
    if (placement.byLocator)
        return Frame(FrameWriter::Rect, depth * kIndentPerGroup + eyeX + t + 9, placement.locatedY, t + 7,
                     m.rowHeight + 5);
    return Frame(FrameWriter::Rect, anchorX - t + 37, anchorY, t, m.rowHeight + 8);
}

RowFrame LayerRowFrame(const RowFrameCase& c)
{
    const int h0 = c.metrics.rowHeight, t = c.metrics.thumbWidth;
    if (c.placement.Lost()) return RowFrame();
    // The cases from here on overlap, so their order decides. A double-clicked row in the Channels
    // tab, for example, gets the tab's plain Rect and never reaches the Rect14 case.
    if (c.placement.byLocator) return Frame(FrameWriter::Rect, c.rowX - 2, c.placement.locatedY + 6, t, h0 + 5);
    if (c.listJustOpened) return Frame(FrameWriter::ListItem, c.bubbleX, c.anchorY + 10, 0, 0);
    if (c.tab != 0) return Frame(FrameWriter::Rect, c.rowX - 6, c.anchorY + 2, t, h0 + 8);
    if (c.doubleClick) return Frame(FrameWriter::Rect14, c.rowX - 12, c.anchorY - 5, t + 10, h0 + 8);
    if (!c.hasMask) {
        // The whole row, to 10 px short of the editor's right edge.
        const int x = c.rowX - 2;
        // The width is measured from the shifted x, so the right edge stays put: rowX 1100 and
        // photoshopRight 1440 give x 1098 and width 332, ending at 1430.
        return Frame(FrameWriter::Rect, x, c.makerAddress ? c.anchorY - 5 : c.anchorY - 1, c.photoshopRight - x - 10,
                     h0 + 8);
    }
    if (c.makerAddress) return Frame(FrameWriter::Rect, c.rowX - 2, c.anchorY - 5, t, h0 + 8);
    // The layer's own thumbnail, right of the clipping arrow when there is one.
    return Frame(FrameWriter::Rect, c.clipped ? c.rowX + 15 : c.rowX - 2, c.anchorY - 1, t, h0 + 8);
}

RowFrame PathRowFrame(int panelX, int anchorY, RowMetrics m)
{
    return Frame(FrameWriter::Rect, panelX - 20, anchorY, kPathRowWidth, m.rowHeight + 8);
}

RowFrame ExpanderFrame(bool styles, RowPlacement placement, int bubbleX, POINT button, RowMetrics m)
{
    if (placement.Lost()) return RowFrame();
    if (placement.byLocator)
        return Frame(FrameWriter::Rect, bubbleX, placement.locatedY + 9, kExpanderWidth, kGroupButtonHeight);
    if (styles) return Frame(FrameWriter::Rect, button.x + 5, button.y - 5, kExpanderWidth, m.rowHeight + 10);
    return Frame(FrameWriter::Rect, button.x + 5, button.y + 2, kExpanderWidth, kGroupButtonHeight);
}

int ExpanderFoldFlag(bool styles, int field4)
{
    if (styles) {
        if (field4 == 4 || field4 == 5) return 1;
        if (field4 == 6 || field4 == 7) return 0;
        return -1;
    }
    if (field4 == 0 || field4 == 1) return 0;
    if (field4 == 2 || field4 == 3) return 1;
    return -1;
}

RowPrompt LayerRowPrompt(int tab, bool doubleClick)
{
    if (tab == 1) return {" 点击红框提示通道", "选取通道", "点击", "通道"};
    if (tab == 2) return {" 点击红框提示路径", "选取路径", "点击", "路径"};
    if (doubleClick) return {"双击红框提示图层", "选取图层", "双击", "图层"};
    return {"点击红框提示图层", "选取图层", "点击", "图层"};
}

POINT BubbleBesideHighlight(int x, int y, int hx, int hw, int hh, int screenWidth)
{
    // Only the highlight's left edge is tested. On a 1440 px screen the limit is 960: hx 961 keeps
    // the point, while hx 960 still moves it by the rectangle's size.
    if (hx > 2 * screenWidth / 3) return {x, y};
    return {x + hw, y + hh};
}

ScrollDirection ScrollHintDirection(const CString& previousField2, int target, int selectedLast)
{
    // Lower numbers lie further down the panel: with selectedLast 5, target 3 gives Down and
    // target 7 gives Up.
    if (previousField2 == "DOWN" || target < selectedLast) return ScrollDirection::Down;
    if (previousField2 == "UP" || target > selectedLast) return ScrollDirection::Up;
    return ScrollDirection::None;
}

bool AwaitWorkerAnswer(const std::atomic<int>& answer, DWORD pollMs, DWORD limitMs, int& value)
{
    const DWORD start = GetTickCount();
    for (;;) {
        value = answer;
        if (value != 0) return true;
        // The answer is read before this test, so one that is already there is returned even with
        // a limit of 0. The unsigned subtraction keeps the elapsed time right when the tick count
        // wraps. After a false return, value is 0.
        if (RedoOrStop() || GetTickCount() - start >= limitMs) return false;
        StepPause(pollMs);
    }
}
