// A voice device for the players that records the prompt texts it is asked
// to open: every prompt file exists and lasts 30 ms.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "voice_playback.h"

class SpokenPromptRecorder : public VoiceDevice {
public:
    void Command(const char* command) override
    {
        const std::string c = command;
        if (c.rfind("open ", 0) != 0) return;
        const size_t end = c.rfind(".wav\"");
        const size_t start = c.rfind("//", end);
        if (end == std::string::npos || start == std::string::npos) return;
        std::lock_guard<std::mutex> hold(lock_);
        spoken_.push_back(c.substr(start + 2, end - start - 2));
    }
    int LengthMs(const char*) override { return 30; }
    bool FileExists(const char*) override { return true; }
    std::vector<std::string> Spoken()
    {
        std::lock_guard<std::mutex> hold(lock_);
        return spoken_;
    }
    // The texts joined by the separator.
    std::string Line(const char* separator = "|")
    {
        std::string line;
        for (const std::string& s : Spoken()) line += (line.empty() ? "" : separator) + s;
        return line;
    }
    // The texts since the last call, joined by the separator.
    std::string Take(const char* separator = ",")
    {
        const std::string line = Line(separator);
        Clear();
        return line;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> hold(lock_);
        spoken_.clear();
    }

private:
    std::mutex lock_;
    std::vector<std::string> spoken_;
};
