// Runs a guidance routine on a worker thread, as the lesson runner does,
// while the test's thread pumps messages and plays the learner.
#pragma once

#include <windows.h>

#include <atomic>
#include <thread>

class Worker {
public:
    template <class F>
    explicit Worker(F f) : thread_([this, f] {
          CoInitialize(nullptr);
          f();
          CoUninitialize();
          done_ = true;
      })
    {
    }
    ~Worker() { thread_.join(); }
    bool Done() const { return done_; }

private:
    std::atomic<bool> done_{false};
    std::thread thread_;
};
