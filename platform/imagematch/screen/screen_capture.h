// The screen as a pixel buffer: copies of the screen DC's pixels.
#pragma once

#include <memory>

#include "pixel_image.h"

// Size of the primary screen in pixels.
int ScreenWidth();
int ScreenHeight();

// A copy of part of the screen: `image`'s pixel (0, 0) is the screen point
// (area.left, area.top). Held by the requests that read it; the plug-in
// copies into it again only once none holds it.
struct ScreenFrame {
    PixelImage image;
    PixelRect area;
};

// Whether a request may be served a frame another search just captured.
enum class FrameReuse { Allowed, FreshOnly };

// The part of the screen `area` (screen coordinates, corners inclusive,
// already clipped to the screen). With FrameReuse::Allowed, a frame this
// thread captured a moment ago that holds the area serves again (the rule
// is in screen_capture.cpp). Null when the area is empty or GDI fails.
std::shared_ptr<const ScreenFrame> CaptureScreen(const PixelRect& area, FrameReuse reuse = FrameReuse::Allowed);

// The screen may have changed (input was sent, or the caller did something
// other than search): no frame captured so far serves another request.
void ForgetScreenFrames();
