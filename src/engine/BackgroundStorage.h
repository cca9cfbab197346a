#pragma once

#include "engine/Storage.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace engine {

/// Files whose writes asked for by WriteLater are made by a thread of its own, so that the caller never waits for the
/// disk: a synced write of a save can take tens of milliseconds, the time of a frame or two. A file that is still
/// waiting to be written reads as its new bytes. When a file is written again before its last bytes have reached it,
/// only the newest are written. A late write that fails leaves the file as it was and is kept for TakeLateFailure.
/// Every other change is made at once, as by the files themselves, after the late writes before it.
class BackgroundStorage final : public Storage {
public:
    /// `files` does the work, on the thread, and must outlive this.
    explicit BackgroundStorage(Storage& files);
    /// Returns once every write asked for has been made; a failure among them has nobody left to be told.
    ~BackgroundStorage() override;
    BackgroundStorage(const BackgroundStorage&) = delete;
    BackgroundStorage& operator=(const BackgroundStorage&) = delete;

    bool Exists(const std::string& path) const override;
    std::string Read(const std::string& path) const override;
    void Write(const std::string& path, std::string_view bytes) override;
    void Move(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;
    void WriteLater(const std::string& path, std::string_view bytes) override;
    bool WritingLater() const override;
    void TakeLateFailure() override;

    /// Returns once every write asked for so far has been made.
    void Flush();

private:
    struct Waiting {
        std::string Bytes;
        /// Counts the writes of the file, so that the thread can tell whether newer bytes came while it wrote.
        std::uint64_t Version = 0;
        /// In the queue, waiting for the thread.
        bool Queued = false;
    };

    void Work();

    Storage& files_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    /// The files that have bytes still to be written, the one being written among them.
    std::map<std::string, Waiting, std::less<>> waiting_;
    std::deque<std::string> queue_;
    bool writing_ = false;
    bool stopping_ = false;
    std::optional<StorageError> failure_;
    std::thread thread_;
};

} // namespace engine
