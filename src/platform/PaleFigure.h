#pragma once

#include "engine/Color.h"

#include <SDL.h>

namespace platform {

/// Whether a figure under `tint` is drawn from its pale version: a tint with a channel weaker than the others would
/// otherwise leave little of the colours that tell its materials and its shade apart.
bool DrawsPale(engine::Color32 tint);

/// Repaints a figure in pale greys that keep its light and shade, for a coloured tint to multiply. Whatever is as dark
/// as the outline stays as it is, and a little of each colour stays, so that materials of one lightness still differ.
void Pale(SDL_Surface& figure);

} // namespace platform
