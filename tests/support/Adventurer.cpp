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

/// The tile of the first step from `area` toward the main exit; 0 when there is no way but back.
int FindWay(const GameData100& account, int area, std::set<int>& seen) {
    seen.insert(area);
    for (int tile = 1; tile <= board::LastTile; ++tile) {
        const int target = account.Zone[area]->Area[tile]->ExitInfo->ToMap;
        if (target > ExitTarget::Town ||
            (ExitTarget::IsArea(target) && !seen.contains(target) && FindWay(account, target, seen) != 0))
            return tile;
    }
    return 0;
}

/// Steps from `goal` to every tile, round the obstacles.
std::vector<int> StepsFrom(const UtilSystem& util, int goal) {
    std::vector<int> steps(board::LastTile + 1, board::LastTile);
    steps[goal] = 0;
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
            ASSERT_EQ(game.UtilSys->GetLinkedObjectByPos(fighter.Position, true).Name, figure.Name);
            const engine::Vec2 offset = figure.WorldPosition() - game.AreaObj[fighter.Position].WorldPosition();
            ASSERT_LT(offset.SquaredLength(), GameSystem::MaxVariance * GameSystem::MaxVariance) << figure.Name;
        }
    }
}

void Adventurer::DismissPopUps() {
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
    std::set<int> seen;
    return FindWay(Account(), Account().CurrentAreaNumber, seen);
}

void Adventurer::PlayActivation() {
    DismissPopUps();
    if (Game().isEnemyTurn || Game().AutoActive) {
        WaitForNextActivation();
    } else if (!Game().UtilSys->EnemiesLeft()) {
        TapTile(WayOn());
    } else {
        if (const int tile = ChooseTile())
            TapTile(tile);
        WaitForNextActivation();
    }
}

int Adventurer::ChooseTile() {
    const std::vector<int> steps = StepsFrom(*Game().UtilSys, Game().PathSys->FirstCharPos("Enemy"));
    int nearest = 0;
    for (int tile = 1; tile <= board::LastTile; ++tile) {
        const engine::Color32 color = TileColor(Game(), tile);
        if (color == GameSystem::EnemyColor)
            return tile;
        if (color == GameSystem::ActiveColor && (nearest == 0 || steps[tile] < steps[nearest]))
            nearest = tile;
    }
    return nearest;
}

} // namespace ombrekin::test
