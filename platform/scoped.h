// Small owners for Win32 handles, so no path can leak one.
#pragma once

#include <windows.h>
#include <objbase.h>

class AutoCloseHandle {
public:
    explicit AutoCloseHandle(HANDLE h = nullptr) : h_(h) {}
    ~AutoCloseHandle() { Reset(); }
    AutoCloseHandle(const AutoCloseHandle&) = delete;
    AutoCloseHandle& operator=(const AutoCloseHandle&) = delete;
    void Reset(HANDLE h = nullptr) { if (Valid()) CloseHandle(h_); h_ = h; }
    bool Valid() const { return h_ && h_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return h_; }
    operator HANDLE() const { return h_; }

private:
    HANDLE h_;
};

class ScopedFindFile {
public:
    explicit ScopedFindFile(HANDLE h) : h_(h) {}
    ~ScopedFindFile() { if (h_ != INVALID_HANDLE_VALUE) FindClose(h_); }
    ScopedFindFile(const ScopedFindFile&) = delete;
    ScopedFindFile& operator=(const ScopedFindFile&) = delete;
    bool Valid() const { return h_ != INVALID_HANDLE_VALUE; }
    operator HANDLE() const { return h_; }

private:
    HANDLE h_;
};

class ScopedRegKey {
public:
    ScopedRegKey() = default;
    ~ScopedRegKey() { if (k_) RegCloseKey(k_); }
    ScopedRegKey(const ScopedRegKey&) = delete;
    ScopedRegKey& operator=(const ScopedRegKey&) = delete;
    HKEY* Out() { return &k_; }
    operator HKEY() const { return k_; }

private:
    HKEY k_ = nullptr;
};

class ScopedGetDC {
public:
    explicit ScopedGetDC(HWND wnd) : wnd_(wnd), dc_(GetDC(wnd)) {}
    ~ScopedGetDC() { if (dc_) ReleaseDC(wnd_, dc_); }
    ScopedGetDC(const ScopedGetDC&) = delete;
    ScopedGetDC& operator=(const ScopedGetDC&) = delete;
    operator HDC() const { return dc_; }

private:
    HWND wnd_;
    HDC dc_;
};

class ScopedCreateDC {
public:
    explicit ScopedCreateDC(HDC dc) : dc_(dc) {}
    ~ScopedCreateDC() { if (dc_) DeleteDC(dc_); }
    ScopedCreateDC(const ScopedCreateDC&) = delete;
    ScopedCreateDC& operator=(const ScopedCreateDC&) = delete;
    operator HDC() const { return dc_; }

private:
    HDC dc_;
};

class ScopedGdiObject {
public:
    explicit ScopedGdiObject(HGDIOBJ obj) : obj_(obj) {}
    ~ScopedGdiObject() { if (obj_) DeleteObject(obj_); }
    ScopedGdiObject(const ScopedGdiObject&) = delete;
    ScopedGdiObject& operator=(const ScopedGdiObject&) = delete;
    HGDIOBJ Get() const { return obj_; }

private:
    HGDIOBJ obj_;
};

class ScopedSelectObject {
public:
    ScopedSelectObject(HDC dc, HGDIOBJ obj) : dc_(dc), old_(SelectObject(dc, obj)) {}
    ~ScopedSelectObject() { if (old_ && old_ != HGDI_ERROR) SelectObject(dc_, old_); }
    ScopedSelectObject(const ScopedSelectObject&) = delete;
    ScopedSelectObject& operator=(const ScopedSelectObject&) = delete;

private:
    HDC dc_;
    HGDIOBJ old_;
};

// COM for the current thread, released when the scope ends if it was started here.
class ScopedCom {
public:
    explicit ScopedCom(DWORD model = COINIT_APARTMENTTHREADED) : hr_(CoInitializeEx(nullptr, model)) {}
    ~ScopedCom() { if (SUCCEEDED(hr_)) CoUninitialize(); }
    ScopedCom(const ScopedCom&) = delete;
    ScopedCom& operator=(const ScopedCom&) = delete;
    bool Ok() const { return SUCCEEDED(hr_) || hr_ == RPC_E_CHANGED_MODE; }

private:
    HRESULT hr_;
};

template <class T>
class ScopedComPtr {
public:
    ScopedComPtr() = default;
    ~ScopedComPtr() { Reset(); }
    ScopedComPtr(const ScopedComPtr&) = delete;
    ScopedComPtr& operator=(const ScopedComPtr&) = delete;
    void Reset() { if (p_) p_->Release(); p_ = nullptr; }
    T** Out() { Reset(); return &p_; }
    T* Get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};

class ScopedLibrary {
public:
    explicit ScopedLibrary(HMODULE m) : m_(m) {}
    ~ScopedLibrary() { if (m_) FreeLibrary(m_); }
    ScopedLibrary(const ScopedLibrary&) = delete;
    ScopedLibrary& operator=(const ScopedLibrary&) = delete;
    operator HMODULE() const { return m_; }

private:
    HMODULE m_;
};
