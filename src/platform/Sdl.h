#pragma once

#include <SDL.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

template <auto Free>
struct Freer {
    void operator()(auto* resource) const { Free(resource); }
};

/// Owns a resource of a C library.
template <typename Resource, auto Free>
using Handle = std::unique_ptr<Resource, Freer<Free>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;
using Renderer = Handle<SDL_Renderer, SDL_DestroyRenderer>;

[[noreturn]] inline void ThrowSdlError(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

template <typename Resource>
Resource* Require(Resource* resource, const std::string& what) {
    if (!resource)
        ThrowSdlError(what);
    return resource;
}

} // namespace platform
