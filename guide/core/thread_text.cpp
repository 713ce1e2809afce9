#include "thread_text.h"

#include <stdlib.h>
#include <string.h>

char* NewThreadText(const char* text)
{
    if (!text) text = "";
    size_t size = strlen(text) + 1;
    char* copy = static_cast<char*>(malloc(size));
    if (copy) memcpy(copy, text, size);
    return copy;
}

CString TakeThreadText(LPVOID param)
{
    char* text = static_cast<char*>(param);
    CString copy = text ? text : "";
    free(text);
    return copy;
}

HANDLE StartThreadWithText(LPTHREAD_START_ROUTINE procedure, const char* text)
{
    char* copy = NewThreadText(text);
    if (!copy) return nullptr;
    HANDLE thread = CreateThread(nullptr, 0, procedure, copy, 0, nullptr);
    if (!thread) free(copy);
    return thread;
}
