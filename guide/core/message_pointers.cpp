#include "message_pointers.h"

#include <map>
#include <mutex>

namespace {

std::mutex g_Lock;
std::map<const void*, int> g_Registered;  // pointer -> tickets held for it

}  // namespace

RegisteredMessagePointer::RegisteredMessagePointer(const void* pointer) : pointer_(pointer)
{
    if (!pointer_) return;
    std::lock_guard<std::mutex> hold(g_Lock);
    ++g_Registered[pointer_];
}

RegisteredMessagePointer::~RegisteredMessagePointer()
{
    if (!pointer_) return;
    std::lock_guard<std::mutex> hold(g_Lock);
    auto it = g_Registered.find(pointer_);
    if (it != g_Registered.end() && --it->second == 0) g_Registered.erase(it);
}

bool IsRegisteredMessagePointer(const void* pointer)
{
    if (!pointer) return false;
    std::lock_guard<std::mutex> hold(g_Lock);
    return g_Registered.count(pointer) != 0;
}
