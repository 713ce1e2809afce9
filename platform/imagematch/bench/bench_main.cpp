// imagematch_bench: median milliseconds per call of the plug-in's searches on
// fixed 1280x1024 and 1920x1080 screen images (no screen capture involved),
// the worst requests there are, timed once each, the sample lessons' text
// recognitions, and on this display the capture, the engine and FindPic
// through the plug-in's dispatch side by side.
//
//   cd <build>/bin && wine imagematch_bench.exe [--worst | --lessons | --screen]
//   (from scripts: platform/imagematch/bench/run_bench.sh, see README.md)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "bench_screen_costs.h"
#include "bench_screens.h"
#include "bench_timing.h"
#include "bmp_file.h"
#include "font_glyphs.h"
#include "picture_list.h"
#include "screen_capture.h"
#include "search_requests.h"

namespace {

std::wstring TempFolder()
{
    wchar_t tmp[MAX_PATH];
    GetTempPathW(MAX_PATH, tmp);
    std::wstring dir = std::wstring(tmp) + L"imagematch_bench";
    CreateDirectoryW(dir.c_str(), nullptr);
    return dir + L"\\";
}

// A template that is on the screen nowhere: the found one with a block of its
// pixels inverted (a fifth of them, beyond any 0.9 budget).
PixelImage Spoil(PixelImage t)
{
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x)
            if ((x * 5 / t.width) == 2 || (y * 5 / t.height) == 2) t.Set(x, y, ~t.At(x, y) & 0xFFFFFF);
    return t;
}

// A toolbar icon near the end of the screen: panel background, a ring and a
// bar in three colours, and a soft edge.
void StampIcon(PixelImage* screen, int x0, int y0)
{
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            int dx = x - 31, dy = y - 31, d2 = dx * dx + dy * dy;
            uint32_t c = 0x383838;
            if (d2 < 26 * 26 && d2 > 18 * 18) c = 0xdcdcdc;
            else if (d2 <= 18 * 18 && d2 > 16 * 16) c = 0x9a9a9a;
            if (y > 28 && y < 35 && x > 10 && x < 54) c = 0x1473e6;
            if ((x + y) % 13 == 0 && c == 0x383838) c = 0x3c3c3c;
            screen->Set(x0 + x, y0 + y, c);
        }
}

double OnceMs(const std::function<void()>& call)
{
    double t0 = NowMs();
    call();
    return NowMs() - t0;
}

// The worst requests there are: structureless pictures at a low similarity
// and a dictionary of every glyph size over a whole noise screen. Each is timed
// once; the answer is shown beside it.
void RunWorstCases(const std::wstring& dir)
{
    const int w = 1920, h = 1080;
    PixelImage screen = MakeNoise(w, h, 77);
    ImagePixelSource source(screen);
    const SearchRect whole{0, 0, w - 1, h - 1}, corner{0, 0, 0, 0};
    std::wstring one, three, fifty;
    for (int i = 0; i < 50; ++i) {
        std::wstring name = dir + L"noise_" + std::to_wstring(i) + L".bmp";
        SaveBmpFile(name, MakeNoise(64, 64, 1000 + i));
        if (i == 0) one = name;
        if (i < 3) three += (i ? L"|" : L"") + name;
        fifty += (i ? L"|" : L"") + name;
    }
    TextDictionary dict = MakeEverySizeDictionary(5);
    auto report = [](const char* what, double ms, bool found) {
        printf("%-10s %-34s %10.2f  %s\n", "1920x1080", what, ms, found ? "found" : "not found");
    };
    PicturePoint p;
    FindPicExRequest(source, corner, fifty, L"303030", 0.5, 0, L"");  // loads the pictures
    long index = -1;
    double ms = OnceMs([&] { index = FindPicRequest(source, whole, one, L"303030", 0.5, 0, L"", &p); });
    report("worst: FindPic noise 303030 0.5", ms, index >= 0);
    ms = OnceMs([&] { index = FindPicRequest(source, whole, three, L"303030", 0.5, 0, L"", &p); });
    report("worst: FindPic 3 noise 303030 0.5", ms, index >= 0);
    std::wstring all;
    ms = OnceMs([&] { all = FindPicExRequest(source, whole, fifty, L"303030", 0.5, 0, L""); });
    report("worst: FindPicEx 50 noise 303030 0.5", ms, !all.empty());
    std::wstring colours;
    for (int i = 0; i < 2000; ++i) {
        wchar_t part[24];
        swprintf(part, 24, L"%s%06x-000000", i ? L"|" : L"", (unsigned)(i * 2654435761u) & 0xFFFFFF);
        colours += part;
    }
    // On a flat screen none of them is there.
    PixelImage flat(w, h, 0x535353);
    ImagePixelSource flatSource(flat);
    ms = OnceMs([&] { index = FindColorRequest(flatSource, whole, colours, 1.0, 0, &p); });
    report("worst: FindColor 2000 colours", ms, index > 0);
    printf("dictionary of every glyph size: %zu glyphs, %zu bytes\n", dict.Glyphs().size(), dict.Serialize().size());
    std::wstring read;
    ms = OnceMs([&] { read = OcrRequest(source, whole, L"000000-7f7f7f", 0.9, &dict); });
    report("worst: Ocr every glyph size", ms, !read.empty());
    // Exact matching (similarity 1.0) looks windows up by first column instead.
    ms = OnceMs([&] { read = OcrRequest(source, whole, L"000000-7f7f7f", 1.0, &dict); });
    report("worst: Ocr every glyph size, sim 1.0", ms, !read.empty());
    // A text of every character: every glyph size takes part.
    std::wstring everything;
    for (const Glyph& g : dict.Glyphs()) everything += g.text;
    ms = OnceMs([&] { index = FindStrRequest(source, whole, everything, L"000000-7f7f7f", 0.9, &dict, &p); });
    report("worst: FindStr every glyph size", ms, index >= 0);
}

}  // namespace

int main(int argc, char** argv)
{
    setvbuf(stdout, nullptr, _IONBF, 0);
    const std::wstring dir = TempFolder();
    const char* mode = argc > 1 ? argv[1] : "";
    if (strcmp(mode, "--worst") == 0) {
        RunWorstCases(dir);
        return 0;
    }
    if (strcmp(mode, "--lessons") == 0) {
        RunLessonRecognitions();
        return 0;
    }
    if (strcmp(mode, "--screen") == 0) {
        RunDispatchCosts(dir);
        return 0;
    }
    TextDictionary dict;
    FontGlyphOptions font;
    font.pixelHeight = 12;
    int glyphs = RenderFontGlyphs(font, AsciiCharacters() + Gb2312Level1Characters(), &dict);
    printf("dictionary: %d glyphs (%ls, %d px)\n", glyphs, font.face.c_str(), font.pixelHeight);
    printf("%-10s %-34s %10s\n", "screen", "call", "median ms");
    const int sizes[][2] = {{1280, 1024}, {1920, 1080}};
    for (const auto& size : sizes) {
        const int w = size[0], h = size[1];
        PixelImage screen = MakeBenchScreen(w, h, 20261217);
        // Panel text for Ocr.
        const std::wstring panelText = L"图层 1 背景 通道 路径 历史记录 Opacity 100%";
        screen.FillRect(w - 300, h - 220, 300, 50, 0x383838);
        StampText(&screen, dict, panelText, w - 290, h - 200, 0xc5c5c5);
        StampIcon(&screen, w - 120, h - 90);
        ImagePixelSource source(screen);
        const SearchRect whole{0, 0, w - 1, h - 1};
        char label[32];
        snprintf(label, sizeof label, "%dx%d", w, h);
        auto report = [&](const char* what, double ms) { printf("%-10s %-34s %10.2f\n", label, what, ms); };
        for (int side : {16, 32, 64}) {
            // An icon-sized piece near the end of the screen: the lower panel region.
            PixelImage piece = screen.Crop(w - 120 + 32 - side / 2, h - 90 + 32 - side / 2, side, side);
            std::wstring found = dir + L"found_" + std::to_wstring(side) + L".bmp";
            std::wstring absent = dir + L"absent_" + std::to_wstring(side) + L".bmp";
            SaveBmpFile(found, piece);
            SaveBmpFile(absent, Spoil(piece));
            for (double sim : {1.0, 0.9}) {
                PicturePoint p;
                long hit = FindPicRequest(source, whole, found, L"000000", sim, 0, L"", &p);
                long miss = FindPicRequest(source, whole, absent, L"000000", sim, 0, L"", &p);
                char what[64];
                snprintf(what, sizeof what, "FindPic %dx%d sim %.1f found%s", side, side, sim, hit < 0 ? "(!)" : "");
                report(what, MedianMs(15, [&] { FindPicRequest(source, whole, found, L"000000", sim, 0, L"", &p); }));
                snprintf(what, sizeof what, "FindPic %dx%d sim %.1f absent%s", side, side, sim, miss >= 0 ? "(!)" : "");
                report(what, MedianMs(15, [&] { FindPicRequest(source, whole, absent, L"000000", sim, 0, L"", &p); }));
            }
            if (side == 32) {
                PicturePoint p;
                // A piece of the photo-like canvas: no main colour to rule positions out.
                PixelImage photo = Spoil(screen.Crop(w / 2, h / 2, 32, 32));
                SaveBmpFile(dir + L"photo.bmp", photo);
                report("FindPic 32x32 photo sim 0.9 absent",
                       MedianMs(5, [&] { FindPicRequest(source, whole, dir + L"photo.bmp", L"000000", 0.9, 0, L"", &p); }));
                report("FindPic 32x32 tol 101010 absent",
                       MedianMs(15, [&] { FindPicRequest(source, whole, absent, L"101010", 1.0, 0, L"", &p); }));
                report("FindPicEx 32x32 sim 1.0",
                       MedianMs(15, [&] { FindPicExRequest(source, whole, found + L"|" + absent, L"000000", 1.0, 0, L""); }));
            }
        }
        PicturePoint p;
        report("FindColor absent ff00ff",
               MedianMs(15, [&] { FindColorRequest(source, whole, L"ff00ff", 1.0, 0, &p); }));
        const SearchRect panel{w - 300, h - 220, w - 1, h - 170};
        std::wstring read = OcrRequest(source, panel, L"c5c5c5-505050", 1.0, &dict);
        report("Ocr panel 300x50 (3850 glyphs)",
               MedianMs(9, [&] { OcrRequest(source, panel, L"c5c5c5-505050", 1.0, &dict); }));
        char utf8[512] = "";
        WideCharToMultiByte(CP_UTF8, 0, read.c_str(), -1, utf8, sizeof utf8, nullptr, nullptr);
        printf("%-10s ocr read: %s (%s)\n", label, utf8,
               read == L"图层1背景通道路径历史记录Opacity100%" ? "correct" : "WRONG");
    }
    RunWorstCases(dir);
    RunLessonRecognitions();
    RunDispatchCosts(dir);
    return 0;
}
