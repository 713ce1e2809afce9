#include "hook_thread.h"

#include <memory>

#include "log_file.h"

namespace {

const DWORD kHookThreadMs = 5000;  // the thread installs or removes the hook well within this

// What the thread is to install, and its word on whether the hook went in;
// shared, since a caller that gave up waiting leaves it to the thread.
struct HookStart {
    int idHook = 0;
    HOOKPROC proc = nullptr;
    std::atomic<HHOOK>* hook = nullptr;  // the HookThread's, which outlives its thread
    HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    std::atomic<bool> installed{false};
    ~HookStart() { CloseHandle(ready); }
};

DWORD WINAPI RunHookThread(LPVOID param)
{
    std::unique_ptr<std::shared_ptr<HookStart>> owned(static_cast<std::shared_ptr<HookStart>*>(param));
    std::shared_ptr<HookStart> start = *owned;
    MSG msg;
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);  // the queue that the stop's WM_QUIT goes to
    HHOOK hook = SetWindowsHookExA(start->idHook, start->proc, GetModuleHandleA(nullptr), 0);
    *start->hook = hook;
    start->installed = hook != nullptr;
    SetEvent(start->ready);
    if (!hook) return 1;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
    UnhookWindowsHookEx(hook);
    *start->hook = nullptr;
    return 0;
}

}  // namespace

bool HookThread::Install(int idHook, HOOKPROC proc, void (*beforeStart)())
{
    CAutoLock hold(lock_);
    if (thread_) return hook_ != nullptr;
    if (beforeStart) beforeStart();
    auto start = std::make_shared<HookStart>();
    start->idHook = idHook;
    start->proc = proc;
    start->hook = &hook_;
    auto* param = new std::shared_ptr<HookStart>(start);
    thread_ = CreateThread(nullptr, 0, RunHookThread, param, 0, &threadId_);
    if (!thread_) {
        delete param;
        g_LogFile.Log("%s's thread could not be started", name_);
        return false;
    }
    if (WaitForSingleObject(start->ready, kHookThreadMs) == WAIT_OBJECT_0 && start->installed) return true;
    g_LogFile.Log("%s could not be installed", name_);
    EndThread();
    return false;
}

bool HookThread::Remove()
{
    CAutoLock hold(lock_);
    return !thread_ || EndThread();
}

bool HookThread::EndThread()
{
    PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
    if (WaitForSingleObject(thread_, kHookThreadMs) != WAIT_OBJECT_0) {
        g_LogFile.Log("%s's thread did not end", name_);
        return false;
    }
    CloseHandle(thread_);
    thread_ = nullptr;
    threadId_ = 0;
    return true;
}
