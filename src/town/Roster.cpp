/*
 * Counts heroes, finds free places and rates the party's strength. Roster and party places are
 * numbered from 1, which leaves 0 free to mean "no hero": GetNextBlankHero returns it when the
 * roster is full, and a party slot holding it is empty.
 */
#include "core/GameSystem.h"
#include "core/Party.h"
#include "core/UtilSystem.h"
#include "engine/Saturate.h"

#include <algorithm>

namespace ombrekin {
namespace {

constexpr int NoFreePartySlot = 999;
/// However weak, a hero counts for this share of the party's best.
constexpr double LeastShareOfBest = 0.75;

int Might(const Ref<CharacterData>& hero) {
    return engine::SatAdd(hero->Damage, hero->Defense);
}

} // namespace

int UtilSystem::GetNumTotalHeroes() const {
    const auto& roster = GameState->AccountData->Hero;
    return static_cast<int>(
        std::count_if(roster.begin() + 1, roster.end(), [](const auto& hero) { return !hero->IsBlank(); }));
}

int UtilSystem::GetNextBlankHero() const {
    for (int index = 1; index <= RosterSlots; ++index)
        if (GameState->AccountData->Hero[index]->IsBlank())
            return index;
    return 0;
}

int UtilSystem::GetNextBlankParty() const {
    for (int slot = 1; slot <= PartySlots; ++slot)
        if (GameState->AccountData->PartyIndex[slot] == 0)
            return slot;
    // Unlike the roster search, a full party is reported as 999, so callers can't test for 0 here.
    return NoFreePartySlot;
}

int UtilSystem::GetMaxLevelInParty() const {
    int level = 0;
    for (int slot = 1; slot <= PartySlots; ++slot)
        level = std::max(level, BattleHero(slot).Level);
    return level;
}

int UtilSystem::GetPartyRating() const {
    const auto party = PartyOf(*GameState->AccountData);
    // Must come before the search for the strongest hero, which needs at least one element.
    if (party.empty())
        return 0;
    // With mights of 1000, 900 and 400 the floor is 750, so the sum is 1000 + 900 + 750 = 2650 and
    // the rating 265.
    const int least = engine::ToInt(Might(std::ranges::max(party, {}, Might)) * LeastShareOfBest);
    int sum = 0;
    for (const Ref<CharacterData>& hero : party)
        sum = engine::SatAdd(sum, std::max(Might(hero), least));
    return engine::ToInt(static_cast<float>(sum) / 10);
}

} // namespace ombrekin
