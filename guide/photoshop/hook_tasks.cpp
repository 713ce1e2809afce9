#include "hook_tasks.h"

#include <windows.h>

#include <deque>

#include "lock.h"

namespace {

// One worker for the life of the process: it may sit in a call to a hung
// window, so nothing ever waits for it to end.
class HookTaskWorker {
public:
    HookTaskWorker() : ready_(CreateEventA(nullptr, FALSE, FALSE, nullptr))
    {
        HANDLE thread = CreateThread(nullptr, 0, Loop, this, 0, nullptr);
        if (thread) CloseHandle(thread);
    }
    void Post(std::function<void()> task)
    {
        {
            CAutoLock hold(lock_);
            tasks_.push_back(std::move(task));
        }
        SetEvent(ready_);
    }

private:
    static DWORD WINAPI Loop(void* p)
    {
        HookTaskWorker* self = static_cast<HookTaskWorker*>(p);
        for (;;) {
            WaitForSingleObject(self->ready_, INFINITE);
            for (;;) {
                std::function<void()> task;
                {
                    CAutoLock hold(self->lock_);
                    if (self->tasks_.empty()) break;
                    task = std::move(self->tasks_.front());
                    self->tasks_.pop_front();
                }
                task();
            }
        }
    }

    HANDLE ready_;
    CLockCS lock_;
    std::deque<std::function<void()>> tasks_;
};

}  // namespace

void PostHookTask(std::function<void()> task)
{
    static HookTaskWorker* worker = new HookTaskWorker;  // never freed: it may be busy at exit
    worker->Post(std::move(task));
}

namespace {

struct DelayedTask {
    unsigned delayMs;
    std::function<void()> task;
};

DWORD WINAPI RunDelayedTask(LPVOID param)
{
    DelayedTask* delayed = static_cast<DelayedTask*>(param);
    Sleep(delayed->delayMs);
    delayed->task();
    delete delayed;
    return 0;
}

}  // namespace

void PostHookTaskAfter(unsigned delayMs, std::function<void()> task)
{
    DelayedTask* delayed = new DelayedTask{delayMs, std::move(task)};
    HANDLE thread = CreateThread(nullptr, 0, RunDelayedTask, delayed, 0, nullptr);
    if (thread) CloseHandle(thread);
    else delete delayed;
}
