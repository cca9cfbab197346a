/*
 * Holds two fixed tables, one of special monsters and one of bosses, and hands each out whole as a
 * read-only span. The rows are filled by position, so a new value must go in the place of its
 * field: many neighbours are strings, and two swapped ones would still compile. A special monster
 * carries its own ratings, fighting style, skills and sounds, while a boss row has only a name, a
 * look, a tint, drops and two numbers. Both tables are constexpr, so no setup call has to come
 * first and the rows can't change at run time.
 */
#include "rules/Monsters.h"

namespace ombrekin {
namespace {

// Name and look; drops; ratings, growth, resistances and fighting style; skills with their slots; sounds.
// clang-format off
constexpr SpecialMonster Specials[] = {
    {"Android", "Android",
     {"Gold", "Iron", "Skill Damage", "Damage", "Health"},
     {{2, 3, 5, 1, 1}, 4, {17, 17, 17, 17}, {"Hammer", "Sword", "Projectile"},
      {{{"Poison Vulnerability", 2}, {"Boost Critical", 3}, {"Convert Poison", 5}}},
      {"Thud", "Hurt", "Step"}}},
    {"Blob", "Blob",
     {"Iron", "Gold", "HP Regeneration", "Defense", "Mana"},
     {{4, 1, 5, 1, 1}, 4, {17, 17, 17, 17}, {"Hammer", "Sword", "Projectile"},
      {{{"Ice Vulnerability", 2}, {"Boost Defense", 5}, {"Convert Ice", 6}}},
      {"Snap", "Hurt", "Trudge"}}},
    {"Coyote", "Coyote",
     {"Wood", "Stone", "MP Regeneration", "Dodge", "Health"},
     {{5, 3, 2, 1, 1}, 4, {17, 17, 17, 17}, {"Claw", "Axe", "Dagger"},
      {{{"Lightning Vulnerability", 2}, {"Boost Attack", 3}, {"Convert Lightning", 5}}},
      {"Roar", "Beast Die", "Running in Grass"}}},
    {"Fox", "Fox",
     {"Stone", "Wood", "Strong", "Critical", "Health"},
     {{2, 3, 5, 1, 1}, 4, {17, 17, 17, 17}, {"Claw", "Axe", "Dagger"},
      {{{"Fire Vulnerability", 2}, {"Double Attack", 3}, {"Convert Fire", 5}}},
      {"Snarl", "Hurt", "Light Steps"}}},
    {"Penguin", "Penguin",
     {"Gold", "Wood", "Ice Resistance", "Life Leech", "Mana"},
     {{2, 5, 2, 1, 2}, 4, {17, 17, 17, 17}, {"Claw", "Axe", "Dagger"},
      {{{"Ice Vulnerability", 2}, {"Boost Dodge", 5}, {"Convert Ice", 6}}},
      {"Knight Attack", "Knight Die", "Forest Footsteps"}}},
    {"Wildebeest", "Wildebeest",
     {"Wood", "Gold", "Lightning Resistance", "Damage", "Weak"},
     {{2, 3, 5, 1, 1}, 4, {17, 17, 17, 17}, {"Claw", "Axe", "Dagger"},
      {{{"Boost HP", 5}, {"Lightning Vulnerability", 2}, {"Convert Lightning", 6}}},
      {"Thud", "Hurt", "Step"}}},
    {"Unicorn", "Unicorn",
     {"Scroll of Skill Apprentice", "Scroll of Skill Apprentice", "Critical", "All Resistances", "All Resistances"},
     {{4, 1, 5, 1, 1}, 4, {24, 24, 24, 24}, {"Dagger", "Hammer", "Sword"},
      {{{"Poison Cloud", 1}, {"Poison Vulnerability", 2}, {"Poison Mastery", 5}}},
      {"Loud Swing", "Beast Die", "Trudge"}}},
    {"Dusk Vanguard", "Vanguard",
     {"Iron", "Stone", "Critical", "All Resistances", "All Resistances"},
     {{4, 1, 5, 1, 1}, 4, {24, 24, 24, 24}, {"Axe", "Dagger", "Hammer"},
      {{{"Universal Counter", 2}, {"Revenge", 3}, {"High Vigor", 4}}},
      {"Loud Swing", "Man Die", "Zombie Run"}}},
    {"Dusk Dwarf", "Dwarf",
     {"Wood", "Gold", "Defense", "All Resistances", "All Resistances"},
     {{4, 1, 5, 1, 1}, 4, {24, 24, 24, 24}, {"Hammer", "Sword", "Projectile"},
      {{{"Slam", 1}, {"Self Regeneration", 2}, {"Furious Counter", 3}}},
      {"Thud", "Man Die", "Zombie Run"}}},
};

// Bosses share looks and are told apart by the tint in the third place: Reaper stands in three
// rows, as Green, Original and Yellow, and no pair of look and tint comes twice. Each tint is
// spelled as in the Tints table, where TintColor turns an unknown name into white, the same as
// Original, so a misspelled one would pass there without an error. The two numbers that end a row
// rise from first to second; the first nine rows have 990 and 1020, the last six 1030 and 1034.
constexpr Boss AllBosses[] = {
    {"Grim Reaper", "Reaper", "Green",
     {"Gold", "Iron", "Skill Damage", "Scroll of Armor Enhance", "Scroll of Armor Enhance"}, 990, 1020},
    {"Soul Reaper", "Reaper", "Original",
     {"Gold", "Iron", "Damage", "Scroll of Armor Enhance", "Scroll of Armor Enhance"}, 990, 1020},
    {"Hidden Merchant", "Reaper", "Yellow",
     {"Gold", "Iron", "Wood", "Scroll of Weapon Enhance", "Scroll of Armor Enhance"}, 990, 1020},
    {"Lich King", "Necromancer", "Green",
     {"Wood", "Stone", "Defense", "Scroll of Armor Enhance", "Scroll of Armor Enhance"}, 990, 1020},
    {"Overlord Necromancer", "Necromancer", "Original",
     {"Wood", "Stone", "Dodge", "Scroll of Armor Enhance", "Scroll of Armor Enhance"}, 990, 1020},
    {"Orc Leader", "Orc", "Original",
     {"Iron", "Gold", "Critical", "Scroll of Weapon Enhance", "Scroll of Weapon Enhance"}, 990, 1020},
    {"Orc Warchief", "Orc", "Green",
     {"Iron", "Gold", "Life Leech", "Scroll of Weapon Enhance", "Scroll of Weapon Enhance"}, 990, 1020},
    {"Fairy Guardian", "Fairy Monarch", "Green",
     {"Stone", "Wood", "HP Regeneration", "Scroll of Weapon Enhance", "Scroll of Weapon Enhance"}, 990, 1020},
    {"Fairy Queen", "Fairy Monarch", "Original",
     {"Stone", "Wood", "MP Regeneration", "Scroll of Weapon Enhance", "Scroll of Weapon Enhance"}, 990, 1020},
    {"Ice Dragon", "Dragon", "Blue",
     {"Gold", "Iron", "Ice Resistance", "Scroll of Legendary Seal", "Scroll of Legendary Seal"}, 1030, 1034},
    {"Fire Dragon", "Dragon", "Red",
     {"Gold", "Iron", "Fire Resistance", "Scroll of Legendary Seal", "Scroll of Legendary Seal"}, 1030, 1034},
    {"Pestilence Dragon", "Dragon", "Green",
     {"Gold", "Iron", "Poison Resistance", "Scroll of Legendary Seal", "Scroll of Legendary Seal"}, 1030, 1034},
    {"Voltaic Dragon", "Dragon", "Original",
     {"Gold", "Iron", "Lightning Resistance", "Scroll of Legendary Seal", "Scroll of Legendary Seal"}, 1030, 1034},
    {"Secluded Dragon", "Dragon", "Pink",
     {"Gold", "Iron", "All Resistances", "Scroll of Mythic Seal", "Scroll of Mythic Seal"}, 1030, 1034},
    {"Empyrion Diety", "Crusader", "Yellow",
     {"Gold", "Iron", "Strong", "Scroll of Mythic Seal", "Scroll of Mythic Seal"}, 1030, 1034},
};
// clang-format on

} // namespace

// The fighting style in these rows names three damage types: its own, the one it is strong against
// and the one it is weak against. Range and projectile are left at their defaults, 1 and Fireball.
// Android thus deals Hammer damage, is strong against Sword and weak against Projectile.
std::span<const SpecialMonster> SpecialMonsters() {
    return Specials;
}

// The span points into the static table, so it stays valid as long as the program runs, and its
// order is that of the rows.
std::span<const Boss> Bosses() {
    return AllBosses;
}

} // namespace ombrekin
