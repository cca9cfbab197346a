#include "rules/NewHero.h"

#include "core/GameSystem.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "core/records/GameData100.h"
#include "items/QuestSystem.h"
#include "rules/Attributes.h"
#include "rules/HeroClasses.h"
#include "rules/Quests.h"
#include "rules/Skills.h"
#include "rules/Table.h"

#include <algorithm>
#include <optional>

namespace ombrekin {
namespace {

/// What becomes of each drawn skill in turn.
struct SkillGift {
    int TavernLevel;
    /// The hero quest that it rewards; without one it is learned at once.
    std::optional<int> Quest{};
};

constexpr SkillGift SkillGifts[] = {{0}, {0, NecromancerQuest}, {8}, {9, GrimReaperQuest}, {10}};

/// Growth is what a recruit's base attributes lack to this sum.
constexpr int AttributeBudget = 83;
constexpr int MaxGrowth = 4;

constexpr int DrawAClass = -1;
constexpr int AskLastClassIndex = 999;

} // namespace

Recruiting RecruitingOf(const GameData100& account) {
    return {account.BuildingLevels[Building::Tavern], account.Dwarf, account.Vanguard};
}

void RollBaseStats(CharacterData& hero, engine::Random& random) {
    int sum = 0;
    for (const Attribute& attribute : Attributes) {
        const int lost = random.Between(1, 2) == 1 ? 1 : 0;
        hero.*attribute.Base += BaseAttributeBonus - lost;
        sum += hero.*attribute.Base;
    }
    if (sum < AttributeBudget)
        hero.BaseGrowth = std::min(AttributeBudget - sum, MaxGrowth);
}

std::vector<std::string_view> DrawStartingSkills(std::string_view heroClass, std::string_view first,
                                                 engine::Random& random) {
    std::vector<std::string_view> skills;
    if (SkillPool(heroClass).empty())
        return skills;
    if (!first.empty())
        skills.push_back(first);
    while (skills.size() < std::size(SkillGifts)) {
        const bool hasLegendary = std::ranges::count(skills, SkillCategory::Legendary, SkillCategoryOf) > 0;
        const std::string_view skill = DrawSkill(heroClass, hasLegendary, random);
        if (!IsAmong(skill, skills))
            skills.push_back(skill);
    }
    return skills;
}

std::span<const std::string_view> GiveStartingSkills(CharacterData& hero, std::span<const std::string_view> skills,
                                                     int tavernLevel) {
    hero.HeroQuests[GrimReaperQuest]->Reward = "200 Gold";
    std::size_t used = 0;
    int learned = 0;
    for (const SkillGift& gift : SkillGifts) {
        if (used == skills.size() || tavernLevel < gift.TavernLevel)
            break;
        const std::string skill{skills[used++]};
        if (gift.Quest)
            hero.HeroQuests[*gift.Quest]->Reward = "Skill: " + skill;
        else
            hero.LearnedSkills[++learned] = skill;
    }
    return skills.first(used);
}

Ref<CharacterData> StoryAreaData::GetCharacter(std::string_view Class, std::string_view Exclude) {
    UtilSystem& util = *GameState->UtilSys;
    const Recruiting recruiting = RecruitingOf(*GameState->AccountData);
    const std::string_view heroClass = Class.empty() ? DrawHeroClass(recruiting, Exclude, GameState->Random) : Class;

    Ref<CharacterData> hero = SetBaseChar(heroClass, 0);
    SetBaseStats(*hero);
    hero->HeroQuests = GameState->QuestSys->SetOriginalQuests(false, false);

    // No account should have to rely on luck to find the hidden exits.
    constexpr std::string_view detectHidden = "Detect Hidden";
    const bool firstScout = heroClass == "Acrobat" && !util.AnyoneHasSkill(detectHidden);
    const auto skills = DrawStartingSkills(heroClass, firstScout ? detectHidden : "", GameState->Random);
    for (const std::string_view skill : GiveStartingSkills(*hero, skills, recruiting.TavernLevel))
        util.AddJournal(heroClass, false, skill);

    UpdateStats(*hero);
    hero->CurHP = hero->MaxHP;
    hero->CurMP = hero->MaxMP;
    return hero;
}

std::string StoryAreaData::GetRandomClass(int Override, std::string_view Exclude) {
    const auto classes = HeroClasses();
    if (Override == AskLastClassIndex)
        return std::to_string(classes.size() - 1);
    const bool listed = Override >= 0 && Override < std::ssize(classes);
    if (Override == DrawAClass || (listed && classes[Override].Name == Exclude))
        return std::string(DrawHeroClass(RecruitingOf(*GameState->AccountData), Exclude, GameState->Random));
    return std::string(listed ? classes[Override].Name : "");
}

void StoryAreaData::SetBaseStats(CharacterData& Character) {
    RollBaseStats(Character, GameState->Random);
}

bool UtilSystem::AnyoneHasSkill(std::string_view SkillName) const {
    const auto roster = std::span(GameState->AccountData->Hero).subspan(1);
    return std::ranges::any_of(roster, [SkillName](const Ref<CharacterData>& hero) {
        return IsAmong(SkillName, std::span(hero->LearnedSkills).subspan(1));
    });
}

} // namespace ombrekin
