#pragma once

#include "core/records/CharacterData.h"
#include "core/records/GameData100.h"
#include "engine/Random.h"

#include <array>
#include <optional>
#include <string_view>

namespace ombrekin {

/// Any other drop is an item.
inline constexpr std::array<std::string_view, 4> DroppedCurrencies{"Gold", "Iron", "Wood", "Stone"};

/// The places in a monster's Drops.
enum DropTier { CommonDrop, UncommonDrop, RareDrop, UltraRareDrop, HiddenDrop };

/// What the roll must beat for each tier.
using DropThresholds = std::array<int, DropTiers>;

struct DropRoll {
    int Value;
    /// The most that it could have been.
    int Top;
};

bool IsCurrencyName(std::string_view name);

/// "a Common", "an Uncommon" and so on.
std::string_view RarityPhrase(DropTier tier);

/// A threshold as a find skill lowers it.
int LoweredThreshold(int threshold);

/// The monster's thresholds after the find skills of the account's party.
DropThresholds ThresholdsFor(const CharacterData& monster, const GameData100& account);

DropRoll RollForDrop(const GameData100& account, engine::Random& random);

/// The best tier that the roll wins and the monster has something in.
std::optional<DropTier> TierWon(const CharacterData& monster, const DropThresholds& thresholds, int roll);

int RollCurrencyAmount(int monsterLevel, const GameData100& account, engine::Random& random);

} // namespace ombrekin
