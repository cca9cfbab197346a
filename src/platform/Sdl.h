/*
 * Wraps SDL's objects in handles that free them, and turns a null result into an exception with
 * SDL's error text.
 */
#pragma once

#include "platform/Handle.h"

#include <SDL.h>
#include <stdexcept>
#include <string>

namespace platform {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;
using Renderer = Handle<SDL_Renderer, SDL_DestroyRenderer>;

[[noreturn]] inline void ThrowSdlError(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

template <typename Resource>
Resource* Require(Resource* resource, const std::string& what) {
    // SDL's error text is read at once, before another call replaces it.
    if (!resource)
        ThrowSdlError(what);
    return resource;
}

} // namespace platform
