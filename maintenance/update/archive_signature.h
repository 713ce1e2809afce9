// What the release key signs for each archive of an update: not the bytes
// alone but a statement that binds them to the archive's role and to the
// version it brings, so a genuine old archive cannot be offered as a new
// version, and a package cannot stand in for the guide client:
//
//   Lumora update archive
//   role: client            (or: package)
//   version: 1060           (digits only)
//   sha256: <64 lower-case hexadecimal digits of the archive>
//
// The signature lies beside the archive at "<address>.sig": 64 bytes, r then
// s, ECDSA P-256 over SHA-256 of the statement. scripts/release/update_signing.py
// makes the key pair and the signatures.
#pragma once

#include <string>

#include "cstring.h"

enum class ArchiveRole { kClient, kPackage };

const size_t kArchiveSignatureBytes = 64;

// The statement for an archive with this digest.
std::string ArchiveStatement(ArchiveRole role, const CString& version, const std::string& sha256Hex);

// True when the signature verifies, under the public key (128 hexadecimal
// digits, X then Y), the statement of the file with this role and version.
// A version that is not a plain number verifies nothing.
bool IsSignedArchive(const char* path, const std::string& signature, ArchiveRole role, const CString& version,
                     const char* publicKeyHex);
