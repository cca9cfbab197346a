#pragma once

#include "engine/DiskStorage.h"
#include "engine/Text.h"

#include <string>

namespace ombrekin {

/// The bytes of a file in tests/streams.
inline std::string SampleStream(const std::string& name) {
    return engine::DiskStorage().Read(OMBREKIN_TEST_DIR "/streams/" + name);
}

/// An old save differs from a current one only in the name of its class.
inline std::string AsOldSave(const std::string& save) {
    return engine::ReplaceAll(save, "GameData100", "GameData051");
}

} // namespace ombrekin
