/*
 * Fills the journal's detail page for one hero class or monster, and explains a skill or drop when
 * its button is pressed. UpdateEntryUI builds the chosen character, shows what both kinds share
 * and then hands over to ShowHeroPage or ShowMonsterPage. Both use the same ten buttons, so what a
 * button means depends on JournalMonster and on its number. JournalSkillInfo reads the pressed
 * button's text back as the name to look up, which ties the labels to the lookups.
 */
#include "core/GameSystem.h"
#include "core/SettingsBehaviour.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "engine/Text.h"
#include "items/Gems.h"
#include "items/ItemValues.h"
#include "items/Items.h"
#include "rules/Drops.h"
#include "rules/Equipment.h"
#include "rules/Skills.h"
#include "rules/Table.h"

#include <fmt/format.h>

#include <array>
#include <string>

namespace ombrekin {
namespace {

// A hero's page fills all ten buttons with skills. A monster's has its skills in the first and its drops further on.
constexpr int MonsterSkillButtons = 3;
// Button 4 lies between the skills and the drops and stays hidden on a monster's page.
constexpr int FirstDropButton = 5;

/// The most resistance that shows as one, two, three and four stars.
constexpr std::array StarThresholds{1, 4, 14, 23};

// Pairs a screen object with the stat whose stars it shows.
struct StarRow {
    std::string_view Object;
    int CharacterData::*Value;
};

// Base attributes are used as the number of stars directly, while the resistances below go through
// ResToStars first.
constexpr StarRow AttributeRows[] = {
    {"JournalStr", &CharacterData::BaseStr}, {"JournalDex", &CharacterData::BaseDex},
    {"JournalCon", &CharacterData::BaseCon}, {"JournalInt", &CharacterData::BaseInt},
    {"JournalWis", &CharacterData::BaseWis},
};

constexpr StarRow ResistanceRows[] = {
    {"JournalFire", &CharacterData::FireResistance},
    {"JournalIce", &CharacterData::IceResistance},
    {"JournalPoison", &CharacterData::PoisonResistance},
    {"JournalLight", &CharacterData::LightningResistance},
};

void ShowStars(const UtilSystem& util, std::string_view object, int stars) {
    // The number becomes part of a sprite name, so it must be one for which a star sprite exists.
    util.GetJournalObjByName(object).SetSprite(util.GetDamageTypeIconByName(fmt::format("{} Stars", stars)));
}

void ShowDamageType(const UtilSystem& util, std::string_view object, std::string_view damageType) {
    engine::SceneObject& card = util.GetJournalObjByName(object);
    // The damage type serves both as the label and as the name of its icon.
    card.SetText(damageType);
    card.Child("Icon").SetSprite(util.GetDamageTypeIconByName(damageType));
}

engine::SceneObject& EntryButton(const UtilSystem& util, int number) {
    return util.GetJournalObjByName(engine::Numbered("Skill", number));
}

void ShowSkill(const UtilSystem& util, int number, std::string_view skill) {
    engine::SceneObject& button = EntryButton(util, number);
    button.Show();
    button.SetText(skill);
    button.SetSprite(util.GetDamageTypeIconByName(SkillButtonSprite(SkillCategoryOf(skill))));
    button.SetInteractable(true);
}

void ShowDrop(const UtilSystem& util, int number, const std::string& drop) {
    engine::SceneObject& button = EntryButton(util, number);
    button.Show();
    // This label is not a name that could be looked up again, which does no harm because a gem's
    // button cannot be pressed.
    button.SetText(IsGemKind(drop) ? "Shard of " + drop : drop);
    // Otherwise it would keep the colour of whichever skill it showed last.
    button.SetSprite(util.GetDamageTypeIconByName(SkillButtonSprite(SkillCategory::None)));
    // Gems, currencies and scrolls have no innate value or sockets for DescribeDrop to report.
    button.SetInteractable(!IsGemKind(drop) && !IsCurrencyName(drop) && !engine::Contains(drop, "Scroll of"));
}

void ShowHeroPage(const UtilSystem& util, const CharacterData& hero) {
    int number = 0;
    // Buttons count from 1, hence the increment before use. Nothing is hidden here: a pool of
    // fewer than ten skills would leave the remaining buttons as the previous page had them.
    for (const Skill& skill : SkillPool(hero.ImageName))
        ShowSkill(util, ++number, skill.Name);
}

void ShowMonsterPage(const UtilSystem& util, const CharacterData& monster) {
    for (const auto& [object, resistance] : ResistanceRows)
        ShowStars(util, object, StoryAreaData::ResToStars(monster.*resistance));
    // All buttons are hidden first, and those in use are shown again below. Otherwise skills from
    // a hero's page would remain on the buttons that a monster does not use.
    for (int number = 1; number <= SkillsPerClass; ++number)
        EntryButton(util, number).Hide();
    // Learned skills count from 1 like the buttons, whereas drops count from 0 and are shifted by
    // FirstDropButton.
    for (int number = 1; number <= MonsterSkillButtons; ++number)
        ShowSkill(util, number, monster.LearnedSkills[number]);
    for (int tier = 0; tier < DropTiers; ++tier)
        ShowDrop(util, FirstDropButton + tier, monster.Drops[tier]);
}

std::string DescribeSkill(std::string_view name) {
    return fmt::format("{}: {} ({})", name, SkillDescription(name), SkillCategoryName(SkillCategoryOf(name)));
}

std::string DescribeDrop(std::string_view name, engine::Random& random) {
    // Jewellery is named after its type.
    const auto equipment = FindEquipment(name);
    // A name that is not in the equipment table stands for its own type.
    const std::string_view type = equipment ? equipment->ItemType : name;
    const int grade = GradeOfItem(name);
    const int best = InnateValueAs(type, RollInnateValue(grade, true, random));
    // Every type that is not a weapon is described by its defense. Without a table entry the stat
    // is left blank and the sockets are still listed.
    const std::string stat = equipment ? fmt::format("Max {} {}", best, IsWeapon(type) ? "Damage" : "Defense") : "";
    return fmt::format("{} ({}): {} (Max {} Sockets)", name, type, stat, RollSockets(grade, true, random));
}

} // namespace

int StoryAreaData::ResToStars(int Resistance) {
    // One star is the least. A resistance of 4 gives two stars, 5 gives three, and anything above
    // 23 gives five.
    return 1 + CountBelow(StarThresholds, Resistance);
}

void StoryAreaData::UpdateEntryUI(int SelectionNum) {
    const UtilSystem& util = *GameState->UtilSys;
    // Selections count from 1 within the visible page: with JournalIndex at 10, selection 3 is
    // entry 12. There is no range check, so this relies on blank rows not being pressable.
    const Ref<CharacterData> character = SetBaseChar(JournalEntries[JournalIndex + SelectionNum - 1], 0);

    util.GetJournalObjByName("BeastName").SetText("Entry for " + character->Name);
    util.ShowPortrait(util.GetJournalObjByName("Portrait"), *character);
    ShowDamageType(util, "StrongBeast", character->Strong[0]);
    ShowDamageType(util, "WeakBeast", character->Weak[0]);
    for (const auto& [object, rating] : AttributeRows)
        ShowStars(util, object, (*character).*rating);

    // These objects have no meaning for a hero, and setting them both ways restores them when a
    // monster follows.
    for (const std::string_view monstersOnly : {"ResBeast", "DropsTitle", "ExamineText"})
        util.GetJournalObjByName(monstersOnly).SetActive(JournalMonster);
    if (JournalMonster)
        ShowMonsterPage(util, *character);
    else
        ShowHeroPage(util, *character);
}

void StoryAreaData::DisplayJournalInfo(std::string_view Name, int SelectedNum) {
    // Buttons from 5 on hold drops for a monster but ordinary skills for a hero, so the number
    // alone does not settle it.
    const bool isDrop = JournalMonster && SelectedNum >= FirstDropButton;
    GameState->UtilSys->ShowMessage(isDrop ? DescribeDrop(Name, GameState->Random) : DescribeSkill(Name));
}

void SettingsBehaviour::OpenBestiaryTarget(int SelectionNum) {
    // The page is filled before it is shown, so the previous entry does not appear.
    GameState->StoryAreaInfo->UpdateEntryUI(SelectionNum);
    GameState->UtilSys->GetDialogObjByName("JournalTarget").Show();
    Click();
}

void SettingsBehaviour::CloseBestiaryTarget() {
    GameState->UtilSys->GetDialogObjByName("JournalTarget").Hide();
    Click();
}

void SettingsBehaviour::JournalSkillInfo() {
    engine::SceneObject& button = *GameState->Scene.Selected;
    // The button's position is taken from the number at the end of its object name, such as 7 for
    // "Skill7".
    GameState->StoryAreaInfo->DisplayJournalInfo(button.Text(), UtilSystem::NameToNum(button.Name));
    Click();
}

} // namespace ombrekin
