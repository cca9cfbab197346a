/*
 * Draws the party screen and carries out what is pressed on it: joining, leaving, paging and
 * disbanding. UpdatePartyScreenUI rebuilds the town's Barracks list from the account and draws
 * both halves, and ActionBarracks then resolves a pressed row against that same list and
 * BarracksPosition, so each change must be followed by a redraw. Disbanding takes two steps, with
 * the chosen roster index waiting in DisbandCharNum between the question and DisbandHero. Leaving
 * the screen and disbanding both end in ClosePartyScreen, which saves the game.
 */
#include "town/Barracks.h"

#include "core/GameSystem.h"
#include "core/SaveSystem.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "core/records/GameData100.h"
#include "engine/Text.h"
#include "town/TownBehaviour.h"
#include "town/TownSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ombrekin {
namespace {

// Also the step of ChangeBarracks, so BarracksPosition starts at 0 and stays a multiple of this.
constexpr int RowsPerPage = 5;
/// The screen's rows are numbered through: first the party's, then the barracks'.
constexpr int FirstBarracksRow = PartySlots + 1;
// Indexed by act less one; acts must therefore lie between 1 and 5.
constexpr std::array<std::string_view, 5> ActNumerals{"I", "II", "III", "IV", "V"};

/// One row of the party screen.
class HeroRow {
public:
    // The numbered name is only a prefix: Part adds a suffix such as "Portrait" to find each scene
    // object of the row. The row keeps a reference to the game and must not outlive it.
    HeroRow(const GameSystem& game, std::string_view list, int number)
        : game_(game), name_(engine::Numbered(list, number)) {}

    /// Roster index 0 empties the row.
    void ShowHero(int rosterIndex, bool canPress) const {
        if (rosterIndex == 0)
            return ShowWords("", "", "");
        const CharacterData& hero = *game_.AccountData->Hero[rosterIndex];
        // ShowWords hides the portrait and turns the button off, so it has to run before the lines
        // that turn them on again.
        ShowWords(hero.Name, fmt::format("Level {} - {}", hero.Level, hero.ImageName),
                  fmt::format("Progress: Act {}", ActNumerals[StoryAreaData::GetAct(hero) - 1]));
        game_.UtilSys->ShowPortrait(Part("Portrait"), hero);
        Part("Portrait").Show();
        Part("Join").SetInteractable(canPress);
    }

    /// Makes it a row with no hero in it.
    void ShowWords(std::string_view name, std::string_view info, std::string_view progress) const {
        Part("Name").SetText(name);
        Part("Info").SetText(info);
        Part("Progress").SetText(progress);
        Part("Portrait").Hide();
        Part("Join").SetInteractable(false);
    }

    // Changes only the look of the button. Whether it can be pressed stays as ShowHero left it, so
    // an empty row keeps a dead button with an icon and a word.
    void ShowAction(std::string_view icon, std::string_view word) const {
        Part("Join").Child(0).SetSprite(game_.UtilSys->GetDamageTypeIconByName(icon));
        Part("Join").SetText(word);
    }

private:
    engine::SceneObject& Part(const char* suffix) const { return game_.PartyObj.Find(name_ + suffix); }

    const GameSystem& game_;
    std::string name_;
};

void ShowParty(const GameSystem& game) {
    const GameData100& account = *game.AccountData;
    for (int slot = 1; slot <= PartySlots; ++slot) {
        const HeroRow row(game, "Party", slot);
        // Slots count from 1, so with a MaxParty of 2 slot 3 is the first locked one. The three
        // labels of a locked row read as one sentence.
        const bool locked = slot > account.MaxParty;
        game.PartyObj.Find(engine::Numbered("PartyLock", slot)).SetActive(locked);
        if (locked)
            row.ShowWords("You must Level Up", "the Tavern to increase", "Party slots");
        else
            row.ShowHero(account.PartyIndex[slot], true);
    }
}

void ShowBarracksPage(const GameSystem& game) {
    const TownSystem& town = *game.TownSys;
    // A next blank slot past MaxParty means a full party, the same test that JoinParty makes
    // before it seats anyone.
    const bool partyHasRoom = game.UtilSys->GetNextBlankParty() <= game.AccountData->MaxParty;
    for (int number = 1; number <= RowsPerPage; ++number) {
        const HeroRow row(game, "Char", number);
        // Rows count from 1 and the list from 0: on the second page, with BarracksPosition 5, row
        // 1 shows entry 5.
        const int position = town.BarracksPosition + number - 1;
        // Rows past the end of the list get index 0 and are emptied. In disband mode a full party
        // does not matter, since nobody is about to join.
        row.ShowHero(position < std::ssize(town.Barracks) ? town.Barracks[position] : 0, partyHasRoom || town.Disband);
        if (town.Disband)
            row.ShowAction("walk", "Disband");
        else
            row.ShowAction("Join", "Join");
    }
    // The arrows keep the paging within the list, because ChangeBarracks adds its step without
    // looking. With 12 heroes, position 5 shows both arrows, and position 10 hides the lower one,
    // as 10 + 5 is not below 12.
    game.PartyObj.Find("BarracksUp").SetActive(town.BarracksPosition >= RowsPerPage);
    game.PartyObj.Find("BarracksDown").SetActive(town.BarracksPosition + RowsPerPage < std::ssize(town.Barracks));
}

void LeaveParty(GameData100& account, int slot) {
    account.PartyIndex[slot] = 0;
    // JoinParty compares acts with the leader alone, so the followers do not stay on without one:
    // the whole party is emptied.
    if (slot == LeaderSlot) {
        std::ranges::fill(account.PartyIndex, 0);
        // The next leader may not have come as far.
        account.WorldNumber = 1;
    }
}

void JoinParty(const GameSystem& game, int rosterIndex) {
    GameData100& account = *game.AccountData;
    const auto actOf = [&](int index) { return StoryAreaData::GetAct(*account.Hero[index]); };
    // HasLeader must be asked first, since index 0 in the leader's slot stands for no hero and has
    // no act to compare. Without a leader the act is not checked, and the newcomer sets it for
    // those who follow.
    if (HasLeader(account) && actOf(rosterIndex) != actOf(account.PartyIndex[LeaderSlot]))
        game.UtilSys->ShowMessage("Your Heroes Must Be in the Same Act to Group Together");
    else if (const int slot = game.UtilSys->GetNextBlankParty(); slot <= account.MaxParty)
        account.PartyIndex[slot] = rosterIndex;
}

void AskToDisband(const GameSystem& game, int rosterIndex) {
    TownSystem& town = *game.TownSys;
    if (!HasLeader(*game.AccountData)) {
        game.UtilSys->ShowMessage(LeaderNeeded);
        // Nobody can join in disband mode, so staying in it would leave no way to choose one.
        town.Disband = false;
        return;
    }
    // Nothing is deleted yet. The index is kept for DisbandHero, which takes no argument of its
    // own.
    town.DisbandCharNum = rosterIndex;
    game.TownObj.Find("DisbandConfirmText")
        .SetText(
            fmt::format("Are you sure you want to Disband (DELETE) {}?", game.AccountData->Hero[rosterIndex]->Name));
    game.TownObj.Find("DisbandCheck").Show();
}

// Disband mode ends here, so the next visit starts with joining. The save comes last, to take in
// the reloaded party.
void ClosePartyScreen(const GameSystem& game) {
    game.TownSys->Disband = false;
    game.UtilSys->ReloadParty();
    game.TownSys->UpdateTavernUI();
    game.TownObj.Find("PartyScreen").Hide();
    game.SaveSys->SaveGame();
}

} // namespace

bool HasLeader(const GameData100& account) {
    return account.PartyIndex[LeaderSlot] != 0;
}

std::vector<int> NamedHeroes(const GameData100& account) {
    std::vector<int> named;
    // The roster counts from 1, which leaves 0 free to mean an empty party slot.
    for (int index = 1; index <= RosterSlots; ++index) {
        if (!account.Hero[index]->Name.empty())
            named.push_back(index);
    }
    return named;
}

std::vector<int> ReserveHeroes(const GameData100& account) {
    std::vector<int> reserves = NamedHeroes(account);
    // An empty party slot holds 0, which is never in the list, so erasing it removes nothing.
    for (int slot = 1; slot <= PartySlots; ++slot)
        std::erase(reserves, account.PartyIndex[slot]);
    return reserves;
}

void TownSystem::UpdatePartyScreenUI(bool ResetPosition) {
    const GameSystem& game = *GameState;
    // Must come before ShowBarracksPage, which reads this list. A hero who has just joined or left
    // would otherwise still be in the old place.
    Barracks = ReserveHeroes(*game.AccountData);
    if (ResetPosition)
        BarracksPosition = 0;
    game.PartyObj.Find("CurHeroes")
        .SetText(fmt::format("Current Heroes: {}/{}", game.UtilSys->GetNumTotalHeroes(), RosterSlots));
    game.TownObj.Find("DisbandScreen").SetActive(Disband);
    ShowParty(game);
    ShowBarracksPage(game);
}

void TownSystem::ActionBarracks(int CharNum) {
    const GameSystem& game = *GameState;
    // The number runs through both halves of the screen. From FirstBarracksRow on it becomes a
    // list position: with BarracksPosition 5, the third barracks row gives 5 + 2 = 7. A position
    // past the end is ignored.
    if (CharNum < FirstBarracksRow) {
        LeaveParty(*game.AccountData, CharNum);
    } else if (const int position = BarracksPosition + CharNum - FirstBarracksRow; position < std::ssize(Barracks)) {
        if (Disband)
            AskToDisband(game, Barracks[position]);
        else
            JoinParty(game, Barracks[position]);
    }

    for (const Ref<CharacterData>& hero : game.UtilSys->Fighters("Hero"))
        game.StoryAreaInfo->UpdateStats(*hero);
    // The page is kept, so that the player stays where the button was pressed.
    UpdatePartyScreenUI(false);
}

void TownSystem::ChangeBarracks(bool Forward) {
    BarracksPosition += Forward ? RowsPerPage : -RowsPerPage;
    UpdatePartyScreenUI(false);
}

void TownSystem::LeavePartyScreen() {
    // Without a leader the screen stays open and nothing is saved.
    if (HasLeader(*GameState->AccountData))
        return ClosePartyScreen(*GameState);
    GameState->UtilSys->PlaySound("Error");
    GameState->UtilSys->ShowMessage(LeaderNeeded);
    UpdatePartyScreenUI(false);
}

void TownSystem::CheckDisband() {
    // Unlike the reserves, this list includes the party's heroes, so the mode is refused only when
    // nobody at all has a name. UpdatePartyScreenUI later replaces it with the reserves.
    Barracks = NamedHeroes(*GameState->AccountData);
    if (!Barracks.empty())
        return;
    GameState->TownObj.Find("PartyScreen").Hide();
    GameState->UtilSys->ShowMessage("You do not have any Heroes in your Barracks");
    Disband = false;
}

void TownBehaviour::ActionBarracks(int CharNum) {
    GameState->TownSys->ActionBarracks(CharNum);
    Click();
}

void TownBehaviour::ChangeBarracks(bool Forward) {
    GameState->TownSys->ChangeBarracks(Forward);
    Click();
}

void TownBehaviour::LeaveBarracks() {
    GameState->TownSys->LeavePartyScreen();
    Click();
}

void TownBehaviour::DisbandHero() {
    // The waiting index is cleared as it is read. The reference is to the roster slot itself, so
    // the assignment below replaces the hero in place and the other heroes keep their indexes.
    Ref<CharacterData>& hero = GameState->AccountData->Hero[std::exchange(GameState->TownSys->DisbandCharNum, 0)];
    // The name has to be read before the slot gets its fresh record.
    GameState->UtilSys->ShowMessage(hero->Name + " has been Disbanded.");
    hero = Fresh<CharacterData>();
    GameState->TownObj.Find("DisbandCheck").Hide();
    ClosePartyScreen(*GameState);
    Click();
}

} // namespace ombrekin
