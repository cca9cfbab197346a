/*
 * Finds the box row by row, searching each from both ends, so that pixels between the outermost
 * inked ones are not read.
 */
#include "platform/Ink.h"

#include <algorithm>

namespace platform {

SDL_Rect InkedBox(const SDL_Surface& picture, const SDL_Rect& area, Uint8 least) {
    const SDL_PixelFormat& format = *picture.format;
    const auto inked = [&](Uint32 pixel) {
        // A threshold of 0 would count fully clear pixels as ink.
        return ((pixel & format.Amask) >> format.Ashift) >= std::max<Uint8>(least, 1);
    };
    // The box starts inside out, so the first inked row sets every edge, and without one it stays
    // empty.
    int left = area.x + area.w;
    int right = area.x;
    int top = area.y + area.h;
    int bottom = area.y;
    for (int y = area.y; y < area.y + area.h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture.pixels) + y * picture.pitch);
        const auto* const from = row + area.x;
        const auto* const to = row + area.x + area.w;
        const auto* const first = std::find_if(from, to, inked);
        if (first == to)
            continue;
        // The base of a reverse iterator is one past its pixel: with ink in columns 3 to 7, right
        // becomes 8 and the width 5. Where no later pixel is inked, it is one past the first.
        const auto last = std::find_if(std::reverse_iterator(to), std::reverse_iterator(first + 1), inked);
        left = std::min(left, static_cast<int>(first - row));
        right = std::max(right, static_cast<int>(last.base() - row));
        top = std::min(top, y);
        bottom = y + 1;
    }
    return right <= left ? SDL_Rect{} : SDL_Rect{left, top, right - left, bottom - top};
}

} // namespace platform
