#pragma once

#include "core/Behaviour.h"

namespace engine {
class Bindings;
}

namespace ombrekin {

/// The buttons of the character screen and of the skill chooser.
class CharScreenBehaviour : public Behaviour {
public:
    using Behaviour::Behaviour;
    void Bind(engine::Bindings& bindings);

    // The screen: items/CharacterScreen.cpp

    void CharacterScreen();
    void NextChar(bool Forward);
    void CloseCharScr();
    void OpenStats();
    void CloseStats();

    // The skill loadout: items/SkillLoadout.cpp

    void OpenSelect(int SkillNum);
    void EquipSkill();
    void EmptySkill();
    void ShowSkills();

    // The chooser: items/SkillChooser.cpp

    void UpdateSelect(int SlotNum);
    void UpSelect();
    void DownSelect();
    void CloseSelect();
};

} // namespace ombrekin
