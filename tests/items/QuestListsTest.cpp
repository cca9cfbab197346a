/*
 * Checks the quest rules on bare lists, without a running game. Each test takes a fresh list,
 * advances entries by key and asks FirstFinished() which one waits for its reward. Stored progress
 * starts at 1, so it runs one ahead of the count shown to the player, and advancing by 0 means one
 * more.
 */
#include "items/QuestLists.h"

#include "items/QuestSystem.h"
#include "items/Rewards.h"
#include "rules/Quests.h"

#include <gtest/gtest.h>

#include <tuple>

namespace ombrekin::test {
namespace {

QuestList AccountQuests() {
    return QuestSystem().SetOriginalQuests(true, false);
}

QuestList HeroQuests() {
    return QuestSystem().SetOriginalQuests(false, false);
}

TEST(QuestLists, AnAccountQuestOnlyRisesAndIgnoresWhatPassesItsGoal) {
    QuestList quests = AccountQuests();
    // From 1, the 2 is taken, the 0 adds one to make 3, the 1 is lower and ignored, and the 5
    // passes the goal of 4. The stored 3 reads as 2/3.
    for (const int progress : {2, 0, 1, 5})
        AdvanceAccountQuest(quests, "Build", progress);
    EXPECT_EQ(FindQuest(quests, "Build")->Description, "Upgrade a Building 3 times 2/3");
    EXPECT_FALSE(FirstFinished(quests));

    AdvanceAccountQuest(quests, "Build", 0);
    // The result is the quest's index in the list, which the next line relies on.
    ASSERT_EQ(FirstFinished(quests), 3);
    MarkRewarded(*quests[3]);
    AdvanceAccountQuest(quests, "Build", 0);
    EXPECT_FALSE(FirstFinished(quests));
}

TEST(QuestLists, AHeroQuestStopsAtItsGoalAndKeepsItsOwnReward) {
    QuestList quests = HeroQuests();
    QuestData& quest = *quests[GrimReaperQuest];
    quest.Reward = "Skill: Bash";
    AdvanceHeroQuest(quests, "Grim Reaper", 50);
    EXPECT_EQ(std::tie(quest.Progress, quest.Description, quest.Reward),
              std::tuple(2, "Killed the Grim Reaper", "Skill: Bash"));

    MarkRewarded(quest);
    AdvanceHeroQuest(quests, "Grim Reaper", 0);
    EXPECT_EQ(quest.Progress, 2);
    EXPECT_FALSE(FirstFinished(quests));
}

TEST(QuestLists, BlankEntriesNeitherCountUpNorFinish) {
    QuestList account = AccountQuests();
    QuestList hero = HeroQuests();
    AdvanceAccountQuest(account, "", 0);
    AdvanceHeroQuest(hero, "", 0);
    EXPECT_EQ(account[AccountQuestCount]->Progress, 1);
    EXPECT_EQ(hero[HeroQuestCount]->Progress, 1);

    // Even a blank entry whose progress equals its goal must not be offered for a reward.
    account.back()->Progress = account.back()->FinalProgress;
    EXPECT_FALSE(FirstFinished(account));
}

TEST(QuestLists, EveryRewardInTheCatalogueGrantsSomethingButTheTwoThatAddRoom) {
    for (const QuestList& quests : {AccountQuests(), HeroQuests()}) {
        for (const auto& quest : quests) {
            const Prize prize = ReadPrize(quest->Reward);
            // An item counts as a grant by its kind alone, anything else by a positive amount.
            const bool grants = prize.Type == Prize::Kind::Item || prize.Amount > 0;
            EXPECT_EQ(grants, !quest->Reward.empty() && !quest->Reward.starts_with("Increase")) << quest->Reward;
        }
    }
    const Prize token = ReadPrize("1 Barber Token");
    EXPECT_EQ(std::tie(token.Type, token.Name, token.Amount), std::tuple(Prize::Kind::Currency, "Barber", 1));
}

} // namespace
} // namespace ombrekin::test
