/*
 * Builds the campaign quests of a hero from a fixed table. MakeHeroQuest takes a quest number and
 * the stored progress, looks up the row and fills in the name, goal, reward and a description that
 * matches how far the quest has come. Progress starts at 1 rather than 0, so every count here is
 * one higher than the kills or levels it stands for. The position of a row is its quest number,
 * and its act follows from that number.
 */
#include "rules/Quests.h"

#include "core/UtilSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace ombrekin {
namespace {

// The goal decides the wording of the description; the numbers that finish a quest come from Count
// alone.
enum class Goal { KillMany, KillBoss, ClearLevels };
using enum Goal;

struct HeroQuest {
    /// For a kill, the family or the boss.
    std::string_view Name;
    // A quest for ten dragons is KillMany even though it stands where the other acts have a boss,
    // because the count has to be shown.
    Goal Kind;
    // Kills or levels needed, without the extra 1 that progress starts with.
    int Count;
    std::string_view Reward;
};

constexpr HeroQuest Catalogue[] = {
    // Act 1
    {"Skeleton", KillMany, 200, "60 Experience"},
    {"Wraith", KillMany, 200, "60 Experience"},
    {"Zombie", KillMany, 200, "60 Experience"},
    {"Corpse", KillMany, 200, "60 Experience"},
    {"Bat", KillMany, 200, "60 Experience"},
    {"Demon", KillMany, 200, "60 Experience"},
    {"Wolf", KillMany, 200, "60 Experience"},
    {"Act1Levels", ClearLevels, 25, "60 Experience"},
    {"Soul Reaper", KillBoss, 1, "60 Experience"},
    {"Grim Reaper", KillBoss, 1, ""},

    // Act 2
    {"Lackey", KillMany, 200, "800 Experience"},
    {"Hulk", KillMany, 200, "800 Experience"},
    {"Warrior", KillMany, 200, "800 Experience"},
    {"Grunt", KillMany, 200, "800 Experience"},
    {"Deformed", KillMany, 200, "800 Experience"},
    {"Gnome", KillMany, 200, "800 Experience"},
    {"Penguin", KillMany, 250, "800 Experience"},
    {"Act2Levels", ClearLevels, 25, "800 Experience"},
    {"Lich King", KillBoss, 1, "800 Experience"},
    {"Overlord Necromancer", KillBoss, 1, ""},

    // Act 3
    {"Champion", KillMany, 200, "5000 Experience"},
    {"Automaton", KillMany, 200, "5000 Experience"},
    {"Amazon", KillMany, 200, "5000 Experience"},
    {"Goblin", KillMany, 200, "5000 Experience"},
    {"Ogre", KillMany, 200, "5000 Experience"},
    {"Gremlin", KillMany, 200, "5000 Experience"},
    {"Fox", KillMany, 250, "5000 Experience"},
    {"Act3Levels", ClearLevels, 25, "5000 Experience"},
    {"Orc Leader", KillBoss, 1, "5000 Experience"},
    {"Orc Warchief", KillBoss, 1, "5000 Experience"},

    // Act 4
    {"Artemis", KillMany, 200, "10000 Experience"},
    {"Ranger", KillMany, 200, "10000 Experience"},
    {"Elf Archer", KillMany, 200, "10000 Experience"},
    {"Ninja", KillMany, 200, "10000 Experience"},
    {"Fairy Priest", KillMany, 200, "10000 Experience"},
    {"Fairy Wizard", KillMany, 200, "10000 Experience"},
    {"Treant", KillMany, 200, "10000 Experience"},
    {"Act4Levels", ClearLevels, 25, "10000 Experience"},
    {"Fairy Guardian", KillBoss, 1, "10000 Experience"},
    {"Fairy Queen", KillBoss, 1, "10000 Experience"},

    // Act 5
    {"Rogue", KillMany, 200, "20000 Experience"},
    {"Ronin", KillMany, 200, "20000 Experience"},
    {"Sensei", KillMany, 200, "20000 Experience"},
    {"Duelist", KillMany, 200, "20000 Experience"},
    {"Samurai", KillMany, 200, "20000 Experience"},
    {"Viking", KillMany, 200, "20000 Experience"},
    {"Android", KillMany, 999, "20000 Experience"},
    {"Coyote", KillMany, 999, "20000 Experience"},
    {"Act5Levels", ClearLevels, 25, "1 Barber Token"},
    {"Dragon", KillMany, 10, "Scroll of Sockets"},
};
// The range check in MakeHeroQuest trusts HeroQuestCount, so a row added or dropped without
// changing that count must not compile.
static_assert(std::size(Catalogue) == HeroQuestCount);

// Needs FinalProgress to be set already, since that is what tells "Kill" from "Killed".
std::string Describe(const HeroQuest& row, int act, const QuestData& quest) {
    const bool done = quest.Progress >= quest.FinalProgress;
    const std::string_view kill = done ? "Killed" : "Kill";
    // A boss dies once, so its text carries no count. With a Count of 1, progress 1 reads "Kill
    // the Dragon King" style wording and progress 2 reads "Killed".
    if (row.Kind == KillBoss)
        return fmt::format("{} the {}", kill, row.Name);

    const std::string task = row.Kind == KillMany
                                 ? fmt::format("{} {} {}", kill, row.Count, UtilSystem::CheckPlural(row.Name))
                                 : fmt::format("{} {} Act {} Levels", done ? "Completed" : "Complete", row.Count, act);
    // The starting 1 is taken off for display: after 57 of 200 kills progress is 58 and the text
    // ends in 57/200. A finished quest drops the tally.
    return done ? task : fmt::format("{} {}/{}", task, quest.Progress - 1, row.Count);
}

} // namespace

Ref<QuestData> MakeHeroQuest(int number, int progress) {
    auto quest = Fresh<QuestData>();
    // A quest that has not been started is stored as 0 and is lifted to the starting value of 1.
    quest->Progress = progress == 0 ? 1 : progress;
    // A number outside the table yields a quest with nothing but its progress filled in, so
    // callers get an object rather than null.
    if (number < 0 || number >= HeroQuestCount)
        return quest;

    const HeroQuest& row = Catalogue[number];
    quest->Name = row.Name;
    // A claimed quest must still count as done, so the longest hunts end one kill early.
    quest->FinalProgress = std::min(row.Count + 1, ClaimedProgress);
    quest->Reward = row.Reward;
    // Quest numbers count from 0 and acts from 1. This has to follow the line that sets
    // FinalProgress, which Describe reads.
    quest->Description = Describe(row, number / HeroQuestsPerAct + 1, *quest);
    return quest;
}

} // namespace ombrekin
