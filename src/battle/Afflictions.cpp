/*
 * Adds a buff or debuff to a character and then refreshes its stats, and rolls whether a target
 * shrugs a debuff off.
 */
#include "battle/Afflictions.h"

#include "battle/FightShow.h"
#include "core/Combatant.h"
#include "core/GameSystem.h"
#include "core/StoryAreaData.h"

namespace ombrekin {

bool ResistsDebuff(GameSystem& game, const CharacterData& target) {
    // 2, 3 and 4 resist. The die is thrown first, so targets without the skill use a throw too.
    const bool resisted = game.Random.Between(1, 4) != 1 && HasSkillEquipped(target, "Resist Debuff");
    if (resisted)
        ShowWord(game, target, "Resisted");
    return resisted;
}

void GiveBuff(GameSystem& game, CharacterData& character, std::string_view status) {
    AddStatus(character.Buffs, status);
    game.StoryAreaInfo->UpdateStats(character);
}

void GiveDebuff(GameSystem& game, CharacterData& character, std::string_view status) {
    AddStatus(character.Debuffs, status);
    game.StoryAreaInfo->UpdateStats(character);
}

} // namespace ombrekin
