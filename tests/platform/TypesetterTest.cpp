#include "platform/Typesetter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

std::string Pixels(const Surface& surface) {
    const auto* bytes = static_cast<const char*>(surface->pixels);
    return std::string(bytes, bytes + static_cast<std::ptrdiff_t>(surface->pitch) * surface->h);
}

TEST(Typesetter, KeepsFewFontsOpenHoweverManySizesTextsShrinkTo) {
    Typesetter typesetter;
    const auto render = [&](float size, int outline) {
        const engine::TextStyle style{.Font = engine::TextStyle::Face::Title, .Size = size};
        return typesetter.Render(typesetter.LayOut("Sigrún's Resistances", style, {600, 200}), style, 0.5F, outline);
    };
    const std::string first = Pixels(render(30, 0));
    for (int size = 31; size < 90; ++size) {
        render(static_cast<float>(size), 0);
        render(static_cast<float>(size), 3);
        EXPECT_LE(typesetter.OpenFonts(), 8U) << size;
    }
    EXPECT_EQ(Pixels(render(30, 0)), first) << "a font opened again sets the text as before";
}

/// The first row of pixels that the text covers more than half.
int TopOfInk(const Surface& surface) {
    for (int row = 0; row < surface->h; ++row)
        for (int column = 0; column < surface->w; ++column) {
            const auto* pixel = static_cast<const std::uint8_t*>(surface->pixels) + row * surface->pitch + column * 4;
            std::uint32_t value = 0;
            std::memcpy(&value, pixel, 4);
            if (value >> 24 > 128)
                return row;
        }
    return surface->h;
}

TEST(Typesetter, TitleFiguresStandAsTallAsCapitalsAtEverySize) {
    Typesetter typesetter;
    for (const float size : {30.0F, 36.0F, 48.0F, 64.0F, 90.0F, 120.0F}) {
        const engine::TextStyle style{.Font = engine::TextStyle::Face::Title, .Size = size};
        const auto top = [&](std::string_view text) {
            return TopOfInk(typesetter.Render(typesetter.LayOut(text, style, {600, 200}), style, 1, 0));
        };
        const int capital = top("H");
        // An old-style zero, one or two only reaches the height of an "x", and a five or a nine hangs from it.
        for (const std::string_view digit : {"0", "1", "2", "5", "9"})
            EXPECT_LE(top(digit), capital + 1 + size / 60) << digit << " at " << size;
    }
}

TEST(Typesetter, FindsTheLettersWhereItDrawsThem) {
    Typesetter typesetter;
    constexpr float Scale = 4;
    for (const float spacing : {1.0F, 1.2F}) {
        const engine::TextStyle style{.Size = 30, .Spacing = spacing};
        for (const char* text : {"Boost Dodge", "Healing Wave", "Kite", "Ice\nVulnerability"}) {
            const engine::Vec2 box{180, 100};
            const Surface drawn = typesetter.Render(typesetter.LayOut(text, style, box), style, Scale, 0);
            // The canvas draws the text's picture about the middle of its box.
            int left = drawn->w, right = 0, top = drawn->h, bottom = 0;
            for (int row = 0; row < drawn->h; ++row)
                for (int column = 0; column < drawn->w; ++column) {
                    std::uint32_t value = 0;
                    std::memcpy(&value,
                                static_cast<const std::uint8_t*>(drawn->pixels) + row * drawn->pitch + column * 4, 4);
                    if (value >> 24 == 0)
                        continue;
                    left = std::min(left, column);
                    right = std::max(right, column + 1);
                    top = std::min(top, row);
                    bottom = std::max(bottom, row + 1);
                }
            const engine::Bounds inked = typesetter.Inked(text, style, box);
            const auto units = [&](int pixels, int whole) {
                return (static_cast<float>(pixels) - whole / 2.0F) / Scale;
            };
            SCOPED_TRACE(text);
            EXPECT_NEAR(inked.Center.x - inked.Size.x / 2, units(left, drawn->w), 1.5F);
            EXPECT_NEAR(inked.Center.x + inked.Size.x / 2, units(right, drawn->w), 1.5F);
            EXPECT_NEAR(inked.Center.y + inked.Size.y / 2, -units(top, drawn->h), 1.5F);
            EXPECT_NEAR(inked.Center.y - inked.Size.y / 2, -units(bottom, drawn->h), 1.5F);
        }
    }
}

} // namespace
} // namespace platform
