/*
 * Runs the tavern, where heroes are recruited for 500 Gold and the difficulty is changed.
 * RecruitCheck tests the money and the room before it opens the question, and RecruitHero tests
 * both again when the player confirms. UpdateTavernUI redraws the level-up, difficulty and recruit
 * parts from the account, so the methods call it after they change something shown there. A
 * completed recruitment and a change of difficulty are both saved.
 */
#include "core/GameSystem.h"
#include "core/SaveSystem.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "items/ItemSystem.h"
#include "items/QuestSystem.h"
#include "town/Purse.h"
#include "town/TownBehaviour.h"
#include "town/TownSystem.h"
#include "world/Difficulties.h"

#include <fmt/format.h>

#include <array>

namespace ombrekin {
namespace {

/// In Gold.
constexpr int RecruitPrice = 500;

std::string NoRecruitMoney() {
    return fmt::format("You need {} Gold to Recruit a Hero", RecruitPrice);
}

/// What a tavern level adds to what its recruits are advertised with.
struct Offer {
    int Level;
    std::string_view Classes{};
    int Skills = 0;
    int QuestSkills = 0;
};

// The rows add up: a tavern of level 8 gets those for levels 1, 4, 5 and 8, which makes 2 skills
// and 1 quest skill. Class names after the first row begin with a comma because they are appended
// to the text so far.
constexpr std::array<Offer, 6> Offers{{
    {.Level = 1, .Classes = "Archer, Barbarian, Knight, Priest", .Skills = 1, .QuestSkills = 1},
    {.Level = 4, .Classes = ", Wizard, Sorcerer, Buffer, Debuffer"},
    {.Level = 5, .Classes = ", Acrobat, Assassin"},
    {.Level = 8, .Skills = 1},
    {.Level = 9, .QuestSkills = 1},
    {.Level = 10, .Skills = 1},
}};

void ShowRecruits(const UtilSystem& util, const GameData100& account) {
    std::string classes = account.Dwarf ? "Dwarf, " : "";
    int skills = 0;
    int questSkills = 0;
    for (const Offer& offer : Offers) {
        if (account.BuildingLevels[Building::Tavern] >= offer.Level) {
            classes += offer.Classes;
            skills += offer.Skills;
            questSkills += offer.QuestSkills;
        }
    }
    util.GetTownObjByName("RecruitNames").SetText(classes + (account.Vanguard ? ", Vanguard" : ""));
    util.GetTownObjByName("NumSkillsValue").SetText(std::to_string(skills));
    util.GetTownObjByName("NumQuestsValue").SetText(std::to_string(questSkills));
    util.GetTownObjByName("RecruitNextCost").SetColor(PriceColor(util.HaveCurrency(RecruitPrice, "Gold")));
}

void ShowDifficulty(const UtilSystem& util, const GameData100& account) {
    util.GetTownObjByName("CurDifValue").SetText(util.GetDifficultyName(0));
    // The difficulty's number is put in front of "00%", so difficulty 3 reads 300%.
    util.GetTownObjByName("DifBonusValue").SetText(fmt::format("{}00%", account.Difficulty));
    util.GetTownObjByName("PartyRatingValue").SetText(std::to_string(util.GetPartyRating()));
    util.GetTownObjByName("RecDifValue").SetText(util.RecommendDifficulty());
    // These two settings hold the difficulty between NormalDifficulty and the account's maximum,
    // as ChangeDifficulty adds or subtracts one without a check of its own.
    util.GetTownObjByName("RaiseDif").SetInteractable(account.Difficulty < account.MaxDifficulties);
    util.GetTownObjByName("LowerDif").SetInteractable(account.Difficulty != NormalDifficulty);
}

} // namespace

void TownSystem::UpdateTavernUI() {
    UpdateLevelUpUI("Tavern");
    ShowDifficulty(*GameState->UtilSys, *GameState->AccountData);
    ShowRecruits(*GameState->UtilSys, *GameState->AccountData);
}

void TownSystem::UpdateRecruitCheck() {
    GameState->UtilSys->GetTownObjByName("RecruitConfirmText")
        .SetText(fmt::format("You Currently Have {} Gold.\nAre you sure you wish to Recruit a Hero for {} Gold?",
                             GameState->AccountData->Currencies->Gold, RecruitPrice));
}

void TownSystem::RecruitHero() {
    const UtilSystem& util = *GameState->UtilSys;
    util.GetTownObjByName("RecruitCheck").Hide();
    // The place is found before the payment, so a full roster costs no Gold. Index 0 means there
    // is none.
    const int index = util.GetNextBlankHero();
    if (index == 0) {
        util.ShowMessage("You do not have any more Room to Recruit Heros.");
        return;
    }
    // The purse may have changed since the question was opened, so the payment itself decides. On
    // a refusal the panel is redrawn to show the price in its current colour.
    if (!GameState->ItemSys->Pay({{"Gold", RecruitPrice}})) {
        UpdateTavernUI();
        util.ShowMessage(NoRecruitMoney());
        return;
    }
    // The new hero has to be in the roster before ShowHeroName, which is given only the index.
    // Saving waits until the quest progress is set too.
    GameState->AccountData->Hero[index] = GameState->StoryAreaInfo->GetCharacter("", "");
    GameState->StoryAreaInfo->ShowHeroName(index, false, false);
    GameState->QuestSys->SetQuestProgress("Recruit", 0);
    GameState->SaveSys->SaveGame();
    UpdateTavernUI();
}

void TownBehaviour::RecruitCheck() {
    const UtilSystem& util = *GameState->UtilSys;
    // Money is checked before room, so a player short of both is told about the Gold.
    if (!util.HaveCurrency(RecruitPrice, "Gold")) {
        util.ShowMessage(NoRecruitMoney());
    } else if (util.GetNumTotalHeroes() >= RosterSlots) {
        util.ShowMessage("You have the Maximum Amount of Heroes in your Barracks");
    } else {
        GameState->TownSys->UpdateRecruitCheck();
        util.GetTownObjByName("RecruitCheck").Show();
    }
    Click();
}

void TownBehaviour::RecruitHero() {
    GameState->TownSys->RecruitHero();
    Click();
}

void TownBehaviour::ChangeDifficulty(bool Forward) {
    GameState->AccountData->Difficulty += Forward ? 1 : -1;
    // Redraws straight after the change, so the raise and lower buttons are set for the new
    // difficulty before the next press.
    GameState->TownSys->UpdateTavernUI();
    GameState->UtilSys->ShowMessage("You have Changed Your Difficulty to: " + GameState->UtilSys->GetDifficultyName(0));
    GameState->SaveSys->SaveGame();
    Click();
}

} // namespace ombrekin
