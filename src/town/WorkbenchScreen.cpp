/*
 * Draws the workbench from the state in TownSystem and changes none of that state.
 * `HighlightedNum` covers both halves of the screen: 1 to 5 are rows of the visible page, 6 to 10
 * are places on the bench. Small lookups turn such a number into an entry of `InvList` or
 * `CombineList`, with 0 for nothing, and both the drawing and the craft logic rely on them. Once a
 * scroll for heroes lies on the bench, the list entries are read from the roster instead of the
 * bags.
 */
#include "town/WorkbenchScreen.h"

#include "core/GameSystem.h"
#include "core/UtilSystem.h"
#include "core/records/GameData100.h"
#include "engine/Text.h"
#include "items/ItemView.h"
#include "town/Crafts.h"
#include "town/Scrolls.h"
#include "town/TownSystem.h"

#include <fmt/format.h>

namespace ombrekin {
namespace {

constexpr int BenchPlaces = 5;
constexpr engine::Color32 InkColor{36, 28, 46};

/// 0 for a position outside the list.
int EntryAt(const std::vector<int>& list, int position) {
    return position >= 0 && position < std::ssize(list) ? list[position] : 0;
}

// On the second page, where `InventoryPosition` is 5, row 2 is position 6 of the list. Numbers
// outside 1 to 5, such as a highlight on the bench, give 0.
int EntryInRow(const TownSystem& town, int row) {
    return row >= 1 && row <= RowsPerPage ? EntryAt(town.InvList, town.InventoryPosition + row - 1) : 0;
}

/// Which of the chosen items belongs in a place of the bench, counted from 0. They lie around its middle.
int PositionAt(const Craft& craft, int place) {
    // A craft of three items skips (5 - 3) / 2 = 1 place, so places 2, 3 and 4 hold positions 0, 1
    // and 2. With two items the division rounds down and they take places 2 and 3.
    return place - 1 - (BenchPlaces - craft.ItemsNeeded()) / 2;
}

// Tells whether `InvList` holds roster indexes. Ask this before using an entry, as the same number
// would also find an item in the bags.
bool ListsHeroes(const GameSystem& game) {
    const std::vector<int>& chosen = game.TownSys->CombineList;
    return !chosen.empty() && IsHeroScroll(*game.AccountData->Items[chosen.front()]);
}

void MarkSlot(engine::SceneObject& slot, bool filled, bool highlighted) {
    UtilSystem::Disable(slot, highlighted ? GameSystem::CraftSelectedColor : GameSystem::CraftDisabledColor);
    // What is highlighted can't be tapped again, and neither can an empty slot.
    slot.SetInteractable(filled && !highlighted);
    slot.Child(0).SetActive(filled);
}

void DrawBench(const GameSystem& game, const Craft& craft) {
    const TownSystem& town = *game.TownSys;
    for (int place = 1; place <= BenchPlaces; ++place) {
        engine::SceneObject& slot = game.SmithObj.Find(engine::Numbered("BSelect", place));
        const int position = PositionAt(craft, place);
        const int index = EntryAt(town.CombineList, position);
        // Places outside the craft's need are hidden; those still to be filled stay in sight,
        // empty.
        slot.SetActive(position >= 0 && position < craft.ItemsNeeded());
        MarkSlot(slot, index != 0, town.HighlightedNum == RowsPerPage + place);
        // An empty place passes index 0, so the bags must have an object there too. MarkSlot has
        // already hidden its icon.
        DrawItemIcon(game, slot.Child(0), *game.AccountData->Items[index]);
    }
}

void DrawRow(const GameSystem& game, int row, bool heroes) {
    engine::SceneObject& slot = game.SmithObj.Find(engine::Numbered("SSlot", row));
    engine::SceneObject& portrait = game.SmithObj.Find(engine::Numbered("SPortrait", row));
    const int entry = EntryInRow(*game.TownSys, row);
    const bool showsHero = heroes && entry != 0;
    const bool highlighted = game.TownSys->HighlightedNum == row;
    MarkSlot(slot, entry != 0, highlighted);
    slot.Child("Caption").SetColor(highlighted ? engine::White : InkColor);
    portrait.SetActive(showsHero);
    if (showsHero) {
        const CharacterData& hero = *game.AccountData->Hero[entry];
        // The slot's own icon is made invisible because the portrait stands in for it.
        slot.Child(0).SetSprite(game.UtilSys->GetItemSpriteByName("Transparent"));
        slot.SetText(hero.Name);
        game.UtilSys->ShowPortrait(portrait, hero);
    } else {
        // Empty rows come here as well, with entry 0, even while the list shows heroes.
        const ItemData& item = *game.AccountData->Items[entry];
        DrawItemIcon(game, slot.Child(0), item);
        slot.SetText(FullName(item));
    }
}

void DrawList(const GameSystem& game) {
    const TownSystem& town = *game.TownSys;
    const bool heroes = ListsHeroes(game);
    game.SmithObj.Find("Inventory").SetText(heroes ? "Select Character:" : "In Inventory:");
    game.SmithObj.Find("PrevSmithItem").SetActive(town.InventoryPosition >= RowsPerPage);
    // With exactly 5 entries the first page is also the last: 0 + 5 < 5 is false. A sixth entry
    // brings the button up.
    game.SmithObj.Find("NextSmithItem").SetActive(town.InventoryPosition + RowsPerPage < std::ssize(town.InvList));
    for (int row = 1; row <= RowsPerPage; ++row)
        DrawRow(game, row, heroes);
}

std::string DescribeHighlight(const GameSystem& game, const Craft& craft) {
    const int entry = HighlightedEntry(*game.TownSys);
    if (entry != 0 && ListsHeroes(game)) {
        const CharacterData& hero = *game.AccountData->Hero[entry];
        return fmt::format("{}, Level {} - {}", hero.Name, hero.Level, hero.ImageName);
    }
    // The bench holds items even while the list shows heroes, so a highlight there is looked up in
    // the bags.
    const int index = entry != 0 ? entry : HighlightedBenchItem(*game.TownSys, craft);
    return index != 0 ? ItemSummary(*game.AccountData->Items[index]) : "";
}

// The order of the tests follows the player's steps: fill the bench first, then choose a target if
// the craft has any.
std::string_view NextStep(const TownSystem& town, const Craft& craft) {
    if (std::ssize(town.CombineList) < craft.ItemsNeeded())
        return "Tap an item in the list, then Select.";
    if (!craft.Targets)
        return "All is ready. Tap Craft.";
    return town.InvList.empty() ? "You have nothing that goes with this." : "Tap your choice in the list, then Craft.";
}

} // namespace

int HighlightedEntry(const TownSystem& town) {
    return EntryInRow(town, town.HighlightedNum);
}

int HighlightedBenchItem(const TownSystem& town, const Craft& craft) {
    // Highlight 8 is place 3, which in a craft of three items is position 1, the second one
    // chosen. A highlighted row gives a place of 0 or less, and so a negative position and 0.
    return EntryAt(town.CombineList, PositionAt(craft, town.HighlightedNum - RowsPerPage));
}

void DrawWorkbench(const GameSystem& game, const Craft& craft) {
    const engine::Registry& screen = game.SmithObj;
    const TownSystem& town = *game.TownSys;
    screen.Find("Title").SetText(craft.Title);
    screen.Find("Combine").SetText(craft.BenchLabel);
    DrawBench(game, craft);
    DrawList(game);
    screen.Find("ItemDescValue").SetText(DescribeHighlight(game, craft));
    // The hint gives way as soon as something is highlighted and has a description.
    screen.Find("NextStep").SetText(town.HighlightedNum == 0 ? NextStep(town, craft) : "");
    // Goes away once the bench is full, since a target is only highlighted and never selected.
    screen.Find("SelectSmith").SetActive(std::ssize(town.CombineList) < craft.ItemsNeeded());
}

void ShowWorkbench(const GameSystem& game, bool shown) {
    game.SmithObj.Find("SmithCraft").SetActive(shown);
    game.SmithObj.Find("SmithInfo").SetActive(!shown);
    game.SmithObj.Find("JewelerInfo").SetActive(!shown);
}

} // namespace ombrekin
