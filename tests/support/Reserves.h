#pragma once

#include "core/StoryAreaData.h"
#include "support/Player.h"

#include <string>

namespace ombrekin::test {

/// Puts a new hero into the barracks, at that roster index.
inline CharacterData& AddReserve(Player& player, int index, const std::string& heroClass, const std::string& name,
                                 int level = 1) {
    StoryAreaData& rules = *player.Game().StoryAreaInfo;
    CharacterData& hero = *(player.Account().Hero[index] = rules.GetCharacter(heroClass, ""));
    hero.Name = name;
    hero.Level = level;
    rules.UpdateStats(hero);
    return hero;
}

} // namespace ombrekin::test
