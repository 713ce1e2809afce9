// The template pictures of every BMP form that the build writes into
// <bin>/bmp_forms (bmp_forms/make_bmp_forms.py, with ImageMagick): the BMP
// files, and for each the truth it must decode to, as a PPM picture.
#pragma once

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bmp_file.h"
#include "pixel_image.h"

struct BmpForm {
    std::wstring file;   // full path of the BMP
    std::wstring truth;  // full path of the PPM it must decode to
    std::string what;    // "8 bits, RLE8, v3 header"
};

// The folder beside the test program.
inline std::wstring BmpFormsFolder()
{
    wchar_t path[MAX_PATH] = L"";
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring p = path;
    return p.substr(0, p.find_last_of(L'\\') + 1) + L"bmp_forms\\";
}

// The list the build wrote; empty when it wrote none (no ImageMagick).
inline std::vector<BmpForm> ReadBmpForms()
{
    std::vector<BmpForm> forms;
    const std::wstring folder = BmpFormsFolder();
    FILE* f = _wfopen((folder + L"forms.txt").c_str(), L"rb");
    if (!f) return forms;
    char line[512];
    while (fgets(line, sizeof line, f)) {
        char file[128], truth[128];
        int used = 0;
        if (sscanf(line, "%127s %127s %n", file, truth, &used) < 2) continue;
        std::string what = line + used;
        while (!what.empty() && (what.back() == '\n' || what.back() == '\r')) what.pop_back();
        forms.push_back({folder + std::wstring(file, file + strlen(file)),
                         folder + std::wstring(truth, truth + strlen(truth)), what});
    }
    fclose(f);
    return forms;
}

// A binary PPM ("P6", 8-bit channels); an empty picture when it cannot be read.
inline PixelImage ReadPpm(const std::wstring& path)
{
    std::vector<unsigned char> bytes;
    if (!ReadWholeFile(path, 64u << 20, &bytes)) return PixelImage();
    std::string text(bytes.begin(), bytes.end());
    int width = 0, height = 0, top = 0, used = 0;
    if (sscanf(text.c_str(), "P6 %d %d %d%n", &width, &height, &top, &used) < 3 || top != 255 || width <= 0 ||
        height <= 0 || (size_t)used + 1 + (size_t)width * height * 3 > bytes.size())
        return PixelImage();
    const unsigned char* p = bytes.data() + used + 1;  // one blank after the header
    PixelImage img(width, height);
    for (uint32_t& px : img.pixels) {
        px = Rgb(p[0], p[1], p[2]);
        p += 3;
    }
    return img;
}
