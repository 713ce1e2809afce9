// The plug-in's searches as its callers word them: texts for lists, colours
// and tolerances, a rectangle in source coordinates (corners inclusive,
// clipped to the source). Every bad input gives the "not found" answer: -1,
// "" or 0; none hangs: each request spends at most one work budget, over all
// its pictures, glyph sizes and scans, and answers "not found" when it runs out.
#pragma once

#include <string>
#include <vector>

#include "pixel_source.h"
#include "picture_search.h"
#include "text_dict.h"
#include "work_budget.h"

struct SearchRect {
    long x1, y1, x2, y2;
};

// One request's budget, and what it met on the way that its caller may want
// to report. Requests given none use a fresh one of their own.
struct RequestContext {
    WorkBudget budget;
    // Pictures of the list that could not be used (missing, not a readable
    // BMP), by full path.
    std::vector<std::wstring> unusablePictures;
    // The source could not give the pixels of a (non-empty) rectangle: a
    // failure, not "not found".
    bool sourceFailed = false;
};

// FindPic: index of the first picture of `pictures` ("a.bmp|b.bmp") found,
// its top-left in `found`; -1 when none is found or the input is bad.
long FindPicRequest(PixelSource& source, const SearchRect& rect, const std::wstring& pictures,
                    const std::wstring& tolerance, double similarity, long direction, const std::wstring& folder,
                    PicturePoint* found, RequestContext* context = nullptr);
// FindPicEx: every match as "index,x,y" joined by "|", at most
// kMaxListedMatches; "" when none, or when the budget ran out before the list
// was complete.
constexpr size_t kMaxListedMatches = 1000;
std::wstring FindPicExRequest(PixelSource& source, const SearchRect& rect, const std::wstring& pictures,
                              const std::wstring& tolerance, double similarity, long direction,
                              const std::wstring& folder, RequestContext* context = nullptr);
// FindColor: 1 and the pixel, or 0.
long FindColorRequest(PixelSource& source, const SearchRect& rect, const std::wstring& colours, double similarity,
                      long direction, PicturePoint* found, RequestContext* context = nullptr);
// GetColor: "rrggbb" or "" off the source.
std::wstring GetColorRequest(PixelSource& source, long x, long y, RequestContext* context = nullptr);
// Ocr: the text read; "" when none, or when the budget ran out first.
std::wstring OcrRequest(PixelSource& source, const SearchRect& rect, const std::wstring& colours,
                        double similarity, const TextDictionary* dict, RequestContext* context = nullptr);
// FindStr / FindStrFast: index of the text found and its top-left, or -1.
long FindStrRequest(PixelSource& source, const SearchRect& rect, const std::wstring& texts,
                    const std::wstring& colours, double similarity, const TextDictionary* dict, PicturePoint* found,
                    RequestContext* context = nullptr);
