#pragma once

// A reply of the server can take the party out of town, at a moment that the player did not choose.
namespace ombrekin {

class GameSystem;

/// The world map counts as town.
bool IsInTown(const GameSystem& game);

/// Clears the way to the board: hides the town, the world map and whatever panel or question is open on them.
void CloseTown(GameSystem& game);

} // namespace ombrekin
