#include "step_clock.h"

#include "log_file.h"

namespace {

// The calling thread's processor time so far (user and kernel), in ms.
ULONGLONG ThreadWorkMs()
{
    FILETIME created, exited, kernel, user;
    if (!GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user)) return 0;
    const auto ms = [](const FILETIME& t) { return ((ULONGLONG)t.dwHighDateTime << 32 | t.dwLowDateTime) / 10000; };
    return ms(kernel) + ms(user);
}

}  // namespace

void StepClock::Start(int number)
{
    number_ = number;
    startTick_ = GetTickCount();
    startWorkMs_ = ThreadWorkMs();
}

void StepClock::Stop(bool ran)
{
    if (!number_) return;
    if (!ran) {
        number_ = 0;
        return;
    }
    const DWORD took = GetTickCount() - startTick_;
    const ULONGLONG worked = ThreadWorkMs() - startWorkMs_;
    g_LogFile.Log("step %d took %d ms, the runner's own work %d ms", number_, (int)took, (int)worked);
    number_ = 0;
}
