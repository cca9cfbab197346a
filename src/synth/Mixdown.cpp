#include "synth/Mixdown.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace synth {
namespace {

constexpr float HighestPeak = 0.95F;
constexpr float TuneLevel = -16;
constexpr float TuneReverb = 0.22F;
constexpr float ReverbTailSeconds = 1.5F;
/// Of rendered notes, kept while a part is added to a tune: 1 MB.
constexpr std::size_t KeptNoteSamples = std::size_t{1} << 18;

/// Lengthens the samples without doubling what they hold, which for a whole tune would be tens of megabytes.
void Extend(Samples& samples, std::size_t length) {
    if (length > samples.capacity())
        samples.reserve(length + SampleCount(1));
    samples.resize(std::max(samples.size(), length));
}

/// A small hall: four dulled echoes whose delays share no factor. Each echo feeds on the dry sound only, which is
/// read before the echoes join it, so that a long tune needs no second copy.
void Reverberate(Samples& samples, float amount) {
    Extend(samples, samples.size() + SampleCount(ReverbTailSeconds));
    struct Line {
        Samples Echoes;
        float Dulled = 0;
    };
    std::array<Line, 4> lines{{{Samples(1553)}, {Samples(1847)}, {Samples(2129)}, {Samples(2543)}}};
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float dry = samples[i];
        for (Line& line : lines) {
            float& echo = line.Echoes[i % line.Echoes.size()];
            samples[i] += echo * amount / 2;
            line.Dulled += 0.35F * (echo - line.Dulled);
            echo = dry + 0.72F * line.Dulled;
        }
    }
}

/// Brings the samples to a loudness, as far as their peaks allow.
void Normalize(Samples& samples, float level, float seconds) {
    const float gain =
        std::min(std::pow(10.0F, (level - Loudness(samples, seconds)) / 20), HighestPeak / Peak(samples));
    for (float& sample : samples)
        sample *= gain;
}

/// The notes that sound first are kept for the rounds to come, as far as a small budget allows; the rest are rendered
/// anew each time, which gives the same samples. Keeping them all would cost up to 6 MB more while a tune renders.
void AddPart(Samples& mix, const Part& part, double beats, double secondsPerBeat) {
    std::map<std::pair<float, double>, Samples> kept;
    std::size_t keptSamples = 0;
    for (int round = 0; round * part.Notes.Beats < beats; ++round) {
        for (const Note& note : part.Notes.Notes) {
            auto found = kept.find({note.Hertz, note.Length});
            Samples fresh;
            if (found == kept.end()) {
                fresh = Render(part.Instrument, note.Hertz, static_cast<float>(note.Length * secondsPerBeat));
                if (keptSamples + fresh.capacity() <= KeptNoteSamples) {
                    keptSamples += fresh.capacity();
                    found = kept.emplace(std::pair{note.Hertz, note.Length}, std::move(fresh)).first;
                }
            }
            const Samples& sound = found == kept.end() ? fresh : found->second;
            const std::size_t first = SampleCount((round * part.Notes.Beats + note.Start) * secondsPerBeat);
            Extend(mix, first + sound.size());
            for (std::size_t i = 0; i < sound.size(); ++i)
                mix[first + i] += sound[i] * part.Gain;
        }
    }
}

} // namespace

Samples Mix(const Sound& sound) {
    Samples samples = Render(sound.Layers);
    if (sound.Reverb > 0)
        Reverberate(samples, sound.Reverb);
    Normalize(samples, sound.Level, MomentSeconds);
    return samples;
}

Samples Mix(const Tune& tune) {
    double beats = 0;
    for (const Part& part : tune.Parts)
        beats = std::max(beats, part.Notes.Beats);
    const double secondsPerBeat = 60.0 / tune.BeatsPerMinute;
    const std::size_t length = SampleCount(beats * secondsPerBeat);

    Samples mix;
    // Room for the notes and the echoes that ring on past the end.
    mix.reserve(length + SampleCount(2 * ReverbTailSeconds));
    mix.resize(length);
    for (const Part& part : tune.Parts)
        AddPart(mix, part, beats, secondsPerBeat);
    Reverberate(mix, TuneReverb);

    // What rings on past the end sounds over the start.
    for (std::size_t i = length; i < mix.size(); ++i)
        mix[i % length] += mix[i];
    mix.resize(length);
    Normalize(mix, TuneLevel, PassageSeconds);
    return mix;
}

float Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

float Loudness(const Samples& samples, float seconds) {
    const std::size_t window = SampleCount(seconds);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i] - (i >= window ? samples[i - window] * samples[i - window] : 0);
        most = std::max(most, energy);
    }
    return static_cast<float>(10 * std::log10(most / static_cast<double>(window)));
}

} // namespace synth
