/*
 * Computes SHA-256 digests of files and byte strings and checks ECDSA P-256 signatures through
 * BCrypt. Both file entry points end in Sha256DigestOf, which works on an open handle, and turn
 * the raw digest into hexadecimal, the form DigestInList compares. VerifySignature hashes its
 * message in memory and hands BCrypt the raw digest with the imported key. The scoped classes
 * release their handles on every return path; a null algorithm or hash handle stands for a failed
 * open.
 */
#include "package_check.h"

#include <windows.h>
#include <bcrypt.h>

#include <string.h>

#include <vector>

#include "files/long_path.h"
#include "scoped.h"

namespace {

const size_t kDigestBytes = 32;
const size_t kCoordinateBytes = 32;

class ScopedAlgorithm {
public:
    explicit ScopedAlgorithm(const wchar_t* id)
    {
        if (!BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(&handle_, id, nullptr, 0))) handle_ = nullptr;
    }
    ~ScopedAlgorithm() { if (handle_) BCryptCloseAlgorithmProvider(handle_, 0); }
    ScopedAlgorithm(const ScopedAlgorithm&) = delete;
    ScopedAlgorithm& operator=(const ScopedAlgorithm&) = delete;
    operator BCRYPT_ALG_HANDLE() const { return handle_; }

private:
    BCRYPT_ALG_HANDLE handle_ = nullptr;
};

// The hash works inside object_, memory that BCrypt leaves to its caller and that must outlive the
// hash. The destructor body runs before the members are freed, which keeps that order. A null
// algorithm leaves handle_ null, so one test of the hash covers both.
class ScopedHash {
public:
    explicit ScopedHash(BCRYPT_ALG_HANDLE algorithm)
    {
        // Windows 7 has no BCryptHash: the hash object is made and fed by hand.
        DWORD size = 0, got = 0;
        if (!algorithm ||
            !BCRYPT_SUCCESS(BCryptGetProperty(algorithm, BCRYPT_OBJECT_LENGTH, (PUCHAR)&size, sizeof size, &got, 0)))
            return;
        object_.resize(size);
        if (!BCRYPT_SUCCESS(BCryptCreateHash(algorithm, &handle_, object_.data(), size, nullptr, 0, 0)))
            handle_ = nullptr;
    }
    ~ScopedHash() { if (handle_) BCryptDestroyHash(handle_); }
    ScopedHash(const ScopedHash&) = delete;
    ScopedHash& operator=(const ScopedHash&) = delete;
    operator BCRYPT_HASH_HANDLE() const { return handle_; }

private:
    BCRYPT_HASH_HANDLE handle_ = nullptr;
    std::vector<UCHAR> object_;
};

class ScopedKey {
public:
    ScopedKey() = default;
    ~ScopedKey() { if (handle_) BCryptDestroyKey(handle_); }
    ScopedKey(const ScopedKey&) = delete;
    ScopedKey& operator=(const ScopedKey&) = delete;
    BCRYPT_KEY_HANDLE* Out() { return &handle_; }
    operator BCRYPT_KEY_HANDLE() const { return handle_; }

private:
    BCRYPT_KEY_HANDLE handle_ = nullptr;
};

// Reads the open file from its start to its end into the digest.
bool Sha256DigestOf(HANDLE file, UCHAR digest[kDigestBytes])
{
    // Declared in this order so that the hash is destroyed before its provider is closed.
    ScopedAlgorithm algorithm(BCRYPT_SHA256_ALGORITHM);
    ScopedHash hash(algorithm);
    // The caller's handle may stand anywhere in the file. A successful move returns position 0, so
    // the error value is unambiguous here.
    if (!hash || SetFilePointer(file, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) return false;
    std::vector<UCHAR> buffer(1 << 16);
    for (;;) {
        DWORD read = 0;
        if (!ReadFile(file, buffer.data(), (DWORD)buffer.size(), &read, nullptr)) return false;
        // A successful read of 0 bytes is the end of the file; a failed read gives no digest
        // rather than one of a part.
        if (read == 0) break;
        if (!BCRYPT_SUCCESS(BCryptHashData(hash, buffer.data(), read, 0))) return false;
    }
    return BCRYPT_SUCCESS(BCryptFinishHash(hash, digest, kDigestBytes, 0));
}

bool Sha256Digest(const char* path, UCHAR digest[kDigestBytes])
{
    std::wstring wide = ToLongWidePath(path ? path : "");
    // Only reading is shared: until the digest is done nobody else can open the file to write or
    // delete it, and the open fails if a writer already has it.
    AutoCloseHandle file(CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    return file.Valid() && Sha256DigestOf(file, digest);
}

bool Sha256DigestOfBytes(const std::string& bytes, UCHAR digest[kDigestBytes])
{
    ScopedAlgorithm algorithm(BCRYPT_SHA256_ALGORITHM);
    ScopedHash hash(algorithm);
    if (!hash) return false;
    std::vector<UCHAR> copy(bytes.begin(), bytes.end());
    return BCRYPT_SUCCESS(BCryptHashData(hash, copy.data(), (ULONG)copy.size(), 0)) &&
           BCRYPT_SUCCESS(BCryptFinishHash(hash, digest, kDigestBytes, 0));
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Two digits make one byte: "7f" gives 7 * 16 + 15 = 127. After a bad digit, bytes holds what was
// decoded before it, so use it only on true.
bool FromHex(const std::string& hex, std::vector<UCHAR>& bytes)
{
    if (hex.size() % 2) return false;
    bytes.clear();
    for (size_t i = 0; i < hex.size(); i += 2) {
        int high = HexValue(hex[i]), low = HexValue(hex[i + 1]);
        if (high < 0 || low < 0) return false;
        bytes.push_back((UCHAR)(high * 16 + low));
    }
    return true;
}

std::string ToHex(const UCHAR* bytes, size_t count)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (size_t i = 0; i < count; ++i) {
        hex += kDigits[bytes[i] >> 4];
        hex += kDigits[bytes[i] & 15];
    }
    return hex;
}

std::string Trimmed(const char* text)
{
    std::string s = text ? text : "";
    size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::string();
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

bool Sha256OfFile(const char* path, std::string& hexDigest)
{
    UCHAR digest[kDigestBytes];
    if (!Sha256Digest(path, digest)) return false;
    hexDigest = ToHex(digest, kDigestBytes);
    return true;
}

bool Sha256OfOpenFile(HANDLE file, std::string& hexDigest)
{
    UCHAR digest[kDigestBytes];
    if (!Sha256DigestOf(file, digest)) return false;
    hexDigest = ToHex(digest, kDigestBytes);
    return true;
}

bool DigestInList(const std::string& hexDigest, const char* list)
{
    if (hexDigest.size() != 2 * kDigestBytes || !list) return false;
    std::string text = list;
    size_t start = 0;
    while (start < text.size()) {
        // Two separators in a row, as in "a, b", give an empty item, which the length test drops.
        // The last item ends at text.size(), so start then passes the end and the loop stops.
        size_t end = text.find_first_of(",; \t\r\n", start);
        if (end == std::string::npos) end = text.size();
        std::string item = text.substr(start, end - start);
        if (item.size() == hexDigest.size() && lstrcmpiA(item.c_str(), hexDigest.c_str()) == 0) return true;
        start = end + 1;
    }
    return false;
}

bool VerifySignature(const std::string& message, const std::string& signature, const char* publicKeyHex)
{
    std::vector<UCHAR> point;
    std::string key = Trimmed(publicKeyHex);
    // 130 characters led by "04" lose that prefix. A 128-digit key whose X itself begins with 04
    // stays whole, because the length is tested first.
    if (key.size() == 4 * kCoordinateBytes + 2 && key.compare(0, 2, "04") == 0) key.erase(0, 2);
    if (key.size() != 4 * kCoordinateBytes || !FromHex(key, point)) return false;
    if (signature.size() != 2 * kCoordinateBytes) return false;

    UCHAR digest[kDigestBytes];
    if (!Sha256DigestOfBytes(message, digest)) return false;

    // BCrypt takes the key as a header followed by X and Y, the order point already has. cbKey is
    // the length of one coordinate, 32, not of the 64 bytes that follow.
    std::vector<UCHAR> blob(sizeof(BCRYPT_ECCKEY_BLOB) + point.size());
    BCRYPT_ECCKEY_BLOB* header = (BCRYPT_ECCKEY_BLOB*)blob.data();
    header->dwMagic = BCRYPT_ECDSA_PUBLIC_P256_MAGIC;
    header->cbKey = (ULONG)kCoordinateBytes;
    memcpy(blob.data() + sizeof(BCRYPT_ECCKEY_BLOB), point.data(), point.size());

    ScopedAlgorithm algorithm(BCRYPT_ECDSA_P256_ALGORITHM);
    if (!algorithm) return false;
    ScopedKey publicKey;
    if (!BCRYPT_SUCCESS(BCryptImportKeyPair(algorithm, nullptr, BCRYPT_ECCPUBLIC_BLOB, publicKey.Out(), blob.data(),
                                            (ULONG)blob.size(), 0)))
        return false;
    // The signature goes in as plain r and s, without any ASN.1 wrapping; the copy gives BCrypt
    // the non-const buffer its parameter asks for.
    std::vector<UCHAR> raw(signature.begin(), signature.end());
    return BCRYPT_SUCCESS(BCryptVerifySignature(publicKey, nullptr, digest, kDigestBytes, raw.data(),
                                                (ULONG)raw.size(), 0));
}
