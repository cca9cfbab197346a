/*
 * Gives the button handlers of three screens the text names by which engine::Bindings knows them.
 * Each Bind method passes, line by line, a key, its own object and a pointer to one of its
 * methods. A key is the class name, a dot and the method name, which keeps the three NextChar
 * handlers apart. The handlers' bodies are elsewhere; nothing here runs them.
 */
#include "items/CharScreenBehaviour.h"
#include "items/InventoryBehaviour.h"
#include "items/QuestBehaviour.h"

#include "engine/Bindings.h"

namespace ombrekin {

// The compiler checks the method pointer but not the text beside it. Renaming a method therefore
// breaks the build here until the pointer is changed, while the key keeps its old spelling with no
// complaint. Whoever changes a key has to change it wherever that text is used too.
void InventoryBehaviour::Bind(engine::Bindings& bindings) {
    bindings.Bind("InventoryBehaviour.Inventory", *this, &InventoryBehaviour::Inventory);
    bindings.Bind("InventoryBehaviour.TownInventory", *this, &InventoryBehaviour::TownInventory);
    bindings.Bind("InventoryBehaviour.CloseInventory", *this, &InventoryBehaviour::CloseInventory);
    bindings.Bind("InventoryBehaviour.NextChar", *this, &InventoryBehaviour::NextChar);
    bindings.Bind("InventoryBehaviour.UpdateInv", *this, &InventoryBehaviour::UpdateInv);
    bindings.Bind("InventoryBehaviour.SelectItem", *this, &InventoryBehaviour::SelectItem);
    bindings.Bind("InventoryBehaviour.EquippedSelect", *this, &InventoryBehaviour::EquippedSelect);
    bindings.Bind("InventoryBehaviour.EquipItem", *this, &InventoryBehaviour::EquipItem);
    bindings.Bind("InventoryBehaviour.UnequipItem", *this, &InventoryBehaviour::UnequipItem);
    bindings.Bind("InventoryBehaviour.ViewItemSockets", *this, &InventoryBehaviour::ViewItemSockets);
    bindings.Bind("InventoryBehaviour.SelectSocket", *this, &InventoryBehaviour::SelectSocket);
    bindings.Bind("InventoryBehaviour.CloseSockets", *this, &InventoryBehaviour::CloseSockets);
    bindings.Bind("InventoryBehaviour.TrashItem", *this, &InventoryBehaviour::TrashItem);
    bindings.Bind("InventoryBehaviour.ConfirmTrash", *this, &InventoryBehaviour::ConfirmTrash);
    bindings.Bind("InventoryBehaviour.CancelTrash", *this, &InventoryBehaviour::CancelTrash);
    bindings.Bind("InventoryBehaviour.OpenCurrency", *this, &InventoryBehaviour::OpenCurrency);
    bindings.Bind("InventoryBehaviour.CloseCurrency", *this, &InventoryBehaviour::CloseCurrency);

    // These follow the same pattern as the lines above, and no key occurs twice in the list, so
    // each name stands for one method.
    bindings.Bind("InventoryBehaviour.CloseFull", *this, &InventoryBehaviour::CloseFull);
    bindings.Bind("InventoryBehaviour.CloseBasic", *this, &InventoryBehaviour::CloseBasic);
    bindings.Bind("InventoryBehaviour.CloseLastBonus", *this, &InventoryBehaviour::CloseLastBonus);
    bindings.Bind("InventoryBehaviour.CloseLowerDif", *this, &InventoryBehaviour::CloseLowerDif);
    bindings.Bind("InventoryBehaviour.ExecLowerDif", *this, &InventoryBehaviour::ExecLowerDif);
    bindings.Bind("InventoryBehaviour.CloseCollect", *this, &InventoryBehaviour::CloseCollect);
    bindings.Bind("InventoryBehaviour.CloseReward", *this, &InventoryBehaviour::CloseReward);
}

// The prefix has to be this class's own name: "QuestBehaviour.NextChar" and
// "InventoryBehaviour.NextChar" differ in nothing else, yet lead to different objects.
void QuestBehaviour::Bind(engine::Bindings& bindings) {
    bindings.Bind("QuestBehaviour.Quests", *this, &QuestBehaviour::Quests);
    bindings.Bind("QuestBehaviour.NextChar", *this, &QuestBehaviour::NextChar);
    bindings.Bind("QuestBehaviour.ChangeQuest", *this, &QuestBehaviour::ChangeQuest);
    bindings.Bind("QuestBehaviour.ChangeAct", *this, &QuestBehaviour::ChangeAct);
    bindings.Bind("QuestBehaviour.CloseQuests", *this, &QuestBehaviour::CloseQuests);
    bindings.Bind("QuestBehaviour.AcceptReward", *this, &QuestBehaviour::AcceptReward);
}

// Every handler that the class declares has its line here. A new one needs a line as well, since
// declaring it gives it no name in the bindings.
void CharScreenBehaviour::Bind(engine::Bindings& bindings) {
    bindings.Bind("CharScreenBehaviour.CharacterScreen", *this, &CharScreenBehaviour::CharacterScreen);
    // This handler takes a bool, the direction to step in, whereas its neighbours here take
    // nothing; the pointer's type carries that difference to Bind.
    bindings.Bind("CharScreenBehaviour.NextChar", *this, &CharScreenBehaviour::NextChar);
    bindings.Bind("CharScreenBehaviour.CloseCharScr", *this, &CharScreenBehaviour::CloseCharScr);
    bindings.Bind("CharScreenBehaviour.OpenStats", *this, &CharScreenBehaviour::OpenStats);
    bindings.Bind("CharScreenBehaviour.CloseStats", *this, &CharScreenBehaviour::CloseStats);

    // OpenSelect and UpdateSelect take an int, so whatever calls them by name has to supply a
    // number. The other handlers of this group take no argument.
    bindings.Bind("CharScreenBehaviour.OpenSelect", *this, &CharScreenBehaviour::OpenSelect);
    bindings.Bind("CharScreenBehaviour.UpdateSelect", *this, &CharScreenBehaviour::UpdateSelect);
    bindings.Bind("CharScreenBehaviour.UpSelect", *this, &CharScreenBehaviour::UpSelect);
    bindings.Bind("CharScreenBehaviour.DownSelect", *this, &CharScreenBehaviour::DownSelect);
    bindings.Bind("CharScreenBehaviour.EquipSkill", *this, &CharScreenBehaviour::EquipSkill);
    bindings.Bind("CharScreenBehaviour.EmptySkill", *this, &CharScreenBehaviour::EmptySkill);
    bindings.Bind("CharScreenBehaviour.CloseSelect", *this, &CharScreenBehaviour::CloseSelect);
    bindings.Bind("CharScreenBehaviour.ShowSkills", *this, &CharScreenBehaviour::ShowSkills);
}

} // namespace ombrekin
