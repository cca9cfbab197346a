/*
 * Describes statuses from a fixed table and makes the random choices about handing them out. The
 * percentages in the catalogue are text for the player, and nothing here applies them. DrawDebuff
 * returns a bare name and DescribeStatus finds a text by exact name, so both lists must spell a
 * name alike.
 */
#include "rules/Statuses.h"

#include "rules/Table.h"

#include <fmt/format.h>

#include <string>

namespace ombrekin {
namespace {

constexpr Status Catalogue[] = {
    {"Attack Down", "Attack has been decreased by 50%"},
    {"Attack Up", "Attack has been increased by 50%"},
    {"Burn", "Deals 3% Fire damage to you each Combat"},
    {"Critical Down", "Critical Rate has been decreased by 50%"},
    {"Critical Up", "Crtical Rate has been increased by 50%"},
    {"Defense Down", "Defense has been decreased by 50%"},
    {"Defense Up", "Defense has been increased by 50%"},
    {"Dodge Down", "Dodge Rate has been decreased by 50%"},
    {"Dodge Up", "Dodge Rate has been increased by 50%"},
    {"Max HP Down", "Maximum HP has been decreased by 50%"},
    {"Max HP Up", "Maximum HP has been increased by 50%"},
    {"Poison", "Deaks 3% Poison Damage to you each Combat"},
    {"Prevent Heal", "You Cannot Be Healed by Skills"},
    {"Regen", "Regenerating 5% HP each Combat"},
    {"Spellpower Down", "Skill Damage is reduced by 50%"},
    {"Spellpower Up", "Skill Damage is increased by 50%"},
    {"Charged", "Your Next Skill does Double Damage"},
    {"Block", "Your Recieve 50% Less Damage Next Combat"},
    {"Provoke", "Enemies within Range Will Attack You"},
    {"Hide", "Enemies Prefer to Not Attack You"},
    {"Identified", "This Enemy Can Drop Rare Items"},
    {"Stun", "Misses Next Turn"},
    {"Resurrect", "Next Time You Recieve Fatal Damage, Resurrect at 1 Life"},
    {"Sheith", "Put Away Your Weapon, Raise Damage of Skills Each Combat ({:.15g} %)"},
    {"Restraint", "Your Next Skill does {:.15g}% more Damage"},
};

constexpr std::string_view RandomDebuffs[] = {"Attack Down", "Burn",   "Critical Down", "Defense Down",   "Dodge Down",
                                              "Max HP Down", "Poison", "Prevent Heal",  "Spellpower Down"};

} // namespace

std::span<const Status> AllStatuses() {
    return Catalogue;
}

std::string DescribeStatus(std::string_view statusName, double sheithMulti) {
    const Status* status = FindByName(Catalogue, statusName);
    // The same argument goes to each row: fmt ignores it where the text has no field, and 0.25
    // shows as 25 in the two that have one.
    return status ? fmt::format(fmt::runtime(status->Description), sheithMulti * 100) : "";
}

std::string_view DrawDebuff(engine::Random& random) {
    // Between counts from 1 and the array from 0; the bound follows the array's size when a name
    // is added.
    return RandomDebuffs[random.Between(1, std::size(RandomDebuffs)) - 1];
}

bool RollForAnotherStatus(int held, engine::Random& random) {
    // With none held, no number is drawn at all; 1 or 2 held need a 1 from the range 1 to 2, and 3
    // or more a 1 from 1 to 19.
    return held == 0 || random.Between(1, held <= 2 ? 2 : 19) == 1;
}

} // namespace ombrekin
