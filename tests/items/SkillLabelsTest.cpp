#include "core/UtilSystem.h"
#include "engine/DrawList.h"
#include "engine/Text.h"
#include "platform/Offscreen.h"
#include "rules/Skills.h"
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

/// How far the face of a button's picture lies inside its box: the pale top of the skill plates
/// (art/symbols/skill-plate.svg) and of "Ui/button" above their darker lip, and the inside of "Ui/slot"'s rim.
constexpr engine::Inset PlateFace{.Left = 4, .Top = 4, .Right = 4, .Bottom = 12};
constexpr engine::Inset ButtonFace{.Left = 4, .Top = 4, .Right = 4, .Bottom = 11};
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

/// The draws of a frame that lie within `area`, cut to it and moved by `by`.
void AddCut(const engine::DrawList& frame, const engine::Bounds& area, Vec2 by, engine::DrawList& page) {
    for (engine::DrawCommand draw : frame) {
        const engine::Bounds clip = draw.Clip.value_or(area);
        const Vec2 low = engine::Vec2{std::max(clip.Center.x - clip.Size.x / 2, area.Center.x - area.Size.x / 2),
                                      std::max(clip.Center.y - clip.Size.y / 2, area.Center.y - area.Size.y / 2)};
        const Vec2 high = engine::Vec2{std::min(clip.Center.x + clip.Size.x / 2, area.Center.x + area.Size.x / 2),
                                       std::min(clip.Center.y + clip.Size.y / 2, area.Center.y + area.Size.y / 2)};
        if (high.x <= low.x || high.y <= low.y)
            continue;
        draw.Clip = engine::Bounds{(low + high) * 0.5F + by, high - low};
        draw.Placement.Origin = draw.Placement.Origin + by;
        page.push_back(std::move(draw));
    }
}

/// Pages of the canvas's size, each name on the real button as the screen draws it, a column of buttons after
/// another.
class Sheet {
public:
    Sheet(std::string name, Vec2 cell) : name_(std::move(name)), cell_(cell) {}

    void Add(const engine::DrawList& frame, const SceneObject& button) {
        const Vec2 pitch = cell_ + Vec2{Gap, Gap};
        const int columns = static_cast<int>(engine::CanvasSize.x / pitch.x);
        const int rows = static_cast<int>(engine::CanvasSize.y / pitch.y);
        if (pages_.empty() || count_ == columns * rows) {
            pages_.push_back(
                {{.Draws = engine::DrawCommand::Kind::Solid, .Size = engine::CanvasSize, .Color = {16, 12, 24, 255}}});
            count_ = 0;
        }
        const Vec2 corner{-pitch.x * static_cast<float>(columns) / 2, engine::CanvasSize.y / 2};
        const Vec2 center = corner + Vec2{pitch.x * (static_cast<float>(count_ % columns) + 0.5F),
                                          -pitch.y * (static_cast<float>(count_ / columns) + 0.5F)};
        AddCut(frame, {button.WorldPosition(), cell_}, center - button.WorldPosition(), pages_.back());
        ++count_;
    }

    const std::vector<engine::DrawList>& Pages() const { return pages_; }

    /// As the windows of 1012 × 1800 and 648 × 1152 pixels show them.
    void Write(const std::filesystem::path& folder) const {
        for (const auto& [width, height] : {std::pair{1012, 1800}, std::pair{648, 1152}}) {
            const float scale = std::min(static_cast<float>(width) / engine::CanvasSize.x,
                                         static_cast<float>(height) / engine::CanvasSize.y);
            for (std::size_t page = 0; page < pages_.size(); ++page)
                platform::RenderToPng(
                    pages_[page], (folder / fmt::format("{}-{}x{}-{}.png", name_, width, height, page + 1)).string(),
                    engine::CanvasSize, scale);
        }
    }

private:
    static constexpr float Gap = 12;
    std::string name_;
    Vec2 cell_;
    std::vector<engine::DrawList> pages_;
    int count_ = 0;
};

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
