/*
 * Checks how UtilSystem reads and writes character fields by a text key, either for the character
 * whose turn it is or for whoever stands on a tile. The two ways know different keys, and some
 * keys work in one direction only. A read that isn't supported gives 0, false or an empty text and
 * a write that isn't supported changes nothing, so a mistyped key fails silently and these tests
 * pin the pairs down.
 */
#include "core/UtilSystem.h"
#include "support/Skirmish.h"

#include <gtest/gtest.h>

namespace ombrekin::test {
namespace {

class FieldKeys : public testing::Test, protected Skirmish {
protected:
    // The a is the fifth character of the one-row board "12..a.", and tiles count from 1.
    static constexpr int MonsterTile = 5;

    FieldKeys() { Fight({"12..a."}); }
    const UtilSystem& Util() { return *Game().UtilSys; }
};

TEST_F(FieldKeys, OfTheActingCharacterFollowTheTurn) {
    // Passes the turn to hero 2. The values below are set on that hero alone, so a read that still
    // went to hero 1 would show.
    Tap("NextTurnButton");
    Hero(2).IceResistance = 35;
    Hero(2).EquippedSkills[ActiveSkillSlot] = 7;
    EXPECT_EQ(Util().GetCurCharDataInt("Position"), 2);
    EXPECT_EQ(Util().GetCurCharDataInt("IceResistance"), 35);
    EXPECT_EQ(Util().GetCurCharDataInt("ActiveSkill"), 7);
    EXPECT_EQ(Util().GetCurCharDataInt("Level"), 0) << "it can be read only by tile";

    // Tries both values, as one of them would already be there and prove nothing. TurnOver is
    // watched because it is written through the same flag argument.
    for (const bool value : {false, true}) {
        Util().SetCurCharData("FacingRight", 0, value, "");
        EXPECT_EQ(Util().GetCurCharDataBool("FacingRight"), value);
        EXPECT_FALSE(Hero(2).TurnOver);
    }
    Util().SetCurCharData("TurnOver", 0, true, "");
    EXPECT_TRUE(Hero(2).TurnOver);
    EXPECT_FALSE(Util().GetCurCharDataBool("TurnOver")) << "it can only be written";
}

TEST_F(FieldKeys, OfATileReachWhoeverStandsThere) {
    Util().SetCharDataByPos("CurHP", MonsterTile, 3, false, "");
    Util().SetCharDataByPos("FacingRight", MonsterTile, 0, true, "");
    EXPECT_EQ(Util().GetCharDataInt("CurHP", MonsterTile), 3);
    EXPECT_EQ(Monster(1).CurHP, 3);
    EXPECT_TRUE(Monster(1).FacingRight);

    Util().SetCharDataByPos("CurMP", MonsterTile, 8, false, "");
    EXPECT_EQ(Monster(1).CurMP, 8);
    EXPECT_EQ(Util().GetCharDataInt("CurMP", MonsterTile), 0) << "it can only be written";

    Monster(1).Damage = 12;
    // The write of 99 is dropped and the 12 set directly on the monster remains.
    Util().SetCharDataByPos("Damage", MonsterTile, 99, false, "");
    EXPECT_EQ(Util().GetCharDataInt("Damage", MonsterTile), 12) << "it can only be read";
    EXPECT_EQ(Util().GetCharDataInt("Position", MonsterTile), 0);

    // Hero 1 stands on tile 1, so the texts set here are the ones that the tile reads below must
    // find.
    Hero(1).Weak[0] = "Bow";
    Hero(1).EquippedItems[WeaponSlot]->ItemType = "Axe";
    EXPECT_EQ(Util().GetCharDataString("Weak", 1), "Bow");
    EXPECT_EQ(Util().GetCharDataString("WeaponType", 1), "Axe");
    EXPECT_EQ(Util().GetCharDataString("WeaponType", MonsterTile), "");
    EXPECT_EQ(Util().GetCharDataString("Name", 1), "");
}

} // namespace
} // namespace ombrekin::test
