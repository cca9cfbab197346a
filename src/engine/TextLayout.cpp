#include "engine/TextLayout.h"

#include "engine/Text.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float SmallestSize = 8;
/// What a text keeps free at either side of its box, as a share of its size, so that its letters never touch the edge
/// of a button, even where a small window's font draws them a little wider than they were measured.
constexpr float SideMargin = 0.2F;

struct Word {
    std::string_view Text;
    float Width;
    bool StartsParagraph;
};

struct Wrapped {
    std::vector<std::string> Lines;
    float Widest = 0;
};

std::vector<Word> MeasureWords(std::string_view text, bool wraps, const MeasureText& measure) {
    std::vector<Word> words;
    for (const std::string_view paragraph : Split(text, '\n')) {
        const std::size_t first = words.size();
        for (const std::string_view word : wraps ? Split(paragraph, ' ') : std::vector{paragraph})
            words.push_back({word, measure(word), words.size() == first});
    }
    return words;
}

Wrapped Wrap(const std::vector<Word>& words, float blank, float room) {
    Wrapped wrapped;
    float width = 0;
    for (const Word& word : words) {
        if (word.StartsParagraph || (width + blank + word.Width > room && !word.Text.empty())) {
            wrapped.Lines.emplace_back(word.Text);
            width = word.Width;
        } else {
            wrapped.Lines.back().append(" ").append(word.Text);
            width += blank + word.Width;
        }
        wrapped.Widest = std::max(wrapped.Widest, width);
    }
    return wrapped;
}

} // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box, const MeasureText& measure) {
    const std::vector<Word> words =
        MeasureWords(text.substr(0, text.find_last_not_of(" \n") + 1), style.Wraps, measure);
    const float blank = measure(" ");
    for (float size = style.Size;; --size) {
        const float room = box.x - 2 * SideMargin * size;
        Wrapped wrapped = Wrap(words, blank, room / size);
        const float height = size * (1 + style.Spacing * static_cast<float>(wrapped.Lines.size() - 1));
        if ((wrapped.Widest * size <= room && height <= box.y) || size <= SmallestSize)
            return {std::move(wrapped.Lines), size};
    }
}

} // namespace engine
