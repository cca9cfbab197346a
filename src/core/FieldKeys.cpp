/*
 * Reads and writes a character's fields by name. The CurChar methods work on the character that
 * GetCurChar returns, the others on the one that GetCharByPos finds for a tile. Plain number
 * members go through tables that pair a name with a member pointer, while flags, strings and array
 * elements are compared by hand. An unknown name reads as 0, false or an empty string, and writes
 * nothing.
 */
#include "core/UtilSystem.h"

#include "core/records/CharacterData.h"
#include "rules/Table.h"

#include <array>
#include <string>
#include <string_view>

namespace ombrekin {
namespace {

struct NumberField {
    std::string_view Name;
    int CharacterData::*Member;
};

// A number member that is not listed here reads as 0 for the acting character, even though
// CharacterData has it.
constexpr auto ActingCharFields = std::to_array<NumberField>({
    {"Position", &CharacterData::Position},
    {"AttackRange", &CharacterData::AttackRange},
    {"MoveRange", &CharacterData::MoveRange},
    {"FireResistance", &CharacterData::FireResistance},
    {"IceResistance", &CharacterData::IceResistance},
    {"LightningResistance", &CharacterData::LightningResistance},
    {"PoisonResistance", &CharacterData::PoisonResistance},
    {"ShowSkill1", &CharacterData::ShowSkill1},
    {"ShowSkill2", &CharacterData::ShowSkill2},
});

constexpr auto ReadableByTile = std::to_array<NumberField>({
    {"AttackRange", &CharacterData::AttackRange},
    {"Level", &CharacterData::Level},
    {"CurHP", &CharacterData::CurHP},
    {"Damage", &CharacterData::Damage},
    {"Defense", &CharacterData::Defense},
    {"Crit", &CharacterData::Crit},
    {"Dodge", &CharacterData::Dodge},
});

// Kept apart from ReadableByTile because the two differ: Damage can be read by tile but not
// written, while CurMP can be written but reads as 0.
constexpr auto WritableByTile = std::to_array<NumberField>({
    {"Level", &CharacterData::Level},
    {"CurHP", &CharacterData::CurHP},
    {"CurMP", &CharacterData::CurMP},
});

// A null `field` stands for a name that was not in the table, so callers cannot tell an unknown
// name from a real 0.
int Read(const CharacterData& character, const NumberField* field) {
    return field ? character.*field->Member : 0;
}

} // namespace

int UtilSystem::GetCurCharDataInt(std::string_view SearchTerm) const {
    // A pointer to member cannot name an array element, so this one stays out of the table.
    if (SearchTerm == "ActiveSkill")
        return GetCurChar()->EquippedSkills[ActiveSkillSlot];
    return Read(*GetCurChar(), FindByName(ActingCharFields, SearchTerm));
}

bool UtilSystem::GetCurCharDataBool(std::string_view SearchTerm) const {
    return SearchTerm == "FacingRight" && GetCurChar()->FacingRight;
}

void UtilSystem::SetCurCharData(std::string_view SearchTerm, int /*IntData*/, bool BoolData,
                                std::string_view /*StringData*/) const {
    if (SearchTerm == "FacingRight")
        GetCurChar()->FacingRight = BoolData;
    else if (SearchTerm == "TurnOver")
        GetCurChar()->TurnOver = BoolData;
}

int UtilSystem::GetCharDataInt(std::string_view SearchTerm, int Position) const {
    // The character is dereferenced whatever the name is, so the lookup must yield one even when
    // SearchTerm is unknown.
    return Read(*GetCharByPos(Position), FindByName(ReadableByTile, SearchTerm));
}

std::string UtilSystem::GetCharDataString(std::string_view SearchTerm, int Position) const {
    const Ref<CharacterData> character = GetCharByPos(Position);
    if (SearchTerm == "ProjectileName")
        return character->ProjectileName;
    if (SearchTerm == "Strong")
        return character->Strong[0];
    if (SearchTerm == "Weak")
        return character->Weak[0];
    return SearchTerm == "WeaponType" ? character->EquippedItems[WeaponSlot]->ItemType : "";
}

void UtilSystem::SetCharDataByPos(std::string_view SearchTerm, int Position, int IntData, bool BoolData,
                                  std::string_view /*StringData*/) const {
    const Ref<CharacterData> character = GetCharByPos(Position);
    if (SearchTerm == "FacingRight")
        character->FacingRight = BoolData;
    else if (const NumberField* field = FindByName(WritableByTile, SearchTerm))
        (*character).*field->Member = IntData;
}

} // namespace ombrekin
