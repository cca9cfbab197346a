/*
 * Runs the arena's matches, its streak of wins and its weekly gold. StartArena sets off the search
 * for an opponent, ContinueArena turns the side held in ArenaChars into a battle, and ArenaWin
 * books the result. The streak is kept as the arena's building level, so a win is a level up and a
 * loss writes 0. UpdateArenaUI pays rewards and asks for the time, and UpdateArenaDate starts a
 * new week when the weekly mark has moved.
 */
#include "town/Arena.h"

#include "battle/AreaSystem.h"
#include "core/GameSystem.h"
#include "core/Party.h"
#include "core/SaveSystem.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "core/Week.h"
#include "core/records/AllCharData.h"
#include "core/records/ArenaData.h"
#include "core/records/GameData100.h"
#include "engine/Saturate.h"
#include "items/ItemSystem.h"
#include "items/QuestSystem.h"
#include "town/Departure.h"
#include "town/TownBehaviour.h"
#include "town/TownSystem.h"

#include <fmt/format.h>

#include <array>

namespace ombrekin {
namespace {

// Gold for reaching a streak. UpdateArenaRewards stops at the first streak not yet reached, so the
// table has to stay in rising order.
struct WeeklyReward {
    int Streak;
    int Gold;
};

/// The first is element 1 of the account's ArenaReward.
constexpr std::array<WeeklyReward, ArenaRewardSlots> WeeklyRewards{{
    {1, 100},
    {3, 125},
    {5, 150},
    {7, 175},
    {10, 200},
    {15, 225},
    {20, 250},
}};

/// From this streak on, every win counts for the quest.
constexpr int QuestStreak = 10;

constexpr int MatchArea = 1;

// For slot n the hero stands on 49 - 6n and the opponent on 6n: slot 2 has 37 and 12.
struct StartTiles {
    int Hero;
    int Opponent;
};

/// By party slot. The sides start in opposite corners.
constexpr std::array<StartTiles, PartySlots> LineUp{{{43, 6}, {37, 12}, {31, 18}, {25, 24}}};

// Has to run before LineUpSides, which writes to an entrance of the CurrentArea set here.
void BuildArena(GameSystem& game) {
    GameData100& account = *game.AccountData;
    account.InArena = true;
    account.CurrentAreaNumber = MatchArea;
    account.MapNumOfZoneStart = 1;
    account.StartDirection = "Right";
    account.Zone[MatchArea] = game.StoryAreaInfo->MakeBasicLevel(game.StoryAreaInfo->RandomTileSet());
    game.CurrentArea = account.Zone[MatchArea];
}

void LineUpSides(GameSystem& game) {
    // The new record must be in place before the party is reloaded and the loop writes to its
    // slots.
    game.CurrentChars = Fresh<AllCharData>();
    game.UtilSys->ReloadParty();
    EntranceData& entrance = *game.CurrentArea->Entrances[1];
    entrance.ExitedDirection = game.AccountData->StartDirection;

    for (int slot = 1; slot <= PartySlots; ++slot) {
        const StartTiles& tiles = LineUp[slot - 1];
        game.CurrentChars->Hero[slot]->FacingRight = true;
        // A hero's start tile goes into the entrance, an opponent's onto the character itself.
        entrance.StartHero[slot] = tiles.Hero;

        const Ref<CharacterData>& opponent = game.ArenaChars->Enemy[slot];
        opponent->FacingRight = false;
        opponent->TurnOver = true;
        opponent->StartPosition = tiles.Opponent;
        game.CurrentChars->Enemy[slot] = opponent;
    }
}

void AnnounceMatch(const GameSystem& game) {
    std::string text = fmt::format("You have Started an Arena Fight vs {} with Party Rating of {}",
                                   UtilSystem::ShownName(game.ArenaChars->AccountName), game.ArenaChars->PartyRating);
    // UpdateArenaRewards pays this one after all the others, so its flag alone tells that the
    // week's gold is used up.
    if (game.AccountData->ArenaReward[ArenaRewardSlots])
        text += "\nYou have Reached the Max Rewards for Arena this Week";
    game.DialogObj.Find("ArenaMsg").SetText(text);
    game.DialogObj.Find("ArenaDialog").Show();
}

} // namespace

// At a party rating of 100, no wins ask for 70 and five wins for about 90. From eight wins on the
// share is 1.02 or more, so the opponent is rated above the party.
int OpponentRating(int partyRating, int streak) {
    const float share = static_cast<float>(streak) * 0.04F + 0.7F;
    return engine::ToInt(share * static_cast<float>(partyRating));
}

bool CanBeginMatch(const GameSystem& game) {
    return IsInTown(game) && std::ssize(PartyOf(*game.AccountData)) == PartySlots;
}

// Needs a second call with false when the search ends, or the button stays disabled.
void ShowOpponentSearch(const GameSystem& game, bool searching) {
    engine::SceneObject& button = game.ArenaObj.Find("Fight");
    button.SetInteractable(!searching);
    button.SetText(searching ? "Finding an Opponent..." : "Fight");
}

void TownSystem::UpdateArenaUI() {
    const UtilSystem& util = *GameState->UtilSys;
    const GameData100& account = *GameState->AccountData;
    util.GetArenaObjByName("ArenaWinsValue").SetText(std::to_string(account.BuildingLevels[Building::Arena]));
    util.GetArenaObjByName("ArenaRatingValue").SetText(std::to_string(util.GetPartyRating()));
    util.GetArenaObjByName("AccountNameValue").SetText(account.AccountName);
    // Stands until UpdateArenaDate fills in the label. It is written before the time is asked for,
    // so that it can't cover the answer.
    util.GetArenaObjByName("ArenaResetValue").SetText("Updating Reset Date");
    GameState->GetTime("GetArenaDate");

    // Paid before the marks are drawn, so that a reward gained just now already shows as complete.
    UpdateArenaRewards();
    // The objects are named after the streak, as in "10WinComplete", while the flags go by the
    // reward's number, counted from 1.
    for (int number = 1; const WeeklyReward& reward : WeeklyRewards)
        util.GetArenaObjByName(fmt::format("{}WinComplete", reward.Streak)).SetActive(account.ArenaReward[number++]);
}

// Pays at most one reward a call, the lowest one unpaid. A streak of 5 with nothing paid yet gives
// 100 gold now, 125 at the next call and 150 at the one after.
void TownSystem::UpdateArenaRewards() {
    GameData100& account = *GameState->AccountData;
    for (int number = 1; number <= ArenaRewardSlots; ++number) {
        const WeeklyReward& reward = WeeklyRewards[number - 1];
        if (account.BuildingLevels[Building::Arena] < reward.Streak)
            return;
        if (account.ArenaReward[number])
            continue;
        account.ArenaReward[number] = true;
        GameState->ItemSys->AddCurrency("Gold", reward.Gold);
        UpdateCurrencyBar(false);
        GameState->UtilSys->ShowMessage(fmt::format("You have Gained {} Gold from Arena Wins!", reward.Gold));
        return;
    }
}

void TownSystem::UpdateArenaDate() {
    engine::SceneObject& label = GameState->UtilSys->GetArenaObjByName("ArenaResetValue");
    const auto now = engine::ParseDateTime(GameState->CollectTime);
    // Without a readable time the stored mark, the streak and the rewards are left alone.
    if (!now) {
        label.SetText("Network Error");
        return;
    }

    const engine::DateTime mark = WeeklyMark(*now);
    std::string& stored = GameState->AccountData->ArenaReset;
    const auto storedMark = engine::ParseDateTime(stored);
    // A stored text that doesn't parse leaves storedMark empty, which also counts as different.
    // The mark is then written, but the test below resets nothing, as no earlier week is known.
    if (storedMark != mark)
        stored = engine::FormatDateTime(mark);
    if (storedMark && storedMark != mark) {
        // The new mark is stored by now. UpdateArenaUI asks for the time again, and with the old
        // mark still in place the answer would reset the week once more.
        ArenaReset(true);
        UpdateArenaUI();
        GameState->SaveSys->SaveGame();
    }
    // Comes last, because UpdateArenaUI puts its waiting text in the same label.
    label.SetText(engine::FormatMonthDayYear(mark));
}

// A lost match passes false: the streak goes but the flags stay, so that a reward isn't paid twice
// in one week.
void TownSystem::ArenaReset(bool ResetRewards) {
    GameData100& account = *GameState->AccountData;
    if (ResetRewards)
        account.ArenaReward.assign(ArenaRewardSlots + 1, false);
    account.BuildingLevels[Building::Arena] = 0;
}

void TownSystem::StartArena() {
    if (CanBeginMatch(*GameState))
        GameState->GetArena();
    else
        GameState->UtilSys->ShowMessage("You Must have 4 Characters in your Party to Fight in the Arena");
}

// Needs the opponents in ArenaChars. The area and both sides are ready before the battle begins,
// and the save follows it.
void TownSystem::ContinueArena() {
    GameSystem& game = *GameState;
    BuildArena(game);
    LineUpSides(game);
    CloseTown(game);
    AnnounceMatch(game);
    game.StoryAreaInfo->SkillPhoenix(false);
    game.AreaSys->BeginBattle();
    game.SaveSys->SaveGame();
}

// Only the streak is booked here; the gold for it is paid by UpdateArenaUI.
void TownSystem::ArenaWin(bool Died) {
    UtilSystem& util = *GameState->UtilSys;
    GameState->AccountData->InArena = false;
    if (Died) {
        ArenaReset(false);
        util.ShowMessage("You have Lost your Arena Match and Your Wins have been Reset");
        return;
    }

    util.LevelUpBuilding("Arena");
    // Read after the level up, so that the win just gained is part of the streak.
    const int streak = util.GetBuildingLevel("Arena");
    util.ShowMessage(fmt::format("You have Won! You are at {} Wins in a Row in the Arena", streak));
    if (streak >= QuestStreak)
        GameState->QuestSys->SetQuestProgress("Arena", 0);
}

void TownBehaviour::StartArena() {
    GameState->TownSys->StartArena();
    Click();
}

void TownBehaviour::CloseArenaMenu() {
    GameState->DialogObj.Find("ArenaDialog").Hide();
    Click();
}

} // namespace ombrekin
