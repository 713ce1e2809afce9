// Timing for the benchmark: milliseconds from the performance counter, and
// the median of several runs of a call.
#pragma once

#include <windows.h>

#include <algorithm>
#include <functional>
#include <vector>

inline double NowMs()
{
    static LARGE_INTEGER freq = [] { LARGE_INTEGER f; QueryPerformanceFrequency(&f); return f; }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return t.QuadPart * 1000.0 / freq.QuadPart;
}

// One untimed call first (it loads templates into the cache), then `runs`
// timed ones, each after `before` (untimed) when given.
inline double MedianMs(int runs, const std::function<void()>& call, const std::function<void()>& before = nullptr)
{
    call();
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        if (before) before();
        double t0 = NowMs();
        call();
        times.push_back(NowMs() - t0);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
