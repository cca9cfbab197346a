/*
 * Fills the scene's message box, reward notice and portraits, and switches buttons on and off.
 * Both boxes are found by name and filled before they are shown, so that the old contents do not
 * appear first.
 */
#include "core/UtilSystem.h"

#include "core/records/CharacterData.h"
#include "engine/SceneObject.h"
#include "rules/Tints.h"

#include <string_view>

namespace ombrekin {

void UtilSystem::ShowMessage(std::string_view text) const {
    GetInvObjByName("BasicText").SetText(text);
    GetInvObjByName("BasicDialog").Show();
}

void UtilSystem::ShowReward(std::string_view title, std::string_view text, const engine::Sprite* icon,
                            engine::Color32 tint) const {
    GetInvObjByName("DroppedText").SetText(title);
    GetInvObjByName("DropDesc").SetText(text);
    engine::SceneObject& picture = GetInvObjByName("DropRewardIcon");
    picture.SetSprite(icon);
    picture.SetColor(tint);
    GetInvObjByName("DropReward").Show();
}

void UtilSystem::ShowPortrait(engine::SceneObject& portrait, const CharacterData& character) const {
    ShowPortrait(portrait, character.ImageName, character.CharColor);
}

void UtilSystem::ShowPortrait(engine::SceneObject& portrait, std::string_view look, std::string_view colorName) const {
    engine::Animator& figure = portrait.GetAnimator();
    figure.SetController(GetAnimByName(look));
    // Speed 0 holds the figure still, as a portrait needs.
    figure.SetSpeed(0);
    figure.Color = TintColor(colorName);
}

// A chosen button is disabled, so its disabled colour doubles as the highlight. An unchosen one is
// only enabled again; its disabled colour stays as last set.
void UtilSystem::MarkChosen(engine::SceneObject& button, bool chosen, engine::Color32 chosenColor) {
    if (chosen)
        Disable(button, chosenColor);
    else
        button.SetInteractable(true);
}

void UtilSystem::Disable(engine::SceneObject& button, engine::Color32 color) {
    engine::Button& control = button.GetButton();
    control.Interactable = false;
    control.Colors = ChangeButtonDisabledColor(control.Colors, color);
}

// Works on its own copy of the block, so the caller must assign the result back. The other colours
// are carried over unchanged.
engine::ColorBlock UtilSystem::ChangeButtonDisabledColor(engine::ColorBlock OriginalColors,
                                                         engine::Color32 NewDisabledColor) {
    OriginalColors.Disabled = NewDisabledColor;
    return OriginalColors;
}

} // namespace ombrekin
