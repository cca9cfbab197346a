#include "app/Application.h"

#include "app/TurnLog.h"
#include "core/MainScene.h"
#include "core/StartGame.h"
#include "engine/BackgroundStorage.h"
#include "engine/DiskStorage.h"
#include "engine/Random.h"
#include "platform/CurlHttp.h"
#include "platform/Desktop.h"
#include "platform/Mixer.h"
#include "platform/Window.h"
#include "server/HttpServer.h"

#include <chrono>
#include <random>
#include <thread>

namespace ombrekin {
namespace {

/// Keeps game time in step with real time.
class Pacer {
public:
    /// Sleeps until a tick is due and says how many are. After a long stall the game goes on from where it was.
    int AwaitTicks() {
        std::this_thread::sleep_until(due_);
        const auto now = Timer::now();
        const auto ticks = 1 + (now - due_) / TickLength;
        due_ += ticks * TickLength;
        return static_cast<int>(std::min<decltype(+ticks)>(ticks, MostTicksAtOnce));
    }

private:
    using Timer = std::chrono::steady_clock;
    static constexpr auto TickLength = Timer::duration(std::chrono::seconds(1)) / engine::TicksPerSecond;
    static constexpr int MostTicksAtOnce = 15;

    Timer::time_point due_ = Timer::now();
};

/// How long the window must have needed no new picture before a tune is rendered. A screen is often made ready over
/// several frames, and its pictures and a tune each need megabytes for a moment.
constexpr auto SettlingTime = std::chrono::milliseconds(500);

/// Shows a scene for as long as `tick` asks for more. False when the window was closed. A tune that the game asks for
/// waits until the window has settled.
bool Play(platform::Window& window, platform::Mixer& audio, TurnLog& turns, int sceneNumber, engine::Scene& scene,
          const std::function<bool()>& tick) {
    engine::Input input(scene);
    auto changed = std::chrono::steady_clock::now();
    for (Pacer pacer;;) {
        window.Present(engine::ListDraws(scene));
        const auto now = std::chrono::steady_clock::now();
        if (!window.Settled())
            changed = now;
        audio.HoldTunes(now - changed < SettlingTime);
        turns.Sleeping(sceneNumber);
        int ticks = pacer.AwaitTicks();
        turns.Woke(ticks);
        audio.HoldTunes(true);
        if (!window.HandleEvents(input))
            return false;
        for (; ticks > 0; --ticks)
            if (!tick())
                return true;
        turns.Ticked();
    }
}

/// The stand-in server inside the game keeps the player's own parties and cloud saves, in the data folder. Saves of
/// 800 kB leave room for some forty accounts.
constexpr std::uint64_t StandInDatabaseBytes = std::uint64_t{32} << 20;

/// Null when it can't be started; the game then plays as it does when a server is down.
std::unique_ptr<server::HttpServer> StartStandInServer(const std::filesystem::path& dataFolder, engine::Host& host) {
    try {
        return std::make_unique<server::HttpServer>((dataFolder / "server.db").string(), server::Loopback,
                                                    server::HttpServer::AnyPort,
                                                    server::Limits{.DatabaseBytes = StandInDatabaseBytes});
    } catch (const std::exception& error) {
        host.Log(std::string("cannot start the stand-in server: ") + error.what());
        return nullptr;
    }
}

} // namespace

void RunGame(Config config, const std::filesystem::path& dataFolder, const std::filesystem::path& turnLog) {
    std::filesystem::create_directories(dataFolder);
    const engine::Assets assets = engine::Assets::Load(platform::ProgramFolder() / "assets");
    platform::Window window("Ombrekin", engine::Find(assets.Set("Pictures"), "window-icon"));
    platform::Desktop desktop(window, dataFolder, OMBREKIN_VERSION);
    TurnLog turns(turnLog, [&window] { return window.Statistics(); });

    // The title goes up first, and the rest is made ready behind it.
    bool titleOver = false;
    StartGame boot(assets, desktop, [&] { titleOver = true; });
    window.Present(engine::ListDraws(boot.Scene));

    platform::Mixer audio(assets.Folder / "audio");
    const auto standIn = config.ServerAddress.empty() ? StartStandInServer(dataFolder, desktop) : nullptr;
    if (standIn)
        config.ServerAddress = standIn->Address();
    platform::CurlHttp http;
    platform::NoAds ads;
    engine::DiskStorage disk;
    // Saves are synced to the disk, which can take longer than a frame; the window's thread does not wait for it.
    engine::BackgroundStorage files(disk);
    engine::SeededRandom dice(std::random_device{}());
    MainScene game(assets, {audio, http, ads, desktop, files, dice}, config,
                   [&](const std::string& fault) { desktop.Log(fault); });

    if (!Play(window, audio, turns, 0, boot.Scene, [&] {
            boot.Scene.Tick();
            return !titleOver;
        }))
        return;

    game.Controller.Start();
    turns.Ticked();
    Play(window, audio, turns, 1, game.Scene, [&] {
        game.Tick();
        return true;
    });
}

} // namespace ombrekin
