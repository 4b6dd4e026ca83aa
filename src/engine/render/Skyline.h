#pragma once

#include <array>
#include <span>

#include "engine/core/Math.h"

namespace brakvel {

/// An upright, solid wall that stands on the ground. It faces the left of the way `from` `to`, both (x, z).
struct Screen {
    Vec2 from, to;
    float top;
};

/// How high the walls around an eye reach in each direction, so that what lies behind a street front is not drawn.
class Skyline {
public:
    /// Starts afresh, with nothing in the way.
    void Reset(const Vec3& newEye);
    void Add(std::span<const Screen> screens);
    bool Hides(const Bounds& box) const;

private:
    static constexpr int bearings = 1024;  ///< one is about four pixels wide
    static constexpr float step = 2 * pi / bearings;
    /// A wall hides only what is beyond it, so there is one skyline for the walls within each of these distances.
    static constexpr std::array ranges{15.f, 25.f, 40.f, 60.f, 90.f, 130.f, 180.f};

    void Add(const Screen& screen);

    Vec3 eye{0};
    std::array<std::array<float, bearings>, ranges.size()> slopes{};  ///< rise over run
};

}  // namespace brakvel
