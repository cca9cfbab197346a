/*
 * Changes a hero's name, look or tint for one barber token. BarberService, BarberChar and
 * BarberChoice hold the service, the customer and the number of the choice; the handlers set them
 * and UpdateBarberUI redraws from them. BarberCheck tests the change and puts the question, then
 * BarberApply takes the token and carries it out. Barracks is the member that the altar fills with
 * its own list, so it has to be filled anew through ResetChar before BarberChar is used with it.
 */
#include "core/GameSystem.h"
#include "core/SaveSystem.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "core/records/GameData100.h"
#include "items/ItemSystem.h"
#include "rules/Table.h"
#include "rules/Tints.h"
#include "town/Barracks.h"
#include "town/TownBehaviour.h"
#include "town/TownSystem.h"
#include "world/Rosters.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace ombrekin {
namespace {

// BarberType copies the name of the pressed button into BarberService, which is compared with
// these, so they have to match the names in the scene.
constexpr std::string_view NoService = "Cancel";
constexpr std::string_view Renaming = "ChangeName";
constexpr std::string_view Restyling = "ChangePortrait";
constexpr std::string_view Dyeing = "ChangeColor";
constexpr std::string_view NoToken = "You Need at Least 1 Barber Token to Use the Barber";

/// "Name", "Portrait" or "Color".
std::string SubjectOf(std::string_view service) {
    // Cuts off six letters: "ChangeColor" gives "Color", and "Cancel" gives an empty text. For a
    // name shorter than six letters substr would throw.
    return std::string(service.substr(std::string_view("Change").size()));
}

// BarberChar is a position in Barracks, and the value there is the roster index. The list must not
// be empty.
CharacterData& Customer(const GameSystem& game) {
    return *game.AccountData->Hero[game.TownSys->Barracks[game.TownSys->BarberChar]];
}

/// The look or tint of that number, whichever the service in hand offers; empty past the last, and for a renaming.
std::string Choice(const GameSystem& game, int number) {
    const std::string& service = game.TownSys->BarberService;
    if (service == Restyling)
        return game.StoryAreaInfo->CharacterPortraits(number);
    return service == Dyeing ? StoryAreaData::CharacterColors(number) : "";
}

// Each redraw calls this for both choosers, so that opening one closes the other.
void ShowChooser(const GameSystem& game, std::string_view service) {
    const std::string subject = SubjectOf(service);
    const bool open = game.TownSys->BarberService == service;
    game.TownObj.Find("Barber" + subject).SetActive(open);
    if (!open)
        return;
    const int number = game.TownSys->BarberChoice;
    game.TownObj.Find(subject + "Name").SetText(Choice(game, number));
    game.TownObj.Find(subject + "Prev").SetInteractable(number > 0);
    // The choices are not counted anywhere; an empty answer for the next number marks the end.
    game.TownObj.Find(subject + "Next").SetInteractable(!Choice(game, number + 1).empty());
}

std::string BarberQuestion(const GameSystem& game, int tokens) {
    // Empty for a renaming, and the question then leaves out the part with " to ".
    const std::string choice = Choice(game, game.TownSys->BarberChoice);
    return fmt::format("Do You Want to Change the {} of {}{}?\n\nIt will cost 1 Barber Token, you have {}",
                       SubjectOf(game.TownSys->BarberService), Customer(game).Name,
                       choice.empty() ? "" : " to " + choice, tokens);
}

/// A look comes with its sounds.
void Restyle(StoryAreaData& rules, CharacterData& hero, const std::string& look) {
    Ref<CharacterData> model = rules.SetBaseChar(look, 0);
    // A monster family is no character by itself.
    if (model->AttackSound.empty())
        model = rules.SetBaseChar(rules.SpecificEnemy(look), 0);
    // The picture keeps the look as chosen, even where the sounds come from a member of the
    // family.
    hero.ImageName = look;
    hero.AttackSound = model->AttackSound;
    hero.WalkSound = model->WalkSound;
    hero.DieSound = model->DieSound;
}

} // namespace

// Numbers the different looks from 0 in the order of the journal. If three pages have the looks A,
// A and B, number 0 is A and number 1 is B. The list is built again at each call, so a number
// holds only while the journal stays as it is.
std::string StoryAreaData::CharacterPortraits(int PortraitNum) {
    std::vector<std::string> looks;
    for (const Ref<JournalData>& page : GameState->AccountData->Journal) {
        if (!page || page->Name.empty())
            continue;
        std::string look = SetBaseChar(page->Name, 0)->ImageName;
        if (look.empty() || IsAmong(look, looks))
            continue;
        // Tested before the look is added, so the size is the number of the look in hand. A
        // negative number matches none and ends in the empty result.
        if (std::ssize(looks) == PortraitNum)
            return look;
        looks.push_back(look);
    }
    return {};
}

// The empty text outside the table is what ShowChooser and BarberCheck take for no choice.
std::string StoryAreaData::CharacterColors(int ColorNum) {
    return std::string(ColorNum >= 0 && ColorNum < std::ssize(Tints) ? Tints[ColorNum].Name : "");
}

// The first monster whose name contains the text wins. With no match it is "Knight", so that
// Restyle still gets a name to load.
std::string StoryAreaData::SpecificEnemy(std::string_view EnemyType) {
    for (int number = 1; number <= MonsterCount(true); ++number) {
        if (const std::string_view name = NumberedMonster(number); name.find(EnemyType) != std::string_view::npos)
            return std::string(name);
    }
    return "Knight";
}

void TownSystem::UpdateBarberUI(bool ResetScreen, bool ResetChar) {
    const GameSystem& game = *GameState;
    const engine::Registry& panel = game.TownObj;
    // A redraw withdraws an open question, as the hero or the choice it names may have changed.
    panel.Find("BarberCheck").Hide();
    if (ResetScreen)
        BarberService = NoService;
    if (ResetChar) {
        // Both numbers restart with the new list, as the old position may not exist in it.
        Barracks = NamedHeroes(*game.AccountData);
        BarberChar = 0;
        BarberChoice = 0;
    }
    // Customer would index an empty list.
    if (Barracks.empty())
        return;

    const bool choosing = BarberService == Restyling || BarberService == Dyeing;
    panel.Find("BarberServices").SetActive(!choosing);
    ShowChooser(game, Restyling);
    ShowChooser(game, Dyeing);
    // The hero can't be changed while a look or tint is being chosen, and otherwise only within
    // the list.
    panel.Find("BarberPrevious").SetInteractable(!choosing && BarberChar > 0);
    panel.Find("BarberNext").SetInteractable(!choosing && BarberChar + 1 < std::ssize(Barracks));

    const CharacterData& hero = Customer(game);
    const std::string choice = Choice(game, BarberChoice);
    // A preview: the part being changed comes from the choice and the other from the hero as it
    // is.
    game.UtilSys->ShowPortrait(panel.Find("BarberCurPortrait"), BarberService == Restyling ? choice : hero.ImageName,
                               BarberService == Dyeing ? choice : hero.CharColor);
    panel.Find("BarberName").SetText(hero.Name);
    UpdateBarberTokens();
}

// An open question quotes the number of tokens, so it is written again along with the label.
// Within UpdateBarberUI the question is already hidden and only the label changes.
void TownSystem::UpdateBarberTokens() {
    const GameSystem& game = *GameState;
    const int tokens = game.AccountData->Currencies->Barber;
    game.TownObj.Find("BarberTokens").SetText(fmt::format("Current Barber Tokens: {}", tokens));
    if (game.TownObj.Find("BarberCheck").IsVisible())
        game.TownObj.Find("BarberText").SetText(BarberQuestion(game, tokens));
}

void TownSystem::BarberCheck() {
    const GameSystem& game = *GameState;
    const CharacterData& hero = Customer(game);
    const int tokens = game.AccountData->Currencies->Barber;
    const std::string subject = SubjectOf(BarberService);
    const std::string choice = Choice(game, BarberChoice);
    // For a renaming this is the tint, but the comparison below is then skipped.
    const std::string& present = BarberService == Restyling ? hero.ImageName : hero.CharColor;

    if (tokens <= 0) {
        game.UtilSys->ShowMessage(NoToken);
    } else if (BarberService != Renaming && (choice == present || choice.empty())) {
        // An empty journal offers no look, and a hero without one would count as a free roster slot.
        game.UtilSys->ShowMessage("You Must Select a Different " + subject);
    } else {
        game.TownObj.Find("BarberText").SetText(BarberQuestion(game, tokens));
        game.TownObj.Find("BarberCheck").Show();
    }
}

void TownSystem::BarberApply() {
    const GameSystem& game = *GameState;
    CharacterData& hero = Customer(game);
    // Payment comes before any change, so that a failed one leaves the hero as it was. The count
    // seen by BarberCheck may be out of date by now.
    if (!game.ItemSys->Pay({{"Barber", 1}})) {
        UpdateBarberUI(false, false);
        game.UtilSys->ShowMessage(NoToken);
        return;
    }
    if (BarberService == Renaming) {
        // Only clears the name, so CheckHeroNames runs while this hero has none.
        hero.Name.clear();
        game.UtilSys->CheckHeroNames();
        game.TownObj.Find("Barber").Hide();
    } else {
        // The change and the message both depend on BarberService, so they come before
        // UpdateBarberUI, which sets it back to NoService and the choice to 0.
        if (BarberService == Restyling)
            Restyle(*game.StoryAreaInfo, hero, Choice(game, BarberChoice));
        else
            hero.CharColor = Choice(game, BarberChoice);
        game.UtilSys->ShowMessage(fmt::format("{} Change Completed\n\nYou have {} Barber Tokens Remaining",
                                              SubjectOf(BarberService), game.AccountData->Currencies->Barber));
        UpdateBarberUI(true, true);
    }
    game.SaveSys->SaveGame();
    // After a renaming this is what closes the question; in the other case UpdateBarberUI has
    // hidden it already.
    game.TownObj.Find("BarberCheck").Hide();
}

void TownBehaviour::BarberType() {
    TownSystem& town = *GameState->TownSys;
    town.BarberService = GameState->Scene.Selected->Name;
    // Looks and tints are numbered separately, so a number from one means nothing in the other.
    town.BarberChoice = 0;
    town.UpdateBarberUI(false, false);
    Click();
}

// The range isn't checked here: UpdateBarberUI disables the arrows at the ends of the list.
void TownBehaviour::ChangeBarberChar(bool Forward) {
    GameState->TownSys->BarberChar += Forward ? 1 : -1;
    GameState->TownSys->UpdateBarberUI(false, false);
    Click();
}

// Relies in the same way on ShowChooser, which disables the arrows at 0 and at the last choice.
void TownBehaviour::ChangeBarberChoice(bool Forward) {
    GameState->TownSys->BarberChoice += Forward ? 1 : -1;
    GameState->TownSys->UpdateBarberUI(false, false);
    Click();
}

void TownBehaviour::BarberCheck(std::string_view Type) {
    // Set before the check, since the subject, the choice and the value it is compared with all
    // follow from the service.
    GameState->TownSys->BarberService = Type;
    GameState->TownSys->BarberCheck();
    Click();
}

void TownBehaviour::BarberApply() {
    GameState->TownSys->BarberApply();
    Click();
}

} // namespace ombrekin
