#pragma once

#include "engine/Assets.h"

namespace synth {

struct Note {
    /// In beats.
    double Start;
    double Length;
    float Hertz;
};

struct Line {
    std::vector<Note> Notes;
    double Beats = 0;
};

/// Reads notes such as "D5:1.5 E5:.5 F#5:1 -:1 | $chorus C4+E4:4". Throws std::invalid_argument, also at a bar line
/// that falls within a bar.
Line ReadNotes(std::string_view text, int beatsPerBar, const engine::ByName<std::string>& phrases);

} // namespace synth
