// Renders every sound and tune of the game to a WAV file, as the mixer holds it, and prints their levels.

#include "synth/Recipes.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <fmt/format.h>
#include <fstream>

namespace {

// Writes the lowest byte first, as WAV files want on whatever machine this runs: a 32-bit 36
// becomes 24 00 00 00 in hex. Number may have at most four bytes, because the value passes through
// 32 bits.
template <typename Number>
void Put(std::ofstream& file, Number number) {
    for (std::size_t byte = 0; byte < sizeof(Number); ++byte)
        file.put(static_cast<char>((static_cast<std::uint32_t>(number) >> (8 * byte)) & 0xFF));
}

/// Mono, 16 bits, as the game hands it to the mixer.
void WriteWav(const std::filesystem::path& path, const synth::Samples& samples) {
    std::ofstream file(path, std::ios::binary);
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    file.write("RIFF", 4);
    // The RIFF size leaves out the first eight bytes of the file, so it is the other 36 header
    // bytes plus the data. For 1000 samples that is 2036, in a file of 2044 bytes.
    Put(file, std::uint32_t{36} + bytes);
    file.write("WAVEfmt ", 8);
    // Length of the format fields that follow, up to the "data" tag; 1 and 1 then mean plain PCM
    // and one channel.
    Put(file, std::uint32_t{16});
    Put(file, std::uint16_t{1});
    Put(file, std::uint16_t{1});
    Put(file, std::uint32_t{synth::SampleRate});
    // Bytes per second, which has to agree with the two bytes per sample given next.
    Put(file, std::uint32_t{synth::SampleRate * 2});
    Put(file, std::uint16_t{2});
    Put(file, std::uint16_t{16});
    file.write("data", 4);
    Put(file, bytes);
    // Samples must lie within -1 to 1 to fit 16 bits. The cast drops the fraction, so 0.5 becomes
    // 16383.
    for (const float sample : samples)
        Put(file, static_cast<std::uint16_t>(static_cast<std::int16_t>(sample * INT16_MAX)));
    // A file that didn't open leaves the stream failed through all the writes, so one test at the
    // end is enough.
    if (!file)
        throw std::runtime_error("Cannot write " + path.string());
}

// Takes a power, hence the factor 10; amplitudes such as the peak and the trim use 20 instead.
// Silence gives minus infinity.
float Decibels(double power) {
    return static_cast<float>(10 * std::log10(power));
}

// The root is never taken, since 10 times the log of the mean square is the same as 20 times the
// log of its root. A steady 0.5 has a mean square of 0.25, about -6 dB. Needs at least one sample.
float WholeRms(const synth::Samples& samples) {
    double energy = 0;
    for (const float sample : samples)
        energy += sample * sample;
    return Decibels(energy / static_cast<double>(samples.size()));
}

// The longer loudness window shrinks to the length of the samples, so a sound of 3 s is measured
// over its whole 3 s. The trim is only printed here, not applied; 1 shows as +0.0 dB.
void Report(std::string_view kind, std::string_view name, const synth::Samples& samples, float trim) {
    fmt::print("{:<6} {:<22} {:6.2f} s  peak {:6.1f} dB  loudest 0.1 s {:6.1f} dB  loudest 8 s {:6.1f} dB  "
               "RMS {:6.1f} dB  trim {:5.2f} ({:+.1f} dB)\n",
               kind, name, static_cast<double>(samples.size()) / synth::SampleRate,
               20 * std::log10(synth::Peak(samples)), synth::Loudness(samples, synth::MomentSeconds),
               synth::Loudness(samples,
                               std::min(synth::PassageSeconds, static_cast<float>(samples.size()) / synth::SampleRate)),
               WholeRms(samples), trim, 20 * std::log10(trim));
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder;
    std::filesystem::path assetFolder = OMBREKIN_ASSETS;

    CLI::App app(
        "Renders the game's sounds and tunes to WAV files and prints their levels in decibels from full scale.");
    app.add_option("DIR", folder, "Where to write the files")->required();
    app.add_option("--assets", assetFolder, "The assets to render")->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);

    try {
        const synth::Recipes recipes = synth::Recipes::Load(assetFolder / "audio");
        std::filesystem::create_directories(folder);
        // Each tune is mixed once, so the printed levels belong to the same samples that went into
        // the file.
        for (const auto& [name, tune] : recipes.Tunes) {
            const synth::Samples samples = synth::Mix(tune);
            WriteWav(folder / fmt::format("tune-{}.wav", name), samples);
            Report("tune", name, samples, tune.Trim);
        }
        // Sounds are reported with a trim of 1.
        for (const auto& [name, sound] : recipes.Sounds) {
            const synth::Samples samples = synth::Mix(sound);
            WriteWav(folder / fmt::format("sound-{}.wav", name), samples);
            Report("sound", name, samples, 1);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
