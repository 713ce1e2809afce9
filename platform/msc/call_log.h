// The optional call log: one line per entry point call, appended to the file the
// setting names. The login password never reaches it.
#pragma once

#include <string>

// Sets the log file; an empty name turns the log off.
void SetCallLogFile(const std::string& file);

// Appends one line (printf-style) with the time in front.
void LogCall(const char* format, ...);
