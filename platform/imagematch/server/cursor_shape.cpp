#include "cursor_shape.h"

#include <cstdio>
#include <cwchar>
#include <vector>

#include "colour_text.h"
#include "scoped.h"
#include "dib.h"

namespace {

struct SystemCursor {
    const wchar_t* name;
    LPCSTR id;
};

const SystemCursor kSystemCursors[] = {
    {L"arrow", IDC_ARROW},     {L"ibeam", IDC_IBEAM},       {L"wait", IDC_WAIT},
    {L"cross", IDC_CROSS},     {L"uparrow", IDC_UPARROW},   {L"size", IDC_SIZE},
    {L"sizenwse", IDC_SIZENWSE}, {L"sizenesw", IDC_SIZENESW}, {L"sizewe", IDC_SIZEWE},
    {L"sizens", IDC_SIZENS},   {L"sizeall", IDC_SIZEALL},   {L"no", IDC_NO},
    {L"hand", IDC_HAND},       {L"appstarting", IDC_APPSTARTING}, {L"help", IDC_HELP},
};

void Mix(uint32_t* h, const void* data, size_t n)
{
    const unsigned char* p = (const unsigned char*)data;
    for (size_t i = 0; i < n; ++i) {
        *h ^= p[i];
        *h *= 16777619u;
    }
}

bool MixBitmap(uint32_t* h, HBITMAP bitmap)
{
    BITMAP bm;
    if (!bitmap || !GetObjectA(bitmap, sizeof bm, &bm) || bm.bmWidth <= 0 || bm.bmHeight <= 0 ||
        bm.bmWidth > 1024 || bm.bmHeight > 2048)
        return false;
    BITMAPINFO bi = TopDownDibInfo(bm.bmWidth, bm.bmHeight);
    std::vector<uint32_t> px((size_t)bm.bmWidth * bm.bmHeight);
    ScopedGetDC dc(nullptr);
    if (!GetDIBits(dc, bitmap, 0, bm.bmHeight, px.data(), &bi, DIB_RGB_COLORS)) return false;
    int size[2] = {bm.bmWidth, bm.bmHeight};
    Mix(h, size, sizeof size);
    Mix(h, px.data(), px.size() * 4);
    return true;
}

}  // namespace

uint32_t CursorImageHash(HCURSOR cursor)
{
    ICONINFO info;
    if (!cursor || !GetIconInfo(cursor, &info)) return 0;
    ScopedGdiObject mask(info.hbmMask), colour(info.hbmColor);
    uint32_t h = 2166136261u;
    Mix(&h, &info.xHotspot, sizeof info.xHotspot);
    Mix(&h, &info.yHotspot, sizeof info.yHotspot);
    if (!MixBitmap(&h, info.hbmMask)) return 0;
    if (info.hbmColor) MixBitmap(&h, info.hbmColor);
    return h ? h : 1;
}

std::wstring HashText(uint32_t hash)
{
    wchar_t text[16];
    swprintf(text, 16, L"%08x", (unsigned)hash);
    return text;
}

CursorShapeTable::CursorShapeTable()
{
    byHash_[CursorImageHash(LoadCursorA(nullptr, IDC_NO))] = L"7162ef6b";
    byHash_[CursorImageHash(LoadCursorA(nullptr, IDC_WAIT))] = L"4056da97";
    byHash_.erase(0);
}

bool CursorShapeTable::LoadIni(const std::wstring& path)
{
    if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) return false;
    wchar_t value[64];
    for (const SystemCursor& c : kSystemCursors) {
        GetPrivateProfileStringW(L"system", c.name, L"", value, 64, path.c_str());
        std::wstring v = Trimmed(value);
        if (v.size() == 8) {
            uint32_t h = CursorImageHash(LoadCursorA(nullptr, c.id));
            if (h) byHash_[h] = v;
        }
    }
    std::vector<wchar_t> section(32768);
    DWORD n = GetPrivateProfileSectionW(L"raw", section.data(), (DWORD)section.size(), path.c_str());
    for (const wchar_t* p = section.data(); p < section.data() + n && *p; p += wcslen(p) + 1) {
        std::wstring line = p;
        size_t eq = line.find(L'=');
        if (eq == std::wstring::npos) continue;
        std::wstring key = Trimmed(line.substr(0, eq)), v = Trimmed(line.substr(eq + 1));
        if (key.size() != 8 || v.size() != 8) continue;
        wchar_t* end = nullptr;
        unsigned long h = wcstoul(key.c_str(), &end, 16);
        if (end && *end == 0 && h) byHash_[(uint32_t)h] = v;
    }
    return true;
}

std::wstring CursorShapeTable::Signature(HCURSOR cursor) const
{
    uint32_t h = CursorImageHash(cursor);
    if (!h) return L"";
    auto it = byHash_.find(h);
    return it != byHash_.end() ? it->second : HashText(h);
}

std::wstring CurrentCursorShape(const CursorShapeTable& table)
{
    CURSORINFO info = {};
    info.cbSize = sizeof info;
    if (!GetCursorInfo(&info) || !info.hCursor) return L"";
    return table.Signature(info.hCursor);
}
