#include "server/WorkQueue.h"

#include "server/HttpServer.h"

namespace server {

bool WorkQueue::Push(Job job) {
    {
        const std::scoped_lock locked(lock_);
        // What a free worker is about to take does not wait for a worker.
        if (stopped_ || jobs_.size() >= length_ + (workers_ - busy_))
            return false;
        jobs_.push_back(std::move(job));
    }
    if (watch_ != nullptr)
        watch_->Queued();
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
    ++busy_;
    return job;
}

void WorkQueue::Serve() {
    while (Job job = Pop()) {
        try {
            if (watch_ != nullptr)
                watch_->Run(job);
            else
                job();
        } catch (...) {
            // A job answers its own failures; one that still throws is dropped, and takes no worker with it.
        }
        job = {};
        const std::scoped_lock locked(lock_);
        --busy_;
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

} // namespace server
