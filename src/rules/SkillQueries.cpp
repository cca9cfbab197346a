#include "core/GameSystem.h"
#include "core/StoryAreaData.h"
#include "core/records/AllCharData.h"
#include "rules/ActiveSkills.h"
#include "rules/Skills.h"
#include "rules/Statuses.h"

namespace ombrekin {

std::string StoryAreaData::GetSkillInfo(std::string_view SkillName, bool Type) {
    return std::string(Type ? SkillCategoryName(SkillCategoryOf(SkillName)) : SkillDescription(SkillName));
}

std::string StoryAreaData::GetSkill(std::string_view Class, bool AvoidLegend, int Specific) {
    if (Specific == 0)
        return std::string(DrawSkill(Class, AvoidLegend, GameState->Random));
    const auto pool = SkillPool(Class);
    return std::string(Specific >= 1 && Specific <= std::ssize(pool) ? pool[Specific - 1].Name : "");
}

std::string StoryAreaData::SkillToIcon(std::string_view SkillName) {
    return std::string(SkillButtonSprite(SkillCategoryOf(SkillName)));
}

std::string StoryAreaData::GetBuffDescription(std::string_view BuffName) const {
    return DescribeStatus(BuffName, GameState->SheithMulti);
}

std::string StoryAreaData::GetRandomDebuff() {
    return std::string(DrawDebuff(GameState->Random));
}

bool StoryAreaData::IsExecuteSkill(std::string_view SkillName) {
    return ActiveSkillOf(SkillName).Use == SkillUse::Executed;
}

bool StoryAreaData::IsBuffSkill(std::string_view SkillName) {
    return ActiveSkillOf(SkillName).Kind == SkillKind::Buff;
}

bool StoryAreaData::IsHealSkill(std::string_view SkillName) {
    return ActiveSkillOf(SkillName).Kind == SkillKind::Heal;
}

bool StoryAreaData::IsDebuffSkill(std::string_view SkillName) {
    return ActiveSkillOf(SkillName).Kind == SkillKind::Debuff;
}

std::string StoryAreaData::GetBuffNameFromSkillName(std::string_view SkillName) {
    return std::string(ActiveSkillOf(SkillName).Status);
}

int StoryAreaData::SpecialMP(std::string_view SkillName) {
    return ActiveSkillOf(SkillName).Cost;
}

std::string StoryAreaData::GetActiveSkillRange(std::string_view SkillName, bool GetSide) const {
    const ActiveSkill& skill = ActiveSkillOf(SkillName);
    return GetSide ? std::string(skill.TargetSide(GameState->CurrentChars->ActiveSide)) : std::to_string(skill.Range);
}

std::string StoryAreaData::SkillElement(std::string_view SkillName) {
    return std::string(ActiveSkillOf(SkillName).Element);
}

} // namespace ombrekin
