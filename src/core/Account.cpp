/*
 * Looks up facts in the loaded account for the rest of the program: building levels by name,
 * heroes still waiting for a name, names already taken. The lookups go through
 * `GameState->AccountData` at each call, so they follow the account when a restore replaces it.
 * Resetting the cheats and opening a mail link stand apart and do not touch the account.
 */
#include "core/UtilSystem.h"

#include "core/GameSystem.h"
#include "core/StoryAreaData.h"
#include "core/records/GameData100.h"
#include "engine/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace ombrekin {
namespace {

// A name's place here is its index in `BuildingLevels`: "Mill" is 0, "Arena" is 9. Reordering the
// names would hand levels to the wrong buildings.
constexpr std::array<std::string_view, Building::Count> BuildingNames{
    "Mill", "Mine", "Quarry", "Bounties", "Rifts", "Jeweler", "Tavern", "Blacksmith", "Altar", "Arena"};

} // namespace

std::optional<int> UtilSystem::BuildingIndex(std::string_view buildingName) {
    const auto found = std::ranges::find(BuildingNames, buildingName);
    if (found == BuildingNames.end())
        return std::nullopt;
    return static_cast<int>(found - BuildingNames.begin());
}

// An unknown name gives 0, which a caller cannot tell from a building stored at level 0.
int UtilSystem::GetBuildingLevel(std::string_view BuildingName) const {
    const auto index = BuildingIndex(BuildingName);
    return index ? GameState->AccountData->BuildingLevels[*index] : 0;
}

// Slots count from 1, which leaves 0 free to mean that nobody lacks a name; CheckHeroNames relies
// on that in its condition.
int UtilSystem::GetBlankHeroName() const {
    for (int index = 1; index <= RosterSlots; ++index) {
        const CharacterData& hero = *GameState->AccountData->Hero[index];
        if (!hero.IsBlank() && hero.Name.empty())
            return index;
    }
    return 0;
}

void UtilSystem::CheckHeroNames() const {
    if (const int nameless = GetBlankHeroName())
        GameState->StoryAreaInfo->ShowHeroName(nameless, false, true);
}

bool UtilSystem::OriginalName(std::string_view NewName) const {
    const auto& roster = GameState->AccountData->Hero;
    // Entry 0 is not a hero slot, so the search starts after it. The comparison is exact, capitals
    // included.
    return std::none_of(roster.begin() + 1, roster.end(),
                        [NewName](const Ref<CharacterData>& hero) { return hero->Name == NewName; });
}

// With the counters back at 0, the hidden spots need their full number of taps again.
void UtilSystem::ResetCheats() const {
    GameState->Superspeed = false;
    GameState->UltraInferno = false;
    GameState->Cheats = 0;
    GameState->Bypass = 0;
}

void UtilSystem::SendEmail(std::string_view Email, std::string_view EmailSubject) const {
    // A subject of "Bug Report" goes out as "Bug%20Report".
    GameState->Host.OpenLink(fmt::format("mailto:{}?subject={}", Email, engine::ReplaceAll(EmailSubject, " ", "%20")));
}

} // namespace ombrekin
