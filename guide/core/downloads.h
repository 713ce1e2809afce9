// Plain HTTP download of one address into one file.
#pragma once

#include <atomic>
#include <functional>

// Downloads the http or https address into the file over a direct connection
// (no proxy, no cache, binary, the time-out of the web service setting). The body goes to a temporary file beside the target, which
// replaces the target only when the whole body has arrived: status 200, every
// read and write succeeded and, when the reply announces a length, exactly
// that many bytes came. Returns 1 then; 0 otherwise, with the target left as
// it was and the temporary file removed. Addresses and paths may be of any length.
int HttpDownloadToFile(const char* url, const char* path);

// Told after every piece that reached the file: the bytes so far and the
// length the reply announced (-1 when it announced none).
using DownloadProgress = std::function<void(long long received, long long announced)>;

struct DownloadOptions {
    DownloadProgress progress;   // may be empty
    bool systemProxy = false;    // the system's proxy settings instead of a direct connection
    // Once set (by another thread), the download stops before its next piece
    // and fails, leaving the target as it was.
    const std::atomic<bool>* cancel = nullptr;
};

// The same download with progress and the connection chosen by the options.
int HttpDownloadToFile(const char* url, const char* path, const DownloadOptions& options);
