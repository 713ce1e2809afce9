#include "search_requests.h"

#include <cstdio>

#include "colour_search.h"
#include "colour_text.h"
#include "picture_list.h"
#include "text_recognition.h"

namespace {

// The caller's context, or a fresh one for a caller that gave none.
class Context {
public:
    explicit Context(RequestContext* given) : ctx_(given ? *given : own_) {}
    RequestContext* operator->() { return &ctx_; }
    WorkBudget& Budget() { return ctx_.budget; }

private:
    RequestContext own_;
    RequestContext& ctx_;
};

// Clips the rectangle to the source and grabs its pixels; `area` is then the
// rectangle in the grabbed image's coordinates.
bool GrabArea(PixelSource& source, const SearchRect& rect, Context& ctx, const PixelImage** image, PixelRect* area,
              int* ox, int* oy)
{
    PixelRect clipped = ClipRect(rect.x1, rect.y1, rect.x2, rect.y2, source.Width(), source.Height());
    if (clipped.Empty()) return false;
    if (!source.Grab(clipped, image, ox, oy)) {
        ctx->sourceFailed = true;
        return false;
    }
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
                     const std::wstring& folder, Context& ctx, PictureRequest* req)
{
    if (!SimilarityIsValid(similarity) || !ParseHexColour(tolerance, &req->query.tolerance)) return false;
    req->query.similarity = similarity;
    req->query.direction = (int)direction;
    bool any = false;
    for (const std::wstring& name : SplitPictureList(pictures)) {
        std::shared_ptr<const PictureTemplate> tpl;
        if (!name.empty()) {
            const std::wstring path = ResolvePath(name, folder);
            tpl = PictureCache::Shared().Get(path, ctx.Budget());
            if (ctx.Budget().Spent()) return false;
            if (!tpl) ctx->unusablePictures.push_back(path);
        }
        any = any || tpl;
        req->templates.push_back(tpl);
    }
    return any;
}

}  // namespace

long FindPicRequest(PixelSource& source, const SearchRect& rect, const std::wstring& pictures,
                    const std::wstring& tolerance, double similarity, long direction, const std::wstring& folder,
                    PicturePoint* found, RequestContext* context)
{
    Context ctx(context);
    PictureRequest req;
    const PixelImage* image;
    int ox, oy;
    if (!PreparePictures(pictures, tolerance, similarity, direction, folder, ctx, &req) ||
        !GrabArea(source, rect, ctx, &image, &req.query.area, &ox, &oy))
        return -1;
    for (size_t i = 0; i < req.templates.size(); ++i) {
        PicturePoint p;
        if (req.templates[i] && FindPicture(*image, *req.templates[i], req.query, &p, ctx.Budget())) {
            found->x = p.x + ox;
            found->y = p.y + oy;
            return (long)i;
        }
        if (ctx.Budget().Spent()) return -1;
    }
    return -1;
}

std::wstring FindPicExRequest(PixelSource& source, const SearchRect& rect, const std::wstring& pictures,
                              const std::wstring& tolerance, double similarity, long direction,
                              const std::wstring& folder, RequestContext* context)
{
    Context ctx(context);
    PictureRequest req;
    const PixelImage* image;
    int ox, oy;
    if (!PreparePictures(pictures, tolerance, similarity, direction, folder, ctx, &req) ||
        !GrabArea(source, rect, ctx, &image, &req.query.area, &ox, &oy))
        return L"";
    std::wstring out;
    size_t listed = 0;
    for (size_t i = 0; i < req.templates.size() && listed < kMaxListedMatches; ++i) {
        if (!req.templates[i]) continue;
        for (const PicturePoint& p :
             FindPictureAll(*image, *req.templates[i], req.query, kMaxListedMatches - listed, ctx.Budget())) {
            wchar_t item[48];
            swprintf(item, 48, L"%s%u,%d,%d", out.empty() ? L"" : L"|", (unsigned)i, p.x + ox, p.y + oy);
            out += item;
            ++listed;
        }
        if (ctx.Budget().Spent()) return L"";
    }
    return out;
}

long FindColorRequest(PixelSource& source, const SearchRect& rect, const std::wstring& colours, double similarity,
                      long direction, PicturePoint* found, RequestContext* context)
{
    Context ctx(context);
    const PixelImage* image;
    PixelRect area;
    int ox, oy;
    if (!SimilarityIsValid(similarity) || !GrabArea(source, rect, ctx, &image, &area, &ox, &oy)) return 0;
    PicturePoint p;
    if (!FindColour(*image, area, colours, similarity, (int)direction, &p, ctx.Budget())) return 0;
    found->x = p.x + ox;
    found->y = p.y + oy;
    return 1;
}

std::wstring GetColorRequest(PixelSource& source, long x, long y, RequestContext* context)
{
    Context ctx(context);
    const PixelImage* image;
    PixelRect area;
    int ox, oy;
    if (!GrabArea(source, SearchRect{x, y, x, y}, ctx, &image, &area, &ox, &oy)) return L"";
    return FormatColour(image->At(area.left, area.top));
}

std::wstring OcrRequest(PixelSource& source, const SearchRect& rect, const std::wstring& colours,
                        double similarity, const TextDictionary* dict, RequestContext* context)
{
    Context ctx(context);
    const PixelImage* image;
    PixelRect area;
    int ox, oy;
    if (!dict || dict->Empty() || !SimilarityIsValid(similarity)) return L"";
    std::vector<ColourRange> ranges;
    if (!ParseColourRanges(colours, &ranges)) return L"";
    if (!GrabArea(source, rect, ctx, &image, &area, &ox, &oy)) return L"";
    std::wstring text = OcrText(*image, area, colours, *dict, similarity, ctx.Budget());
    return ctx.Budget().Spent() ? L"" : text;
}

long FindStrRequest(PixelSource& source, const SearchRect& rect, const std::wstring& texts,
                    const std::wstring& colours, double similarity, const TextDictionary* dict, PicturePoint* found,
                    RequestContext* context)
{
    Context ctx(context);
    const PixelImage* image;
    PixelRect area;
    int ox, oy;
    if (!dict || dict->Empty() || !SimilarityIsValid(similarity)) return -1;
    std::vector<ColourRange> ranges;
    if (!ParseColourRanges(colours, &ranges)) return -1;
    if (!GrabArea(source, rect, ctx, &image, &area, &ox, &oy)) return -1;
    int index, x, y;
    if (!FindText(*image, area, texts, colours, *dict, similarity, ctx.Budget(), &index, &x, &y)) return -1;
    found->x = x + ox;
    found->y = y + oy;
    return index;
}
