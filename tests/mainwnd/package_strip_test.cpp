// The package header strip: VX2.vesk holds VX.vesk from offset 23 on, and a
// strip that cannot finish leaves no copy behind.
#include <gtest/gtest.h>

#include <windows.h>

#include "course_preparation/package_strip.h"
#include "web_test_support.h"

namespace {

std::string Package(size_t size) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = (char)(i * 31 + i / 977);
    return bytes;
}

}  // namespace

TEST(PackageStripTest, CopiesEverythingAfterTheHeader) {
    CString folder = NewScratchFolder("strip");
    for (size_t size : {0u, 10u, 23u, 24u, 1000u, 1023u, 2000u, 5321u}) {
        SCOPED_TRACE(size);
        std::string package = Package(size);
        ASSERT_TRUE(WriteFileBytes(folder + "\\VX.vesk", package));
        WriteFileBytes(folder + "\\VX2.vesk", std::string(7000, 'x'));  // replaced
        EXPECT_EQ(StripPackageHeader(folder), 1);
        EXPECT_EQ(ReadFileBytes(folder + "\\VX2.vesk"), size > 23 ? package.substr(23) : std::string());
        EXPECT_EQ(ReadFileBytes(folder + "\\VX.vesk"), package);
    }
}

TEST(PackageStripTest, AReadOnlyPackageIsStrippedToo) {
    CString folder = NewScratchFolder("strip_readonly");
    std::string package = Package(3000);
    WriteFileBytes(folder + "\\VX.vesk", package);
    SetFileAttributesA(folder + "\\VX.vesk", FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(StripPackageHeader(folder), 1);
    EXPECT_EQ(ReadFileBytes(folder + "\\VX2.vesk"), package.substr(23));
    SetFileAttributesA(folder + "\\VX.vesk", FILE_ATTRIBUTE_NORMAL);
}

TEST(PackageStripTest, WithoutAPackageOrAPlaceForTheCopyNothingIsMade) {
    CString folder = NewScratchFolder("strip_fail");
    EXPECT_EQ(StripPackageHeader(folder), 0);
    EXPECT_FALSE(FileExists(folder + "\\VX2.vesk"));

    WriteFileBytes(folder + "\\VX.vesk", Package(100));
    CreateDirectoryA(folder + "\\VX2.vesk", nullptr);
    EXPECT_EQ(StripPackageHeader(folder), 0);
}
