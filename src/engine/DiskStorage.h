#pragma once

#include "engine/Storage.h"

namespace engine {

/// Real files. A write goes to a temporary file, which is synced to the disk and then renamed over the old one.
class DiskStorage final : public Storage {
public:
    /// Throws when it can't tell, so that a file out of reach is never taken for a missing one.
    bool Exists(const std::string& path) const override;
    std::string Read(const std::string& path) const override;
    void Write(const std::string& path, std::string_view bytes) override;
    void Move(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;
};

} // namespace engine
