#pragma once

namespace ombrekin {

class GameSystem;

/// Switches info mode off and puts its hint and its forecast away, without repainting the board.
void EndInfoMode(GameSystem& game);

} // namespace ombrekin
