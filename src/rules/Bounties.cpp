/*
 * Draws a random bounty: a quarry, how many to kill and the gold it pays, each rolled
 * independently of the others.
 */
#include "rules/Quests.h"

#include "core/UtilSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

namespace ombrekin {
namespace {

constexpr std::string_view Quarries[] = {
    "Zombie",       "Skeleton", "Wraith",  "Corpse",     "Bat",     "Demon",      "Wolf",      "Lackey",
    "Deformed",     "Gnome",    "Grunt",   "Hulk",       "Warrior", "Champion",   "Automaton", "Amazon",
    "Goblin",       "Ogre",     "Gremlin", "Artemis",    "Ranger",  "Elf Archer", "Ninja",     "Fairy Priest",
    "Fairy Wizard", "Treant",   "Rogue",   "Ronin",      "Sensei",  "Duelist",    "Samurai",   "Viking",
    "Fox",          "Android",  "Blob",    "Wildebeest", "Penguin", "Coyote"};

/// What a roll of 1..100 gives when it is at most `UpTo`.
struct Odds {
    int UpTo;
    int Amount;
};

// Both tables must rise in UpTo and end at 100, or RollAmount could find no row and read past the
// end.
constexpr Odds KillOdds[] = {{20, 20}, {50, 25}, {90, 30}, {100, 40}};
constexpr Odds GoldOdds[] = {{20, 50}, {45, 75}, {75, 100}, {95, 125}, {100, 150}};

int RollAmount(std::span<const Odds> odds, engine::Random& random) {
    // Finds the first row whose UpTo is not below the roll: with KillOdds, 50 gives 25 kills and
    // 51 gives 30. A row's chance is its UpTo less the previous one, so 30 kills come up 40% of
    // the time.
    return std::ranges::lower_bound(odds, random.Between(1, 100), {}, &Odds::UpTo)->Amount;
}

} // namespace

Ref<QuestData> DrawBounty(engine::Random& random) {
    auto bounty = Fresh<QuestData>();
    bounty->Name = random.Pick(Quarries);
    bounty->FinalProgress = RollAmount(KillOdds, random);
    bounty->Description = fmt::format("Kill {} {}", bounty->FinalProgress, UtilSystem::CheckPlural(bounty->Name));
    bounty->Reward = std::to_string(RollAmount(GoldOdds, random));
    return bounty;
}

} // namespace ombrekin
