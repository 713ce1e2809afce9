// The runner's globals pointed at a lesson script "lesson.ini" in a folder,
// with the guide's data and program folders there too, as the screen scenes
// of the runner's tests run a step: no lesson name, no novice mode, no pause
// or redo asked, and no voice (no voice packs here: prompts are passed over).
#pragma once

#include <string>

#include "globals.h"

inline void PointLessonAt(const std::string& folder)
{
    g_CourseIniPath = (folder + "\\lesson.ini").c_str();
    g_CourseIniSection = "vesk";
    g_DataDir = folder.c_str();
    g_AppDir = folder.c_str();
    g_CurrentLessonName = "";
    g_NewbieMode = 0;
    g_PauseRequest = 0;
    g_RedoStepRequest = 0;
    g_VoiceOn = 0;
}
