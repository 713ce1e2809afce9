#include "speech_settings.h"

#include <windows.h>

#include "files/module_folder.h"
#include "files/path_join.h"

namespace {

HMODULE g_engineModule = nullptr;

std::string ReadValue(const std::string& file, const char* section, const char* key)
{
    char value[1024] = {};
    GetPrivateProfileStringA(section, key, "", value, sizeof value, file.c_str());
    return value;
}

}  // namespace

void SetEngineModule(void* module) { g_engineModule = static_cast<HMODULE>(module); }

std::string BesideEngine(const char* name)
{
    return JoinPath(ModuleFolder(g_engineModule).c_str(), name);
}

bool ReadSpeechSettings(SpeechSettings* settings)
{
    return ReadSpeechSettingsFrom(BesideEngine("speech.ini"), settings);
}

bool ReadSpeechSettingsFrom(const std::string& file, SpeechSettings* settings)
{
    if (GetFileAttributesA(file.c_str()) == INVALID_FILE_ATTRIBUTES) return false;
    settings->user = ReadValue(file, "Login", "User");
    settings->password = ReadValue(file, "Login", "Password");
    settings->appId = ReadValue(file, "Login", "AppId");
    settings->callLog = ReadValue(file, "Log", "CallLog");
    return !settings->user.empty() && !settings->password.empty() && !settings->appId.empty();
}

bool SameSecret(const std::string& a, const std::string& b)
{
    if (a.size() != b.size() || b.empty()) return false;
    unsigned char diff = 0;
    for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}
