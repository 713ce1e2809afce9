#include "screen_source.h"

#include "screen_capture.h"

int ScreenPixelSource::Width() const { return ScreenWidth(); }
int ScreenPixelSource::Height() const { return ScreenHeight(); }

bool ScreenPixelSource::Grab(const PixelRect& area, const PixelImage** image, int* originX, int* originY)
{
    if (!CaptureScreen(area, &copy_)) return false;
    *image = &copy_;
    *originX = area.left;
    *originY = area.top;
    return true;
}
