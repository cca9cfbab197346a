#include "platform/Typesetter.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace platform
