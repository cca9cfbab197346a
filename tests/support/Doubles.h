/*
 * Replaces sound, host, network and ads with doubles that a test can steer and inspect. Calls are
 * recorded in public fields, and other public fields set what the game gets back. Time does not
 * pass by itself: the date stays put, and HTTP replies advance with calls to Poll.
 */
#pragma once

#include "engine/Services.h"

#include <deque>
#include <string>
#include <vector>

// Stand-ins for the world outside the game.
namespace ombrekin::test {

class RecordedAudio final : public engine::Audio {
public:
    // Keeps just the latest track, whereas Sounds collects the whole sequence.
    void PlayMusic(std::string_view name) override { Music = name; }
    void SetMusicVolume(float volume) override { MusicVolume = volume; }
    void PlaySound(std::string_view name, float /*volume*/) override { Sounds.emplace_back(name); }

    std::string Music;
    float MusicVolume = 1;
    std::vector<std::string> Sounds;
};

class FakeHost final : public engine::Host {
public:
    engine::DateTime Now() const override { return Today; }
    std::string DataFolder() const override { return Folder; }
    std::string Version() const override { return "1.2.3"; }
    void OpenLink(const std::string& url) override { Links.push_back(url); }
    void CaptureScreen(const std::string& path) override { Captures.push_back(path); }
    void ReleaseUnusedAssets() override {}
    void Log(std::string_view /*line*/) override {}

    /// A Thursday. It only changes when a test changes it.
    engine::DateTime Today = *engine::ParseDateTime("2026-12-24 08:15:00");
    std::string Folder = "data";
    std::vector<std::string> Links;
    std::vector<std::string> Captures;
};

/// Answers requests without a network, a fixed number of ticks after they were sent.
class FakeHttp final : public engine::Http {
public:
    void Send(engine::HttpRequest request, Completion completion) override {
        // A request sent at tick 10 with a Latency of 6 falls due in the poll that raises the
        // count to 16.
        pending_.push_back({ticks_ + Latency, std::move(request), std::move(completion)});
    }

    void Poll() override {
        // Replies keep the order of sending. If Latency is lowered between two requests, the later
        // one still waits behind the earlier.
        for (++ticks_; !pending_.empty() && pending_.front().Due <= ticks_;) {
            // Taken off the queue before its completion runs, because the completion may send
            // another request or drop the pending ones.
            const Pending next = std::move(pending_.front());
            pending_.pop_front();
            // Offline is read when the reply falls due, so a change after sending still affects
            // requests under way.
            next.Done(Offline ? engine::HttpReply{.NetworkError = true} : Answer(next.Request));
        }
    }

    void DropPending() { pending_.clear(); }

    // Must be set before a request falls due online, since calling an empty std::function throws.
    std::function<engine::HttpReply(const engine::HttpRequest&)> Answer;
    bool Offline = false;
    int Latency = 6;

private:
    struct Pending {
        long Due;
        engine::HttpRequest Request;
        Completion Done;
    };

    long ticks_ = 0;
    std::deque<Pending> pending_;
};

/// Its ads load at once, and reward as soon as they are shown.
class GenerousAds final : public engine::Ads {
public:
    void Initialize(std::string_view /*applicationId*/) override {}
    std::unique_ptr<engine::RewardedAd> CreateRewardedAd(std::string_view /*unit*/,
                                                         std::function<void()> onReward) override {
        return std::make_unique<Ad>(std::move(onReward));
    }

private:
    class Ad final : public engine::RewardedAd {
    public:
        explicit Ad(std::function<void()> onReward) : onReward_(std::move(onReward)) {}
        void Load(std::string_view /*testDevice*/) override { loaded_ = true; }
        bool IsLoaded() const override { return loaded_; }
        // Rewards on each call, whether or not Load came first.
        void Show() override { onReward_(); }

    private:
        std::function<void()> onReward_;
        bool loaded_ = false;
    };
};

} // namespace ombrekin::test
