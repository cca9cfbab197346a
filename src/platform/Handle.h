#pragma once

#include <memory>

namespace platform {

template <auto Free>
struct Freer {
    void operator()(auto* resource) const { Free(resource); }
};

/// Owns a resource of a C library.
template <typename Resource, auto Free>
using Handle = std::unique_ptr<Resource, Freer<Free>>;

} // namespace platform
