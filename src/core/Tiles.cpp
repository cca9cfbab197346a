/*
 * Converts between tile numbers and coordinates, tells what lies on a board tile, and finds the
 * record or scene object that belongs to a tile or a name. ContentOf is the shared test: the
 * tile's word, whether it is blocked and its linked object all follow from it. It reads the
 * current area and both sides' records afresh on each call, so a changed Position counts at once.
 * Slots start at 1, and 0 stands for nobody.
 */
#include "core/UtilSystem.h"

#include "core/GameSystem.h"
#include "core/records/AllCharData.h"
#include "core/records/AreaData.h"
#include "engine/Text.h"
#include "rules/Table.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ombrekin {
namespace {

/// In the order of TileContent.
constexpr std::array<std::string_view, 6> ContentWords{"Blocked", "Interact", "Exit", "Hero", "Enemy", ""};

/// "BSlot" comes before the "Slot" that it contains.
constexpr std::array<std::string_view, 7> NumberedStems{"Area", "Hero", "Enemy", "BSlot", "Slot", "Socket", "Skill"};

int SlotAt(const std::vector<Ref<CharacterData>>& side, int tile) {
    return SlotHolding(side, tile, &CharacterData::Position);
}

/// Figures are named after their side and slot, as "Enemy3" is.
CharacterData* RecordOfFigure(const UtilSystem& util, std::string_view figureName) {
    // For "Enemy3" the Hero pass is skipped, the Enemy slots are taken and NameToNum leaves 3. A
    // name with neither prefix gives null.
    for (const std::string_view side : {"Hero", "Enemy"}) {
        if (!figureName.starts_with(side))
            continue;
        const auto& slots = util.SlotsOf(side);
        const int slot = UtilSystem::NameToNum(figureName);
        // The lower bound also catches names without a readable number, for which NameToNum
        // returns 0. The pointer is borrowed from the slot, so it must not be kept once the slot
        // is refilled.
        return slot >= 1 && slot < std::ssize(slots) ? slots[slot].get() : nullptr;
    }
    return nullptr;
}

} // namespace

Coords UtilSystem::AreaNumToCoords(int AreaNum) {
    return board::CoordsOf(AreaNum);
}

int UtilSystem::CoordsToAreaNum(Coords Location) {
    return board::NumberAt(Location);
}

// Map numbers count in rows of MapTileWidth, area numbers in the board's default width, so the two
// kinds can't be exchanged.
Coords UtilSystem::MapNumToCoords(int MapNum) {
    return board::CoordsOf(MapNum, GameSystem::MapTileWidth);
}

int UtilSystem::CoordsToMapNum(Coords Location) {
    return board::NumberAt(Location, GameSystem::MapTileWidth);
}

std::vector<int> UtilSystem::GetTileVariancesInRange(int Range, bool ExactOnly) {
    // Range counts only together with ExactOnly. Without it the caller gets the whole
    // neighbourhood, however small the range.
    if (!ExactOnly)
        return {board::Neighbourhood.begin(), board::Neighbourhood.end()};
    if (Range < 0)
        return {};
    // From the greatest range on, "exact" means ring 2 and everything stored after it. The two
    // pointers form one span only because Ring returns a view into Neighbourhood, whose rings must
    // stay in order and adjoining.
    if (Range >= GameSystem::MaxMoveRange)
        return {board::Ring(2).data(), board::Neighbourhood.data() + board::Neighbourhood.size()};
    const auto ring = board::Ring(Range);
    return {ring.begin(), ring.end()};
}

// The first stem found in the name decides, and no later one is tried. "Area12" gives 12. A name
// without a stem, or with other text left beside the number, gives 0.
int UtilSystem::NameToNum(std::string_view Name) {
    for (const std::string_view stem : NumberedStems) {
        if (engine::Contains(Name, stem))
            return engine::ParseNumber(engine::ReplaceAll(Name, stem, "")).value_or(0);
    }
    return 0;
}

// The order of the tests is the order of precedence: a hero standing on an exit tile is reported
// as Exit. The bounds check must stay ahead of the indexing into Area.
TileContent UtilSystem::ContentOf(int tile) const {
    if (!board::Contains(tile))
        return TileContent::Nothing;
    const AreaTile& ground = *GameState->CurrentArea->Area[tile];
    if (ground.Blocked)
        return TileContent::Blocked;
    if (!ground.Interact->IsBlank())
        return TileContent::Interact;
    if (!ground.ExitInfo->IsBlank())
        return TileContent::Exit;
    if (SlotAt(GameState->CurrentChars->Hero, tile) != 0)
        return TileContent::Hero;
    return SlotAt(GameState->CurrentChars->Enemy, tile) != 0 ? TileContent::Enemy : TileContent::Nothing;
}

std::string_view UtilSystem::TypeOfTile(int num) const {
    if (num == 0)
        GameState->Host.Log("TypeOfTile");
    return ContentWords[static_cast<std::size_t>(ContentOf(num))];
}

// ContentOf reports Nothing off the board, which would read as free, so the bounds are tested here
// as well.
bool UtilSystem::TileBlocked(int AreaNum) const {
    return !board::Contains(AreaNum) || ContentOf(AreaNum) != TileContent::Nothing;
}

// The number alone doesn't tell the side, since hero slot 2 and enemy slot 2 both give 2. Ask
// ContentOf when the side matters.
int UtilSystem::GetNumOfCharOnTile(int num) const {
    const int heroSlot = SlotAt(GameState->CurrentChars->Hero, num);
    return heroSlot != 0 ? heroSlot : SlotAt(GameState->CurrentChars->Enemy, num);
}

Ref<CharacterData> UtilSystem::GetCharByPos(int Position) const {
    if (board::Contains(Position)) {
        for (const auto* side : {&GameState->CurrentChars->Hero, &GameState->CurrentChars->Enemy}) {
            if (const int slot = SlotAt(*side, Position))
                return (*side)[slot];
        }
    }
    // This record belongs to neither side, so whatever a caller writes to it changes no combatant.
    return Fresh<CharacterData>();
}

void UtilSystem::SetFacingDirToInteract(engine::SceneObject& CharObj, int CharPos, int InteractPos) const {
    const int columnsToTheRight = board::CoordsOf(InteractPos).x - board::CoordsOf(CharPos).x;
    if (columnsToTheRight == 0)
        return;
    // Figure and record are turned together. From column 5 to column 3 the difference is -2, so
    // the figure is mirrored and FacingRight becomes false. In the same column both keep their
    // direction.
    CharObj.Mirrored = columnsToTheRight < 0;
    GetCharByPos(CharPos)->FacingRight = columnsToTheRight > 0;
}

void UtilSystem::SetPosition(std::string_view CharName, int pos) const {
    if (CharacterData* character = RecordOfFigure(*this, CharName))
        character->Position = pos;
}

std::string UtilSystem::GetSound(std::string_view CharName, std::string_view /*Type*/) const {
    const CharacterData* character = RecordOfFigure(*this, CharName);
    return character ? character->WalkSound : "";
}

engine::SceneObject& UtilSystem::GetLinkedObjectByPos(int Position, bool CharOnly) const {
    const TileContent content = ContentOf(Position);
    if (content == TileContent::Hero)
        return GameState->HeroObj[GetNumOfCharOnTile(Position)];
    // Enemy content means that no hero was found on the tile, so the number is sure to be an enemy
    // slot.
    if (content == TileContent::Enemy)
        return GameState->EnemyObj[GetNumOfCharOnTile(Position)];
    // Characters have been returned by now. What remains is a tile without one, or position 0, and
    // the "Lost" element stands in because a reference can't be null.
    if (CharOnly || Position == 0) {
        GameState->Host.Log(Position == 0 ? "GetLinkedObjectByPos 0" : "GetLinkedObjectByPos");
        return GetUIElementByName("Lost");
    }
    // Interact objects are indexed by their own number, not by the tile's.
    if (content == TileContent::Interact)
        return GameState->InteractObj[GameState->CurrentArea->Area[Position]->Interact->Number];
    return GameState->AreaObj[Position];
}

engine::SceneObject& UtilSystem::GetLinkedObjectByName(std::string_view SearchTerm, int ItemNumber) const {
    if (SearchTerm == "Hero")
        return GameState->HeroObj[ItemNumber];
    if (SearchTerm == "Enemy")
        return GameState->EnemyObj[ItemNumber];
    if (SearchTerm == "Interact")
        return GameState->InteractObj[ItemNumber];
    // Projectiles ignore ItemNumber and share element 1. Any unknown term falls through to the
    // area tiles.
    if (SearchTerm == "Projectile")
        return GameState->ProjectileObj[1];
    return GameState->AreaObj[ItemNumber];
}

} // namespace ombrekin
