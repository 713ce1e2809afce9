/*
 * Rebuilds the signed statement from the file's own digest and the caller's role and version, so a
 * signature made for another file, role or version does not verify.
 */
#include "archive_signature.h"

#include "package_check.h"
#include "update_reply.h"

std::string ArchiveStatement(ArchiveRole role, const CString& version, const std::string& sha256Hex)
{
    return std::string("Lumora update archive\nrole: ") + (role == ArchiveRole::kClient ? "client" : "package") +
           "\nversion: " + version.str() + "\nsha256: " + sha256Hex + "\n";
}

bool IsSignedArchive(const char* path, const std::string& signature, ArchiveRole role, const CString& version,
                     const char* publicKeyHex)
{
    std::string digest;
    // The order matters: a version of digits alone cannot add lines to the statement, and the
    // digest must be filled before the statement is built.
    return IsVersionNumber(version) && signature.size() == kArchiveSignatureBytes && Sha256OfFile(path, digest) &&
           VerifySignature(ArchiveStatement(role, version, digest), signature, publicKeyHex);
}
