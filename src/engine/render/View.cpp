/*
 * Builds the matrices for perspective and parallel views and tests boxes against them. Each view
 * takes its frustum planes from its own finished matrix, so changing worldToClip later would leave
 * the two out of step.
 */
#include "engine/render/View.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/render/Skyline.h"

namespace brakvel {

namespace {

Mat4 WorldToEye(const Pose& eye) {
    const Quat back = Inverse(eye.rotation);
    return Pose{back * -eye.position, back}.Matrix();
}

}  // namespace

// A point is inside when -w <= x <= w in clip space, and likewise for y and z. Each plane is one
// of these inequalities written as a sum or difference of matrix rows, with its normal pointing
// inwards. The planes are not normalised, so only the sign of a distance has meaning.
Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes[axis * 2] = rows[3] + rows[axis];
        planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& box) const {
    const Vec3 centre = box.Center();
    const Vec3 half = box.max - centre;
    // Tests the corner farthest along the normal: for normal (1, 0, 0) and w = 1, a box at x = -3
    // with half size 1 gives -1 and is outside.
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        const Vec3 normal(plane);
        return Dot(normal, centre) + Dot(glm::abs(normal), half) + plane.w >= 0;
    });
}

View View::Perspective(const Pose& eye, const Vec2& halfExtent, float nearClip, float farClip, float pixelsHigh) {
    const Vec2 edge = halfExtent * nearClip;
    const Mat4 matrix = glm::frustumLH_NO(-edge.x, edge.x, -edge.y, edge.y, nearClip, farClip) * WorldToEye(eye);
    return {eye, matrix, Frustum(matrix), farClip, 0, 2 * halfExtent.y / pixelsHigh};
}

// The eye is at the centre of the box, so things behind it are shown too.
View View::Parallel(const Pose& eye, const Vec3& halfSize, float pixelsHigh) {
    const Mat4 matrix = Pose{.scale = 1.f / halfSize}.Matrix() * WorldToEye(eye);
    return {eye, matrix, Frustum(matrix), halfSize.z, 2 * halfSize.y / pixelsHigh, 0};
}

bool View::Shows(const Bounds& box) const { return frustum.Touches(box) && !(skyline && skyline->Hides(box)); }

Bounds Transformed(const Bounds& box, const Mat4& matrix) {
    const Vec3 centre(matrix * Vec4(box.Center(), 1));
    const Vec3 half = box.Size() * 0.5f;
    Vec3 reach(0);
    // Absolute columns add up the largest reach on each axis: a square of half size 1 turned by 45
    // degrees reaches 0.707 + 0.707 = 1.414.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {centre - reach, centre + reach};
}

float Distance(const Bounds& box, const Vec3& point) { return Distance(glm::clamp(point, box.min, box.max), point); }

}  // namespace brakvel
