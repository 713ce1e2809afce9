// Skin files located by the paint manager's settings: the skin folder, an
// archive file in it (opened per read or kept open), and the markup reader's
// file errors.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>

#include "markup.h"
#include "markup_tree_probe.h"
#include "paint_manager.h"
#include "zip_maker.h"

using namespace KiteLib;

namespace {

// 4194304 bytes, the largest document the markup reader takes; the tests use this size and one
// byte more.
const DWORD kLimit = 4 * 1024 * 1024;

// A well-formed document of exactly n bytes.
std::string DocumentOfSize(size_t n)
{
    std::string doc = "<a>";
    // The two tags take 3 + 4 = 7 characters, so n must be at least 7 or the subtraction wraps.
    // For kLimit the filler is 4194297 characters.
    doc += std::string(n - 7, 'x');
    doc += "</a>";
    return doc;
}

// The paint manager's settings are static and outlive a test, so each test points them at its own
// folder and puts them back afterwards.
class SkinFiles : public ::testing::Test {
protected:
    void SetUp() override { CPaintManagerUI::SetResourcePath(folder_.Path().c_str()); }
    // Runs before folder_ is destroyed, so the settings no longer name the folder when its files
    // are deleted.
    void TearDown() override
    {
        CPaintManagerUI::SetResourceZipFile("", true);  // back to plain files, as at start
        CPaintManagerUI::SetResourcePath("");
    }

    // Folds the outcome into one string, either the root's name or the reader's message after
    // "error: ", so one comparison checks both success and the exact failure.
    std::string Load(const char* name)
    {
        CMarkup m;
        if (!m.LoadFromFile(name)) return "error: " + CMarkupInspector::Error(m);
        return m.GetRoot().IsValid() ? m.GetRoot().GetName() : "(no root)";
    }

    TempFolder folder_;
};

}  // namespace

TEST(SkinLocation, ResourcePathAndDefaults)
{
    struct Case { const char* set; const char* stored; };
    // A backslash is added only when the path ends in neither kind of slash. An empty path stays
    // empty; a lone backslash would mean the root of the drive.
    const Case cases[] = {
        { "C:\\Skins", "C:\\Skins\\" },
        { "C:\\Skins\\", "C:\\Skins\\" },
        { "C:/Skins/", "C:/Skins/" },
        { "", "" },
    };
    // The empty case comes last, so the loop leaves the path empty for the tests that follow.
    for (const Case& c : cases) {
        CPaintManagerUI::SetResourcePath(c.set);
        EXPECT_STREQ(c.stored, CPaintManagerUI::GetResourcePath()) << c.set;
    }
    // GetHSL returns false yet still fills in its values; starting from 0 proves that they were
    // written.
    short h = 0, s = 0, l = 0;
    EXPECT_FALSE(CPaintManagerUI::GetHSL(&h, &s, &l));
    EXPECT_EQ(180, h);
    EXPECT_EQ(100, s);
    EXPECT_EQ(100, l);
    EXPECT_EQ(1, CPaintManagerUI::GetResourceType());
    EXPECT_EQ(0, CPaintManagerUI::GetPlugins()->GetSize());
    // True although no archive is named. TearDown passes true to restore this, so the check does
    // not depend on test order.
    EXPECT_TRUE(CPaintManagerUI::IsCachedResourceZip());
    EXPECT_STREQ("", CPaintManagerUI::GetResourceZip());

    // The instance is shared by the whole process, so it is saved here and restored at the end.
    HINSTANCE before = CPaintManagerUI::GetInstance();
    CPaintManagerUI::SetInstance(NULL);
    EXPECT_STREQ("", CPaintManagerUI::GetInstancePath());
    HINSTANCE self = GetModuleHandleA(NULL);
    CPaintManagerUI::SetInstance(self);
    EXPECT_EQ(self, CPaintManagerUI::GetResourceDll());
    char path[MAX_PATH] = {};
    GetModuleFileNameA(self, path, MAX_PATH);
    std::string folder = path;
    // The + 1 keeps the final backslash: "C:\bin\t.exe" has its last one at position 6, and 7
    // characters give "C:\bin\".
    folder = folder.substr(0, folder.rfind('\\') + 1);
    EXPECT_EQ(folder, std::string(CPaintManagerUI::GetInstancePath().GetData()));
    CPaintManagerUI::SetInstance(before);
}

TEST_F(SkinFiles, FolderFilesAndTheirErrors)
{
    WriteWholeFile(folder_.File("main.xml"), "<Window/>");
    WriteWholeFile(folder_.File("empty.xml"), "");
    WriteWholeFile(folder_.File("broken.xml"), "<Window");
    WriteWholeFile(folder_.File("limit.xml"), DocumentOfSize(kLimit));
    WriteWholeFile(folder_.File("over.xml"), DocumentOfSize(kLimit + 1));
    CreateDirectoryA(folder_.File("sub").c_str(), NULL);
    // The three leading bytes are a UTF-8 byte order mark, which the reader must skip to find the
    // root.
    WriteWholeFile(folder_.File("sub\\child.xml"), "\xEF\xBB\xBF<Child/>");

    EXPECT_EQ("Window", Load("main.xml"));
    EXPECT_EQ("Child", Load("sub\\child.xml"));
    EXPECT_EQ("a", Load("limit.xml"));  // exactly 4 MiB is accepted
    EXPECT_EQ("error: File too large", Load("over.xml"));
    EXPECT_EQ("error: File is empty", Load("empty.xml"));
    EXPECT_EQ("error: Error opening file", Load("missing.xml"));
    EXPECT_EQ("error: Error parsing element name", Load("broken.xml"));

    CMarkup m;
    EXPECT_FALSE(m.LoadFromFile("missing.xml"));
    EXPECT_EQ("", CMarkupInspector::Location(m));  // file errors give no location
}

TEST_F(SkinFiles, ArchiveFileOpenedForEachRead)
{
    // The big entry is one repeated letter and deflates to a tiny part of its size, so the limit
    // has to be applied to the unpacked length.
    ASSERT_TRUE(MakeZipFile(folder_.File("skin.zip"), {
        { "SUB/Main.XML", "<Window/>" },
        { "empty.xml", "" },
        { "big.xml", DocumentOfSize(kLimit + 1) },
        { "broken.xml", "<Window" },
    }));
    CPaintManagerUI::SetResourceZipFile("skin.zip");
    // Without the second argument no handle is kept, so each Load below opens the archive again.
    EXPECT_FALSE(CPaintManagerUI::IsCachedResourceZip());
    EXPECT_EQ(nullptr, CPaintManagerUI::GetResourceZipHandle());

    EXPECT_EQ("Window", Load("sub\\main.xml"));
    EXPECT_EQ("Window", Load("Sub/MAIN.xml"));
    // The entry sits in a folder, and its bare file name does not find it.
    EXPECT_EQ("error: Could not find ziped file", Load("main.xml"));
    EXPECT_EQ("error: File is empty", Load("empty.xml"));
    EXPECT_EQ("error: File too large", Load("big.xml"));
    EXPECT_EQ("error: Error parsing element name", Load("broken.xml"));

    // The setter reports nothing; a missing archive shows only at the next read. A file that is no
    // zip gives the same message.
    CPaintManagerUI::SetResourceZipFile("absent.zip");
    EXPECT_EQ("error: Error opening zip file", Load("sub\\main.xml"));
    WriteWholeFile(folder_.File("noise.zip"), std::string(3000, 'n'));
    CPaintManagerUI::SetResourceZipFile("noise.zip");
    EXPECT_EQ("error: Error opening zip file", Load("sub\\main.xml"));
}

TEST_F(SkinFiles, ArchiveFileKeptOpen)
{
    ASSERT_TRUE(MakeZipFile(folder_.File("kept.zip"), { { "main.xml", "<Window/>" } }));
    CPaintManagerUI::SetResourceZipFile("kept.zip", true);
    EXPECT_TRUE(CPaintManagerUI::IsCachedResourceZip());
    ASSERT_NE(nullptr, CPaintManagerUI::GetResourceZipHandle());
    EXPECT_EQ("Window", Load("MAIN.XML"));
    EXPECT_EQ("Window", Load("main.xml"));  // the kept archive is not closed by a read
    // Naming a new archive drops the old handle even when the new one cannot be opened, and reads
    // do not fall back to kept.zip.
    CPaintManagerUI::SetResourceZipFile("absent.zip", true);
    EXPECT_EQ(nullptr, CPaintManagerUI::GetResourceZipHandle());
    EXPECT_EQ("error: Error opening zip file", Load("main.xml"));
}

TEST_F(SkinFiles, DamagedEntryCannotBeUnzipped)
{
    std::string image = MakeZipImage({ { "main.xml", "<Window>" + std::string(3000, 'q') + "</Window>" } });
    // The first match is the local header's name; 8 steps over it and 4 goes into the packed data.
    // The 3017-character document packs very small, so the offset and the 12 changed bytes are
    // kept small too.
    size_t data = image.find("main.xml") + 8 + 4;
    for (size_t i = 0; i < 12; i++) image[data + i] ^= 0x33;
    WriteWholeFile(folder_.File("damaged.zip"), image);
    CPaintManagerUI::SetResourceZipFile("damaged.zip");
    // The directory is intact, so the archive opens and the entry is found; only the unpacking
    // fails.
    EXPECT_EQ("error: Could not unzip file", Load("main.xml"));
}

// Passwords of skin archives: the installer's build keeps one and hands it to
// the reader; the shared library reads every archive without one.
namespace {
// The answer when the class has no GetResourceZipPassword: the specialization below then drops out
// instead of failing to compile. decltype only examines the call and never runs it.
template <typename T, typename = void> struct HasZipPassword : std::false_type {};
template <typename T>
struct HasZipPassword<T, std::void_t<decltype(T::GetResourceZipPassword())>> : std::true_type {};
}  // namespace

TEST_F(SkinFiles, ArchivePasswordFollowsTheBuild)
{
    EXPECT_EQ(KITE_SHARED_REVISION == 0, HasZipPassword<CPaintManagerUI>::value);
    ASSERT_TRUE(MakeZipFile(folder_.File("locked.zip"), { { "main.xml", "<Window/>" } }, "hymtub"));
    ASSERT_TRUE(MakeZipFile(folder_.File("open.zip"), { { "main.xml", "<Open/>" } }));
#if KITE_SHARED_REVISION
    CPaintManagerUI::SetResourceZipFile("locked.zip");
    // The archive opens and the name is found, so the message is the one for a damaged entry.
    EXPECT_EQ("error: Could not unzip file", Load("main.xml"));
#else
    CPaintManagerUI::SetResourceZipFile("locked.zip", false, "hymtub");
    EXPECT_STREQ("hymtub", CPaintManagerUI::GetResourceZipPassword());
    EXPECT_EQ("Window", Load("main.xml"));
    // The password has to work for a kept archive as well as for one opened at each read.
    CPaintManagerUI::SetResourceZipFile("locked.zip", true, "hymtub");
    EXPECT_EQ("Window", Load("main.xml"));
    CPaintManagerUI::SetResourceZipFile("locked.zip", false, "wrong");
    EXPECT_EQ("error: Could not unzip file", Load("main.xml"));
    CPaintManagerUI::SetResourceZipFile("locked.zip");
    EXPECT_EQ("error: Could not unzip file", Load("main.xml"));
#endif
    // An unencrypted archive reads in both builds, and its different root name proves that the new
    // archive was used.
    CPaintManagerUI::SetResourceZipFile("open.zip");
    EXPECT_EQ("Open", Load("main.xml"));
}
