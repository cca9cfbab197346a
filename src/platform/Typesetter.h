#pragma once

#include "engine/DrawList.h"
#include "engine/TextLayout.h"
#include "platform/Sdl.h"

#include <SDL_ttf.h>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace platform {

/// Measures text and turns it into pixels.
class Typesetter {
public:
    Typesetter();
    ~Typesetter();
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;

    /// In canvas units, so that lines break in the same places in a window of any size.
    engine::TextLayout LayOut(std::string_view text, const engine::TextStyle& style, engine::Vec2 box);
    /// The width of a line at size 1, in canvas units.
    float Width(std::string_view line, engine::TextStyle::Face face);
    /// Where the letters of a text laid out in `box` lie, about the box's centre: what its glyphs ink, from the top of
    /// its first line's tallest letter to the foot of its last line's lowest descender.
    engine::Bounds Inked(std::string_view text, const engine::TextStyle& style, engine::Vec2 box);

    /// The text in white, its letters thickened by `outline` pixels, centred on a surface of its own size.
    /// `scale` is in pixels to the unit.
    Surface Render(const engine::TextLayout& layout, const engine::TextStyle& style, float scale, int outline);

    void CloseFonts() { fonts_.clear(); }

    std::size_t OpenFonts() const { return fonts_.size(); }

private:
    struct OpenFont {
        Handle<TTF_Font, TTF_CloseFont> Font;
        std::uint64_t LastUse = 0;
    };

    TTF_Font* Font(engine::TextStyle::Face face, int pixels, int outline);
    /// Only between two texts, so that no font that is in use is closed.
    void CloseLeastUsedFonts();

    /// The titles' face, read once and changed to draw lining figures.
    std::vector<unsigned char> titleFont_;
    std::map<std::tuple<engine::TextStyle::Face, int, int>, OpenFont> fonts_;
    std::uint64_t uses_ = 0;
};

} // namespace platform
