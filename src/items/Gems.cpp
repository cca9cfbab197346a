/*
 * Holds the kinds of gem with their tint, strength and wording, and rolls new ones. Lookups give
 * references into constant tables, so they stay valid for the whole run. A name that isn't found
 * leads to NoGem, whose empty name is what IsGemKind tests.
 */
#include "items/Gems.h"

#include "rules/Table.h"

#include <algorithm>
#include <array>

namespace ombrekin {
namespace {

// RandomGemKind takes its range from the size of this table, so a new row joins the draw by
// itself, with the same chance as the others.
constexpr auto GemKinds = std::to_array<GemKind>({
    {"Health", {255, 0, 0}, 100, "Increases Max HP by "},
    {"Mana", {0, 0, 255}, 25, "Increases Max MP by "},
    {"Damage", {255, 100, 0}, 50, "Increases Damage by "},
    {"Skill Damage", {255, 0, 100}, 75, "Increases Skill Damage by "},
    {"Defense", {0, 255, 170}, 100, "Increases Defense by "},
    {"Dodge", {170, 255, 0}, 3, "Increases Dodge by "},
    {"Critical", {255, 0, 170}, 5, "Increases Critical by "},
    {"Poison Resistance", {0, 255, 0}, 6, "Increases Resistance to Poison by "},
    {"Life Leech", {0, 100, 255}, 100, "Life Leech after 100 Damage: "},
    {"HP Regeneration", {100, 255, 0}, 50, "Regenerate Life After Battle: "},
    {"MP Regeneration", {0, 255, 100}, 4, "Replenish MP After Battle: "},
    {"Strong", {170, 0, 255}, 10, "Extra Damage to Strong Match Up: "},
    {"Weak", {0, 130, 255}, 10, "Less Damage from Weak Match Up: "},
    {"All Resistances", {100, 0, 255}, 3, "Increases Resistance to all Elements by "},
    {"Fire Resistance", {255, 170, 0}, 6, "Increases Resistance to Fire by "},
    {"Ice Resistance", {0, 170, 255}, 6, "Increases Resistance to Ice by "},
    {"Lightning Resistance", {255, 255, 0}, 6, "Increases Resistance to Lightning by "},
});

constexpr GemKind NoGem{"", engine::White, 0, ""};

struct EfficiencyBand {
    int LowestRoll;
    int Efficiency;
};

// Must run from the highest roll down, because the first band that fits is taken: a roll of 85
// misses 96 and 86 and gives 5. The last band starts at 0, so every roll finds one.
constexpr auto EfficiencyBands = std::to_array<EfficiencyBand>({{96, 9}, {86, 7}, {71, 5}, {51, 3}, {26, 2}, {0, 1}});

} // namespace

std::span<const GemKind> AllGemKinds() {
    return GemKinds;
}

const GemKind& GemKindOf(std::string_view name) {
    const GemKind* kind = FindByName(GemKinds, name);
    return kind ? *kind : NoGem;
}

bool IsGemKind(std::string_view name) {
    return !GemKindOf(name).Name.empty();
}

const GemKind& RandomGemKind(engine::Random& random) {
    // The roll counts from 1 and the table from 0: 1 gives Health, 17 gives Lightning Resistance.
    return GemKinds.at(random.Between(1, static_cast<int>(GemKinds.size())) - 1);
}

int RollShardEfficiency(engine::Random& random) {
    const int roll = random.Range(0, 100);
    return std::ranges::find_if(EfficiencyBands, [roll](auto band) { return roll >= band.LowestRoll; })->Efficiency;
}

} // namespace ombrekin
