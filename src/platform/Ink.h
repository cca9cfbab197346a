#pragma once

#include <SDL.h>

namespace platform {

/// The smallest rectangle within `area` of a 32-bit picture that holds each of its pixels at least `least` opaque, or
/// an empty one where there is none.
SDL_Rect InkedBox(const SDL_Surface& picture, const SDL_Rect& area, Uint8 least = 1);

inline SDL_Rect InkedBox(const SDL_Surface& picture, Uint8 least = 1) {
    return InkedBox(picture, {0, 0, picture.w, picture.h}, least);
}

} // namespace platform
