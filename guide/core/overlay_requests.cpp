#include "overlay_requests.h"

#include <map>
#include <memory>
#include <mutex>

#include "ui_thread.h"

namespace {

// The requests not yet run, per window, and how the last one leaves it.
struct Pending {
    int count = 0;
    bool shown = false;
};

std::mutex g_PendingLock;
std::map<HWND, Pending> g_Pending;

// Counts a request from when it is asked until its work is gone: run, or
// dropped with the UI thread's queue (the copies of the work share one).
class PendingRequest {
public:
    PendingRequest(HWND wnd, bool shown) : wnd_(wnd)
    {
        std::lock_guard<std::mutex> hold(g_PendingLock);
        Pending& pending = g_Pending[wnd];
        ++pending.count;
        pending.shown = shown;
    }
    ~PendingRequest()
    {
        std::lock_guard<std::mutex> hold(g_PendingLock);
        auto it = g_Pending.find(wnd_);
        if (it != g_Pending.end() && --it->second.count <= 0) g_Pending.erase(it);
    }
    PendingRequest(const PendingRequest&) = delete;
    PendingRequest& operator=(const PendingRequest&) = delete;

private:
    HWND wnd_;
};

// Shows or hides the window. Work made in place (no UI thread takes it) may
// run on a thread of ours that does not own the overlay, the mouse hook's
// say: the change is then left to the overlay's own thread, not waited for
// (a hide can make the system report the pointer anew, which waits for the
// hook). Another process's window is changed at once, as asked.
void ShowWindowWithoutWaiting(HWND wnd, int show)
{
    if (!IsWindow(wnd)) return;
    DWORD process = 0;
    const DWORD thread = GetWindowThreadProcessId(wnd, &process);
    if (thread != GetCurrentThreadId() && process == GetCurrentProcessId()) ShowWindowAsync(wnd, show);
    else ShowWindow(wnd, show);
}

}  // namespace

void PostOverlayWork(HWND wnd, OverlayAfter after, std::function<void()> work)
{
    std::shared_ptr<PendingRequest> pending;
    if (wnd && after != OverlayAfter::AsItWas)
        pending = std::make_shared<PendingRequest>(wnd, after == OverlayAfter::Shown);
    if (PostToUiThread([pending, work] { work(); })) return;
    pending.reset();  // not posted: nothing to wait for
    work();
}

void RunOverlayWork(HWND wnd, OverlayAfter after, std::function<void()> work)
{
    if (IsUiThread()) {
        work();
        return;
    }
    if (!(wnd && IsWindow(wnd)) && RunOnUiThread(work)) return;
    PostOverlayWork(wnd, after, std::move(work));
}

void ShowOverlay(HWND wnd, bool repaint)
{
    if (!wnd) return;
    PostOverlayWork(wnd, OverlayAfter::Shown, [wnd, repaint] {
        if (repaint && IsWindow(wnd)) InvalidateRect(wnd, nullptr, TRUE);
        ShowWindowWithoutWaiting(wnd, SW_SHOWNOACTIVATE);
    });
}

void HideOverlay(HWND wnd)
{
    if (!OverlayShown(wnd)) return;
    PostOverlayWork(wnd, OverlayAfter::Hidden, [wnd] { ShowWindowWithoutWaiting(wnd, SW_HIDE); });
}

void PlaceOverlay(HWND wnd, int x, int y)
{
    if (!wnd) return;
    PostOverlayWork(wnd, OverlayAfter::Shown, [wnd, x, y] {
        if (IsWindow(wnd))
            SetWindowPos(wnd, HWND_TOPMOST, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    });
}

void RepaintOverlay(HWND wnd)
{
    if (!wnd) return;
    PostOverlayWork(wnd, OverlayAfter::AsItWas, [wnd] {
        if (IsWindow(wnd)) InvalidateRect(wnd, nullptr, TRUE);
    });
}

bool OverlayShown(HWND wnd)
{
    if (!wnd) return false;
    {
        std::lock_guard<std::mutex> hold(g_PendingLock);
        auto it = g_Pending.find(wnd);
        if (it != g_Pending.end()) return it->second.shown;
    }
    return IsWindow(wnd) && IsWindowVisible(wnd);
}
