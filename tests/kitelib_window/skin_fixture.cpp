#include "skin_fixture.h"

#include <cstdio>

#include "image_files.h"
#include "paint_manager.h"

using namespace KiteLib;

namespace {

void PutPixel(std::vector<unsigned char>& rgba, size_t i, DWORD argb)
{
    rgba[i * 4 + 0] = (argb >> 16) & 0xFF;
    rgba[i * 4 + 1] = (argb >> 8) & 0xFF;
    rgba[i * 4 + 2] = argb & 0xFF;
    rgba[i * 4 + 3] = (argb >> 24) & 0xFF;
}

}  // namespace

bool WriteSolidPng(const std::string& path, int width, int height, DWORD argb)
{
    std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < static_cast<size_t>(width) * height; i++) PutPixel(rgba, i, argb);
    return WritePicture(path, "png", width, height, rgba);
}

bool WriteStripPng(const std::string& path, int cellWidth, int height, const std::vector<DWORD>& colours)
{
    const int width = cellWidth * static_cast<int>(colours.size());
    std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) PutPixel(rgba, static_cast<size_t>(y) * width + x, colours[x / cellWidth]);
    return WritePicture(path, "png", width, height, rgba);
}

bool WriteText(const std::string& path, const std::string& text)
{
    return WriteBytes(path, std::vector<unsigned char>(text.begin(), text.end()));
}

std::string ReadText(const std::string& path)
{
    const std::vector<unsigned char> bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

std::string FreshFolder(const std::string& name)
{
    // The two revisions' programs run side by side in one working folder.
    const std::string folder = "kite_skins\\" + name + "_" + kRevision;
    CreateDirectoryA("kite_skins", nullptr);
    CreateDirectoryA(folder.c_str(), nullptr);
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
                DeleteFileA((folder + "\\" + found.cFileName).c_str());
        } while (FindNextFileA(find, &found));
        FindClose(find);
    }
    return FullPath(folder) + "\\";
}

CControlUI* BuildInto(HostWindow& host, const char* xml, IDialogBuilderCallback* callback)
{
    CDialogBuilder builder;
    CControlUI* root = builder.Create(xml, static_cast<LPCSTR>(nullptr), callback, &host.pm);
    if (root == nullptr) return nullptr;
    host.pm.AttachDialog(root);
    LayOutNow(host);
    return root;
}

void LayOutNow(HostWindow& host)
{
    InvalidateRect(host.GetHWND(), nullptr, FALSE);
    UpdateWindow(host.GetHWND());
    PumpFrameworkPending();
}

std::string RectText(const RECT& rc)
{
    char text[80];
    snprintf(text, sizeof(text), "(%ld, %ld, %ld, %ld)", rc.left, rc.top, rc.right, rc.bottom);
    return text;
}
