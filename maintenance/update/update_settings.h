// The updater's setting: the public key that every update archive's detached
// signature must verify against. The release build writes "update.ini" beside
// Update.exe with the release key's public half:
//
//   [Update]
//   PublicKey=<128 hexadecimal digits: the P-256 point's X then Y>
//
// Without a key no update is applied.
#pragma once

#include "cstring.h"

// The key of the file; empty when the file or the key is missing.
CString LoadUpdatePublicKey(const char* iniPath);
// "update.ini" beside the running program.
CString DefaultUpdaterIniPath();
