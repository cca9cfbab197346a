#pragma once

#include "core/Behaviour.h"

namespace engine {
class Bindings;
}

namespace ombrekin {

/// The buttons of the inventory screen, and those that close the common notices.
class InventoryBehaviour : public Behaviour {
public:
    using Behaviour::Behaviour;
    void Bind(engine::Bindings& bindings);

    // The screen: items/InventoryBehaviour.cpp

    void Inventory();
    void TownInventory();
    void CloseInventory();
    void NextChar(bool Forward);
    void UpdateInv(int BagNumber);
    void SelectItem();
    void EquippedSelect();
    void EquipItem();
    void UnequipItem();
    void ViewItemSockets();
    void SelectSocket();
    void CloseSockets();
    void TrashItem();
    void ConfirmTrash();
    void CancelTrash();
    void OpenCurrency();
    void CloseCurrency();

    // Notices: items/InventoryBehaviour.cpp

    void CloseFull();
    void CloseBasic();
    void CloseLastBonus();
    void CloseLowerDif();
    void ExecLowerDif();
    void CloseCollect();
    void CloseReward();
};

} // namespace ombrekin
