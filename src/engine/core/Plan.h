#pragma once

#include "engine/core/Math.h"

/// A map is laid out in plan: a Vec2 is (x, z), seen from above.
namespace brakvel {

inline Vec2 InPlan(const Vec3& point) { return {point.x, point.z}; }
inline Vec3 AtHeight(const Vec2& point, float height) { return {point.x, height, point.y}; }
inline Vec2 RightOf(const Vec2& direction) { return {direction.y, -direction.x}; }
inline Vec2 HeadingOf(float yaw) { return {std::sin(Radians(yaw)), std::cos(Radians(yaw))}; }
inline float YawOf(const Vec2& direction) { return Degrees(std::atan2(direction.x, direction.y)); }
/// Positive when `b` points to the left of `a`.
inline float Wedge(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }

/// 0..1, level at both ends.
inline float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

/// How far from `a` to `b`, 0..1, the line between them comes nearest to the point.
inline float NearestShare(const Vec2& a, const Vec2& b, const Vec2& point) {
    const Vec2 span = b - a;
    return Clamp01(glm::dot(point - a, span) / std::max(glm::dot(span, span), 1e-9f));
}

/// Smooth noise in -1..1 whose bumps are about `size` metres across.
inline float Undulation(const Vec2& point, float size) {
    return 2 * PerlinNoise(point.x / size + 71.3f, point.y / size + 37.7f) - 1;
}

}  // namespace brakvel
