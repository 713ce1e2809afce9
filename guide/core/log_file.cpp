#include "log_file.h"

#include <stdio.h>
#include <time.h>

CLogFile g_LogFile;

CString CLogFile::FormatMessageText(const char* format, va_list args)
{
    CString text;
    if (!format) return text;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') { text += *p; continue; }
        char letter = *++p;
        if (letter == '\0') break;  // a lone '%' at the end writes nothing
        switch (letter) {
        case 'd': text.AppendFormat("%d", va_arg(args, int)); break;
        case 's': { const char* s = va_arg(args, const char*); text += s ? s : "(null)"; break; }
        case 'c': text += (char)(va_arg(args, int) & 0xFF); break;
        default: text += letter; break;
        }
    }
    return text;
}

void CLogFile::Log(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    CString text = FormatMessageText(format, args);
    va_end(args);

    CAutoLock hold(m_Lock);
    FILE* f = fopen(m_Path, "a");  // text mode, created when absent, never truncated
    if (!f) return;
    char stamp[32];
    time_t now = time(nullptr);
    strftime(stamp, sizeof stamp, "[%Y-%m-%d %H:%M:%S]", localtime(&now));
    fputs(stamp, f);
    fwrite(text.GetString(), 1, text.GetLength(), f);
    fputs("\n\r", f);
    fclose(f);
}
