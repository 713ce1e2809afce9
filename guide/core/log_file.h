// The guide client's log: one text file that every thread appends records to.
#pragma once

#include "cstring.h"
#include "lock.h"

class CLogFile {
public:
    CLogFile() : m_Path("C:\\vesk_log.txt") {}
    // Tests and tools name another file; the product always uses the default.
    explicit CLogFile(const char* path) : m_Path(path) {}

    // Formats with the logger's own small formatter ("%c", "%d", "%s"; any
    // other character after '%' stands for itself and takes no argument) and
    // appends "[%Y-%m-%d %H:%M:%S]" + text + "\n\r" under the lock. A file
    // that cannot be opened is skipped silently: logging never fails a caller.
    void Log(const char* format, ...);

    // The formatter alone, for callers that want the text.
    static CString FormatMessageText(const char* format, va_list args);

    const CString& Path() const { return m_Path; }

private:
    CString m_Path;
    CLockCS m_Lock;
};

extern CLogFile g_LogFile;
