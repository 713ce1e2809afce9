// Pointers that our own threads hand a window in a message's parameters.
//
// Any program on the desktop can send or post our windows a message with any
// number in its parameters, so a receiver never takes a parameter for a
// pointer on its word. It uses one only when it finds it registered here, by
// one of our threads, for that very message.
//
// Sent messages: the pointer is registered for the time of the SendMessage
// (a ticket); the sender keeps what it points at.
//
//     CString message = ...;
//     RegisteredMessagePointer ticket(WM_SHOW_TITLED_MESSAGE, &message);
//     SendMessageA(bar, WM_SHOW_TITLED_MESSAGE, (WPARAM)&message, 0);
//     ...
//     if (!IsRegisteredMessagePointer(WM_SHOW_TITLED_MESSAGE, (const void*)wParam)) return 0;  // not ours
//
// Posted messages: the record is registered until the receiver takes it, and
// the receiver owns it from then on (each record is taken once).
//
//     auto* outcome = new Outcome(...);
//     if (!PostRegisteredRecord(window, WM_DONE, 0, outcome)) delete outcome;
//     ...
//     std::unique_ptr<Outcome> outcome(TakePostedRecord<Outcome>(WM_DONE, lParam));
//     if (!outcome) return 0;  // not ours
//
// Anything else is ignored (and logged by the receiver).
#pragma once

#include <windows.h>

#include <memory>

class RegisteredMessagePointer {
public:
    RegisteredMessagePointer(UINT message, const void* pointer);
    ~RegisteredMessagePointer();
    RegisteredMessagePointer(const RegisteredMessagePointer&) = delete;
    RegisteredMessagePointer& operator=(const RegisteredMessagePointer&) = delete;

private:
    UINT message_;
    const void* pointer_;
};

// True while some thread of this process holds a ticket for the pointer and
// the message.
bool IsRegisteredMessagePointer(UINT message, const void* pointer);

// Registers the record for the message and posts it as lParam (wParam as
// given). FALSE when the post failed: the record is unregistered again and
// stays the caller's.
BOOL PostRegisteredRecord(HWND window, UINT message, WPARAM wParam, const void* record);

// The record's registration for the message, ended: true when it was
// registered (the caller owns it now), false for anything else.
bool TakePostedRecordPointer(UINT message, const void* record);

// The record a posted message carries, owned by the caller; null when the
// value is no record of ours for this message (or was taken already).
template <class T>
std::unique_ptr<T> TakePostedRecord(UINT message, LPARAM value)
{
    T* record = reinterpret_cast<T*>(value);
    return std::unique_ptr<T>(TakePostedRecordPointer(message, record) ? record : nullptr);
}
