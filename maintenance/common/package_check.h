// Checks of downloaded packages before anything in them is unpacked or run:
// SHA-256 digests and detached ECDSA P-256 signatures, with the system's own
// cryptography (BCrypt).
#pragma once

#include <string>

// The SHA-256 digest of the file as 64 lower-case hexadecimal digits; false
// when the file cannot be read.
bool Sha256OfFile(const char* path, std::string& hexDigest);

// The same for a file the caller holds open (with reading allowed), read from
// its start; the caller keeps the handle, and with it what others may do to
// the file while it is checked and used.
bool Sha256OfOpenFile(void* file, std::string& hexDigest);

// True when the digest equals, without regard to letter case, one of the
// digests in the list (separated by commas, semicolons or blanks). An empty
// list accepts nothing.
bool DigestInList(const std::string& hexDigest, const char* list);

// True when signature (64 bytes: r then s, big-endian) is a valid ECDSA P-256
// signature of the SHA-256 digest of the message under the public key, given
// as 128 hexadecimal digits (X then Y), optionally led by "04". A malformed key
// or signature verifies nothing.
bool VerifySignature(const std::string& message, const std::string& signature, const char* publicKeyHex);
