#pragma once

#include <string_view>

namespace ombrekin {

class GameSystem;
struct CharacterData;

/// Whom the side panel and its pop-ups are about: the selected monster in info mode and on the monsters' turn,
/// and otherwise, or once that monster has fallen, a hero.
CharacterData& PanelUnit(const GameSystem& game);

/// Opens the pop-up that explains a skill.
void ShowSkillDescription(const GameSystem& game, std::string_view skill);

} // namespace ombrekin
