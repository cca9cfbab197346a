#pragma once

#include "engine/Services.h"

namespace engine {

/// Loops one tune at a time.
class MusicPlayer {
public:
    explicit MusicPlayer(Audio& audio) : audio_(audio) {}

    /// The tune that plays; empty before the first.
    const std::string& Track() const { return track_; }
    void Play(std::string_view track) {
        track_ = track;
        audio_.PlayMusic(track);
    }

    float Volume() const { return volume_; }
    void SetVolume(float volume) {
        volume_ = volume;
        audio_.SetMusicVolume(volume);
    }

private:
    Audio& audio_;
    std::string track_;
    float volume_ = 1;
};

/// Plays effects, any number at a time.
class SoundPlayer {
public:
    explicit SoundPlayer(Audio& audio) : audio_(audio) {}

    void PlayOneShot(std::string_view name) const { audio_.PlaySound(name, Volume); }

    float Volume = 1;

private:
    Audio& audio_;
};

} // namespace engine
