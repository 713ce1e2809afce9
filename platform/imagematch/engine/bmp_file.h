// BMP pictures in every form Windows reads: 1, 4 and 8 bits with a colour
// table (RLE8 and RLE4 too), 16 and 32 bits (plain or bit fields), 24 bits;
// OS/2 1.x and 2.x, Windows v3, v4 and v5 headers; rows bottom-up or top-down.
// Anything else (JPEG or PNG inside, OS/2 Huffman, 2-bit), truncated or
// oversized files are refused.
#pragma once

#include <string>
#include <vector>

#include "pixel_image.h"

// Largest side and largest file we accept; larger files are refused unread.
constexpr int kMaxBmpSide = 16384;
constexpr size_t kMaxBmpFileBytes = 256u * 1024 * 1024;
// Compressed files are small for their size: their pixels are capped as an
// uncompressed 32-bit file of the largest size would be.
constexpr uint64_t kMaxBmpPixels = kMaxBmpFileBytes / 4;

bool DecodeBmp(const std::vector<unsigned char>& bytes, PixelImage* out);
// The picture's size from its headers, without decoding; false for a file
// DecodeBmp refuses at once (unknown form, over the caps).
bool ReadBmpSize(const std::vector<unsigned char>& bytes, int* width, int* height);
bool LoadBmpFile(const std::wstring& path, PixelImage* out);
// Encodes as a bottom-up file of 24 or 32 bits per pixel.
std::vector<unsigned char> EncodeBmp(const PixelImage& image, int bitsPerPixel = 24);
bool SaveBmpFile(const std::wstring& path, const PixelImage& image, int bitsPerPixel = 24);

// Reads a whole file, refusing files above `limit` bytes.
bool ReadWholeFile(const std::wstring& path, size_t limit, std::vector<unsigned char>* out);
