#pragma once

#include "core/records/Ref.h"
#include "core/records/Slots.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ombrekin {

struct ExitData {
    /// See ExitTarget.
    int ToMap = ExitTarget::None;
    /// The side of the area: "Top", "Bottom", "Left" or "Right".
    std::string Direction;
    /// Only a party with Detect Hidden can use it.
    bool Hidden = false;

    bool IsBlank() const { return ToMap == ExitTarget::None; }

    static constexpr const char* ClassName = "ExitData";
    static void ListFields(auto& fields) {
        fields.Add("ToMap", &ExitData::ToMap);
        fields.Add("Direction", &ExitData::Direction);
        fields.Add("Hidden", &ExitData::Hidden);
    }
};

/// Where the party arrives in an area.
struct EntranceData {
    /// The direction of the exit, in the previous area, that leads here.
    std::string ExitedDirection = "Right";
    /// The arrival tile of each party slot.
    std::vector<int> StartHero = std::vector<int>(PartySlots + 1);
    bool CharFacingRight = true;

    bool IsBlank() const { return StartHero[LeaderSlot] == 0; }

    static constexpr const char* ClassName = "EntranceData";
    static void ListFields(auto& fields) {
        fields.Add("ExitedDirection", &EntranceData::ExitedDirection);
        fields.Add("StartHero", &EntranceData::StartHero);
        fields.Add("CharFacingRight", &EntranceData::CharFacingRight);
    }
};

/// Something on a tile that can be used, such as a chest.
struct InteractData {
    std::string ImageName;
    /// Which of the scene's interactable figures shows it.
    int Number = 0;
    std::string LootType;
    int LootLevel = 0;
    bool FacingRight = true;
    bool Repeatable = false;
    std::string InteractSound = "Treasure Open";

    bool IsBlank() const { return ImageName.empty(); }

    static constexpr const char* ClassName = "InteractData";
    static void ListFields(auto& fields) {
        fields.Add("ImageName", &InteractData::ImageName);
        fields.Add("Number", &InteractData::Number);
        fields.Add("LootType", &InteractData::LootType);
        fields.Add("LootLevel", &InteractData::LootLevel);
        fields.Add("FacingRight", &InteractData::FacingRight);
        fields.Add("Repeatable", &InteractData::Repeatable);
        fields.Add("InteractSound", &InteractData::InteractSound);
    }
};

struct AreaTile {
    /// The number of its picture among the ground tiles.
    int TileImageNum = 0;
    bool Blocked = false;
    Ref<ExitData> ExitInfo = Fresh<ExitData>();
    Ref<InteractData> Interact = Fresh<InteractData>();

    static constexpr const char* ClassName = "AreaTile";
    static void ListFields(auto& fields) {
        fields.Add("TileImageNum", &AreaTile::TileImageNum);
        fields.Add("Blocked", &AreaTile::Blocked);
        fields.Add("ExitInfo", &AreaTile::ExitInfo);
        fields.Add("Interact", &AreaTile::Interact);
    }
};

/// One board of a zone.
struct AreaData {
    std::vector<Ref<AreaTile>> Area = FreshSlots<AreaTile>(TileCount);
    std::vector<Ref<EntranceData>> Entrances = FreshSlots<EntranceData>(EntranceSlots);
    bool Visited = false;
    /// A killed monster's name is emptied, so that it does not return.
    std::vector<std::string> EnemyName = std::vector<std::string>(EnemySlots + 1);
    std::vector<int> EnemyLevel = std::vector<int>(EnemySlots + 1);
    std::vector<int> EnemyStartTile = std::vector<int>(EnemySlots + 1);
    std::string AreaMusic = "Main";

    bool IsBuilt() const { return Area[1]->TileImageNum != 0; }
    /// Its music is all that marks the boss's area.
    bool IsBossArea() const { return AreaMusic == "Boss"; }
    bool AnyTile(const auto& holds) const {
        return std::any_of(Area.begin() + 1, Area.end(), [&](const Ref<AreaTile>& tile) { return holds(*tile); });
    }

    static constexpr const char* ClassName = "AreaData";
    static void ListFields(auto& fields) {
        fields.Add("Area", &AreaData::Area);
        fields.Add("Entrances", &AreaData::Entrances);
        fields.Add("Visited", &AreaData::Visited);
        fields.AddLedByNull("EnemyName", &AreaData::EnemyName);
        fields.Add("EnemyLevel", &AreaData::EnemyLevel);
        fields.Add("EnemyStartTile", &AreaData::EnemyStartTile);
        fields.Add("AreaMusic", &AreaData::AreaMusic);
    }
};

} // namespace ombrekin
