#include "search_requests.h"

#include <cstdio>

#include "colour_search.h"
#include "colour_text.h"
#include "picture_list.h"
#include "text_recognition.h"

namespace {

// Clips the rectangle to the source and grabs its pixels; `area` is then the
// rectangle in the grabbed image's coordinates.
bool GrabArea(PixelSource& source, const SearchRect& rect, const PixelImage** image, PixelRect* area, int* ox,
              int* oy)
{
    PixelRect clipped = ClipRect(rect.x1, rect.y1, rect.x2, rect.y2, source.Width(), source.Height());
    if (clipped.Empty() || !source.Grab(clipped, image, ox, oy)) return false;
    area->left = clipped.left - *ox;
    area->top = clipped.top - *oy;
    area->right = clipped.right - *ox;
    area->bottom = clipped.bottom - *oy;
    return true;
}

struct PictureRequest {
    std::vector<std::shared_ptr<const PictureTemplate>> templates;  // null where a file is unusable
    PictureQuery query;
};

bool PreparePictures(const std::wstring& pictures, const std::wstring& tolerance, double similarity, long direction,
                     const std::wstring& folder, PictureRequest* req)
{
    if (!SimilarityIsValid(similarity) || !ParseHexColour(tolerance, &req->query.tolerance)) return false;
    req->query.similarity = similarity;
    req->query.direction = (int)direction;
    bool any = false;
    for (const std::wstring& name : SplitPictureList(pictures)) {
        std::shared_ptr<const PictureTemplate> tpl;
        if (!name.empty()) tpl = PictureCache::Shared().Get(ResolvePath(name, folder));
        any = any || tpl;
        req->templates.push_back(tpl);
    }
    return any;
}

}  // namespace

long FindPicRequest(PixelSource& source, const SearchRect& rect, const std::wstring& pictures,
                    const std::wstring& tolerance, double similarity, long direction, const std::wstring& folder,
                    PicturePoint* found)
{
    PictureRequest req;
    const PixelImage* image;
    int ox, oy;
    if (!PreparePictures(pictures, tolerance, similarity, direction, folder, &req) ||
        !GrabArea(source, rect, &image, &req.query.area, &ox, &oy))
        return -1;
    for (size_t i = 0; i < req.templates.size(); ++i) {
        PicturePoint p;
        if (req.templates[i] && FindPicture(*image, *req.templates[i], req.query, &p)) {
            found->x = p.x + ox;
            found->y = p.y + oy;
            return (long)i;
        }
    }
    return -1;
}

std::wstring FindPicExRequest(PixelSource& source, const SearchRect& rect, const std::wstring& pictures,
                              const std::wstring& tolerance, double similarity, long direction,
                              const std::wstring& folder)
{
    PictureRequest req;
    const PixelImage* image;
    int ox, oy;
    if (!PreparePictures(pictures, tolerance, similarity, direction, folder, &req) ||
        !GrabArea(source, rect, &image, &req.query.area, &ox, &oy))
        return L"";
    std::wstring out;
    size_t listed = 0;
    for (size_t i = 0; i < req.templates.size() && listed < kMaxListedMatches; ++i) {
        if (!req.templates[i]) continue;
        for (const PicturePoint& p : FindPictureAll(*image, *req.templates[i], req.query, kMaxListedMatches - listed)) {
            wchar_t item[48];
            swprintf(item, 48, L"%s%u,%d,%d", out.empty() ? L"" : L"|", (unsigned)i, p.x + ox, p.y + oy);
            out += item;
            ++listed;
        }
    }
    return out;
}

long FindColorRequest(PixelSource& source, const SearchRect& rect, const std::wstring& colours, double similarity,
                      long direction, PicturePoint* found)
{
    const PixelImage* image;
    PixelRect area;
    int ox, oy;
    if (!SimilarityIsValid(similarity) || !GrabArea(source, rect, &image, &area, &ox, &oy)) return 0;
    PicturePoint p;
    if (!FindColour(*image, area, colours, similarity, (int)direction, &p)) return 0;
    found->x = p.x + ox;
    found->y = p.y + oy;
    return 1;
}

std::wstring GetColorRequest(PixelSource& source, long x, long y)
{
    const PixelImage* image;
    PixelRect area;
    int ox, oy;
    if (!GrabArea(source, SearchRect{x, y, x, y}, &image, &area, &ox, &oy)) return L"";
    return FormatColour(image->At(area.left, area.top));
}

std::wstring OcrRequest(PixelSource& source, const SearchRect& rect, const std::wstring& colours,
                        double similarity, const TextDictionary* dict)
{
    const PixelImage* image;
    PixelRect area;
    int ox, oy;
    if (!dict || dict->Empty() || !SimilarityIsValid(similarity)) return L"";
    std::vector<ColourRange> ranges;
    if (!ParseColourRanges(colours, &ranges)) return L"";
    if (!GrabArea(source, rect, &image, &area, &ox, &oy)) return L"";
    return OcrText(*image, area, colours, *dict, similarity);
}

long FindStrRequest(PixelSource& source, const SearchRect& rect, const std::wstring& texts,
                    const std::wstring& colours, double similarity, const TextDictionary* dict, PicturePoint* found)
{
    const PixelImage* image;
    PixelRect area;
    int ox, oy;
    if (!dict || dict->Empty() || !SimilarityIsValid(similarity)) return -1;
    std::vector<ColourRange> ranges;
    if (!ParseColourRanges(colours, &ranges)) return -1;
    if (!GrabArea(source, rect, &image, &area, &ox, &oy)) return -1;
    int index, x, y;
    if (!FindText(*image, area, texts, colours, *dict, similarity, &index, &x, &y)) return -1;
    found->x = x + ox;
    found->y = y + oy;
    return index;
}
