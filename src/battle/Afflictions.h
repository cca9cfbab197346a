#pragma once

#include <string_view>

// Putting statuses on a combatant in the middle of a fight.
namespace ombrekin {

class GameSystem;
struct CharacterData;

/// Rolls against the target's "Resist Debuff", which holds three times in four, and tells the player when it does.
bool ResistsDebuff(GameSystem& game, const CharacterData& target);

// These also recompute the character's stats.

void GiveBuff(GameSystem& game, CharacterData& character, std::string_view status);
void GiveDebuff(GameSystem& game, CharacterData& character, std::string_view status);

} // namespace ombrekin
