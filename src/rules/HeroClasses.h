#pragma once

#include "engine/Random.h"
#include "rules/Traits.h"

#include <span>
#include <string_view>

namespace ombrekin {

/// The name of a class is also its look.
struct HeroClass {
    std::string_view Name;
    BaseAttributes Attributes;
    /// A recruit carries the lowest grade of it.
    std::string_view WeaponType;
    FightingStyle Style;
    CharacterSounds Sounds;
};

/// What decides the classes that the tavern can offer.
struct Recruiting {
    int TavernLevel = 1;
    bool DwarfUnlocked = false;
    bool VanguardUnlocked = false;
};

std::span<const HeroClass> HeroClasses();
std::span<const HeroClass> ClassesOnOffer(const Recruiting& recruiting);

std::string_view DrawHeroClass(const Recruiting& recruiting, std::string_view exclude, engine::Random& random);

} // namespace ombrekin
