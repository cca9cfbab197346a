#include "platform/Mixer.h"

#include "platform/Sdl.h"
#include "synth/Recipes.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <future>

namespace platform {
namespace {

constexpr int Channels = 16;
constexpr int MusicChannel = 0;
constexpr int AnyFreeChannel = -1;
constexpr int Forever = -1;
constexpr int BufferSamples = 1024;
/// The game asks for effects at up to this volume, and the mixer can't amplify.
constexpr float LoudestEffect = 1.2F;

struct Recording {
    std::vector<Sint16> Samples;
    float Trim = 1;
    /// Points into Samples.
    Mix_Chunk Chunk{};
};

struct Recordings {
    engine::ByName<Recording> Sounds;
    engine::ByName<Recording> Tunes;
};

void Record(Recording& recording, const synth::Samples& samples, float trim) {
    recording.Samples.reserve(samples.size());
    for (const float sample : samples)
        recording.Samples.push_back(static_cast<Sint16>(sample * SDL_MAX_SINT16));
    recording.Trim = trim;
    recording.Chunk = {.abuf = reinterpret_cast<Uint8*>(recording.Samples.data()),
                       .alen = static_cast<Uint32>(samples.size() * sizeof(Sint16)),
                       .volume = MIX_MAX_VOLUME};
}

Recordings RecordAll(const synth::Recipes& recipes) {
    Recordings all;
    for (const auto& [name, sound] : recipes.Sounds)
        Record(all.Sounds[name], synth::Mix(sound), 1 / LoudestEffect);
    for (const auto& [name, tune] : recipes.Tunes)
        Record(all.Tunes[name], synth::Mix(tune), tune.Trim);
    return all;
}

int MixerVolume(float volume) {
    return static_cast<int>(std::ceil(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

} // namespace

/// An open audio device and what it can play.
class Mixer::Device {
public:
    explicit Device(synth::Recipes recipes)
        : rendering_(std::async(std::launch::async, RecordAll, std::move(recipes))) {
        Mix_AllocateChannels(Channels);
        Mix_ReserveChannels(MusicChannel + 1);
    }
    ~Device() { Mix_CloseAudio(); }

    void PlayMusic(std::string_view name) {
        const auto tune = Ready().Tunes.find(name);
        if (tune == recordings_.Tunes.end())
            return;
        Mix_HaltChannel(MusicChannel);
        musicTrim_ = tune->second.Trim;
        SetMusicVolume(musicVolume_);
        Mix_PlayChannel(MusicChannel, &tune->second.Chunk, Forever);
    }

    void SetMusicVolume(float volume) {
        musicVolume_ = volume;
        Mix_Volume(MusicChannel, MixerVolume(volume * musicTrim_));
    }

    void PlaySound(std::string_view name, float volume) {
        const auto sound = Ready().Sounds.find(name);
        if (sound == recordings_.Sounds.end())
            return;
        Mix_VolumeChunk(&sound->second.Chunk, MixerVolume(volume * sound->second.Trim));
        Mix_PlayChannel(AnyFreeChannel, &sound->second.Chunk, 0);
    }

private:
    Recordings& Ready() {
        if (rendering_.valid())
            recordings_ = rendering_.get();
        return recordings_;
    }

    std::future<Recordings> rendering_;
    Recordings recordings_;
    float musicVolume_ = 0;
    float musicTrim_ = 1;
};

Mixer::Mixer(const std::filesystem::path& folder) {
    synth::Recipes recipes = synth::Recipes::Load(folder);
    if (Mix_OpenAudioDevice(synth::SampleRate, AUDIO_S16SYS, 1, BufferSamples, nullptr, 0) == 0)
        device_ = std::make_unique<Device>(std::move(recipes));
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

} // namespace platform
