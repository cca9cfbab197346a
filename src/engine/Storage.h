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
};

} // namespace engine
