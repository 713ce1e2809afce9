// The skin archive reader: zip archives of skins opened from a file or from a
// zip image in memory, optionally with a traditional zip password; entries are
// found by name ignoring letter case, with "\" and "/" alike.
#pragma once

#include <windows.h>

#include "kite_export.h"

namespace KiteLib {

struct KiteZipArchive;
typedef KiteZipArchive* HKITEZIP;

enum {
    KITEZIP_OK = 0,             // the entry was unpacked whole
    KITEZIP_NOTFOUND = 0x500,   // no entry of that name or index
    KITEZIP_MORE = 0x600,       // the buffer is full and more data remains
    KITEZIP_CORRUPT = 0x700,    // the entry cannot be unpacked (damaged or wrong password)
    KITEZIP_ARGS = 0x10000,     // a null handle, name or buffer
};

// Longest entry name that can be looked up, in bytes.
const int KITEZIP_MAX_NAME = 259;

// Opens an archive file; null when it cannot be opened or is not a zip archive.
// A null or empty password means none.
KITELIB_API HKITEZIP KiteZipOpenFile(const char* path, const char* password);

// Opens a zip image in memory in place: the caller keeps the bytes alive until
// the handle is closed. Null when the bytes hold no zip archive.
KITELIB_API HKITEZIP KiteZipOpenMemory(const void* data, unsigned size, const char* password);

// Looks an entry up by name (case ignored, "\" taken as "/"). Returns
// KITEZIP_OK with the entry's index and uncompressed size, else KITEZIP_NOTFOUND
// (names longer than KITEZIP_MAX_NAME are never found) or KITEZIP_ARGS.
KITELIB_API DWORD KiteZipFindItem(HKITEZIP zip, const char* name, int* index, unsigned* size);

// Unpacks the entry into the caller's buffer. KITEZIP_OK when the entry fitted
// and its checksum is right, KITEZIP_MORE when the buffer was filled while data
// remains, otherwise an error (KITEZIP_CORRUPT, KITEZIP_NOTFOUND, KITEZIP_ARGS).
KITELIB_API DWORD KiteZipUnzipItem(HKITEZIP zip, int index, void* buffer, unsigned size);

// Number of entries in the archive (0 for a null handle).
KITELIB_API int KiteZipGetItemCount(HKITEZIP zip);

KITELIB_API void KiteZipClose(HKITEZIP zip);

}  // namespace KiteLib
