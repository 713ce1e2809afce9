// The screen as a pixel source: each grab copies just the asked area, or
// takes a frame a search of this thread captured a moment ago
// (screen_capture.h).
#pragma once

#include <memory>

#include "pixel_source.h"
#include "screen_capture.h"

class ScreenPixelSource : public PixelSource {
public:
    int Width() const override;
    int Height() const override;
    bool Grab(const PixelRect& area, const PixelImage** image, int* originX, int* originY) override;

private:
    std::shared_ptr<const ScreenFrame> frame_;
};
