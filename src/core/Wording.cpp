/*
 * Shapes names for display: shortened account names, struck-out text and plurals. Each method
 * returns a new string and leaves its input alone.
 */
#include "core/GameSystem.h"
#include "core/UtilSystem.h"

#include "engine/Text.h"
#include "rules/Table.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace ombrekin {
namespace {

struct Plural {
    std::string_view Name;
    std::string_view Many;
};

constexpr auto IrregularPlurals = std::to_array<Plural>({
    {"Wolf", "Wolves"},
    {"Deformed", "Deformed"},
    {"Ronin", "Ronin"},
    {"Sensei", "Sensei"},
    {"Samurai", "Samurai"},
    {"Wildebeest", "Wildebeest"},
    {"Fox", "Foxes"},
    {"Gladius", "Gladiuses"},
    {"Knife", "Knives"},
    {"Mythril Knife", "Mythril Knives"},
});

constexpr std::array<std::string_view, 3> WornInPairs{"Pants", "Boots", "Gloves"};

constexpr std::string_view CombiningStroke = "\u0336";

} // namespace

std::string UtilSystem::ShownName(std::string_view accountName) {
    return engine::Shortened(accountName, GameSystem::LongestAccountName);
}

std::string UtilSystem::StrikeThrough(std::string_view s) {
    std::string struck;
    // A combining mark attaches to the character before it, so the stroke goes after each one:
    // "ab" becomes a, stroke, b, stroke. Going byte by byte would split characters that take
    // several bytes in UTF-8.
    for (const std::string_view character : engine::Characters(s))
        struck.append(character).append(CombiningStroke);
    return struck;
}

std::string UtilSystem::CheckPlural(std::string_view Input) {
    if (const Plural* irregular = FindByName(IrregularPlurals, Input))
        return std::string(irregular->Many);
    // Reached only by names without an irregular plural. "Iron Boots" contains "Boots" and stays
    // as it is, while "Rat" becomes "Rats".
    const bool isPair =
        std::ranges::any_of(WornInPairs, [Input](std::string_view word) { return engine::Contains(Input, word); });
    return std::string(Input) + (isPair ? "" : "s");
}

} // namespace ombrekin
