#pragma once

#include <vector>

// The game's sounds and tunes are made from short recipes; docs/audio.md gives their format.
namespace synth {

inline constexpr int SampleRate = 44100;

/// One channel, full scale at 1.
using Samples = std::vector<float>;

/// A frequency that glides through evenly spread keys. Empty for none.
using Glide = std::vector<float>;

struct Wobble {
    float Hertz = 0;
    float Depth = 0;
};

/// An oscillator through a filter and an envelope. Times are in seconds.
struct Layer {
    enum class Shape { Sine, Triangle, Saw, Noise, Pluck };

    Shape Wave = Shape::Sine;
    float Start = 0;
    /// 0 for as long as the note.
    float Length = 0;
    float Gain = 1;
    Glide Pitch;
    Glide Lowpass;
    Glide Bandpass;
    float Resonance = 0.7F;
    float Attack = 0.004F;
    /// The time in which it falls to about a third; 0 to hold.
    float Decay = 0;
    float Release = 0.04F;
    Wobble Vibrato;
    Wobble Tremolo;
    int Repeats = 1;
    float RepeatEvery = 0;
};

using Voice = std::vector<Layer>;

/// Plays a voice for `seconds`, with its pitches multiplied by `transposition`.
Samples Render(const Voice& voice, float transposition = 1, float seconds = 0);

constexpr std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(seconds * SampleRate);
}

} // namespace synth
