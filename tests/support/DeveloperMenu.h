#pragma once

#include "support/Player.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace ombrekin::test {

/// Presses buttons of the developer menu, from town or from a battle, and goes back there. Gives the last message.
inline std::string Cheat(Player& player, std::initializer_list<std::string_view> buttons) {
    player.Tap(player.Sees("Town") ? "Town/OpenSettings" : "SettingsButton");
    for (int tap = 0; tap <= player.Settings.SecretTapNum && !player.Sees("DevMenu"); ++tap)
        player.Tap("MenuSpot");

    std::string message;
    for (const std::string_view button : buttons) {
        player.Tap("DevMenu/" + std::string(button));
        message = player.Sees("BasicDialog") ? player.ReadMessage() : "";
    }
    player.Tap("DevMenu/Close");
    player.Tap("Settings/Close");
    return message;
}

} // namespace ombrekin::test
