/*
 * Renders a voice by adding its layers into one run of samples, which grows as they need. In a
 * layer, the oscillator's sample passes the bandpass, then the lowpass, where it has them, and is
 * scaled by gain and envelope. Pitch, filter frequencies and gain are renewed every ControlStep
 * samples, the envelope at each one. The noise starts from a fixed seed, so the same arguments
 * give the same samples, on which AddPart relies when it renders a note anew.
 */
#include "synth/Voice.h"

#include "engine/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

constexpr float Tau = 2 * std::numbers::pi_v<float>;
constexpr float SecondsPerSample = 1.0F / SampleRate;
/// Glides and wobbles are slow, so they are worked out once for this many samples.
constexpr std::size_t ControlStep = 32;

// Spreads the glide's values evenly over the layer and moves between them by equal ratios, as the
// ear hears pitch: 100 to 400 stands at 200 halfway. The glide must not be empty; a single value
// simply holds, being its own neighbour.
float At(const Glide& glide, float share) {
    const float place = std::min(share, 0.9999F) * static_cast<float>(glide.size() - 1);
    const auto key = static_cast<std::size_t>(place);
    const float next = glide[std::min(key + 1, glide.size() - 1)];
    return glide[key] * std::pow(next / glide[key], place - static_cast<float>(key));
}

float Swing(Wobble wobble, float second) {
    return wobble.Depth * std::sin(Tau * wobble.Hertz * second);
}

class Oscillator {
public:
    Oscillator(Layer::Shape shape, engine::Random& noise) : shape_(shape), noise_(noise) {}

    float Next(float hertz) {
        const float step = hertz * SecondsPerSample;
        // The phase, in cycles, is carried on from sample to sample, so a change of pitch bends
        // the wave without a jump.
        phase_ += step;
        phase_ -= std::floor(phase_);
        switch (shape_) {
        case Layer::Shape::Sine: return std::sin(Tau * phase_);
        case Layer::Shape::Triangle: return 4 * std::abs(phase_ - 0.5F) - 1;
        case Layer::Shape::Saw: return 2 * phase_ - 1 - EdgeSmoothing(step);
        // Noise ignores the phase, so pitch does not change it; filters do.
        case Layer::Shape::Noise: return noise_.Real(-1, 1);
        case Layer::Shape::Pluck: return Pluck();
        }
        return 0;
    }

private:
    /// Rounds off the saw's drop, which would otherwise alias.
    float EdgeSmoothing(float step) const {
        // Within one step of the drop, the curve pulls both sides to 0: at phase 0 the saw's -1
        // gets 1 added, and just before phase 1 its 1 loses 1.
        if (phase_ < step)
            return -std::pow(1 - phase_ / step, 2.0F);
        return phase_ > 1 - step ? std::pow(1 - (1 - phase_) / step, 2.0F) : 0;
    }

    /// A string: six overtones, the higher of which die sooner.
    float Pluck() {
        // Brightness falls to about a third in 0.2 seconds. The third overtone's share thus sinks
        // from 0.9 * 0.9 / 3 = 0.27 towards 0.2 * 0.2 / 3 = 0.013, while the first keeps its full
        // weight.
        constexpr float dullingPerSample = 1 - 5 * SecondsPerSample;
        brightness_ *= dullingPerSample;
        float sum = 0;
        float weight = 1;
        for (const float overtone : {1.0F, 2.0F, 3.0F, 4.0F, 5.0F, 6.0F}) {
            sum += weight / overtone * std::sin(Tau * phase_ * overtone);
            weight *= 0.2F + 0.7F * brightness_;
        }
        return sum;
    }

    Layer::Shape shape_;
    engine::Random& noise_;
    float phase_ = 0;
    float brightness_ = 1;
};

/// A two-pole state-variable filter, which stays stable while its frequency moves.
class Filter {
public:
    struct Output {
        float Low;
        float Band;
    };

    // Expects a frequency below half the sample rate, where the tangent is still finite and
    // positive, and a resonance above 0. The filter's state is left alone, so it can be retuned in
    // mid-sound.
    void Tune(float hertz, float resonance) {
        gain_ = std::tan(Tau / 2 * hertz * SecondsPerSample);
        damping_ = 1 / resonance;
    }

    Output Pass(float sample) {
        // Solves for this sample's band with its own feedback included. Both outputs need the old
        // states, so those are renewed last.
        const float band = (bandState_ + gain_ * (sample - lowState_)) / (1 + gain_ * (gain_ + damping_));
        const float low = lowState_ + gain_ * band;
        bandState_ = 2 * band - bandState_;
        lowState_ = 2 * low - lowState_;
        return {low, band};
    }

private:
    float gain_ = 0;
    float damping_ = 1;
    float bandState_ = 0;
    float lowState_ = 0;
};

// The decay counts from the layer's start, not from the end of the attack. The release begins at
// `length` and is squared: halfway through it, a quarter of the level is left.
float Envelope(const Layer& layer, float second, float length) {
    const float rising = std::min(1.0F, second / layer.Attack);
    const float fading = layer.Decay > 0 ? std::exp(-second / layer.Decay) : 1;
    const float released = std::clamp(1 - (second - length) / layer.Release, 0.0F, 1.0F);
    return rising * fading * released * released;
}

void AddLayer(Samples& mix, const Layer& layer, float start, float length, float transposition, engine::Random& noise) {
    const std::size_t first = SampleCount(start);
    // The release rings on past the length, and glides stretch over both.
    const std::size_t count = SampleCount(length + layer.Release);
    mix.resize(std::max(mix.size(), first + count));

    Oscillator oscillator(layer.Wave, noise);
    Filter lowpass;
    Filter bandpass;
    float hertz = 0;
    float gain = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float second = static_cast<float>(i) * SecondsPerSample;
        if (i % ControlStep == 0) {
            const float share = static_cast<float>(i) / static_cast<float>(count);
            // Without a pitch the transposition alone is the frequency. For a note of 440 Hz, a
            // pitch of "2 1" glides from 880 down to 440.
            hertz =
                transposition * (layer.Pitch.empty() ? 1 : At(layer.Pitch, share)) * (1 + Swing(layer.Vibrato, second));
            gain = layer.Gain * (1 + Swing(layer.Tremolo, second));
            // This resonance gives the flattest lowpass, with no peak at its edge.
            if (!layer.Lowpass.empty())
                lowpass.Tune(At(layer.Lowpass, share), std::numbers::sqrt2_v<float> / 2);
            if (!layer.Bandpass.empty())
                bandpass.Tune(At(layer.Bandpass, share), layer.Resonance);
        }
        float sample = oscillator.Next(hertz);
        if (!layer.Bandpass.empty())
            sample = bandpass.Pass(sample).Band;
        if (!layer.Lowpass.empty())
            sample = lowpass.Pass(sample).Low;
        mix[first + i] += sample * gain * Envelope(layer, second, length);
    }
}

} // namespace

Samples Render(const Voice& voice, float transposition, float seconds) {
    Samples mix;
    // Shared by all layers and repeats, so that each draws fresh noise instead of doubling the
    // last.
    engine::SeededRandom noise(1);
    // A layer that starts at 0.1 and repeats 3 times every 0.2 seconds sounds at 0.1, 0.3 and 0.5.
    // Repeats may overlap, as they are added.
    for (const Layer& layer : voice)
        for (int round = 0; round < layer.Repeats; ++round)
            AddLayer(mix, layer, layer.Start + static_cast<float>(round) * layer.RepeatEvery,
                     layer.Length > 0 ? layer.Length : seconds, transposition, noise);
    return mix;
}

} // namespace synth
