/*
 * Keeps the steepest slope up to a wall's top for each direction around the eye, and compares
 * boxes against it. Slopes are relative to the eye, so Reset comes first, then the walls, then the
 * queries.
 */
#include "engine/render/Skyline.h"

#include "engine/core/Plan.h"

namespace brakvel {

namespace {

/// Radians from `a` round to `b`, anticlockwise from above.
float Sweep(const Vec2& a, const Vec2& b) { return std::atan2(Wedge(a, b), glm::dot(a, b)); }
// The extra turn keeps it positive, from pi to 3 pi, so that a cast to an index rounds down.
float BearingOf(const Vec2& direction) { return std::atan2(direction.y, direction.x) + 2 * pi; }

}  // namespace

void Skyline::Reset(const Vec3& newEye) {
    eye = newEye;
    for (auto& skyline : slopes) skyline.fill(-infinity);
}

void Skyline::Add(std::span<const Screen> screens) {
    for (const Screen& screen : screens) Add(screen);
}

void Skyline::Add(const Screen& screen) {
    static const auto directions = [] {
        std::array<Vec2, bearings> all;
        for (int bearing = 0; bearing < bearings; ++bearing)
            all[bearing] = {std::cos(bearing * step), std::sin(bearing * step)};
        return all;
    }();

    const Vec2 from = screen.from - InPlan(eye), to = screen.to - InPlan(eye);
    const float facing = Wedge(from, to);
    // Leaves out walls seen from behind or edge on, and those that start beyond 180 m. A missing
    // wall only means that less is hidden.
    if (facing <= 0 || Length(from) > ranges.back()) return;
    const float first = BearingOf(from), last = first + Sweep(from, to);
    for (int index = static_cast<int>(std::ceil(first / step)); index * step <= last; ++index) {
        const int bearing = index % bearings;
        // Where the ray meets the wall: from (10, -5) to (10, 5), direction (1, 0) gives 100 / 10
        // = 10.
        const float distance = facing / Wedge(directions[bearing], to - from);
        // A wall 30 m away enters the skylines from 180 down to 40.
        for (size_t range = ranges.size(); range-- > 0 && distance > 0 && ranges[range] >= distance;)
            slopes[range][bearing] = std::max(slopes[range][bearing], (screen.top - eye.y) / distance);
    }
}

bool Skyline::Hides(const Bounds& box) const {
    const Vec2 low = InPlan(box.min - eye), high = InPlan(box.max - eye);
    const float nearest = Length(glm::clamp(Vec2{0}, low, high)), furthest = Length(glm::max(-low, high));
    const auto beyond = std::ranges::upper_bound(ranges, nearest);
    // A box 30 m away is tested against the walls within 25 m. Nearer than 15 m, no wall is sure
    // to stand in front.
    if (beyond == ranges.begin()) return false;
    const auto& skyline = slopes[beyond - ranges.begin() - 1];
    // The steepest sight line to the top: over the nearest point if it is above the eye, else over
    // the furthest.
    const float rise = box.max.y - eye.y, slope = rise / (rise > 0 ? nearest : furthest);

    const Vec2 middle = low + high;
    const float bearing = BearingOf(middle) + 2 * pi;
    if (skyline[static_cast<int>(bearing / step) % bearings] <= slope) return false;
    const auto [right, left] = std::minmax(
        {Sweep(middle, low), Sweep(middle, high), Sweep(middle, {low.x, high.y}), Sweep(middle, {high.x, low.y})});
    // Angles are relative to the middle, so a box across the wrap needs no special case. One more
    // bearing is tested past the left edge.
    for (int index = static_cast<int>((bearing + right) / step); index * step < bearing + left + step; ++index)
        if (skyline[index % bearings] <= slope) return false;
    return true;
}

}  // namespace brakvel
