#include "registry_value.h"

#include <string.h>

#include "scoped.h"

RegistryValue::RegistryValue(HKEY root, const char* path, const char* name)
    : root_(root), path_(path), name_(name ? name : "")
{
    ScopedRegKey key;
    if (RegOpenKeyExA(root_, path_.c_str(), 0, KEY_READ, key.Out()) != ERROR_SUCCESS) return;
    keyExisted_ = true;
    DWORD size = 0;
    const char* n = name ? name_.c_str() : nullptr;
    if (RegQueryValueExA(key, n, nullptr, &type_, nullptr, &size) != ERROR_SUCCESS) return;
    data_.resize(size);
    if (RegQueryValueExA(key, n, nullptr, &type_, data_.data(), &size) == ERROR_SUCCESS) valueExisted_ = true;
}

RegistryValue::~RegistryValue()
{
    if (valueExisted_)
        SetBinary(data_.data(), (DWORD)data_.size(), type_);
    else
        Remove();
    if (!keyExisted_) RegDeleteKeyA(root_, path_.c_str());
}

bool RegistryValue::SetBinary(const void* data, DWORD size, DWORD type)
{
    ScopedRegKey key;
    if (RegCreateKeyExA(root_, path_.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, key.Out(), nullptr) != ERROR_SUCCESS)
        return false;
    return RegSetValueExA(key, name_.empty() ? nullptr : name_.c_str(), 0, type, (const BYTE*)data, size) == ERROR_SUCCESS;
}

bool RegistryValue::SetDword(DWORD value)
{
    return SetBinary(&value, sizeof value, REG_DWORD);
}

bool RegistryValue::SetText(const char* value)
{
    return SetBinary(value, (DWORD)strlen(value) + 1, REG_SZ);
}

void RegistryValue::Remove()
{
    ScopedRegKey key;
    if (RegOpenKeyExA(root_, path_.c_str(), 0, KEY_WRITE, key.Out()) != ERROR_SUCCESS) return;
    RegDeleteValueA(key, name_.empty() ? nullptr : name_.c_str());
}
