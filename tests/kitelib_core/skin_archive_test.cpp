// The skin archive reader: archives from files and from memory, lookups by name,
// passwords, short buffers, missing entries and damaged archives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skin_archive.h"
#include "zip_maker.h"

using namespace KiteLib;

namespace {

// Looks the entry up first and sizes the string from the length the lookup reports, then unpacks
// into it. A name that is not found returns "<missing>" before result is written, so the caller's
// old value stays there. After a failed unpack the string still comes back, so callers that care
// must check result.
std::string Unzip(HKITEZIP zip, const char* name, DWORD* result = nullptr)
{
    int index = -1;
    unsigned size = 0;
    if (KiteZipFindItem(zip, name, &index, &size) != KITEZIP_OK) return "<missing>";
    std::string data(size, '\0');
    DWORD rc = KiteZipUnzipItem(zip, index, size ? &data[0] : nullptr, size);
    if (result) *result = rc;
    return data;
}

// A fixed seed makes the bytes repeatable: tests call it again for the expected data instead of
// keeping a copy, and a short run equals the start of a longer one. Unsigned arithmetic wraps by
// definition, and bits 16 to 23 of each step become the byte. Such noise hardly deflates, so an
// entry stays about as long as its data.
std::string Binary(size_t n)
{
    std::string data(n, '\0');
    unsigned v = 12345;
    for (char& c : data) { v = v * 1103515245u + 12345u; c = (char)(v >> 16); }
    return data;
}

// The order here gives the entries their indexes, 0 to 4; the tests below rely on the count of
// five.
std::vector<ZipItem> SkinItems()
{
    return {
        { "Skin/Main.XML", "<Window size=\"580,400\"/>" },
        { "img/logo.png", Binary(70000) },
        { "empty.txt", "" },
        { "确定/按钮.xml", "<Button/>" },  // GBK name as Windows zippers store it
        { u8"图层.xml", "<Layer/>", true },  // UTF-8 name, flagged
    };
}

// Runs each TEST_P once per way of opening. A second Open overwrites image_ or rewrites skin.zip,
// so a test closes its handle before it opens again.
class ArchiveSources : public ::testing::TestWithParam<bool> {
protected:
    // Opens the same archive from a file (false) or from memory (true).
    HKITEZIP Open(const std::vector<ZipItem>& items, const char* password = nullptr,
                  const char* openWith = nullptr, int method = Z_DEFLATED)
    {
        // password encrypts the archive while openWith goes to the reader, so a test can make the
        // two differ.
        if (GetParam()) {
            image_ = MakeZipImage(items, password, method);
            return KiteZipOpenMemory(image_.data(), (unsigned)image_.size(), openWith);
        }
        std::string path = folder_.File("skin.zip");
        DeleteFileA(path.c_str());
        // A failure to build the archive also gives nullptr, so the callers' ASSERT_NE stops the
        // test for either cause.
        if (!MakeZipFile(path, items, password, method)) return nullptr;
        return KiteZipOpenFile(path.c_str(), openWith);
    }

    TempFolder folder_;
    std::string image_;
};

}  // namespace

TEST_P(ArchiveSources, FindsEntriesIgnoringCaseAndSlashDirection)
{
    // Method 0 stores the bytes uncompressed, so both ways of reading an entry are covered.
    for (int method : { Z_DEFLATED, 0 }) {
        HKITEZIP zip = Open(SkinItems(), nullptr, nullptr, method);
        ASSERT_NE(nullptr, zip);
        EXPECT_EQ(5, KiteZipGetItemCount(zip));
        struct Case { const char* name; std::string expected; };
        // Lookups compare the whole stored path: a name one letter short and a file name without
        // its folder both miss. The flagged UTF-8 name is found by the same kind of narrow literal
        // as the unflagged one.
        const Case cases[] = {
            { "Skin/Main.XML", "<Window size=\"580,400\"/>" },
            { "skin\\main.xml", "<Window size=\"580,400\"/>" },
            { "SKIN/MAIN.xml", "<Window size=\"580,400\"/>" },
            { "IMG\\LOGO.PNG", Binary(70000) },
            { "确定\\按钮.xml", "<Button/>" },
            { "图层.XML", "<Layer/>" },
            { "Skin/Main.xm", "<missing>" },
            { "Main.XML", "<missing>" },
            { "", "<missing>" },
        };
        for (const Case& c : cases) {
            // No expected result equals this value, so a KITEZIP_OK seen below was written by the
            // unpacking call.
            DWORD rc = 0xFFFF;
            EXPECT_EQ(c.expected, Unzip(zip, c.name, &rc)) << c.name;
            if (c.expected != "<missing>") {
                EXPECT_EQ((DWORD)KITEZIP_OK, rc) << c.name;
            }
        }
        // Starting at 99 shows that the lookup really writes the 0 of the empty entry.
        int index = -1;
        unsigned size = 99;
        EXPECT_EQ((DWORD)KITEZIP_OK, KiteZipFindItem(zip, "EMPTY.TXT", &index, &size));
        EXPECT_EQ(0u, size);
        // 300 characters is longer than MAX_PATH (260); such a name is simply not found.
        EXPECT_EQ((DWORD)KITEZIP_NOTFOUND, KiteZipFindItem(zip, std::string(300, 'a').c_str(), &index, &size));
        // With five entries, 5 is the first index past the end and -1 lies below the start. index
        // only lends its memory as a one-byte buffer.
        EXPECT_EQ((DWORD)KITEZIP_NOTFOUND, KiteZipUnzipItem(zip, 5, &index, 1));
        EXPECT_EQ((DWORD)KITEZIP_NOTFOUND, KiteZipUnzipItem(zip, -1, &index, 1));
        KiteZipClose(zip);
    }
}

TEST_P(ArchiveSources, ShortBufferReportsMoreData)
{
    HKITEZIP zip = Open(SkinItems());
    ASSERT_NE(nullptr, zip);
    int index = -1;
    unsigned size = 0;
    ASSERT_EQ((DWORD)KITEZIP_OK, KiteZipFindItem(zip, "img/logo.png", &index, &size));
    std::string part(1000, '\0');
    // The first 1000 of 70000 bytes are delivered along with KITEZIP_MORE, so a short buffer is
    // filled, not refused.
    EXPECT_EQ((DWORD)KITEZIP_MORE, KiteZipUnzipItem(zip, index, &part[0], 1000));
    EXPECT_TRUE(Binary(70000).substr(0, 1000) == part);
    std::string bigger(size + 10, '\0');  // room to spare: the whole entry, success
    // The same handle is used after a partial read, so this also shows that unpacking starts again
    // from the entry's first byte.
    EXPECT_EQ((DWORD)KITEZIP_OK, KiteZipUnzipItem(zip, index, &bigger[0], size + 10));
    EXPECT_TRUE(Binary(70000) == bigger.substr(0, size));
    KiteZipClose(zip);
}

TEST_P(ArchiveSources, TraditionalPasswords)
{
    std::vector<ZipItem> items = { { "Main.xml", "<Window/>" }, { "big.bin", Binary(20000) } };
    DWORD rc = 0;
    for (int method : { Z_DEFLATED, 0 }) {
        HKITEZIP right = Open(items, "hymtub", "hymtub", method);
        ASSERT_NE(nullptr, right);
        EXPECT_EQ("<Window/>", Unzip(right, "main.xml", &rc));
        EXPECT_EQ((DWORD)KITEZIP_OK, rc);
        EXPECT_TRUE(Binary(20000) == Unzip(right, "BIG.BIN", &rc)) << method;
        EXPECT_EQ((DWORD)KITEZIP_OK, rc);
        int index = -1;
        unsigned size = 0;
        ASSERT_EQ((DWORD)KITEZIP_OK, KiteZipFindItem(right, "big.bin", &index, &size));
        std::string part(500, '\0');
        // Decryption has to work for a partial read too, and the full read just before must leave
        // no state behind that spoils it.
        EXPECT_EQ((DWORD)KITEZIP_MORE, KiteZipUnzipItem(right, index, &part[0], 500)) << method;
        EXPECT_TRUE(Binary(20000).substr(0, 500) == part) << method;
        KiteZipClose(right);
    }

    // "hymtuc" differs from the right password only in its last letter. A bad password shows up
    // when an entry is unpacked, not when the archive is opened.
    for (const char* wrong : { "hymtuc", "", (const char*)nullptr }) {
        HKITEZIP zip = Open(items, "hymtub", wrong);
        ASSERT_NE(nullptr, zip);  // names are readable without the password
        Unzip(zip, "main.xml", &rc);
        EXPECT_EQ((DWORD)KITEZIP_CORRUPT, rc) << (wrong ? wrong : "(none)");
        Unzip(zip, "big.bin", &rc);
        EXPECT_EQ((DWORD)KITEZIP_CORRUPT, rc) << (wrong ? wrong : "(none)");
        KiteZipClose(zip);
    }
}

// false runs the file version and true the memory version.
INSTANTIATE_TEST_SUITE_P(FileAndMemory, ArchiveSources, ::testing::Values(false, true));

TEST(SkinArchive, DamagedArchives)
{
    TempFolder folder;
    EXPECT_EQ(nullptr, KiteZipOpenFile(folder.File("none.zip").c_str(), nullptr));
    EXPECT_EQ(nullptr, KiteZipOpenFile("", nullptr));
    EXPECT_EQ(nullptr, KiteZipOpenFile(nullptr, nullptr));
    EXPECT_EQ(nullptr, KiteZipOpenMemory(nullptr, 10, nullptr));

    std::string noise = Binary(4096);
    EXPECT_EQ(nullptr, KiteZipOpenMemory(noise.data(), (unsigned)noise.size(), nullptr));
    WriteWholeFile(folder.File("noise.zip"), noise);
    EXPECT_EQ(nullptr, KiteZipOpenFile(folder.File("noise.zip").c_str(), nullptr));

    std::string image = MakeZipImage({ { "a.xml", std::string(5000, 'a') }, { "b.bin", Binary(5000) } });
    // MakeZipImage returns an empty string on failure, and image.size() - 10 below would then wrap
    // to a huge number.
    ASSERT_FALSE(image.empty());
    // The zip end record is 22 bytes long when there is no archive comment, so losing even the
    // last 10 bytes leaves it incomplete.
    for (size_t cut : { (size_t)10, image.size() / 2, image.size() - 10 }) {
        std::string truncated = image.substr(0, cut);  // the directory at the end is lost
        EXPECT_EQ(nullptr, KiteZipOpenMemory(truncated.data(), (unsigned)truncated.size(), nullptr)) << cut;
    }

    // Damaged entry data: the archive opens, the entry does not unpack.
    std::string damaged = image;
    // The first match is the name in the entry's local header, because the directory comes after
    // all entry data. Adding 5 steps over the name and 100 more goes well into roughly 5000 bytes
    // of noise.
    size_t data = damaged.find("b.bin") + 5 + 100;  // inside b.bin's stored bytes
    // XOR with a nonzero value changes every one of the 50 bytes, while the directory stays
    // intact.
    for (size_t i = 0; i < 50; i++) damaged[data + i] ^= 0x5A;
    HKITEZIP zip = KiteZipOpenMemory(damaged.data(), (unsigned)damaged.size(), nullptr);
    ASSERT_NE(nullptr, zip);
    DWORD rc = 0;
    Unzip(zip, "b.bin", &rc);
    EXPECT_EQ((DWORD)KITEZIP_CORRUPT, rc);
    EXPECT_EQ(std::string(5000, 'a'), Unzip(zip, "a.xml", &rc));  // the good entry still reads
    EXPECT_EQ((DWORD)KITEZIP_OK, rc);
    KiteZipClose(zip);

    // A null handle has a result of its own, distinct from a missing entry, and closing one must
    // do no harm.
    EXPECT_EQ((DWORD)KITEZIP_ARGS, KiteZipFindItem(nullptr, "a.xml", nullptr, nullptr));
    EXPECT_EQ((DWORD)KITEZIP_ARGS, KiteZipUnzipItem(nullptr, 0, nullptr, 0));
    KiteZipClose(nullptr);
}
