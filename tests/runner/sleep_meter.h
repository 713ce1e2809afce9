// The time one thread of a test program spends in Sleep, for the benchmarks
// of a step's own cost beyond its pauses: a patch of the program's import of
// kernel32's Sleep (every library of the test program calls it through that
// one entry).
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

// Replaces the import entry `from` by `to`; true when found.
inline bool PatchSleep(void* from, void* to)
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

}  // namespace sleep_meter
