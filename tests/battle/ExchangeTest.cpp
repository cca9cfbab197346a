/*
 * Pins down the arithmetic of a fight between two fighters: damage, follow-up blows, critical
 * hits, dodges and the score that ranks a fight. Foresee works without dice, so its results are
 * fixed by the two records, while Roll feeds in scripted rolls. Most expectations build on the
 * default fighter, whose 100 damage against 20 defense makes a plain blow of 80.
 */
#include "battle/Exchange.h"

#include "battle/CombatSystem.h"
#include "items/Gems.h"
#include "support/Fighter.h"
#include "support/ScriptedRandom.h"

#include <array>
#include <gtest/gtest.h>
#include <limits>

namespace ombrekin::test {
namespace {

Exchange Foresee(const Fighter& attacker, const Fighter& defender) {
    return ForeseeExchange(attacker.Record(), defender.Record());
}

/// The rolls are for the two critical hits and then the five dodges.
Exchange Roll(const Fighter& attacker, const Fighter& defender, std::initializer_list<int> rolls) {
    // The script must be used up exactly, so a test supplies seven rolls even when some of the
    // blows never happen.
    ScriptedRandom dice(rolls);
    const Exchange exchange = RollExchange(attacker.Record(), defender.Record(), dice);
    EXPECT_TRUE(dice.Draws.empty());
    return exchange;
}

// Bonuses add up before defense is taken off: "all three" is 100 * (1 + 0.5 + 0.5 + 0.5) - 20 =
// 230. Converted damage meets resistance instead of defense, so "converted" leaves 50 of 100. In
// "vulnerable", 51 is halved to a whole 25, which leaves 75. The vigor rows sit on their limits: a
// life of 999 misses the high bonus, and 99 earns the low one where 100 does not.
TEST(Exchange, SkillsAndMatchUpsShapeTheStrikeAndTheAnswer) {
    constexpr int most = std::numeric_limits<int>::max();
    const struct {
        const char* Case;
        Fighter Attacker;
        Fighter Defender;
        // For both figures, 0 means that no damage is dealt; a blow that lands does at least 1.
        int Strike;
        int Answer;
    } cases[] = {
        {"plain", {}, {}, 80, 80},
        {"never less than 1", {.Defense = 500}, {.Defense = 500}, 1, 1},
        {"never wraps", {.Damage = most, .Strong = "Sword"}, {}, most, 80},
        {"strong", {.Strong = "Sword"}, {}, 130, 80},
        {"weak", {.Weak = "Sword"}, {}, 80, 130},
        {"all three", {.Skills = {"Intensify Strong"}, .Strong = "Sword"}, {.Weak = "Sword"}, 230, 80},
        {"nothing to intensify", {.Skills = {"Intensify Strong"}}, {.Weak = "Sword"}, 130, 80},
        {"neutralized", {.Strong = "Sword"}, {.Skills = {"Neutralize Weak"}, .Weak = "Sword"}, 80, 80},
        {"high vigor", {.Skills = {"High Vigor"}}, {.Skills = {"High Vigor"}, .Life = 999}, 180, 80},
        {"low vigor", {.Skills = {"Low Vigor"}, .Life = 100}, {.Skills = {"Low Vigor"}, .Life = 99}, 80, 180},
        {"fury only answers", {.Skills = {"Furious Counter"}}, {.Skills = {"Furious Counter"}}, 80, 130},
        {"sharpness only answers", {.Skills = {"Sharp Defense"}}, {.Skills = {"Sharp Defense"}}, 80, 82},
        {"penetrate", {.Skills = {"Penetrate"}}, {}, 82, 80},
        {"close", {.Skills = {"Distant Defense"}}, {.Skills = {"Close Defense"}}, 70, 80},
        {"distant", {.Skills = {"Distant Defense"}, .Range = 2}, {.Skills = {"Close Defense"}, .Range = 2}, 80, 70},
        {"out of reach", {.Range = 2}, {}, 80, 0},
        {"too close", {}, {.Range = 2}, 80, 0},
        {"universal", {.Range = 2}, {.Skills = {"Universal Counter"}}, 80, 80},
        {"silent", {.Skills = {"Silent Strike"}}, {.Skills = {"Universal Counter"}}, 80, 0},
        {"converted", {.Skills = {"Convert Ice"}}, {.Resistance = 50}, 50, 80},
        {"single precision", {.Skills = {"Convert Ice"}}, {.Resistance = 30}, 69, 80},
        {"vulnerable", {.Skills = {"Convert Fire", "Fire Vulnerability"}}, {.Resistance = 51}, 75, 80},
        {"poison before fire",
         {.Skills = {"Convert Fire", "Convert Poison", "Fire Vulnerability"}},
         {.Resistance = 50},
         50,
         80},
        {"a poison answer",
         {.Resistance = 50},
         {.Skills = {"Convert Poison", "Poison Vulnerability", "Sharp Defense"}},
         80,
         75},
        {"a fire answer is halved again",
         {.Resistance = 50},
         {.Skills = {"Convert Fire", "Fire Vulnerability"}},
         80,
         37},
    };
    for (const auto& c : cases) {
        const Exchange exchange = Foresee(c.Attacker, c.Defender);
        EXPECT_EQ(exchange.Strike.Damage, c.Strike) << c.Case;
        EXPECT_EQ(exchange.Answer.Damage, c.Answer) << c.Case;
    }
}

TEST(Exchange, GemsWidenAStrengthAndNarrowAWeaknessToNothing) {
    const CharacterData plain = Fighter{}.Record();
    const CharacterData strong = Fighter{.Strong = "Sword", .Gems = {"Strong", "Weak", "Strong"}}.Record();
    // Two Strong gems add to the base of 0.5, and the Weak gem between them changes nothing here.
    EXPECT_DOUBLE_EQ(MatchUpBonus(strong, plain), 0.5 + 2 * GemKindOf("Strong").BaseValue / 100.0);

    CharacterData weak = Fighter{.Weak = "Sword", .Gems = {"Weak"}}.Record();
    EXPECT_DOUBLE_EQ(MatchUpBonus(plain, weak), 0.5 - GemKindOf("Weak").BaseValue / 100.0);
    // So large an efficiency would push the bonus far below 0, but it has to stop at exactly 0.
    weak.EquippedItems[OffhandSlot]->Sockets[SocketSlots]->Efficiency = 10'000;
    EXPECT_EQ(MatchUpBonus(plain, weak), 0);
}

// For three of the calls, true means the attacker: its defense is 7, against the default 20 of the
// other side. UpdateDamageSkills takes one fighter, and there true marks the answering side, since
// Furious Counter counts only in an answer.
TEST(Exchange, AFlagPicksWhoseSideOfItIsMeant) {
    const CharacterData attacker = Fighter{.Defense = 7, .Strong = "Sword", .Gems = {"Life Leech"}}.Record();
    const CharacterData defender = Fighter{.Skills = {"Furious Counter"}}.Record();
    for (const bool flag : {true, false}) {
        EXPECT_EQ(CombatSystem::UpdateStrongSkills(attacker, defender, flag), flag ? 0.5 : 0);
        EXPECT_EQ(CombatSystem::UpdateDamageSkills(defender, flag), flag ? 0.5 : 0);
        EXPECT_EQ(CombatSystem::UpdateDefenseSkills(attacker, defender, flag), flag ? 7 : 20);
        EXPECT_EQ(CombatSystem::UpdateAfterCombatGem("Life Leech", attacker, defender, flag) > 0, flag);
    }
}

using FollowUps = std::array<std::optional<int>, 3>;
// Stands for a blow that does not take place, which differs from one that deals 0.
constexpr std::nullopt_t No = std::nullopt;

FollowUps FollowUpsOf(const Exchange& exchange) {
    return {exchange.SecondStrike, exchange.SecondAnswer, exchange.ThirdStrike};
}

// The defender's 50 damage makes an answer of 30, so the figures tell whose blow is whose. Revenge
// works only for the defender and Double Attack only for the attacker. A silenced second answer is
// still present with 0 damage, while one out of reach is absent.
TEST(Exchange, SkillsEarnAndDenyFollowUps) {
    const struct {
        Names Attacker;
        Names Defender;
        FollowUps Expected;
    } cases[] = {
        {{"Revenge"}, {"Double Attack"}, {No, No, No}},
        {{"Double Attack"}, {"Revenge"}, {80, 30, No}},
        {{"Bloodlust", "Double Attack"}, {}, {80, No, 80}},
        {{"Bloodlust"}, {"Dull Attacks", "Revenge"}, {No, 30, No}},
        {{"Dull Attacks"}, {"Revenge"}, {No, No, No}},
        {{"Silent Strike"}, {"Revenge"}, {No, 0, No}},
        {{"Bloodlust"}, {"Dull Attacks", "Quick Retaliation"}, {80, No, No}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FollowUpsOf(Foresee({.Skills = c.Attacker}, {.Skills = c.Defender, .Damage = 50})), c.Expected)
            << testing::PrintToString(c.Attacker) << " against " << testing::PrintToString(c.Defender);
    }
    EXPECT_EQ(Foresee({.Range = 2}, {.Skills = {"Revenge"}}).SecondAnswer, No);
    // Quick Retaliation empties the opening strike. In the last row above, the second strike still
    // deals 80 in spite of Dull Attacks.
    EXPECT_EQ(Foresee({}, {.Skills = {"Quick Retaliation"}}).Strike.Damage, 0);
}

TEST(Exchange, ARollBelowTheStatIsCritical) {
    // The attacker rolls first: 29 is below 30 and critical, 30 is not. A critical hit adds half
    // the damage, 150 - 20 = 130, and the second strike shares it without a roll of its own.
    const Exchange exchange = Roll({.Skills = {"Double Attack"}, .Crit = 30}, {.Crit = 30}, {29, 30, 1, 1, 1, 1, 1});
    EXPECT_TRUE(exchange.Strike.Critical);
    EXPECT_EQ(exchange.Strike.Damage, 130);
    EXPECT_EQ(exchange.SecondStrike, 130);
    EXPECT_FALSE(exchange.Answer.Critical);
    EXPECT_EQ(exchange.Answer.Damage, 80);
}

TEST(Exchange, EachDodgeRollSparesOneBlow) {
    const Fighter attacker{.Skills = {"Bloodlust"}, .Dodge = 40};
    const Fighter defender{.Skills = {"Revenge"}, .Dodge = 40};
    const auto blows = [](const Exchange& e) {
        // Lists the blows in the order of their dodge rolls. Reading the follow-ups needs
        // Bloodlust and Revenge in play, or the optionals would be empty.
        return std::array{e.Answer.Damage, *e.SecondAnswer, e.Strike.Damage, *e.SecondStrike, *e.ThirdStrike};
    };
    EXPECT_EQ(blows(Roll(attacker, defender, {1, 1, 40, 39, 40, 39, 40})), (std::array{80, 0, 80, 0, 80}));
    // Whoever has dodged the answer cannot dodge the second one as well.
    EXPECT_EQ(blows(Roll(attacker, defender, {1, 1, 39, 39, 39, 40, 39})), (std::array{0, 80, 0, 80, 0}));

    // The attacker dodges the answer, as 20 is below its 41. The same roll fails the defender, so
    // Pierce Dodge must bring its 41 down to 20 or less.
    const Exchange pierced = Roll({.Skills = {"Pierce Dodge"}, .Dodge = 41}, {.Dodge = 41}, {1, 1, 20, 1, 20, 1, 1});
    EXPECT_TRUE(pierced.Answer.Dodged);
    EXPECT_FALSE(pierced.Strike.Dodged);
    EXPECT_FALSE(Roll({.Range = 2, .Dodge = 99}, {}, {1, 1, 1, 1, 1, 1, 1}).Answer.Dodged) << "no answer to dodge";
}

// A fight without a kill scores strike over answer, 35 / 10 = 3.5, and one without an answer
// scores 9000 plus the strike. An answer that would kill the attacker drops the score to 1.
TEST(Exchange, TheScorePrefersAKillAndThenSafety) {
    EXPECT_EQ(FightScore(Foresee({.Damage = 55}, {.Damage = 30})), 3.5F);
    EXPECT_EQ(FightScore(Foresee({.Damage = 50, .Range = 2}, {})), 9030);
    EXPECT_EQ(FightScore(Foresee({.Life = 10, .Damage = 70}, {.Damage = 30})), 1);

    // The strike of 30 takes the defender's whole life, so the score is 1,000,000 + 30 / 10. The
    // answer of 10 would be deadly, yet it never comes and the attacker keeps its life.
    const Exchange kill = Foresee({.Life = 10, .Damage = 50}, {.Life = 30, .Damage = 30});
    EXPECT_EQ(FightScore(kill), 1'000'003);
    EXPECT_EQ(kill.AttackerLife, 10);
}

} // namespace
} // namespace ombrekin::test
