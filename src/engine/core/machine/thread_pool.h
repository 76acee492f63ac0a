#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/services.h"

namespace Engine {

/// Runs jobs away from the frame. A service. Every job that was submitted is run before the pool goes.
/// A job must be given all it needs: engine objects and services belong to the main thread.
class ThreadPool final : public System {
public:
    using Job = std::function<void()>;

    /// With no threads the pool is deterministic: its jobs run in order, at the start of the next frame.
    explicit ThreadPool(int threadCount);
    ~ThreadPool() override;

    /// For any thread. An exception that leaves the job is reported as an error of a later frame.
    void Submit(Job job);
    /// For the main thread. Returns once no job is waiting or running.
    void FinishJobs();

    void Step(Phase phase) override;

private:
    void Work();
    /// Unlocks while the job runs.
    void RunNextJob(std::unique_lock<std::mutex>& lock);
    void ReportFailures();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> waiting;
    std::vector<std::exception_ptr> failures;
    int runningCount = 0;
    bool stopping = false;
    std::vector<std::thread> threads;
};

}  // namespace Engine
