#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

/// Where the server hands its requests to its workers, so that a test can hold the workers and see what waits for them.
class Handover {
public:
    virtual ~Handover() = default;
    /// A request has been queued for a worker.
    virtual void Queued() = 0;
    /// On a worker, which has taken the request's `work` from the queue and waits while this runs it.
    virtual void Run(const std::function<void()>& work) = 0;
};

/// Workers of its own, and the requests that wait for them: at most a number of them beyond those that free workers
/// are about to take; past it a request is turned away.
class WorkQueue {
public:
    using Job = std::function<void()>;

    /// Starts the workers. With a handover, they hand it each job to run.
    WorkQueue(std::size_t length, std::size_t workers, Handover* handover);
    /// Stops, and waits for the workers.
    ~WorkQueue();
    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;

    /// False when it is full or stopped.
    bool Push(Job job);
    /// Drops the jobs that wait, takes no more, and lets the workers end once they have finished those that they
    /// have begun. A job that throws ends, and its worker goes on with the next.
    void Stop();
    /// Once stopped: waits for the workers to end.
    void Join();

private:
    /// Runs jobs until it is stopped: each worker's own loop.
    void Serve();
    /// Waits for a job; empty once it is stopped.
    Job Pop();

    const std::size_t length_;
    Handover* const handover_;
    std::mutex lock_;
    std::condition_variable ready_;
    std::deque<Job> jobs_;
    /// Its workers that are not running a job: only they take jobs, so this never passes their number.
    std::size_t free_;
    bool stopped_ = false;
    /// Last, so that they start once the rest is there.
    std::vector<std::thread> workers_;
};

} // namespace server
