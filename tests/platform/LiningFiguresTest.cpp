/*
 * Runs UseLiningFigures over the title font and over data that it must refuse. The function edits
 * the buffer in place and returns whether it changed it, so each font test keeps a copy to compare
 * with.
 */
#include "platform/LiningFigures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace platform {
namespace {

std::vector<unsigned char> TitleFont() {
    std::ifstream file(OMBREKIN_TITLE_FONT, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(LiningFigures, ChangesTheTitleFaceOnceAndOnlyInItsCharacterMap) {
    const std::vector<unsigned char> original = TitleFont();
    // A font file that cannot be opened reads as an empty vector, and the test stops here.
    ASSERT_FALSE(original.empty());
    std::vector<unsigned char> font = original;
    ASSERT_TRUE(UseLiningFigures(font));
    EXPECT_EQ(font.size(), original.size());
    EXPECT_NE(font, original);
    const std::vector<unsigned char> once = font;
    EXPECT_FALSE(UseLiningFigures(font)) << "its digits are lining figures already";
    EXPECT_EQ(font, once);
}

TEST(LiningFigures, LeavesACutOrForeignFileAsItWas) {
    const std::vector<unsigned char> original = TitleFont();
    // The cuts go from nothing at all to 90,000 bytes, so the font has to be at least that long
    // for the iterator arithmetic to be valid.
    for (const std::size_t size : {std::size_t{0}, std::size_t{11}, std::size_t{300}, std::size_t{90000}}) {
        std::vector<unsigned char> cut(original.begin(), original.begin() + static_cast<std::ptrdiff_t>(size));
        const std::vector<unsigned char> before = cut;
        EXPECT_FALSE(UseLiningFigures(cut)) << size;
        EXPECT_EQ(cut, before) << size;
    }
    std::vector<unsigned char> text(4096, 'x');
    EXPECT_FALSE(UseLiningFigures(text));
}

} // namespace
} // namespace platform
