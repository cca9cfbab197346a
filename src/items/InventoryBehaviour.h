/*
 * Declares one handler for each button of the inventory screen and its notices, with three private
 * helpers for the steps they share.
 */
#pragma once

#include "core/Behaviour.h"

#include <string_view>

namespace engine {
class Bindings;
}

namespace ombrekin {

/// The buttons of the inventory screen, and those that close the common notices.
class InventoryBehaviour : public Behaviour {
public:
    using Behaviour::Behaviour;
    void Bind(engine::Bindings& bindings);

    // The screen

    void Inventory();
    void TownInventory();
    void CloseInventory();
    void NextChar(bool Forward);
    // Shows the given bag with nothing selected; 0 keeps the bag that is open.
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

    // Notices

    void CloseFull();
    void CloseBasic();
    void CloseLastBonus();
    void CloseLowerDif();
    void ExecLowerDif();
    void CloseCollect();
    void CloseReward();

private:
    // With `onLeader` the screen starts on the party's leader, otherwise on the hero already
    // selected.
    void Open(bool onLeader);
    void Select(int selection);
    void Close(std::string_view panel);
};

} // namespace ombrekin
