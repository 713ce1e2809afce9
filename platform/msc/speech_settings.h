// The engine's setting, speech.ini beside msc.dll, read by the engine and by
// the guide client, which logs in with its values:
//   [Login]  User=, Password=, AppId=   the account a login must present
//   [Log]    CallLog=<file>             optional: one line per call, password masked
#pragma once

#include <string>

struct SpeechSettings {
    std::string user, password, appId;
    std::string callLog;
};

// Remembers the library's own module (from DllMain), whose folder holds the
// setting and the voice data.
void SetEngineModule(void* module);
// A file or folder beside msc.dll.
std::string BesideEngine(const char* name);

// Reads speech.ini. False when the file or one of the login values is missing.
bool ReadSpeechSettings(SpeechSettings* settings);
// The same from a named file (the guide client reads the one beside msc.dll).
bool ReadSpeechSettingsFrom(const std::string& file, SpeechSettings* settings);

// Compares two secrets without stopping at the first difference.
bool SameSecret(const std::string& a, const std::string& b);
