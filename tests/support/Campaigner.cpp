/*
 * Carries a player through the campaign: raising a party in town, choosing a level, fighting until
 * a condition holds, and restarting midway. The work goes through taps, while the account and game
 * state are read to steer loops and check results. PlayUntil is the core of the battle part; it
 * alternates board checks with single activations and gives up after a fixed number of them.
 */
#include "support/Campaigner.h"

#include "core/UtilSystem.h"
#include "core/records/AllCharData.h"
#include "engine/Text.h"
#include "support/DeveloperMenu.h"
#include "world/Campaign.h"
#include "world/Worlds.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace ombrekin::test {
namespace {

constexpr int AcrobatTavernLevel = 5;
constexpr int BarracksRows = 5;
/// No zone takes as many activations as this.
constexpr int Stalemate = 2000;

} // namespace

Campaigner::Campaigner(std::uint64_t seed) : Newcomer(seed) {
    // Cheat waits to see a menu of exactly this name.
    Settings.SecretMenu = "DevMenu";
}

void Campaigner::RaiseParty() {
    Cheat(*this, {"CurrencyCheat"});
    Tap("Town/ToTavern");
    while (Account().BuildingLevels[Building::Tavern] < AcrobatTavernLevel) {
        Tap("TavernLevelUp");
        Tap("LevelUpCheck/Yes");
        DismissPopUps();
    }

    int recruits = 0;
    // Both conditions must hold: if the first recruit already has the skill, a second is still
    // hired to fill the party.
    while (recruits < 2 || !Game().UtilSys->AnyoneHasSkill("Detect Hidden")) {
        Tap("Tavern/Recruit");
        Tap("RecruitCheck/Yes");
        NameHero(engine::Numbered("Recruit ", ++recruits));
    }

    Tap("Tavern/ChangeParty");
    while (Account().PartyIndex[PartySlots] == 0) {
        int row = 1;
        // While the slot before the last is empty, the search insists on an Acrobat. Once it is
        // filled, the last slot takes whoever stands in row 1.
        const bool needsScout = Account().PartyIndex[PartySlots - 1] == 0;
        while (needsScout && !Text(fmt::format("Char{}Info", row)).ends_with("Acrobat")) {
            if (++row > BarracksRows) {
                Tap("BarracksDown");
                row = 1;
            }
        }
        Tap(fmt::format("Char{}Join", row));
        // The next search starts at row 1, so the list has to be back at its top.
        while (Sees("BarracksUp"))
            Tap("BarracksUp");
    }
    Tap("PartyScreen/Back");
    Tap("Tavern/Back");
    Cheat(*this, {"MaxLevel"});
}

void Campaigner::ChooseLevel(std::string_view levelName) {
    const int zone = ZoneNumberOf(levelName);
    int number = WorldCount;
    // Searches down from the last world for one whose offset lies below the zone. With offsets 0,
    // 10 and 20, zone 20 belongs to world 2 and zone 21 to world 3.
    while (FindWorld(number)->ZoneOffset >= zone)
        --number;

    Tap("Town/LeaveTown");
    while (Account().WorldNumber != number)
        Tap(Account().WorldNumber < number ? "NextWorld" : "PreviousWorld");
    const WorldEntry& world = *FindWorld(number);
    // Buttons count from 1 within their group, so the zone three past Zone(0) is World/Level3.
    // Zones beyond SideZone(0) use the side buttons instead.
    const std::string button = zone > world.SideZone(0) ? engine::Numbered("World/Side", zone - world.SideZone(0))
                                                        : engine::Numbered("World/Level", zone - world.Zone(0));
    EXPECT_EQ(Find(button).Child(1).Text(), levelName);
    Tap(button);
}

void Campaigner::EquipPassive(std::string_view skill) {
    Tap("SkillsButton");
    // Starting at 1 allows one turn fewer than there are slots, enough to look at each hero once.
    for (int turned = 1; turned < PartySlots && Game().UtilSys->ShownHero().LearnedSkills[1] != skill; ++turned)
        Tap("CharacterScreen/NextChar");
    Tap(engine::Numbered("CharacterScreen/Skill", FirstPassiveSlot));
    EXPECT_EQ(Text("SelectSkill1"), skill);
    Tap("SelectSkill1");
    Tap("ChooseSkill");
    Tap("CharacterScreen/Back");
}

void Campaigner::ClaimQuests() {
    Tap("QuestsButton");
    // Notices are closed before each look, since one could cover the next reward.
    for (DismissPopUps(); Sees("QuestReward"); DismissPopUps())
        Tap("QuestReward/Accept");
    Tap("Quests/Close");
}

void Campaigner::PlayUntil(const std::function<bool()>& done) {
    for (int activation = 0; activation < Stalemate; ++activation) {
        // Town is tested before anything else, so `done` is not asked once the party has left the
        // board.
        if (InTown())
            return;
        DismissPopUps();
        CheckBoard();
        if (done())
            return;
        if (ShouldCastInferno()) {
            Tap("SpecialButton");
            WaitForNextActivation();
        } else {
            PlayActivation();
        }
    }
    throw std::runtime_error("getting nowhere in " + Whereabouts());
}

void Campaigner::PlayToTown() {
    PlayUntil([] { return false; });
}

void Campaigner::TakeUpInferno() {
    Cheat(*this, {"UltraInferno"});
    // Closing the skills screen redraws the panel, which enables the special button.
    if (!InTown()) {
        Tap("SkillsButton");
        Tap("CharacterScreen/Back");
    }
}

void Campaigner::Restart() {
    const std::string before = Whereabouts();
    // Read before Launch, because afterwards the flag belongs to the newly started game.
    const bool hadInferno = Game().UltraInferno;
    Launch();
    EXPECT_EQ(Whereabouts(), before);
    if (hadInferno)
        TakeUpInferno();
}

bool Campaigner::ShouldCastInferno() {
    const GameSystem& game = Game();
    const bool leaderActs = !game.isEnemyTurn && game.CurrentChars->ActiveChar == LeaderSlot;
    // With Sporting set, the cast is held back while FirstTurn is above 0. The button is checked
    // last, once the state allows a cast.
    return game.UltraInferno && leaderActs && game.UtilSys->EnemiesLeft() && !(Sporting && game.FirstTurn > 0) &&
           CanTap("SpecialButton");
}

std::string Campaigner::Whereabouts() {
    const GameData100& account = Account();
    // Fighters are counted on the board alone; in town the number is simply 0.
    const auto monsters = InTown() ? 0 : Game().UtilSys->Fighters("Enemy").size();
    return fmt::format("{}, area {} with {} monsters, at progress {} and rift {} with {} gold", account.LevelName,
                       account.CurrentAreaNumber, monsters, account.Progress, account.BuildingLevels[Building::Rifts],
                       account.Currencies->Gold);
}

} // namespace ombrekin::test
