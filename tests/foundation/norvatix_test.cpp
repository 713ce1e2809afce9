// The companion library: it loads and unloads, exports nothing, and carries its version block.
#include <gtest/gtest.h>

#include <vector>

#include <windows.h>

namespace {

std::string VersionString(const std::vector<char>& block, const char* name)
{
    char query[128];
    wsprintfA(query, "\\StringFileInfo\\080404b0\\%s", name);
    char* value = nullptr;
    UINT len = 0;
    if (!VerQueryValueA(block.data(), query, (void**)&value, &len) || !value) return "<missing>";
    return std::string(value, len ? len - 1 : 0);
}

}  // namespace

TEST(Norvatix, LoadsAndUnloadsWithoutExports)
{
    HMODULE dll = LoadLibraryA("Norvatix.dll");
    ASSERT_NE(nullptr, dll) << "load must complete, error " << GetLastError();

    auto base = reinterpret_cast<const BYTE*>(dll);
    auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    auto nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    if (dir.VirtualAddress) {
        auto exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + dir.VirtualAddress);
        EXPECT_EQ(0u, exports->NumberOfFunctions);
        EXPECT_EQ(0u, exports->NumberOfNames);
    }
    EXPECT_EQ(nullptr, GetProcAddress(dll, "DllMain"));
    EXPECT_EQ(nullptr, GetProcAddress(dll, MAKEINTRESOURCEA(1)));

    EXPECT_TRUE(FreeLibrary(dll));
    EXPECT_EQ(nullptr, GetModuleHandleA("Norvatix.dll"));
}

TEST(Norvatix, VersionBlockReadsBack)
{
    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeA("Norvatix.dll", &ignored);
    ASSERT_GT(size, 0u);
    std::vector<char> block(size);
    ASSERT_TRUE(GetFileVersionInfoA("Norvatix.dll", 0, size, block.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT len = 0;
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\", (void**)&fixed, &len));
    EXPECT_EQ(MAKELONG(0, 1), (LONG)fixed->dwFileVersionMS);
    EXPECT_EQ(MAKELONG(1, 0), (LONG)fixed->dwFileVersionLS);
    EXPECT_EQ(fixed->dwFileVersionMS, fixed->dwProductVersionMS);
    EXPECT_EQ(fixed->dwFileVersionLS, fixed->dwProductVersionLS);
    EXPECT_EQ((DWORD)VFT_DLL, fixed->dwFileType);
    EXPECT_EQ((DWORD)VOS__WINDOWS32, fixed->dwFileOS);
    EXPECT_EQ(0u, fixed->dwFileFlags & fixed->dwFileFlagsMask);

    DWORD* translation = nullptr;
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", (void**)&translation, &len));
    EXPECT_EQ(MAKELONG(0x0804, 0x04B0), (LONG)translation[0]);

    struct { const char* name; const char* value; } strings[] = {
        {"FileVersion", "1, 0, 0, 1"},
        {"ProductVersion", "1, 0, 0, 1"},
        {"FileDescription", "Norvatix DLL"},
        {"InternalName", "Norvatix"},
        {"OriginalFilename", "Norvatix.DLL"},
        {"ProductName", "Norvatix Dynamic Link Library"},
        {"CompanyName", ""},
        {"LegalTrademarks", ""},
    };
    for (const auto& s : strings) EXPECT_EQ(s.value, VersionString(block, s.name)) << s.name;
}
