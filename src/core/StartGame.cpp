/*
 * Loads the boot scene, logs the start and leaves a timer that runs the caller's action after four
 * seconds.
 */
#include "core/StartGame.h"

#include "engine/Bindings.h"
#include "engine/SceneLoader.h"

namespace ombrekin {
namespace {

constexpr float TitleSeconds = 4;

} // namespace

// Scene is initialised before host_, so its fault handler captures the parameter and not the
// member.
StartGame::StartGame(const engine::Assets& assets, engine::Host& host, engine::Action loadMainScene)
    : Scene(assets, [&host](const std::string& fault) { host.Log(fault); }), host_(host),
      loadMainScene_(std::move(loadMainScene)) {
    engine::LoadScene(Scene, assets.Folder / "scene" / "boot", {});
    host.Log("Started");
    WaitForLoad(TitleSeconds);
}

void StartGame::WaitForLoad(float Seconds) {
    Scene.Time().After(Seconds, loadMainScene_);
}

void StartGame::LoadMainScene() const {
    host_.Log("NextScene");
}

} // namespace ombrekin
