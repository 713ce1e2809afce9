// Stands for any other program on the desktop: sends or posts a window a
// message with the numbers it is given, as a process of its own, so that a
// pointer in it means nothing in the receiver's memory.
//
//     foreign_sender send|post <window> <message> <wParam> <lParam>
//
// Numbers in hexadecimal. Exit code 0 when the message was delivered (a send
// answered within 20 s, a post queued), 1 otherwise, 2 for a wrong call.
#include <windows.h>

#include <stdlib.h>
#include <string.h>

namespace {

ULONG_PTR Number(const char* text) { return (ULONG_PTR)_strtoui64(text, nullptr, 16); }

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 6) return 2;
    HWND window = (HWND)Number(argv[2]);
    const UINT message = (UINT)Number(argv[3]);
    const WPARAM wParam = (WPARAM)Number(argv[4]);
    const LPARAM lParam = (LPARAM)Number(argv[5]);
    if (strcmp(argv[1], "post") == 0) return PostMessageA(window, message, wParam, lParam) ? 0 : 1;
    if (strcmp(argv[1], "send") != 0) return 2;
    DWORD_PTR answer = 0;
    return SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, 20000, &answer) ? 0 : 1;
}
