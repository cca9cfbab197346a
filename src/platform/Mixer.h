#pragma once

#include "engine/Services.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

namespace platform {

/// Plays the sounds and tunes of a folder of recipes. With no audio device it is silent.
class Mixer final : public engine::Audio {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    /// The recipes are rendered in the background; a sound asked for before that is done waits for it. `now` tells
    /// how long a tune has been held.
    explicit Mixer(const std::filesystem::path& folder, Clock now = std::chrono::steady_clock::now);
    ~Mixer() override;

    void PlayMusic(std::string_view name) override;
    void SetMusicVolume(float volume) override;
    void PlaySound(std::string_view name, float volume) override;
    /// While held, a tune that is asked for waits to be rendered, and letting go renders it. Holding them while a
    /// screen is made ready keeps the two from needing their megabytes at once. No tune is held for more than two
    /// seconds after it is asked for.
    void HoldTunes(bool held);

private:
    class Device;

    std::unique_ptr<Device> device_;
};

} // namespace platform
