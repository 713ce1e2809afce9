#include "input_actions.h"
#include "input/absolute_pointer.h"
#include "text/code_page.h"

#include <vector>

namespace {

bool IsExtendedKey(UINT vk)
{
    switch (vk) {
    case VK_INSERT: case VK_DELETE: case VK_HOME: case VK_END: case VK_PRIOR: case VK_NEXT:
    case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN: case VK_NUMLOCK: case VK_DIVIDE:
    case VK_RCONTROL: case VK_RMENU: case VK_LWIN: case VK_RWIN: case VK_APPS: case VK_SNAPSHOT:
        return true;
    default:
        return false;
    }
}

INPUT KeyInput(UINT vk, bool up)
{
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = (WORD)vk;
    in.ki.wScan = (WORD)MapVirtualKeyA(vk, MAPVK_VK_TO_VSC);
    in.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (IsExtendedKey(vk) ? KEYEVENTF_EXTENDEDKEY : 0);
    return in;
}

INPUT MouseInput(DWORD flags, LONG data = 0)
{
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;
    in.mi.mouseData = (DWORD)data;
    return in;
}

bool Send(std::vector<INPUT>& inputs)
{
    return SendInput((UINT)inputs.size(), inputs.data(), sizeof(INPUT)) == inputs.size();
}

}  // namespace

bool SendKey(long virtualKey, KeyAction action)
{
    if (virtualKey <= 0 || virtualKey > 0xFE) return false;
    std::vector<INPUT> inputs;
    if (action != KeyAction::Up) inputs.push_back(KeyInput((UINT)virtualKey, false));
    if (action != KeyAction::Down) inputs.push_back(KeyInput((UINT)virtualKey, true));
    return Send(inputs);
}

bool SendMouseButton(MouseButton button, ButtonAction action)
{
    DWORD down = button == MouseButton::Left    ? MOUSEEVENTF_LEFTDOWN
                 : button == MouseButton::Right ? MOUSEEVENTF_RIGHTDOWN
                                                : MOUSEEVENTF_MIDDLEDOWN;
    DWORD up = down << 1;  // each button's up flag follows its down flag
    // Each button carries the cursor's place: a report of an older pointer
    // place that Wine handles in between cannot take the press elsewhere.
    POINT at = {0, 0};
    if (!GetCursorPos(&at)) return false;
    std::vector<INPUT> inputs;
    int clicks = action == ButtonAction::DoubleClick ? 2 : 1;
    for (int i = 0; i < clicks; ++i) {
        if (action != ButtonAction::Up) inputs.push_back(AbsoluteMouseInput(down, at.x, at.y));
        if (action != ButtonAction::Down) inputs.push_back(AbsoluteMouseInput(up, at.x, at.y));
    }
    return Send(inputs);
}

bool SendWheel(bool up)
{
    std::vector<INPUT> inputs{MouseInput(MOUSEEVENTF_WHEEL, up ? WHEEL_DELTA : -WHEEL_DELTA)};
    return Send(inputs);
}

bool MoveCursorTo(long x, long y)
{
    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    if (w <= 0 || h <= 0) return false;
    if (x < 0) x = 0;
    if (y < 0) y = 0;
    if (x > w - 1) x = w - 1;
    if (y > h - 1) y = h - 1;
    bool sent = SendAbsoluteMouse(0, x, y);
    POINT now;
    if (GetCursorPos(&now) && (now.x != x || now.y != y)) return SetCursorPos(x, y) != FALSE;
    return sent;
}

bool MoveCursorBy(long dx, long dy)
{
    // Relative mouse input is scaled by the pointer speed setting; an
    // absolute move lands exactly.
    POINT now;
    if (!GetCursorPos(&now)) return false;
    return MoveCursorTo(now.x + dx, now.y + dy);
}

bool SendText(HWND window, const std::wstring& text, bool wait)
{
    if (!IsWindow(window)) return false;
    // One WM_CHAR, posted or sent; false when it was not delivered (the queue
    // refused it, the window is gone, or it did not answer within a second).
    auto deliver = [&](bool wide, WPARAM ch) {
        if (wait) {
            DWORD_PTR ignored;
            return (wide ? SendMessageTimeoutW(window, WM_CHAR, ch, 1, SMTO_ABORTIFHUNG, 1000, &ignored)
                         : SendMessageTimeoutA(window, WM_CHAR, ch, 1, SMTO_ABORTIFHUNG, 1000, &ignored)) != 0;
        }
        return (wide ? PostMessageW(window, WM_CHAR, ch, 1) : PostMessageA(window, WM_CHAR, ch, 1)) != FALSE;
    };
    if (IsWindowUnicode(window)) {
        for (wchar_t c : text)
            if (!deliver(true, c)) return false;
        return true;
    }
    // An ANSI window takes a double-byte character as two WM_CHARs, lead byte first.
    if (text.empty()) return true;
    const std::string bytes = WideToMultiByte(text.c_str(), (int)text.size());
    if (bytes.empty()) return false;  // the code page cannot hold the text
    for (size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char c = (unsigned char)bytes[i];
        // A lead byte alone may be held back until its trail byte comes (the
        // system joins the two into one character): the pair is delivered
        // when its trail byte is.
        if (IsDBCSLeadByte(c) && i + 1 < bytes.size()) {
            deliver(false, c);
            continue;
        }
        if (!deliver(false, c)) return false;
    }
    return true;
}
