// CInternetHandle: owns one WinINet handle (session, connection or request)
// and closes it when it goes, so no path leaks one.
#pragma once

#include <windows.h>
#include <wininet.h>

class CInternetHandle {
public:
    CInternetHandle() = default;
    explicit CInternetHandle(HINTERNET h) : h_(h) {}
    ~CInternetHandle() { Close(); }
    CInternetHandle(const CInternetHandle&) = delete;
    CInternetHandle& operator=(const CInternetHandle&) = delete;
    void Close() { if (h_) InternetCloseHandle(h_); h_ = nullptr; }
    void Reset(HINTERNET h) { Close(); h_ = h; }
    HINTERNET Get() const { return h_; }
    operator HINTERNET() const { return h_; }

private:
    HINTERNET h_ = nullptr;
};
