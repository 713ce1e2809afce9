#include "message_pointers.h"

#include <map>
#include <mutex>
#include <set>
#include <utility>

namespace {

using Key = std::pair<UINT, const void*>;

std::mutex g_TicketsLock;
std::map<Key, int> g_Tickets;  // (message, pointer) -> tickets held for it
std::set<Key> g_Posted;        // records posted and not yet taken

}  // namespace

RegisteredMessagePointer::RegisteredMessagePointer(UINT message, const void* pointer)
    : message_(message), pointer_(pointer)
{
    if (!pointer_) return;
    std::lock_guard<std::mutex> hold(g_TicketsLock);
    ++g_Tickets[{message_, pointer_}];
}

RegisteredMessagePointer::~RegisteredMessagePointer()
{
    if (!pointer_) return;
    std::lock_guard<std::mutex> hold(g_TicketsLock);
    auto it = g_Tickets.find({message_, pointer_});
    if (it != g_Tickets.end() && --it->second == 0) g_Tickets.erase(it);
}

bool IsRegisteredMessagePointer(UINT message, const void* pointer)
{
    if (!pointer) return false;
    std::lock_guard<std::mutex> hold(g_TicketsLock);
    return g_Tickets.count({message, pointer}) != 0;
}

BOOL PostRegisteredRecord(HWND window, UINT message, WPARAM wParam, const void* record)
{
    if (!record) return FALSE;
    {
        std::lock_guard<std::mutex> hold(g_TicketsLock);
        g_Posted.insert({message, record});
    }
    if (PostMessageA(window, message, wParam, reinterpret_cast<LPARAM>(record))) return TRUE;
    TakePostedRecordPointer(message, record);
    return FALSE;
}

bool TakePostedRecordPointer(UINT message, const void* record)
{
    if (!record) return false;
    std::lock_guard<std::mutex> hold(g_TicketsLock);
    return g_Posted.erase({message, record}) != 0;
}
