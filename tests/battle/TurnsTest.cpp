/*
 * Checks how turns run over time: walking, striking, passing to the next fighter and ending a
 * battle. The tests tap tiles and buttons, let game time pass, and look at who is acting, which
 * clip plays and which sounds were made. Several guard against a waiting step that outlives its
 * turn, which would end someone else's turn or fight on in town. They wait well past the moment
 * when such a step would fire.
 */
#include "battle/AISystem.h"
#include "battle/AreaSystem.h"
#include "battle/MoveSystem.h"
#include "battle/PathSystem.h"
#include "core/Combatant.h"
#include "core/StoryAreaData.h"
#include "core/UISystem.h"
#include "core/UtilSystem.h"
#include "core/records/AllCharData.h"
#include "support/Fighter.h"
#include "support/Skirmish.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace ombrekin::test {
namespace {

using Rows = Skirmish::Rows;

TEST(Walking, GoesTileByTileThenPassesTheTurn) {
    Skirmish game;
    game.Fight({"..1..2", "......", "......", "......", "......", "......", "......", ".....a"});
    engine::SceneObject& figure = game.Find("Hero1");

    game.TapTile(48);
    EXPECT_EQ(game.LastSound(), "Error");
    // 8 is one down and one left of 3, and a tie goes down first, so the hero passes 9 and turns
    // to the left only for the second step.
    game.TapTile(8);
    EXPECT_EQ(figure.GetAnimator().CurrentClip(), "Run");
    EXPECT_TRUE(game.Game().isMoving);
    game.Wait(0.25F);
    EXPECT_FALSE(figure.Mirrored) << "a step down keeps the facing";
    // Sent in the middle of the walk, and it must change neither the goal nor the turn.
    game.TapTile(4);

    game.WaitForNextActivation();
    EXPECT_EQ(game.Hero(1).Position, 8) << "a tap during a walk is refused";
    // A squared distance under 400 puts the figure within 20 units of the tile's place.
    EXPECT_LT((figure.WorldPosition() - game.Find("Area8").WorldPosition()).SquaredLength(), 400);
    EXPECT_TRUE(figure.Mirrored);
    EXPECT_FALSE(game.Hero(1).FacingRight);
    EXPECT_EQ(figure.GetAnimator().CurrentClip(), "Idle");
    EXPECT_EQ(game.Acting(), "Hero2");
    EXPECT_EQ(std::ranges::count(game.Audio.Sounds, game.Hero(1).WalkSound), 1) << "one step sound for the walk";
}

TEST(Walking, AnAttackerAlreadyInReachStrikesFromWhereItStands) {
    Skirmish game;
    game.Fight({"1a....", "2....."});
    engine::SceneObject& figure = game.Find("Hero1");
    const engine::Vec2 start = figure.WorldPosition();

    // The path to a neighbour is just the standing tile, so the walk is over as soon as it starts
    // and the blow follows.
    game.TapTile(2);
    EXPECT_NE(figure.GetAnimator().CurrentClip(), "Run");
    game.Wait(0.05F);
    EXPECT_EQ(figure.GetAnimator().CurrentClip(), "Attack") << "arrived at once";
    EXPECT_FALSE(game.Game().isMoving) << "nobody walks while the blow is struck";
    EXPECT_EQ(figure.WorldPosition(), start) << "a walk of no length goes nowhere";
    EXPECT_EQ(figure.Velocity(), engine::Vec2{});
    EXPECT_EQ(game.Hero(1).Position, 1);
    EXPECT_EQ(std::ranges::count(game.Audio.Sounds, game.Hero(1).WalkSound), 0);
}

TEST(Walking, WithMonstersAboutThePartyWalksToTheExit) {
    Skirmish game;
    game.Fight({"1..>..", "......", "......", ".....a"});
    game.TapTile(4);
    // The party is still in the first area right after the tap, because the exit works only once
    // the hero has walked there.
    EXPECT_EQ(game.Account().CurrentAreaNumber, 1);
    game.WaitForNextActivation();
    EXPECT_EQ(game.Account().CurrentAreaNumber, 2);
    EXPECT_EQ(game.Acting(), "Hero1");
    // Each new area begins with its own opening turn.
    EXPECT_EQ(game.Game().FirstTurn, 1);
}

TEST(Projectile, PointsAtItsTargetAndGoesOnArrival) {
    Skirmish game;
    game.Fight({"1....a"});
    // Tile 21 is in the middle and the targets go round it. Angles grow counterclockwise from the
    // right: 23 is to the right at 0, 9 above at 90 and 33 below at -90.
    for (const auto& [target, degrees] :
         {std::pair{23, 0}, {16, 45}, {9, 90}, {14, 135}, {19, 180}, {26, -135}, {33, -90}, {28, -45}}) {
        game.Game().MoveSys->MoveProjectile("Arrow", 21, target);
        EXPECT_EQ(game.Find("Projectile").Rotation, degrees) << target;
        game.Wait(0.6F);
        EXPECT_FALSE(game.Sees("Projectile")) << target;
    }
}

TEST(Turns, NextTurnCyclesAndTheLowestReadyHeroFollowsAMove) {
    Skirmish game;
    game.Fight({"1.2.3.", "......", "......", "......", "......", "......", "......", ".....a"});
    // Ends with Hero2 selected. After its move Hero3 would be next in the cycle, but Hero1 is the
    // lowest who is still ready.
    for (const char* next : {"Hero2", "Hero3", "Hero1", "Hero2"}) {
        game.Tap("NextTurnButton");
        EXPECT_EQ(game.Acting(), next);
    }
    game.TapTile(9);
    game.WaitForNextActivation();
    EXPECT_EQ(game.Acting(), "Hero1");
}

TEST(Turns, ASideThatIsAllStunnedLosesItsTurn) {
    Skirmish game;
    game.Fight({"1....a"});
    // The only monster is stunned, so its whole side is skipped and the hero acts twice in a row.
    // The stun is used up by that, and after the second move the monster has its turn.
    AddStatus(game.Monster(1).Debuffs, "Stun");
    game.TapTile(7);
    game.WaitForNextActivation();
    EXPECT_EQ(game.Acting(), "Hero1");

    game.TapTile(13);
    game.WaitForNextActivation();
    EXPECT_EQ(game.Acting(), "Enemy1");
}

TEST(Turns, SelfRegenerationHealsAtEachActivation) {
    Skirmish game;
    game.Fight({"1.2..a"});
    // Each activation heals 2 here: 117 becomes 119, and the second time 121 is cut to the maximum
    // of 120.
    Fighter{.Skills = {"", "Self Regeneration"}, .Life = 117, .MaxLife = 120}.ApplyTo(game.Hero(2));
    game.Tap("NextTurnButton");
    EXPECT_EQ(game.Hero(2).CurHP, 119);
    game.Tap("NextTurnButton");
    game.Tap("NextTurnButton");
    EXPECT_EQ(game.Hero(2).CurHP, 120);
}

// The first hero has a chest on its right and a wall below, so it cannot walk but can still open
// the chest. The second has a way out to the left.
const Rows BoxedIn{"1C..2#", "#...##", "...#.#", "....#.", "......", "......", "......", ".....a"};

TEST(Activation, ABoxedInHeroIsPassedOver) {
    Skirmish game;
    game.Fight(BoxedIn);
    // Stops just before the time is up and then steps just past it, to catch the change at the
    // right moment.
    game.Wait(GameSystem::EndTurnTime - 0.1F);
    EXPECT_EQ(game.Acting(), "Hero1");
    game.Wait(0.2F);
    EXPECT_EQ(game.Acting(), "Hero2");
}

TEST(Activation, ABoxedInHeroWhoOpensAChestEndsOnlyItsOwnActivation) {
    Skirmish game;
    game.Fight(BoxedIn);
    game.Wait(1);
    game.TapTile(2);
    // Long enough for a leftover timer of the first hero to fire and wrongly end the second hero's
    // turn too.
    game.Wait(10);
    EXPECT_TRUE(game.Game().CurrentArea->Area[2]->Interact->IsBlank());
    EXPECT_EQ(game.Acting(), "Hero2");
}

TEST(Activation, ABoxedInHeroWhoCastsEndsOnlyItsOwnActivation) {
    Skirmish game;
    game.Fight(BoxedIn);
    Fighter{.Skills = {"Block"}, .Mana = 100}.ApplyTo(game.Hero(1));
    game.Repaint();
    game.Wait(1);
    game.Tap("SpecialButton");
    // By now the pass-over would have come, had casting not taken its place.
    game.Wait(GameSystem::EndTurnTime + 1);
    EXPECT_EQ(game.Acting(), "Hero1") << "still casting";
    game.Wait(3);
    EXPECT_EQ(game.Acting(), "Hero2");
    EXPECT_TRUE(HasStatus(game.Hero(1).Buffs, "Block"));
    EXPECT_FALSE(game.Hero(2).TurnOver);
}

TEST(Activation, AttackingAfterStoppingTheAutoBattleStartsOneFight) {
    Skirmish game;
    game.Fight({"12....", ".a...."});
    game.Game().AISys->StartAutoBattle();
    game.Game().AreaSys->ChangeActiveChar(false);
    game.Snap("battle-auto");

    game.Tap("AutoScreen/Stop");
    // With this much life and so little damage nobody dies, so the turns go on normally after the
    // blow.
    Fighter{.Life = 100000, .MaxLife = 100000, .Damage = 1}.ApplyTo(game.Monster(1));
    // The tap comes before the second the AI takes to think is over, so its own attack could still
    // be pending.
    game.Wait(0.5F);
    game.TapTile(8);

    const engine::Animator& attacker = game.Find("Hero2").GetAnimator();
    game.WaitUntil([&] { return attacker.CurrentClip() == "Attack"; });
    game.Wait(attacker.CurrentClipLength() + 0.3F);
    // Hero2 must be back at rest after one blow; a second attack would mean the stopped AI had
    // gone on as well.
    EXPECT_EQ(attacker.CurrentClip(), "Idle") << "the AI has had its second to think";
    game.Wait(20);
    EXPECT_EQ(game.Acting(), "Hero1");
    EXPECT_FALSE(game.Hero(1).TurnOver);
}

TEST(Activation, NothingFightsOnInTown) {
    // The confirmation stays open while the boxed-in hero's turn runs out and the monster sets about it.
    for (const float hesitation : {3.5F, 4.2F, 5.0F, 6.0F}) {
        SCOPED_TRACE(hesitation);
        Skirmish game;
        game.Enter({"1a....", "#....."});
        game.Tap("PortalButton");
        game.Wait(hesitation);
        // The hero is blocked by the monster and the wall and cannot attack in the opening turn,
        // so its turn passes by itself while the question is open.
        ASSERT_EQ(game.Acting(), "Enemy1");
        game.Tap("TeleportCheck/Yes");

        // Cleared after the answer, so that any sound left at the end was made in town.
        game.Audio.Sounds.clear();
        game.Wait(30);
        EXPECT_TRUE(game.Sees("Town"));
        EXPECT_EQ(game.Hero(1).CurHP, game.Hero(1).MaxHP);
        EXPECT_FALSE(game.Game().CurrentActivation.IsRunning());
        EXPECT_EQ(game.Audio.Sounds, Names{});
        EXPECT_EQ(game.Game().UtilSys->GetCurChar().get(), &game.Hero(1));
    }
}

TEST(Activation, NothingDoneInTownStartsABattleStep) {
    Skirmish game;
    game.Fight({"1a....", "#....."});
    GameSystem& town = game.Game();
    // From here on the party is in town while the old battle board still exists, hidden. Each call
    // below touches turn or tile code that could start a step on it.
    town.AreaSys->EnterTown(false);
    town.UtilSys->ResetTilesColor();
    town.StoryAreaInfo->HeroesLevel[1] = true;
    town.UISys->CheckLevelUp();
    EXPECT_THAT(game.ReadMessage(), testing::HasSubstr("Has Reached Level"));
    // As putting on gear or changing skills does.
    town.PathSys->RefreshMovementTiles();

    game.Audio.Sounds.clear();
    game.Wait(30);
    EXPECT_EQ(game.Audio.Sounds, Names{});
    EXPECT_EQ(game.Colors(2), (Rows{"......", "......"})) << "the hidden board is left alone";
    EXPECT_FALSE(town.CurrentActivation.IsRunning());
}

TEST(Activation, TargetingAndInfoModeDoNotOutliveTheirHero) {
    Skirmish game;
    game.Fight({"1.a.2."});
    GiveSkills(game.Hero(1), {"Fireball"});
    game.Repaint();

    game.Tap("SpecialButton");
    // Changing heroes ends the first one's targeting, so its spell cannot be cast by the next.
    game.Tap("NextTurnButton");
    EXPECT_FALSE(game.Game().SpecialMove);
    EXPECT_EQ(game.Find("SpecialButton").GetImage().Color, GameSystem::OrigColor);

    game.Tap("InfoButton");
    // Leaves with the info mode still on, so going to town itself has to switch it off, close its
    // menu and reset the button.
    game.Game().AreaSys->EnterTown(false);
    EXPECT_FALSE(game.Game().InfoMode);
    EXPECT_FALSE(game.Game().UIObj.Find("InfoMenu").IsActive());
    EXPECT_EQ(game.Game().UIObj.Find("InfoButton").GetImage().Color, GameSystem::OrigColor);
}

} // namespace

} // namespace ombrekin::test
