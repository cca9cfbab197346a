#pragma once

#include <cmath>

namespace engine {

/// A point or a step on the canvas: origin at the centre, y up.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;

    constexpr float SquaredLength() const { return x * x + y * y; }

    /// The same direction at length 1; the zero vector stays zero.
    Vec2 Normalized() const { return *this == Vec2{} ? *this : *this * (1 / std::sqrt(SquaredLength())); }
};

inline constexpr Vec2 CanvasSize{1080, 1920};

/// An affine map: a point's x and y weigh the two axes, and the origin is added.
struct Transform {
    Vec2 XAxis{1, 0};
    Vec2 YAxis{0, 1};
    Vec2 Origin;

    /// Scales, then turns counter-clockwise, then moves.
    static Transform Of(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 Apply(Vec2 point) const { return Origin + XAxis * point.x + YAxis * point.y; }
    Transform Inverse() const;

    /// The map that applies `inner` first.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.XAxis * inner.XAxis.x + outer.YAxis * inner.XAxis.y,
                outer.XAxis * inner.YAxis.x + outer.YAxis * inner.YAxis.y, outer.Apply(inner.Origin)};
    }
    friend constexpr bool operator==(const Transform&, const Transform&) = default;
};

} // namespace engine
