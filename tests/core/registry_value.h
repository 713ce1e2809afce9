// Sets a registry value of the Wine prefix for one test and puts back what
// was there (or removes it) afterwards.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class RegistryValue {
public:
    RegistryValue(HKEY root, const char* path, const char* name);
    ~RegistryValue();
    RegistryValue(const RegistryValue&) = delete;
    RegistryValue& operator=(const RegistryValue&) = delete;

    bool SetDword(DWORD value);
    bool SetText(const char* value);
    bool SetBinary(const void* data, DWORD size, DWORD type);
    void Remove();

private:
    HKEY root_;
    std::string path_, name_;
    bool keyExisted_ = false, valueExisted_ = false;
    DWORD type_ = 0;
    std::vector<BYTE> data_;
};
