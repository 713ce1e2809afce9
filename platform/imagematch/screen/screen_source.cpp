#include "screen_source.h"

int ScreenPixelSource::Width() const { return ScreenWidth(); }
int ScreenPixelSource::Height() const { return ScreenHeight(); }

bool ScreenPixelSource::Grab(const PixelRect& area, const PixelImage** image, int* originX, int* originY)
{
    frame_ = CaptureScreen(area);
    if (!frame_) return false;
    *image = &frame_->image;
    *originX = frame_->area.left;
    *originY = frame_->area.top;
    return true;
}
