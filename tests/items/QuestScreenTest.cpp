/*
 * Plays the quest screen, the reward dialog, the weekly reset and the bounties through a running
 * game. Tests set progress through Reach() or directly in the lists, open the screen, accept what
 * is offered and then compare the purse, the bags and the heroes with what they held before.
 * Progress is stored one above the count on show, so a goal of 3 is met at 4. Several tests launch
 * the game again to see that claims and resets were saved.
 */
#include "core/RecordStreams.h"
#include "engine/Text.h"
#include "items/PartyTest.h"
#include "items/QuestLists.h"
#include "items/QuestSystem.h"
#include "rules/Quests.h"
#include "rules/Skills.h"

#include <algorithm>

namespace ombrekin::test {
namespace {

using namespace std::chrono_literals;
using testing::Contains;

class Quests : public PartyTest {
protected:
    Quests() : PartyTest({"Barbarian", "Knight", "Archer", "Priest"}) {}

    void Open() { player.Tap("QuestsButton"); }
    void Accept() { player.Tap("QuestReward/Accept"); }
    // A progress of 0 adds one step, while a larger number is the stored value to reach, one above
    // the count on show.
    void Reach(std::string_view key, int progress) { Game().QuestSys->SetQuestProgress(key, progress); }
    bool Claimed(std::string_view key) { return Game().QuestSys->GetQuestCompleted(key); }

    /// Has the server's time fetched, as any visit to the screen does.
    void Visit() {
        Open();
        // The server's answer arrives only after some time, so closing at once could miss the
        // reset it brings.
        player.Wait(2);
        if (player.CanTap("Quests/Close"))
            player.Tap("Quests/Close");
    }
};

TEST_F(Quests, AFinishedQuestIsPaidOnceAndThenStruckThrough) {
    const int iron = Purse().Iron;
    // Build stands at its goal, 3 + 1, while Bank at 38 is still short of its 101, so only Build
    // is offered.
    Reach("Build", 4);
    Reach("Bank", 38);
    Open();
    player.Snap("quest-reward-account");
    EXPECT_EQ(player.Text("QuestRewardDesc"), "Upgraded a Building 3 times");
    Accept();
    player.Tap("Quests/Account");
    player.Snap("quests-account");
    EXPECT_EQ(player.Text("Reward4"), UtilSystem::StrikeThrough("250 Iron"));
    player.Tap("Weekly");
    player.Snap("quests-weekly");
    EXPECT_EQ(player.Text("Quest2"), "Complete 10 Bounties: 0/10");

    player.Launch();
    // One more building after the restart must not make the claimed quest payable again, so the
    // iron rises by 250 just once.
    Reach("Build", 0);
    EXPECT_FALSE(Game().QuestSys->CheckCompletedQuests(true));
    EXPECT_EQ(Purse().Iron, iron + 250);
}

TEST_F(Quests, AQuestFinishedInPlayIsPaidOnceEvenAcrossARestart) {
    std::ranges::fill(Hero().EquippedSkills, 0);
    std::ranges::fill(Hero().LearnedSkills, "");
    int learned = 0;
    for (const Skill& skill : AllSkills()) {
        // The index is raised before use, so the three skills land in places 1 to 3 and place 0
        // stays empty.
        if (skill.Category == SkillCategory::Passive && learned < 3)
            Hero().LearnedSkills[++learned] = skill.Name;
    }
    player.Tap("SkillsButton");
    for (int slot = FirstPassiveSlot; slot < FirstPassiveSlot + 3; ++slot) {
        player.Tap(engine::Numbered("CharacterScreen/Skill", slot));
        player.Tap("SelectSkill1");
        player.Tap("ChooseSkill");
    }
    player.Tap("CharacterScreen/Back");

    const int wood = Purse().Wood;
    Open();
    EXPECT_EQ(player.Text("QuestRewardDesc"), "Filled 3 Skill Slots on a Character");
    Accept();
    EXPECT_EQ(Purse().Wood, wood + 250);
    player.Tap("Quests/Close");

    player.Launch();
    player.WaitUntil([this] { return !Game().BlockMovement; });
    // Filling the third slot again is no new reason to pay.
    player.Tap("SkillsButton");
    player.Tap(engine::Numbered("CharacterScreen/Skill", FirstPassiveSlot));
    player.Tap("EmptySkill");
    player.Tap(engine::Numbered("CharacterScreen/Skill", FirstPassiveSlot));
    player.Tap("SelectSkill1");
    player.Tap("ChooseSkill");
    player.Tap("CharacterScreen/Back");
    Open();
    EXPECT_FALSE(player.Sees("QuestReward"));
    player.Tap("Quests/Account");
    EXPECT_EQ(player.Text("Reward2"), UtilSystem::StrikeThrough("250 Wood"));
    EXPECT_EQ(Purse().Wood, wood + 250);
}

TEST_F(Quests, ActsOpenWithEachHerosOwnProgress) {
    // 45 opens act 2 but not act 3, while 91 opens act 5, so the tabs must follow the hero on show
    // and not the first one.
    Hero(1).Progress = 45;
    Hero(2).Progress = 91;
    Hero(1).HeroQuests[19]->Reward = "Skill: Lightning Vulnerability";
    Reach("Lackey", 58);
    Open();
    EXPECT_FALSE(player.CanTap("Act3"));
    player.Tap("Act2");
    player.Snap("quests-hero");
    EXPECT_EQ(player.Text("Quest1"), "Kill 200 Lackeys 57/200");
    player.Tap("RightArrow");
    EXPECT_EQ(player.Text("CharQuestsTitle"), Hero(2).Name + "'s Quests");
    player.Tap("Act5");
    EXPECT_EQ(player.Text("Reward10"), "Scroll of Sockets");
    player.Tap("Quests/Close");
    // Paging to the second hero belongs to the screen alone. Closing it must leave the first hero
    // selected in the game.
    EXPECT_EQ(Game().SelectedHeroIndex, 1);
}

TEST_F(Quests, TheLongestTextsFitTheirRowsAndTheDialog) {
    const std::string_view longestSkill =
        std::ranges::max(AllSkills(), {}, [](const Skill& skill) { return skill.Name.size(); }).Name;
    for (int slot = 1; slot <= PartySlots; ++slot) {
        Hero(slot).Name = std::string(14, 'W');
        Hero(slot).Progress = 91;
    }
    // Each count one short of its goal, then each quest done and rewarded, which strikes it through.
    const auto stage = [&](bool rewarded) {
        for (int position = 0; position < HeroQuestCount; ++position) {
            Ref<QuestData>& quest = Hero().HeroQuests[position];
            // The goal is read from the old entry before the next line replaces it. The reward is
            // set after that, since a fresh quest would drop it.
            const int progress = rewarded ? quest->FinalProgress : quest->FinalProgress - 1;
            quest = MakeHeroQuest(position, progress);
            if (position == GrimReaperQuest || position == NecromancerQuest)
                quest->Reward = "Skill: " + std::string(longestSkill);
            if (rewarded)
                MarkRewarded(*quest);
        }
        for (int position = 0; position <= LastWeeklyQuestSlot; ++position) {
            Ref<QuestData>& quest = player.Account().AccountQuests[position];
            quest = MakeAccountQuest(position, rewarded ? quest->FinalProgress : quest->FinalProgress - 1);
            if (rewarded)
                MarkRewarded(*quest);
        }
        const std::string name = rewarded ? "quests-longest-rewarded-" : "quests-longest-";
        Open();
        for (int act = 1; act <= HeroQuestCount / HeroQuestsPerAct; ++act) {
            // The screen opens on act 1, so only the later acts need a tap.
            if (act > 1)
                player.Tap(engine::Numbered("Act", act));
            player.Snap(engine::Numbered(name + "act", act));
        }
        for (const char* tab : {"Account", "Weekly"}) {
            player.Tap(std::string("Quests/") + tab);
            player.Snap(name + tab);
        }
        player.Tap("Quests/Close");
    };
    // Neither stage leaves a quest finished but unpaid, so no reward dialog covers the lists.
    stage(false);
    stage(true);

    // The longest deed, shared by three more heroes of the longest names.
    const auto deed = [](int position) { return MakeHeroQuest(position, ClaimedProgress)->Description.size(); };
    // This holds the position of the longest text, not its length. On a tie the earlier quest
    // stays.
    int longest = 0;
    for (int position = 1; position < HeroQuestCount; ++position)
        longest = deed(position) > deed(longest) ? position : longest;
    for (int slot = 1; slot <= PartySlots; ++slot) {
        Ref<QuestData>& quest = Hero(slot).HeroQuests[longest];
        // Each hero's quest is now finished but not claimed, so the dialog offers it for all of
        // them together.
        quest = MakeHeroQuest(longest, quest->FinalProgress);
        quest->Reward = "Skill: " + std::string(longestSkill);
    }
    Open();
    EXPECT_EQ(player.Text("QuestRewardDesc"), "have " + MakeHeroQuest(longest, ClaimedProgress)->Description);
    EXPECT_TRUE(player.Sees("RewardCharText4"));
    player.Snap("quest-reward-longest");
}

TEST_F(Quests, TheRewardsOfMoreRoomAreClaimedAndGrantNothing) {
    const auto wealth = [this] {
        const Currency& purse = Purse();
        // The tuple copies the amounts. Purse() refers to the live purse, so keeping the reference
        // would compare it with itself.
        return std::tuple(purse.Gold, purse.Iron, purse.Wood, purse.Stone, purse.GemDust, purse.Sand, purse.Barber,
                          Hero().Experience, Carried());
    };
    const auto before = wealth();
    // Both quests are at their goals, and Bank is offered first.
    Reach("Backpack", 2);
    Reach("Bank", 101);
    Open();
    EXPECT_EQ(player.Text("RewardDescText"), "Increase Bank Size by 1");
    Accept();
    EXPECT_EQ(player.Text("RewardDescText"), "Increase Backpack Size by 1");
    Accept();
    EXPECT_FALSE(player.Sees("QuestReward"));
    EXPECT_TRUE(Claimed("Bank") && Claimed("Backpack"));
    EXPECT_EQ(wealth(), before);
}

TEST_F(Quests, ASharedRewardGoesToThePartyOnceWhateverTheHeroIsCalled) {
    // This name reads like a label for another kind of quest. It must not change who is paid.
    Hero().Name = "Account Quest:";
    // Only the first hero's list is advanced, yet one Accept() pays and completes the quest for
    // the whole party.
    AdvanceHeroQuest(Hero().HeroQuests, "Soul Reaper", 0);
    Open();
    EXPECT_EQ(player.Text("QuestRewardDesc"), "have Killed the Soul Reaper");
    Accept();
    EXPECT_FALSE(player.Sees("QuestReward"));
    for (int slot = 1; slot <= PartySlots; ++slot) {
        EXPECT_EQ(Hero(slot).Experience, 60);
        EXPECT_TRUE(FindQuest(Hero(slot).HeroQuests, "Soul Reaper")->Complete);
    }
}

TEST_F(Quests, APersonalRewardComesFromEachHerosOwnList) {
    // The second hero's own entry pays gold while the others' pay a skill, though the dialog shows
    // a single reward text.
    for (int slot = 1; slot <= PartySlots; ++slot)
        Hero(slot).HeroQuests[NecromancerQuest]->Reward = slot == 2 ? "200 Gold" : "Skill: Inferno";
    // With no free place from 1 onward, the fourth hero learns nothing, and that must not hold
    // back the others' rewards.
    std::fill(Hero(4).LearnedSkills.begin() + 1, Hero(4).LearnedSkills.end(), "Heal");
    const int gold = Purse().Gold;
    Reach("Overlord Necromancer", 0);
    Open();
    player.Snap("quest-reward-party");
    EXPECT_EQ(player.Text("RewardDescText"), "A New Skill");
    EXPECT_EQ(player.Text("RewardCharText2"), "and " + Hero(2).Name);
    Accept();
    EXPECT_THAT(Hero(1).LearnedSkills, Contains("Inferno").Times(1));
    EXPECT_THAT(Hero(2).LearnedSkills, Contains("Inferno").Times(0));
    EXPECT_THAT(Hero(4).LearnedSkills, Contains("Inferno").Times(0));
    EXPECT_EQ(Purse().Gold, gold + 200);
}

TEST_F(Quests, ARewardThatFindsTheBagsFullWaitsForRoom) {
    // One slot is left free. The armor quest's scroll takes it, so the weapon quest's reward is
    // refused and stays unclaimed.
    FillBagsTo(InventorySlots - 1);
    Reach("Armor", 0);
    Reach("Weapon", 0);
    Reach("Dragon", 11);
    Open();
    Accept();
    Accept();
    player.Tap("FullInv/Close");
    EXPECT_FALSE(player.Sees("QuestReward") || Claimed("Weapon"));

    // Room for the weapon's scroll and three more, while the dragon pays one to each of the four heroes.
    for (int freed = 0; freed < 4; ++freed)
        TakeOut(Bags(), 1);
    // Changing the tab brings back an offer that was refused.
    player.Tap("Weekly");
    Accept();
    Accept();
    player.Tap("FullInv/Close");
    // After the weapon's scroll three slots are free, too few for the dragon's four, so none of
    // them may be handed out.
    EXPECT_TRUE(Claimed("Weapon") && !Claimed("Dragon"));

    TakeOut(Bags(), 1);
    player.Tap("Quests/Character");
    Accept();
    // Exactly four shows that the refused attempt left no scrolls behind and that the accepted one
    // paid each hero once.
    EXPECT_EQ(std::ranges::count(Bags(), "Scroll of Sockets", &ItemData::ItemType), 4);
}

TEST_F(Quests, WeeklyQuestsResetAsFridayBeginsOnTheServerAndAreBackedUpFirst) {
    Reach("Rifts", 5);
    Reach("Build", 3);
    player.Host.Today = *engine::ParseDateTime("2026-12-24 23:59:59");
    // This is the last second of a Thursday. The stored stamp names 17:00 on the Friday, but the
    // reset is already due at midnight.
    Visit();
    EXPECT_EQ(player.Account().WeeklyReset, "2026-12-25 17:00:00");

    player.Host.Today += 1s;
    // Without an answer from the server the week must not turn, even though the host's clock has
    // passed midnight.
    player.Http.Offline = true;
    Visit();
    EXPECT_EQ(Game().QuestSys->GetQuestProgress("Rifts"), 5);

    player.Http.Offline = false;
    Visit();
    EXPECT_EQ(player.ReadMessage(), "Weekly Quests have Been Reset");
    const auto backup = ReadAccount(player.Files.Read(Game().BackupPath[1]));
    // The backup still holds the old 5, so it was written before the weekly quests were replaced.
    EXPECT_EQ(FindQuest(backup->AccountQuests, "Rifts")->Progress, 5);

    player.Launch();
    EXPECT_EQ(player.Account().WeeklyReset, "2027-01-01 17:00:00");
    // The weekly quest is back at its starting value of 1, while Build, which is not weekly, keeps
    // its 3.
    EXPECT_EQ(Game().QuestSys->GetQuestProgress("Rifts"), 1);
    EXPECT_EQ(Game().QuestSys->GetQuestProgress("Build"), 3);
}

TEST_F(Quests, TheResetWithdrawsTheOfferOfAQuestThatItReplaces) {
    // The stamp may also be in this month/day/year form with AM or PM, and must still be
    // recognised as past.
    player.Account().WeeklyReset = "12/4/2026 5:00:00 PM";
    Reach("Sacrifice", 0);
    Open();
    EXPECT_TRUE(player.Sees("QuestReward"));
    // The offer appears before the server's time is known. The reset that follows must take it
    // back unpaid.
    player.Wait(2);
    player.ReadMessage();
    EXPECT_FALSE(player.Sees("QuestReward") || Claimed("Sacrifice"));
}

TEST_F(Quests, RebuildingTheListsKeepsProgressAndClaims) {
    Reach("Build", 3);
    MarkRewarded(*Hero().HeroQuests[0]);
    // A goal that differs from the catalogue's is corrected by the rebuild. A claimed quest then
    // reports the full 201, not a value based on 51.
    Hero().HeroQuests[0]->FinalProgress = 51;
    Game().QuestSys->ResetQuests();
    EXPECT_EQ(Game().QuestSys->GetQuestProgress("Build"), 3);
    EXPECT_TRUE(Claimed("Skeleton"));
    EXPECT_EQ(Game().QuestSys->GetQuestProgress("Skeleton"), 201);
}

TEST_F(Quests, BountiesArePaidOneAtATimeAndRedrawnOnceTheActiveOnesAre) {
    QuestSystem& quests = *Game().QuestSys;
    // Level 2 makes two of the three bounties active, so kills for the third do not count.
    player.Account().BuildingLevels[Building::Bounties] = 2;
    // A name, the kills and the gold for each draw; the second repeats the first name.
    player.Dice.Draws = {0, 1, 1, 0, 1, 1, 1, 1, 100, 2, 1, 1};
    quests.UpdateBounties();
    // The copy shares its entries with the account, so it shows the kills counted below. It also
    // keeps the old set for comparison after the redraw.
    const QuestList set = player.Account().Bounties;
    // Five kills more than needed show that progress stops at 20.
    for (int kill = 0; kill < 25; ++kill) {
        for (const char* family : {"Zombie", "Skeleton", "Wraith"})
            quests.SetBountyProgress(family, 0);
    }
    EXPECT_EQ(std::tuple(set[1]->Progress, set[2]->Progress, set[3]->Progress), std::tuple(20, 20, 0));

    const int gold = Purse().Gold;
    quests.CheckCompleteBounties();
    // A gold draw of 1 pays 50. The second bounty's draw of 100 pays 150, which makes the 200
    // below.
    EXPECT_EQ(Purse().Gold, gold + 50);
    EXPECT_EQ(player.Account().Bounties, set);

    quests.CheckCompleteBounties();
    EXPECT_EQ(player.Text("BountyDesc"), "Kill 20 Skeletons");
    // Paying the last active bounty draws a new set at once, even though the third was never
    // finished.
    EXPECT_NE(player.Account().Bounties[3], set[3]);
    quests.CheckCompleteBounties();
    EXPECT_FALSE(player.Sees("BountyReward"));
    EXPECT_EQ(Purse().Gold, gold + 200);
    // Two paid bounties raise the weekly quest from its starting 1 to 3.
    EXPECT_EQ(quests.GetQuestProgress("Bounties"), 3);
}

} // namespace
} // namespace ombrekin::test
