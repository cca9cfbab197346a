#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

/// Threads that are started once and take jobs from a queue of bounded length, first come first served.
class WorkerPool {
public:
    /// The game's one pool, for making pictures: as many threads as the cores that it may use less two, left for the
    /// window's thread and the renderer's, and at least one. Made when first asked for.
    static WorkerPool& Pictures();

    WorkerPool(std::size_t threads, std::size_t longestQueue);
    /// Lets the jobs that have begun finish; those still queued are dropped.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// Queues the job, unless the queue is full. A job must not throw.
    bool TrySubmit(std::function<void()> job);
    /// Does the first job in the queue on the calling thread, as a pool of no threads needs; false when none waits.
    bool RunOne();
    std::size_t Threads() const { return threads_.size(); }

private:
    void Work();

    std::mutex mutex_;
    std::condition_variable queued_;
    std::deque<std::function<void()>> queue_;
    std::size_t longestQueue_;
    bool stopping_ = false;
    std::vector<std::jthread> threads_;
};

} // namespace platform
