/*
 * Checks the rules for wearing items and for keeping bags in order on plain records, without a
 * game or a screen. Wear returns what the hero no longer has on, which is a blank item if the
 * place was empty. An item that cannot be worn comes back itself, so the caller can store the
 * result in each case.
 */
#include "items/Gear.h"

#include "core/records/CharacterData.h"
#include "items/Bags.h"
#include "items/Items.h"
#include "items/Loadout.h"
#include "support/ScriptedRandom.h"

#include <gmock/gmock.h>

#include <tuple>

namespace ombrekin::test {
namespace {

using testing::ElementsAre;

class Gear : public testing::Test {
protected:
    Ref<ItemData> Item(std::string_view name) { return MakeItem(name, false, random); }
    /// The name of what it displaces.
    std::string PutOn(std::string_view name) { return Wear(hero, Item(name))->ItemName; }
    auto Style() const { return std::tuple(hero.DamageType, hero.AttackRange); }

    ScriptedRandom random;
    CharacterData hero;
};

TEST_F(Gear, RingsFillBothHandsAndThenReplaceTheFirst) {
    const auto first = Item("Ring");
    const auto second = Item("Ring");
    EXPECT_TRUE(Wear(hero, first)->IsBlank());
    EXPECT_TRUE(Wear(hero, second)->IsBlank());
    // All three rings have the same name, so the items themselves are compared to tell which one
    // was displaced.
    EXPECT_EQ(Wear(hero, Item("Ring")), first);
    EXPECT_EQ(hero.EquippedItems[SecondRingSlot], second);
}

TEST_F(Gear, TheWeaponDecidesHowTheHeroFights) {
    PutOn("Longbow");
    EXPECT_EQ(Style(), std::tuple("Projectile", 2));
    EXPECT_EQ(hero.ProjectileName, "Arrow");
    EXPECT_EQ(PutOn("Cane"), "Longbow");
    EXPECT_EQ(Style(), std::tuple("Staff", 2));
    EXPECT_EQ(hero.ProjectileName, "Fireball");
    TakeOff(hero, WeaponSlot);
    EXPECT_EQ(Style(), std::tuple("Fist", 1));
    // A scroll cannot be worn and is handed straight back; its ItemName is just the first word.
    EXPECT_EQ(PutOn("Scroll of Sockets"), "Scroll");
}

TEST_F(Gear, OnlyADualWielderWithAFreeHandTakesASecondOneHandedWeapon) {
    PutOn("Gladius");
    EXPECT_EQ(PutOn("Dirk"), "Gladius");

    hero.LearnedSkills[1] = DualWield;
    hero.EquippedSkills[FirstLegendarySlot] = 1;
    EXPECT_EQ(PutOn("Shortbow"), "Dirk");
    EXPECT_EQ(PutOn("Gladius"), "Shortbow");
    // The Gladius keeps the main hand and the Hatchet takes the free one. The hero fights with the
    // weapon put on last, even though that is in the off hand.
    EXPECT_EQ(PutOn("Hatchet"), "");
    EXPECT_EQ(Style(), std::tuple("Axe", 1));
    EXPECT_EQ(PutOn("Club"), "Gladius");
    EXPECT_FALSE(MustDropOffhand(hero));
    // Wear leaves the second weapon where it is when a two-handed one goes into the main hand, so
    // the caller has to ask MustDropOffhand and clear it.
    PutOn("Rod");
    EXPECT_TRUE(MustDropOffhand(hero));
    EXPECT_EQ(PutOn("Buckler"), "Hatchet");
    EXPECT_FALSE(MustDropOffhand(hero));
}

TEST_F(Gear, AWeaponIsMeasuredAgainstItsOwnTypeOrElseTheMainHand) {
    hero.EquippedItems[WeaponSlot] = Item("Excalibur");
    hero.EquippedItems[OffhandSlot] = Item("Knife");
    EXPECT_EQ(WornValue(hero, "Dagger"), hero.EquippedItems[OffhandSlot]->Attribute);
    // No bow is worn, so the main hand counts, whereas a missing shield counts as 0.
    EXPECT_EQ(WornValue(hero, "Bow"), hero.EquippedItems[WeaponSlot]->Attribute);
    EXPECT_EQ(WornValue(hero, "Shield"), 0);
}

TEST_F(Gear, BagsStayPackedAndKeepTheirOrder) {
    ItemSlots bags = FreshArray<ItemData>(6);
    const auto names = [&] {
        std::vector<std::string> result;
        for (const auto& item : bags)
            result.push_back(item->ItemName);
        return result;
    };
    bags[2] = Item("Axe");
    bags[3] = Item("Rod");
    bags[5] = Item("Maul");
    Pack(bags);
    // Slot 0 is not used, so six slots hold five items. Two are left after one is taken out, three
    // more fill the bags and the next is refused.
    EXPECT_THAT(names(), ElementsAre("", "Axe", "Rod", "Maul", "", ""));
    EXPECT_EQ(TakeOut(bags, 1)->ItemName, "Axe");
    EXPECT_EQ(LastUsedSlot(bags), 2);
    for (const char* name : {"Dirk", "Club", "Cane"})
        EXPECT_TRUE(Stow(bags, Item(name)));
    EXPECT_FALSE(Stow(bags, Item("Mace")));
    EXPECT_THAT(names(), ElementsAre("", "Rod", "Maul", "Dirk", "Club", "Cane"));
}

} // namespace
} // namespace ombrekin::test
