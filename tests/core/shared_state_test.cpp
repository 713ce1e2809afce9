// The globals under real threads: text written and read from several threads
// at once is never torn, changes through Update are never lost, counters
// count every step, and the snapshot savers wait for the layer-model lock.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <functional>
#include <vector>

#include "globals.h"
#include "scoped.h"
#include "snapshot.h"
#include "temp_tree.h"

namespace {

// Runs each function on its own thread and waits for all of them.
void RunThreads(const std::vector<std::function<void()>>& bodies)
{
    struct Start {
        const std::function<void()>* body;
        static DWORD WINAPI Run(void* p)
        {
            (*static_cast<Start*>(p)->body)();
            return 0;
        }
    };
    std::vector<Start> starts(bodies.size());
    std::vector<HANDLE> threads;
    for (size_t i = 0; i < bodies.size(); ++i) {
        starts[i].body = &bodies[i];
        HANDLE t = CreateThread(nullptr, 0, Start::Run, &starts[i], 0, nullptr);
        ASSERT_NE(t, nullptr);
        threads.push_back(t);
    }
    WaitForMultipleObjects((DWORD)threads.size(), threads.data(), TRUE, INFINITE);
    for (HANDLE t : threads) CloseHandle(t);
}

// Writer w's value number n: one GBK character (or, for odd writers, one
// letter) repeated a length that changes with n, so every value ever written
// is recognisable and a torn or mixed read is not.
CString WrittenValue(int writer, int n)
{
    static const char* const kUnits[] = {"图", "b", "层", "d"};
    const char* unit = kUnits[writer % 4];
    CString value;
    for (int i = 0, count = 1 + (n * 7 + writer) % 300; i < count; ++i) value += unit;
    return value;
}

bool IsWrittenValue(const CString& value)
{
    if (value.IsEmpty()) return true;  // the start value
    static const char* const kUnits[] = {"图", "b", "层", "d"};
    for (const char* unit : kUnits) {
        int len = lstrlenA(unit);
        if (value.GetLength() % len) continue;
        bool all = true;
        for (int i = 0; all && i < value.GetLength(); i += len) all = memcmp(value.GetString() + i, unit, len) == 0;
        if (all) return true;
    }
    return false;
}

}  // namespace

TEST(SharedStateTest, TextWrittenAndReadOnManyThreadsIsNeverTorn)
{
    const int kWriters = 4, kReaders = 4, kRounds = 20000;
    SharedValue<CString>* texts[] = {&g_doing_layer, &g_step_name, &g_CurrentToolId};
    // Earlier cases leave values of their own here; a reader that ran before
    // the first write would count them as torn.
    for (SharedValue<CString>* text : texts) *text = "";
    std::atomic<int> torn(0), reads(0), writersLeft(kWriters);
    std::vector<std::function<void()>> bodies;
    for (int w = 0; w < kWriters; ++w)
        bodies.push_back([&, w] {
            for (int n = 0; n < kRounds; ++n) *texts[n % 3] = WrittenValue(w, n);
            --writersLeft;
        });
    for (int r = 0; r < kReaders; ++r)
        bodies.push_back([&] {
            do {  // until every writer is done
                for (SharedValue<CString>* text : texts) {
                    CString copy = *text;
                    if (!IsWrittenValue(copy)) ++torn;
                    ++reads;
                }
            } while (writersLeft > 0);
        });
    RunThreads(bodies);
    EXPECT_EQ(torn, 0);
    EXPECT_GT(reads, 0);
    for (SharedValue<CString>* text : texts) *text = "";
}

TEST(SharedStateTest, UpdatesAndCountersLoseNothing)
{
    const int kThreads = 6, kRounds = 5000;
    g_DocumentTabPositions = CArray<int, int>();
    g_press_key_time_t = 0;
    std::vector<std::function<void()>> bodies;
    for (int t = 0; t < kThreads; ++t)
        bodies.push_back([&, t] {
            for (int n = 0; n < kRounds; ++n) {
                g_DocumentTabPositions.Update([&](CArray<int, int>& tabs) { tabs.Add(t); });
                g_press_key_time_t++;
            }
        });
    RunThreads(bodies);
    EXPECT_EQ(g_DocumentTabPositions.Get().GetSize(), kThreads * kRounds);
    EXPECT_EQ(g_press_key_time_t, kThreads * kRounds);
    g_DocumentTabPositions = CArray<int, int>();
    g_press_key_time_t = 0;
}

TEST(SharedStateTest, SnapshotSaverWaitsForTheLayerModelLock)
{
    TempTree tree("shared_state");
    CString savedDir = g_SnapshotDir;
    g_SnapshotDir = tree.Root() + "\\";

    // Another thread holds the layer-model lock, as a layer recording thread does.
    AutoCloseHandle held(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    AutoCloseHandle release(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    AutoCloseHandle saved(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    std::atomic<BOOL> result(FALSE);
    std::vector<std::function<void()>> bodies = {
        [&] {
            LayerModelLock hold;
            SetEvent(held);
            WaitForSingleObject(release, INFINITE);
        },
        [&] {
            WaitForSingleObject(held, INFINITE);
            result = SaveAllFileInfo();
            SetEvent(saved);
        },
        [&] {
            WaitForSingleObject(held, INFINITE);
            // The saver cannot finish while the lock is held; give it time to try.
            EXPECT_EQ(WaitForSingleObject(saved, 300), (DWORD)WAIT_TIMEOUT);
            SetEvent(release);
            EXPECT_EQ(WaitForSingleObject(saved, 60000), WAIT_OBJECT_0);
        },
    };
    RunThreads(bodies);
    EXPECT_TRUE(result);

    // The thread that holds the lock may save under it (the lock is re-entrant).
    {
        LayerModelLock hold;
        EXPECT_TRUE(SaveAllFileInfo());
        EXPECT_TRUE(SaveBeforeKeys());
    }
    g_SnapshotDir = savedDir;
}
