#include <winsock2.h>

#include "stalling_server.h"

#include <string>

StallingServer::StallingServer(Mode mode) : mode_(mode)
{
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, (sockaddr*)&address, sizeof address);
    listen(listener_, 16);
    int size = sizeof address;
    getsockname(listener_, (sockaddr*)&address, &size);
    port_ = ntohs(address.sin_port);
    thread_ = CreateThread(nullptr, 0, AcceptLoop, this, 0, nullptr);
}

StallingServer::~StallingServer()
{
    stop_ = true;  // the accept loop looks every 50 ms
    WaitForSingleObject(thread_, INFINITE);
    closesocket(listener_);
    CloseHandle(thread_);
    for (UINT_PTR client : clients_) closesocket(client);
    WSACleanup();
}

DWORD WINAPI StallingServer::AcceptLoop(void* p)
{
    StallingServer* self = static_cast<StallingServer*>(p);
    while (!self->stop_) {
        fd_set ready;
        FD_ZERO(&ready);
        FD_SET(self->listener_, &ready);
        timeval wait = {0, 50000};
        if (select(0, &ready, nullptr, nullptr, &wait) != 1) continue;
        SOCKET client = accept(self->listener_, nullptr, nullptr);
        if (client == INVALID_SOCKET) return 0;
        self->clients_.push_back(client);
        ++self->accepted_;
        if (self->mode_ == kStallMidBody) {
            char request[4096];
            recv(client, request, sizeof request, 0);
            std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 10000000\r\n\r\n" + std::string(4096, 'x');
            send(client, reply.data(), (int)reply.size(), 0);
        }
    }
    return 0;
}
