#include "battle/AreaSystem.h"
#include "core/Board.h"
#include "core/records/AreaData.h"
#include "support/Player.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace ombrekin::test {
namespace {

TEST(Ground, VariesFromTileToTileButNotFromVisitToVisit) {
    Player player;
    player.LaunchInTown();
    player.EnterLevel("Swamp 2");
    GameSystem& game = player.Game();
    const auto pictures = [&] {
        std::vector<const engine::Sprite*> shown{nullptr};
        for (int tile = 1; tile <= board::LastTile; ++tile)
            shown.push_back(game.AreaObj[tile].GetImage().Picture);
        return shown;
    };

    const auto first = pictures();
    std::map<int, std::set<const engine::Sprite*>> byNumber;
    for (int tile = 1; tile <= board::LastTile; ++tile)
        byNumber[game.CurrentArea->Area[tile]->TileImageNum].insert(first[tile]);
    constexpr int openSwamp = 33;
    EXPECT_GE(byNumber[openSwamp].size(), 4U);
    EXPECT_FALSE(byNumber[openSwamp].contains(nullptr));

    game.AreaSys->LoadAreaTiles();
    EXPECT_EQ(pictures(), first);
}

} // namespace
} // namespace ombrekin::test
