/*
 * Photographs the game's animated figures and puts them on contact sheets. Photograph plays one
 * figure in a scene of its own up to a chosen moment and returns the draws. The two Write
 * functions share out the animators by IsLook: those with a "Die" clip go to the sheets of looks,
 * tints and poses, the rest to the sheet of effects.
 */
#include "ContactSheet.h"
#include "Sheets.h"
#include "engine/Scene.h"
#include "rules/Tints.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <stdexcept>

namespace sheets {
namespace {

using engine::AnimatorController;

// Fits in the smallest cell used below, which is 200 by 200.
constexpr float FigureSide = 180;
constexpr engine::Color32 Grass{197, 204, 159};

struct Moment {
    std::string_view Clip;
    /// Of the clip's length.
    float Share;
};

constexpr Moment AtRest{"Idle", 0};

constexpr auto KeyPoses = std::to_array<Moment>({
    {"Idle", 0.5F},
    {"Run", 0},
    {"Run", 0.5F},
    {"Attack", 0.3F},
    {"Attack", 0.45F},
    {"Attack", 0.65F},
    {"Die", 0.4F},
    {"Die", 1},
});

/// Only characters can die; any other animator counts as an effect.
bool IsLook(const AnimatorController& figure) {
    return std::ranges::any_of(figure.Motion.Clips, [](const engine::Clip& clip) { return clip.Name == "Die"; });
}

/// Plays the figure alone in a scene, so that it is drawn exactly as the game would draw it.
engine::DrawList Photograph(const engine::Assets& assets, const AnimatorController& figure, Moment moment,
                            engine::Color32 tint = engine::White) {
    // A fault in the scene becomes an exception, so it ends the run instead of leaving a faulty
    // picture on a sheet.
    engine::Scene scene(assets, [](const std::string& fault) { throw std::runtime_error(fault); });
    engine::SceneObject& model = scene.Create(figure.Name, scene.Root());
    model.Size = {FigureSide, FigureSide};

    engine::Animator& animator = model.AsAnimator.emplace(scene.Time());
    animator.Color = tint;
    animator.SetController(&figure);
    // The clip's name serves as the trigger's name too. It has to be set before the length is
    // read, which belongs to the clip then current.
    animator.SetTrigger(moment.Clip);
    const float second = moment.Share * animator.CurrentClipLength();
    // Stops at the first tick that reaches the moment, so the pose may be up to a tick late. A
    // share of 0 needs no tick.
    while (scene.Time().SecondsSince(0) < second)
        scene.Tick();
    return engine::ListDraws(scene);
}

std::string CaptionOf(const AnimatorController& figure, Moment moment) {
    // The share is shown as a whole percentage, so 0.45 of "Attack" ends in "Attack 45%".
    return fmt::format("{}: {} {:.0f}%", figure.Name, moment.Clip, moment.Share * 100);
}

} // namespace

void WriteLookSheets(const engine::Assets& assets, const std::filesystem::path& folder) {
    ContactSheet looks({.Columns = 10, .Cell = {240, 260}, .Paper = Grass});
    // One column for each tint, so each row shows a single figure in all its tints. The poses
    // sheet gets a row per figure in the same way, from its eight key poses.
    ContactSheet tints({.Columns = ombrekin::Tints.size(), .Cell = {200, 200}, .Paper = Grass});
    ContactSheet poses({.Columns = KeyPoses.size(), .Cell = {280, 230}, .Paper = Grass});
    for (const auto& [name, figure] : assets.Animators) {
        if (!IsLook(figure))
            continue;
        looks.Add(name, Photograph(assets, figure, AtRest));
        for (const ombrekin::Tint& tint : ombrekin::Tints)
            tints.Add(fmt::format("{} {}", tint.Name, name), Photograph(assets, figure, AtRest, tint.Color));
        for (const Moment moment : KeyPoses)
            poses.Add(CaptionOf(figure, moment), Photograph(assets, figure, moment));
    }
    looks.Write(folder, "looks");
    tints.Write(folder, "tints");
    poses.Write(folder, "poses");
}

void WriteEffectSheets(const engine::Assets& assets, const std::filesystem::path& folder) {
    constexpr auto shares = std::to_array<float>({0.1F, 0.35F, 0.6F, 0.85F});
    // Eight columns hold two clips of four moments each. A figure with an odd number of clips ends
    // in the middle of a row, and the next one carries on from there.
    ContactSheet effects({.Columns = 2 * shares.size(), .Cell = {240, 200}, .Paper = Grass});
    for (const auto& [name, figure] : assets.Animators) {
        if (IsLook(figure))
            continue;
        for (const engine::Clip& clip : figure.Motion.Clips)
            for (const float share : shares)
                effects.Add(CaptionOf(figure, {clip.Name, share}), Photograph(assets, figure, {clip.Name, share}));
    }
    effects.Write(folder, "effects");
}

} // namespace sheets
