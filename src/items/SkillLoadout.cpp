/*
 * Changes a hero's equipped skills and the two that are picked to be shown. EquippedSkills holds
 * indexes into LearnedSkills, with 0 for an empty slot, and ShowSkill1 and ShowSkill2 hold such
 * indexes too. When a skill leaves its slot, CheckDualCombine first undoes what depended on it;
 * ApplyLoadout then refreshes the rest. A click on a slot reaches OpenSelect, which either opens
 * the chooser or, while Show is at a picking stage, picks a shown skill.
 */
#include "battle/PathSystem.h"
#include "core/GameSystem.h"
#include "core/UISystem.h"
#include "core/UtilSystem.h"
#include "core/records/CharacterData.h"
#include "items/CharScreenBehaviour.h"
#include "items/Gear.h"
#include "items/Loadout.h"
#include "items/QuestSystem.h"

namespace ombrekin {
namespace {

constexpr int SlotsForSkillsQuest = 3;

void ApplyLoadout(GameSystem& game, CharacterData& hero) {
    game.UtilSys->UpdateSelectedChar();
    game.PathSys->RefreshMovementTiles();
    // Shown skills picked by hand are dropped here too, since they may no longer be equipped.
    UISystem::ResetShowSkill(hero);
}

void PickShownSkill(CharacterData& hero, int slot, int& picking) {
    // A damage type or an empty slot leaves the stage as it is, so the player can click again.
    if (slot > SkillSlots || hero.SkillInSlot(slot).empty())
        return;
    const std::string& skill = hero.SkillInSlot(slot);
    if (picking == PickingFirst) {
        hero.ShowSkill1 = LearnedIndex(hero, skill);
        // A hero with a single passive has nothing to pick second, so picking ends at once.
        picking = UtilSystem::NumOfPassives(hero) > 1 ? PickingSecond : PickingNone;
    } else {
        // Clicking the first skill again ends the picking without setting a second one.
        if (skill != hero.LearnedSkills[hero.ShowSkill1])
            hero.ShowSkill2 = LearnedIndex(hero, skill);
        picking = PickingNone;
    }
}

} // namespace

int UtilSystem::NumOfPassives(const CharacterData& Character) {
    return FilledSkillSlots(Character, FirstLegendarySlot);
}

int UtilSystem::NumSkillsOnChar(const CharacterData& Character) {
    return FilledSkillSlots(Character, ActiveSkillSlot);
}

void UISystem::EquipSkill() {
    CharacterData& hero = GameState->UtilSys->ShownHero();
    if (SelectedSkillSlot > SkillSlots) {
        // Only the match-up lists change here; no skill leaves a slot, so CheckDualCombine is not
        // needed.
        SwapInMatchUp(SelectedSkillSlot == StrongChoice ? hero.Strong : hero.Weak, SelectedSkill);
    } else if (const int learned = LearnedIndex(hero, SelectedSkill); learned != 0) {
        // The old skill has to be handled before the slot is overwritten, since its name is read
        // through that slot. An index of 0 means that the hero has not learned the pick, and the
        // slot keeps its skill.
        CheckDualCombine(hero.SkillInSlot(SelectedSkillSlot));
        hero.EquippedSkills[SelectedSkillSlot] = learned;
    }
    ApplyLoadout(*GameState, hero);
    // The 0 asks for one step, so each equip that leaves at least three slots filled moves the
    // quest on until its goal.
    if (UtilSystem::NumSkillsOnChar(hero) >= SlotsForSkillsQuest)
        GameState->QuestSys->SetQuestProgress("Skills", 0);
}

void UISystem::EmptySkill() {
    CharacterData& hero = GameState->UtilSys->ShownHero();
    // at() throws for a slot outside the list. The reference still holds the old index when
    // CheckDualCombine is given the name, so it is set to 0 only afterwards.
    int& slot = hero.EquippedSkills.at(SelectedSkillSlot);
    CheckDualCombine(hero.LearnedSkills[slot]);
    slot = 0;
    ApplyLoadout(*GameState, hero);
}

void UISystem::CheckDualCombine(std::string_view SkillName) {
    CharacterData& hero = GameState->UtilSys->ShownHero();
    // Two weapons need this skill, so the second one comes off with it. Any other offhand item
    // stays on.
    if (SkillName == DualWield && HasOffhandWeapon(hero))
        Unequip(OffhandSlot);
    DropSkillsCombinedBy(hero, SkillName);
}

void UISystem::ResetShowSkill(CharacterData& Character) {
    Character.ShowSkill1 = Character.ShowSkill2 = 0;
    // Takes the first two filled slots in order: indexes 4, 0 and 7 give ShowSkill1 = 4 and
    // ShowSkill2 = 7. A third filled slot changes nothing.
    for (int slot = FirstLegendarySlot; slot <= SkillSlots; ++slot) {
        if (Character.ShowSkill1 == 0)
            Character.ShowSkill1 = Character.EquippedSkills[slot];
        else if (Character.ShowSkill2 == 0)
            Character.ShowSkill2 = Character.EquippedSkills[slot];
    }
}

void UISystem::ShowSkills() {
    CharacterData& hero = GameState->UtilSys->ShownHero();
    hero.ShowSkill1 = hero.ShowSkill2 = 0;
    // Works as a switch: a second press cancels the picking. Both shown skills have been cleared
    // by then, whichever way it goes.
    Show = Show == PickingNone ? PickingFirst : PickingNone;
    UpdateCharacterScreen();
}

void CharScreenBehaviour::OpenSelect(int SkillNum) {
    UISystem& ui = *GameState->UISys;
    if (ui.Show != PickingNone) {
        PickShownSkill(GameState->UtilSys->ShownHero(), SkillNum, ui.Show);
    } else {
        // The slot, page and pick have to be set before UpdateSkillSelect, which draws from them.
        ui.SelectedSkillSlot = SkillNum;
        ui.SelectedSkillScreenNum = 1;
        ui.SelectedSkill.clear();
        ui.UpdateSkillSelect();
        // In info mode UpdateSkillSelect has shown a description instead, so the chooser stays
        // hidden.
        GameState->CharScrObj.Find("SelectSkill").SetActive(!GameState->InfoMode);
    }
    ui.UpdateCharacterScreen();
    Click();
}

void CharScreenBehaviour::EquipSkill() {
    GameState->UISys->EquipSkill();
    GameState->UISys->UpdateCharacterScreen();
    CloseSelect();
}

void CharScreenBehaviour::EmptySkill() {
    GameState->UISys->EmptySkill();
    GameState->UISys->UpdateCharacterScreen();
    CloseSelect();
}

void CharScreenBehaviour::ShowSkills() {
    GameState->UISys->ShowSkills();
    Click();
}

} // namespace ombrekin
