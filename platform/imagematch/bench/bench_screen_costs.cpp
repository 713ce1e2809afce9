#include "bench_screen_costs.h"

#include <windows.h>
#include <objbase.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "bench_screens.h"
#include "bench_timing.h"
#include "bmp_file.h"
#include "dib.h"
#include "dispatch_caller.h"
#include "imagematch_test_support.h"
#include "lesson_recognitions.h"
#include "screen_capture.h"
#include "search_requests.h"

namespace {

// A top-most window over the whole screen showing a fixed picture, so the
// plug-in captures an editor-like screen.
class ScreenPicture {
public:
    explicit ScreenPicture(const PixelImage& picture) : picture_(picture)
    {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"ImageMatchBenchScreen";
        RegisterClassW(&wc);
        wnd_ = CreateWindowExW(WS_EX_TOPMOST, wc.lpszClassName, L"", WS_POPUP, 0, 0, picture.width, picture.height,
                               nullptr, nullptr, wc.hInstance, nullptr);
        SetWindowLongPtrW(wnd_, GWLP_USERDATA, (LONG_PTR)this);
        ShowWindow(wnd_, SW_SHOW);
        UpdateWindow(wnd_);
    }
    ~ScreenPicture() { DestroyWindow(wnd_); }
    // Pumps messages until the screen shows the picture's corner pixel (at most 10 s).
    bool WaitShown() const
    {
        const uint32_t want = picture_.At(picture_.width - 2, picture_.height - 2);
        for (int waited = 0; waited < 10000; waited += 20) {
            MSG m;
            while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
            HDC screen = GetDC(nullptr);
            COLORREF got = GetPixel(screen, picture_.width - 2, picture_.height - 2);
            ReleaseDC(nullptr, screen);
            if (got == RGB(RedOf(want), GreenOf(want), BlueOf(want))) return true;
            Sleep(20);
        }
        return false;
    }

private:
    static LRESULT CALLBACK Proc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp)
    {
        auto* self = (ScreenPicture*)GetWindowLongPtrW(wnd, GWLP_USERDATA);
        if (msg == WM_PAINT && self) {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(wnd, &ps);
            const PixelImage& p = self->picture_;
            BITMAPINFO bi = TopDownDibInfo(p.width, p.height);
            SetDIBitsToDevice(dc, 0, 0, p.width, p.height, 0, 0, 0, p.height, p.pixels.data(), &bi, DIB_RGB_COLORS);
            EndPaint(wnd, &ps);
            return 0;
        }
        return DefWindowProcW(wnd, msg, wp, lp);
    }

    const PixelImage& picture_;
    HWND wnd_ = nullptr;
};

long DispatchFindPic(IDispatch* plugin, const PixelRect& r, const std::wstring& picture, double sim, long* x,
                     long* y)
{
    VARIANT vx, vy;
    VariantInit(&vx);
    VariantInit(&vy);
    DispResult result;
    DispInvoke(plugin, DISPID_IMAGEMATCH_FINDPIC,
               {ArgLong(r.left), ArgLong(r.top), ArgLong(r.right), ArgLong(r.bottom), ArgText(picture),
                ArgText(L"000000"), ArgDouble(sim), ArgLong(0), ArgOut(&vx), ArgOut(&vy)},
               &result.v);
    *x = OutLong(vx);
    *y = OutLong(vy);
    return result.Long();
}

// Median of calls that each see a fresh screen: the plug-in lends one frame
// to the searches of a few milliseconds only, so the calls are spaced
// further apart (the pause is not timed).
double MedianSpacedMs(int runs, const std::function<void()>& call)
{
    return MedianMs(runs, call, [] { Sleep(30); });
}

// Ways of reading the screen into 0x00RRGGBB pixels, each a candidate for
// the plug-in's capture; the first is the one it uses.
struct CaptureWay {
    const char* what;
    bool (*read)(int w, int h, std::vector<uint32_t>& out);
};

// A top-down DIB section of `bits` per pixel, blitted from `source`.
bool ReadThroughDibSection(HDC source, int w, int h, int bits, DWORD rop, std::vector<uint32_t>& out)
{
    HDC mem = CreateCompatibleDC(source);
    BITMAPINFO bi = TopDownDibInfo(w, h);
    bi.bmiHeader.biBitCount = (WORD)bits;
    void* pixels = nullptr;
    HBITMAP dib = CreateDIBSection(mem, &bi, DIB_RGB_COLORS, &pixels, nullptr, 0);
    bool ok = dib && pixels;
    if (ok) {
        HGDIOBJ old = SelectObject(mem, dib);
        ok = BitBlt(mem, 0, 0, w, h, source, 0, 0, rop) != 0;
        GdiFlush();
        out.resize((size_t)w * h);
        if (ok && bits == 32) {
            const uint32_t* from = (const uint32_t*)pixels;
            for (size_t i = 0; i < out.size(); ++i) out[i] = from[i] & 0xFFFFFF;
        } else if (ok) {
            const int stride = (w * 3 + 3) & ~3;
            for (int y = 0; y < h; ++y) {
                const unsigned char* row = (const unsigned char*)pixels + (size_t)y * stride;
                for (int x = 0; x < w; ++x)
                    out[(size_t)y * w + x] = row[x * 3] | (row[x * 3 + 1] << 8) | ((uint32_t)row[x * 3 + 2] << 16);
            }
        }
        SelectObject(mem, old);
    }
    if (dib) DeleteObject(dib);
    DeleteDC(mem);
    return ok;
}

bool ReadScreenDc32(int w, int h, std::vector<uint32_t>& out)
{
    HDC screen = GetDC(nullptr);
    bool ok = ReadThroughDibSection(screen, w, h, 32, SRCCOPY | CAPTUREBLT, out);
    ReleaseDC(nullptr, screen);
    return ok;
}
bool ReadScreenDc32NoCaptureBlt(int w, int h, std::vector<uint32_t>& out)
{
    HDC screen = GetDC(nullptr);
    bool ok = ReadThroughDibSection(screen, w, h, 32, SRCCOPY, out);
    ReleaseDC(nullptr, screen);
    return ok;
}
bool ReadScreenDc24(int w, int h, std::vector<uint32_t>& out)
{
    HDC screen = GetDC(nullptr);
    bool ok = ReadThroughDibSection(screen, w, h, 24, SRCCOPY | CAPTUREBLT, out);
    ReleaseDC(nullptr, screen);
    return ok;
}
bool ReadDesktopWindowDc32(int w, int h, std::vector<uint32_t>& out)
{
    HWND desktop = GetDesktopWindow();
    HDC dc = GetDC(desktop);
    bool ok = ReadThroughDibSection(dc, w, h, 32, SRCCOPY | CAPTUREBLT, out);
    ReleaseDC(desktop, dc);
    return ok;
}
bool ReadDisplayDc32(int w, int h, std::vector<uint32_t>& out)
{
    HDC dc = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    bool ok = dc && ReadThroughDibSection(dc, w, h, 32, SRCCOPY, out);
    if (dc) DeleteDC(dc);
    return ok;
}
// A bitmap compatible with the screen, read out with GetDIBits.
bool ReadCompatibleBitmap(int w, int h, std::vector<uint32_t>& out)
{
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
    HGDIOBJ old = SelectObject(mem, bitmap);
    bool ok = BitBlt(mem, 0, 0, w, h, screen, 0, 0, SRCCOPY | CAPTUREBLT) != 0;
    SelectObject(mem, old);
    BITMAPINFO bi = TopDownDibInfo(w, h);
    out.resize((size_t)w * h);
    ok = ok && GetDIBits(mem, bitmap, 0, h, out.data(), &bi, DIB_RGB_COLORS) == h;
    for (uint32_t& p : out) p &= 0xFFFFFF;
    DeleteObject(bitmap);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    return ok;
}

// Each way's median for the whole screen, and whether its pixels are the
// first way's.
void CompareCaptureWays(const char* label)
{
    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    const CaptureWay ways[] = {
        {"GetDC(0), 32-bit DIB section, CAPTUREBLT", ReadScreenDc32},
        {"GetDC(0), 32-bit DIB section, no CAPTUREBLT", ReadScreenDc32NoCaptureBlt},
        {"GetDC(0), 24-bit DIB section", ReadScreenDc24},
        {"desktop window's DC, 32-bit DIB section", ReadDesktopWindowDc32},
        {"CreateDC(DISPLAY), 32-bit DIB section", ReadDisplayDc32},
        {"compatible bitmap and GetDIBits", ReadCompatibleBitmap},
    };
    std::vector<uint32_t> first, other;
    if (!ways[0].read(w, h, first)) {
        printf("%-10s the screen could not be read: no figures of the ways to read it\n", label);
        return;
    }
    for (const CaptureWay& way : ways) {
        const bool read = way.read(w, h, other);
        const bool same = read && other == first;
        const double ms = MedianSpacedMs(15, [&] { way.read(w, h, other); });
        printf("%-10s %-46s %8.2f  %s\n", label, way.what, ms,
               !read ? "(could not read)" : same ? "same pixels" : "DIFFERENT pixels");
    }
}

}  // namespace

void RunDispatchCosts(const std::wstring& dir)
{
    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    char label[32];
    snprintf(label, sizeof label, "%dx%d", w, h);
    auto report = [&](const char* what, double ms) { printf("%-10s %-40s %10.2f\n", label, what, ms); };

    PixelImage picture = MakeBenchScreen(w, h, 20261217);
    const PixelImage icon = picture.Crop(w - 120 + 16, h - 90 + 16, 32, 32);
    const std::wstring iconFile = dir + L"screen_icon.bmp";
    SaveBmpFile(iconFile, icon);
    ScreenPicture shown(picture);
    if (!shown.WaitShown()) {
        printf("%-10s the screen never showed the benchmark's picture: no screen figures\n", label);
        return;
    }
    const PixelRect full = ClipRect(0, 0, w - 1, h - 1, w, h);
    const PixelRect band = ClipRect(0, h - 120, w - 1, h - 1, w, h);
    const PixelRect panel = ClipRect(w - 300, h - 100, w - 1, h - 51, w, h);
    // Fresh copies each time, as after an input, spaced as the dispatch calls below.
    auto capture = [](const PixelRect& r) { return CaptureScreen(r, FrameReuse::FreshOnly); };
    report("capture alone, whole screen", MedianSpacedMs(15, [&] { capture(full); }));
    report("capture alone, bottom band x 120", MedianSpacedMs(15, [&] { capture(band); }));
    report("capture alone, 300x50 panel", MedianSpacedMs(15, [&] { capture(panel); }));
    CompareCaptureWays(label);

    std::shared_ptr<const ScreenFrame> frame = capture(full);
    if (!frame) {
        printf("%-10s the screen could not be captured\n", label);
        return;
    }
    ImagePixelSource captured(frame->image);
    const SearchRect whole{0, 0, w - 1, h - 1};
    PicturePoint p{-1, -1}, expected[2];
    for (double sim : {1.0, 0.9}) {
        char what[64];
        long index = FindPicRequest(captured, whole, iconFile, L"000000", sim, 0, L"", &p);
        expected[sim < 1.0] = p;
        snprintf(what, sizeof what, "engine alone, FindPic 32x32 sim %.1f%s", sim, index < 0 ? " (!)" : "");
        report(what, MedianMs(15, [&] { FindPicRequest(captured, whole, iconFile, L"000000", sim, 0, L"", &p); }));
    }

    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IDispatch* plugin = RegisterImageMatchForTests() ? CreateImageMatchForTests() : nullptr;
    if (!plugin) {
        printf("%-10s tq.dll could not be registered or created: no dispatch figures\n", label);
        return;
    }
    long x, y;
    for (double sim : {1.0, 0.9}) {
        char what[64];
        long index = DispatchFindPic(plugin, full, iconFile, sim, &x, &y);
        // The plug-in answers as the engine did on the captured frame.
        bool right = index == 0 && x == expected[sim < 1.0].x && y == expected[sim < 1.0].y;
        snprintf(what, sizeof what, "FindPic via dispatch, sim %.1f%s", sim, right ? "" : " (!)");
        if (!right) printf("%-10s FindPic via dispatch answered %ld at %ld,%ld\n", label, index, x, y);
        report(what, MedianSpacedMs(15, [&] { DispatchFindPic(plugin, full, iconFile, sim, &x, &y); }));
    }
    report("FindPic via dispatch, bottom band",
           MedianSpacedMs(15, [&] { DispatchFindPic(plugin, band, iconFile, 1.0, &x, &y); }));
    // A second search of the same step right after the first: one capture serves both.
    report("second FindPic within the frame's life",
           MedianMs(15, [&] { DispatchFindPic(plugin, full, iconFile, 1.0, &x, &y); },
                    [&] { Sleep(30); DispatchFindPic(plugin, full, iconFile, 1.0, &x, &y); }));
    plugin->Release();
}

void RunLessonRecognitions()
{
    TextDictionary dicts[3];
    for (int i = 0; i < 3; ++i)
        if (!dicts[i].LoadFile(kClientDictionaries[i].file)) {
            printf("dictionary %ls missing (build target imagematch_dictionaries): no recognition figures\n",
                   kClientDictionaries[i].file);
            return;
        }
    std::vector<PixelImage> images;
    for (const LessonRecognition& call : LessonRecognitions()) images.push_back(LessonRecognitionImage(call));
    printf("%-40s %10s  %s\n", "lesson recognition", "median ms", "answer");
    const auto& table = LessonRecognitions();
    for (size_t i = 0; i < table.size(); ++i) {
        const LessonRecognition& call = table[i];
        const bool same = RunLessonRecognition(call, images[i], dicts[call.dict]) == call.answer;
        double ms = MedianMs(9, [&] { RunLessonRecognition(call, images[i], dicts[call.dict]); });
        printf("%-40s %10.3f  %s\n", call.what, ms, same ? "as recorded" : "DIFFERENT");
    }
    double all = MedianMs(9, [&] {
        for (size_t i = 0; i < table.size(); ++i) RunLessonRecognition(table[i], images[i], dicts[table[i].dict]);
    });
    printf("%-40s %10.3f\n", "all the lessons' recognitions", all);
}
