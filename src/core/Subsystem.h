#pragma once

namespace ombrekin {

class GameSystem;

/// What the controller's twelve subsystem objects share: the way back to it.
class Subsystem {
public:
    void GetGameState(GameSystem& Main) { GameState = &Main; }

    GameSystem* GameState = nullptr;
};

} // namespace ombrekin
