#pragma once

#include <array>

#include "engine/core/Math.h"

namespace brakvel {

class Skyline;

/// The six planes around what a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);
    /// False only for a box that lies wholly outside.
    bool Touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes;
};

/// A look at the world, by a camera or by the sun.
struct View {
    /// `halfExtent` is half the picture's size one metre ahead.
    static View Perspective(const Pose& eye, const Vec2& halfExtent, float nearClip, float farClip, float pixelsHigh);
    /// `halfSize` is half that of the box around the eye that it shows.
    static View Parallel(const Pose& eye, const Vec3& halfSize, float pixelsHigh);

    /// False only for a box that is out of the picture, or behind the skyline.
    bool Shows(const Bounds& box) const;
    /// The metres that one pixel covers at this distance.
    float PixelSize(float distance) const { return pixelBase + pixelGrowth * distance; }

    Pose eye;
    Mat4 worldToClip;
    Frustum frustum;
    float farClip;
    float pixelBase, pixelGrowth;
    const Skyline* skyline = nullptr;
};

/// The box around a box that was moved.
Bounds Transformed(const Bounds& box, const Mat4& matrix);
/// 0 inside.
float Distance(const Bounds& box, const Vec3& point);

}  // namespace brakvel
