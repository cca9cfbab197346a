/*
 * Builds heroes and parties for tests by writing straight into the records' fields. Ally makes one
 * hero and passes its skills to Equip, and SetParty then puts such heroes into an account.
 */
#pragma once

#include "core/records/CharacterData.h"
#include "core/records/GameData100.h"

#include <string>
#include <vector>

namespace ombrekin::test {

using Names = std::vector<std::string>;

/// Teaches and equips them in slots 1, 2 and so on, whatever their categories.
inline void Equip(CharacterData& character, const Names& skills) {
    int slot = 0;
    for (const std::string& skill : skills) {
        // EquippedSkills holds an index into LearnedSkills, so both get the same number, from 1
        // up.
        character.LearnedSkills[++slot] = skill;
        character.EquippedSkills[slot] = slot;
    }
}

inline Ref<CharacterData> Ally(const std::string& strong, const Names& skills = {}) {
    auto ally = Fresh<CharacterData>();
    ally->ImageName = "Knight";
    ally->Strong[0] = strong;
    Equip(*ally, skills);
    return ally;
}

inline void SetParty(GameData100& account, const std::vector<Ref<CharacterData>>& heroes) {
    int slot = 0;
    for (const Ref<CharacterData>& hero : heroes) {
        account.Hero[++slot] = hero;
        account.PartyIndex[slot] = slot;
    }
}

} // namespace ombrekin::test
