/*
 * Worker threads take jobs from one queue, and one mutex guards all that they share with the main
 * thread. A job's exception is kept and reported later, from Step or FinishJobs. With no threads,
 * FinishJobs runs the queue itself.
 */
#include "engine/core/machine/thread_pool.h"

#include <utility>

#include "engine/core/errors.h"

namespace Engine {

ThreadPool::ThreadPool(int threadCount) : System({Phase::Input}) {
    for (int index = 0; index < threadCount; ++index) threads.emplace_back(&ThreadPool::Work, this);
}

ThreadPool::~ThreadPool() {
    FinishJobs();
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    for (std::thread& thread : threads) thread.join();
}

void ThreadPool::Submit(Job job) {
    {
        const std::scoped_lock lock(mutex);
        waiting.push_back(std::move(job));
    }
    changed.notify_all();
}

void ThreadPool::FinishJobs() {
    {
        std::unique_lock lock(mutex);
        while (threads.empty() && !waiting.empty()) RunNextJob(lock);
        // With no threads the loop above has left nothing waiting or running, so this returns at
        // once.
        changed.wait(lock, [this] { return waiting.empty() && runningCount == 0; });
    }
    ReportFailures();
}

void ThreadPool::Step(Phase) {
    threads.empty() ? FinishJobs() : ReportFailures();
}

void ThreadPool::Work() {
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return stopping || !waiting.empty(); });
        // An empty queue here means stopping, so jobs still waiting are run before a worker ends.
        if (waiting.empty()) return;
        RunNextJob(lock);
        // Wakes FinishJobs too, which waits on the same variable for the last job to end.
        changed.notify_all();
    }
}

void ThreadPool::RunNextJob(std::unique_lock<std::mutex>& lock) {
    Job job = std::move(waiting.front());
    waiting.pop_front();
    // Counted under the lock that covered the pop, or FinishJobs could see an empty queue and miss
    // this job.
    ++runningCount;
    lock.unlock();

    std::exception_ptr failure;
    try {
        job();
    } catch (...) {
        failure = std::current_exception();
    }
    job = nullptr;  // What it captured may submit more as it goes, so the lock must not be held yet.

    lock.lock();
    if (failure) failures.push_back(std::move(failure));
    --runningCount;
}

void ThreadPool::ReportFailures() {
    std::unique_lock lock(mutex);
    // Taken under the lock but reported without it, as a listener to the error may call Submit.
    const std::vector<std::exception_ptr> taken = std::exchange(failures, {});
    lock.unlock();
    for (const std::exception_ptr& failure : taken) ReportError(failure);
}

}  // namespace Engine
