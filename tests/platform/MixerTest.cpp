#include "platform/Mixer.h"

#include "support/Eventually.h"
#include "support/Player.h"
#include "synth/Recipes.h"

#include <SDL_mixer.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <gmock/gmock.h>

namespace platform {
namespace {

constexpr int MusicChannel = 0;

/// Whether the music channel comes to play, once its tune has been rendered on another thread.
bool MusicStarts() {
    return ombrekin::test::Eventually([] { return Mix_Playing(MusicChannel) != 0; });
}

TEST(Mixer, RendersEachTuneWhenItIsAskedForAndPlaysIt) {
    // A device that plays into nothing, so that the test needs no sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::chrono::steady_clock::time_point now;
    Mixer mixer(ombrekin::test::GameAssets().Folder / "audio", [&now] { return now; });
    ASSERT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << SDL_GetError();
    EXPECT_EQ(Mix_Playing(MusicChannel), 0);

    mixer.SetMusicVolume(0.05F);
    mixer.PlayMusic("Main");
    EXPECT_TRUE(MusicStarts());
    EXPECT_EQ(Mix_Volume(MusicChannel, -1), 26); // 0.05 by the tune's trim of 4.

    // Another tune silences the first while it is made ready, and an unknown one changes nothing.
    mixer.SetMusicVolume(0.5F);
    mixer.PlayMusic("Boss");
    mixer.PlayMusic("Boss");
    EXPECT_TRUE(MusicStarts());
    EXPECT_EQ(Mix_Volume(MusicChannel, -1), 26);
    // What plays is the tune's mix in 16 bits, as its WAV file holds it.
    const synth::Samples mix =
        synth::Mix(synth::Recipes::Load(ombrekin::test::GameAssets().Folder / "audio").Tunes.at("Boss"));
    const Mix_Chunk* const chunk = Mix_GetChunk(MusicChannel);
    ASSERT_NE(chunk, nullptr);
    ASSERT_EQ(chunk->alen, mix.size() * sizeof(Sint16));
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        Sint16 played = 0;
        std::memcpy(&played, chunk->abuf + i * sizeof(Sint16), sizeof(Sint16));
        wrong += played != static_cast<Sint16>(mix[i] * SDL_MAX_SINT16) ? 1 : 0;
    }
    EXPECT_EQ(wrong, 0U);
    mixer.PlayMusic("No Such Tune");
    EXPECT_NE(Mix_Playing(MusicChannel), 0);

    mixer.PlaySound("Thud", 1.2F);
    EXPECT_GE(Mix_Playing(-1), 2);

    // A held tune waits until it is let go, or until it has waited two seconds.
    using std::chrono::milliseconds;
    struct Case {
        const char* Tune;
        milliseconds Waited;
        bool Held;
    };
    for (const auto& [tune, waited, held] :
         {Case{"Town", milliseconds(1999), false}, Case{"Main", milliseconds(2000), true}}) {
        mixer.HoldTunes(true);
        mixer.PlayMusic(tune);
        now += waited - milliseconds(1);
        mixer.HoldTunes(true);
        EXPECT_EQ(Mix_Playing(MusicChannel), 0) << tune;
        now += milliseconds(1);
        mixer.HoldTunes(held);
        EXPECT_TRUE(MusicStarts()) << tune;
    }
}

} // namespace
} // namespace platform
