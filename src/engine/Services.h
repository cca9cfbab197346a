#pragma once

#include "engine/DateTime.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// What a game needs of the world outside it. The platform provides the real things, and tests their doubles.
namespace engine {

class Random;
class Storage;

class Audio {
public:
    virtual ~Audio() = default;

    /// Loops a tune from its start, in place of the one that plays.
    virtual void PlayMusic(std::string_view name) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    /// Plays an effect once, over whatever else sounds.
    virtual void PlaySound(std::string_view name, float volume) = 0;
};

struct HttpRequest {
    enum class Verb { Get, Put };

    Verb Method = Verb::Get;
    std::string Url;
    std::string Body;
};

struct HttpReply {
    bool NetworkError = false;
    int Status = 0;
    std::string Body;

    bool Succeeded() const { return !NetworkError && Status >= 200 && Status < 300; }
};

class Http {
public:
    using Completion = std::function<void(const HttpReply&)>;

    virtual ~Http() = default;

    /// Returns at once. `completion` runs exactly once, from a later Poll, however the request ends.
    virtual void Send(HttpRequest request, Completion completion) = 0;
    /// Called once a tick; never waits.
    virtual void Poll() = 0;
};

class RewardedAd {
public:
    virtual ~RewardedAd() = default;

    virtual void Load(std::string_view testDevice) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

class Ads {
public:
    virtual ~Ads() = default;

    virtual void Initialize(std::string_view applicationId) = 0;
    virtual std::unique_ptr<RewardedAd> CreateRewardedAd(std::string_view unit, std::function<void()> onReward) = 0;
};

/// The device and its operating system.
class Host {
public:
    virtual ~Host() = default;

    /// The device's local date and time.
    virtual DateTime Now() const = 0;
    virtual std::string DataFolder() const = 0;
    virtual std::string Version() const = 0;
    virtual void OpenLink(const std::string& url) = 0;
    /// Writes what the screen shows as a PNG file.
    virtual void CaptureScreen(const std::string& path) = 0;
    /// Frees the pictures that have not been drawn of late.
    virtual void ReleaseUnusedAssets() = 0;
    virtual void Log(std::string_view line) = 0;
};

struct Services {
    Audio& Speakers;
    Http& Network;
    Ads& Adverts;
    Host& Device;
    Storage& Files;
    Random& Dice;
};

} // namespace engine
