#include "launch_request.h"

#include <windows.h>

#include <string.h>

#include <string>

#include "text/code_page.h"

namespace {

const int kMaxIdLength = 32;
const int kMaxCourseLength = 200;

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Percent-decodes a query value ('+' is a blank) from UTF-8 into the ANSI
// code page; false for a broken escape.
bool DecodeValue(const std::string& raw, CString& value)
{
    std::string bytes;
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '+') {
            bytes += ' ';
        } else if (raw[i] == '%') {
            if (i + 2 >= raw.size()) return false;
            int high = HexValue(raw[i + 1]), low = HexValue(raw[i + 2]);
            if (high < 0 || low < 0) return false;
            bytes += (char)(high * 16 + low);
            i += 2;
        } else {
            bytes += raw[i];
        }
    }
    value = Utf8ToAnsi(bytes.data(), (int)bytes.size()).c_str();
    return true;
}

bool IsIdText(const CString& text)
{
    if (text.IsEmpty() || text.GetLength() > kMaxIdLength) return false;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text[i];
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                             c == '_';
        if (!allowed) return false;
    }
    return true;
}

bool HasControlOrQuote(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i)
        if ((unsigned char)text[i] < 0x20 || text[i] == '"') return true;
    return false;
}

bool EndsWith(const CString& text, const char* suffix)
{
    const int length = (int)strlen(suffix);
    return text.GetLength() > length && text.Right(length) == suffix;
}

}  // namespace

bool ParseProtocolUrl(const char* url, LaunchRequest& request)
{
    const std::string text = url ? url : "";
    if (_strnicmp(text.c_str(), "zidado:", 7) != 0) return false;
    const size_t query = text.find('?');
    if (query == std::string::npos) return false;
    LaunchRequest parsed;
    size_t start = query + 1;
    while (start <= text.size()) {
        size_t end = text.find('&', start);
        if (end == std::string::npos) end = text.size();
        const std::string pair = text.substr(start, end - start);
        const size_t equals = pair.find('=');
        if (equals != std::string::npos) {
            const std::string key = pair.substr(0, equals);
            CString value;
            if (!DecodeValue(pair.substr(equals + 1), value)) return false;
            if (key == "type") parsed.type = value;
            else if (key == "uid") parsed.uid = value;
            else if (key == "course") parsed.course = value;
        }
        start = end + 1;
    }
    if (!CheckLaunchRequest(parsed)) return false;
    request = parsed;
    return true;
}

bool CheckLaunchRequest(const LaunchRequest& request)
{
    const CString& course = request.course;
    return IsIdText(request.type) && IsIdText(request.uid) && !course.IsEmpty() &&
           course.GetLength() <= kMaxCourseLength && !HasControlOrQuote(course) && course.Find('#') < 0;
}

bool IsNoviceArgument(const CString& argument)
{
    if (argument.GetLength() > kMaxCourseLength * 2 || HasControlOrQuote(argument)) return false;
    return EndsWith(argument, "#Noob") || EndsWith(argument, "#NoobBack");
}
