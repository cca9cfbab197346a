#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

struct StorageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Whole files by path. An operation that fails throws a StorageError and changes nothing.
class Storage {
public:
    virtual ~Storage() = default;

    virtual bool Exists(const std::string& path) const = 0;
    virtual std::string Read(const std::string& path) const = 0;
    /// Replaces the file in one step: whatever happens, it holds either the old bytes or all the new ones.
    virtual void Write(const std::string& path, std::string_view bytes) = 0;
    /// Renames, replacing any file at `to`.
    virtual void Move(const std::string& from, const std::string& to) = 0;
    virtual void Remove(const std::string& path) = 0;

    /// As Write, for a file whose bytes may reach the disk after it returns, so that the caller need not wait for it.
    /// A failure that comes later is kept for TakeLateFailure. Here the bytes are written at once.
    virtual void WriteLater(const std::string& path, std::string_view bytes) { Write(path, bytes); }
    /// Whether bytes asked for by WriteLater are still on their way to the disk.
    virtual bool WritingLater() const { return false; }
    /// Throws, once, the failure of a write asked for by WriteLater that could not be made, if there was one since
    /// last asked.
    virtual void TakeLateFailure() {}
};

} // namespace engine
