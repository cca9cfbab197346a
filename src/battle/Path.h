#pragma once

#include <array>

namespace ombrekin {

/// The tiles of a walk in order, without the one it starts on. The entries after its last step are 0.
using Path = std::array<int, 4>;

constexpr bool Exists(const Path& path) {
    return path.front() != 0;
}

} // namespace ombrekin
