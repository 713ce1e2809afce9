// Pointers that our own threads hand a window in a message's parameters.
//
// Some messages to the main bar carry raw pointers (a "title#text" string, a
// title and a text). Any program on the desktop can send the bar a message
// with any number in it, so the bar takes such a parameter only while one of
// our own threads has it registered here, for the time of its SendMessage:
//
//     CString message = ...;
//     RegisteredMessagePointer ticket(&message);
//     SendMessageA(bar, WM_SHOW_TITLED_MESSAGE, (WPARAM)&message, 0);
//
// Anything else is ignored (and logged by the receiver).
#pragma once

class RegisteredMessagePointer {
public:
    explicit RegisteredMessagePointer(const void* pointer);
    ~RegisteredMessagePointer();
    RegisteredMessagePointer(const RegisteredMessagePointer&) = delete;
    RegisteredMessagePointer& operator=(const RegisteredMessagePointer&) = delete;

private:
    const void* pointer_;
};

// True while some thread of this process holds a ticket for the pointer.
bool IsRegisteredMessagePointer(const void* pointer);
