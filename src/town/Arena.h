#pragma once

namespace ombrekin {

class GameSystem;

/// The rating to ask the server for: 70 % of the party's own, and 4 % more for each win in a row.
int OpponentRating(int partyRating, int streak);

/// The party is in town, with all four of its slots filled.
bool CanBeginMatch(const GameSystem& game);

/// The fight button is disabled for as long as the search lasts, so that there is only ever one.
void ShowOpponentSearch(const GameSystem& game, bool searching);

} // namespace ombrekin
