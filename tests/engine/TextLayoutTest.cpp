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
    const TextLayout layout = LayOut("one two three\n\nfour", {150, 400});
    EXPECT_THAT(layout.Lines, ElementsAre("one two", "three", "", "four"));
    EXPECT_EQ(layout.Size, 40);
}

TEST(TextLayout, ShrinksUntilItFitsBothWays) {
    EXPECT_EQ(LayOut("0123456789", {150, 400}).Size, 30);
    EXPECT_EQ(LayOut("one two", {70, 400}, false).Size, 20);
    EXPECT_EQ(LayOut("a\nb", {400, 67}).Size, 30);
}

} // namespace
} // namespace engine
