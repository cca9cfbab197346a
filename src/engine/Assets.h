#pragma once

#include "engine/Geometry.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Things of one kind, found by their exact names.
template <typename T>
using ByName = std::map<std::string, T, std::less<>>;

template <typename T>
const T* Find(const ByName<T>& things, std::string_view name) {
    const auto found = things.find(name);
    return found == things.end() ? nullptr : &found->second;
}

/// A named picture: an SVG drawing, or some of its groups, in a palette.
struct Sprite {
    std::string Name;
    std::filesystem::path File;
    ByName<std::string> ColorSwaps;
    /// The groups to draw; empty for all.
    std::vector<std::string> Parts;
    /// The width of the border that keeps its size when the picture stretches; 0 for a plain picture.
    float Slice = 0;
};

using SpriteSet = ByName<Sprite>;

/// How one part of a figure moves through a clip.
struct Move {
    enum class Channel { X, Y, Turn, ScaleX, ScaleY, Alpha };
    struct Key {
        float At;
        float Value;
    };

    std::string Part;
    Channel Changes;
    std::vector<Key> Keys;
    bool Eased = true;
};

struct Clip {
    std::string Name;
    float Length = 1;
    bool Loops = false;
    std::string Next;
    /// The second of the sound event; negative for none.
    float SoundAt = -1;
    std::vector<Move> Moves;
};

struct Rig {
    /// The first is the one that a figure starts in.
    std::vector<Clip> Clips;
    ByName<Vec2> Pivots;
};

/// An animated figure: a square drawing, split into parts, and the rig that moves them.
struct AnimatorController {
    std::string Name;
    /// Back to front, each named after its group.
    std::vector<Sprite> Parts;
    Rig Motion;
    /// The drawing's side in its own units.
    float Extent = 0;
    float Scale = 1;
};

/// Everything that the catalogues under assets/ name.
struct Assets {
    std::filesystem::path Folder;
    ByName<SpriteSet> Sprites;
    ByName<AnimatorController> Animators;
    std::vector<std::string> Sounds;
    std::vector<std::string> Tunes;

    /// The set of that name; an empty one when no catalogue has it.
    const SpriteSet& Set(std::string_view name) const;

    /// Throws a DataError that names the file and the line at fault.
    static Assets Load(const std::filesystem::path& folder);
};

} // namespace engine
