#pragma once

#include "engine/Services.h"

#include <filesystem>
#include <memory>

namespace platform {

/// Plays the sounds and tunes of a folder of recipes. With no audio device it is silent.
class Mixer final : public engine::Audio {
public:
    /// The recipes are rendered in the background; a sound asked for before that is done waits for it.
    explicit Mixer(const std::filesystem::path& folder);
    ~Mixer() override;

    void PlayMusic(std::string_view name) override;
    void SetMusicVolume(float volume) override;
    void PlaySound(std::string_view name, float volume) override;

private:
    class Device;

    std::unique_ptr<Device> device_;
};

} // namespace platform
