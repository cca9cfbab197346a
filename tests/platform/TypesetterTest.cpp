/*
 * Lays out texts, renders them and examines the pixels. One case checks that closing and reopening
 * fonts does not change a picture, one compares the tops of digits and capitals, and the last
 * compares the box that Inked predicts with the ink actually drawn. LayOut comes before Render,
 * and both get the same style.
 */
#include "platform/Typesetter.h"

#include "platform/Ink.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Copies whole rows, pitch times height, so that the bytes outlive the surface and can be compared
// later.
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
    // Sizes 31 to 89, each with and without an outline, ask for 118 combinations, while no more
    // than 8 fonts may stay open.
    for (int size = 31; size < 90; ++size) {
        render(static_cast<float>(size), 0);
        render(static_cast<float>(size), 3);
        EXPECT_LE(typesetter.OpenFonts(), 8U) << size;
    }
    EXPECT_EQ(Pixels(render(30, 0)), first) << "a font opened again sets the text as before";
}

/// The first row of pixels that the text covers more than half.
int TopOfInk(const Surface& surface) {
    // A text without ink counts as starting below the last row, so a digit that was not drawn
    // cannot pass for a tall one.
    const SDL_Rect ink = InkedBox(*surface, 129);
    return SDL_RectEmpty(&ink) ? surface->h : ink.y;
}

TEST(Typesetter, TitleFiguresStandAsTallAsCapitalsAtEverySize) {
    Typesetter typesetter;
    for (const float size : {30.0F, 36.0F, 48.0F, 64.0F, 90.0F, 120.0F}) {
        const engine::TextStyle style{.Font = engine::TextStyle::Face::Title, .Size = size};
        const auto top = [&](std::string_view text) {
            return TopOfInk(typesetter.Render(typesetter.LayOut(text, style, {600, 200}), style, 1, 0));
        };
        // Rows count downwards, so a smaller number is higher. A digit may start a little below
        // the capital: by 1.5 pixels at size 30 and by 3 at size 120.
        const int capital = top("H");
        // An old-style zero, one or two only reaches the height of an "x", and a five or a nine hangs from it.
        for (const std::string_view digit : {"0", "1", "2", "5", "9"})
            EXPECT_LE(top(digit), capital + 1 + size / 60) << digit << " at " << size;
    }
}

TEST(Typesetter, FindsTheLettersWhereItDrawsThem) {
    using Align = engine::TextStyle::Align;
    Typesetter typesetter;
    // Four pixels to a unit, so the tolerance of 1.5 units below is 6 pixels of the drawing.
    constexpr float Scale = 4;
    for (const float spacing : {1.0F, 1.2F})
        for (const Align across : {Align::Start, Align::Center, Align::End})
            for (const Align down : {Align::Start, Align::Center, Align::End}) {
                const engine::TextStyle style{.Size = 30, .Across = across, .Down = down, .Spacing = spacing};
                for (const char* text : {"Boost Dodge", "Healing Wave", "Kite", "Ice\nVulnerability"}) {
                    const engine::Vec2 box{180, 100};
                    const engine::TextLayout layout = typesetter.LayOut(text, style, box);
                    const Surface drawn = typesetter.Render(layout, style, Scale, 0);
                    const SDL_Rect ink = InkedBox(*drawn);
                    // The canvas aligns the text's picture in its box.
                    const engine::Vec2 size = engine::Vec2{static_cast<float>(drawn->w), 0} * (1 / Scale);
                    // The first line takes the font size and each further one the size times the
                    // spacing. Two lines of size 30 at spacing 1.2 are 30 + 36 = 66 units high.
                    const float height =
                        layout.Size * (1 + style.Spacing * static_cast<float>(layout.Lines.size() - 1));
                    // The centre of the picture in the coordinates that Inked uses. There y grows
                    // upwards, while rows of pixels count downwards, hence the minus sign here and
                    // the subtraction in the vertical checks.
                    const engine::Vec2 at{engine::AlignedOffset(across, box.x - size.x),
                                          -engine::AlignedOffset(down, box.y - height)};
                    // Turns a pixel position into units from the picture's centre: the left edge
                    // of a picture 400 pixels wide is (0 - 200) / 4 = -50.
                    const auto units = [&](int pixels, int whole) {
                        return (static_cast<float>(pixels) - static_cast<float>(whole) / 2) / Scale;
                    };
                    const engine::Bounds inked = typesetter.Inked(text, style, box);
                    SCOPED_TRACE(testing::Message() << text << ", aligned " << static_cast<int>(across) << " across, "
                                                    << static_cast<int>(down) << " down, spacing " << spacing);
                    // The four edges are checked one by one, because a box of the right size in
                    // the wrong place, or the reverse, would pass a check of either alone.
                    EXPECT_NEAR(inked.Center.x - inked.Size.x / 2, at.x + units(ink.x, drawn->w), 1.5F);
                    EXPECT_NEAR(inked.Center.x + inked.Size.x / 2, at.x + units(ink.x + ink.w, drawn->w), 1.5F);
                    EXPECT_NEAR(inked.Center.y + inked.Size.y / 2, at.y - units(ink.y, drawn->h), 1.5F);
                    EXPECT_NEAR(inked.Center.y - inked.Size.y / 2, at.y - units(ink.y + ink.h, drawn->h), 1.5F);
                }
            }
}

} // namespace
} // namespace platform
