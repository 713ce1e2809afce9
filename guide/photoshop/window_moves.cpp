#include "window_moves.h"

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "guide_stop.h"
#include "log_file.h"
#include "window_answers.h"

namespace {

struct Move {
    HWND window;
    std::function<void()> work;
};

// How long a lane waits for more work before it ends.
const DWORD kLaneIdleMs = 10000;

// The moves asked of the windows of one thread, made in the order asked by
// a thread of the lane's own, and how many of them have been made (a move's
// number is its place in that count). A window that does not answer holds
// only the lane of its own thread: the windows of others are moved meanwhile.
struct Lane {
    DWORD thread = 0;
    HANDLE wake = nullptr;
    std::deque<Move> pending;  // behind the mover's lock
    unsigned asked = 0;        // behind the mover's lock
    std::atomic<unsigned> made{0};
    ~Lane()
    {
        if (wake) CloseHandle(wake);
    }
};

// A move asked: its lane and its number there.
struct Asked {
    std::shared_ptr<Lane> lane;
    unsigned number = 0;
    bool Made() const { return lane && lane->made.load() >= number; }
};

// The lanes, one per thread whose windows have moves pending or made lately;
// a lane idle for kLaneIdleMs ends, so that the threads of windows long gone
// (an Explorer window closed) keep no thread of ours.
class WindowMover {
public:
    Asked Ask(const Move& move)
    {
        const DWORD thread = GetWindowThreadProcessId(move.window, nullptr);
        std::lock_guard<std::mutex> hold(lock_);
        std::shared_ptr<Lane>& lane = lanes_[thread];
        if (!lane && !Open(lane, thread)) return {};
        lane->pending.push_back(move);
        const Asked asked{lane, ++lane->asked};
        SetEvent(lane->wake);
        return asked;
    }

private:
    struct Start {
        WindowMover* mover;
        std::shared_ptr<Lane> lane;
    };
    bool Open(std::shared_ptr<Lane>& lane, DWORD thread)
    {
        auto opened = std::make_shared<Lane>();
        opened->thread = thread;
        opened->wake = CreateEventA(nullptr, FALSE, FALSE, nullptr);
        auto* start = new Start{this, opened};
        HANDLE t = opened->wake ? CreateThread(nullptr, 0, Run, start, 0, nullptr) : nullptr;
        if (!t) {
            delete start;
            lanes_.erase(thread);
            return false;
        }
        CloseHandle(t);
        lane = opened;
        return true;
    }
    static DWORD WINAPI Run(LPVOID param)
    {
        std::unique_ptr<Start> start(static_cast<Start*>(param));
        start->mover->Serve(*start->lane);
        return 0;
    }
    void Serve(Lane& lane)
    {
        for (;;) {
            const bool woken = WaitForSingleObject(lane.wake, kLaneIdleMs) == WAIT_OBJECT_0;
            Move move;
            while (Next(lane, move)) {
                move.work();
                ++lane.made;
            }
            if (!woken && Retire(lane)) return;
        }
    }
    bool Next(Lane& lane, Move& move)
    {
        std::lock_guard<std::mutex> hold(lock_);
        if (lane.pending.empty()) return false;
        move = lane.pending.front();
        lane.pending.pop_front();
        return true;
    }
    // The idle lane taken out of the table, unless work came meanwhile.
    bool Retire(Lane& lane)
    {
        std::lock_guard<std::mutex> hold(lock_);
        if (!lane.pending.empty()) return false;
        auto found = lanes_.find(lane.thread);
        if (found != lanes_.end() && found->second.get() == &lane) lanes_.erase(found);
        return true;
    }

    std::mutex lock_;
    std::map<DWORD, std::shared_ptr<Lane>> lanes_;
};

// Never destroyed: a lane may still wait on a silent window while the
// program ends.
WindowMover& Mover()
{
    static WindowMover* mover = new WindowMover;
    return *mover;
}

// The window that last did not take its place in time, so it is logged once.
std::atomic<HWND> g_LastUnmoved{nullptr};

// The work asked of the mover and awaited within the bound; an undone one
// is logged once per window.
bool AwaitMove(const Move& move, const char* what)
{
    // A window of this thread is served only by this thread: no lane could
    // reach it while the caller waits.
    if (GetWindowThreadProcessId(move.window, nullptr) == GetCurrentThreadId()) {
        move.work();
        return true;
    }
    const Asked asked = Mover().Ask(move);
    if (PauseUntilUnlessStopped([&asked] { return asked.Made(); }, kWindowAnswerMs, 1)) return true;
    if (!GuideStopRequested() && g_LastUnmoved.exchange(move.window) != move.window)
        g_LogFile.Log("window %d %s within %d ms; the step goes on and that is done when it answers",
                      (int)(INT_PTR)move.window, what, (int)kWindowAnswerMs);
    return false;
}

}  // namespace

bool PlaceOtherWindow(HWND window, HWND order, const RECT& place)
{
    char what[96];
    wsprintfA(what, "did not take its place (%d,%d %dx%d)", (int)place.left, (int)place.top,
              (int)(place.right - place.left), (int)(place.bottom - place.top));
    return AwaitMove({window,
                      [window, order, place] {
                          const int w = place.right - place.left, h = place.bottom - place.top;
                          SetWindowPos(window, order, place.left, place.top, w, h, SWP_SHOWWINDOW);
                          MoveWindow(window, place.left, place.top, w, h, TRUE);
                      }},
                     what);
}

bool RaiseOtherWindow(HWND window)
{
    return AwaitMove({window, [window] { BringWindowToTop(window); }}, "did not come on top");
}

bool BringOtherWindowToFront(HWND window)
{
    return AwaitMove({window, [window] { SetForegroundWindow(window); }}, "did not come to the front");
}

bool AskOfOtherWindow(HWND window, std::function<void()> work, const char* what)
{
    return AwaitMove({window, std::move(work)}, what);
}

bool SendOnceToOtherWindow(HWND window, UINT message, WPARAM wp, const std::string& text, const char* what)
{
    return AwaitMove({window, [window, message, wp, text] {
                          SendMessageA(window, message, wp, text.empty() ? 0 : (LPARAM)text.c_str());
                      }},
                     what);
}
