#include "progress_ticker.h"

#include "folder_ops.h"

namespace {

// Whole MiB of the measured size, in the floating-point steps the wizard's
// percentages have always been computed with.
double WholeMiB(unsigned long long bytes)
{
    return (double)(bytes >> 20);
}

int AtMost(int value, int cap)
{
    return value < cap ? value : cap;
}

}  // namespace

int PayloadProgress(unsigned long long bytes)
{
    return AtMost(7 + (int)(WholeMiB(bytes) / 129 * 0.68 * 100), 75);
}

int VoiceProgress(unsigned long long bytes)
{
    return AtMost(75 + (int)(WholeMiB(bytes) / 129 * 0.24 * 100), 98);
}

int PhotoshopUnzipProgress(unsigned long long bytes)
{
    return AtMost((int)(WholeMiB(bytes) / 419 * 100), 99);
}

FolderSizeTicker::FolderSizeTicker(const CString& folder, ToValue toValue, InstallProgress& progress,
                                   DWORD intervalMs)
    : folder_(folder), toValue_(std::move(toValue)), progress_(progress), intervalMs_(intervalMs),
      stop_(CreateEventA(nullptr, TRUE, FALSE, nullptr)), thread_(nullptr)
{
    if (stop_) thread_ = CreateThread(nullptr, 0, Run, this, 0, nullptr);
}

FolderSizeTicker::~FolderSizeTicker()
{
    if (stop_) SetEvent(stop_);
    if (thread_) {
        WaitForSingleObject(thread_, INFINITE);
        CloseHandle(thread_);
    }
    if (stop_) CloseHandle(stop_);
}

DWORD WINAPI FolderSizeTicker::Run(LPVOID param)
{
    FolderSizeTicker* self = (FolderSizeTicker*)param;
    do {
        unsigned long long bytes = 0;
        AddTreeSize(self->folder_, bytes);
        self->progress_.Report(self->toValue_(bytes));
    } while (WaitForSingleObject(self->stop_, self->intervalMs_) == WAIT_TIMEOUT);
    return 1;
}
