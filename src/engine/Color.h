/*
 * A colour of four 8-bit channels, opaque white by default, that can be tinted and faded; both
 * round down.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend constexpr bool operator==(Color32, Color32) = default;

    /// Tints multiply.
    friend constexpr Color32 operator*(Color32 color, Color32 tint) {
        // Multiplied as int, so nothing overflows before the division. 255 leaves a channel as it
        // is, and 128 by 128 gives 64.
        constexpr auto scaled = [](int channel, int by) { return static_cast<std::uint8_t>(channel * by / 255); };
        return {scaled(color.r, tint.r), scaled(color.g, tint.g), scaled(color.b, tint.b), scaled(color.a, tint.a)};
    }

    /// This colour with `opacity` (0..1) of its alpha.
    constexpr Color32 Faded(float opacity) const {
        return {r, g, b, static_cast<std::uint8_t>(static_cast<float>(a) * opacity)};
    }
};

inline constexpr Color32 White{255, 255, 255, 255};
inline constexpr Color32 Transparent{0, 0, 0, 0};

} // namespace engine
