#include "temp_tree.h"
#include "fixture_files.h"

#include <stdio.h>
#include <string>

TempTree::TempTree(const char* name)
{
    char cwd[MAX_PATH] = {};
    GetCurrentDirectoryA(sizeof cwd, cwd);
    root_.Format("%s\\tmp_%s_%lu", cwd, name, GetCurrentProcessId());
    ForceRemoveTree(root_);
    CreateDirectoryA(root_, nullptr);
}

TempTree::~TempTree()
{
    ForceRemoveTree(root_);
}

CString TempTree::Path(const char* relative) const
{
    return root_ + "\\" + relative;
}

CString TempTree::MakeDir(const char* relative) const
{
    CString path = root_;
    CString rest = relative;
    int start = 0;
    for (;;) {
        int slash = rest.Find('\\', start);
        CString part = slash < 0 ? rest.Mid(start) : rest.Mid(start, slash - start);
        path += "\\" + part;
        CreateDirectoryA(path, nullptr);
        if (slash < 0) break;
        start = slash + 1;
    }
    return path;
}

CString TempTree::MakeFile(const char* relative, const char* content) const
{
    CString rel = relative;
    int slash = rel.ReverseFind('\\');
    if (slash > 0) MakeDir(rel.Left(slash));
    CString path = Path(relative);
    WriteAll(path, content);
    return path;
}

bool Exists(const char* path)
{
    return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

bool IsDir(const char* path)
{
    DWORD a = GetFileAttributesA(path);
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

CString ReadAll(const char* path)
{
    CString text;
    FILE* f = fopen(path, "rb");
    if (!f) return text;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) text.Append(buffer, (int)n);
    fclose(f);
    return text;
}

void WriteAll(const char* path, const CString& content)
{
    WriteFileBytes(path, std::string(content.GetString(), content.GetLength()));
}

void ForceRemoveTree(const char* path)
{
    // Wide API with the long-path prefix, so trees deeper than MAX_PATH go too.
    std::wstring wide = CString(path).ToWide();
    if (wide.compare(0, 4, L"\\\\?\\") != 0) wide = L"\\\\?\\" + wide;
    DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return;
    SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL | (attributes & FILE_ATTRIBUTE_DIRECTORY));
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) { DeleteFileW(wide.c_str()); return; }
    if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        WIN32_FIND_DATAW data;
        HANDLE h = FindFirstFileW((wide + L"\\*").c_str(), &data);
        if (h != INVALID_HANDLE_VALUE) {
            do {
                if (!wcscmp(data.cFileName, L".") || !wcscmp(data.cFileName, L"..")) continue;
                ForceRemoveTree(CString::FromWide((wide + L"\\" + data.cFileName).c_str()));
            } while (FindNextFileW(h, &data));
            FindClose(h);
        }
    }
    RemoveDirectoryW(wide.c_str());
}
