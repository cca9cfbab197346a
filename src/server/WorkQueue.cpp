#include "server/WorkQueue.h"

namespace server {

WorkQueue::WorkQueue(std::size_t length, std::size_t workers, Handover* handover)
    : length_(length), handover_(handover), free_(workers) {
    for (std::size_t count = 0; count < workers; ++count)
        workers_.emplace_back([this] { Serve(); });
}

WorkQueue::~WorkQueue() {
    Stop();
    Join();
}

bool WorkQueue::Push(Job job) {
    {
        const std::scoped_lock locked(lock_);
        // What a free worker is about to take does not wait for a worker.
        if (stopped_ || jobs_.size() >= length_ + free_)
            return false;
        jobs_.push_back(std::move(job));
    }
    if (handover_ != nullptr)
        handover_->Queued();
    ready_.notify_one();
    return true;
}

WorkQueue::Job WorkQueue::Pop() {
    std::unique_lock locked(lock_);
    ready_.wait(locked, [this] { return stopped_ || !jobs_.empty(); });
    if (stopped_)
        return {};
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    --free_;
    return job;
}

void WorkQueue::Serve() {
    while (Job job = Pop()) {
        try {
            if (handover_ != nullptr)
                handover_->Run(job);
            else
                job();
        } catch (...) {
            // A job answers its own failures; one that still throws is dropped, and takes no worker with it.
        }
        job = {};
        const std::scoped_lock locked(lock_);
        ++free_;
    }
}

void WorkQueue::Stop() {
    std::deque<Job> dropped;
    {
        const std::scoped_lock locked(lock_);
        stopped_ = true;
        dropped.swap(jobs_);
    }
    ready_.notify_all();
}

void WorkQueue::Join() {
    for (std::thread& worker : workers_)
        if (worker.joinable())
            worker.join();
}

} // namespace server
