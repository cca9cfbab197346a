/*
 * Looks up a character's skills and statuses, and adds and removes statuses. Slots count from 1,
 * so element 0 of a status list is left out of every search and change, but it has to exist. The
 * lists keep their length: a free slot is an empty string, not a missing element.
 */
#include "core/Combatant.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace ombrekin {

// An empty `skill` matches an empty slot, whereas HasStatus turns the empty name down.
bool HasSkillEquipped(const CharacterData& character, std::string_view skill) {
    for (int slot = 1; slot <= SkillSlots; ++slot) {
        if (character.SkillInSlot(slot) == skill)
            return true;
    }
    return false;
}

std::vector<std::string> EquippedSkillNames(const CharacterData& character) {
    std::vector<std::string> names;
    for (int slot = 1; slot <= SkillSlots; ++slot)
        names.push_back(character.SkillInSlot(slot));
    return names;
}

bool HasStatus(const std::vector<std::string>& statuses, std::string_view status) {
    return !status.empty() && std::find(statuses.begin() + 1, statuses.end(), status) != statuses.end();
}

bool HasStatus(const CharacterData& character, std::string_view status) {
    return HasStatus(character.Buffs, status) || HasStatus(character.Debuffs, status);
}

std::vector<std::string> StatusNames(const CharacterData& character) {
    std::vector<std::string> names;
    for (int slot = 1; slot <= StatusSlots; ++slot) {
        for (const std::string* name : {&character.Buffs[slot], &character.Debuffs[slot]}) {
            if (!name->empty())
                names.push_back(*name);
        }
    }
    return names;
}

void AddStatus(std::vector<std::string>& statuses, std::string_view status) {
    if (HasStatus(statuses, status))
        return;
    auto slot = std::find(statuses.begin() + 1, statuses.end(), "");
    // shift_left drops slot 1 and returns the new end, which here is the last slot: with three
    // slots, A B C plus D becomes B C D.
    if (slot == statuses.end())
        slot = std::shift_left(statuses.begin() + 1, statuses.end(), 1);
    *slot = status;
}

void RemoveStatus(std::vector<std::string>& statuses, std::string_view status) {
    // A copy, since the view may point into the list.
    const auto kept = std::remove(statuses.begin() + 1, statuses.end(), std::string(status));
    // remove only closes the gap, so the tail is blanked to make its slots count as free: A B C
    // without A becomes B C and an empty slot.
    std::fill(kept, statuses.end(), "");
}

} // namespace ombrekin
