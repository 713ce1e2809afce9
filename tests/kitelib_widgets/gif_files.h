// Animated GIF pictures written by the tests: frames of one colour each with
// their own delays, and broken forms of them (cut short, with no frame).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct GifFrame {
    DWORD rgb;           // 0x00RRGGBB of the whole frame
    unsigned delay;      // hundredths of a second
};

// The bytes of a looping GIF of width x height with one frame per entry.
std::vector<unsigned char> GifBytes(int width, int height, const std::vector<GifFrame>& frames);
// The same header and palette with no image in it.
std::vector<unsigned char> GifWithoutFrames(int width, int height);
