// The shared library's side: the framework's classes come from KiteLibA.dll,
// which exports them under their decorated names.
#include <gtest/gtest.h>

#include <windows.h>

#include "kite_string.h"
#include "markup.h"

using namespace KiteLib;

TEST(SharedLibrary, ClassesComeFromKiteLibA)
{
    HMODULE library = GetModuleHandleA("KiteLibA.dll");
    ASSERT_NE(nullptr, library);  // loaded with the program, not linked into it

    const char* const exported[] = {
        "_ZN7KiteLib11CKiteStringC1EPKci",                 // CKiteString(const char*, int)
        "_ZN7KiteLib16CStdStringPtrMap6InsertEPKcPv",     // CStdStringPtrMap::Insert
        "_ZN7KiteLib12CStdPtrArray3AddEPv",               // CStdPtrArray::Add
        "_ZN7KiteLib7CMarkup4LoadEPKc",                   // CMarkup::Load
        "_ZNK7KiteLib11CMarkupNode8GetValueEv",           // CMarkupNode::GetValue
        "_ZN7KiteLib16CResourceManager11GetInstanceEv",  // CResourceManager::GetInstance
        "_ZN7KiteLib15CPaintManagerUI15SetResourcePathEPKc",
    };
    for (const char* name : exported) EXPECT_NE(nullptr, (void*)GetProcAddress(library, name)) << name;
    // The installer's password overload is not part of this revision.
    EXPECT_EQ(nullptr, (void*)GetProcAddress(library, "_ZN7KiteLib15CPaintManagerUI14SetResourceZipEPKvjPKc"));

    CKiteString text("shared");
    text += " library";
    EXPECT_STREQ("shared library", text);
    CMarkup markup("<Window caption=\"x\"/>");
    EXPECT_STREQ("Window", markup.GetRoot().GetName());
}
