#pragma once

#include <array>
#include <string_view>

namespace ombrekin {

/// An edge of an area's board or of a zone's map. Records store it by name.
enum class Edge { Top, Bottom, Left, Right, None };

inline constexpr std::array AllEdges{Edge::Top, Edge::Bottom, Edge::Left, Edge::Right};

constexpr std::string_view NameOf(Edge side) {
    switch (side) {
    case Edge::Top: return "Top";
    case Edge::Bottom: return "Bottom";
    case Edge::Left: return "Left";
    case Edge::Right: return "Right";
    default: return "";
    }
}

constexpr Edge EdgeNamed(std::string_view name) {
    for (const Edge side : AllEdges)
        if (NameOf(side) == name)
            return side;
    return Edge::None;
}

/// T, B, L or R.
constexpr char LetterOf(Edge side) {
    return NameOf(side).front();
}

constexpr Edge Opposite(Edge side) {
    switch (side) {
    case Edge::Top: return Edge::Bottom;
    case Edge::Bottom: return Edge::Top;
    case Edge::Left: return Edge::Right;
    case Edge::Right: return Edge::Left;
    default: return Edge::None;
    }
}

} // namespace ombrekin
