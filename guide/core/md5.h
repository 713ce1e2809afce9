// MD5 message digest (RFC 1321), as the web requests' tokens use it.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "cstring.h"

class CMd5 {
public:
    CMd5() { Reset(); }
    void Reset();
    void Update(const void* data, size_t length);
    // Ends the message and writes the 16-byte digest; the object must be Reset before reuse.
    void Final(uint8_t digest[16]);

private:
    void Transform(const uint8_t block[64]);

    uint32_t state_[4];
    uint64_t bitCount_;
    uint8_t buffer_[64];
};

// The digest of the bytes as 32 lower-case hexadecimal digits.
CString Md5Hex(const void* data, size_t length);
inline CString Md5Hex(const CString& text) { return Md5Hex(text.GetString(), (size_t)text.GetLength()); }
