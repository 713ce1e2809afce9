#include "gif_files.h"

namespace {

void Put16(std::vector<unsigned char>& out, unsigned value)
{
    out.push_back(value & 0xFF);
    out.push_back((value >> 8) & 0xFF);
}

// Header, logical screen with a four-colour table (the frames' colours and
// black), and the looping extension.
std::vector<unsigned char> Header(int width, int height, const std::vector<GifFrame>& frames)
{
    std::vector<unsigned char> out = {'G', 'I', 'F', '8', '9', 'a'};
    Put16(out, width);
    Put16(out, height);
    out.push_back(0xF1);  // global table of 4 entries
    out.push_back(0);
    out.push_back(0);
    for (size_t i = 0; i < 4; i++) {
        const DWORD rgb = i < frames.size() ? frames[i].rgb : 0;
        out.push_back((rgb >> 16) & 0xFF);
        out.push_back((rgb >> 8) & 0xFF);
        out.push_back(rgb & 0xFF);
    }
    const unsigned char loop[] = {0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 3, 1, 0, 0, 0};
    out.insert(out.end(), loop, loop + sizeof(loop));
    return out;
}

// LZW data of a picture of one palette index: 3-bit codes, a clear code
// after every two pixels so that the code size never grows.
std::vector<unsigned char> SolidPixels(int count, unsigned index)
{
    std::vector<unsigned> codes;
    const unsigned clear = 4, end = 5;
    for (int i = 0; i < count; i++) {
        if (i % 2 == 0) codes.push_back(clear);
        codes.push_back(index);
    }
    codes.push_back(end);
    std::vector<unsigned char> bytes;
    unsigned acc = 0;
    int bits = 0;
    for (unsigned code : codes) {
        acc |= code << bits;
        bits += 3;
        while (bits >= 8) {
            bytes.push_back(acc & 0xFF);
            acc >>= 8;
            bits -= 8;
        }
    }
    if (bits > 0) bytes.push_back(acc & 0xFF);
    return bytes;
}

}  // namespace

std::vector<unsigned char> GifBytes(int width, int height, const std::vector<GifFrame>& frames)
{
    std::vector<unsigned char> out = Header(width, height, frames);
    for (size_t f = 0; f < frames.size(); f++) {
        const unsigned char control[] = {0x21, 0xF9, 4, 0x04, static_cast<unsigned char>(frames[f].delay & 0xFF),
                                         static_cast<unsigned char>(frames[f].delay >> 8), 0, 0};
        out.insert(out.end(), control, control + sizeof(control));
        out.push_back(0x2C);
        Put16(out, 0);
        Put16(out, 0);
        Put16(out, width);
        Put16(out, height);
        out.push_back(0);
        out.push_back(2);  // minimum code size
        const std::vector<unsigned char> data = SolidPixels(width * height, static_cast<unsigned>(f % 4));
        for (size_t i = 0; i < data.size(); i += 255) {
            const size_t n = data.size() - i < 255 ? data.size() - i : 255;
            out.push_back(static_cast<unsigned char>(n));
            out.insert(out.end(), data.begin() + i, data.begin() + i + n);
        }
        out.push_back(0);
    }
    out.push_back(0x3B);
    return out;
}

std::vector<unsigned char> GifWithoutFrames(int width, int height)
{
    std::vector<unsigned char> out = Header(width, height, {});
    out.push_back(0x3B);
    return out;
}
