#include "window_moves.h"

#include <atomic>
#include <deque>
#include <mutex>

#include "guide_stop.h"
#include "log_file.h"
#include "window_answers.h"

namespace {

struct Move {
    HWND window;
    HWND order;
    RECT place;
    bool raiseOnly;  // BringWindowToTop: no place, no order
};

// The moves asked and not yet made, and how many of them have been made
// (a move's number is its place in that count).
class WindowMover {
public:
    unsigned Ask(const Move& move)
    {
        std::call_once(started_, [this] {
            wake_ = CreateEventA(nullptr, FALSE, FALSE, nullptr);
            if (HANDLE t = CreateThread(nullptr, 0, Run, this, 0, nullptr)) CloseHandle(t);
        });
        unsigned number;
        {
            std::lock_guard<std::mutex> hold(lock_);
            pending_.push_back(move);
            number = ++asked_;
        }
        SetEvent(wake_);
        return number;
    }
    bool Made(unsigned number) const { return made_.load() >= number; }

private:
    static DWORD WINAPI Run(LPVOID self)
    {
        static_cast<WindowMover*>(self)->Serve();
        return 0;
    }
    void Serve()
    {
        for (;;) {
            WaitForSingleObject(wake_, INFINITE);
            Move move;
            while (Next(move)) {
                Make(move);
                ++made_;
            }
        }
    }
    static void Make(const Move& move)
    {
        if (move.raiseOnly) {
            BringWindowToTop(move.window);
            return;
        }
        const RECT& r = move.place;
        const int w = r.right - r.left, h = r.bottom - r.top;
        SetWindowPos(move.window, move.order, r.left, r.top, w, h, SWP_SHOWWINDOW);
        MoveWindow(move.window, r.left, r.top, w, h, TRUE);
    }
    bool Next(Move& move)
    {
        std::lock_guard<std::mutex> hold(lock_);
        if (pending_.empty()) return false;
        move = pending_.front();
        pending_.pop_front();
        return true;
    }

    std::once_flag started_;
    HANDLE wake_ = nullptr;
    std::mutex lock_;
    std::deque<Move> pending_;
    unsigned asked_ = 0;
    std::atomic<unsigned> made_{0};
};

// Never destroyed: the mover may still wait on a silent window while the
// program ends.
WindowMover& Mover()
{
    static WindowMover* mover = new WindowMover;
    return *mover;
}

// The window that last did not take its place in time, so it is logged once.
std::atomic<HWND> g_LastUnmoved{nullptr};

// The move asked of the mover and awaited within the bound; an unmade one
// is logged once per window.
bool AwaitMove(const Move& move, const char* what)
{
    const unsigned number = Mover().Ask(move);
    if (PauseUntilUnlessStopped([number] { return Mover().Made(number); }, kWindowAnswerMs, 1)) return true;
    if (!GuideStopRequested() && g_LastUnmoved.exchange(move.window) != move.window)
        g_LogFile.Log("window %d did not take its place (%s) within %d ms; the step goes on and the window is moved "
                      "when it answers",
                      (int)(INT_PTR)move.window, what, (int)kWindowAnswerMs);
    return false;
}

}  // namespace

bool PlaceOtherWindow(HWND window, HWND order, const RECT& place)
{
    char what[64];
    wsprintfA(what, "%d,%d %dx%d", (int)place.left, (int)place.top, (int)(place.right - place.left),
              (int)(place.bottom - place.top));
    return AwaitMove({window, order, place, false}, what);
}

bool RaiseOtherWindow(HWND window) { return AwaitMove({window, nullptr, {}, true}, "on top"); }
