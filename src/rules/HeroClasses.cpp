/*
 * Holds the table of hero classes and decides which of them the tavern can offer. The offer is one
 * unbroken run of the table, from FirstClassOnOffer to LastClassOnOffer inclusive, and both the
 * list and the random draw are cut from that run. The order of the rows is therefore part of the
 * rules, and the indices in LastClassOnOffer must move with them. The five attributes of each
 * class add up to 12.
 */
#include "rules/HeroClasses.h"

namespace ombrekin {
namespace {

// In the order in which the tavern gains them, between the two that must be unlocked.
// clang-format off
constexpr HeroClass Classes[] = {
    {"Dwarf", {2, 2, 5, 1, 2}, "Hammer", {"Hammer", "Axe", "Projectile"},
     {"Thud", "Man Die", "Slow Walk"}},
    {"Barbarian", {5, 2, 3, 1, 1}, "Axe", {"Axe", "Sword", "Axe"},
     {"Loud Swing", "Hurt", "Loud Walking"}},
    {"Knight", {2, 3, 5, 1, 1}, "Sword", {"Sword", "Claw", "Dagger"},
     {"Loud Swing", "Man Die", "Quiet Walk"}},
    {"Archer", {3, 5, 1, 1, 2}, "Bow", {"Projectile", "Staff", "Hammer", 2, "Arrow"},
     {"Bow", "Knight Die", "Light Steps"}},
    {"Priest", {1, 1, 3, 2, 5}, "Staff", {"Staff", "Sword", "Axe", 2, "Fireball"},
     {"Knight Attack", "Knight Die", "Forest Footsteps"}},
    {"Wizard", {1, 1, 1, 5, 4}, "Staff", {"Staff", "Projectile", "Dagger", 2, "Fireball"},
     {"Knight Attack", "Knight Die", "Forest Footsteps"}},
    {"Sorcerer", {1, 1, 2, 5, 3}, "Staff", {"Staff", "Hammer", "Projectile", 2, "Fireball"},
     {"Knight Attack", "Female Die", "Forest Footsteps"}},
    {"Buffer", {2, 1, 2, 2, 5}, "Staff", {"Staff", "Dagger", "Sword", 2, "Fireball"},
     {"Knight Attack", "Knight Die", "Step"}},
    {"Debuffer", {1, 2, 3, 1, 5}, "Staff", {"Staff", "Axe", "Hammer", 2, "Fireball"},
     {"Knight Attack", "Knight Die", "Step"}},
    {"Assassin", {4, 5, 1, 1, 1}, "Dagger", {"Dagger", "Staff", "Claw"},
     {"Snap", "Hurt", "Running in Grass"}},
    {"Acrobat", {1, 5, 3, 1, 2}, "Dagger", {"Dagger", "Dagger", "Staff"},
     {"Loud Swing", "Hurt", "Running in Grass"}},
    {"Vanguard", {5, 2, 3, 1, 1}, "Axe", {"Axe", "Hammer", "Sword"},
     {"Thud", "Man Die", "Slow Walk"}},
};
// clang-format on

int FirstClassOnOffer(const Recruiting& recruiting) {
    // The Dwarf is row 0, so leaving it out just starts the run one row later.
    return recruiting.DwarfUnlocked ? 0 : 1;
}

int LastClassOnOffer(const Recruiting& recruiting) {
    // These are row numbers in Classes. A row inserted before one of them shifts the offer without
    // any compile error.
    constexpr int priest = 4;
    constexpr int debuffer = 8;
    constexpr int acrobat = 10;
    constexpr int vanguard = 11;
    constexpr int castersTavernLevel = 4;
    if (recruiting.TavernLevel < castersTavernLevel)
        return priest;
    if (recruiting.TavernLevel == castersTavernLevel)
        return debuffer;
    // The Vanguard unlock counts only above tavern level 4; below that the run ends earlier
    // whether or not it is set.
    return recruiting.VanguardUnlocked ? vanguard : acrobat;
}

} // namespace

std::span<const HeroClass> HeroClasses() {
    return Classes;
}

std::span<const HeroClass> ClassesOnOffer(const Recruiting& recruiting) {
    // The tail is cut first, while indices still count from the start of the table. At tavern
    // level 4 with the Dwarf locked, first(9) and then subspan(1) leave the eight classes from
    // Barbarian to Debuffer.
    return HeroClasses().first(LastClassOnOffer(recruiting) + 1).subspan(FirstClassOnOffer(recruiting));
}

std::string_view DrawHeroClass(const Recruiting& recruiting, std::string_view exclude, engine::Random& random) {
    std::string_view drawn;
    // Draws again until the name differs from the excluded one. This ends because at least four
    // classes are on offer and one name rules out no more than one of them. A name that is not on
    // offer excludes nothing.
    do {
        drawn = Classes[random.Between(FirstClassOnOffer(recruiting), LastClassOnOffer(recruiting))].Name;
    } while (drawn == exclude);
    return drawn;
}

} // namespace ombrekin
