#include "session_params.h"

#include <windows.h>

#include <string.h>

#include "msc.h"

namespace {

std::string Trim(const std::string& s)
{
    size_t begin = s.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return std::string();
    size_t end = s.find_last_not_of(" \t\r\n");
    return s.substr(begin, end - begin + 1);
}

// A whole decimal number within [low, high], and nothing else.
bool ReadNumber(const std::string& text, int low, int high, int* value)
{
    if (text.empty() || text.size() > 9) return false;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    if (n < low || n > high) return false;
    *value = n;
    return true;
}

bool ReadCodePage(const std::string& name, unsigned* codePage)
{
    if (_stricmp(name.c_str(), "gb2312") == 0 || _stricmp(name.c_str(), "gbk") == 0) {
        *codePage = 936;  // the SDK's "gb2312" has always meant GBK text
        return true;
    }
    if (_stricmp(name.c_str(), "utf8") == 0 || _stricmp(name.c_str(), "utf-8") == 0) {
        *codePage = CP_UTF8;
        return true;
    }
    return false;
}

bool IsSecretKey(const std::string& key)
{
    return _stricmp(key.c_str(), "pwd") == 0 || _stricmp(key.c_str(), "password") == 0;
}

}  // namespace

bool ParseParamPairs(const char* text, ParamPairs* pairs)
{
    pairs->clear();
    std::string all = text;
    size_t start = 0;
    while (start <= all.size()) {
        size_t comma = all.find(',', start);
        if (comma == std::string::npos) comma = all.size();
        std::string item = Trim(all.substr(start, comma - start));
        start = comma + 1;
        if (item.empty()) continue;  // "a = 1, , b = 2" and a trailing comma are harmless
        size_t eq = item.find('=');
        if (eq == std::string::npos) return false;
        std::string key = Trim(item.substr(0, eq));
        if (key.empty()) return false;
        (*pairs)[key] = Trim(item.substr(eq + 1));
    }
    return true;
}

int ParseSessionParams(const char* text, SessionParams* params)
{
    ParamPairs pairs;
    if (!ParseParamPairs(text, &pairs)) return MSC_ERROR_BAD_PARAMETERS;
    SessionParams p;
    for (const auto& pair : pairs) {
        const std::string& key = pair.first;
        const std::string& value = pair.second;
        bool ok = true;
        int number = 0;
        if (key == "voice_name") {
            ok = !value.empty();
            p.voiceName = value;
        } else if (key == "text_encoding") {
            ok = ReadCodePage(value, &p.codePage);
        } else if (key == "sample_rate") {
            ok = ReadNumber(value, 16000, 16000, &number);
        } else if (key == "speed") {
            ok = ReadNumber(value, 0, 100, &p.speed);
        } else if (key == "volume") {
            ok = ReadNumber(value, 0, 100, &p.volume);
        } else if (key == "pitch") {
            ok = ReadNumber(value, 0, 100, &p.pitch);
        } else if (key == "rdn") {
            ok = ReadNumber(value, 0, 3, &number);  // how digits are read; the voice reads them as numbers
        }
        if (!ok) return MSC_ERROR_BAD_PARAMETERS;
    }
    *params = p;
    return MSC_OK;
}

std::string MaskSecretParams(const char* text)
{
    std::string all = text, out;
    size_t start = 0;
    while (start <= all.size()) {
        size_t comma = all.find(',', start);
        if (comma == std::string::npos) comma = all.size();
        std::string item = all.substr(start, comma - start);
        size_t eq = item.find('=');
        if (eq != std::string::npos && IsSecretKey(Trim(item.substr(0, eq)))) item = item.substr(0, eq + 1) + " ***";
        out += item;
        if (comma < all.size()) out += ',';
        start = comma + 1;
    }
    return out;
}
