// Digests and detached signatures of packages, against a key pair and a
// signature that the release signing tool made at build time.
#include <gtest/gtest.h>

#include <string>

#include "host_path.h"
#include "maintenance_test_support.h"
#include "package_check.h"
#include "web_test_support.h"

namespace {

CString Fixture(const char* name)
{
    return (HostPath(SIGNATURE_FIXTURE_DIR) + "\\" + name).c_str();
}

TEST(Sha256Test, DigestsOfKnownTexts)
{
    ScratchFolder scratch("sha");
    struct {
        const char* text;
        const char* digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    };
    for (const auto& c : cases) {
        WriteFileBytes(scratch / "f.bin", c.text);
        std::string digest;
        ASSERT_TRUE(Sha256OfFile(scratch / "f.bin", digest)) << c.text;
        EXPECT_EQ(digest, c.digest) << c.text;
    }
    std::string digest = "kept";
    EXPECT_FALSE(Sha256OfFile(scratch / "missing.bin", digest));
}

TEST(Sha256Test, ADigestMustBeOneOfTheListed)
{
    std::string digest = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
    std::string upper = "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD";
    EXPECT_TRUE(DigestInList(digest, upper.c_str()));
    EXPECT_TRUE(DigestInList(digest, ("0000, " + digest + ";1111").c_str()));
    EXPECT_FALSE(DigestInList(digest, ""));
    EXPECT_FALSE(DigestInList(digest, digest.substr(0, 63).c_str()));
    EXPECT_FALSE(DigestInList("", ""));
    EXPECT_FALSE(DigestInList(digest.substr(0, 10), digest.substr(0, 10).c_str()));
}

TEST(SignatureTest, OnlyTheSignedMessageUnderItsKeyVerifies)
{
    // The release tool's signature of an archive's statement.
    std::string signature = ReadFileBytes(Fixture("package.zip.sig"));
    std::string message = ReadFileBytes(Fixture("statement.txt"));
    CString key = ReadText(Fixture("public.txt")), other = ReadText(Fixture("other_public.txt"));
    ASSERT_EQ(signature.size(), 64u);
    ASSERT_EQ(key.GetLength(), 128);

    EXPECT_TRUE(VerifySignature(message, signature, key));
    EXPECT_TRUE(VerifySignature(message, signature, "04" + key)) << "uncompressed point form";
    EXPECT_FALSE(VerifySignature(message, signature, other)) << "another key";

    std::string altered = message;
    altered[altered.size() / 2] ^= 1;
    EXPECT_FALSE(VerifySignature(altered, signature, key)) << "one bit changed";
    EXPECT_FALSE(VerifySignature(ReadFileBytes(Fixture("package.zip")), signature, key)) << "the archive itself";

    std::string flipped = signature;
    flipped[40] ^= 0x80;
    EXPECT_FALSE(VerifySignature(message, flipped, key));
    EXPECT_FALSE(VerifySignature(message, signature.substr(0, 63), key));
    EXPECT_FALSE(VerifySignature(message, std::string(64, '\0'), key));
    EXPECT_FALSE(VerifySignature(message, signature, ""));
    EXPECT_FALSE(VerifySignature(message, signature, key.Left(127) + "g"));
}

}  // namespace
