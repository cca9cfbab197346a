#pragma once

#include "support/Adventurer.h"

#include <string>

namespace ombrekin::test {

/// A player who does whatever the opening and the tutorial ask.
class Newcomer : public Adventurer {
public:
    using Adventurer::Adventurer;

    /// What waits for the player: "story-N", "tip-N", "name-N" for a roster slot, "step-N" or "reward".
    /// Empty while a step plays out, and once the tutorial is over.
    std::string Prompt();
    /// Waits for a prompt and answers it.
    void Answer();
    /// Answers every prompt before that one.
    void PlayUpTo(std::string_view prompt);
    /// Leaves the party in the first area of the tutorial's zone, free to go.
    void PlayTutorial();

    /// Fills in the open naming dialog.
    void NameHero(std::string_view name);
};

} // namespace ombrekin::test
