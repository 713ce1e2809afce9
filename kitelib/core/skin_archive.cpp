#include "skin_archive.h"

#include <stdlib.h>
#include <string.h>
#include <string>

#include <unzip.h>
#include <iowin32.h>

#include "kite_string.h"
#include "ptr_array.h"
#include "text/code_page.h"

namespace KiteLib {

namespace {

// A zip image in memory, read through minizip's file-function table.
struct MemoryStream {
    const unsigned char* data;
    unsigned long size;
    unsigned long pos;
};

voidpf ZCALLBACK MemOpen(voidpf opaque, const char*, int mode)
{
    if ((mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) != ZLIB_FILEFUNC_MODE_READ) return NULL;
    MemoryStream* stream = static_cast<MemoryStream*>(opaque);
    stream->pos = 0;
    return stream;
}

uLong ZCALLBACK MemRead(voidpf, voidpf s, void* buf, uLong size)
{
    MemoryStream* stream = static_cast<MemoryStream*>(s);
    unsigned long left = stream->size - stream->pos;
    if (size > left) size = left;
    memcpy(buf, stream->data + stream->pos, size);
    stream->pos += size;
    return size;
}

uLong ZCALLBACK MemWrite(voidpf, voidpf, const void*, uLong) { return 0; }

long ZCALLBACK MemTell(voidpf, voidpf s) { return (long)static_cast<MemoryStream*>(s)->pos; }

long ZCALLBACK MemSeek(voidpf, voidpf s, uLong offset, int origin)
{
    MemoryStream* stream = static_cast<MemoryStream*>(s);
    unsigned long base;
    switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET: base = 0; break;
    case ZLIB_FILEFUNC_SEEK_CUR: base = stream->pos; break;
    case ZLIB_FILEFUNC_SEEK_END: base = stream->size; break;
    default: return -1;
    }
    if (offset > stream->size || base > stream->size - offset) return -1;
    stream->pos = base + offset;
    return 0;
}

int ZCALLBACK MemClose(voidpf, voidpf) { return 0; }

int ZCALLBACK MemError(voidpf, voidpf) { return 0; }

struct ZipEntry {
    CKiteString name;     // as stored, in the ANSI code page
    bool nameComplete;    // false when the stored name is longer than we look up
    unz_file_pos pos;
    unsigned size;
};

// Compares two entry names ignoring ASCII letter case and taking "\" and "/"
// alike; double-byte characters are compared whole, so their second bytes are
// neither folded nor taken for separators.
bool SameEntryName(const char* a, const char* b)
{
    for (;;) {
        unsigned char ca = (unsigned char)*a;
        unsigned char cb = (unsigned char)*b;
        if (ca == 0 || cb == 0) return ca == cb;
        bool leadA = IsDBCSLeadByte(ca) && a[1] != '\0';
        bool leadB = IsDBCSLeadByte(cb) && b[1] != '\0';
        if (leadA || leadB) {
            if (!(leadA && leadB) || ca != cb || a[1] != b[1]) return false;
            a += 2;
            b += 2;
            continue;
        }
        if (ca == '\\') ca = '/';
        if (cb == '\\') cb = '/';
        if (ca >= 'A' && ca <= 'Z') ca += 'a' - 'A';
        if (cb >= 'A' && cb <= 'Z') cb += 'a' - 'A';
        if (ca != cb) return false;
        ++a;
        ++b;
    }
}

// Stored names flagged as UTF-8 (general-purpose bit 11) are turned into the
// ANSI code page, so they compare with the names the skins use.
CKiteString StoredNameToAnsi(const char* name, unsigned long flags)
{
    if ((flags & (1u << 11)) == 0) return CKiteString(name);
    std::string ansi = Utf8ToAnsi(name);
    return CKiteString(ansi.empty() ? name : ansi.c_str());
}

// The traditional zip encryption (PKWARE): three keys stirred by every plain
// byte, and a keystream byte drawn from the third key.
class TraditionalCipher {
public:
    explicit TraditionalCipher(const char* password)
    {
        table_ = get_crc_table();
        keys_[0] = 305419896UL;
        keys_[1] = 591751049UL;
        keys_[2] = 878082192UL;
        for (const char* p = password; *p != '\0'; ++p) Update((unsigned char)*p);
    }

    unsigned char Decrypt(unsigned char c)
    {
        unsigned temp = ((unsigned)keys_[2] & 0xFFFF) | 2;
        unsigned char plain = c ^ (unsigned char)(((temp * (temp ^ 1)) >> 8) & 0xFF);
        Update(plain);
        return plain;
    }

private:
    unsigned long Crc(unsigned long crc, unsigned char c) const
    {
        return table_[(crc ^ c) & 0xFF] ^ (crc >> 8);
    }

    void Update(unsigned char c)
    {
        keys_[0] = Crc(keys_[0], c);
        keys_[1] = (keys_[1] + (keys_[0] & 0xFF)) & 0xFFFFFFFFUL;
        keys_[1] = (keys_[1] * 134775813UL + 1) & 0xFFFFFFFFUL;
        keys_[2] = Crc(keys_[2], (unsigned char)(keys_[1] >> 24));
    }

    const z_crc_t* table_;
    unsigned long keys_[3];
};

const unsigned kEncryptionHeader = 12;

// Unpacks the current entry, encrypted with the traditional scheme: its raw
// bytes are read, decrypted and, when deflated, inflated here.
DWORD UnzipEncrypted(unzFile uf, const unz_file_info& info, const char* password,
                     void* buffer, unsigned size)
{
    if (password == NULL || password[0] == '\0') return KITEZIP_CORRUPT;
    if (info.compression_method != 0 && info.compression_method != Z_DEFLATED) return KITEZIP_CORRUPT;
    if (info.compressed_size < kEncryptionHeader) return KITEZIP_CORRUPT;
    int method = 0, level = 0;
    if (unzOpenCurrentFile2(uf, &method, &level, 1) != UNZ_OK) return KITEZIP_CORRUPT;

    TraditionalCipher cipher(password);
    unsigned char header[kEncryptionHeader];
    if (unzReadCurrentFile(uf, header, kEncryptionHeader) != (int)kEncryptionHeader) {
        unzCloseCurrentFile(uf);
        return KITEZIP_CORRUPT;
    }
    for (unsigned i = 0; i < kEncryptionHeader; i++) header[i] = cipher.Decrypt(header[i]);
    // The last header byte checks the password: the checksum's high byte, or
    // the time's when the sizes follow the data.
    unsigned char check = (info.flag & 8) ? (unsigned char)((info.dosDate >> 8) & 0xFF)
                                          : (unsigned char)((info.crc >> 24) & 0xFF);
    if (header[kEncryptionHeader - 1] != check) {
        unzCloseCurrentFile(uf);
        return KITEZIP_CORRUPT;
    }

    z_stream stream = {};
    bool inflating = info.compression_method == Z_DEFLATED;
    if (inflating && inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
        unzCloseCurrentFile(uf);
        return KITEZIP_CORRUPT;
    }
    unsigned char* out = static_cast<unsigned char*>(buffer);
    unsigned produced = 0;
    bool ended = false;   // the entry's data is used up
    bool full = false;    // the buffer is full while data remains
    bool failed = false;
    unsigned char chunk[16384];
    unsigned char spare = 0;
    stream.next_out = out;
    stream.avail_out = size;
    while (!ended && !full && !failed) {
        int got = unzReadCurrentFile(uf, chunk, sizeof(chunk));
        if (got < 0) { failed = true; break; }
        if (got == 0) { ended = true; break; }
        for (int i = 0; i < got; i++) chunk[i] = cipher.Decrypt(chunk[i]);
        if (!inflating) {
            unsigned take = (unsigned)got;
            if (take > size - produced) {
                full = true;
                take = size - produced;
            }
            memcpy(out + produced, chunk, take);
            produced += take;
            continue;
        }
        stream.next_in = chunk;
        stream.avail_in = (uInt)got;
        while (stream.avail_in > 0 && !ended && !failed) {
            if (stream.avail_out == 0) {
                // Room for one more byte tells "more data" from "done".
                stream.next_out = &spare;
                stream.avail_out = 1;
                int rc = inflate(&stream, Z_NO_FLUSH);
                if (rc == Z_STREAM_END && stream.avail_out == 1) { ended = true; break; }
                if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) { failed = true; break; }
                if (stream.avail_out == 0) { full = true; break; }
                stream.avail_out = 0;
                continue;
            }
            int rc = inflate(&stream, Z_NO_FLUSH);
            produced = size - stream.avail_out;
            if (rc == Z_STREAM_END) ended = true;
            else if (rc != Z_OK && rc != Z_BUF_ERROR) failed = true;
        }
        if (full) break;
    }
    if (inflating) inflateEnd(&stream);
    unzCloseCurrentFile(uf);
    if (failed) return KITEZIP_CORRUPT;
    if (full) return KITEZIP_MORE;
    if (inflating && !ended) return KITEZIP_CORRUPT;  // the data stopped early
    if (produced != info.uncompressed_size) return produced < size ? KITEZIP_CORRUPT : KITEZIP_MORE;
    if (crc32(0L, out, produced) != info.crc) return KITEZIP_CORRUPT;
    return KITEZIP_OK;
}

}  // namespace

struct KiteZipArchive {
    unzFile uf;
    MemoryStream memory;
    CKiteString password;
    CStdPtrArray entries;  // ZipEntry*
};

namespace {

void FreeArchive(HKITEZIP zip)
{
    for (int i = 0; i < zip->entries.GetSize(); i++)
        delete static_cast<ZipEntry*>(zip->entries.GetAt(i));
    if (zip->uf != NULL) unzClose(zip->uf);
    delete zip;
}

// Reads the central directory once: names, positions and sizes of all entries.
bool ListEntries(HKITEZIP zip)
{
    int rc = unzGoToFirstFile(zip->uf);
    while (rc == UNZ_OK) {
        char name[KITEZIP_MAX_NAME + 2] = { 0 };
        unz_file_info info;
        if (unzGetCurrentFileInfo(zip->uf, &info, name, sizeof(name) - 1, NULL, 0, NULL, 0) != UNZ_OK)
            return false;
        ZipEntry* entry = new ZipEntry;
        entry->name = StoredNameToAnsi(name, info.flag);
        entry->nameComplete = info.size_filename <= (uLong)KITEZIP_MAX_NAME;
        entry->size = (unsigned)info.uncompressed_size;
        if (unzGetFilePos(zip->uf, &entry->pos) != UNZ_OK || !zip->entries.Add(entry)) {
            delete entry;
            return false;
        }
        rc = unzGoToNextFile(zip->uf);
    }
    return rc == UNZ_END_OF_LIST_OF_FILE;
}

HKITEZIP Finish(HKITEZIP zip, const char* password)
{
    if (zip->uf == NULL || !ListEntries(zip)) {
        FreeArchive(zip);
        return NULL;
    }
    if (password != NULL) zip->password = password;
    return zip;
}

}  // namespace

HKITEZIP KiteZipOpenFile(const char* path, const char* password)
{
    if (path == NULL || path[0] == '\0') return NULL;
    HKITEZIP zip = new KiteZipArchive();
    zlib_filefunc_def functions;
    fill_win32_filefunc(&functions);
    zip->uf = unzOpen2(path, &functions);
    return Finish(zip, password);
}

HKITEZIP KiteZipOpenMemory(const void* data, unsigned size, const char* password)
{
    if (data == NULL || size == 0) return NULL;
    HKITEZIP zip = new KiteZipArchive();
    zip->memory.data = static_cast<const unsigned char*>(data);
    zip->memory.size = size;
    zip->memory.pos = 0;
    zlib_filefunc_def functions;
    functions.zopen_file = MemOpen;
    functions.zread_file = MemRead;
    functions.zwrite_file = MemWrite;
    functions.ztell_file = MemTell;
    functions.zseek_file = MemSeek;
    functions.zclose_file = MemClose;
    functions.zerror_file = MemError;
    functions.opaque = &zip->memory;
    zip->uf = unzOpen2("membuffer", &functions);
    return Finish(zip, password);
}

DWORD KiteZipFindItem(HKITEZIP zip, const char* name, int* index, unsigned* size)
{
    if (zip == NULL || name == NULL) return KITEZIP_ARGS;
    if (strlen(name) > (size_t)KITEZIP_MAX_NAME) return KITEZIP_NOTFOUND;
    for (int i = 0; i < zip->entries.GetSize(); i++) {
        const ZipEntry* entry = static_cast<const ZipEntry*>(zip->entries.GetAt(i));
        if (entry->nameComplete && SameEntryName(entry->name.GetData(), name)) {
            if (index != NULL) *index = i;
            if (size != NULL) *size = entry->size;
            return KITEZIP_OK;
        }
    }
    return KITEZIP_NOTFOUND;
}

DWORD KiteZipUnzipItem(HKITEZIP zip, int index, void* buffer, unsigned size)
{
    if (zip == NULL || (buffer == NULL && size > 0)) return KITEZIP_ARGS;
    ZipEntry* entry = static_cast<ZipEntry*>(zip->entries.GetAt(index));
    if (entry == NULL) return KITEZIP_NOTFOUND;
    if (unzGoToFilePos(zip->uf, &entry->pos) != UNZ_OK) return KITEZIP_CORRUPT;
    unz_file_info info;
    if (unzGetCurrentFileInfo(zip->uf, &info, NULL, 0, NULL, 0, NULL, 0) != UNZ_OK) return KITEZIP_CORRUPT;
    if (info.flag & 1)
        return UnzipEncrypted(zip->uf, info, zip->password.GetData(), buffer, size);
    if (unzOpenCurrentFile(zip->uf) != UNZ_OK) return KITEZIP_CORRUPT;

    unsigned done = 0;
    while (done < size) {
        unsigned chunk = size - done;
        if (chunk > 0x100000) chunk = 0x100000;
        int got = unzReadCurrentFile(zip->uf, static_cast<char*>(buffer) + done, chunk);
        if (got < 0) {
            unzCloseCurrentFile(zip->uf);
            return KITEZIP_CORRUPT;
        }
        if (got == 0) break;
        done += (unsigned)got;
    }
    if (done == size && !unzeof(zip->uf)) {
        // Either more data than the buffer holds, or the end is only seen on
        // the next read: ask for one more byte to tell the two apart.
        char extra;
        int got = unzReadCurrentFile(zip->uf, &extra, 1);
        if (got > 0) {
            unzCloseCurrentFile(zip->uf);
            return KITEZIP_MORE;
        }
        if (got < 0) {
            unzCloseCurrentFile(zip->uf);
            return KITEZIP_CORRUPT;
        }
    }
    // The whole entry was read: its checksum tells a damaged entry or a wrong
    // password from a good one.
    if (unzCloseCurrentFile(zip->uf) != UNZ_OK) return KITEZIP_CORRUPT;
    return KITEZIP_OK;
}

int KiteZipGetItemCount(HKITEZIP zip) { return zip == NULL ? 0 : zip->entries.GetSize(); }

void KiteZipClose(HKITEZIP zip)
{
    if (zip != NULL) FreeArchive(zip);
}

}  // namespace KiteLib
