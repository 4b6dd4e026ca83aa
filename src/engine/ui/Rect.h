#pragma once

#include "engine/core/Math.h"

namespace brakvel {

/// An axis-aligned rectangle; y points up.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(const Vec2& center, const Vec2& size) { return {center - size * 0.5f, center + size * 0.5f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// The point at these fractions of its width and height.
    Vec2 At(const Vec2& fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(const Vec2& point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    Rect Moved(const Vec2& offset) const { return {min + offset, max + offset}; }
    Rect Intersected(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

}  // namespace brakvel
