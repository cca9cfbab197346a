/*
 * Lets the rest of the game make items and ask about them, while free functions do the rolling,
 * naming and lookup. Whatever is rolled draws on the random source in the game state, so the order
 * of calls affects later results. GiveItem is the one path here that puts an item into the bags.
 */
#include "items/ItemSystem.h"

#include "core/GameSystem.h"
#include "core/records/GameData100.h"
#include "items/Bags.h"
#include "items/Gems.h"
#include "items/ItemValues.h"
#include "items/Items.h"

namespace ombrekin {

bool ItemSystem::GiveItem(std::string_view name, bool asGem) {
    const bool stowed = Stow(GameState->AccountData->Items, MakeItem(name, asGem, GameState->Random));
    if (!stowed)
        ShowBagsFull();
    return stowed;
}

std::string ItemSystem::AddItem(std::string_view ItemName, bool Gem, bool Type, bool Grade) {
    if (!Type && !Grade)
        return GiveItem(ItemName, Gem) ? "Added" : "";
    // A question about type or grade makes a throwaway item, so it uses up random rolls without
    // touching the bags. Type wins if both flags are set.
    const Ref<ItemData> sample = MakeItem(ItemName, Gem, GameState->Random);
    return Type ? sample->ItemType : std::to_string(GradeOfItem(ItemName));
}

int ItemSystem::BaseSockets(int ItemGrade, bool Max) {
    return RollSockets(ItemGrade, Max, GameState->Random);
}

int ItemSystem::InnateAttribute(int ItemGrade, bool Max) {
    return RollInnateValue(ItemGrade, Max, GameState->Random);
}

int ItemSystem::InnateAttribFinal(int ItemGrade, std::string_view ItemType, bool Max) {
    return InnateValueAs(ItemType, InnateAttribute(ItemGrade, Max));
}

int ItemSystem::UpdateAttribute(const ItemData& Item) {
    return FinalValue(Item);
}

bool ItemSystem::IsGemName(std::string_view ItemName) {
    return IsGemKind(ItemName);
}

engine::Color32 ItemSystem::GemColor(std::string_view GemName) {
    return GemKindOf(GemName).Tint;
}

std::string ItemSystem::Shard(std::string_view ShardName, bool Value) {
    // "New" draws a random kind and answers with its name. Another text is looked up as a kind and
    // answered with its effect.
    const bool drawn = ShardName == "New";
    const GemKind& kind = drawn ? RandomGemKind(GameState->Random) : GemKindOf(ShardName);
    return Value ? std::to_string(kind.BaseValue) : std::string(drawn ? kind.Name : kind.Effect);
}

int ItemSystem::GetShardEfficiency() {
    return RollShardEfficiency(GameState->Random);
}

} // namespace ombrekin
