/*
 * Trades a reserve hero for a scroll that carries one of the hero's traits, and reads or raises
 * base stats by name. UpdateSacScreenUI draws the hero at BarracksPosition with a button for each
 * gift. A press leads to StartSacrifice, which records the button's name in SacrificeSelect and
 * puts the question, and Sacrifice then carries it out. The gift is not stored between these steps
 * but built again from the hero and that name. Barracks holds roster indices, so it has to be
 * rebuilt when the roster changes.
 */
#include "core/GameSystem.h"
#include "core/SaveSystem.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "core/records/GameData100.h"
#include "engine/Text.h"
#include "items/ItemSystem.h"
#include "items/Items.h"
#include "items/QuestSystem.h"
#include "rules/Table.h"
#include "town/Barracks.h"
#include "town/TownBehaviour.h"
#include "town/TownSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ombrekin {
namespace {

// The message in UpdateSacScreenUI spells out this 32 in its text, so the two have to change
// together.
constexpr int LeastHeroLevel = 32;
constexpr int AltarLevelForInherit = 2;
constexpr int AltarLevelForStats = 3;

struct BaseStat {
    std::string_view Name;
    // A pointer to member, so that one row serves to read, test and raise the stat of whichever
    // hero is given.
    int CharacterData::*Field;
    std::string_view Button;
    /// From this value on it is worth a scroll.
    int Outstanding = 19;
    // Where CharHasMaxStat begins to answer true.
    int Cap = 20;
};

// Names are the keys of the stat methods below, and buttons are names of scene objects. Growth
// sets both limits to 4, so a Growth of 4 is worth a scroll where Strength needs 19.
constexpr std::array<BaseStat, 6> BaseStats{{
    {"Strength", &CharacterData::BaseStr, "SacSTR"},
    {"Dexterity", &CharacterData::BaseDex, "SacDEX"},
    {"Constitution", &CharacterData::BaseCon, "SacCON"},
    {"Intelligence", &CharacterData::BaseInt, "SacINT"},
    {"Wisdom", &CharacterData::BaseWis, "SacWIS"},
    {"Growth", &CharacterData::BaseGrowth, "SacGRO", 4, 4},
}};

/// Something of a hero's that a scroll can carry.
struct Gift {
    /// The name of its button.
    std::string Name;
    // Kind and Value form the scroll's name: "Stat" and "Strength" make "Scroll of Stat Strength".
    std::string Kind;
    std::string Value;
    std::string Caption;
    // False leaves the button on the screen, but disabled.
    bool Offered = true;
};

// Gifts not on offer are flagged, not left out, so that a redraw reaches every button and none
// keeps the caption of the hero shown before.
std::vector<Gift> GiftsOf(const CharacterData& hero, int altarLevel) {
    std::vector<Gift> gifts{
        {"SacStrong", "Strong Against", hero.Strong[0], hero.Strong[0]},
        {"SacWeak", "Weak Against", hero.Weak[0], hero.Weak[0]},
        {"SacInherit", "Inherit", hero.Strong[0], "Inherit", altarLevel >= AltarLevelForInherit},
    };
    for (const BaseStat& stat : BaseStats) {
        // At altar level 3 a Wisdom of 19 is offered and one of 18 is not; at level 2 neither is.
        const int value = hero.*stat.Field;
        gifts.push_back({std::string(stat.Button), "Stat", std::string(stat.Name),
                         fmt::format("{}:  {}", stat.Name, value),
                         value >= stat.Outstanding && altarLevel >= AltarLevelForStats});
    }
    for (int slot = 1; slot <= SkillSlots; ++slot) {
        const std::string& skill = hero.SkillInSlot(slot);
        gifts.push_back({engine::Numbered("SacSkill", slot), "Skill", skill, skill, !skill.empty()});
    }
    return gifts;
}

/// An empty gift while the selection names no button of the screen.
Gift ChosenGift(const GameSystem& game, const CharacterData& hero) {
    const std::vector<Gift> gifts = GiftsOf(hero, game.AccountData->BuildingLevels[Building::Altar]);
    const Gift* gift = FindByName(gifts, game.TownSys->SacrificeSelect);
    return gift ? *gift : Gift{};
}

/// The roster entry of the hero on the screen.
Ref<CharacterData>& Victim(const GameSystem& game) {
    // Barracks must not be empty and the position must lie within it. The result refers to the
    // roster's own entry, so assigning to it replaces the hero.
    return game.AccountData->Hero[game.TownSys->Barracks[game.TownSys->BarracksPosition]];
}

} // namespace

void TownSystem::UpdateAltarUI() {
    UpdateLevelUpUI("Altar");
}

// Goes back to the first hero, as the old position may lie past the end of the new list.
void TownSystem::UpdateBarracks() {
    const GameData100& account = *GameState->AccountData;
    Barracks = ReserveHeroes(account);
    std::erase_if(Barracks, [&](int index) { return account.Hero[index]->Level < LeastHeroLevel; });
    BarracksPosition = 0;
}

void TownSystem::UpdateSacScreenUI(bool KeepPosition) {
    const GameSystem& game = *GameState;
    if (!KeepPosition)
        UpdateBarracks();
    // Victim would index an empty list, so nothing is drawn.
    if (Barracks.empty()) {
        game.UtilSys->ShowMessage("You have no Level 32 or higher Characters in your Barracks");
        return;
    }

    const engine::Registry& screen = game.SacObj;
    const CharacterData& hero = *Victim(game);
    screen.Find("SacPrevious").SetInteractable(BarracksPosition > 0);
    screen.Find("SacNext").SetInteractable(BarracksPosition + 1 < std::ssize(Barracks));
    screen.Find("SacName").SetText(hero.Name + "'s Skills");
    game.UtilSys->ShowPortrait(screen.Find("SacPortrait"), hero);
    for (const Gift& gift : GiftsOf(hero, game.AccountData->BuildingLevels[Building::Altar])) {
        engine::SceneObject& button = screen.Find(gift.Name);
        button.SetText(gift.Caption);
        button.SetInteractable(gift.Offered);
    }
}

std::string TownSystem::GetInfoForSac(const CharacterData& Character, bool Specific) const {
    const Gift gift = ChosenGift(*GameState, Character);
    return Specific ? gift.Value : gift.Kind;
}

void TownSystem::StartSacrifice(std::string_view ButtonName) {
    const GameSystem& game = *GameState;
    if (game.ItemSys->InvAvailSlot() == 0)
        return game.ItemSys->ShowBagsFull();
    // ChosenGift looks the gift up by this name, so it has to be set first.
    SacrificeSelect = ButtonName;
    const CharacterData& hero = *Victim(game);
    const Gift gift = ChosenGift(game, hero);
    game.SacObj.Find("SacText").SetText(fmt::format("Are You Sure You Want to Sacrifice {0} for the {1}: {2}?\n\n"
                                                    "{0} will be Sacrificed (DELETED) and cannot be recovered!",
                                                    hero.Name, gift.Kind, gift.Value));
    game.SacObj.Find("SacrificeCheck").Show();
}

void TownSystem::Sacrifice() {
    const GameSystem& game = *GameState;
    // The hero and the room for the scroll are looked at again: since the question was put, a restored backup may
    // have replaced the roster and the bags.
    const int chosen = BarracksPosition < std::ssize(Barracks) ? Barracks[BarracksPosition] : 0;
    // This resets BarracksPosition, which is why the hero's roster index was noted above. The hero
    // is then found by that index, wherever it now stands in the list.
    UpdateBarracks();
    const auto listed = std::ranges::find(Barracks, chosen);
    const bool roomy = game.ItemSys->InvAvailSlot() != 0;
    if (listed == Barracks.end() || !roomy) {
        game.SacObj.Find("SacrificeCheck").Hide();
        if (listed != Barracks.end())
            BarracksPosition = static_cast<int>(listed - Barracks.begin());
        // The redraw keeps to the same hero if it is still listed, and otherwise shows the first.
        UpdateSacScreenUI(true);
        game.TownObj.Find("SacrificeScreen").SetActive(!Barracks.empty());
        // With no hero left, UpdateSacScreenUI has already shown its own message.
        if (!roomy && !Barracks.empty())
            game.ItemSys->ShowBagsFull();
        return;
    }
    BarracksPosition = static_cast<int>(listed - Barracks.begin());
    Ref<CharacterData>& hero = Victim(game);
    // The gift, the scroll's name and the reward text are all read from the hero, so they come
    // before its entry is overwritten.
    const Gift gift = ChosenGift(game, *hero);
    const std::string scroll = fmt::format("Scroll of {} {}", gift.Kind, gift.Value);
    game.StoryAreaInfo->InitializeDropData();
    game.UtilSys->ShowReward(fmt::format("You Sacrificed {} for", hero->Name), scroll,
                             game.UtilSys->GetItemSpriteByName(ScrollItem));

    // A blank record takes the hero's place, so the roster indices of the others don't shift.
    hero = Fresh<CharacterData>();
    game.ItemSys->GiveItem(scroll);
    if (gift.Kind == "Skill")
        game.QuestSys->SetQuestProgress("Sacrifice", 0);
    // Saved after both the loss of the hero and the gain of the scroll, so that this save holds
    // the two together.
    game.SaveSys->SaveGame();

    UpdateAltarUI();
    game.SacObj.Find("SacrificeCheck").Hide();
    game.TownObj.Find("SacrificeScreen").Hide();
}

bool UtilSystem::CharHasMaxStat(std::string_view Stat, int CharNum) const {
    const BaseStat* stat = FindByName(BaseStats, Stat);
    return stat && GetCharStat(Stat, CharNum) >= stat->Cap;
}

// An unknown name gives 0, which can't be told from a stat that is 0.
int UtilSystem::GetCharStat(std::string_view Stat, int CharNum) const {
    const BaseStat* stat = FindByName(BaseStats, Stat);
    return stat ? *GameState->AccountData->Hero[CharNum].*stat->Field : 0;
}

// Adds 1 without a look at the cap, which CharHasMaxStat tests. An unknown name changes nothing.
void UtilSystem::AddtoStat(std::string_view Stat, int CharNum) {
    if (const BaseStat* stat = FindByName(BaseStats, Stat))
        ++(*GameState->AccountData->Hero[CharNum].*stat->Field);
}

// The range isn't checked here: UpdateSacScreenUI disables the arrows at the ends of the list.
void TownBehaviour::ChangeSacChar(bool Forward) {
    GameState->TownSys->BarracksPosition += Forward ? 1 : -1;
    GameState->TownSys->UpdateSacScreenUI(true);
    Click();
}

// The name of the pressed button is the key to the gift, so it must equal the Name of one in
// GiftsOf.
void TownBehaviour::SacrificeCheck() {
    GameState->TownSys->StartSacrifice(GameState->Scene.Selected->Name);
    Click();
}

void TownBehaviour::Sacrifice() {
    GameState->TownSys->Sacrifice();
    Click();
}

} // namespace ombrekin
