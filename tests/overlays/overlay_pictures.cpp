#include "overlay_pictures.h"

#include <objidl.h>
#include <gdiplus.h>

#include <vector>

#include "image.h"
#include "teacher/style_pages.h"
#include "text/code_page.h"

namespace {

bool EncoderFor(const std::string& path, CLSID* clsid)
{
    std::string ext = path.substr(path.find_last_of('.') + 1);
    const wchar_t* mime = ext == "png" ? L"image/png" : ext == "gif" ? L"image/gif"
                        : ext == "jpg" ? L"image/jpeg" : L"image/bmp";
    UINT count = 0, size = 0;
    Gdiplus::GetImageEncodersSize(&count, &size);
    std::vector<BYTE> buffer(size);
    auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    Gdiplus::GetImageEncoders(count, size, codecs);
    for (UINT i = 0; i < count; ++i) {
        if (wcscmp(codecs[i].MimeType, mime) == 0) {
            *clsid = codecs[i].Clsid;
            return true;
        }
    }
    return false;
}

void MakeFolders(const std::string& path)
{
    for (size_t i = path.find_first_of("\\/"); i != std::string::npos; i = path.find_first_of("\\/", i + 1)) {
        CreateDirectoryA(path.substr(0, i).c_str(), nullptr);
    }
}

}  // namespace

const BYTE kShadowProfile[20] = {0, 0, 0, 2, 7, 14, 24, 36, 50, 67, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

bool WritePicture(const std::string& path, int w, int h, const std::function<DWORD(int, int)>& colour)
{
    if (!AfxStartGdiplus()) return false;
    MakeFolders(path);
    CLSID clsid;
    if (!EncoderFor(path, &clsid)) return false;
    Gdiplus::Bitmap bitmap(w, h, PixelFormat32bppARGB);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) bitmap.SetPixel(x, y, Gdiplus::Color(colour(x, y)));
    std::wstring wide = AnsiToWide(path.c_str());
    return bitmap.Save(wide.c_str(), &clsid, nullptr) == Gdiplus::Ok;
}

bool WriteFlatPicture(const std::string& path, int w, int h, DWORD rgb)
{
    return WritePicture(path, w, h, [rgb](int, int) { return 0xFF000000 | rgb; });
}

void WriteShadowPieces()
{
    // Alpha by the distance from the window's outer edge along one axis.
    auto edge = [](int depth) -> DWORD { return (DWORD)kShadowProfile[depth] << 24; };
    const char* folder = "res\\阴影\\";
    auto pieces = [&](const char* side, bool horizontal) {
        for (int length : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40}) {
            std::string name = std::string(folder) + side;
            if (length != 40) name += "_" + std::to_string(length);
            name += ".png";
            const bool outerAtZero = !strcmp(side, "top") || !strcmp(side, "left");
            if (horizontal) {
                WritePicture(name, length, 20, [&](int, int y) { return edge(outerAtZero ? y : 19 - y); });
            } else {
                WritePicture(name, 20, length, [&](int x, int) { return edge(outerAtZero ? x : 19 - x); });
            }
        }
    };
    pieces("top", true);
    pieces("bottom", true);
    pieces("left", false);
    pieces("right", false);
    // Corners: the weaker of the two edge profiles, transparent in the inner quarter.
    struct Corner { const char* name; bool left, top; } corners[] = {
        {"left_top", true, true}, {"left_bottom", true, false}, {"right_top", false, true}, {"right_bottom", false, false}};
    for (const Corner& c : corners) {
        WritePicture(std::string(folder) + c.name + ".png", 20, 20, [&](int x, int y) {
            int dx = c.left ? x : 19 - x, dy = c.top ? y : 19 - y;
            if (dx >= 10 && dy >= 10) return (DWORD)0;
            return (DWORD)(kShadowProfile[dx < dy ? dx : dy]) << 24;
        });
    }
}

void WriteTeacherButtonPictures()
{
    struct Suffix { const char* suffix; DWORD colour; } suffixes[] = {
        {"_on", kPageOnColour}, {"_no", kPageNotShownColour}, {"_n", kPageShownColour},
        {"_h", kPageHoverColour}, {"_d", kPageDownColour}};
    for (const StylePage& page : kStylePages) {
        const int w = page.left == 52 ? 57 : 84;
        for (const Suffix& s : suffixes) {
            WriteFlatPicture(std::string("res\\按钮\\") + page.stem + s.suffix + ".bmp", w, 30, s.colour);
        }
    }
    const char* slides[] = {"suojin_n", "suojin_p", "suojin_f", "zhankai_n", "zhankai_p", "zhankai_f"};
    for (const char* name : slides) {
        WriteFlatPicture(std::string("res\\按钮\\") + name + ".bmp", 18, name[strlen(name) - 1] == 'p' ? 22 : 21,
                         name[0] == 's' ? 0x404040 : 0x808040);
    }
    WriteFlatPicture("res\\按钮\\无需设置.png", 358, 466, 0xE0E0E0);
    WriteFlatPicture("res\\按钮\\样式提示.png", 120, 40, 0xFFD700);
}
