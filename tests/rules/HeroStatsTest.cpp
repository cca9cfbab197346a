/*
 * Checks how a hero's final numbers come from its bases, gear, gems, skills, statuses and merges.
 * The HeroStats tests fill one hero and run DeriveHeroStats over it, which works the results out
 * afresh from the bases each time. SkillStats calls ApplySkillsAndStatuses alone on numbers set by
 * hand. Many expected values depend on the order of the steps and on fractions being cut after
 * each, so reordering the arithmetic changes them.
 */
#include "rules/HeroStats.h"

#include "rules/Attributes.h"
#include "rules/Loadout.h"

#include <climits>
#include <gtest/gtest.h>

namespace ombrekin::test {
namespace {

class HeroStats : public testing::Test {
protected:
    // Attribute.Base points to a member of the character, so the loop gives 15 to each base
    // without naming it.
    HeroStats() {
        for (const Attribute& attribute : Attributes)
            hero.*attribute.Base = 15;
    }

    // Changes the item already in the slot and returns it, so that a test can go on to add a
    // bonus.
    ItemData& Wear(int slot, const std::string& type, int value) {
        ItemData& item = *hero.EquippedItems[slot];
        item.ItemType = type;
        item.Attribute = value;
        return item;
    }

    // Passes an empty team and returns the fixture's own hero, so a second call works on the
    // results of the first.
    const CharacterData& Derived() {
        DeriveHeroStats(hero, {});
        return hero;
    }

    CharacterData hero;
};

TEST_F(HeroStats, ABareRecruit) {
    hero.CurHP = hero.CurMP = 500;
    Derived();
    EXPECT_EQ(std::tie(hero.MaxHP, hero.MaxMP, hero.Damage, hero.SkillDamage, hero.Defense, hero.Dodge),
              std::tuple(95, 50, 15, 15, 0, 0));
    // Health above the maximum is cut to 95, while mana stays at 500 although its maximum is 50.
    EXPECT_EQ(std::tie(hero.CurHP, hero.CurMP, hero.IceResistance), std::tuple(95, 500, 1));
}

TEST_F(HeroStats, HighBasesGrowFasterAndLevelFifteenSkipsAMultiplier) {
    hero.BaseStr = 17;
    hero.BaseDex = 18;
    hero.BaseCon = 20;
    hero.BaseGrowth = 2;
    hero.Level = 14;
    EXPECT_EQ(Derived().MaxHP, 85 * 5 + 50);
    hero.Level = 15;
    // The factor goes from 5 at level 14 to 7 at level 15 without passing 6. The mana below is 57
    // * 7 / 2 in whole numbers, so 199.
    EXPECT_EQ(Derived().MaxHP, 90 * 7 + 50);
    EXPECT_EQ(std::tie(hero.STR, hero.DEX, hero.Crit, hero.MaxMP), std::tuple(59, 74, 3, 57 * 7 / 2));
}

TEST_F(HeroStats, TheOffhandAddsToDamageOrToDefense) {
    Wear(HelmSlot, "Helm", 3);
    Wear(WeaponSlot, "Axe", 10);
    Wear(OffhandSlot, "Shield", 20);
    Derived();
    // The base 15 and the axe's 10 make 25 damage, and the shield's 20 joins the helm's 3 as
    // defense. With a dagger in its place the 20 goes to damage, for 45, and leaves 3.
    EXPECT_EQ(std::tie(hero.Damage, hero.Defense), std::tuple(25, 23));
    Wear(OffhandSlot, "Dagger", 20);
    Derived();
    EXPECT_EQ(std::tie(hero.Damage, hero.Defense), std::tuple(45, 3));
}

TEST_F(HeroStats, GemsThenTheWeaponsBonusThenSkillsThenMerges) {
    ItemData& hammer = Wear(WeaponSlot, "Hammer", 0);
    hammer.Bonus = "Health";
    *hammer.Sockets[6] = {"Health", 14};
    Equip(hero, {"Boost HP"});
    // The 178 reached after the skill is tripled to 534 by this merge.
    hero.Merge = 2;
    // 95 + 14 = 109, then 119, then 178.
    EXPECT_EQ(Derived().MaxHP, 534);
    EXPECT_EQ(Derived().MaxHP, 534) << "deriving twice must not compound";
}

TEST_F(HeroStats, SinglePrecisionShowsInGemsAndMerges) {
    EXPECT_EQ(GemValue("Health", 15), 16);
    EXPECT_EQ(GemValue("Health", 14), 14);
    EXPECT_EQ(GemValue("Health", 0), 1);
    // The base 15 and the axe's 85 make 100 before the merge raises it.
    Wear(WeaponSlot, "Axe", 85);
    hero.Merge = 11;
    EXPECT_EQ(Derived().Damage, 209);
}

TEST_F(HeroStats, NobodyBecomesImmune) {
    for (int slot = 1; slot <= EquipmentSlots; ++slot) {
        for (int socket = 1; socket <= 4; ++socket)
            *hero.EquippedItems[slot]->Sockets[socket] = {"All Resistances", 100};
    }
    for (const auto resistance : ResistanceFields)
        EXPECT_EQ(Derived().*resistance, 99);
}

TEST_F(HeroStats, HugeDamageSaturatesUnlessTheWeaponIsPutAway) {
    Wear(WeaponSlot, "Axe", INT_MAX).Bonus = "Damage";
    Equip(hero, {"Axe Mastery"});
    hero.Merge = 5;
    // The bonus, the skill and the merge would each push the sum past what an int holds, so the
    // result must stop at INT_MAX instead of wrapping round.
    EXPECT_EQ(Derived().Damage, INT_MAX);
    hero.Buffs[3] = "Sheith";
    EXPECT_EQ(Derived().Damage, 1);
}

TEST(SkillStats, SkillsAndStatusesAddToOneMultiplier) {
    using C = CharacterData;
    // The stat starts at 100, so most results read as percentages. Teamwork gives 150, and with
    // Attack Down 100: half is added and half taken away, where multiplying would give 75. The
    // move range is set and not scaled, as 100 becomes 3 or 1.
    const struct {
        Names Skills;
        Names Statuses;
        std::string Offhand;
        int C::*Stat;
        int Expected;
    } cases[] = {
        {{"Teamwork"}, {}, "", &C::Damage, 150},
        {{"Teamwork"}, {"Attack Down"}, "", &C::Damage, 100},
        {{"Unskilled Fighter", "Bash", "Sprint", "Revenge", "Boost HP"}, {}, "", &C::Damage, 140},
        {{"Extra Enhance"}, {"Attack Up"}, "", &C::Damage, 175},
        {{"Extra Enhance"}, {"Dodge Down"}, "", &C::Dodge, 50},
        {{"Sword Mastery"}, {}, "Sword", &C::Damage, 150},
        {{"Dagger Mastery"}, {}, "Dagger", &C::Damage, 150},
        {{"Bow Mastery"}, {}, "Bow", &C::Damage, 100},
        {{"Boost Defense", "Bulk Up", "Shield Mastery"}, {"Block"}, "Shield", &C::Defense, 350},
        {{"Shield Mastery", "Bloodlust"}, {"Defense Up"}, "Axe", &C::Defense, 75},
        {{"Boost Spellpower"}, {"Charged"}, "", &C::SkillDamage, 200},
        {{"Boost Critical"}, {"Critical Up"}, "", &C::Crit, 200},
        {{"Resist Fire"}, {}, "", &C::FireResistance, 150},
        {{"Resist Fire"}, {}, "", &C::IceResistance, 100},
        {{"Sprint"}, {}, "", &C::MoveRange, 3},
        {{"Sprint", "Bulk Up"}, {}, "", &C::MoveRange, 1},
        {{"Augmented Armor"}, {"Max HP Down"}, "", &C::MaxHP, 999999},
    };
    for (const auto& [skills, statuses, offhand, stat, expected] : cases) {
        const std::vector team{Ally("Axe", skills), Ally("Axe"), Ally("Claw"), Fresh<CharacterData>(), Ally("Axe")};
        // The hero is a member of its own team, as ApplySkillsAndStatuses is given both.
        CharacterData& hero = *team[0];
        // Statuses are filled in from index 1, leaving entry 0 as it was.
        std::ranges::copy(statuses, hero.Buffs.begin() + 1);
        hero.EquippedItems[WeaponSlot]->ItemType = "Sword";
        hero.EquippedItems[OffhandSlot]->ItemType = offhand;
        hero.*stat = 100;
        ApplySkillsAndStatuses(hero, team);
        EXPECT_EQ(hero.*stat, expected) << testing::PrintToString(skills) << testing::PrintToString(statuses);
    }
}

} // namespace
} // namespace ombrekin::test
