#pragma once

#include <stdexcept>

namespace nrbf {

/// The bytes are not a record stream that can be used.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace nrbf
