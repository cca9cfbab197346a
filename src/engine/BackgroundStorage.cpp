/*
 * Passes late writes to one thread by way of a queue of paths and a map of their newest bytes.
 * WriteLater fills both and Work empties them, while Exists and Read look in the map before they
 * ask the files. Write, Move and Remove flush first, which keeps them in order after the late
 * writes. mutex_ guards all the shared state, and changed_ wakes both the thread and whoever waits
 * in Flush.
 */
#include "engine/BackgroundStorage.h"

#include <utility>

namespace engine {

// thread_ is declared last, so the members that Work uses exist before it starts.
BackgroundStorage::BackgroundStorage(Storage& files) : files_(files), thread_([this] { Work(); }) {}

BackgroundStorage::~BackgroundStorage() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

bool BackgroundStorage::Exists(const std::string& path) const {
    {
        const std::scoped_lock lock(mutex_);
        if (waiting_.contains(path))
            return true;
    }
    return files_.Exists(path);
}

std::string BackgroundStorage::Read(const std::string& path) const {
    {
        const std::scoped_lock lock(mutex_);
        if (const auto found = waiting_.find(path); found != waiting_.end())
            return found->second.Bytes;
    }
    return files_.Read(path);
}

void BackgroundStorage::Write(const std::string& path, std::string_view bytes) {
    Flush();
    files_.Write(path, bytes);
}

void BackgroundStorage::Move(const std::string& from, const std::string& to) {
    Flush();
    files_.Move(from, to);
}

void BackgroundStorage::Remove(const std::string& path) {
    Flush();
    files_.Remove(path);
}

void BackgroundStorage::WriteLater(const std::string& path, std::string_view bytes) {
    {
        const std::scoped_lock lock(mutex_);
        Waiting& file = waiting_[path];
        file.Bytes = bytes;
        ++file.Version;
        // A path is queued once however often it is written. While its bytes are being written
        // Queued is already false, so newer ones queue it again.
        if (!std::exchange(file.Queued, true))
            queue_.push_back(path);
    }
    changed_.notify_all();
}

bool BackgroundStorage::WritingLater() const {
    const std::scoped_lock lock(mutex_);
    return !queue_.empty() || writing_;
}

void BackgroundStorage::TakeLateFailure() {
    const std::scoped_lock lock(mutex_);
    // Taking the failure out means that it is thrown once. Only the latest is kept.
    if (std::optional<StorageError> failure = std::exchange(failure_, std::nullopt))
        throw *failure;
}

void BackgroundStorage::Flush() {
    std::unique_lock lock(mutex_);
    // The queue alone is not enough: it is already empty while the last file is being written.
    changed_.wait(lock, [&] { return queue_.empty() && !writing_; });
}

void BackgroundStorage::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        // Stopping ends the loop only when the queue is empty, so writes still waiting are made
        // first.
        if (queue_.empty())
            return;
        const std::string path = std::move(queue_.front());
        queue_.pop_front();
        Waiting& file = waiting_.at(path);
        file.Queued = false;
        const std::uint64_t version = file.Version;
        // Copied, because WriteLater may replace the bytes once the lock is released for the slow
        // write.
        const std::string bytes = file.Bytes;
        writing_ = true;
        lock.unlock();
        std::optional<StorageError> failure;
        try {
            files_.Write(path, bytes);
        } catch (const StorageError& error) {
            failure = error;
        }
        lock.lock();
        writing_ = false;
        if (failure)
            failure_ = std::move(failure);
        // Newer bytes that came meanwhile are queued again; otherwise the file now holds what it reads as, or, after a
        // failure, what it held before.
        if (const auto found = waiting_.find(path); found->second.Version == version)
            waiting_.erase(found);
        changed_.notify_all();
    }
}

} // namespace engine
