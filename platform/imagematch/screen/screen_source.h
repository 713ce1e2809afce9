// The screen as a pixel source: each grab copies just the asked area.
#pragma once

#include "pixel_source.h"

class ScreenPixelSource : public PixelSource {
public:
    int Width() const override;
    int Height() const override;
    bool Grab(const PixelRect& area, const PixelImage** image, int* originX, int* originY) override;

private:
    PixelImage copy_;
};
