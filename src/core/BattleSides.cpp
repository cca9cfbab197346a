/*
 * Tells who is in the fight, whose turn it is and whom the player has selected, and changes those
 * slots as characters fall or the party is loaded. Everything rests on `CurrentChars`, whose Hero
 * and Enemy lists are used from entry 1 and hold a blank character, not null, in an empty slot.
 * Hero slots refer to the same records as the account's roster, so a change to one shows in the
 * other. ReloadParty must therefore run whenever `AccountData` is replaced. The functions at the
 * end work on status and skill lists, where an empty string marks a free entry.
 */
#include "core/UtilSystem.h"

#include "core/Combatant.h"
#include "core/GameSystem.h"
#include "core/SaveSystem.h"
#include "core/records/AllCharData.h"
#include "core/records/GameData100.h"
#include "rules/Table.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ombrekin {
namespace {

// Accepts numbers that may lie outside the list: 0 and anything past the end count as not filled,
// so callers can pass a selection unchecked.
bool IsFilled(const std::vector<Ref<CharacterData>>& side, int slot) {
    return slot >= 1 && slot < std::ssize(side) && !side[slot]->IsBlank();
}

// Skips entry 0, so the list must have at least that entry.
bool AnyoneIn(const std::vector<Ref<CharacterData>>& side) {
    return std::any_of(side.begin() + 1, side.end(), [](const Ref<CharacterData>& one) { return !one->IsBlank(); });
}

int FirstEmptyEntry(const std::vector<std::string>& entries) {
    return SlotHolding(entries, std::string_view{});
}

} // namespace

CharacterData& UtilSystem::BattleHero(int slot) const {
    return *GameState->CurrentChars->Hero[slot];
}

CharacterData& UtilSystem::ShownHero() const {
    // Once the last hero has fallen, every battle slot is blank. The roster still has its records,
    // so the leader's is shown instead.
    if (HeroesLeft())
        return BattleHero(ShownHeroSlot());
    const GameData100& account = *GameState->AccountData;
    return *account.Hero[account.PartyIndex[LeaderSlot]];
}

// Tries the selection, then the first filled slot, then the leader's. With slot 3 selected but
// only 2 and 4 filled, the result is 2. LeaderSlot may be blank, which is why ShownHero checks
// HeroesLeft before using the result.
int UtilSystem::ShownHeroSlot() const {
    const AllCharData& sides = *GameState->CurrentChars;
    // In info mode the selection names a monster.
    const int selected = GameState->InfoMode ? sides.ActiveChar : GameState->SelectedHeroIndex;
    if (IsFilled(sides.Hero, selected))
        return selected;
    for (int slot = 1; slot <= PartySlots; ++slot) {
        if (IsFilled(sides.Hero, slot))
            return slot;
    }
    return LeaderSlot;
}

// Any name but "Hero" gives the enemies. The result is the live list, and SetCharacterData writes
// through it.
std::vector<Ref<CharacterData>>& UtilSystem::SlotsOf(std::string_view side) const {
    return side == "Hero" ? GameState->CurrentChars->Hero : GameState->CurrentChars->Enemy;
}

// The list is new, but its characters are the ones in battle, so changes to them count. Blanks are
// dropped and the rest close up: with slots 2 and 4 filled, they come back at 0 and 1, not at
// their slot numbers.
std::vector<Ref<CharacterData>> UtilSystem::Fighters(std::string_view side) const {
    const auto& slots = SlotsOf(side);
    std::vector<Ref<CharacterData>> fighters;
    std::copy_if(slots.begin() + 1, slots.end(), std::back_inserter(fighters),
                 [](const Ref<CharacterData>& one) { return !one->IsBlank(); });
    return fighters;
}

bool UtilSystem::HeroesActing() const {
    return GameState->CurrentChars->ActiveSide == "Hero";
}

bool UtilSystem::EnemiesLeft() const {
    return AnyoneIn(GameState->CurrentChars->Enemy);
}

bool UtilSystem::HeroesLeft() const {
    return AnyoneIn(GameState->CurrentChars->Hero);
}

Ref<CharacterData> UtilSystem::GetCurChar() const {
    const AllCharData& sides = *GameState->CurrentChars;
    const auto& slots = SlotsOf(sides.ActiveSide);
    // The selection is a hero's number, yet the acting side may be the enemies with a list of
    // another length. The size check keeps it within bounds, and otherwise the acting character is
    // used.
    const bool selectsOwnSide = !GameState->InfoMode && GameState->SelectedHeroIndex < std::ssize(slots);
    return slots[selectsOwnSide ? GameState->SelectedHeroIndex : sides.ActiveChar];
}

Ref<CharacterData> UtilSystem::GetCurCharDataVar() const {
    return GetCurChar();
}

Ref<CharacterData> UtilSystem::ActingChar() const {
    const AllCharData& sides = *GameState->CurrentChars;
    return SlotsOf(sides.ActiveSide)[sides.ActiveChar];
}

engine::SceneObject& UtilSystem::ActingFigure() const {
    return GetLinkedObjectByName(GameState->CurrentChars->ActiveSide, GameState->CurrentChars->ActiveChar);
}

void UtilSystem::SetCharacterData(Ref<CharacterData> Character, std::string_view CharSide, int CharNum) const {
    SlotsOf(CharSide)[CharNum] = std::move(Character);
}

void UtilSystem::ReloadParty() const {
    const GameData100& account = *GameState->AccountData;
    for (int slot = 1; slot <= PartySlots; ++slot) {
        const int index = account.PartyIndex[slot];
        // Index 0 in the party means an empty place. It gets a blank character of its own, because
        // the battle code expects one in each slot.
        SetCharacterData(index != 0 ? account.Hero[index] : Fresh<CharacterData>(), "Hero", slot);
    }
}

void UtilSystem::SetSelectedHeroIndex(bool Add) const {
    // The loop below ends only on a filled slot, so it would run forever with no hero left.
    if (!HeroesLeft())
        return;
    const auto& heroes = GameState->CurrentChars->Hero;
    int& slot = GameState->SelectedHeroIndex;
    // Starts one step before the end it should reach first: forward from the last slot lands on 1,
    // backward from 1 lands on the last.
    if (!IsFilled(heroes, slot))
        slot = Add ? PartySlots : 1;
    // One step back is the same as PartySlots - 1 steps forward, which keeps the remainder from
    // going negative. If there were 4 slots, back from 1 would give (0 + 3) % 4 + 1 = 4, and
    // forward from 4 would give (3 + 1) % 4 + 1 = 1.
    const int step = Add ? 1 : PartySlots - 1;
    do {
        slot = (slot - 1 + step) % PartySlots + 1;
    } while (!IsFilled(heroes, slot));
}

void UtilSystem::EraseCharData(int Position) const {
    const TileContent content = ContentOf(Position);
    if (content != TileContent::Hero && content != TileContent::Enemy)
        return;

    const Ref<CharacterData> fallen = GetCharByPos(Position);
    // The status is used up here, so it saves its bearer once. The early return matters: going on
    // would empty the slot after all.
    if (HasStatus(fallen->Buffs, "Resurrect")) {
        fallen->CurHP = 1;
        RemoveStatus(fallen->Buffs, "Resurrect");
        GetLinkedObjectByPos(Position, true).Show();
        return;
    }

    // Puts a new blank in the slot instead of clearing the record, which for a hero is shared with
    // the roster. The tile is still asked for its side and number here, as the slot is filled
    // until this call is made.
    SetCharacterData(Fresh<CharacterData>(), TypeOfTile(Position), GetNumOfCharOnTile(Position));
    if (content == TileContent::Hero)
        GameState->SaveSys->SaveGame();
}

void UtilSystem::ApplyBuff(std::vector<std::string>& Buffs, std::string_view ApplyBuff, bool Remove) {
    if (Remove)
        RemoveStatus(Buffs, ApplyBuff);
    else
        AddStatus(Buffs, ApplyBuff);
}

std::vector<std::string> UtilSystem::ResetBuffs() {
    // One entry more than there are slots, since entry 0 is not used; AmountOfBuffs starts
    // counting at 1 to match.
    return std::vector<std::string>(StatusSlots + 1);
}

int UtilSystem::AmountOfBuffs(const std::vector<std::string>& Buffs) {
    return static_cast<int>(
        std::count_if(Buffs.begin() + 1, Buffs.end(), [](const std::string& name) { return !name.empty(); }));
}

int UtilSystem::GetNextSkillSlot(const CharacterData& Character, std::string_view Type) {
    if (Type == "Strong")
        return FirstEmptyEntry(Character.Strong);
    if (Type == "Weak")
        return FirstEmptyEntry(Character.Weak);
    // An empty type stands for the learned skills, and an unknown one gives 0.
    return Type.empty() ? FirstEmptyEntry(Character.LearnedSkills) : 0;
}

} // namespace ombrekin
