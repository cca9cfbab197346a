#pragma once

#include "synth/Notation.h"
#include "synth/Voice.h"

namespace synth {

struct Sound {
    Voice Layers;
    /// The level of its loudest moment, in decibels below full scale.
    float Level = 0;
    float Reverb = 0;
};

struct Part {
    Voice Instrument;
    float Gain = 1;
    /// Repeats until the tune's longest part ends.
    Line Notes;
};

struct Tune {
    float BeatsPerMinute = 120;
    std::vector<Part> Parts;
    /// Makes up for the volume at which the game plays this tune.
    float Trim = 1;
};

Samples Mix(const Sound& sound);
/// One seamless loop. All tunes come out equally loud.
Samples Mix(const Tune& tune);

float Peak(const Samples& samples);
/// The average level of the loudest stretch of that length, in decibels from full scale.
float Loudness(const Samples& samples, float seconds);

/// The stretches over which the loudness of an effect and of a tune are taken.
inline constexpr float MomentSeconds = 0.1F;
inline constexpr float PassageSeconds = 8;

} // namespace synth
