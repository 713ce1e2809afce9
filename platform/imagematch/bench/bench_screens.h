// Fixed screen images for the benchmark: an editor-like desktop with flat
// panels, scattered icons, a photo-like canvas and panel text.
#pragma once

#include <string>

#include "pixel_image.h"
#include "text_dict.h"

PixelImage MakeBenchScreen(int width, int height, unsigned seed);
// Structureless pictures for the worst cases: every pixel a random colour.
PixelImage MakeNoise(int width, int height, unsigned seed);
// A valid dictionary with one random glyph of every size from 1x1 to
// kMaxGlyphSide x kMaxGlyphSide (about 1.2 MB as a file).
TextDictionary MakeEverySizeDictionary(unsigned seed);
// Draws the glyphs of `text` from `dict` at (x, y) in `colour`; returns the
// x after the last glyph.
int StampText(PixelImage* image, const TextDictionary& dict, const std::wstring& text, int x, int y,
              uint32_t colour);
