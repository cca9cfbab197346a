/*
 * Works the character screen by taps and checks both what the player sees and what the hero's
 * record holds afterwards. Most tests give the hero a set of learned skills, open the screen and
 * fill or empty slots through the chooser, which also serves the match-ups. An equipped slot holds
 * the index of a learned skill, not its name, with 0 for an empty slot. The rest covers a
 * monster's skills in info mode, the skills picked for the side panel, and screens that must stay
 * shut.
 */
#include "battle/InfoBehaviour.h"
#include "core/StoryAreaData.h"
#include "core/UISystem.h"
#include "core/records/AllCharData.h"
#include "engine/Text.h"
#include "items/CharScreenBehaviour.h"
#include "items/Items.h"
#include "items/Loadout.h"
#include "items/PartyTest.h"
#include "items/QuestSystem.h"
#include "rules/Skills.h"

namespace ombrekin::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class CharacterScreen : public PartyTest {
protected:
    /// Opens the screen on a hero who has learned just these skills and equipped none.
    void OpenWith(const std::vector<std::string>& skills) {
        std::ranges::fill(Hero().EquippedSkills, 0);
        std::ranges::fill(Hero().LearnedSkills, "");
        // Index 0 stays blank because an equipped 0 means an empty slot. The first skill given has
        // the index 1.
        std::ranges::copy(skills, Hero().LearnedSkills.begin() + 1);
        UISystem::ResetShowSkill(Hero());
        player.Tap("SkillsButton");
    }

    static std::string Slot(int slot) { return engine::Numbered("CharacterScreen/Skill", slot); }

    // The candidate is a place in the chooser's list, not the index of a learned skill. Equipped
    // skills are missing from that list, so repeated calls with candidate 1 equip different
    // skills.
    void Equip(int slot, int candidate = 1) {
        player.Tap(Slot(slot));
        player.Tap(engine::Numbered("SelectSkill", candidate));
        player.Tap("ChooseSkill");
    }

    void Empty(int slot) {
        player.Tap(Slot(slot));
        player.Tap("EmptySkill");
    }

    /// The slots for which `holds` is true.
    std::vector<int> SlotsWhere(auto holds) {
        std::vector<int> slots;
        for (int slot = 1; slot <= SkillSlots; ++slot) {
            if (holds(Slot(slot)))
                slots.push_back(slot);
        }
        return slots;
    }

    std::vector<int> OpenSlots() {
        return SlotsWhere([this](const std::string& slot) { return player.CanTap(slot); });
    }

    std::vector<int> Starred() {
        return SlotsWhere([this](const std::string& slot) { return player.Sees(slot + "Chosen"); });
    }

    // Gives fewer names than asked for if the category has no more.
    static std::vector<std::string> Some(SkillCategory category, std::size_t count) {
        std::vector<std::string> names;
        for (const Skill& skill : AllSkills()) {
            if (skill.Category == category && names.size() < count)
                names.emplace_back(skill.Name);
        }
        return names;
    }
};

TEST_F(CharacterScreen, ShowsLevelAndStatsAndOpensASlotForEachSkillLearned) {
    // One point short of the next level has to show as 99%, not be rounded up to 100%.
    Hero().Experience = StoryAreaData::ExpToLevel(Hero().Level) - 1;
    auto skills = Some(SkillCategory::Passive, 3);
    skills.insert(skills.end(), {"Bash", "Dual Wield"});
    OpenWith(skills);
    // Bash opens slot 1, Dual Wield slot 2 and the three passive skills slots 5 to 7.
    EXPECT_THAT(OpenSlots(), ElementsAre(1, 2, 5, 6, 7));
    EXPECT_EQ(player.Text("LevelPercentage"), "(99%)");

    Equip(1);
    Equip(2);
    EXPECT_EQ(Game().QuestSys->GetQuestProgress("Skills"), 1);
    // The quest stands at 1 after two skills, and the third one moves it on to 2.
    Equip(5);
    EXPECT_EQ(Game().QuestSys->GetQuestProgress("Skills"), 2);
    player.Snap("character");

    player.Tap("OpenStats");
    player.Snap("stats");
    EXPECT_EQ(player.Text("StatsMenu/HP"), "Max HP:  " + std::to_string(Hero().MaxHP));
    player.Tap("StatsMenu/Close");
    player.Tap("CharacterScreen/Back");
    // Starts the game again, so that the skill checked next comes from the save.
    player.Launch();
    EXPECT_EQ(Hero().SkillInSlot(2), "Dual Wield");
}

TEST_F(CharacterScreen, TheChooserPagesThroughWhatIsNotEquipped) {
    auto skills = Some(SkillCategory::Active, 6);
    skills.insert(skills.begin(), {"Combined Enhance", "Combined Decay"});
    OpenWith(skills);
    Equip(1);
    // Eight skills are learned and one is equipped, which leaves seven: five on the first page and
    // two on the second.
    player.Tap(Slot(1));
    EXPECT_THAT(player.Text("CurrentDesc"), EndsWith("At Once MP Cost: 50"));
    EXPECT_FALSE(player.CanTap("ChooseSkill") || player.CanTap("SkillUp"));
    player.Tap("SelectSkill1");
    player.Snap("skill-chooser");

    player.Tap("SkillDown");
    EXPECT_EQ(player.Text("SelectSkill2"), skills.back());
    EXPECT_FALSE(player.CanTap("SelectSkill3") || player.CanTap("SkillDown"));
    // The skill selected on the first page stays selected while the list turns to the second, so
    // it is the one that gets equipped.
    player.Tap("ChooseSkill");
    EXPECT_EQ(player.Text(Slot(1)), "Combined Decay");
}

TEST_F(CharacterScreen, TheLongestNameAndDescriptionFit) {
    // The member pointer chooses the text whose length is compared; either way the result is the
    // skill's name, as OpenWith needs it.
    const auto longest = [](std::string_view Skill::*text) {
        return std::string(
            std::ranges::max(AllSkills(), {}, [text](auto& skill) { return (skill.*text).size(); }).Name);
    };
    OpenWith({longest(&Skill::Name), longest(&Skill::Description)});
    Hero().EquippedSkills[8] = 1;
    Hero().EquippedSkills[9] = 2;
    // The slots were written directly, without a tap, so the screen has to be told to show them.
    Game().UISys->UpdateCharacterScreen();
    player.Snap("character-longest");
    CharScreenBehaviour(Game()).OpenSelect(9);
    player.Snap("skill-chooser-longest");
}

TEST_F(CharacterScreen, TheControlsAreWhereTheTutorialPoints) {
    Give({"Hatchet"});
    OpenWith({"Bash"});
    // Raw points take the place of control names here. A control that moves in the layout fails
    // this test, while the tests that tap by name still pass.
    for (const engine::Vec2 point : {engine::Vec2{180, 215}, {-100, 560}, {-295, -715}, {-335, -785}})
        player.TapAt(point);
    EXPECT_EQ(Hero().SkillInSlot(ActiveSkillSlot), "Bash");

    player.Tap("InventoryButton");
    for (const engine::Vec2 point : {engine::Vec2{-425, -335}, {105, 75}, {365, 865}})
        player.TapAt(point);
    EXPECT_EQ(Hero().EquippedItems[WeaponSlot]->ItemName, "Hatchet");
    EXPECT_FALSE(player.Sees("EquipButton"));
}

TEST_F(CharacterScreen, WhatASkillMadePossibleLeavesWithIt) {
    const std::string passive = Some(SkillCategory::Passive, 1).front();
    OpenWith({"Combined Enhance", "Enhance Attack", "Enhance Dodge", passive, "Dual Wield"});
    Equip(1);
    EXPECT_THAT(OpenSlots(), ElementsAre(1, 2, 5, 6));
    Equip(5);
    Equip(6);
    EXPECT_EQ(player.Text(Slot(6)), "Enhance Attack");
    // This replaces Combined Enhance, which had made room for Enhance Attack beside the passive
    // skill.
    Equip(1);
    // The joined names equal the passive skill only if one slot holds it and the other is empty.
    EXPECT_EQ(Hero().SkillInSlot(5) + Hero().SkillInSlot(6), passive);

    // Emptying slot 2 removes Dual Wield. A shield does not depend on it and stays, while a second
    // weapon goes to the bags. The shield comes first, so the bags are still empty when the Dirk
    // arrives in slot 1.
    for (const auto& [offhand, stays] : {std::pair{"Buckler", true}, {"Dirk", false}}) {
        Equip(2);
        Hero().EquippedItems[OffhandSlot] = MakeItem(offhand, false, player.Dice);
        Empty(2);
        EXPECT_EQ(Bags()[1]->ItemName, stays ? "" : offhand);
    }
}

TEST_F(CharacterScreen, AMatchUpTradesPlacesWithAnAlternative) {
    // Entry 0 is the current match-up and the others are its alternatives, so the second candidate
    // is Claw, which trades places with Fist.
    Hero().Strong = {"Fist", "Axe", "Claw", "", "", "", ""};
    OpenWith({});
    EXPECT_FALSE(player.CanTap("WeakButton"));
    player.Tap("StrongButton");
    EXPECT_FALSE(player.Sees("EmptySkill"));
    player.Tap("SelectSkill2");
    player.Snap("match-up-chooser");
    player.Tap("ChooseSkill");
    EXPECT_THAT(Hero().Strong, ElementsAre("Claw", "Axe", "Fist", "", "", "", ""));
}

TEST_F(CharacterScreen, ThePlayerPicksTheTwoSkillsOnTheSidePanel) {
    // An alternative makes the button for strong match-ups usable, so that finding it locked below
    // says something about the mode.
    Hero().Strong[1] = "Claw";
    OpenWith(Some(SkillCategory::Passive, 4));
    for (const int slot : {5, 6, 7})
        Equip(slot);
    EXPECT_THAT(Starred(), ElementsAre(5, 6));

    player.Tap("DisplaySkills");
    EXPECT_THAT(OpenSlots(), ElementsAre(5, 6, 7));
    player.Tap(Slot(7));
    player.Snap("display-skills");
    EXPECT_FALSE(player.CanTap("StrongButton"));
    // Calls the chooser directly, past the locked button, since it must not open in this mode
    // either.
    CharScreenBehaviour(Game()).OpenSelect(StrongChoice);
    EXPECT_FALSE(player.Sees("SelectSkill"));
    // The second pick ends the mode. The order of the picks does not matter: 7 and then 5 gives
    // the same pair as 5 and then 7.
    player.Tap(Slot(5));
    EXPECT_THAT(Starred(), ElementsAre(5, 7));
    EXPECT_TRUE(player.CanTap("StrongButton"));

    player.Tap("DisplaySkills");
    player.Tap(Slot(6));
    // Picking the same slot twice leaves a single star.
    player.Tap(Slot(6));
    EXPECT_THAT(Starred(), ElementsAre(6));
    // Emptying a slot brings the stars back to the two skills that are still equipped.
    Empty(5);
    EXPECT_THAT(Starred(), ElementsAre(6, 7));
}

TEST_F(CharacterScreen, InfoModeShowsAMonsterHereButEndsForTheBagsAndQuests) {
    const Ref<CharacterData> monster = Game().StoryAreaInfo->UpdateEnemyStats("Overlord Necromancer", 20, 1);
    monster->Position = 22;
    Game().CurrentChars->Enemy[EnemySlots] = monster;
    const auto inspect = [this] {
        InfoBehaviour(Game()).Info();
        Game().SelectedHeroIndex = EnemySlots;
    };

    inspect();
    player.Tap("SkillsButton");
    player.Snap("character-monster");
    EXPECT_EQ(player.Text("CharacterScreen/CharName"), "Overlord Necromancer's Skills");
    // Throws if the monster has no open slot, which fails the test at once.
    const int slot = OpenSlots().at(0);
    player.Tap(Slot(slot));
    EXPECT_THAT(player.Text("SkillDescTitle"), EndsWith(monster->SkillInSlot(slot)));
    player.Tap("SkillDesc/Close");
    player.Tap("CharacterScreen/Back");

    player.Tap("InventoryButton");
    EXPECT_FALSE(Game().InfoMode);
    player.Tap("Inventory/Close");
    // Opening the bags ended info mode, so it has to be started again before the quests are tried.
    inspect();
    player.Tap("QuestsButton");
    EXPECT_FALSE(Game().InfoMode);
    EXPECT_EQ(player.Text("CharQuestsTitle"), Hero().Name + "'s Quests");
}

TEST_F(CharacterScreen, NoScreenOpensWhileSomebodyIsActing) {
    Game().BlockMovement = true;
    for (const char* button : {"SkillsButton", "InventoryButton", "QuestsButton"}) {
        player.Tap(button);
        EXPECT_EQ(player.LastSound(), "Error") << button;
    }
}

} // namespace
} // namespace ombrekin::test
