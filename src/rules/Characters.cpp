/*
 * Builds the starting record of a character from its name, by searching the tables of hero
 * classes, monster variants, bosses and special monsters in that order and copying the first match
 * into a new record. Heroes also get a rolled weapon; monsters get drops, resistances and skills.
 * The StoryAreaData methods are the game's way in: they supply the shared random generator and
 * have the UI system process the record.
 */
#include "rules/Characters.h"

#include "core/GameSystem.h"
#include "core/StoryAreaData.h"
#include "core/UISystem.h"
#include "items/ItemValues.h"
#include "rules/Equipment.h"
#include "rules/HeroClasses.h"
#include "rules/LootTables.h"
#include "rules/Monsters.h"
#include "rules/Table.h"
#include "rules/Tints.h"

namespace ombrekin {
namespace {

// The part that heroes and monsters share. It writes the Base attributes, not STR and the rest,
// which GrowAttributes derives from them once the level is known. Only the first entries of Strong
// and Weak are set.
void SetTraits(CharacterData& character, const BaseAttributes& ratings, const FightingStyle& style,
               const CharacterSounds& sounds) {
    character.BaseStr = ratings.Str;
    character.BaseDex = ratings.Dex;
    character.BaseCon = ratings.Con;
    character.BaseInt = ratings.Int;
    character.BaseWis = ratings.Wis;

    character.DamageType = style.DamageType;
    character.Strong[0] = style.Strong;
    character.Weak[0] = style.Weak;
    character.AttackRange = style.AttackRange;
    character.ProjectileName = style.Projectile;

    character.AttackSound = sounds.Attack;
    character.DieSound = sounds.Die;
    character.WalkSound = sounds.Walk;
}

// Fills in the weapon already in the weapon slot, so the new record must come with an item there.
void MakeHero(CharacterData& hero, const HeroClass& heroClass, engine::Random& random) {
    hero.ImageName = heroClass.Name;
    SetTraits(hero, heroClass.Attributes, heroClass.Style, heroClass.Sounds);

    ItemData& weapon = *hero.EquippedItems[WeaponSlot];
    // The weapon type serves as a kind here, which works because a weapon's kind and item type are
    // the same word; for "Chest" the name would be empty.
    weapon.ItemName = EquipmentName(heroClass.WeaponType, 1);
    weapon.ItemType = heroClass.WeaponType;
    weapon.InnateAttribute = RollInnateValue(1, false, random);
    // Comes last, as it works from the weapon record filled in above.
    weapon.Attribute = FinalValue(weapon);
}

void MakeMonster(CharacterData& monster, std::string_view look, const MonsterProfile& profile, const DropNames& drops) {
    monster.ImageName = look;
    monster.Drops.assign(drops.begin(), drops.end());
    SetTraits(monster, profile.Attributes, profile.Style, profile.Sounds);
    monster.BaseGrowth = profile.Growth;
    monster.IceResistance = profile.Resists.Ice;
    monster.FireResistance = profile.Resists.Fire;
    monster.PoisonResistance = profile.Resists.Poison;
    monster.LightningResistance = profile.Resists.Lightning;

    int learned = 0;
    for (const MonsterSkill& skill : profile.Skills) {
        // Counting starts at 1, so entry 0 of LearnedSkills is left alone. EquippedSkills holds
        // the position in LearnedSkills, not the name: a second skill with slot 3 puts its name in
        // LearnedSkills[2] and 2 in EquippedSkills[3].
        monster.LearnedSkills[++learned] = skill.Name;
        monster.EquippedSkills[skill.Slot] = learned;
    }
}

void MakeFamilyMember(CharacterData& monster, std::string_view family, std::string_view tint, const DropNames& drops) {
    // The family is not checked, so each one named by a variant or a boss needs a row in
    // MonsterFamilies.
    MakeMonster(monster, family, FindByName(MonsterFamilies(), family)->Profile, drops);
    monster.CharColor = tint;
}

} // namespace

Ref<CharacterData> BuildCharacter(std::string_view name, int monsterLevel, engine::Random& random) {
    auto character = Fresh<CharacterData>();
    character->Name = name;
    if (const HeroClass* heroClass = FindByName(HeroClasses(), name)) {
        MakeHero(*character, *heroClass, random);
    } else if (const MonsterVariant* variant = FindByName(MonsterVariants(), name)) {
        // LocateMonster's result is used unchecked too, so a variant must have a place where it
        // can be located.
        MakeFamilyMember(*character, variant->Family, variant->Tint, DropsAt(*LocateMonster(name), monsterLevel));
    } else if (const Boss* boss = FindByName(Bosses(), name)) {
        MakeFamilyMember(*character, boss->Family, boss->Tint, boss->Drops);
        // ThresholdsFor reads these two rates as the bars for ultra rare and hidden drops. Other
        // monsters keep the values of a fresh record.
        character->IdentRate = boss->IdentRate;
        character->RareRate = boss->RareRate;
    } else if (const SpecialMonster* special = FindByName(SpecialMonsters(), name)) {
        MakeMonster(*character, special->Look, special->Profile, special->Drops);
    }
    return character;
}

Ref<CharacterData> StoryAreaData::SetBaseChar(std::string_view CharacterName, int EnemyLevel) {
    auto character = BuildCharacter(CharacterName, EnemyLevel, GameState->Random);
    GameState->UISys->ResetShowSkill(*character);
    return character;
}

engine::Color32 StoryAreaData::GetCharColor(std::string_view ColorName) {
    return TintColor(ColorName);
}

} // namespace ombrekin
