/*
 * Checks the note notation, then mixes the game's own effects and three of its tunes and measures
 * the result. GameRecipes loads the audio folder on first use and shares it between the tests.
 * Levels are compared in decibels, so a volume factor goes through Decibels and is added to the
 * measured loudness.
 */
#include "synth/Recipes.h"

#include "support/Player.h"

#include <gmock/gmock.h>

namespace synth {
namespace {

const Recipes& GameRecipes() {
    static const Recipes recipes = Recipes::Load(ombrekin::test::GameAssets().Folder / "audio");
    return recipes;
}

// Half the gain is about -6 dB and 0.05 about -26 dB. A gain of 0 gives minus infinity.
float Decibels(float gain) {
    return 20 * std::log10(gain);
}

/// The level of the first or the last half second, which meet where the tune starts again.
float HalfSecondLevel(const Samples& samples, bool last) {
    // The samples must last at least half a second, or the range would reach outside them.
    const auto count = static_cast<std::ptrdiff_t>(SampleCount(0.5F));
    const auto first = last ? samples.end() - count : samples.begin();
    return Loudness(Samples(first, first + count), 0.5F);
}

TEST(Notation, ReadsLengthsChordsRestsAndPhrases) {
    // A length holds until the next one is given, even out of a phrase: the rest sets half a beat,
    // which G#4, A3 and the closing chord all keep. So the notes start at 0, 2, 2.5 and 3, and the
    // line ends at 3.5 beats.
    const Line line = ReadNotes("A4:1.5 $down | A5+Bb3", 3, {{"down", "-:.5 G#4 A3"}});
    EXPECT_EQ(line.Beats, 3.5);
    ASSERT_EQ(line.Notes.size(), 5);
    const Note expected[] = {{0, 1.5, 440}, {2, .5, 415.3F}, {2.5, .5, 220}, {3, .5, 880}, {3, .5, 233.08F}};
    for (std::size_t i = 0; i < line.Notes.size(); ++i) {
        EXPECT_EQ(line.Notes[i].Start, expected[i].Start);
        EXPECT_EQ(line.Notes[i].Length, expected[i].Length);
        EXPECT_NEAR(line.Notes[i].Hertz, expected[i].Hertz, 0.01);
    }
    // In order: a bar of two beats instead of three, an unknown note, a missing octave, a length
    // of zero, an undefined phrase and an empty line.
    for (const char* wrong : {"A4:2 |", "H4", "A", "A4:0", "$none", ""})
        EXPECT_THROW(ReadNotes(wrong, 3, {}), std::invalid_argument) << wrong;
}

TEST(GameAudio, EveryEffectIsHeardUnclippedAndEndsInSilence) {
    ASSERT_FALSE(GameRecipes().Sounds.empty());
    for (const auto& [name, sound] : GameRecipes().Sounds) {
        const Samples samples = Mix(sound);
        EXPECT_GT(Loudness(samples, MomentSeconds), -24) << name;
        EXPECT_LT(Peak(samples), 1) << name;
        EXPECT_NEAR(samples.back(), 0, 0.002) << name;
    }
}

TEST(GameAudio, AtTheDefaultVolumesTheTunesLoopEquallyLoudUnderTheEffects) {
    const float blow = Loudness(Mix(GameRecipes().Sounds.at("Thud")), MomentSeconds) + Decibels(0.5F);
    // Boss plays at ten times the volume of the others, which is 20 dB, so its mix and trim
    // together must be that much quieter to be heard at the same level.
    for (const auto& [name, volume] : {std::pair{"Main", 0.05F}, {"Town", 0.05F}, {"Boss", 0.5F}}) {
        const Tune& tune = GameRecipes().Tunes.at(name);
        const Samples samples = Mix(tune);
        const float heard = Loudness(samples, PassageSeconds) + Decibels(volume * tune.Trim);
        EXPECT_NEAR(heard, -31, 1.5) << name;
        EXPECT_LT(heard, blow - 8) << name;
        EXPECT_LT(Peak(samples), 1) << name;
        // The last sample runs straight into the first when the tune loops, so a jump between them
        // would click.
        EXPECT_NEAR(samples.front(), samples.back(), 0.05) << name;
        EXPECT_NEAR(HalfSecondLevel(samples, true), HalfSecondLevel(samples, false), 2) << name;
        EXPECT_NEAR(static_cast<double>(samples.size()) / SampleRate, 60, 10) << name;
    }
}

} // namespace
} // namespace synth
