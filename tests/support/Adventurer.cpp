/*
 * Plays battles by tapping the screen and reads the game state to decide where to tap.
 * PlayActivation closes notices first, then waits, makes for an exit or taps a tile, depending on
 * whose turn it is and whether enemies are left. Two breadth-first searches guide it: one over the
 * zone's areas to pick an exit, one over the board's tiles to pick a step.
 */
#include "support/Adventurer.h"

#include "battle/PathSystem.h"
#include "battle/TileColors.h"
#include "core/UtilSystem.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace ombrekin::test {
namespace {

/// No activation is longer than a walk and an attack with all its follow-ups.
constexpr float LongestActivation = 20;

constexpr std::array<std::string_view, 8> PopUps{"BasicDialog", "FullInv",  "LastNewBonus", "DropReward",
                                                 "SecretShop",  "Tutorial", "Story",        "LowerDif"};

bool IsDestination(int destination, int area, int target) {
    if (destination == ExitTarget::None)
        return target > ExitTarget::Town;
    // The way in, which lies in the first area, also leads to town.
    return target == destination && (target != ExitTarget::Town || area != 1);
}

/// The exit tile that starts the shortest way from the current area to the destination; 0 when there is none.
int FindWay(const GameData100& account, int destination) {
    // FirstTile is 0 just for the starting area, so an exit found there stands for itself. Later
    // areas inherit the tile that began their route: if tile 7 leads to area 2 and the destination
    // lies behind an exit there, the answer is 7.
    struct Lead {
        int Area;
        int FirstTile;
    };
    std::vector<Lead> leads{{account.CurrentAreaNumber, 0}};
    std::set<int> seen{account.CurrentAreaNumber};
    for (std::size_t next = 0; next < leads.size(); ++next) {
        // A copy, because push_back below may move the vector's elements. The loop goes by index
        // for the same reason.
        const Lead lead = leads[next];
        for (int tile = 1; tile <= board::LastTile; ++tile) {
            const int target = account.Zone[lead.Area]->Area[tile]->ExitInfo->ToMap;
            const int firstTile = lead.FirstTile != 0 ? lead.FirstTile : tile;
            if (IsDestination(destination, lead.Area, target))
                return firstTile;
            // Areas already seen are not queued again, which keeps zones with circular routes from
            // looping forever.
            if (ExitTarget::IsArea(target) && seen.insert(target).second)
                leads.push_back({target, firstTile});
        }
    }
    return 0;
}

/// Steps from `goal` to every tile, round the obstacles.
std::vector<int> StepsFrom(const UtilSystem& util, int goal) {
    // LastTile stands for "not reached": a shortest path over that many tiles takes fewer steps,
    // so blocked or cut-off tiles rank behind reachable ones.
    std::vector<int> steps(board::LastTile + 1, board::LastTile);
    steps[goal] = 0;
    // The goal enters the queue without a TileBlocked test, so the count also works from an
    // occupied tile.
    std::vector<int> open{goal};
    for (std::size_t next = 0; next < open.size(); ++next) {
        const int from = open[next];
        for (const int tile : PathSystem::TilesWithin(from, 1)) {
            if (!util.TileBlocked(tile) && steps[tile] > steps[from] + 1) {
                steps[tile] = steps[from] + 1;
                open.push_back(tile);
            }
        }
    }
    return steps;
}

} // namespace

void Adventurer::WaitForNextActivation(const std::function<void()>& onTick) {
    bool same = true;
    const Activation::Step probe = Game().CurrentActivation.WhileRunning([&same] { same = true; });
    WaitUntil(
        [&] {
            onTick();
            // The probe sets `same` back to true as long as its activation runs. The first tick
            // that leaves it false ends the wait.
            same = false;
            probe();
            return !same;
        },
        LongestActivation);
}

void Adventurer::CheckBoard() {
    if (InTown())
        return;
    const GameSystem& game = Game();
    for (const std::string_view side : {"Hero", "Enemy"}) {
        const auto& slots = game.UtilSys->SlotsOf(side);
        for (int slot = 1; slot < std::ssize(slots); ++slot) {
            const CharacterData& fighter = *slots[slot];
            const engine::SceneObject& figure = game.UtilSys->GetLinkedObjectByName(side, slot);
            ASSERT_EQ(figure.IsActive(), !fighter.IsBlank()) << figure.Name;
            if (fighter.IsBlank())
                continue;
            ASSERT_GT(fighter.CurHP, 0) << figure.Name;
            ASSERT_GE(fighter.CurMP, 0) << figure.Name;
            // Two fighters on one tile would fail here, since the lookup gives one figure for a
            // position and the names must match.
            ASSERT_EQ(game.UtilSys->GetLinkedObjectByPos(fighter.Position, true).Name, figure.Name);
            const engine::Vec2 offset = figure.WorldPosition() - game.AreaObj[fighter.Position].WorldPosition();
            ASSERT_LT(offset.SquaredLength(), GameSystem::MaxVariance * GameSystem::MaxVariance) << figure.Name;
        }
    }
}

void Adventurer::DismissPopUps() {
    // Closing one notice may uncover another that was passed over, so the passes repeat until one
    // of them taps nothing.
    for (bool closedOne = true; closedOne;) {
        closedOne = false;
        for (const std::string_view popUp : PopUps) {
            if (const std::string button = std::string(popUp) + "/Close"; CanTap(button)) {
                Tap(button);
                closedOne = true;
            }
        }
    }
}

int Adventurer::WayOn() {
    return FindWay(Account(), Destination);
}

void Adventurer::PlayActivation() {
    DismissPopUps();
    if (Game().isEnemyTurn || Game().AutoActive) {
        WaitForNextActivation();
    } else if (!Game().UtilSys->EnemiesLeft()) {
        // With the board cleared there is no activation to wait for, so this branch returns right
        // after the tap.
        TapTile(WayOn());
    } else {
        if (const int tile = ChooseTile())
            TapTile(tile);
        WaitForNextActivation();
    }
}

int Adventurer::ChooseTile() {
    // Distances are measured from the first enemy alone, not from whichever enemy is closest.
    const std::vector<int> steps = StepsFrom(*Game().UtilSys, Game().PathSys->FirstCharPos("Enemy"));
    int nearest = 0;
    for (int tile = 1; tile <= board::LastTile; ++tile) {
        const engine::Color32 color = TileColor(Game(), tile);
        // An enemy tile wins at once, even over a step noted earlier in the loop.
        if (color == GameSystem::EnemyColor)
            return tile;
        // The strict comparison keeps the lower tile on a tie: with tiles 4 and 9 both 3 steps
        // away, 4 stays.
        if (color == GameSystem::ActiveColor && (nearest == 0 || steps[tile] < steps[nearest]))
            nearest = tile;
    }
    return nearest;
}

} // namespace ombrekin::test
