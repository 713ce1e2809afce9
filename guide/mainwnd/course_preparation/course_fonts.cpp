#include "course_preparation/course_fonts.h"

#include <windows.h>

#include <string>

#include "cfilefind.h"
#include "file_search.h"
#include "files/path_join.h"
#include "files/whole_file.h"
#include "log_file.h"
#include "scoped.h"

const char* const kFontsRegistryKey = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";

namespace {

struct FontSearch {
    const char* faceName;
    bool found;
};

int CALLBACK FontFamilyMatchProc(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM param) {
    FontSearch* search = reinterpret_cast<FontSearch*>(param);
    CString face(font->lfFaceName);
    face.Trim(" ");
    face.Trim("\n\r");
    if (face == search->faceName) {
        search->found = true;
        return 0;
    }
    return 1;
}

bool SameBytes(const char* a, const char* b) {
    std::string first, second;
    return ReadWholeFile(a, first) == WholeFile::Read && ReadWholeFile(b, second) == WholeFile::Read &&
           first == second;
}

// The data of the registry value: 1 when it names this file, 0 when the value
// is missing, -1 when it holds something else.
int RegisteredAs(HKEY key, const char* valueName, const CString& fileName) {
    char data[1024] = {};
    DWORD type = 0, size = sizeof(data) - 1;
    LONG result = RegQueryValueExA(key, valueName, nullptr, &type, (BYTE*)data, &size);
    if (result == ERROR_FILE_NOT_FOUND) return 0;
    if (result != ERROR_SUCCESS || type != REG_SZ) return -1;
    return fileName.CompareNoCase(data) == 0 ? 1 : -1;
}

bool IsFontCandidate(const CString& name, const char* stem) {
    return name.Find(stem) >= 0 && name.Find("zip") < 0 && IsFontFileName(name);
}

}  // namespace

BOOL IsFontInstalled(const char* faceName) {
    if (!faceName) return FALSE;
    FontSearch search = {faceName, false};
    ScopedGetDC screen(nullptr);
    EnumFontFamiliesA(screen, nullptr, (FONTENUMPROCA)FontFamilyMatchProc, (LPARAM)&search);
    return search.found ? TRUE : FALSE;
}

bool IsFontFileName(const char* name) {
    CString text(name ? name : "");
    int dot = text.ReverseFind('.');
    if (dot <= 0) return false;
    CString extension = text.Mid(dot);
    for (const char* font : {".ttf", ".ttc", ".otf", ".fon", ".fnt"})
        if (extension.CompareNoCase(font) == 0) return true;
    return false;
}

void FindFontFile(const char* folder, const char* stem, CString& found) {
    if (!folder || !stem) return;
    CString root(folder);
    CFileFind find;
    BOOL more = find.FindFile(JoinPath(root, "*.*").c_str());
    while (more) {
        more = find.FindNextFile();
        if (find.IsDots()) continue;
        if (find.IsDirectory()) {
            if (find.IsReparsePoint()) continue;
            CString path;
            FindFileBelow(find.GetFilePath(), [stem](const CString& name) { return IsFontCandidate(name, stem); }, path);
            // Kept relative to the folder, so the installation finds it there.
            CString prefix = JoinPath(root, "").c_str();
            if (!path.IsEmpty() && path.Left(prefix.GetLength()).CompareNoCase(prefix) == 0)
                found = path.Mid(prefix.GetLength());
            continue;
        }
        if (IsFontCandidate(find.GetFileName(), stem)) {
            found = find.GetFileName();
            return;
        }
    }
}

int InstallFont(const char* path) {
    if (!path || !*path) return 0;
    DWORD attributes = GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return 0;
    CString fileName = PathFileName(path).c_str();
    if (!IsFontFileName(fileName)) {
        g_LogFile.Log("font %s not installed: not a font file", path);
        return 0;
    }
    CString baseName = fileName.Left(fileName.ReverseFind('.'));

    char windows[MAX_PATH] = {};
    if (!GetWindowsDirectoryA(windows, sizeof(windows))) return 0;
    CString target = FormatString("%s\\Fonts\\%s", windows, fileName.GetString());

    ScopedRegKey key;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, kFontsRegistryKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, key.Out(), nullptr) != ERROR_SUCCESS)
        return 0;
    int registered = RegisteredAs(key, baseName, fileName);
    if (registered < 0) {
        g_LogFile.Log("font %s not installed: the registry names another font %s", path, baseName.GetString());
        return 0;
    }

    bool copied = false;
    if (GetFileAttributesA(target) != INVALID_FILE_ATTRIBUTES) {
        if (!SameBytes(path, target)) {
            g_LogFile.Log("font %s not installed: the Fonts folder holds another %s", path, fileName.GetString());
            return 0;
        }
    } else {
        if (!CopyFileA(path, target, TRUE)) return 0;
        copied = true;
    }
    auto undoCopy = [&]() {
        if (copied) DeleteFileA(target);
    };
    if (AddFontResourceA(target) == 0) {
        g_LogFile.Log("font %s not installed: the system cannot load it", path);
        undoCopy();
        return 0;
    }
    if (registered == 0 && RegSetValueExA(key, baseName, 0, REG_SZ, (const BYTE*)fileName.GetString(),
                                          fileName.GetLength() + 1) != ERROR_SUCCESS) {
        RemoveFontResourceA(target);
        undoCopy();
        return 0;
    }
    return 1;
}
