#pragma once

#include "core/Config.h"

#include <filesystem>

namespace ombrekin {

/// Opens the window and plays until it is closed. Throws when the game can't start or can't go on. With a `turnLog`,
/// writes there how long each turn of the main loop took.
void RunGame(Config config, const std::filesystem::path& dataFolder, const std::filesystem::path& turnLog = {});

} // namespace ombrekin
