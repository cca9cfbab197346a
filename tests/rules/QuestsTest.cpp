/*
 * Pins the texts, counts and rewards of account quests, hero quests and bounties. Quests are made
 * from a number and a progress alone, so no account is needed. Each quarry is looked up in the
 * monster tables, so a name spelt differently there fails.
 */
#include "rules/Quests.h"

#include "rules/Monsters.h"
#include "rules/Table.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace ombrekin::test {
namespace {

TEST(QuestCatalogue, TheTextFollowsTheProgress) {
    // A hero quest's progress runs one ahead of the kills shown: 200 reads as 199/200 and 201 as
    // finished, though 0 still reads as 0. The quest for 999 is finished at 999 itself.
    const std::pair<Ref<QuestData>, std::string_view> cases[] = {
        {MakeAccountQuest(0, 0), "Completed the Tutorial"},
        {MakeAccountQuest(1, 1), "Fill 3 Skill Slots on a Character"},
        {MakeAccountQuest(2, 10), "Clear 10 Levels 9/10"},
        {MakeAccountQuest(2, 11), "Cleared more than 10 Levels"},
        {MakeAccountQuest(4, 0), "Pickup 100 Items: 0/100"},
        {MakeAccountQuest(20, 998), "Complete the Story"},
        {MakeAccountQuest(20, 999), "Completed the Story"},
        {MakeHeroQuest(0, 0), "Kill 200 Skeletons 0/200"},
        {MakeHeroQuest(6, 200), "Kill 200 Wolves 199/200"},
        {MakeHeroQuest(6, 201), "Killed 200 Wolves"},
        {MakeHeroQuest(8, 1), "Kill the Soul Reaper"},
        {MakeHeroQuest(8, 2), "Killed the Soul Reaper"},
        {MakeHeroQuest(17, 4), "Complete 25 Act 2 Levels 3/25"},
        {MakeHeroQuest(48, 26), "Completed 25 Act 5 Levels"},
        {MakeHeroQuest(47, 998), "Kill 999 Coyotes 997/999"},
        {MakeHeroQuest(47, 999), "Killed 999 Coyotes"},
    };
    for (const auto& [quest, text] : cases)
        EXPECT_EQ(quest->Description, text);
}

TEST(QuestCatalogue, ANumberOutsideItGivesABlankQuest) {
    for (const auto& quest : {MakeAccountQuest(21, 0), MakeHeroQuest(50, 0), MakeHeroQuest(-1, 0)})
        EXPECT_EQ(std::tie(quest->Name, quest->Progress, quest->FinalProgress), std::tuple("", 1, 10));
}

bool CanBeKilled(std::string_view name) {
    return FindByName(MonsterFamilies(), name) || FindByName(SpecialMonsters(), name) || FindByName(Bosses(), name);
}

TEST(QuestCatalogue, EveryQuarryExists) {
    for (int number = 0; number < HeroQuestCount; ++number) {
        const std::string name = MakeHeroQuest(number, 0)->Name;
        // A quest for levels must name the act of its block of ten: number 17 gives 17 / 10 + 1,
        // so Act2Levels.
        EXPECT_TRUE(CanBeKilled(name) || name == "Act" + std::to_string(number / 10 + 1) + "Levels") << name;
    }
    for (int index = 0; index < 38; ++index) {
        // Only the first draw is scripted, since that one picks the quarry.
        ScriptedRandom random{index};
        EXPECT_TRUE(CanBeKilled(DrawBounty(random)->Name)) << index;
    }
}

TEST(Bounties, DrawTheQuarryThenTheKillsThenTheGold) {
    // Three draws for each bounty: 6, 51 and 75 make 30 Wolves for 100, then 0, 20 and 96 make 20
    // Zombies for 150. A draw too many in the first would spoil the second.
    ScriptedRandom random{6, 51, 75, 0, 20, 96};
    const auto wolves = DrawBounty(random);
    EXPECT_EQ(std::tie(wolves->Description, wolves->Progress, wolves->FinalProgress, wolves->Reward),
              std::tuple("Kill 30 Wolves", 0, 30, "100"));
    const auto zombies = DrawBounty(random);
    EXPECT_EQ(std::tie(zombies->Description, zombies->Reward), std::tuple("Kill 20 Zombies", "150"));
}

} // namespace
} // namespace ombrekin::test
