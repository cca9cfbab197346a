#pragma once

namespace ombrekin {

class GameSystem;
class TownSystem;
struct Craft;

inline constexpr int RowsPerPage = 5;

/// The entry of the list that is highlighted; 0 when none is.
int HighlightedEntry(const TownSystem& town);
/// The inventory index of the highlighted item on the bench; 0 when none is.
int HighlightedBenchItem(const TownSystem& town, const Craft& craft);

void DrawWorkbench(const GameSystem& game, const Craft& craft);
/// Shows the workbench in place of the buildings' information pages, or those in place of it.
void ShowWorkbench(const GameSystem& game, bool shown);

} // namespace ombrekin
