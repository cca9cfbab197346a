#pragma once

#include "core/Subsystem.h"

#include <vector>

namespace ombrekin {

/// Acts for the monsters, and for the heroes in auto battle.
class AISystem : public Subsystem {
public:
    /// Decides after a pause.
    void AIThink();
    /// Casts, attacks or draws nearer, by tapping the painted board as a player would.
    void AIAction();

    /// How much the character on the tile invites attack; exactly 1 leaves it to the fight score.
    float PrioritySkill(int DefPos) const;
    /// Whether the character on the tile is spared as an apprentice.
    bool PriorityApprentice(int DefPos) const;

    void StartAutoBattle();
    void StopAutoBattle();

private:
    bool TryToCast();
    void Attack(const std::vector<int>& targets);
    void Approach(const std::vector<int>& foes, const std::vector<int>& reach);
    float FightScore(int target) const;
};

} // namespace ombrekin
