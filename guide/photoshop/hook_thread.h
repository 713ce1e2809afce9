// A low-level hook (mouse or keyboard) on a thread of its own that pumps the
// messages carrying its calls and nothing else: the system holds the
// learner's input while a low-level hook has not answered, so the hook never
// shares a thread that may be busy for seconds (the UI thread painting and
// moving the overlays, a watcher searching the screen for pictures). The
// hook procedure runs on that thread: what it touches must be safe from it
// (atomic flags, text behind a lock, posts to windows' own threads).
#pragma once

#include <windows.h>

#include <atomic>

#include "lock.h"

class HookThread {
public:
    // name starts the log lines ("the mouse hook could not be installed").
    explicit HookThread(const char* name) : name_(name) {}
    HookThread(const HookThread&) = delete;
    HookThread& operator=(const HookThread&) = delete;

    // Starts the thread and installs the hook (WH_MOUSE_LL, WH_KEYBOARD_LL)
    // on it, once (again after Remove); beforeStart runs first when a thread
    // is started. true when a hook is installed afterwards.
    bool Install(int idHook, HOOKPROC proc, void (*beforeStart)() = nullptr);
    // Removes the hook and ends its thread, waiting a few seconds at most;
    // true when none remains. Call before the object goes.
    bool Remove();
    // The installed hook, for CallNextHookEx; null when there is none.
    HHOOK Hook() const { return hook_; }

private:
    bool EndThread();  // lock_ held

    const char* name_;
    std::atomic<HHOOK> hook_{nullptr};
    CLockCS lock_;  // guards thread_ and threadId_
    HANDLE thread_ = nullptr;
    DWORD threadId_ = 0;
};
