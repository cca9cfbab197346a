#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace server {

class Handover;

/// The requests that wait for a worker, at most a number of them beyond those that free workers are about to take;
/// past it a request is turned away.
class WorkQueue {
public:
    using Job = std::function<void()>;

    WorkQueue(std::size_t length, std::size_t workers, Handover* watch)
        : length_(length), workers_(workers), watch_(watch) {}

    /// False when it is full or stopped.
    bool Push(Job job);
    /// Runs jobs on the calling thread, one of the workers, until it is stopped. A job that throws ends, and the
    /// worker goes on with the next.
    void Serve();
    /// Drops the jobs that wait, and wakes every worker.
    void Stop();

private:
    /// Waits for a job; empty once it is stopped.
    Job Pop();

    const std::size_t length_;
    const std::size_t workers_;
    Handover* const watch_;
    std::mutex lock_;
    std::condition_variable ready_;
    std::deque<Job> jobs_;
    /// The workers that have taken a job and not yet finished it.
    std::size_t busy_ = 0;
    bool stopped_ = false;
};

} // namespace server
