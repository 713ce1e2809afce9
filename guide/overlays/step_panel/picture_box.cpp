#include "step_panel/picture_box.h"

PictureBoxFit FitPictureInBox(int w, int h)
{
    PictureBoxFit fit{};
    if (w <= 0 || h <= 0) return fit;
    if (w < kPictureBoxWidth && h < kPictureBoxHeight) {
        fit.width = w;
        fit.height = h;
    } else if (static_cast<double>(w) / h > static_cast<double>(kPictureBoxWidth) / kPictureBoxHeight) {
        fit.width = kPictureBoxWidth;
        fit.height = static_cast<int>(static_cast<double>(kPictureBoxWidth) / static_cast<float>(w) * static_cast<float>(h));
    } else {
        fit.height = kPictureBoxHeight;
        fit.width = static_cast<int>(static_cast<double>(kPictureBoxHeight) / static_cast<float>(h) * static_cast<float>(w));
    }
    const int dx = (kPictureBoxWidth - fit.width) / 2, dy = (kPictureBoxHeight - fit.height) / 2;
    fit.padding = RECT{dx, dy, dx, dy};
    return fit;
}
