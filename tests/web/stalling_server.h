// A one-port HTTP server on 127.0.0.1 that accepts every connection and then
// stalls: either silent from the start, or after the headers and a first
// piece of a long body. Connections stay open until the server goes.
#pragma once

#include <windows.h>

#include <atomic>
#include <vector>

class StallingServer {
public:
    enum Mode { kSilent, kStallMidBody };
    explicit StallingServer(Mode mode);
    ~StallingServer();
    StallingServer(const StallingServer&) = delete;
    StallingServer& operator=(const StallingServer&) = delete;

    int Port() const { return port_; }
    int Accepted() const { return accepted_; }

private:
    static DWORD WINAPI AcceptLoop(void* self);

    Mode mode_;
    UINT_PTR listener_ = ~(UINT_PTR)0;  // a SOCKET
    int port_ = 0;
    HANDLE thread_ = nullptr;
    std::atomic<int> accepted_{0};
    std::atomic<bool> stop_{false};
    std::vector<UINT_PTR> clients_;
};
