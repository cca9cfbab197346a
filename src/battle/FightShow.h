#pragma once

#include <string_view>

// What the player sees of a combatant in a fight.
namespace ombrekin {

class GameSystem;
struct CharacterData;

/// A status word, such as "Regen", over the character's figure.
void ShowWord(GameSystem& game, const CharacterData& character, std::string_view word);
/// No damage reads as a dodge.
void ShowDamage(GameSystem& game, const CharacterData& victim, int damage, bool critical = false);
void ShowHealing(GameSystem& game, const CharacterData& patient, int amount);

/// How long a stage of a fight lasts that is paced by the clip which the character's figure is playing, in seconds.
float StageLength(const GameSystem& game, const CharacterData& character);

// These start a clip and return its StageLength.

float PlayAttack(GameSystem& game, const CharacterData& striker, std::string_view sound);
/// An answer or a follow-up, where a shooter leaves the sound to its projectile.
float PlayFurtherAttack(GameSystem& game, const CharacterData& striker);
float PlayDeath(GameSystem& game, const CharacterData& fallen);

} // namespace ombrekin
