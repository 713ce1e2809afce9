// An INI file's text, changed in memory and written back whole. For a file
// of which one change sets several keys: the private-profile functions
// rewrite the whole file at every key, so a kill between two of them (or
// during one) left half a change or a file cut short.
#pragma once

#include <functional>
#include <string>
#include <vector>

class IniText {
public:
    explicit IniText(const std::string& text = std::string());

    // The key's value as GetPrivateProfileString gives it (blanks around it
    // trimmed); false when the section or the key is missing. Section and
    // key names are compared without regard to case, as Windows does.
    bool Get(const std::string& section, const std::string& key, std::string& value) const;
    // Sets the key in place, or adds it after the section's last key (the
    // section at the end of the file when it is missing). Every other line
    // stays as it was.
    void Set(const std::string& section, const std::string& key, const std::string& value);
    // The lines joined with CR LF, as the private-profile functions write them.
    std::string Text() const;

private:
    // [begin, end) of the section's lines after its header; false when missing.
    bool FindSection(const std::string& section, size_t& begin, size_t& end) const;

    std::vector<std::string> lines_;
};

// Reads the file (an empty text when it is missing), lets change alter the
// text and writes it back whole through ReplaceWholeFile: a kill leaves the
// old file or the new one. The updates of this process are taken one at a
// time, so none undoes another. false when the file could not be written.
bool UpdateIniFile(const char* path, const std::function<void(IniText&)>& change);
