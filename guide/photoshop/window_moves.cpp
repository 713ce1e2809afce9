#include "window_moves.h"

#include <atomic>
#include <deque>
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
                move.work();
                ++made_;
            }
        }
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

// The work asked of the mover and awaited within the bound; an undone one
// is logged once per window.
bool AwaitMove(const Move& move, const char* what)
{
    const unsigned number = Mover().Ask(move);
    if (PauseUntilUnlessStopped([number] { return Mover().Made(number); }, kWindowAnswerMs, 1)) return true;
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

bool AskOfOtherWindow(HWND window, std::function<void()> work, const char* what)
{
    return AwaitMove({window, std::move(work)}, what);
}
