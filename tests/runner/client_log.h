// The client's log as the runner tests read it: its size now, and what was
// written to it from a position on.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "log_file.h"

inline std::streamoff ClientLogSize()
{
    std::ifstream in(g_LogFile.Path().GetString(), std::ios::binary | std::ios::ate);
    return in ? (std::streamoff)in.tellg() : 0;
}

inline std::string ClientLogSince(std::streamoff from = 0)
{
    std::ifstream in(g_LogFile.Path().GetString(), std::ios::binary);
    in.seekg(from);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
