#pragma once

#include "core/Config.h"

#include <filesystem>

namespace ombrekin {

/// The defaults, with what the TOML file sets. Throws a one-line std::runtime_error at the first thing wrong.
Config ReadConfig(const std::filesystem::path& file);

} // namespace ombrekin
