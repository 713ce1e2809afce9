// A skin archive handed over as a zip image in memory, as the installer does
// with the archive among its resources. Its own program: the first image handed
// over stays for the life of the process.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>

#include "markup.h"
#include "markup_tree_probe.h"
#include "paint_manager.h"
#include "resource_manager.h"
#include "skin_archive_settings.h"
#include "zip_maker.h"

using namespace KiteLib;

namespace {

template <typename T, typename = void> struct HasPasswordOverload : std::false_type {};
template <typename T>
struct HasPasswordOverload<T, std::void_t<decltype(T::SetResourceZip((const void*)0, 0u, "p"))>>
    : std::true_type {};

std::string Load(const char* name)
{
    CMarkup m;
    if (!m.LoadFromFile(name)) return "error: " + CMarkupInspector::Error(m);
    return m.GetRoot().GetName();
}

}  // namespace

TEST(SkinArchivePassword, SettingDefaultsToTheInstallersValue)
{
    EXPECT_STREQ("hymtub", GetSkinArchivePassword());
    SetSkinArchivePassword("other");
    EXPECT_STREQ("other", GetSkinArchivePassword());
    SetSkinArchivePassword(nullptr);
    EXPECT_STREQ("hymtub", GetSkinArchivePassword());
}

TEST(SkinMemoryArchive, FirstImageServesEveryRead)
{
    EXPECT_EQ(KITE_SHARED_REVISION == 0, HasPasswordOverload<CPaintManagerUI>::value);
    // The first image; the installer's build protects it with the configured password.
#if KITE_SHARED_REVISION
    static const std::string first = MakeZipImage({
        { "Res.xml", "<Res><Xml id=\"XML_MAIN\" path=\"main.xml\"/></Res>" },
        { "MAIN.XML", "<Window/>" },
    });
    ASSERT_FALSE(first.empty());
    CPaintManagerUI::SetResourceZip(first.data(), (unsigned)first.size());
#else
    static const std::string first = MakeZipImage({
        { "Res.xml", "<Res><Xml id=\"XML_MAIN\" path=\"main.xml\"/></Res>" },
        { "MAIN.XML", "<Window/>" },
    }, GetSkinArchivePassword());
    ASSERT_FALSE(first.empty());
    CPaintManagerUI::SetResourceZip(first.data(), (unsigned)first.size(), GetSkinArchivePassword());
    EXPECT_STREQ("hymtub", CPaintManagerUI::GetResourceZipPassword());
#endif
    EXPECT_STREQ("membuffer", CPaintManagerUI::GetResourceZip());
    EXPECT_TRUE(CPaintManagerUI::IsCachedResourceZip());
    ASSERT_NE(nullptr, CPaintManagerUI::GetResourceZipHandle());
    HKITEZIP handle = CPaintManagerUI::GetResourceZipHandle();

    EXPECT_EQ("Window", Load("main.xml"));
    EXPECT_EQ("error: Could not find ziped file", Load("other.xml"));

    ASSERT_TRUE(CResourceManager::GetInstance()->LoadResource("res.xml"));
    EXPECT_STREQ("main.xml", CResourceManager::GetInstance()->GetXmlPath("XML_MAIN"));

    // A second image is ignored, and so is an archive file: the first stays.
    static const std::string second = MakeZipImage({ { "other.xml", "<Other/>" } });
    CPaintManagerUI::SetResourceZip(second.data(), (unsigned)second.size());
    CPaintManagerUI::SetResourceZipFile("");
    EXPECT_EQ(handle, CPaintManagerUI::GetResourceZipHandle());
    EXPECT_EQ("error: Could not find ziped file", Load("other.xml"));
    EXPECT_EQ("Window", Load("MAIN.xml"));
}
