// Picture files made by the tests: PNG, JPEG and BMP through stb_image_write,
// a GIF written byte by byte, and zip archives through minizip.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "full_path.h"  // FullPath

// Writes RGBA pixels (4 bytes each, rows from the top) in the given format:
// "png", "bmp" or "jpg".
bool WritePicture(const std::string& path, const char* format, int width, int height,
                  const std::vector<unsigned char>& rgba);

// A 2 x 1 GIF: a red pixel, then a blue one.
std::vector<unsigned char> TinyGif();

bool WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes);
std::vector<unsigned char> ReadBytes(const std::string& path);

// A zip archive holding the given entries (name, bytes), optionally with a
// traditional zip password.
bool WriteZip(const std::string& path,
              const std::vector<std::pair<std::string, std::vector<unsigned char>>>& entries,
              const char* password = nullptr);

