#pragma once

#include "core/Config.h"
#include "core/GameSystem.h"
#include "core/records/GameData100.h"
#include "engine/MemoryStorage.h"
#include "server/Endpoints.h"
#include "support/Doubles.h"
#include "support/ScriptedRandom.h"

#include <set>

namespace ombrekin {
class MainScene;
}

namespace ombrekin::test {

/// The game's real assets, loaded once.
const engine::Assets& GameAssets();

/// Plays the real scene and controller with no window, on a virtual clock, through real hit testing.
///
/// Objects are named by a path: "Settings/Close" is the visible "Close" somewhere inside the visible "Settings".
/// Of several matches the topmost counts. What the player can't do throws, which ends the test as a failure;
/// so does any fault that the scene reports.
class Player {
public:
    explicit Player(std::uint64_t seed = 1);
    ~Player();

    // Starting

    /// Starts the game on what Files holds, and waits for the loading screen to go. Called again, it is a restart.
    void Launch();
    /// Starts on an account that is past the tutorial and in town, with a party of these classes at that level.
    void LaunchInTown(const std::vector<std::string>& classes = {"Barbarian"}, int level = 1);
    /// From town, goes straight into the first area of a level, and closes any page that this opens.
    void EnterLevel(std::string_view levelName);

    // Doing

    void Tap(std::string_view path);
    void TapTile(int tile);
    void TapAt(engine::Vec2 point);
    /// Puts a finger on an object, `offset` from its centre, until Release.
    void Press(std::string_view path, engine::Vec2 offset = {});
    void Release();
    /// Types into the text input that has the keys.
    void Type(std::string_view text);
    void Wait(float seconds);
    void WaitUntil(const std::function<bool()>& done, float patienceSeconds = 120);
    void WaitFor(std::string_view path);
    /// Closes the message box, which must be open, and gives its text.
    std::string ReadMessage();

    // Looking

    engine::SceneObject& Find(std::string_view path);
    bool Sees(std::string_view path) { return TryFind(path) != nullptr; }
    /// It is in sight, enabled and not covered.
    bool CanTap(std::string_view path);
    bool CanTap(engine::SceneObject& control);
    const std::string& Text(std::string_view path) { return Find(path).Text(); }
    std::string LastSound() const { return Audio.Sounds.empty() ? "" : Audio.Sounds.back(); }
    /// Checks that the texts in sight fit and the controls are big enough. When the environment names a folder in
    /// OMBREKIN_GALLERY, also writes the screen there.
    void Snap(std::string_view name);

    /// What the real endpoints answer to a request of the game's.
    engine::HttpReply AskServer(const engine::HttpRequest& request);

    GameSystem& Game();
    GameData100& Account() { return *Game().AccountData; }
    MainScene& Running() { return *running_; }

    // The world around the game. All of it outlasts a restart.

    Config Settings;
    engine::MemoryStorage Files;
    ScriptedRandom Dice;
    RecordedAudio Audio;
    FakeHost Host;
    /// The real endpoints, on the host's clock. Http answers through them, until a test gives it another Answer.
    server::Endpoints Server{server::Database::InMemory, [this] { return Host.Today; }};
    FakeHttp Http;
    GenerousAds Ads;
    /// Replace it before launching to play over another client.
    engine::Http* Network = &Http;
    /// Likewise, to keep the files somewhere else.
    engine::Storage* Store = &Files;
    /// The names of the handlers that have been called.
    std::set<std::string> HandlersCalled;
    /// While set, the scene's faults are collected here and don't fail the test.
    std::vector<std::string>* ExpectedFaults = nullptr;

private:
    engine::SceneObject* TryFind(std::string_view path);

    std::unique_ptr<MainScene> running_;
    engine::Vec2 finger_;
};

} // namespace ombrekin::test
