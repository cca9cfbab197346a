/*
 * Builds the playable scene and runs its clock.
 */
#include "core/MainScene.h"

#include "core/CreditsScript.h"
#include "engine/SceneLoader.h"

namespace ombrekin {

MainScene::MainScene(const engine::Assets& assets, const engine::Services& services, const Config& config,
                     engine::Scene::FaultHandler onFault, std::function<void(const std::string&)> onHandler)
    : Scene(assets, std::move(onFault)), Controller(Scene, services, config), Handlers(Controller) {
    // Handlers, scripts and values go into Names before LoadScene receives it, so the files being
    // loaded can refer to them.
    Handlers.Bind(Names);
    Names.Scripts["CreditsScript"] = [] { return std::make_unique<CreditsScript>(); };
    Names.Values = {{"WebSite", config.WebSite}, {"ScreenshotName", config.ScreenshotName}};
    Names.Observer = std::move(onHandler);
    engine::LoadScene(Scene, assets.Folder / "scene", Names);
}

// Http is polled first, so replies that have arrived are handled before the scene and controller
// advance.
void MainScene::Tick() {
    Controller.Http.Poll();
    Scene.Tick();
    Controller.Update();
}

} // namespace ombrekin
