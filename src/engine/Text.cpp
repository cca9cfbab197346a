/*
 * Cuts text into pieces and puts changed text together. The functions that return views copy
 * nothing: the views point into the caller's text, which has to outlive them. Only Characters, and
 * Shortened through it, heeds UTF-8; the others work on bytes.
 */
#include "engine/Text.h"

namespace engine {
namespace {

constexpr std::string_view Blanks = " \t\r\n";

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

} // namespace

std::string ReplaceAll(std::string_view text, std::string_view part, std::string_view replacement) {
    std::string result;
    // An empty part would be found at 0 forever, so it ends the loop and leaves the text
    // unchanged. Replacements are not searched again: "aaa" with "aa" turned into "a" gives "aa".
    for (auto at = text.find(part); !part.empty() && at != std::string_view::npos; at = text.find(part)) {
        result.append(text.substr(0, at)).append(replacement);
        text.remove_prefix(at + part.size());
    }
    return result.append(text);
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    // Each step drops the word just stored and the blanks after it, so " a  b" gives "a", then
    // "b".
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size())))
        words.push_back(text.substr(0, text.find_first_of(Blanks)));
    return words;
}

std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    while (!text.empty()) {
        // Starting at 1 accepts the first byte whatever it is, so a stray continuation byte can't
        // stall the loop.
        std::size_t length = 1;
        while (length < text.size() && IsContinuationByte(text[length]))
            ++length;
        characters.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return characters;
}

std::string Shortened(std::string_view text, std::size_t most) {
    const std::vector<std::string_view> characters = Characters(text);
    if (characters.size() <= most)
        return std::string(text);
    std::string kept;
    // With `most` 5, "Ombrekin" keeps four characters and becomes "Ombr" and the ellipsis.
    for (std::size_t at = 0; at + 1 < most; ++at)
        kept += characters[at];
    return kept + "\u2026";
}

std::string Numbered(std::string_view stem, int number) {
    return std::string(stem) + std::to_string(number);
}

} // namespace engine
