#pragma once

#include "synth/Mixdown.h"

namespace synth {

struct Recipes {
    engine::ByName<Sound> Sounds;
    engine::ByName<Tune> Tunes;

    /// Reads the XML files of a folder. Throws an engine::DataError that names the file and the line at fault.
    static Recipes Load(const std::filesystem::path& folder);
};

} // namespace synth
