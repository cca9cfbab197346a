/*
 * Prepares the two parties of an arena match, both held in turn by ArenaChars. SaveArena fills it
 * with the player's own party for sending; LoadArena later replaces it with the opponent read from
 * the arena file.
 */
#include "core/GameSystem.h"
#include "core/RecordStreams.h"
#include "core/SaveSystem.h"
#include "core/UtilSystem.h"
#include "core/records/ArenaData.h"
#include "core/records/GameData100.h"
#include "engine/Storage.h"

#include <algorithm>
#include <span>

namespace ombrekin {
namespace {

constexpr std::string_view FallbackLook = "Warrior";

// Slots count from 1, as in SaveArena, so element 0 is left out.
std::span<Ref<CharacterData>> HeroesOf(ArenaData& party) {
    return std::span(party.Enemy).subspan(1, PartySlots);
}

/// Null when the file gives no party with a hero in it.
Ref<ArenaData> ReadOpponent(const GameSystem& game) {
    try {
        const Ref<ArenaData> party = ReadArena(game.Files.Read(game.ArenaPath));
        return party && !std::ranges::all_of(HeroesOf(*party), &CharacterData::IsBlank) ? party : nullptr;
    } catch (const engine::StorageError&) {
        return nullptr;
    } catch (const nrbf::FormatError&) {
        return nullptr;
    }
}

/// Another player's hero, made fit for this game's board. It is a copy, as a stream can put one record in two slots.
Ref<CharacterData> AsOpponent(const GameSystem& game, CharacterData hero, const std::string& owner) {
    const CharacterData plain;
    // The name is built before the look may be replaced, so a hero with an unknown image still
    // bears its own image name while it is drawn as the fallback.
    hero.Name = UtilSystem::ShownName(owner) + " " + hero.ImageName;
    hero.Drops = plain.Drops;
    if (!engine::Find(game.AnimatorObj, hero.ImageName))
        hero.ImageName = FallbackLook;
    if (!hero.ProjectileName.empty() && !engine::Find(game.AnimatorObj, hero.ProjectileName))
        hero.ProjectileName = plain.ProjectileName;
    return std::make_shared<CharacterData>(std::move(hero));
}

} // namespace

void SaveSystem::SaveArena() {
    const GameData100& account = *GameState->AccountData;
    const auto entry = Fresh<ArenaData>();
    entry->PartyRating = GameState->UtilSys->GetPartyRating();
    entry->AccountName = account.AccountName;
    for (int slot = 1; slot <= PartySlots; ++slot)
        entry->Enemy[slot] = account.Hero[account.PartyIndex[slot]];
    GameState->ArenaChars = entry;
}

bool SaveSystem::LoadArena() {
    const Ref<ArenaData> party = ReadOpponent(*GameState);
    // After a failed read a fresh, empty party takes the place of the old one, so the player's own
    // party is not left there as the opponent.
    GameState->ArenaChars = party ? party : Fresh<ArenaData>();
    if (!party)
        return false;
    // ArenaChars already points to this party, so heroes replaced here are replaced there too.
    for (Ref<CharacterData>& hero : HeroesOf(*party))
        hero = hero->IsBlank() ? Fresh<CharacterData>() : AsOpponent(*GameState, *hero, party->AccountName);
    return true;
}

} // namespace ombrekin
