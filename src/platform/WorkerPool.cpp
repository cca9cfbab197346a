#include "platform/WorkerPool.h"

#include <algorithm>

#ifdef __linux__
#include <sched.h>
#endif

namespace platform {
namespace {

/// The cores that this process may run on, which `taskset` or a container may make fewer than the machine's.
std::size_t UsableCores() {
#ifdef __linux__
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof(cores), &cores) == 0)
        return static_cast<std::size_t>(CPU_COUNT(&cores));
#endif
    return std::thread::hardware_concurrency();
}

/// Pictures waiting for a thread, for each thread: enough to keep them busy from one turn of the window to the next,
/// and few enough that a screen left at once leaves little work behind.
constexpr std::size_t QueuedPerThread = 4;

} // namespace

WorkerPool& WorkerPool::Pictures() {
    static const std::size_t threads = std::max<std::size_t>(UsableCores(), 3) - 2;
    static WorkerPool pool(threads, threads * QueuedPerThread);
    return pool;
}

WorkerPool::WorkerPool(std::size_t threads, std::size_t longestQueue) : longestQueue_(longestQueue) {
    for (std::size_t thread = 0; thread < threads; ++thread)
        threads_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    queued_.notify_all();
    threads_.clear();
}

bool WorkerPool::TrySubmit(std::function<void()> job) {
    {
        const std::scoped_lock lock(mutex_);
        if (queue_.size() >= longestQueue_)
            return false;
        queue_.push_back(std::move(job));
    }
    queued_.notify_one();
    return true;
}

bool WorkerPool::RunOne() {
    std::function<void()> job;
    {
        const std::scoped_lock lock(mutex_);
        if (queue_.empty())
            return false;
        job = std::move(queue_.front());
        queue_.pop_front();
    }
    job();
    return true;
}

void WorkerPool::Work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            queued_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (stopping_)
                return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        job();
    }
}

} // namespace platform
