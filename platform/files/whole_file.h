// Reading a whole file into memory.
#pragma once

#include <string>

enum class WholeFile { Read, CannotOpen, TooLarge, ReadShort };

// The file's bytes, read while others may read and write it. On any result
// but Read, out is unchanged.
WholeFile ReadWholeFile(const char* path, std::string& out, size_t maxBytes = 64u * 1024 * 1024);
WholeFile ReadWholeFile(const wchar_t* path, std::string& out, size_t maxBytes = 64u * 1024 * 1024);

// Writes the bytes to "<path>.new" and moves that over the file, so that a
// reader, or a kill of the program at any moment, finds either the old file
// whole or the new one, never one cut short or mixed. false, with the old
// file kept and the temporary one removed, when it cannot.
bool ReplaceWholeFile(const char* path, const std::string& bytes);
