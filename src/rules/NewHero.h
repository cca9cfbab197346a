#pragma once

#include "core/records/CharacterData.h"
#include "engine/Random.h"
#include "rules/HeroClasses.h"

#include <span>
#include <string_view>
#include <vector>

namespace ombrekin {

struct GameData100;

Recruiting RecruitingOf(const GameData100& account);

/// Turns a class's ratings into a recruit's base attributes. The fewer points it rolls, the faster it grows.
void RollBaseStats(CharacterData& hero, engine::Random& random);

/// Five different skills of the class, at most one of them legendary. `first`, unless empty, heads the list.
std::vector<std::string_view> DrawStartingSkills(std::string_view heroClass, std::string_view first,
                                                 engine::Random& random);

/// Teaches a recruit some of its drawn skills and promises others as quest rewards; a better tavern uses more of
/// them. Returns those that were used.
std::span<const std::string_view> GiveStartingSkills(CharacterData& hero, std::span<const std::string_view> skills,
                                                     int tavernLevel);

} // namespace ombrekin
