// Shell folders and shortcuts through the shell under Wine.
#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>
#include <shobjidl.h>
#include <string.h>

#include "scoped.h"
#include "shell_folders.h"
#include "temp_tree.h"

namespace {

// The target that a shortcut file points at, read back through IShellLink.
CString ShortcutTarget(const char* lnk)
{
    ScopedCom com;
    ScopedComPtr<IShellLinkA> link;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA, (void**)link.Out())))
        return CString();
    ScopedComPtr<IPersistFile> file;
    if (FAILED(link->QueryInterface(IID_IPersistFile, (void**)file.Out()))) return CString();
    if (FAILED(file->Load(CString(lnk).ToWide().c_str(), STGM_READ))) return CString();
    char path[MAX_PATH] = {};
    link->GetPath(path, MAX_PATH, nullptr, SLGP_RAWPATH);
    return path;
}

}  // namespace

TEST(ShellFoldersTest, DocumentsAndDesktopAreExistingFolders)
{
    for (BOOL (*get)(char*) : {GetDocumentsPath, GetDesktopPath}) {
        char buffer[1024] = {};
        ASSERT_TRUE(get(buffer));
        EXPECT_GT(strlen(buffer), 2u);
        EXPECT_TRUE(IsDir(buffer)) << buffer;
    }
}

TEST(ShellFoldersTest, ShortcutPointsAtItsTarget)
{
    TempTree tree("links");
    CString target = tree.MakeFile("程序\\Lumora 图层.exe", "MZ");
    ASSERT_TRUE(CreateLinkInFolder(tree.Root(), target, "维斯课堂"));
    CString lnk = tree.Path("维斯课堂.lnk");
    ASSERT_TRUE(Exists(lnk));
    EXPECT_EQ(ShortcutTarget(lnk), target);

    ASSERT_TRUE(CreateLinkInFolder(tree.Root() + "\\", target, "second.lnk"));  // ".lnk" not doubled
    EXPECT_TRUE(Exists(tree.Path("second.lnk")));

    EXPECT_FALSE(CreateLinkInFolder(tree.Path("missing"), target, "x"));
    EXPECT_FALSE(CreateLinkInFolder(tree.Root(), target, ""));
}

TEST(ShellFoldersTest, DesktopLinkLandsOnTheDesktop)
{
    TempTree tree("desktop_link");
    CString target = tree.MakeFile("vesk.exe", "MZ");
    char desktop[MAX_PATH] = {};
    ASSERT_TRUE(GetDesktopPath(desktop));
    CString lnk = CString(desktop) + "\\维斯测试快捷方式.lnk";
    DeleteFileA(lnk);
    ASSERT_TRUE(CreateDesktopLink(target, "维斯测试快捷方式"));
    EXPECT_EQ(ShortcutTarget(lnk), target);
    DeleteFileA(lnk);
}
