#include "slides/slide_fit.h"

namespace {

const int kRestoredBoxWidth = 940;
const int kRestoredBoxHeight = 588;
const int kRestoredPanelWidth = 784;
const int kThumbnailColumn = 163;
const int kBars = 92;  // title bar 38 + control bar 54

}  // namespace

SIZE SlideBox(bool maximised) {
    if (!maximised) return {kRestoredBoxWidth, kRestoredBoxHeight};
    return {GetSystemMetrics(SM_CXFULLSCREEN) - kThumbnailColumn, GetSystemMetrics(SM_CYFULLSCREEN) - kBars};
}

SlideFit FitSlide(SIZE box, int pictureWidth, int pictureHeight) {
    SlideFit fit;
    if (box.cy == kRestoredBoxHeight) {
        fit.width = kRestoredPanelWidth;
        fit.height = kRestoredBoxHeight;
    } else {
        fit.height = box.cy;
        // Single precision, as the player always computed it: the figures
        // users saw stay the same.
        fit.width = (int)((float)box.cy / (float)pictureHeight * (float)pictureWidth);
    }
    fit.pad = (box.cx - fit.width) / 2;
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
