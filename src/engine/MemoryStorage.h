#pragma once

#include "engine/Storage.h"

#include <map>

namespace engine {

/// Files that last as long as the object does, with failures on demand.
class MemoryStorage final : public Storage {
public:
    bool Exists(const std::string& path) const override;
    std::string Read(const std::string& path) const override;
    void Write(const std::string& path, std::string_view bytes) override;
    void Move(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;

    /// The bytes of each file, by path.
    std::map<std::string, std::string> Contents;
    bool FailReads = false;
    /// As on a full disk, where files can still be moved and removed.
    bool FailWrites = false;
    bool FailMoves = false;
};

} // namespace engine
