// The current user's own registration of the product's URL protocol
// (HKCU\Software\Classes\zidado), which any program of the user can write and
// which Windows shows under HKEY_CLASSES_ROOT in place of the machine's, for
// as long as the object lives. Wine 8 does not merge the user's classes into
// HKEY_CLASSES_ROOT, so the command is also put there, as Windows would show
// it, and the machine's value is put back at the end.
#pragma once

#include <windows.h>

#include <string>

class PerUserProtocol {
public:
    // command: the value of "zidado\shell\open\command".
    explicit PerUserProtocol(const std::string& command)
    {
        HKEY key = nullptr;
        if (RegCreateKeyExA(HKEY_CLASSES_ROOT, kCommandKey, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key,
                            nullptr) == ERROR_SUCCESS) {
            char old[1024] = {};
            DWORD size = sizeof old - 1;
            hadMachineValue_ = RegQueryValueExA(key, nullptr, nullptr, nullptr, (BYTE*)old, &size) == ERROR_SUCCESS;
            machineValue_ = old;
            Set(key, command);
            RegCloseKey(key);
        }
        written_ = RegCreateKeyExA(HKEY_CURRENT_USER, (std::string("Software\\Classes\\") + kCommandKey).c_str(), 0,
                                   nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) == ERROR_SUCCESS &&
                   Set(key, command);
        if (key) RegCloseKey(key);
    }
    ~PerUserProtocol()
    {
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Classes\\zidado");
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_CLASSES_ROOT, kCommandKey, 0, KEY_WRITE, &key) != ERROR_SUCCESS) return;
        if (hadMachineValue_) Set(key, machineValue_);
        else RegDeleteValueA(key, nullptr);
        RegCloseKey(key);
    }
    PerUserProtocol(const PerUserProtocol&) = delete;
    PerUserProtocol& operator=(const PerUserProtocol&) = delete;
    bool Written() const { return written_; }

private:
    static constexpr const char* kCommandKey = "zidado\\shell\\open\\command";

    static bool Set(HKEY key, const std::string& value)
    {
        return RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                              static_cast<DWORD>(value.size() + 1)) == ERROR_SUCCESS;
    }

    bool written_ = false;
    bool hadMachineValue_ = false;
    std::string machineValue_;
};
