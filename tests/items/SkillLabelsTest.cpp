#include "core/UtilSystem.h"
#include "engine/DrawList.h"
#include "engine/Text.h"
#include "platform/Offscreen.h"
#include "rules/Skills.h"
#include "support/Gallery.h"
#include "support/Skirmish.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

// Every skill's name on every button that shows one, with room to spare on the button's face.
namespace ombrekin::test {
namespace {

using engine::SceneObject;
using engine::Vec2;

/// How far the face of a button's picture lies inside its box, in the units of the drawing, whose sliced border keeps
/// its size on any button. The skill plates (art/symbols/skill-plate.svg): the pale top, its second rect, from 4 to 236
/// across and 4 to 84 down in 240 × 96, above the darker lip.
constexpr engine::Inset PlateFace{.Left = 4, .Top = 4, .Right = 4, .Bottom = 96 - 84};
/// "Ui/button" (art/ui/button.svg): inside the gold rim, 4 wide about the edge of 96 × 96, and above the darker lip,
/// where its second rect ends, 2 + 83 down.
constexpr engine::Inset ButtonFace{.Left = 4, .Top = 4, .Right = 4, .Bottom = 96 - (2 + 83)};
/// "Ui/slot" (art/ui/slot.svg): inside its rim, 4 wide about the edge.
constexpr engine::Inset SlotFace{.Left = 4, .Top = 4, .Right = 4, .Bottom = 4};

/// What the letters keep free of each edge of the face.
constexpr float Margin = 8;

struct SkillButton {
    std::string_view Registry;
    std::string Name;
    engine::Inset Face;
};

/// The battle panel's chips, the character screen's slots, the chooser's candidates and the journal's skills.
std::vector<SkillButton> SkillButtons() {
    std::vector<SkillButton> buttons{
        {"UIObj", "ActiveSkill", PlateFace}, {"UIObj", "ShowSkill1", PlateFace}, {"UIObj", "ShowSkill2", PlateFace}};
    for (int slot = 1; slot <= 9; ++slot)
        buttons.push_back({"CharScrObj", engine::Numbered("Skill", slot), ButtonFace});
    for (int candidate = 1; candidate <= 5; ++candidate)
        buttons.push_back({"CharScrObj", engine::Numbered("SelectSkill", candidate), SlotFace});
    for (int fact = 1; fact <= 4; ++fact)
        buttons.push_back({"JournalObj", engine::Numbered("Skill", fact), PlateFace});
    return buttons;
}

SceneObject& Button(Player& player, const SkillButton& button) {
    return player.Game().Scene.GetRegistry(button.Registry).Find(button.Name);
}

SceneObject& LabelOf(SceneObject& button) {
    const auto& children = button.Children();
    return **std::ranges::find_if(children, [](const SceneObject* child) { return child->AsLabel.has_value(); });
}

struct Margins {
    float Left;
    float Top;
    float Right;
    float Bottom;

    float Least() const { return std::min({Left, Top, Right, Bottom}); }
};

/// How far the letters of `text`, as the button would show it, keep inside the face.
Margins MarginsOf(SceneObject& button, const engine::Inset& face, std::string_view text) {
    const SceneObject& label = LabelOf(button);
    const engine::Bounds ink = platform::InkedText(text, label.AsLabel->Style, label.Size);
    const Vec2 letters = label.WorldPosition() + ink.Center - button.WorldPosition();
    const Vec2 half = button.Size * 0.5F;
    return {.Left = letters.x - ink.Size.x / 2 + half.x - face.Left,
            .Top = half.y - face.Top - letters.y - ink.Size.y / 2,
            .Right = half.x - face.Right - letters.x - ink.Size.x / 2,
            .Bottom = letters.y - ink.Size.y / 2 + half.y - face.Bottom};
}

TEST(SkillLabels, KeepClearOfTheEdgesOfTheFaceOfEveryButtonThatShowsThem) {
    Skirmish game;
    game.Enter({"1....a"});
    for (const SkillButton& kind : SkillButtons()) {
        SceneObject& button = Button(game, kind);
        for (const Skill& skill : AllSkills()) {
            const Margins margins = MarginsOf(button, kind.Face, skill.Name);
            EXPECT_GE(margins.Least(), Margin)
                << kind.Name << " shows \"" << skill.Name << "\" with " << margins.Left << ", " << margins.Top << ", "
                << margins.Right << " and " << margins.Bottom << " units to spare left, above, right and below";
        }
    }
}

TEST(SkillLabels, FitEveryNameAtTheSmallestTextSizeOnTheRealButtons) {
    Skirmish game;
    game.Fight({"1....a"});
    SceneObject& chip = game.Game().UIObj.Find("ShowSkill1");
    Sheet chips("skill-chips", chip.Size);
    for (const Skill& skill : AllSkills()) {
        chip.Show();
        chip.SetSprite(game.Game().UtilSys->GetDamageTypeIconByName(SkillButtonSprite(skill.Category)));
        chip.SetText(skill.Name);
        chips.Add(engine::ListDraws(game.Game().Scene), chip);
    }

    game.Tap("SkillsButton");
    SceneObject& slot = game.Find("CharacterScreen/Skill5");
    // As a slot that holds a skill shows.
    slot.SetInteractable(true);
    for (const char* mark : {"Lock", "Vacancy"})
        slot.Child(mark).Hide();
    Sheet slots("skill-slots", slot.Size);
    for (const Skill& skill : AllSkills()) {
        slot.SetText(skill.Name);
        slots.Add(engine::ListDraws(game.Game().Scene), slot);
    }

    for (const Sheet* sheet : {&chips, &slots}) {
        for (const engine::DrawList& page : sheet->Pages())
            for (const std::string& text : platform::CrampedTexts(page, 30))
                ADD_FAILURE() << "This does not fit at 30 units: " << text;
        if (const char* folder = std::getenv("OMBREKIN_GALLERY")) {
            std::filesystem::create_directories(folder);
            sheet->Write(folder);
        }
    }
}

} // namespace
} // namespace ombrekin::test
