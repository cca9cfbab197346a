#include "engine/TextLayout.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

/// Every letter is half as wide as it is high.
TextLayout LayOut(std::string_view text, Vec2 box, bool wraps = true) {
    return LayOutText(text, {.Size = 40, .Wraps = wraps}, box,
                      [](std::string_view line) { return 0.5F * line.size(); });
}

TEST(TextLayout, WrapsAtBlanksAndKeepsLineBreaks) {
    const TextLayout layout = LayOut("one two three\n\nfour", {160, 400});
    EXPECT_THAT(layout.Lines, ElementsAre("one two", "three", "", "four"));
    EXPECT_EQ(layout.Size, 40);
}

TEST(TextLayout, ShrinksUntilItFitsBothWays) {
    EXPECT_EQ(LayOut("0123456789", {150, 400}).Size, 27);
    EXPECT_EQ(LayOut("one two", {70, 400}, false).Size, 17);
    EXPECT_EQ(LayOut("a\nb", {400, 67}).Size, 30);
}

TEST(TextLayout, SetsItsLinesAsFarApartAsItsStyleSays) {
    const auto measure = [](std::string_view line) { return 0.5F * line.size(); };
    // Two lines of 40 take 40 + 48 units at the usual spacing, and 40 + 40 at a spacing of 1.
    EXPECT_EQ(LayOutText("a\nb", {.Size = 40}, {400, 80}, measure).Size, 36);
    EXPECT_EQ(LayOutText("a\nb", {.Size = 40, .Spacing = 1}, {400, 80}, measure).Size, 40);
}

TEST(TextLayout, KeepsAMarginAtTheSidesOfItsBox) {
    // Words that would fill the box edge to edge go on two lines, or else shrink.
    EXPECT_THAT(LayOut("Dodge Skills", {240, 100}).Lines, ElementsAre("Dodge", "Skills"));
    EXPECT_EQ(LayOut("Dodge Skills", {240, 100}, false).Size, 37);
    for (const float width : {100.0F, 188.0F, 240.0F, 300.0F}) {
        const TextLayout layout = LayOut("Boost Dodge", {width, 200});
        for (const std::string& line : layout.Lines)
            EXPECT_LE(0.5F * line.size() * layout.Size, width - 0.4F * layout.Size) << width << ": " << line;
    }
}

} // namespace
} // namespace engine
