#pragma once

#include "engine/Color.h"

#include <functional>
#include <string>
#include <string_view>

// What a scene object can be, besides a place in the tree.
namespace engine {

struct Sprite;

using Action = std::function<void()>;

/// How far something keeps inside a box from each of its sides, in the box's units.
struct Inset {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    friend constexpr bool operator==(const Inset&, const Inset&) = default;
};

struct Image {
    const Sprite* Picture = nullptr;
    Color32 Color = White;
    /// Fills the box with the colour instead of drawing a picture.
    bool Solid = false;
    /// Fills the box even when that distorts the picture.
    bool Stretched = false;
    /// The share of the width that is drawn, from the left: a bar's level.
    float FillAmount = 1;
    /// Drawn over the picture, in its colour, while that colour is not white.
    const Sprite* Ring = nullptr;
    /// Where the ring keeps inside the box: clear of what the picture carries along those sides.
    Inset RingInset;
    /// Drawn over the ring, untinted, while the colour is not white: what of the picture no tint may take.
    const Sprite* Cover = nullptr;
};

/// The usual distance between lines, as a multiple of the text's size.
inline constexpr float LineSpacing = 1.2F;

struct TextStyle {
    enum class Face { Text, Title };
    enum class Align { Start, Center, End };

    Face Font = Face::Text;
    /// The largest size; a text that would overflow its box is drawn smaller.
    float Size = 36;
    Align Across = Align::Center;
    Align Down = Align::Center;
    bool Wraps = true;
    Color32 Outline = Transparent;
    /// The distance between lines, as a multiple of the size: less where two lines must fit a low button.
    float Spacing = LineSpacing;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// How much of the room that a text leaves in its box, or a line leaves beside the text's widest, goes before it.
constexpr float ShareBefore(TextStyle::Align align) {
    switch (align) {
    case TextStyle::Align::Start: return 0;
    case TextStyle::Align::Center: return 0.5F;
    case TextStyle::Align::End: return 1;
    }
    return 0.5F;
}

/// How far from the middle of its box the middle of what it holds lies, with `room` units to spare.
constexpr float AlignedOffset(TextStyle::Align align, float room) {
    return (ShareBefore(align) - 0.5F) * room;
}

struct Label {
    std::string Text;
    Color32 Color = White;
    TextStyle Style;
};

/// The tints of a button's image in each of its states.
struct ColorBlock {
    Color32 Normal = White;
    Color32 Pressed{190, 190, 190, 255};
    Color32 Disabled{150, 150, 150, 150};
};

struct Button {
    bool Interactable = true;
    ColorBlock Colors;
    /// Whether what is written on it fades while it is disabled. Off where disabled means "the chosen one".
    bool DimsContent = true;
    Action OnClick;
    Action OnPress;
    Action OnRelease;
};

/// Its children "Fill" and "Knob" show the value.
struct Slider {
    /// 0..1. Setting it raises no change event.
    float Value = 0;
    Action OnChange;
};

/// Its first child is the label that holds the typed text.
struct TextInput {
    /// In characters.
    int Limit = 16;
    Action OnSubmit;
};

} // namespace engine
