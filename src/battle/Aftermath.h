#pragma once

#include <span>
#include <string>

namespace ombrekin {

class GameSystem;
struct CharacterData;

/// One of the two in an exchange of blows, as it came out of it.
struct Duelist {
    CharacterData& Record;
    /// The statuses that it went in with. One gained in the aftermath counts from the next fight.
    std::span<const std::string> Statuses;
    int DamageDealt;
    bool Survived;
};

/// What gems, passive skills and statuses do once the strike and the answer are settled.
void ApplyAftermath(GameSystem& game, const Duelist& attacker, const Duelist& defender);

} // namespace ombrekin
