#include "picture_list.h"

#include <windows.h>

#include <map>

#include "bmp_file.h"
#include "colour_text.h"
#include "lock.h"

std::vector<std::wstring> SplitPictureList(const std::wstring& list)
{
    std::vector<std::wstring> names = SplitTrimmed(list, L'|');
    while (!names.empty() && names.back().empty()) names.pop_back();
    return names;
}

bool IsAbsolutePath(const std::wstring& path)
{
    if (path.size() >= 2 && path[1] == L':') return true;
    return !path.empty() && (path[0] == L'\\' || path[0] == L'/');
}

std::wstring ResolvePath(const std::wstring& name, const std::wstring& folder)
{
    if (name.empty() || IsAbsolutePath(name)) return name;
    std::wstring base = folder;
    if (base.empty()) {
        wchar_t cwd[MAX_PATH];
        DWORD n = GetCurrentDirectoryW(MAX_PATH, cwd);
        if (n == 0 || n >= MAX_PATH) return name;
        base.assign(cwd, n);
    }
    if (base.back() != L'\\' && base.back() != L'/') base += L'\\';
    return base + name;
}

namespace {

struct CachedPicture {
    FILETIME written;
    ULONGLONG size;
    std::shared_ptr<const PictureTemplate> tpl;
};

CLockCS g_cacheLock;
std::map<std::wstring, CachedPicture> g_cache;
constexpr size_t kMaxCached = 512;
// Decoding a pixel and deriving the template's colour statistics from it.
constexpr long long kUnitsPerLoadedPixel = 40;

}  // namespace

PictureCache& PictureCache::Shared()
{
    static PictureCache cache;
    return cache;
}

std::shared_ptr<const PictureTemplate> PictureCache::Get(const std::wstring& fullPath, WorkBudget& budget)
{
    if (fullPath.empty()) return nullptr;
    WIN32_FILE_ATTRIBUTE_DATA info;
    if (!GetFileAttributesExW(fullPath.c_str(), GetFileExInfoStandard, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return nullptr;
    ULONGLONG size = ((ULONGLONG)info.nFileSizeHigh << 32) | info.nFileSizeLow;
    {
        CAutoLock hold(g_cacheLock);
        auto it = g_cache.find(fullPath);
        if (it != g_cache.end() && CompareFileTime(&it->second.written, &info.ftLastWriteTime) == 0 &&
            it->second.size == size)
            return it->second.tpl;
    }
    std::vector<unsigned char> bytes;
    int width, height;
    if (!ReadWholeFile(fullPath, kMaxBmpFileBytes, &bytes) || !ReadBmpSize(bytes, &width, &height)) return nullptr;
    if (!budget.Charge((long long)width * height * kUnitsPerLoadedPixel)) return nullptr;
    PixelImage image;
    if (!DecodeBmp(bytes, &image)) return nullptr;
    auto tpl = std::make_shared<const PictureTemplate>(std::move(image));
    CAutoLock hold(g_cacheLock);
    if (g_cache.size() >= kMaxCached) g_cache.clear();
    g_cache[fullPath] = CachedPicture{info.ftLastWriteTime, size, tpl};
    return tpl;
}

void PictureCache::Clear()
{
    CAutoLock hold(g_cacheLock);
    g_cache.clear();
}
