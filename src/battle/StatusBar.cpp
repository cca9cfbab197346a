/*
 * Shows the statuses of the unit that PanelUnit picks, as a bar of icons beside its figure and as
 * a menu of icons with descriptions. Both are filled by ShowIcons, so the bar and the menu must
 * name their icon objects alike, such as "Buff1" and "Debuff1". The bar is placed and filled
 * whenever UpdateBuffBar runs, and the menu just before it opens.
 */
#include "core/UISystem.h"

#include "battle/BuffBehaviour.h"
#include "battle/SidePanel.h"
#include "core/Combatant.h"
#include "core/GameSystem.h"
#include "core/UtilSystem.h"
#include "rules/Statuses.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace ombrekin {
namespace {

/// The unit that things hung on a figure are placed in, in units of the canvas.
constexpr float FigureUnit = 130;
constexpr float OverHead = 0.9F;
/// Over the top row the bar would be behind the side panel.
constexpr float AtFeet = -0.4F;

/// `kind` is "Buff" or "Debuff". An empty slot leaves a gap.
void ShowIcons(const GameSystem& game, const engine::Registry& icons, std::string_view kind,
               const std::vector<std::string>& statuses) {
    // Status slots count from 1, so a list must hold StatusSlots + 1 entries, of which entry 0 is
    // not shown.
    for (int slot = 1; slot <= StatusSlots; ++slot) {
        engine::SceneObject& icon = icons.Find(fmt::format("{}{}", kind, slot));
        icon.SetSprite(game.UtilSys->GetBuffIconByName(statuses[slot]));
        icon.SetActive(!statuses[slot].empty());
    }
}

void ListStatuses(const GameSystem& game, std::string_view kind, const std::vector<std::string>& statuses) {
    ShowIcons(game, game.DialogObj, kind, statuses);
    for (int slot = 1; slot <= StatusSlots; ++slot) {
        engine::SceneObject& text = game.DialogObj.Find(fmt::format("{}{}Text", kind, slot));
        text.SetText(DescribeStatus(statuses[slot], game.SheithMulti));
        text.SetActive(!statuses[slot].empty());
    }
    // "NoBuffs" or "NoDebuffs" stands in for the list when it has nothing to show.
    game.DialogObj.Find(fmt::format("No{}s", kind)).SetActive(UtilSystem::AmountOfBuffs(statuses) == 0);
}

} // namespace

bool UtilSystem::CurCharHasBuffs(int OverridePos) const {
    // Position 0 stands for no override and selects the current character.
    return !StatusNames(OverridePos != 0 ? *GetCharByPos(OverridePos) : *GetCurChar()).empty();
}

void UISystem::UpdateBuffBar() {
    const GameSystem& game = *GameState;
    const CharacterData& unit = PanelUnit(game);
    // With nobody selected, or a unit that stands on no tile, the bar is left just as it was.
    if (game.SelectedHeroIndex == 0 || unit.Position == 0)
        return;

    engine::SceneObject& bar = game.BuffBarObj.Find("BuffBar");
    bar.SetActive(game.UtilSys->CurCharHasBuffs(unit.Position));
    if (!bar.IsActive())
        return;
    const bool inTopRow = board::CoordsOf(unit.Position).y == 0;
    // The bar hangs on the unit's own figure, and its offset is 0.9 * 130 = 117 over the head or
    // -0.4 * 130 = -52 at the feet.
    bar.SetParent(game.UtilSys->GetLinkedObjectByPos(unit.Position, true));
    bar.Position = {0, (inTopRow ? AtFeet : OverHead) * FigureUnit};
    ShowIcons(game, game.BuffBarObj, "Buff", unit.Buffs);
    ShowIcons(game, game.BuffBarObj, "Debuff", unit.Debuffs);
}

void UISystem::UpdateBuffMenu() {
    const CharacterData& unit = PanelUnit(*GameState);
    GameState->DialogObj.Find("BuffTitleText").SetText(unit.Name + "'s Status Effects");
    ListStatuses(*GameState, "Buff", unit.Buffs);
    ListStatuses(*GameState, "Debuff", unit.Debuffs);
}

void BuffBehaviour::OpenBuffMenu() {
    if (GameState->BlockMovement)
        return Refuse();
    // Filled before it is shown, so that the menu does not open with the statuses of the unit it
    // described last.
    GameState->UISys->UpdateBuffMenu();
    GameState->DialogObj.Find("BuffMenu").Show();
    Click();
}

void BuffBehaviour::CloseBuffMenu() {
    GameState->DialogObj.Find("BuffMenu").Hide();
    Click();
}

} // namespace ombrekin
