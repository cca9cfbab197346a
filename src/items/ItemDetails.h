#pragma once

namespace ombrekin {

class GameSystem;
struct CharacterData;
struct ItemData;

/// Fills the inventory's card for an item, measured against what the hero wears. A blank item clears the card.
void DrawItemDetails(const GameSystem& game, const ItemData& item, const CharacterData& hero);

} // namespace ombrekin
