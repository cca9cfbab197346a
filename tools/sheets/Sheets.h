#pragma once

#include "engine/Assets.h"

#include <filesystem>

// Each of these writes its PNG pages into a folder that exists.
namespace sheets {

/// Every look at rest, under each tint, and in the key poses of its clips.
void WriteLookSheets(const engine::Assets& assets, const std::filesystem::path& folder);

/// The chest, the projectiles and the area skills, as strips of frames.
void WriteEffectSheets(const engine::Assets& assets, const std::filesystem::path& folder);

/// A sheet for each sprite set.
void WriteSpriteSheets(const engine::Assets& assets, const std::filesystem::path& folder);

/// Every ground tile under the colours that tell the player what a tap does.
void WriteTileSheets(const engine::Assets& assets, const std::filesystem::path& folder);

} // namespace sheets
