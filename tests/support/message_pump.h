// Pumping the test thread's messages while a test waits for something, the
// way the program's own message loop would (also while a worker thread asks
// this thread's windows for things), and waiting without pumping.
//
// The loops imitated, each with its own names:
//   PumpPending / PumpFor / PumpUntil             a plain loop; a filter of
//       the test's own may take messages first
//   PumpUnicodeFor / PumpUnicodeUntil             a plain loop for Unicode
//       windows, whose characters must arrive unconverted
//   PumpFrameworkPending / ...For / ...Until      the UI framework's loop:
//       its managers' key filters (Escape, Tab, default buttons) see each
//       message first (include paint_manager.h before using them)
//   PumpClassLibraryFor / ...Until                the class-library layer's
//       loop: dialogs' keys go through AfxPreTranslateMessage first
// The waits poll often and end as soon as the condition holds; their upper
// bounds are generous because a loaded machine runs the windows slowly.
#pragma once

#include <windows.h>

#include <atomic>
#include <thread>

// A loop's own filter, handed each message before it is translated and
// dispatched; true when it took the message. Plain loops have none.
struct NoMessageFilter {
    bool operator()(MSG*) const { return false; }
};

// Runs the messages waiting now.
template <class Filter = NoMessageFilter>
void PumpPending(Filter takes = Filter())
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (takes(&msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

inline void PumpPendingUnicode()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Runs pumpOnce for the given time (at least once, so 0 runs what is waiting).
template <class PumpOnce>
void PumpForWith(DWORD ms, PumpOnce pumpOnce)
{
    const DWORD start = GetTickCount();
    do {
        pumpOnce();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    } while (GetTickCount() - start < ms);
}

// Runs pumpOnce until holds() or the time is up; gives the last holds().
// What is waiting is pumped before each look, so holds() sees its effects.
template <class Condition, class PumpOnce>
bool PumpUntilWith(Condition holds, DWORD timeoutMs, PumpOnce pumpOnce)
{
    const DWORD start = GetTickCount();
    for (;;) {
        pumpOnce();
        if (holds()) return true;
        if (GetTickCount() - start > timeoutMs) return holds();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

template <class Filter = NoMessageFilter>
void PumpFor(DWORD ms, Filter takes = Filter())
{
    PumpForWith(ms, [&] { PumpPending(takes); });
}

template <class Condition, class Filter = NoMessageFilter>
bool PumpUntil(Condition holds, DWORD timeoutMs, Filter takes = Filter())
{
    return PumpUntilWith(holds, timeoutMs, [&] { PumpPending(takes); });
}

inline void PumpUnicodeFor(DWORD ms) { PumpForWith(ms, PumpPendingUnicode); }

template <class Condition>
bool PumpUnicodeUntil(Condition holds, DWORD timeoutMs)
{
    return PumpUntilWith(holds, timeoutMs, PumpPendingUnicode);
}

// Runs work on a thread of its own, as the lesson runner does, while this
// thread (whose windows the work asks for) pumps until it ends; true when it
// ended in time. The thread is joined either way.
template <class Work, class Filter = NoMessageFilter>
bool RunOnWorkerWhilePumping(Work work, DWORD timeoutMs, Filter takes = Filter())
{
    std::atomic<bool> done{false};
    std::thread worker([&] {
        work();
        done = true;
    });
    const bool ended = PumpUntil([&] { return done.load(); }, timeoutMs, takes);
    worker.join();
    return ended;
}

// Polls without pumping, for what other threads or processes do while this
// thread has no windows to serve.
template <class Condition>
bool WaitUntil(Condition holds, DWORD timeoutMs = 30000)
{
    const DWORD start = GetTickCount();
    for (;;) {
        if (holds()) return true;
        if (GetTickCount() - start > timeoutMs) return holds();
        Sleep(50);
    }
}

// ---- the UI framework's loop ----------------------------------------------

namespace KiteLib {
class CPaintManagerUI;
}

// The manager is a template parameter only so that programs without the
// framework can include this header: it is always CPaintManagerUI.
template <class Manager>
struct FrameworkKeyFilter {
    bool operator()(MSG* msg) const { return Manager::TranslateMessage(msg); }
};

template <class Manager = KiteLib::CPaintManagerUI>
void PumpFrameworkPending()
{
    PumpPending(FrameworkKeyFilter<Manager>());
}

template <class Manager = KiteLib::CPaintManagerUI>
void PumpFrameworkFor(DWORD ms)
{
    PumpFor(ms, FrameworkKeyFilter<Manager>());
}

template <class Condition, class Manager = KiteLib::CPaintManagerUI>
bool PumpFrameworkUntil(Condition holds, DWORD timeoutMs = 10000)
{
    return PumpUntil(holds, timeoutMs, FrameworkKeyFilter<Manager>());
}

// ---- the class-library layer's loop ---------------------------------------

BOOL AfxPreTranslateMessage(MSG* msg);

struct ClassLibraryKeyFilter {
    bool operator()(MSG* msg) const { return AfxPreTranslateMessage(msg) != FALSE; }
};

inline void PumpClassLibraryFor(DWORD ms) { PumpFor(ms, ClassLibraryKeyFilter()); }

template <class Condition>
bool PumpClassLibraryUntil(Condition holds, DWORD timeoutMs = 5000)
{
    return PumpUntil(holds, timeoutMs, ClassLibraryKeyFilter());
}
