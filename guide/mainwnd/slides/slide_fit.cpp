#include "slides/slide_fit.h"

namespace {

const int kRestoredBoxHeight = 588;
const int kRestoredPanelWidth = 784;
const int kRestoredPad = (940 - 784) / 2;  // the restored player's layout: a 940-wide middle
const int kThumbnailColumn = 163;
const int kPanelButtonColumn = 14;  // the thumbnails' hide and show buttons
const int kBars = 92;               // title bar 38 + control bar 54

}  // namespace

SIZE SlideBox(SIZE client, bool thumbnailsShown) {
    const int width = client.cx - kPanelButtonColumn - (thumbnailsShown ? kThumbnailColumn : 0);
    return {width > 0 ? width : 0, client.cy > kBars ? client.cy - kBars : 0};
}

SlideFit FitSlide(SIZE box, int pictureWidth, int pictureHeight) {
    SlideFit fit;
    if (box.cy == kRestoredBoxHeight && box.cx >= kRestoredPanelWidth) {
        fit.width = kRestoredPanelWidth;
        fit.height = kRestoredBoxHeight;
    } else {
        fit.height = box.cy;
        // Single precision, as the player always computed it: the figures
        // users saw stay the same where the picture fits the box's height.
        fit.width = (int)((float)box.cy / (float)pictureHeight * (float)pictureWidth);
        if (fit.width > box.cx) {  // a screen narrower than the picture (5:4, say)
            fit.width = box.cx;
            fit.height = (int)((float)box.cx / (float)pictureWidth * (float)pictureHeight);
            fit.padTop = (box.cy - fit.height) / 2;
        }
    }
    fit.pad = (box.cx - fit.width) / 2;
    // The restored player keeps its layout's padding wherever the panel then
    // still lies whole in the middle.
    if (fit.height == kRestoredBoxHeight && fit.width == kRestoredPanelWidth && box.cy == kRestoredBoxHeight &&
        kRestoredPad + kRestoredPanelWidth <= box.cx)
        fit.pad = kRestoredPad;
    return fit;
}

RECT LastPageButtonRect(int clientWidth, int clientHeight) {
    float scale = (float)(clientHeight * 0.05747126436781609 / 50);
    int width = (int)(scale * 181 * 1.1);
    int height = (int)(scale * 50 * 1.1);
    int left = (int)((clientWidth - 165) * 0.492) + 165 - width / 2;
    int top = (int)(clientHeight * 0.65) - height;
    return {left, top, left + width, top + height};
}
