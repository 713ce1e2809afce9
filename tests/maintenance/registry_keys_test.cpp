// Registry values written and read whole, and key trees deleted, in the
// current user's hive of the test prefix.
#include <gtest/gtest.h>

#include <windows.h>

#include "maintenance_test_support.h"
#include "registry_keys.h"

namespace {

const char kArea[] = "Software\\LumoraTests\\Maintenance";

class RegistryKeysTest : public ::testing::Test {
protected:
    void TearDown() override { DeleteRegistryTree(HKEY_CURRENT_USER, kArea); }
    static CString Key(const char* sub) { return CString(kArea) + "\\" + sub; }
};

TEST_F(RegistryKeysTest, WritesNamedAndDefaultValuesAndRefusesAnEmptyKey)
{
    EXPECT_EQ(WriteRegString(HKEY_CURRENT_USER, Key("protocol"), "", "URL:veskup Protocol Handler"), 1);
    EXPECT_EQ(WriteRegString(HKEY_CURRENT_USER, Key("protocol"), "URL Protocol", ""), 1);
    EXPECT_EQ(RegText(HKEY_CURRENT_USER, Key("protocol"), nullptr), "URL:veskup Protocol Handler");
    EXPECT_EQ(RegText(HKEY_CURRENT_USER, Key("protocol"), "URL Protocol"), "");

    SetLastError(0);
    EXPECT_EQ(WriteRegString(HKEY_CURRENT_USER, "", "x", "y"), 0);
    EXPECT_EQ(GetLastError(), (DWORD)E_INVALIDARG);
    EXPECT_EQ(WriteRegString(HKEY_CURRENT_USER, Key("a"), nullptr, "y"), 0);
    EXPECT_EQ(WriteRegString(HKEY_CURRENT_USER, Key("a"), "x", nullptr), 0);
}

TEST_F(RegistryKeysTest, ReadsAValueOfAnyLengthAndOnlyText)
{
    CString path = "D:\\" + CString('x', 300) + "\\vesk";
    ASSERT_EQ(WriteRegString(HKEY_CURRENT_USER, Key("entry"), "InstallLocation", path), 1);
    CString read = "unchanged";
    ASSERT_TRUE(ReadRegString(HKEY_CURRENT_USER, Key("entry"), "InstallLocation", read));
    EXPECT_EQ(read, path);

    DWORD number = 7;
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, Key("entry"), 0, KEY_SET_VALUE, &key), ERROR_SUCCESS);
    RegSetValueExA(key, "Number", 0, REG_DWORD, (const BYTE*)&number, sizeof number);
    RegCloseKey(key);
    read = "unchanged";
    EXPECT_FALSE(ReadRegString(HKEY_CURRENT_USER, Key("entry"), "Number", read));
    EXPECT_FALSE(ReadRegString(HKEY_CURRENT_USER, Key("entry"), "Missing", read));
    EXPECT_FALSE(ReadRegString(HKEY_CURRENT_USER, Key("nokey"), "InstallLocation", read));
    EXPECT_EQ(read, "unchanged");
}

TEST_F(RegistryKeysTest, DeletesANestedTreeAndNothingBesideIt)
{
    for (const char* sub : {"vesk\\a\\b\\c", "vesk\\a\\d", "vesk\\e", "vesk_sibling"})
        ASSERT_EQ(WriteRegString(HKEY_CURRENT_USER, Key(sub), "v", "1"), 1) << sub;
    WriteRegString(HKEY_CURRENT_USER, Key("vesk"), "InstallLocation", "C:\\x\\vesk");

    EXPECT_TRUE(DeleteRegistryTree(HKEY_CURRENT_USER, Key("vesk")));
    EXPECT_FALSE(RegKeyExists(HKEY_CURRENT_USER, Key("vesk")));
    EXPECT_TRUE(RegKeyExists(HKEY_CURRENT_USER, Key("vesk_sibling")));
    EXPECT_TRUE(DeleteRegistryTree(HKEY_CURRENT_USER, Key("vesk")));  // nothing left to delete
    EXPECT_FALSE(DeleteRegistryTree(HKEY_CURRENT_USER, ""));
    EXPECT_TRUE(RegKeyExists(HKEY_CURRENT_USER, kArea));
}

}  // namespace
