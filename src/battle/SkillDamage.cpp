/*
 * Works out what an active skill deals to one victim, without changing either character. The
 * caster's power is multiplied by the skill's multiple and raised by the released restraint. An
 * element's resistance then adjusts the result or, for a skill with no known element, the victim's
 * defense is taken off.
 */
#include "battle/SkillDamage.h"

#include "battle/Elements.h"
#include "core/Combatant.h"
#include "engine/Saturate.h"
#include "rules/Table.h"

#include <algorithm>

namespace ombrekin {
namespace {

constexpr double MasteryFactor = 1.5;

bool HasAnyMastery(const CharacterData& caster) {
    return std::ranges::any_of(Elements,
                               [&](const Element& element) { return HasSkillEquipped(caster, element.Mastery); });
}

int ElementalDamage(int amount, const Element& element, const CharacterData& caster, const CharacterData& victim) {
    const int divisor = HasSkillEquipped(caster, element.Vulnerability) ? 2 : 1;
    // Resistance is a percentage: 100 damage against a resistance of 40 leaves 60, or 80 when the
    // caster's vulnerability skill halves it. A negative resistance raises the damage.
    const double damage = amount * (1 + victim.*element.Resistance / -100.0 / divisor);
    // Whichever element is mastered, it is the fire skills that gain.
    const bool mastered = element.Name == "Fire" && HasAnyMastery(caster);
    return engine::ToInt(mastered ? damage * MasteryFactor : damage);
}

} // namespace

int SkillPower(const CharacterData& caster) {
    return engine::SatAdd(caster.Damage, caster.SkillDamage);
}

int SkillDamageTo(const CharacterData& victim, const CharacterData& caster, const ActiveSkill& skill,
                  SkillForce force) {
    const auto released = [&force](int amount) { return engine::ToInt(amount * (force.Restraint + 1)); };
    const int amount = engine::SatMul(force.Multiple, SkillPower(caster));
    if (const Element* element = FindByName(Elements, skill.Element))
        return ElementalDamage(released(amount), *element, caster, victim);

    // A sweep is raised before it meets each victim's defense, and an aimed blow after.
    const bool sweeps = skill.Use == SkillUse::Executed;
    // With power 50, multiple 2, restraint 0.5 and defense 30, a sweep deals 150 - 30 = 120 and an
    // aimed blow (100 - 30) * 1.5 = 105.
    return std::max(1, sweeps ? engine::SatSub(released(amount), victim.Defense)
                              : released(engine::SatSub(amount, victim.Defense)));
}

} // namespace ombrekin
