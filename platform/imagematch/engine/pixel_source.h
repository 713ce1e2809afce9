// Where searches get their pixels: the screen in the plug-in, a fixed picture
// in tests and in the benchmark.
#pragma once

#include <memory>

#include "pixel_image.h"

class PixelSource {
public:
    virtual ~PixelSource() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Makes the pixels of `area` (inside Width() x Height(), corners inclusive)
    // available: `*image` holds them, its pixel (0, 0) standing for source
    // point (*originX, *originY). The image stays valid until the next Grab.
    virtual bool Grab(const PixelRect& area, const PixelImage** image, int* originX, int* originY) = 0;
};

// A fixed picture: grabbing costs nothing.
class ImagePixelSource : public PixelSource {
public:
    explicit ImagePixelSource(const PixelImage& image) : image_(image) {}
    int Width() const override { return image_.width; }
    int Height() const override { return image_.height; }
    bool Grab(const PixelRect&, const PixelImage** image, int* originX, int* originY) override
    {
        *image = &image_;
        *originX = *originY = 0;
        return true;
    }

private:
    const PixelImage& image_;
};
