/*
 * Builds the picture and archive files that the loader tests read. Pictures are encoded into
 * memory first and reach the disk through one shared byte writer, so a failed encode leaves no
 * file behind. Archives go straight to disk, one entry at a time, and failures are reported
 * through the return value.
 */
#include "image_files.h"
#include "fixture_files.h"

#include <cstdio>
#include <cstring>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#include <zip.h>
#include <zlib.h>

namespace {
// The encoder may deliver a picture in several calls, so each piece is appended to the vector
// passed as context.
void AppendBytes(void* context, void* data, int size)
{
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    const unsigned char* p = static_cast<const unsigned char*>(data);
    out->insert(out->end(), p, p + size);
}
}  // namespace

bool WritePicture(const std::string& path, const char* format, int width, int height,
                  const std::vector<unsigned char>& rgba)
{
    std::vector<unsigned char> bytes;
    // Stays 0 for an unknown format name, so the function returns false and writes nothing.
    int ok = 0;
    if (strcmp(format, "png") == 0)
        ok = stbi_write_png_to_func(AppendBytes, &bytes, width, height, 4, rgba.data(), width * 4);
    else if (strcmp(format, "bmp") == 0)
        ok = stbi_write_bmp_to_func(AppendBytes, &bytes, width, height, 4, rgba.data());
    else if (strcmp(format, "jpg") == 0)
        ok = stbi_write_jpg_to_func(AppendBytes, &bytes, width, height, 4, rgba.data(), 100);
    return ok && WriteBytes(path, bytes);
}

std::vector<unsigned char> TinyGif()
{
    return {'G', 'I', 'F', '8', '9', 'a',
            0x02, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00,    // 2 x 1, global table of 2 colours
            0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF,          // red, blue
            0x2C, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01, 0x00, 0x00,
            0x02, 0x02, 0x44, 0x0A, 0x00,                // LZW: clear, 0, 1, end
            0x3B};
}

bool WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes)
{
    // The string is built from a range, so zero bytes inside the data are kept.
    return WriteFileBytes(path, std::string(bytes.begin(), bytes.end()));
}

std::vector<unsigned char> ReadBytes(const std::string& path)
{
    std::vector<unsigned char> bytes;
    FILE* f = fopen(path.c_str(), "rb");
    // A file that cannot be opened gives the same empty vector as an empty file; callers cannot
    // tell them apart.
    if (!f) return bytes;
    unsigned char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof(buf), f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
    fclose(f);
    return bytes;
}

bool WriteZip(const std::string& path,
              const std::vector<std::pair<std::string, std::vector<unsigned char>>>& entries,
              const char* password)
{
    zipFile zf = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    if (!zf) return false;
    bool ok = true;
    for (const auto& e : entries) {
        zip_fileinfo info = {};
        // Computed before the entry is opened because minizip needs the checksum up front to
        // encrypt with a password.
        const uLong crc = crc32(0L, e.second.data(), static_cast<uInt>(e.second.size()));
        // The negative window size selects raw deflate, without a zlib header, as zip entries
        // require.
        if (zipOpenNewFileInZip3(zf, e.first.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                 Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY,
                                 password, crc) != ZIP_OK) {
            // Leaves the loop instead of returning, so the archive is still closed below.
            ok = false;
            break;
        }
        // An empty vector skips the write but still leaves an entry of size zero. The trailing "&&
        // ok" keeps an earlier failure from being hidden by a later success.
        if (!e.second.empty())
            ok = zipWriteInFileInZip(zf, e.second.data(), static_cast<unsigned>(e.second.size())) == ZIP_OK && ok;
        zipCloseFileInZip(zf);
    }
    zipClose(zf, nullptr);
    return ok;
}
