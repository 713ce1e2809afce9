// What the lesson runs of this folder share: their environment settings, the
// client log's step lines, the input left held, and the working folder of a
// run's own.
#pragma once

#include <windows.h>

#include <stdio.h>
#include <string.h>

#include <string>

inline std::string Env(const char* name)
{
    char value[256] = "";
    const DWORD n = GetEnvironmentVariableA(name, value, sizeof value);
    return n && n < sizeof value ? value : "";
}

// The step a line of the client's log names as starting ("step 3 runs: ...")
// or ending ("step 3 took ..."): its number, or 0.
inline int StepNumberOf(const std::string& line, const char* verb)
{
    const size_t at = line.find("]step ");
    if (at == std::string::npos) return 0;
    int n = 0;
    char word[8] = "";
    if (sscanf(line.c_str() + at + 1, "step %d %7s", &n, word) == 2 && !strcmp(word, verb)) return n;
    return 0;
}

// The first button or modifier held down now, or "".
inline std::string HeldInput()
{
    const struct {
        int vk;
        const char* name;
    } watched[] = {{VK_LBUTTON, "left button"}, {VK_RBUTTON, "right button"}, {VK_MBUTTON, "middle button"},
                   {VK_SHIFT, "Shift"},         {VK_CONTROL, "Ctrl"},          {VK_MENU, "Alt"},
                   {VK_SPACE, "Space"}};
    for (const auto& w : watched)
        if (GetAsyncKeyState(w.vk) & 0x8000) return w.name;
    return "";
}

// A run beside others in one bin folder works in a folder of its own
// (LUMORA_FUZZ_SLOT): the lesson's records are files of the working folder.
inline void UseSlotFolder()
{
    const std::string slot = Env("LUMORA_FUZZ_SLOT");
    if (slot.empty()) return;
    const std::string folder = "slot" + slot;
    CreateDirectoryA(folder.c_str(), nullptr);
    SetCurrentDirectoryA(folder.c_str());
    CreateDirectoryA("findpic", nullptr);
    CreateDirectoryA("findpic\\图层", nullptr);
}
