/*
 * Judges a built zone by walking it. Run starts at area 1 and follows exits from area to area,
 * placing each on a map cell and checking its contents as it comes up. Exits that leave the zone
 * are set aside during the walk, and at the end they are matched with the recipe. Faults are
 * collected as text and the walk carries on, so one run can report several. A Survey is good for
 * one Run, since its members keep what the walk has found.
 */
#include "world/ZoneSurvey.h"

#include "world/ZoneMap.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

namespace ombrekin {
namespace {

class Survey {
public:
    Survey(const GameData100& account, const CreateZoneData& recipe) : account_(account), recipe_(recipe) {}

    std::vector<std::string> Run() {
        cellOf_[1] = account_.MapNumOfZoneStart;
        // Goes by index and reads the size anew each time, because FollowExits appends to reached_
        // while the loop runs; a range-based loop would be left with invalid iterators.
        for (std::size_t next = 0; next < reached_.size(); ++next) {
            number_ = reached_[next];
            FollowExits();
            CheckContents();
        }
        // Faults of the zone as a whole are listed under area 0. Area() must not be relied on
        // after this, as 0 is no area of the walk.
        number_ = 0;
        CheckWaysOut();
        return faults_;
    }

private:
    struct WayOut {
        int Area;
        const ExitData* Exit;
    };

    const AreaData& Area() const { return *account_.Zone[number_]; }

    void Expect(bool holds, std::string_view what) {
        if (!holds) {
            faults_.push_back(fmt::format("area {}: expected {}", number_, what));
        }
    }

    static bool HasExit(const AreaData& area, Edge edge, int target) {
        return std::any_of(area.Area.begin() + 1, area.Area.end(), [&](const auto& tile) {
            return tile->ExitInfo->ToMap == target && tile->ExitInfo->Direction == NameOf(edge);
        });
    }

    void FollowExits() {
        std::set<Edge> used;
        for (int tile = 1; tile <= TileCount; ++tile) {
            const ExitData& exit = *Area().Area[tile]->ExitInfo;
            if (exit.IsBlank()) {
                continue;
            }
            const Edge edge = EdgeNamed(exit.Direction);
            const int cell = NeighbourCell(cellOf_[number_], edge);
            Expect(used.insert(edge).second, "one exit to a side");
            Expect(std::any_of(Area().Entrances.begin() + 1, Area().Entrances.end(),
                               [&](const auto& entrance) {
                                   // An arrival is named by the heading of the party, opposite to
                                   // the side of the exit: an exit at the top needs an arrival
                                   // marked "Bottom".
                                   return !entrance->IsBlank() && entrance->ExitedDirection == NameOf(Opposite(edge));
                               }),
                   "an arrival point at each exit");

            if (ExitTarget::IsArea(exit.ToMap)) {
                // The area beyond must have an exit on the facing side that leads here, so an exit
                // on the right needs one on the left over there.
                Expect(HasExit(*account_.Zone[exit.ToMap], Opposite(edge), number_), "a way back");
                // emplace leaves an existing entry alone, so an area reached by a second route
                // keeps its first cell and the two routes must agree on it. Only a new area joins
                // the queue, which ends the walk even when the areas form a loop.
                const auto [known, isNew] = cellOf_.emplace(exit.ToMap, cell);
                Expect(cell != 0 && known->second == cell, "exits to neighbouring cells");
                if (isNew) {
                    reached_.push_back(exit.ToMap);
                }
            } else {
                Expect(cell == 0, "a way out only on the map's edge");
                // Keyed by side for the whole zone, so a second way out on the same side is a
                // fault even when it lies in another area, and only the first is kept.
                Expect(waysOut_.emplace(exit.Direction, WayOut{number_, &exit}).second, "one way out to an edge");
            }
        }
    }

    void CheckContents() {
        std::set<int> taken;
        for (int slot = 1; slot <= EntranceSlots && !Area().Entrances[slot]->IsBlank(); ++slot) {
            // Arrival tiles go in without a check, so two entrances may share one; an obstacle,
            // chest, exit or monster on such a tile is then a fault.
            taken.insert(Area().Entrances[slot]->StartHero.begin() + 1, Area().Entrances[slot]->StartHero.end());
        }
        const auto occupy = [&](int tile) { Expect(taken.insert(tile).second, "nothing sharing a tile"); };
        for (int tile = 1; tile <= TileCount; ++tile) {
            const AreaTile& ground = *Area().Area[tile];
            // Each of the three claims the tile separately, so a chest on a blocked tile counts as
            // sharing.
            for (const bool present : {ground.Blocked, !ground.Interact->IsBlank(), !ground.ExitInfo->IsBlank()}) {
                if (present) {
                    occupy(tile);
                }
            }
            Expect(number_ > 5 || ground.Interact->IsBlank(), "no chest near the entrance");
        }

        Expect(!Area().EnemyName[1].empty(), "a monster");
        const bool bossArea = Area().AreaMusic == "Boss";
        // Stops at the first empty name, so monsters are expected to fill the slots from 1 without
        // gaps.
        for (int slot = 1; slot <= EnemySlots && !Area().EnemyName[slot].empty(); ++slot) {
            occupy(Area().EnemyStartTile[slot]);
            const int level = Area().EnemyLevel[slot];
            if (bossArea && slot == 1) {
                Expect(Area().EnemyName[slot] == recipe_.BossName && level == recipe_.BossLevel, "the recipe's boss");
                bossAreas_.push_back(number_);
            } else {
                Expect(std::ranges::count(recipe_.MonsterNames, Area().EnemyName[slot]) > 0, "the recipe's monsters");
                // For a recipe level of 5 this allows 4 to 6; for 1 it allows 1 and 2, since a
                // level of 0 fails.
                Expect(level >= 1 && std::abs(level - recipe_.MonsterLevel) <= 1, "a level near the recipe's");
            }
        }
    }

    /// The area that holds it.
    int ExpectWayOut(const std::string& edge, int target, bool hidden) {
        // Taking the entry out of the map lets the later check for an empty map find exits that
        // the recipe doesn't name. A missing edge gives an empty handle, which must be tested
        // before mapped() is used.
        const auto found = waysOut_.extract(edge);
        Expect(found && found.mapped().Exit->ToMap == target && found.mapped().Exit->Hidden == hidden,
               fmt::format("the exit {} on the edge {}", target, edge));
        return found ? found.mapped().Area : 0;
    }

    void CheckWaysOut() {
        Expect(reached_.size() >= 9, "nine areas or more");
        Expect(ExpectWayOut(recipe_.EntranceOn, ExitTarget::Town, false) == 1, "the entrance in area 1");
        Expect(account_.StartDirection == NameOf(Opposite(EdgeNamed(recipe_.EntranceOn))), "arrival at the entrance");

        const auto farExit = [&](const std::string& edge, int target, bool hidden) {
            // An empty edge means that the recipe has no such exit: nothing is checked and the
            // area is 0.
            const int area = edge.empty() ? 0 : ExpectWayOut(edge, target, hidden);
            Expect(edge.empty() || area >= 11, "exits far from the entrance");
            return area;
        };
        const int mainArea = farExit(recipe_.ExitOn, ExitTarget::Zone(recipe_.ExitProgress), false);
        farExit(recipe_.Side1ExitOn, ExitTarget::SideArea(recipe_.Side1Progress), recipe_.Side1Hidden);
        farExit(recipe_.Side2ExitOn, ExitTarget::SideArea(recipe_.Side2Progress), recipe_.Side2Hidden);
        Expect(waysOut_.empty(), "no other way out");
        // Builds the expected list by count and value: empty without a boss, otherwise the main
        // exit's area once. A boss in two areas fails as well as one in the wrong place.
        Expect(bossAreas_ == std::vector<int>(recipe_.BossName.empty() ? 0 : 1, mainArea), "the boss at the main exit");
    }

    const GameData100& account_;
    const CreateZoneData& recipe_;
    int number_ = 1;
    std::vector<int> reached_{1};
    std::map<int, int> cellOf_;
    std::map<std::string, WayOut> waysOut_;
    std::vector<int> bossAreas_;
    std::vector<std::string> faults_;
};

} // namespace

std::vector<std::string> FaultsOfZone(const GameData100& account, const CreateZoneData& recipe) {
    return Survey(account, recipe).Run();
}

} // namespace ombrekin
