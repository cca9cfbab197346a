/*
 * Decides what a beaten monster drops. ThresholdsFor sets a bar for each tier, lowered where the
 * party has a fitting find skill; RollForDrop rolls the die, raised by difficulty; TierWon
 * compares the two and picks the best tier won. Nothing is kept between the calls, so the caller
 * carries the thresholds and the roll from one to the next.
 */
#include "rules/Drops.h"

#include "core/Combatant.h"
#include "core/Party.h"
#include "engine/Saturate.h"
#include "engine/Text.h"
#include "items/Gems.h"
#include "items/Items.h"
#include "rules/Equipment.h"
#include "rules/Table.h"

#include <algorithm>

namespace ombrekin {
namespace {

using engine::Contains;

constexpr int DieSides = 1000;
/// Added to the roll for each level of difficulty, and once more in a rift.
constexpr int DifficultyBonus = 5;
constexpr int HighestRoll = DieSides + DifficultyBonus * (DifficultyCount + 1);

// Indexed by DropTier, so the order must match that enum.
constexpr std::string_view RarityPhrases[] = {"a Common", "an Uncommon", "a Rare", "an Ultra Rare", "a Hidden"};

struct FindSkill {
    std::string_view Name;
    bool (*Finds)(std::string_view drop);
};

constexpr FindSkill FindSkills[] = {
    {"Gold Find", [](std::string_view drop) { return Contains(drop, "Gold"); }},
    {"Material Find",
     [](std::string_view drop) { return Contains(drop, "Wood") || Contains(drop, "Stone") || Contains(drop, "Iron"); }},
    {"Scroll Find", [](std::string_view drop) { return Contains(drop, "Scroll"); }},
    {"Shard Find", IsGemKind},
    {"Item Find", [](std::string_view drop) { return FindEquipment(drop) || IsJewellery(drop); }},
};

// One match is enough: a drop that fits several of the party's skills is still lowered just once.
bool PartyFinds(const GameData100& account, std::string_view drop) {
    return std::ranges::any_of(
        FindSkills, [&](const FindSkill& skill) { return skill.Finds(drop) && PartyHasSkill(account, skill.Name); });
}

int CurrencyBand(int monsterLevel) {
    constexpr std::array lastLevelOfBand{10, 20, 30, LevelCap - 1};
    constexpr int lowestBand = 2;
    // Level 10 is still in the lowest band and gives 2; level 11 gives 3.
    return lowestBand + CountBelow(lastLevelOfBand, monsterLevel);
}

} // namespace

bool IsCurrencyName(std::string_view name) {
    return IsAmong(name, DroppedCurrencies) || name == "Sand" || name == "GemDust" || name == "Barber";
}

std::string_view RarityPhrase(DropTier tier) {
    return RarityPhrases[tier];
}

int LoweredThreshold(int threshold) {
    constexpr double widening = 1.5;
    const double top = threshold <= DieSides ? DieSides : HighestRoll;
    // Makes the winning span below the top half as wide again: 550 becomes 1000 - 1.5 * 450 = 325,
    // and 950 becomes 925. A threshold above 1000, out of reach of the bare die, is measured from
    // HighestRoll instead.
    return engine::ToInt(top - widening * (top - threshold));
}

DropThresholds ThresholdsFor(const CharacterData& monster, const GameData100& account) {
    DropThresholds thresholds{550, 850, 950, monster.RareRate, monster.IdentRate};
    for (int tier = 0; tier < DropTiers; ++tier) {
        if (PartyFinds(account, monster.Drops[tier]))
            thresholds[tier] = LoweredThreshold(thresholds[tier]);
    }
    return thresholds;
}

DropRoll RollForDrop(const GameData100& account, engine::Random& random) {
    // At difficulty 2 in a rift the bonus is 15, so rolls run from 16 to 1015.
    const int bonus = DifficultyBonus * (account.Difficulty + (account.InRift ? 1 : 0));
    return {random.Between(1, DieSides) + bonus, DieSides + bonus};
}

std::optional<DropTier> TierWon(const CharacterData& monster, const DropThresholds& thresholds, int roll) {
    // Best tier first. A tier that is won but empty is passed over for the next one down, so a
    // roll of 960 can still end as an uncommon drop. The roll must exceed the threshold: 550
    // against 550 wins nothing.
    for (const DropTier tier : {HiddenDrop, UltraRareDrop, RareDrop, UncommonDrop, CommonDrop}) {
        const bool revealed = tier != HiddenDrop || HasStatus(monster, "Identified");
        if (revealed && roll > thresholds[tier] && !monster.Drops[tier].empty())
            return tier;
    }
    return std::nullopt;
}

int RollCurrencyAmount(int monsterLevel, const GameData100& account, engine::Random& random) {
    // A rift counts as one step beyond DifficultyCount, whatever the account's own difficulty.
    constexpr int riftDifficulty = DifficultyCount + 1;
    return random.Range(1, CurrencyBand(monsterLevel) + (account.InRift ? riftDifficulty : account.Difficulty));
}

} // namespace ombrekin
