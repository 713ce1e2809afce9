// BMP pictures: 8-bit (palette), 24-bit and 32-bit uncompressed files, bottom-up
// or top-down. Anything else, truncated or oversized, is refused.
#pragma once

#include <string>
#include <vector>

#include "pixel_image.h"

// Largest side and largest file we accept; larger files are refused unread.
constexpr int kMaxBmpSide = 16384;
constexpr size_t kMaxBmpFileBytes = 256u * 1024 * 1024;

bool DecodeBmp(const std::vector<unsigned char>& bytes, PixelImage* out);
bool LoadBmpFile(const std::wstring& path, PixelImage* out);
// Encodes as a bottom-up file of 24 or 32 bits per pixel.
std::vector<unsigned char> EncodeBmp(const PixelImage& image, int bitsPerPixel = 24);
bool SaveBmpFile(const std::wstring& path, const PixelImage& image, int bitsPerPixel = 24);

// Reads a whole file, refusing files above `limit` bytes.
bool ReadWholeFile(const std::wstring& path, size_t limit, std::vector<unsigned char>* out);
