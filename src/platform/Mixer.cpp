#include "platform/Mixer.h"

#include "platform/Sdl.h"
#include "synth/Recipes.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <future>
#include <mutex>
#include <utility>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {
namespace {

constexpr int Channels = 16;
constexpr int MusicChannel = 0;
constexpr int AnyFreeChannel = -1;
constexpr int Forever = -1;
constexpr int BufferSamples = 1024;
/// The game asks for effects at up to this volume, and the mixer can't amplify.
constexpr float LoudestEffect = 1.2F;
constexpr auto LongestHold = std::chrono::seconds(2);

struct Recording {
    /// Holds the 16-bit samples in the first half of its memory.
    synth::Samples Samples;
    float Trim = 1;
    /// Points into Samples.
    Mix_Chunk Chunk{};
};

/// Gives the system back the pages of memory that lie wholly within [first, last), which will not be read again.
void ReturnUnused(const Uint8* first, const Uint8* last) {
#ifdef __linux__
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t start = (reinterpret_cast<std::uintptr_t>(first) + page - 1) / page * page;
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(last) / page * page;
    if (end > start)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
#else
    (void)first;
    (void)last;
#endif
}

/// Turns the samples into the 16 bits that the mixer plays, in their own memory: each one takes the place of the first
/// half of a sample already read, so that a tune, some 10 MB, is never held twice while it is recorded.
void Record(Recording& recording, synth::Samples samples, float trim) {
    auto* const bytes = reinterpret_cast<Uint8*>(samples.data());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto sample = static_cast<Sint16>(samples[i] * SDL_MAX_SINT16);
        std::memcpy(bytes + i * sizeof(Sint16), &sample, sizeof(Sint16));
    }
    ReturnUnused(bytes + samples.size() * sizeof(Sint16), bytes + samples.capacity() * sizeof(float));
    recording.Samples = std::move(samples);
    recording.Trim = trim;
    recording.Chunk = {.abuf = bytes,
                       .alen = static_cast<Uint32>(recording.Samples.size() * sizeof(Sint16)),
                       .volume = MIX_MAX_VOLUME};
}

/// Gives the system back what rendering has freed, which a worker thread's heap would otherwise keep.
void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

engine::ByName<Recording> RecordSounds(const engine::ByName<synth::Sound>& sounds) {
    engine::ByName<Recording> all;
    for (const auto& [name, sound] : sounds)
        Record(all[name], synth::Mix(sound), 1 / LoudestEffect);
    ReturnFreedMemory();
    return all;
}

int MixerVolume(float volume) {
    return static_cast<int>(std::ceil(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

} // namespace

/// An open audio device and what it can play. The effects are rendered at once; a tune, which is long, only when it
/// is asked for, and only the one that plays is kept.
class Mixer::Device {
public:
    Device(synth::Recipes recipes, Clock now)
        : now_(std::move(now)), tunes_(std::move(recipes.Tunes)),
          rendering_(std::async(std::launch::async, RecordSounds, std::move(recipes.Sounds))) {
        Mix_AllocateChannels(Channels);
        Mix_ReserveChannels(MusicChannel + 1);
    }
    ~Device() {
        {
            const std::scoped_lock lock(music_);
            wanted_.clear();
        }
        tuneRendering_.clear();
        Mix_CloseAudio();
    }

    void PlayMusic(std::string_view name) {
        const auto tune = tunes_.find(name);
        if (tune == tunes_.end())
            return;
        const std::scoped_lock lock(music_);
        if (playing_ && playingName_ == name) {
            Start();
            return;
        }
        if (wanted_ == name)
            return; // It is on its way.
        wanted_ = name;
        Mix_HaltChannel(MusicChannel);
        playing_.reset();
        playingName_.clear();
        waiting_ = &*tune;
        askedAt_ = now_();
        if (!held_)
            RenderWaiting();
    }

    void HoldTunes(bool held) {
        const std::scoped_lock lock(music_);
        // A screen that never settles does not keep its tune from playing.
        held_ = held && !(waiting_ && now_() - askedAt_ >= LongestHold);
        if (!held_ && waiting_)
            RenderWaiting();
    }

    void SetMusicVolume(float volume) {
        const std::scoped_lock lock(music_);
        musicVolume_ = volume;
        ApplyMusicVolume();
    }

    void PlaySound(std::string_view name, float volume) {
        const auto sound = Ready().find(name);
        if (sound == sounds_.end())
            return;
        Mix_VolumeChunk(&sound->second.Chunk, MixerVolume(volume * sound->second.Trim));
        Mix_PlayChannel(AnyFreeChannel, &sound->second.Chunk, 0);
    }

private:
    using TuneRecipe = std::pair<const std::string, synth::Tune>;

    /// With the music locked.
    void RenderWaiting() {
        std::erase_if(tuneRendering_, [](const std::future<void>& done) {
            return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        const TuneRecipe& tune = *std::exchange(waiting_, nullptr);
        tuneRendering_.push_back(std::async(std::launch::async, [this, &name = tune.first, &recipe = tune.second] {
            auto recording = std::make_unique<Recording>();
            Record(*recording, synth::Mix(recipe), recipe.Trim);
            ReturnFreedMemory();
            const std::scoped_lock lock(music_);
            if (wanted_ != name)
                return;
            Mix_HaltChannel(MusicChannel);
            playing_ = std::move(recording);
            playingName_ = name;
            Start();
        }));
    }

    engine::ByName<Recording>& Ready() {
        if (rendering_.valid())
            sounds_ = rendering_.get();
        return sounds_;
    }

    /// With the music locked.
    void ApplyMusicVolume() { Mix_Volume(MusicChannel, MixerVolume(musicVolume_ * (playing_ ? playing_->Trim : 1))); }
    void Start() {
        Mix_HaltChannel(MusicChannel);
        ApplyMusicVolume();
        Mix_PlayChannel(MusicChannel, &playing_->Chunk, Forever);
    }

    const Clock now_;
    const engine::ByName<synth::Tune> tunes_;
    std::future<engine::ByName<Recording>> rendering_;
    engine::ByName<Recording> sounds_;

    std::mutex music_;
    std::string wanted_;
    std::string playingName_;
    std::unique_ptr<Recording> playing_;
    float musicVolume_ = 0;
    bool held_ = false;
    /// The tune that is wanted, while it waits to be rendered.
    const TuneRecipe* waiting_ = nullptr;
    std::chrono::steady_clock::time_point askedAt_;
    std::vector<std::future<void>> tuneRendering_;
};

Mixer::Mixer(const std::filesystem::path& folder, Clock now) {
    synth::Recipes recipes = synth::Recipes::Load(folder);
    if (Mix_OpenAudioDevice(synth::SampleRate, AUDIO_S16SYS, 1, BufferSamples, nullptr, 0) == 0)
        device_ = std::make_unique<Device>(std::move(recipes), std::move(now));
}

Mixer::~Mixer() {
    device_.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::PlayMusic(std::string_view name) {
    if (device_)
        device_->PlayMusic(name);
}

void Mixer::SetMusicVolume(float volume) {
    if (device_)
        device_->SetMusicVolume(volume);
}

void Mixer::PlaySound(std::string_view name, float volume) {
    if (device_)
        device_->PlaySound(name, volume);
}

void Mixer::HoldTunes(bool held) {
    if (device_)
        device_->HoldTunes(held);
}

} // namespace platform
