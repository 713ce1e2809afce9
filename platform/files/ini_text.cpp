/*
 * Keeps an INI text as a list of lines and finds sections and keys by scanning them, so lines it
 * does not understand survive a change. Get and Set both ask FindSection for the range of lines to
 * search. UpdateIniFile wraps reading, changing and replacing a file in one lock.
 */
#include "files/ini_text.h"

#include <windows.h>

#include <mutex>

#include "files/whole_file.h"

namespace {

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    // A text of blanks alone has no first character to cut from and becomes empty.
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool SameName(const std::string& a, const std::string& b) { return lstrcmpiA(a.c_str(), b.c_str()) == 0; }

// The section's name when the line is a section header.
bool SectionHeader(const std::string& line, std::string& name)
{
    const std::string text = Trimmed(line);
    if (text.empty() || text[0] != '[') return false;
    const size_t close = text.find(']');
    // For "[ main ]" close is 7, so six characters, " main ", are taken and trimmed to "main".
    // Without a closing bracket the rest of the line is the name.
    name = Trimmed(text.substr(1, close == std::string::npos ? std::string::npos : close - 1));
    return true;
}

bool KeyLine(const std::string& line, std::string& key, std::string& value)
{
    // The first '=' divides the line, so "a=b=c" is key "a" with value "b=c".
    const size_t equals = line.find('=');
    if (equals == std::string::npos) return false;
    key = Trimmed(line.substr(0, equals));
    value = Trimmed(line.substr(equals + 1));
    return true;
}

}  // namespace

IniText::IniText(const std::string& text)
{
    size_t start = 0;
    // A line break at the very end adds no empty line, because start then equals the size. Lines
    // may end in LF or CR LF.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines_.push_back(line);
        start = end + 1;
    }
}

bool IniText::FindSection(const std::string& section, size_t& begin, size_t& end) const
{
    std::string name;
    for (size_t i = 0; i < lines_.size(); ++i) {
        // The first section of that name wins; a later one with the same name is not searched.
        if (!SectionHeader(lines_[i], name) || !SameName(name, section)) continue;
        begin = i + 1;
        end = begin;
        while (end < lines_.size() && !SectionHeader(lines_[end], name)) ++end;
        return true;
    }
    return false;
}

bool IniText::Get(const std::string& section, const std::string& key, std::string& value) const
{
    size_t begin = 0, end = 0;
    if (!FindSection(section, begin, end)) return false;
    std::string name, found;
    for (size_t i = begin; i < end; ++i) {
        // The first matching key wins, and value stays untouched when none matches.
        if (!KeyLine(lines_[i], name, found) || !SameName(name, key)) continue;
        value = found;
        return true;
    }
    return false;
}

void IniText::Set(const std::string& section, const std::string& key, const std::string& value)
{
    const std::string line = key + "=" + value;
    size_t begin = 0, end = 0;
    if (!FindSection(section, begin, end)) {
        lines_.push_back("[" + section + "]");
        lines_.push_back(line);
        return;
    }
    std::string name, old;
    // Starts right below the header, where the first key of an empty section goes.
    size_t after = begin;
    for (size_t i = begin; i < end; ++i) {
        if (!KeyLine(lines_[i], name, old)) continue;
        if (SameName(name, key)) {
            // The whole line is replaced, so the key takes the caller's spelling and blanks around
            // '=' disappear.
            lines_[i] = line;
            return;
        }
        // Moves past each key line only, so a new key lands before the blank lines or remarks that
        // end the section.
        after = i + 1;
    }
    lines_.insert(lines_.begin() + after, line);
}

std::string IniText::Text() const
{
    std::string text;
    // Every line gets CR LF, the last one too, even if the text came with bare LF.
    for (const std::string& line : lines_) text += line + "\r\n";
    return text;
}

bool UpdateIniFile(const char* path, const std::function<void(IniText&)>& change)
{
    // One mutex serves all paths. It is not recursive, so change must not call UpdateIniFile
    // itself.
    static std::mutex updating;
    std::lock_guard<std::mutex> hold(updating);
    std::string bytes;
    ReadWholeFile(path, bytes);  // a missing file is an empty one
    IniText ini(bytes);
    change(ini);
    return ReplaceWholeFile(path, ini.Text());
}
