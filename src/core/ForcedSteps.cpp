#include "battle/AreaSystem.h"
#include "battle/CombatSystem.h"
#include "core/GameSystem.h"
#include "core/SettingsBehaviour.h"
#include "core/StoryAreaData.h"
#include "core/UISystem.h"
#include "core/UtilSystem.h"
#include "core/records/AllCharData.h"
#include "core/records/GameData100.h"
#include "items/ItemSystem.h"
#include "items/QuestSystem.h"
#include "town/TownSystem.h"

#include <algorithm>

// The steps of the tutorial in which a cover takes the player's tap and does the one right thing with it.
namespace ombrekin {
namespace {

constexpr int ExitTile = 24;
constexpr int RecruitSlot = 2;
constexpr int RecruitMoney = 500;
constexpr int FirstBarracksRow = 5;
constexpr int SturdyLife = 999;

CharacterData& Pupil(GameSystem& game) {
    return *game.CurrentChars->Hero[LeaderSlot];
}

CharacterData& Foe(GameSystem& game) {
    return *game.CurrentChars->Enemy[1];
}

// What is arranged before a step shows

void ForbidDrops(GameSystem& game) {
    std::fill_n(Foe(game).Drops.begin(), DropTiers - 1, "");
}

void StageFirstFight(GameSystem& game) {
    Foe(game).CurHP = 1;
    ForbidDrops(game);
    Pupil(game).LearnedSkills[1] = "Bash";
}

void StageDrop(GameSystem& game) {
    game.UtilSys->ShowReward("The Monster has Dropped an Ultra Rare Item", "Hatchet",
                             game.UtilSys->GetItemSpriteByName("Hatchet"));
    std::ranges::generate(game.AccountData->Items, Fresh<ItemData>);
    ItemData& weapon = *Pupil(game).EquippedItems[WeaponSlot];
    weapon.ItemName = weapon.ItemType = "Axe";
    weapon.Attribute = ItemSystem::UpdateAttribute(weapon);
    game.ItemSys->GiveItem("Hatchet");
}

void StageSkillLesson(GameSystem& game) {
    ForbidDrops(game);
    Pupil(game).EquippedSkills[ActiveSkillSlot] = 0;
}

void ToughenFoe(GameSystem& game) {
    Foe(game).CurHP = Foe(game).MaxHP = SturdyLife;
}

void WeakenFoe(GameSystem& game) {
    Foe(game).CurHP = 1;
}

void StageTavern(GameSystem& game) {
    GameData100& account = *game.AccountData;
    // Exactly the price of a recruit, whatever the lessons have brought in.
    game.ItemSys->AddCurrency("Gold", RecruitMoney - account.Currencies->Gold);
    account.PartyIndex[RecruitSlot] = 0;
    account.Hero[RecruitSlot] = Fresh<CharacterData>();
    game.CurrentChars->Hero[RecruitSlot] = Fresh<CharacterData>();
    game.TownSys->UpdateCurrencyBar(false);
    game.TownSys->UpdateTavernUI();
}

// What a tap does

template <int Tile>
void TapTile(GameSystem& game) {
    game.OnAreaClick(game.AreaObj[Tile].Name);
}

void CloseDrop(GameSystem& game) {
    game.UtilSys->GetInvObjByName("DropReward").Hide();
    game.UISys->DropDialog = false;
}

void OpenInventory(GameSystem& game) {
    game.UISys->UpdateInventory(0, 0, false);
    game.UtilSys->GetInvObjByName("Inventory").Show();
}

void SelectHatchet(GameSystem& game) {
    game.UISys->UpdateInventory(1, game.UtilSys->GetCurBagNum(), false);
}

void EquipHatchet(GameSystem& game) {
    game.UISys->Equip();
}

void CloseInventory(GameSystem& game) {
    game.UtilSys->GetInvObjByName("Inventory").Hide();
}

void TakeExit(GameSystem& game) {
    game.AreaSys->TakeExit(ExitTile);
}

void OpenCharacter(GameSystem& game) {
    game.UISys->Show = 0;
    game.UISys->UpdateCharacterScreen();
    game.UtilSys->GetCharScrObjByName("CharacterScreen").Show();
}

void OpenChooser(GameSystem& game) {
    UISystem& ui = *game.UISys;
    ui.SelectedSkillSlot = ActiveSkillSlot;
    ui.SelectedSkillScreenNum = 1;
    ui.SelectedSkill.clear();
    ui.UpdateSkillSelect();
    game.UtilSys->GetCharScrObjByName("SelectSkill").Show();
}

void ChooseSkill(GameSystem& game) {
    game.UISys->SelectedSkill = game.UtilSys->GetCharScrObjByName("SelectSkill1").Text();
    game.UISys->UpdateSkillSelect();
}

void EquipSkill(GameSystem& game) {
    game.UISys->EquipSkill();
    game.UISys->UpdateCharacterScreen();
    game.UtilSys->GetCharScrObjByName("SelectSkill").Hide();
}

void CloseCharacter(GameSystem& game) {
    game.UISys->LoadUI();
    game.UtilSys->GetCharScrObjByName("CharacterScreen").Hide();
}

void AimSkill(GameSystem& game) {
    game.CombatSys->SpecialSkill(0, false);
}

void OpenPortal(GameSystem& game) {
    game.UtilSys->GetDialogObjByName("TeleportCheck").Show();
}

void Teleport(GameSystem& game) {
    game.AreaSys->EnterTown(false);
    game.UtilSys->GetDialogObjByName("TeleportCheck").Hide();
}

void OpenTavern(GameSystem& game) {
    game.UtilSys->GetTownObjByName("Tavern").Show();
}

void OfferRecruit(GameSystem& game) {
    game.UtilSys->GetTownObjByName("RecruitConfirmText").SetText("You get to Recruit 1 Hero for Free!");
    game.UtilSys->GetTownObjByName("RecruitCheck").Show();
}

void Recruit(GameSystem& game) {
    const int slot = game.UtilSys->GetNextBlankHero();
    game.AccountData->Hero[slot] = game.StoryAreaInfo->GetCharacter("", "Barbarian");
    game.StoryAreaInfo->ShowHeroName(slot, false, false);
    game.UtilSys->GetTownObjByName("RecruitCheck").Hide();
    game.UtilSys->GetDialogObjByName("ForceScreen").Hide();
}

void OpenParty(GameSystem& game) {
    game.TownSys->OpenBuilding("PartyScreen");
}

void JoinParty(GameSystem& game) {
    game.TownSys->ActionBarracks(FirstBarracksRow);
}

void CloseParty(GameSystem& game) {
    game.TownSys->LeavePartyScreen();
}

void CloseTavern(GameSystem& game) {
    game.UtilSys->GetTownObjByName("Tavern").Hide();
}

void LeaveTown(GameSystem& game) {
    game.UtilSys->GetTownObjByName("Town").Hide();
}

/// What follows a step. The naming dialog goes on with the tutorial by itself.
enum class Then { NextStep, NextBeat, Naming };

/// Where the tap goes, and the side from which the pointing hand reaches in, chosen so that the hand covers none of
/// the words on screen, the control's, its neighbours', the dialog's and the hint's: from below and to the left, as it
/// is drawn, from above where the words lie under the point, as they do under an icon, from the left where neighbours
/// stand below and beside it, from the right where the words lie under the point and the screen's top edge or the hint
/// is too near for the hand to show above it, or from below and to the right where the words lie both over the point
/// and beside it, as a question's do over its Yes.
struct Pointing {
    engine::Vec2 At;
    enum Side { FromBelow, FromAbove, FromLeft, FromRight, FromBelowRight } From = FromBelow;
    /// Smaller where the controls stand too close together for the whole hand to lie between them.
    float Size = 1;
};

/// Over the bag's lower rows, which the tutorial has emptied, so that the hint leaves the item's details in sight.
constexpr float InventoryHint = -620;
/// In the tavern, over the Disband button, which the tutorial has no use for, just above the buttons it points at; in
/// the party screen, over the barracks' empty rows. So the hints leave the building's words in sight.
constexpr float TavernHint = -615;
constexpr float PartyHint = -335;

/// How far the hand is turned, counter-clockwise, to reach in from each side.
constexpr float HandTurn[] = {0, 180, -45, 150, 75};

struct ForcedStep {
    std::string_view Hint;
    float HintHeight;
    Pointing Pointer;
    void (*Act)(GameSystem&);
    Then Next = Then::NextStep;
    float Delay = 1;
    void (*Arrange)(GameSystem&) = nullptr;
};

constexpr ForcedStep Steps[] = {
    {"No Enemies Alive in this Area, You can instantly Travel to the Exit",
     400,
     {410, -20},
     TapTile<ExitTile>,
     Then::NextBeat},
    {"Move the Recommended Tile", 400, {-320, -585}, TapTile<38>, Then::NextStep, 4, StageFirstFight},
    {"Tap on the Enemy to Attack", 400, {-155, -410}, TapTile<33>, Then::NextStep, 5},
    {"", 400, {-55, -416}, CloseDrop, Then::NextStep, 1, StageDrop},
    {"The Enemy Dropped an Axe, Open your inventory and equip it",
     400,
     {{-140, -950}, Pointing::FromAbove},
     OpenInventory},
    {"Tap on the Axe (called Hatchet) In your Inventory", InventoryHint, {-470, -400}, SelectHatchet},
    {"Tap Equip", InventoryHint, {{60, 10}, Pointing::FromAbove}, EquipHatchet},
    {"Tap Close Inventory", InventoryHint, {320, 800}, CloseInventory},
    {"Let's Continue to the Next Zone", 400, {420, -30}, TakeExit, Then::NextBeat},
    {"You have Learned an Active Skill, Let's Equip it and Kill this Monster. Tap on the Skills Icon",
     400,
     {{245, 810}, Pointing::FromRight, 0.7F},
     OpenCharacter,
     Then::NextStep,
     1,
     StageSkillLesson},
    {"Tap on Your Active Skill", 600, {135, 150}, OpenChooser},
    {"Tap on Bash", 850, {-145, 495}, ChooseSkill},
    {"Tap Equip", 850, {-340, -780}, EquipSkill},
    {"Tap Back", 600, {-380, -850}, CloseCharacter},
    {"Move To the Recommended Tile", 400, {-130, -50}, TapTile<21>, Then::NextStep, 5, ToughenFoe},
    {"Tap on Your Special Move Icon", 400, {{-325, -950}, Pointing::FromAbove}, AimSkill, Then::NextStep, 1, WeakenFoe},
    {"Tap on Your Enemy", 400, {-120, -200}, TapTile<27>, Then::NextBeat, 3},
    {"Tap on the Portal", 400, {{220, -940}, Pointing::FromAbove}, OpenPortal},
    {"Tap on Teleport", 550, {{-170, -230}, Pointing::FromBelowRight}, Teleport, Then::NextBeat},
    {"Tap on Tavern", 400, {-50, -400}, OpenTavern, Then::NextBeat, 1, StageTavern},
    {"Tap on Recruit a Hero", TavernHint, {{-120, -840}, Pointing::FromLeft}, OfferRecruit},
    {"Tap on Recruit", 550, {{-365, -240}, Pointing::FromLeft}, Recruit, Then::Naming},
    {"Tap on Change Party Members", TavernHint, {{-460, -860}, Pointing::FromRight}, OpenParty},
    {"Tap on Join Party", 400, {360, -30}, JoinParty},
    {"Tap on Back", PartyHint, {-460, -870}, CloseParty},
    {"Tap on Back to Town", TavernHint, {{340, -865}, Pointing::FromAbove}, CloseTavern},
    {"Tap on Leave Town", 400, {{-35, -795}, Pointing::FromAbove}, LeaveTown, Then::NextBeat},
};

} // namespace

void StoryAreaData::ForceTutorial(int Progress) {
    // The tutorial can be skipped while a step is on its way.
    const bool skipped = GameState->QuestSys->GetQuestProgress("Tutorial") >= LastTutorialStage;
    if (skipped || Progress < 1 || Progress > std::ssize(Steps))
        return;

    const ForcedStep& step = Steps[Progress - 1];
    ForcedProgress = Progress;
    AllowMovement = true;
    if (step.Arrange)
        step.Arrange(*GameState);

    const UtilSystem& util = *GameState->UtilSys;
    util.GetDialogObjByName("ForceText").SetText(step.Hint);
    engine::SceneObject& hint = util.GetDialogObjByName("ForceMessage");
    hint.Position = {0, step.HintHeight};
    hint.SetActive(!step.Hint.empty());
    engine::SceneObject& pointer = util.GetDialogObjByName("PointerLoc");
    pointer.Position = step.Pointer.At;
    engine::SceneObject& hand = pointer.Child("Hand");
    hand.Rotation = HandTurn[step.Pointer.From];
    hand.Scale = {step.Pointer.Size, step.Pointer.Size};
    pointer.Show();
    util.GetDialogObjByName("ForceScreen").Show();
}

void StoryAreaData::ForcedComplete() {
    if (!AllowMovement || ForcedProgress == 0)
        return;
    GameState->UtilSys->GetDialogObjByName("PointerLoc").Hide();
    GameState->UtilSys->GetDialogObjByName("ForceMessage").Hide();
    AllowMovement = false;

    const ForcedStep& step = Steps[ForcedProgress - 1];
    step.Act(*GameState);
    if (step.Next == Then::NextStep)
        GameState->WaitForTime("ForceTutorial", step.Delay, ForcedProgress + 1);
    else if (step.Next == Then::NextBeat)
        GameState->WaitForTime("Tutorial", step.Delay);
}

void SettingsBehaviour::ForcedTap() {
    GameState->StoryAreaInfo->ForcedComplete();
    Click();
}

} // namespace ombrekin
