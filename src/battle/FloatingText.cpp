/*
 * Shows short-lived texts over figures and animates them. The controller takes a hidden label,
 * copies the template's look onto it, places it, chooses wording and colour, and shows it last.
 * The script then records that state as its starting point and works out each frame from the
 * text's age. When its time is up it hides the label, which makes it free for the next text.
 */
#include "battle/FloatingText.h"

#include "engine/Scene.h"
#include "rules/Table.h"

#include <algorithm>
#include <fmt/format.h>
#include <memory>
#include <string>

namespace ombrekin {
namespace {

// In seconds
constexpr float Lifetime = 1.2F;
// The text starts at PopScale and shrinks to its normal size over this time.
constexpr float PopTime = 0.12F;
// Counted back from the end, so fading starts at 0.9 seconds.
constexpr float FadeTime = 0.3F;

constexpr float PopScale = 1.4F;
constexpr float RiseHeight = 80;
/// Status words are stacked 30 units apart, so they are written smaller than the numbers.
constexpr float StatusWordSize = 34;

struct StatusWord {
    std::string_view Name;
    // Added to the height at which a number would start, so the negative values place words lower.
    // Poison and Burn together stand 30 units apart.
    float Offset;
    std::string_view Color;
};

constexpr StatusWord StatusWords[] = {
    {"Poison", -90, "Green"},   {"Burn", -120, "Red"},    {"Regen", -60, "Green"},
    {"Replenish", -90, "Blue"}, {"Shield", -120, "Blue"},
};

// "Red" has no test of its own: it is the result for every name that is not green or blue.
constexpr engine::Color32 ColorNamed(std::string_view name) {
    if (name == "Green")
        return {0, 160, 0, 255};
    if (name == "Blue")
        return {0, 0, 160, 255};
    return {255, 0, 0, 255};
}

/// A text that has faded is used again, so the layer grows only to the most that ever showed at once.
engine::SceneObject& SpareText(engine::Scene& scene, engine::SceneObject& layer) {
    for (engine::SceneObject* text : layer.Children()) {
        if (!text->IsActive())
            return *text;
    }
    engine::SceneObject& text = scene.Create("FloatingText", layer);
    // A new text is handed over hidden, like a reused one, so the caller can set up either in the
    // same way.
    text.Hide();
    scene.Attach(text, std::make_unique<FloatingText>());
    return text;
}

/// A hidden copy of the template, over `place` as far as the edges of the screen allow.
engine::SceneObject& CopyOfTemplate(engine::Scene& scene, engine::Vec2 place) {
    const engine::Registry& parts = scene.GetRegistry("FloatingTextObj");
    engine::SceneObject& popupText = parts.Find("DamageNumbers");
    engine::SceneObject& copy = SpareText(scene, parts.Find("FloatingTexts"));
    // Taking the whole label over also undoes what the last use left behind, such as faded colours
    // or the smaller size of a status word.
    copy.AsLabel = popupText.GetLabel();
    copy.Size = popupText.Size;

    // The farthest that the centre may lie from the middle of the screen: a canvas 800 wide and a
    // text 200 wide give 300 to either side. The text must not be wider than the canvas, or the
    // bounds of the clamp would cross. Height is not limited.
    const float farthest = (engine::CanvasSize.x - copy.Size.x) / 2;
    copy.SetWorldPosition({std::clamp(place.x, -farthest, farthest), place.y});
    return copy;
}

} // namespace

void FloatingText::SetText(engine::SceneObject& damageText, std::string_view text, std::string_view tColor) {
    damageText.SetColor(ColorNamed(tColor));
    damageText.SetText(text);
}

// Labels are reused, so the age must restart and the starting place and colours must be taken anew
// each time.
void FloatingText::OnEnable(engine::SceneObject& damageText) {
    origin_ = damageText.Position;
    color_ = damageText.GetLabel().Color;
    outline_ = damageText.GetLabel().Style.Outline;
    ticks_ = 0;
}

void FloatingText::Update(engine::SceneObject& damageText) {
    const float age = static_cast<float>(++ticks_) * engine::SecondsPerTick;
    if (age >= Lifetime) {
        damageText.Hide();
        return;
    }

    const float left = 1 - age / Lifetime;
    // Rises fast and then slows: at 0.6 seconds `left` is 0.5, and the text has already climbed 60
    // of its 80 units.
    damageText.Position.y = origin_.y + RiseHeight * (1 - left * left);

    // Halfway through the pop, at 0.06 seconds, the scale is 1.2; from 0.12 on it stays at 1.
    const float scale = 1 + (PopScale - 1) * std::max(0.0F, 1 - age / PopTime);
    damageText.Scale = {scale, scale};

    // At 1.05 seconds the opacity is 0.5. It is applied to the saved colours, because fading the
    // current ones would compound from tick to tick.
    const float opacity = std::min(1.0F, (Lifetime - age) / FadeTime);
    damageText.GetLabel().Color = color_.Faded(opacity);
    damageText.GetLabel().Style.Outline = outline_.Faded(opacity);
}

void FloatingTextController::CreateFloatingText(engine::Scene& scene, std::string_view text,
                                                const engine::SceneObject& location, bool Dodge, bool Crit, bool Heal) {
    engine::SceneObject& copy = CopyOfTemplate(scene, location.WorldPosition());
    // The tests run from special to general: a dodge beats healing, and healing beats a status
    // word. The text "0" counts as a dodge even without the flag.
    if (Dodge || text == "0") {
        FloatingText::SetText(copy, "Dodge", "Red");
    } else if (Heal) {
        FloatingText::SetText(copy, text, "Green");
    } else if (const StatusWord* word = FindByName(StatusWords, text)) {
        copy.Position.y += word->Offset;
        copy.GetLabel().Style.Size = StatusWordSize;
        FloatingText::SetText(copy, text, word->Color);
    } else {
        // An amount of 12 reads "-12", or "-12 Crit!" when critical.
        FloatingText::SetText(copy, fmt::format("-{}{}", text, Crit ? " Crit!" : ""), "Red");
    }
    copy.Show();
}

} // namespace ombrekin
