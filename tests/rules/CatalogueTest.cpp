/*
 * Checks the rule tables against one another and then the characters and drops built from them.
 * The first tests walk whole tables, so a new row is covered without a change here, apart from the
 * fixed totals. The later ones build characters by name and level and compare them with literal
 * values. No state is shared between tests, as Build makes its own source of random numbers on
 * each call.
 */
#include "items/Gems.h"
#include "items/Items.h"
#include "rules/ActiveSkills.h"
#include "rules/Characters.h"
#include "rules/Drops.h"
#include "rules/Equipment.h"
#include "rules/HeroClasses.h"
#include "rules/LootTables.h"
#include "rules/Monsters.h"
#include "rules/Skills.h"
#include "rules/Statuses.h"
#include "rules/Table.h"
#include "rules/Tints.h"
#include "support/ScriptedRandom.h"

#include <gmock/gmock.h>
#include <set>

namespace ombrekin::test {
namespace {

using testing::ElementsAre;

// Passes a ScriptedRandom without scripted values; a test that needs a certain roll calls
// BuildCharacter itself.
Ref<CharacterData> Build(std::string_view name, int level = 0) {
    ScriptedRandom random;
    return BuildCharacter(name, level, random);
}

// Gathers the names of three tables in one set. A name that stood in two of them would be kept
// once and bring the total below the 264 that the first test expects. The set holds views, so the
// tables must outlive it.
std::set<std::string_view> MonsterNames() {
    std::set<std::string_view> names;
    const auto add = [&names](const auto& table) {
        for (const auto& row : table)
            names.insert(row.Name);
    };
    add(MonsterVariants());
    add(SpecialMonsters());
    add(Bosses());
    return names;
}

TEST(Catalogue, EveryMonsterNamesOnlyWhatExists) {
    const auto names = MonsterNames();
    EXPECT_EQ(names.size(), 264U);
    for (const std::string_view name : names) {
        SCOPED_TRACE(name);
        const auto monster = Build(name);
        EXPECT_TRUE(FindByName(Tints, monster->CharColor));
        // A drop must be a currency, a kind of gem, an item with a grade above 0 or a scroll, the
        // last being told by its prefix alone.
        for (const std::string& drop : monster->Drops) {
            EXPECT_TRUE(IsCurrencyName(drop) || IsGemKind(drop) || GradeOfItem(drop) > 0 ||
                        drop.starts_with("Scroll of "))
                << drop;
        }
        // Learned skills are numbered from 1, and EquippedSkills holds those numbers by slot. Each
        // of the three must be equipped exactly once, and it sits in the active slot if, and only
        // if, its category is Active.
        for (int learned = 1; learned <= 3; ++learned) {
            const SkillCategory category = SkillCategoryOf(monster->LearnedSkills[learned]);
            EXPECT_NE(category, SkillCategory::None);
            EXPECT_EQ(std::ranges::count(monster->EquippedSkills, learned), 1);
            EXPECT_EQ(category == SkillCategory::Active, monster->EquippedSkills[ActiveSkillSlot] == learned);
        }
    }
}

TEST(Catalogue, NoTwoVariantsLookAlike) {
    // Family and tint together make the look; emplace reports false for a pair that is already in
    // the set.
    std::set<std::pair<std::string_view, std::string_view>> looks;
    for (const MonsterVariant& variant : MonsterVariants())
        EXPECT_TRUE(looks.emplace(variant.Family, variant.Tint).second) << variant.Name;
}

TEST(Catalogue, EveryClassHasAPoolWithItsLegendarySkillsLast) {
    for (const HeroClass& heroClass : HeroClasses()) {
        const auto pool = SkillPool(heroClass.Name);
        // Counts by the Class of each skill, so entries of the pool that carry another class are
        // passed over.
        EXPECT_EQ(std::ranges::count(pool, heroClass.Name, &Skill::Class), 10) << heroClass.Name;
        // True as long as no other skill follows a legendary one; a pool without legendary skills
        // would pass as well.
        EXPECT_TRUE(std::ranges::is_partitioned(pool, [](const Skill& skill) {
            return skill.Category != SkillCategory::Legendary;
        })) << heroClass.Name;
    }
    // A name that is no hero class gives an empty pool and not a failure.
    EXPECT_TRUE(SkillPool("Zombie").empty());
    EXPECT_TRUE(SkillPool("").empty());
}

TEST(Catalogue, TheActiveSkillsAgreeWithTheSkillsAndStatuses) {
    // Compares two truths, so it fails both for an active skill without an entry of its own and
    // for any other skill that has one.
    for (const Skill& skill : AllSkills())
        EXPECT_EQ(skill.Category == SkillCategory::Active, ActiveSkillOf(skill.Name).Name == skill.Name) << skill.Name;
    // An active skill may go without a status, but one that it names must exist.
    for (const ActiveSkill& skill : ActiveSkills())
        EXPECT_TRUE(skill.Status.empty() || FindByName(AllStatuses(), skill.Status)) << skill.Name;
}

// TargetSide takes the side of the user: a healing skill stays on that side, Bash turns to the
// other, and a skill that is not aimed gives an empty side.
TEST(Catalogue, ASkillsSideIsSeenFromItsUser) {
    EXPECT_EQ(ActiveSkillOf("Group Heal").TargetSide("Enemy"), "Enemy");
    EXPECT_EQ(ActiveSkillOf("Heal").TargetSide("Hero"), "Hero");
    EXPECT_EQ(ActiveSkillOf("Bash").TargetSide("Enemy"), "Hero");
    EXPECT_EQ(ActiveSkillOf("Bash").TargetSide("Hero"), "Enemy");
    EXPECT_EQ(ActiveSkillOf("Boost HP").TargetSide("Hero"), "");
}

TEST(Catalogue, TheSheathedBonusReadsAsAPlainPercentage) {
    // In floating point 1.1 times 100 comes out slightly above 110, so this also shows that no
    // stray digits are printed.
    EXPECT_EQ(DescribeStatus("Restraint", 1.1), "Your Next Skill does 110% more Damage");
    EXPECT_EQ(DescribeStatus("Sheith", 0.125), "Put Away Your Weapon, Raise Damage of Skills Each Combat (12.5 %)");
    EXPECT_EQ(DescribeStatus("Stun", 1), "Misses Next Turn");
    // Names are matched with their case, and an unknown one gives an empty text.
    EXPECT_EQ(DescribeStatus("stun", 1), "");
}

TEST(Characters, AHeroCarriesTheLowestGradeOfItsWeapon) {
    ScriptedRandom luckyRoll{77};
    const auto archer = BuildCharacter("Archer", 0, luckyRoll);
    const ItemData& bow = *archer->EquippedItems[WeaponSlot];
    EXPECT_EQ(std::tie(bow.ItemName, bow.ItemType, bow.Attribute), std::tuple("Shortbow", "Bow", 8));
    EXPECT_EQ(std::tie(archer->DamageType, archer->ProjectileName, archer->AttackRange),
              std::tuple("Projectile", "Arrow", 2));
    EXPECT_FALSE(archer->IsMonster());
}

TEST(Characters, AVariantFightsLikeItsFamily) {
    const auto ghoul = Build("Ghoul");
    const CharacterData& c = *ghoul;
    // The look is the family's picture in the variant's own tint.
    EXPECT_EQ(std::tie(c.ImageName, c.CharColor), std::tuple("Zombie", "Cyan"));
    EXPECT_EQ(std::tie(c.BaseStr, c.BaseDex, c.BaseCon, c.BaseInt, c.BaseWis, c.BaseGrowth),
              std::tuple(2, 3, 5, 1, 1, 4));
    EXPECT_EQ(std::tie(c.IceResistance, c.FireResistance, c.PoisonResistance, c.LightningResistance),
              std::tuple(5, 1, 24, 5));
    EXPECT_EQ(std::tie(c.DamageType, c.Strong[0], c.Weak[0]), std::tuple("Hammer", "Sword", "Projectile"));
    // Slots hold numbers of learned skills, so slot 2 has the first, slot 5 the second and slot 6
    // the third, which is the Venom Strike found below.
    EXPECT_THAT(c.EquippedSkills, ElementsAre(0, 0, 1, 0, 0, 2, 3, 0, 0, 0));
    EXPECT_EQ(c.SkillInSlot(6), "Venom Strike");
}

TEST(Characters, BossesAndSpecialsBringTheirOwnDrops) {
    const auto deity = Build("Empyrion Diety", 40);
    EXPECT_EQ(std::tie(deity->ImageName, deity->IdentRate, deity->RareRate), std::tuple("Crusader", 1030, 1034));
    EXPECT_EQ(deity->Drops[HiddenDrop], "Scroll of Mythic Seal");

    const auto dwarf = Build("Dusk Dwarf");
    EXPECT_EQ(dwarf->ImageName, "Dwarf");
    EXPECT_TRUE(dwarf->IsMonster());
    // The weapon slot holds a blank item and not a null, so it can be read without a check.
    EXPECT_TRUE(dwarf->EquippedItems[WeaponSlot]->IsBlank());
}

TEST(Characters, OnlyAnExactNameBuildsAnything) {
    // Case, a trailing space and spelling all count, and a family's name is not enough. "Etheral
    // Wraith", as the tables spell it, builds a monster, while "Ethereal Wraith" gives a blank
    // character.
    for (const auto* name : {"dwarf", "Dwarf ", "Zombie", "Ethereal Wraith", ""})
        EXPECT_TRUE(Build(name)->IsBlank()) << name;
}

TEST(LootTables, DropsFollowFromTheHomeAndTheLevel) {
    // In these rows the first and fourth drops stay the same for a monster at every level, while
    // the others may change. The Wraith at 4 and 5 pins the exact step, from Cloth Pants to
    // Leather Pants. The Viking has the same drops at 0 as at 75 but lesser ones at 17, so level 0
    // is not simply the lowest step.
    const struct {
        std::string_view Name;
        int Level;
        DropNames Drops;
    } cases[] = {
        {"Bloodthirsty Zombie", 0, {"Wood", "Cloth Helm", "Knife", "Damage", "Molten Dagger"}},
        {"Bloodthirsty Zombie", 17, {"Wood", "Dark Helm", "Dirk", "Damage", "Silver Dagger"}},
        {"Etheral Wraith", 4, {"Iron", "Cloth Pants", "Axe", "Life Leech", "Buckler"}},
        {"Etheral Wraith", 5, {"Iron", "Leather Pants", "Hatchet", "Life Leech", "Heater Shield"}},
        {"Etheral Wraith", 17, {"Iron", "Dark Pants", "Battle Axe", "Life Leech", "Reinforced Shield"}},
        {"Renouned Champion", 0, {"Wood", "Necklace", "Scimitar", "Critical", "Iron Armor"}},
        {"Renouned Champion", 17, {"Wood", "Necklace", "Falchion", "Critical", "Bronze Armor"}},
        {"Marauding Viking", 0, {"Wood", "Crystal Helm", "Elder Staff", "Health", "Crystal Armor"}},
        {"Marauding Viking", 17, {"Wood", "Dark Helm", "Weathered Staff", "Health", "Bronze Armor"}},
        {"Marauding Viking", 75, {"Wood", "Crystal Helm", "Elder Staff", "Health", "Crystal Armor"}},
    };
    for (const auto& [name, level, drops] : cases)
        EXPECT_THAT(Build(name, level)->Drops, testing::ElementsAreArray(drops)) << name << " at " << level;
}

TEST(LootTables, GradesForHeroesSkipTheSecondAndDipAtTheCap) {
    // The pairs sit on both sides of a step: level 5 gives grade 1 and level 6 gives grade 3,
    // never 2. Level 39 reaches 9, and level 40 falls back to 8.
    for (const auto& [level, grade] : {std::pair{5, 1}, {6, 3}, {10, 3}, {11, 4}, {35, 8}, {39, 9}, {40, 8}})
        EXPECT_EQ(GradeForHeroLevel(level, -1), grade) << level;
    // A grade without a name and an unknown kind both give an empty string, which callers must
    // expect.
    EXPECT_EQ(EquipmentName("Sword", 9), "");
    EXPECT_EQ(EquipmentName("Chest", 1), "");
}

} // namespace
} // namespace ombrekin::test
