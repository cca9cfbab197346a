#pragma once

#include <filesystem>

namespace engine {

class Bindings;
class Scene;

/// Builds the scene that the XML files of `folder` describe; docs/scene.md gives the format.
/// Throws a DataError that names the file, the line and the reason.
void LoadScene(Scene& scene, const std::filesystem::path& folder, const Bindings& bindings);

} // namespace engine
