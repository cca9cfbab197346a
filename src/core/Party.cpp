/*
 * Collects the heroes that the account's party slots point to, and searches that list for an
 * equipped skill.
 */
#include "core/Party.h"

#include "core/Combatant.h"

#include <algorithm>

namespace ombrekin {

std::vector<Ref<CharacterData>> PartyOf(const GameData100& account) {
    std::vector<Ref<CharacterData>> party;
    for (int slot = 1; slot <= PartySlots; ++slot) {
        // Zero marks an empty slot: indices 3, 0, 5 give Hero[3] and Hero[5], with no gap.
        if (account.PartyIndex[slot] != 0)
            party.push_back(account.Hero[account.PartyIndex[slot]]);
    }
    return party;
}

bool PartyHasSkill(const GameData100& account, std::string_view skill) {
    return std::ranges::any_of(PartyOf(account), [skill](const auto& hero) { return HasSkillEquipped(*hero, skill); });
}

} // namespace ombrekin
