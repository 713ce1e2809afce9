// What the lesson runs of this folder share: their environment settings, the
// client log's step lines, the input left held, the working folder of a
// run's own, and the files a generated scene needs.
#pragma once

#include <windows.h>

#include <stdio.h>
#include <string.h>

#include <string>

#include "lesson_generator.h"
#include "overlay_pictures.h"
#include "standin_client.h"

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

// A generated scene's template pictures, under findpic (in their folders),
// as the stand-in editor paints them and the searches look for them.
inline void WriteSceneTemplates(const LessonScene& scene)
{
    for (const SceneTemplate& t : scene.templates) {
        const size_t folder = t.file.rfind('\\');
        if (folder != std::string::npos) CreateDirectoryA(("findpic\\" + t.file.substr(0, folder)).c_str(), nullptr);
        WriteTemplateBmp("findpic\\" + t.file, t.width, t.height, t.pattern);
    }
}

// The teacher's screenshot of a dialog: a grey title band over a light
// face with a red mark where the value to set lies; small enough to stand
// beside the scene's dialog.
inline bool WriteTeacherScreenshot(const std::string& path)
{
    return WritePicture(path, 240, 90, [](int x, int y) -> DWORD {
        return 0xFF000000 | (y < 20 ? 0x505050 : x > 20 && x < 220 && y > 40 && y < 70 ? 0xE02020 : 0xDCE4EE);
    });
}
