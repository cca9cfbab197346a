/*
 * Builds and inverts the affine maps that place objects on the canvas.
 */
#include "engine/Geometry.h"

#include <numbers>

namespace engine {

Transform Transform::Of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

// The axes must not be parallel or zero, or the determinant is 0.
Transform Transform::Inverse() const {
    const float reciprocal = 1 / (XAxis.x * YAxis.y - XAxis.y * YAxis.x);
    Transform inverse{Vec2{YAxis.y, -XAxis.y} * reciprocal, Vec2{-YAxis.x, XAxis.x} * reciprocal, {}};
    // The inverse's origin is still zero here, so Apply only turns and scales.
    inverse.Origin = inverse.Apply(Origin) * -1;
    return inverse;
}

} // namespace engine
