// CLockBase and CLockCS: a lock with virtual Lock and Unlock, and its
// critical-section form. CAutoLock holds one for a scope.
#pragma once

#include <windows.h>

class CLockBase {
public:
    virtual ~CLockBase() = default;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
};

class CLockCS : public CLockBase {
public:
    CLockCS() { InitializeCriticalSection(&cs_); }
    ~CLockCS() override { DeleteCriticalSection(&cs_); }
    CLockCS(const CLockCS&) = delete;
    CLockCS& operator=(const CLockCS&) = delete;
    void Lock() override { EnterCriticalSection(&cs_); }
    void Unlock() override { LeaveCriticalSection(&cs_); }

private:
    CRITICAL_SECTION cs_;
};

class CAutoLock {
public:
    explicit CAutoLock(CLockBase& lock) : lock_(lock) { lock_.Lock(); }
    ~CAutoLock() { lock_.Unlock(); }
    CAutoLock(const CAutoLock&) = delete;
    CAutoLock& operator=(const CAutoLock&) = delete;

private:
    CLockBase& lock_;
};
