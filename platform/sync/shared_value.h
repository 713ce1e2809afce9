// SharedValue<T>: a value that several threads read and write. A read copies
// the value out and a write copies it in, both under one process-wide lock, so
// no thread ever holds a pointer into text that another thread is replacing.
//
//     g_DataDir = folder;                 // Set
//     CString dir = g_DataDir;            // Get: a copy
//     g_DocumentList.Update([&](CFileInfoArray& docs) { docs.Add(doc); });
//
// Update runs its function under the lock, for a change that must read and
// write in one step; the function must not wait for anything.
#pragma once

#include <type_traits>
#include <utility>

#include "lock.h"

// The one lock behind every SharedValue (a critical section: a thread that
// holds it may take it again, so an Update may Get).
inline CLockCS& SharedStateLock()
{
    static CLockCS lock;
    return lock;
}

template <class T>
class SharedValue {
public:
    SharedValue() = default;
    template <class... Args>
    explicit SharedValue(Args&&... args) : value_(std::forward<Args>(args)...) {}
    SharedValue(const SharedValue&) = delete;
    SharedValue& operator=(const SharedValue&) = delete;

    T Get() const
    {
        CAutoLock hold(SharedStateLock());
        return value_;
    }
    void Set(const T& value)
    {
        CAutoLock hold(SharedStateLock());
        value_ = value;
    }
    operator T() const { return Get(); }
    SharedValue& operator=(const T& value)
    {
        Set(value);
        return *this;
    }

    template <class F>
    auto Update(F f) -> decltype(f(std::declval<T&>()))
    {
        CAutoLock hold(SharedStateLock());
        return f(value_);
    }
    template <class F>
    auto Read(F f) const -> decltype(f(std::declval<const T&>()))
    {
        CAutoLock hold(SharedStateLock());
        return f(value_);
    }

private:
    T value_{};
};
