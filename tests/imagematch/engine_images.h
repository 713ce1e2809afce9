// Pictures the engine tests build for themselves.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "bmp_file.h"
#include "pixel_image.h"

struct TestRng {
    uint32_t s;
    explicit TestRng(uint32_t seed) : s(seed ? seed : 1) {}
    uint32_t Next() { s ^= s << 13; s ^= s >> 17; s ^= s << 5; return s; }
    int Range(int n) { return (int)(Next() % (uint32_t)n); }
};

// Noise of `colours` distinct colours: few colours make near-matches common.
inline PixelImage NoiseImage(int w, int h, uint32_t seed, int colours = 256)
{
    TestRng rng(seed);
    PixelImage img(w, h);
    for (uint32_t& p : img.pixels) {
        int c = rng.Range(colours);
        p = Rgb((c * 37) & 0xFF, (c * 91) & 0xFF, (c * 53) & 0xFF);
    }
    return img;
}

// A fresh folder under the temporary folder, emptied of earlier runs' files.
inline std::wstring TestFolder(const wchar_t* name)
{
    wchar_t tmp[MAX_PATH];
    GetTempPathW(MAX_PATH, tmp);
    std::wstring dir = std::wstring(tmp) + name;
    CreateDirectoryW(dir.c_str(), nullptr);
    WIN32_FIND_DATAW fd;
    HANDLE h = FindFirstFileW((dir + L"\\*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) DeleteFileW((dir + L"\\" + fd.cFileName).c_str());
        } while (FindNextFileW(h, &fd));
        FindClose(h);
    }
    return dir + L"\\";
}
