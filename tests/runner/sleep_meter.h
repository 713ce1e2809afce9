// The time one thread of a test program spends in pauses, for the
// benchmarks of a step's own cost beyond them: Sleep, and the waits on an
// object that end by their time-out (a pause that a stop request may cut
// short). Patches of the program's imports of kernel32 (every library of the
// test program calls through those entries).
#pragma once

#include <windows.h>

#include <atomic>

namespace sleep_meter {

inline std::atomic<DWORD> s_Thread{0};
inline std::atomic<long long> s_Slept{0};
inline VOID(WINAPI* s_RealSleep)(DWORD) = nullptr;

inline VOID WINAPI MeteredSleep(DWORD ms)
{
    if (GetCurrentThreadId() != s_Thread) {
        s_RealSleep(ms);
        return;
    }
    LARGE_INTEGER a, b;
    QueryPerformanceCounter(&a);
    s_RealSleep(ms);
    QueryPerformanceCounter(&b);
    s_Slept += b.QuadPart - a.QuadPart;
}

inline DWORD(WINAPI* s_RealWait)(HANDLE, DWORD) = nullptr;

inline DWORD WINAPI MeteredWait(HANDLE object, DWORD ms)
{
    if (GetCurrentThreadId() != s_Thread) return s_RealWait(object, ms);
    LARGE_INTEGER a, b;
    QueryPerformanceCounter(&a);
    const DWORD result = s_RealWait(object, ms);
    QueryPerformanceCounter(&b);
    if (result == WAIT_TIMEOUT) s_Slept += b.QuadPart - a.QuadPart;
    return result;
}

// Replaces the import entry `from` by `to`; true when found.
inline bool PatchImport(void* from, void* to)
{
    auto* base = reinterpret_cast<BYTE*>(GetModuleHandleA(nullptr));
    auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
    auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    auto* import = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress);
    bool patched = false;
    for (; import->Name; ++import) {
        for (auto* thunk = reinterpret_cast<IMAGE_THUNK_DATA*>(base + import->FirstThunk); thunk->u1.Function; ++thunk) {
            if (reinterpret_cast<void*>(thunk->u1.Function) != from) continue;
            DWORD old = 0;
            VirtualProtect(&thunk->u1.Function, sizeof thunk->u1.Function, PAGE_READWRITE, &old);
            thunk->u1.Function = reinterpret_cast<ULONG_PTR>(to);
            VirtualProtect(&thunk->u1.Function, sizeof thunk->u1.Function, old, &old);
            patched = true;
        }
    }
    return patched;
}

// Meters the thread's pauses (on) or stops metering (off). true when the
// imports were found.
inline bool Meter(bool on)
{
    HMODULE kernel = GetModuleHandleA("kernel32.dll");
    void* sleep = reinterpret_cast<void*>(GetProcAddress(kernel, "Sleep"));
    void* wait = reinterpret_cast<void*>(GetProcAddress(kernel, "WaitForSingleObject"));
    s_RealSleep = reinterpret_cast<VOID(WINAPI*)(DWORD)>(sleep);
    s_RealWait = reinterpret_cast<DWORD(WINAPI*)(HANDLE, DWORD)>(wait);
    void* sleepMeter = reinterpret_cast<void*>(&MeteredSleep);
    void* waitMeter = reinterpret_cast<void*>(&MeteredWait);
    if (!on) {
        s_Thread = 0;
        return PatchImport(sleepMeter, sleep) & PatchImport(waitMeter, wait);
    }
    return PatchImport(sleep, sleepMeter) & PatchImport(wait, waitMeter);
}

}  // namespace sleep_meter
