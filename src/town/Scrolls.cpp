/*
 * Decides which heroes or items a scroll can be used on, and applies it to the chosen one. Two
 * tables pair each scroll with a test and an effect: hero scrolls are found by how their name
 * begins, item scrolls by their full name. ScrollTargets runs the tests to list the valid targets,
 * and UseScroll later runs the effect, shows its report and uses up the order. The effects don't
 * repeat the tests, so a target has to come from ScrollTargets and still qualify when the scroll
 * is used.
 */
#include "town/Scrolls.h"

#include "core/GameSystem.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "core/records/GameData100.h"
#include "engine/Saturate.h"
#include "items/ItemSystem.h"
#include "items/ItemValues.h"
#include "items/Items.h"
#include "items/QuestSystem.h"
#include "rules/HeroClasses.h"
#include "rules/NewHero.h"
#include "rules/Skills.h"
#include "rules/Table.h"
#include "town/Crafts.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace ombrekin {
namespace {

// Scrolls for heroes

/// A hero and what a scroll has to teach them.
struct Lesson {
    const GameSystem& Game;
    int RosterIndex;
    /// The end of the scroll's name: a skill, a damage type or a base stat.
    std::string_view Subject;

    // Gives a mutable hero although the lesson is const, since the lesson only refers to the
    // account. This is how the effects below change the hero.
    CharacterData& Hero() const { return *Game.AccountData->Hero[RosterIndex]; }
};

/// The learned skills for the empty type, or the match-ups "Strong" or "Weak"; nothing for any other.
std::span<std::string> KnowledgeOf(CharacterData& hero, std::string_view type) {
    if (type == "Strong")
        return hero.Strong;
    if (type == "Weak")
        return hero.Weak;
    // Learned skills are searched from index 1, so entry 0 is never offered as a free place or
    // matched by name.
    return type.empty() ? std::span(hero.LearnedSkills).subspan(1) : std::span<std::string>();
}

bool CanLearn(const Lesson& lesson, std::string_view type) {
    const UtilSystem& util = *lesson.Game.UtilSys;
    return util.CharHasEmptySkill(lesson.RosterIndex, type) &&
           !util.CharHasSkill(lesson.RosterIndex, lesson.Subject, type);
}

// Writes into the first free entry. The search result is used unchecked, so there must be one,
// which CanLearn establishes.
std::string Learn(const Lesson& lesson, std::string_view type) {
    *std::ranges::find(KnowledgeOf(lesson.Hero(), type), "") = lesson.Subject;
    return type.empty() ? fmt::format("has Learned {}", lesson.Subject)
                        : fmt::format("has Learned {} Against {}", type, lesson.Subject);
}

// True when the hero has a free place and at least one class on offer has a skill the hero lacks.
// LearnRandomSkill relies on this, because it keeps drawing until it meets such a skill.
bool CanLearnAnySkill(const Lesson& lesson) {
    const auto isNew = [&lesson](const Skill& skill) {
        return CanLearn({lesson.Game, lesson.RosterIndex, skill.Name}, "");
    };
    return std::ranges::any_of(ClassesOnOffer(RecruitingOf(*lesson.Game.AccountData)), [&](const HeroClass& offered) {
        return std::ranges::any_of(SkillPool(offered.Name), isNew);
    });
}

std::string LearnRandomSkill(const Lesson& lesson) {
    const GameSystem& game = lesson.Game;
    std::string_view heroClass;
    std::string_view skill;
    // Class and skill are drawn anew each time round, so a hero who knows all of one class's
    // skills can still get one from another.
    do {
        heroClass = DrawHeroClass(RecruitingOf(*game.AccountData), "", game.Random);
        skill = DrawSkill(heroClass, false, game.Random);
    } while (game.UtilSys->CharHasSkill(lesson.RosterIndex, skill, ""));
    game.UtilSys->AddJournal(heroClass, false, skill);
    return Learn({game, lesson.RosterIndex, skill}, "");
}

std::string GainLevel(const Lesson& lesson) {
    return fmt::format("has reached Level {}", ++lesson.Hero().Level);
}

std::string RaiseStat(const Lesson& lesson) {
    UtilSystem& util = *lesson.Game.UtilSys;
    // Read before the stat changes; the report then counts the gain as one point.
    const int before = util.GetCharStat(lesson.Subject, lesson.RosterIndex);
    util.AddtoStat(lesson.Subject, lesson.RosterIndex);
    return fmt::format("has raised their Base {} from {} to {}", lesson.Subject, before, before + 1);
}

std::string Inherit(const Lesson& lesson) {
    int& level = lesson.Hero().Merge;
    // The addition saturates, so the level stops at the largest int and doesn't wrap round.
    level = engine::SatAdd(level, 1);
    return fmt::format("has increased their Inherit Level to +{}", level);
}

// One kind of scroll for heroes. What follows the stem becomes the lesson's subject, so stems that
// take one end in a space: "Scroll of Stat " must leave just the stat's name. The first matching
// row wins, so a new stem must not be the beginning of a later one.
struct HeroScroll {
    /// How its name begins.
    std::string_view Stem;
    bool (*Suits)(const Lesson& lesson);
    /// Returns the report, which follows the hero's name.
    std::string (*Apply)(const Lesson& lesson);
};

// clang-format off
constexpr auto HeroScrolls = std::to_array<HeroScroll>({
    {"Scroll of Random Skill", CanLearnAnySkill, LearnRandomSkill},
    {"Scroll of Experience",
     [](const Lesson& lesson) { return lesson.Hero().Level < GameSystem::MaxLevel; }, GainLevel},
    {"Scroll of Skill ",
     [](const Lesson& lesson) { return CanLearn(lesson, ""); },
     [](const Lesson& lesson) { return Learn(lesson, ""); }},
    {"Scroll of Strong Against ",
     [](const Lesson& lesson) { return CanLearn(lesson, "Strong"); },
     [](const Lesson& lesson) { return Learn(lesson, "Strong"); }},
    {"Scroll of Weak Against ",
     [](const Lesson& lesson) { return CanLearn(lesson, "Weak"); },
     [](const Lesson& lesson) { return Learn(lesson, "Weak"); }},
    {"Scroll of Stat ",
     [](const Lesson& lesson) { return !lesson.Game.UtilSys->CharHasMaxStat(lesson.Subject, lesson.RosterIndex); },
     RaiseStat},
    {"Scroll of Inherit ",
     [](const Lesson& lesson) { return lesson.Hero().Strong[0] == lesson.Subject; }, Inherit},
});
// clang-format on

const HeroScroll* FindHeroScroll(std::string_view name) {
    const auto row =
        std::ranges::find_if(HeroScrolls, [name](const auto& kind) { return name.starts_with(kind.Stem); });
    return row == HeroScrolls.end() ? nullptr : &*row;
}

// The name must start with the kind's stem. Subject is a view into scrollName, not a copy, so the
// scroll's name has to outlive the lesson.
Lesson LessonOf(const GameSystem& game, const HeroScroll& kind, std::string_view scrollName, int rosterIndex) {
    return {game, rosterIndex, scrollName.substr(kind.Stem.size())};
}

// Scrolls for items

constexpr int LegendarySeal = 1;
constexpr int MythicSeal = 2;

/// By enhance level: the lowest roll of 1..100 that succeeds.
constexpr std::array EnhanceThresholds{1, 11, 11, 11, 16, 16, 21, 26, 31, 36, 41, 46, 51, 56, 61, 66};

bool CanTakeSocket(const ItemData& item) {
    return FindGearType(item.ItemType) != nullptr && item.MaxSockets < SocketSlots;
}

std::string AddSocket(const GameSystem& /*game*/, ItemData& item) {
    const int before = item.MaxSockets++;
    return fmt::format("has increased its Sockets from {} to {}", before, item.MaxSockets);
}

// Seals rank by their number, and an item takes only a higher one than it has. An item with seal 1
// can still become mythic (1 < 2) but can't be made legendary again, and a mythic item takes
// neither.
template <int Seal>
bool CanTakeSeal(const ItemData& item) {
    return IsWeaponOrArmor(item) && item.SealData < Seal;
}

template <int Seal>
std::string Imbue(const GameSystem& /*game*/, ItemData& item) {
    item.SealData = Seal;
    // Worked out after the seal is set, because FinalValue is given the item as it now stands.
    item.Attribute = FinalValue(item);
    return fmt::format("has been imbued with {} Power", Seal == MythicSeal ? "Mythical" : "Legendary");
}

template <bool (*IsOfType)(std::string_view)>
bool CanBeEnhanced(const ItemData& item) {
    return IsOfType(item.ItemType) && item.MergeLevel < ItemSystem::MaxMerge;
}

// Moves the item one level up or down by a single roll, so a failure costs a level. At level 0 the
// threshold is 1 and every roll succeeds, which keeps the level from falling below zero.
std::string Enhance(const GameSystem& game, ItemData& item) {
    const int before = item.MergeLevel;
    const bool succeeded = game.UtilSys->EnhanceSucess(before);
    item.MergeLevel += succeeded ? 1 : -1;
    item.Attribute = FinalValue(item);
    // Only a success on a weapon counts for the quest; armor shares the rest of this function.
    if (succeeded && IsWeapon(item.ItemType))
        game.QuestSys->SetQuestProgress("EnhanceWeapon", 0);
    return fmt::format("has {} in Enhancement. It {} its Enhance Level from {} to {}",
                       succeeded ? "Suceeded" : "Failed", succeeded ? "increased" : "decreased", before,
                       item.MergeLevel);
}

struct ItemScroll {
    std::string_view Name;
    bool (*Suits)(const ItemData& item);
    /// Returns the report, which follows the item's name.
    std::string (*Apply)(const GameSystem& game, ItemData& item);
};

constexpr auto ItemScrolls = std::to_array<ItemScroll>({
    {"Scroll of Sockets", CanTakeSocket, AddSocket},
    {"Scroll of Legendary Seal", CanTakeSeal<LegendarySeal>, Imbue<LegendarySeal>},
    {"Scroll of Mythic Seal", CanTakeSeal<MythicSeal>, Imbue<MythicSeal>},
    {"Scroll of Armor Enhance", CanBeEnhanced<IsArmor>, Enhance},
    {"Scroll of Weapon Enhance", CanBeEnhanced<IsWeapon>, Enhance},
});

// The same target number points into the roster or the inventory, depending on the kind of scroll.
const std::string& TargetName(const WorkOrder& order) {
    const GameData100& account = *order.Game.AccountData;
    return IsHeroScroll(order.First()) ? account.Hero[order.Target]->Name : account.Items[order.Target]->ItemName;
}

// Hero scrolls are tried first; any other name must be in ItemScrolls, since that lookup is used
// unchecked.
std::string ApplyScroll(const GameSystem& game, std::string_view name, int target) {
    const HeroScroll* kind = FindHeroScroll(name);
    if (kind == nullptr)
        return FindByName(ItemScrolls, name)->Apply(game, *game.AccountData->Items[target]);
    const Lesson lesson = LessonOf(game, *kind, name, target);
    std::string report = kind->Apply(lesson);
    // Follows every hero scroll, so that the change just made to skills, level or stats is passed
    // on to UpdateStats.
    game.StoryAreaInfo->UpdateStats(lesson.Hero());
    return report;
}

} // namespace

bool IsHeroScroll(const ItemData& item) {
    return FindHeroScroll(item.ItemType) != nullptr;
}

// Item scrolls are answered from the inventory and hero scrolls from the roster. An item that is
// neither gives an empty list.
std::vector<int> ScrollTargets(const GameSystem& game, const ItemData& scroll) {
    if (const ItemScroll* kind = FindByName(ItemScrolls, scroll.ItemType))
        return FindItems(game.AccountData->Items, kind->Suits);

    std::vector<int> heroes;
    if (const HeroScroll* kind = FindHeroScroll(scroll.ItemType)) {
        for (int index = 1; index <= RosterSlots; ++index) {
            const Lesson lesson = LessonOf(game, *kind, scroll.ItemType, index);
            // Blank places are ruled out before the scroll's own test, which then only sees real
            // heroes.
            if (!lesson.Hero().IsBlank() && kind->Suits(lesson))
                heroes.push_back(index);
        }
    }
    return heroes;
}

std::string AskToUseScroll(const WorkOrder& order) {
    return fmt::format("Are You Sure You Want to Use your {} on {}?", order.First().ItemType, TargetName(order));
}

void UseScroll(const WorkOrder& order) {
    const std::string report = ApplyScroll(order.Game, order.First().ItemType, order.Target);
    order.Game.UtilSys->ShowMessage(fmt::format("{} {}", TargetName(order), report));
    // Comes last, because the report and the target's name are both read through the order's first
    // item.
    UseUp(order);
}

bool UtilSystem::EnhanceSucess(int CurrentLevel) const {
    const int roll = GameState->Random.Between(1, 100);
    // The range test guards the table, so a level below 0 or past its 16 entries fails. At level 4
    // a roll of 16 or more succeeds, which is 85 in 100; at level 15 it takes 66, or 35 in 100.
    return CurrentLevel >= 0 && CurrentLevel < std::ssize(EnhanceThresholds) && roll >= EnhanceThresholds[CurrentLevel];
}

bool UtilSystem::CharHasEmptySkill(int CharNum, std::string_view Type) const {
    // Free places are stored as empty names, so looking for one is a search for the empty name.
    return CharHasSkill(CharNum, "", Type);
}

bool UtilSystem::CharHasSkill(int CharNum, std::string_view SkillName, std::string_view Type) const {
    return IsAmong(SkillName, KnowledgeOf(*GameState->AccountData->Hero[CharNum], Type));
}

} // namespace ombrekin
