// A fresh, empty working folder for the length of a test: the writers' records
// are relative to the current folder.
#pragma once

#include <string>

class WorkFolder {
public:
    WorkFolder();
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const std::string& Path() const { return path_; }
    // The whole file as bytes ("" when missing).
    std::string Read(const char* name) const;

private:
    std::string path_;
    std::string previous_;
};

// Writes the whole file (bytes as given), replacing what it held.
void WriteFileText(const char* path, const std::string& text);
