#pragma once

#include <functional>
#include <utility>

namespace ombrekin {

/// One character's go in a battle: from being chosen to act, through its one action, until the next is chosen.
///
/// Delayed battle work belongs to the activation in which it was asked for, and is dropped once that is over. That is
/// what keeps a fight from running on in town, and what ends every activation exactly once. An action that may
/// take the party out of the area therefore asks for its delayed work first.
class Activation {
public:
    using Step = std::function<void()>;

    /// Ends the current one, if any, and starts the next.
    void Begin() { Enter(Phase::Choosing); }
    /// The character has committed to a walk, an attack, a skill or a chest, which will end the activation itself.
    void BeginAction() {
        if (phase_ == Phase::Choosing)
            phase_ = Phase::Acting;
    }
    /// Ends it without a successor, as when the party leaves the area.
    void End() { Enter(Phase::None); }

    /// False in town, and between areas.
    bool IsRunning() const { return phase_ != Phase::None; }
    /// Running, and the character has not acted yet.
    bool IsChoosing() const { return phase_ == Phase::Choosing; }

    /// `step`, made to do nothing once this activation is over.
    Step WhileRunning(Step step) const {
        return [this, number = number_, step = std::move(step)] {
            if (number == number_ && IsRunning())
                step();
        };
    }

    /// `step`, made to do nothing once this activation is over or its action has begun.
    Step WhileChoosing(Step step) const {
        return WhileRunning([this, step = std::move(step)] {
            if (IsChoosing())
                step();
        });
    }

private:
    enum class Phase { None, Choosing, Acting };

    void Enter(Phase phase) {
        phase_ = phase;
        ++number_;
    }

    Phase phase_ = Phase::None;
    unsigned number_ = 0;
};

} // namespace ombrekin
