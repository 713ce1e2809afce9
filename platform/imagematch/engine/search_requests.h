// The plug-in's searches as its callers word them: texts for lists, colours
// and tolerances, a rectangle in source coordinates (corners inclusive,
// clipped to the source). Every bad input gives the "not found" answer: -1,
// "" or 0; none throws or hangs.
#pragma once

#include <string>

#include "pixel_source.h"
#include "picture_search.h"
#include "text_dict.h"

struct SearchRect {
    long x1, y1, x2, y2;
};

// FindPic: index of the first picture of `pictures` ("a.bmp|b.bmp") found,
// its top-left in `found`; -1 when none is found or the input is bad.
long FindPicRequest(PixelSource& source, const SearchRect& rect, const std::wstring& pictures,
                    const std::wstring& tolerance, double similarity, long direction, const std::wstring& folder,
                    PicturePoint* found);
// FindPicEx: every match as "index,x,y" joined by "|", at most kMaxListedMatches.
constexpr size_t kMaxListedMatches = 1000;
std::wstring FindPicExRequest(PixelSource& source, const SearchRect& rect, const std::wstring& pictures,
                              const std::wstring& tolerance, double similarity, long direction,
                              const std::wstring& folder);
// FindColor: 1 and the pixel, or 0.
long FindColorRequest(PixelSource& source, const SearchRect& rect, const std::wstring& colours, double similarity,
                      long direction, PicturePoint* found);
// GetColor: "rrggbb" or "" off the source.
std::wstring GetColorRequest(PixelSource& source, long x, long y);
// Ocr: the text read, "" when none.
std::wstring OcrRequest(PixelSource& source, const SearchRect& rect, const std::wstring& colours,
                        double similarity, const TextDictionary* dict);
// FindStr / FindStrFast: index of the text found and its top-left, or -1.
long FindStrRequest(PixelSource& source, const SearchRect& rect, const std::wstring& texts,
                    const std::wstring& colours, double similarity, const TextDictionary* dict, PicturePoint* found);
