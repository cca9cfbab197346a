#include "rules/Skills.h"

namespace ombrekin {
namespace {

using enum SkillCategory;

// The skills of a class stand together.
constexpr Skill Catalogue[] = {
    {"Dwarf", "Examine", Active, "An Enemey within Two Spaces Can Drop Rare Items"},
    {"Dwarf", "Slam", Active, "Deals Double Damage to an Enemey within two Spaces"},
    {"Dwarf", "Boost HP", Passive, "Increases Your Maximum HP by 50%"},
    {"Dwarf", "Hammer Mastery", Passive, "Increases Your Damage with Hammers by 50%"},
    {"Dwarf", "Gold Find", Passive, "Increases Your Parties Drop Rate of Gold by 50% (Does not Stack)"},
    {"Dwarf", "Item Find", Passive, "Increases Your Parties Drop Rate of Weapons and Armor by 50% (Does not Stack)"},
    {"Dwarf", "Experience Plus", Passive, "Increases Your Parties Experience by 50% (Does Not Stack)"},
    {"Dwarf", "Encounter Plus", Passive, "Encounter More Random Monsters (Does not Stack)"},
    {"Dwarf", "Self Regeneration", Legendary, "Heals 2% HP at the Start of Each Turn"},
    {"Dwarf", "Furious Counter", Legendary, "Increases Your Damage when Counterattacking by 50%"},

    {"Barbarian", "Whirlwind", Active, "Deals Double Damage to all Enemies within One Space"},
    {"Barbarian", "Charge Up", Active, "Your Next Skill Deals Double Damage"},
    {"Barbarian", "Bash", Active, "Deals Triple Damage to an Enemey within One Space"},
    {"Barbarian", "Axe Mastery", Passive, "Increases Your Damage with Axes by 50%"},
    {"Barbarian", "Low Vigor", Passive, "Double Your Damage when Under 10% health"},
    {"Barbarian", "Convert Fire", Passive, "Your Basic Attacks Deal Fire instead of Physical Damage"},
    {"Barbarian", "Material Find", Passive, "Increases Your Parties Drop Rate of Materials by 50% (Does not Stack)"},
    {"Barbarian", "Double Attack", Legendary, "When You Perform a Basic Attack, Perform Another Follow Up Attack"},
    {"Barbarian", "Life Steal", Legendary, "Heal 2% of Damage Each Combat"},
    {"Barbarian", "Dual Wield", Legendary, "You Can Equip a Second Melee Weapon in Your Shield Equipment Slot"},

    {"Knight", "Block", Active, "You Take 50% Less Damage During Next Combat"},
    {"Knight", "Provoke", Active, "Enemies within Range Will Attack You Next Turn"},
    {"Knight", "Resist Fire", Passive, "Increases Your Resistance to Fire by 50%"},
    {"Knight", "Resist Ice", Passive, "Increases Your Resistance to Ice by 50%"},
    {"Knight", "Resist Lightning", Passive, "Increases Your Resistance to Lightning by 50%"},
    {"Knight", "Resist Poison", Passive, "Increases Your Resistance to Poison by 50%"},
    {"Knight", "Boost Defense", Passive, "Increases Your Defense by 50%"},
    {"Knight", "Sword Mastery", Passive, "Increases Your Damage with Swords by 50%"},
    {"Knight", "Shield Mastery", Passive, "Increases Your Defense while using a Shield by 50%"},
    {"Knight", "Bulk Up", Passive, "Doubles Your Defense, Lowers Your Movement Range to One"},

    {"Archer", "Convert Lightning", Passive, "Your Basic Attacks Deal Lightning instead of Physical Damage"},
    {"Archer", "Kite", Active, "Attacks Enemy within two Spaces and Teleport Back if Possible"},
    {"Archer", "Entangle", Active, "Attacks Enemy within two Spaces and Has a 50% Chance to Inflict Poison Status"},
    {"Archer", "Distant Defense", Passive, "Gain 50% More Defense When Being Attacked By Enemies with 2 Range"},
    {"Archer", "Encounter Minus", Passive, "Encounter Less Random Monsters (Does not Stack)"},
    {"Archer", "Boost Dodge", Passive, "Increase Your Dodge Rate by 50%"},
    {"Archer", "Bow Mastery", Passive, "Increases Your Damage with Bows by 50%"},
    {"Archer", "Boost Critical", Legendary, "Increases Your Critical by 50%"},
    {"Archer", "Pierce Dodge", Legendary, "Reduces Enemy Dodge by 50% during Combat"},
    {"Archer", "Dodge Skills", Legendary, "You Dodge Rate Now Also Affects Enemy Skills"},

    {"Priest", "Heal", Active, "Heal an Ally Within One Space (Scales with Double Your Spellpower)"},
    {"Priest", "Group Heal", Active, "Heal Your Party (Scales with Your Spellpower)"},
    {"Priest", "Regeneration", Active, "Apply the Regen Status to an Ally within One Space"},
    {"Priest", "Focus", Active, "Regenerate 10% of your MP"},
    {"Priest", "Mana Spring", Passive, "Your MP Regeneration is Increased by 100%"},
    {"Priest", "Mana Shield", Passive,
     "When You Take Damage, Reduce Your MP Instead of Your HP (If You Have Enough MP)"},
    {"Priest", "Mana Vengeance", Passive, "When You Take Damage Recover 1% of Your MP"},
    {"Priest", "Staff Mastery", Passive, "Increases Your Damage with Staffs by 50%"},
    {"Priest", "Healing Wave", Legendary,
     "When You Hit with a Basic Attack Heal Your Party Members (Scales with Spellpower)"},
    {"Priest", "Resist Debuff", Legendary, "You Have a Chance to Avoid Debuff Skills"},

    {"Wizard", "Poison Cloud", Active, "Deals Poison Damage to all Enemies in the Area"},
    {"Wizard", "Poison Strike", Active, "Deals Poison Damage to an Emeny within two Spaces and Inflicts Poison Status"},
    {"Wizard", "Lightning Bolt", Active, "Deals Double Lightning Damage to an Enemey within two Spaces"},
    {"Wizard", "Lightning Mastery", Passive, "Increases Your Damage of Lightning Skills by 50%"},
    {"Wizard", "Poison Mastery", Passive, "Increases Your Damage of Poison Skills by 50%"},
    {"Wizard", "Teamwork", Passive,
     "Increases Damage by 25% for each other Ally in your Party that is Strong Against the Same Enemies"},
    {"Wizard", "Scroll Find", Passive, "Increases Your Parties Drop Rate of Scolls by 50% (Does not Stack)"},
    {"Wizard", "Unskilled Fighter", Legendary, "Increases Your Damage by 10% for each Skill Slot you have Empty"},
    {"Wizard", "Poison Vulnerability", Legendary, "Reduces Enemies Poison Resistance by 50% during Combat"},
    {"Wizard", "Lightning Vulnerability", Legendary, "Reduces Enemies Lightning Resistance by 50% during Combat"},

    {"Sorcerer", "Blizzard", Active, "Deals Ice Damage to all Enemies in the Area"},
    {"Sorcerer", "Inferno", Active, "Deals Fire Damage to all Enemies in the Area"},
    {"Sorcerer", "Ice Spike", Active, "Deals Double Ice Damage to an Enemey within two Spaces"},
    {"Sorcerer", "Fireball", Active, "Deals Fire Damage to an Emeny within two Space and Inflicts Burn Status"},
    {"Sorcerer", "Ice Mastery", Passive, "Increases Your Damage of Ice Skills by 50%"},
    {"Sorcerer", "Fire Mastery", Passive, "Increases Your Damage of Fire Skills by 50%"},
    {"Sorcerer", "Shard Find", Passive, "Increases Your Parties Drop Rate of Shards by 50% (Does not Stack)"},
    {"Sorcerer", "Group Experience", Passive,
     "Increases Experience by 25% for each other Ally in your Party that is Strong Against the Same Enemies (Does not "
     "Stack)"},
    {"Sorcerer", "Ice Vulnerability", Legendary, "Reduces Enemies Ice Resistance by 50% during Combat"},
    {"Sorcerer", "Fire Vulnerability", Legendary, "Reduces Enemies Fire Resistance by 50% during Combat"},

    {"Buffer", "Combined Enhance", Active,
     "You Can Equip Enhance Skills into Passive Skill Slots. When Using this Skill You Cast All Your Enhance Skills At "
     "Once"},
    {"Buffer", "Revitalization", Active, "Remove All Debuffs on an Ally within One Space"},
    {"Buffer", "Enhance Attack", Active, "Apply Attack Up to an Ally within One Space"},
    {"Buffer", "Enhance HP", Active, "Apply Max HP Up to an Ally within One Space"},
    {"Buffer", "Enhance Dodge", Active, "Apply Dodge Up to an Ally within One Space"},
    {"Buffer", "Enhance Critical", Active, "Apply Critical Up to an Ally within One Space"},
    {"Buffer", "Enhance Defense", Active, "Apply Defense Up to an Ally within One Space"},
    {"Buffer", "Enhance Spellpower", Active, "Apply Spellpower Up to an Ally within One Space"},
    {"Buffer", "Enhance Area", Legendary, "Your Enhance Skills Now Target Your Whole Party"},
    {"Buffer", "Phoenix Blessing", Legendary,
     "When You Would Recieve Fatal Damage Resurrect at 1 Life (Once Each Area)"},

    {"Debuffer", "Combined Decay", Active,
     "You Can Equip Decay Skills into Passive Skill Slots. When Using this Skill You Cast All Your Decay Skills At "
     "Once"},
    {"Debuffer", "Decay Attack", Active, "Inflict Attack Down to an Enemy within Two Spaces"},
    {"Debuffer", "Decay HP", Active, "Inflict Max HP Down to an Enemy within Two Spaces"},
    {"Debuffer", "Decay Dodge", Active, "Inflict Dodge Down to an Enemy within Two Spaces"},
    {"Debuffer", "Decay Critical", Active, "Inflict Critical Down to an Enemy within Two Spaces"},
    {"Debuffer", "Decay Defense", Active, "Inflict Defense Down to an Enemy within Two Spaces"},
    {"Debuffer", "Decay Spellpower", Active, "Inflict Spellpower Down to an Enemy within Two Spaces"},
    {"Debuffer", "Decay Healing", Active, "Inflict Prevent Heal to an Enemy within Two Spaces"},
    {"Debuffer", "Decay Area", Legendary, "Your Decay Skills Now Target All Enemies"},
    {"Debuffer", "Boost Spellpower", Legendary, "Increases Your Skill Damage by 50%"},

    {"Assassin", "Backstab", Active, "Deals Triple Damage to an Enemey within two Spaces, Skip Your Next Turn"},
    {"Assassin", "Hide", Active, "You Cannot be Attacked this Turn"},
    {"Assassin", "Dagger Mastery", Passive, "Increases Your Damage with Daggers by 50%"},
    {"Assassin", "Venom Strike", Passive, "Your Basic Attakcs Have a 50% to Inflict Poison"},
    {"Assassin", "Convert Poison", Passive, "Your Basic Attacks Deal Poison instead of Physical Damage"},
    {"Assassin", "Counter Decay", Passive,
     "When attacked, You have a 50% Chance to Inflict a Random Debuff to the Enemy"},
    {"Assassin", "Boost Attack", Legendary, "Increases Your Damage by 50%"},
    {"Assassin", "Bloodlust", Legendary,
     "When You Perform a Basic Attack, Follow Up Attack Two More Times. Half Your Defense"},
    {"Assassin", "Penetrate", Legendary, "Your Basic Attakcs Ignore 10% of Enemy Defense"},
    {"Assassin", "Silent Strike", Legendary, "Enemy Cannot Counter on Basic Attacks"},

    {"Acrobat", "Intensify Strong", Passive, "Deal 50% More Damage to Monsters You Are Strong Against"},
    {"Acrobat", "Invigorate", Active, "A Party Member within One Space Can Act Again"},
    {"Acrobat", "Backflip", Active, "Flip A Party Member into a Random Place on the Map"},
    {"Acrobat", "Swap", Active, "Switch Places with a Party Member within 3 Spaces"},
    {"Acrobat", "Escape", Active, "Immediately Exit the Current Area"},
    {"Acrobat", "Detect Hidden", Passive, "Your Party Can See Hidden Exits (Does not Stack)"},
    {"Acrobat", "Neutralize Weak", Passive, "You Take Normal Damage From Monsters You Are Weak To"},
    {"Acrobat", "Swift Strike", Active, "Attacks Enemy within two Spaces, Scales with your Move Range"},
    {"Acrobat", "Sprint", Legendary, "You Can Move an Extra Space"},
    {"Acrobat", "Extra Enhance", Legendary, "Increase the Effect of Buffs on You by 50%"},

    {"Vanguard", "Sheith", Active,
     "Put Away Your Weapon, Increase your Damage by Each time You Are Attacked, Use Again to Draw Your Weapon"},
    {"Vanguard", "Ultimate Strike", Active, "Spend All Your MP to Deal Triple Damage to an Enemey within two Spaces"},
    {"Vanguard", "Quick Retaliation", Passive,
     "You Dodge Your Enemies First Attack, They Get to Attack Again After Your Counterattack"},
    {"Vanguard", "Close Defense", Passive, "Gain 50% More Defense When Being Attacked By Enemies with One Range"},
    {"Vanguard", "Dull Attacks", Passive, "You Take No Damage from Follow Up Attacks"},
    {"Vanguard", "Convert Ice", Passive, "Your Basic Attacks Deal Ice instead of Physical Damage"},
    {"Vanguard", "Sharp Defense", Passive, "Increase your Damage while Counterattacking by 10% of Your Defense"},
    {"Vanguard", "Universal Counter", Legendary, "You Can Counterattack Regardless of Opponents Range"},
    {"Vanguard", "Revenge", Legendary, "You Counterattack Twice"},
    {"Vanguard", "High Vigor", Legendary, "Double Your Damage when at Full Health"},

    {"", "Forcefield", Legendary, "Heal to Full Health at the Start of Every Combat"},
    {"", "Power of Creation", Legendary, "Increases Damage to 999,999"},
    {"", "Augmented Armor", Legendary, "Increases Health to 999,999"},
    {"", "Apprentice", Passive, "Reduces Threat from Monsters (Only Effective on Characters Below Level 24)"},
};

} // namespace

std::span<const Skill> AllSkills() {
    return Catalogue;
}

} // namespace ombrekin
