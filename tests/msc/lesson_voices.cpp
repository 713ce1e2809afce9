#include "lesson_voices.h"

#include <windows.h>

#include "speech_cycle.h"

int SpeakLessonVoices(const std::string& courseFolder)
{
    const std::string script = courseFolder + "\\findpic\\real_designs.ini";
    char folder[100] = {};
    GetPrivateProfileStringA("vesk", "vesk0_0", "", folder, sizeof folder, script.c_str());
    std::string voices = courseFolder;
    for (const std::string& level : {std::string("voice"), std::string("小白模式"), std::string(folder)})
        CreateDirectoryA((voices += "\\" + level).c_str(), nullptr);
    const int steps = GetPrivateProfileIntA("vesk", "veskNUM", 0, script.c_str());
    int spoken = 0;
    for (int n = 1; n <= steps; ++n) {
        const std::string key = "_vesk" + std::to_string(n) + "中";
        char tip[1024] = {};
        GetPrivateProfileStringA("vesk", key.c_str(), "", tip, sizeof tip, script.c_str());
        // The tip's text follows its seventh '*'.
        std::string text = tip;
        for (int field = 0; field < 7 && !text.empty(); ++field) {
            const size_t star = text.find('*');
            text = star == std::string::npos ? "" : text.substr(star + 1);
        }
        if (text.empty()) continue;
        const SpokenAudio audio = Speak(text);
        if (audio.error != MSC_OK || audio.samples.empty() || !WriteWav(voices + "\\" + key + ".wav", audio.samples))
            return -1;
        ++spoken;
    }
    return spoken;
}
