#pragma once

namespace ombrekin {

class GameSystem;

/// The base of the classes whose operations the scene's controls call.
class Behaviour {
public:
    explicit Behaviour(GameSystem& game) : GameState(&game) {}

protected:
    /// The sound of a press that did something.
    void Click() const;
    /// The sound of a press that was refused.
    void Refuse() const;

    GameSystem* GameState;
};

} // namespace ombrekin
