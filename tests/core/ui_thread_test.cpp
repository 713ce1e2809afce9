// Work handed to the UI thread from other threads: it runs there, between the
// UI thread's own messages, and the windows it creates belong to that thread.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <thread>
#include <vector>

#include "message_pump.h"
#include "ui_thread.h"

namespace {

// Registration is process-wide: the cases run in this order in one program.
TEST(UiThread, WithoutAUiThreadNothingRuns)
{
    ASSERT_FALSE(IsUiThread());
    bool ran = false;
    EXPECT_FALSE(RunOnUiThread([&] { ran = true; }));
    EXPECT_FALSE(PostToUiThread([&] { ran = true; }));
    EXPECT_FALSE(ran);
}

TEST(UiThread, WindowsAskedForByAWorkerAreBornOnTheUiThread)
{
    ASSERT_TRUE(AttachUiThread());
    ASSERT_TRUE(AttachUiThread()) << "again on the same thread";
    EXPECT_TRUE(IsUiThread());

    std::atomic<bool> done{false};
    HWND created = nullptr;
    BOOL otherAttached = TRUE, workerIsUi = TRUE, ran = FALSE;
    std::thread worker([&] {
        otherAttached = AttachUiThread();
        workerIsUi = IsUiThread();
        ran = RunOnUiThread([&] {
            created = CreateWindowExA(0, "STATIC", "born here", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                      nullptr);
        });
        // RunOnUiThread returns after the work: the window exists now.
        done = created != nullptr;
    });
    ASSERT_TRUE(PumpUntil([&] { return done.load(); }, 20000));
    worker.join();
    EXPECT_FALSE(otherAttached) << "one UI thread at a time";
    EXPECT_FALSE(workerIsUi);
    EXPECT_TRUE(ran);
    ASSERT_TRUE(created);
    EXPECT_EQ(GetCurrentThreadId(), GetWindowThreadProcessId(created, nullptr));
    DestroyWindow(created);
}

TEST(UiThread, PostedWorkRunsInOrderWhenTheUiThreadPumps)
{
    ASSERT_TRUE(IsUiThread());
    std::vector<int> order;  // touched on this thread only
    std::thread worker([&] {
        for (int i = 0; i < 5; ++i) PostToUiThread([&order, i] { order.push_back(i); });
    });
    worker.join();
    EXPECT_TRUE(order.empty()) << "nothing runs before the UI thread pumps";
    ASSERT_TRUE(PumpUntil([&] { return order.size() == 5; }, 20000));
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4}), order);

    // On the UI thread itself, work that waits runs at once; posted work
    // queues behind what was posted before it, as from any other thread.
    order.clear();
    std::thread earlier([&] { PostToUiThread([&order] { order.push_back(1); }); });
    earlier.join();
    EXPECT_TRUE(RunOnUiThread([&] { order.push_back(0); }));
    EXPECT_TRUE(PostToUiThread([&] { order.push_back(2); }));
    EXPECT_EQ((std::vector<int>{0}), order);
    ASSERT_TRUE(PumpUntil([&] { return order.size() == 3; }, 20000));
    EXPECT_EQ((std::vector<int>{0, 1, 2}), order);
}

TEST(UiThread, WorkThatWaitsRunsAfterTheWorkPostedBeforeIt)
{
    ASSERT_TRUE(IsUiThread());
    std::vector<int> order;  // touched on this thread only
    std::atomic<bool> done{false};
    std::thread worker([&] {
        // A show posted, then a hide that waits: never swapped.
        PostToUiThread([&order] { order.push_back(1); });
        PostToUiThread([&order] { order.push_back(2); });
        RunOnUiThread([&order] { order.push_back(3); });
        done = true;
    });
    ASSERT_TRUE(PumpUntil([&] { return done.load(); }, 20000));
    worker.join();
    EXPECT_EQ((std::vector<int>{1, 2, 3}), order);
}

TEST(UiThread, DetachDropsWorkNotYetRun)
{
    ASSERT_TRUE(IsUiThread());
    bool ran = false;
    std::thread worker([&] { PostToUiThread([&] { ran = true; }); });
    worker.join();
    DetachUiThread();
    EXPECT_FALSE(IsUiThread());
    // Whatever is still in this thread's queue is delivered now: not the work.
    PumpPending();
    EXPECT_FALSE(ran);
    EXPECT_FALSE(RunOnUiThread([&] { ran = true; }));

    // Another thread may become the UI thread now.
    BOOL attached = FALSE;
    std::thread next([&] {
        attached = AttachUiThread();
        DetachUiThread();
    });
    next.join();
    EXPECT_TRUE(attached);
}

}  // namespace
