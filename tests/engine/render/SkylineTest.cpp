#include <gtest/gtest.h>

#include "engine/render/Skyline.h"

namespace brakvel {
namespace {

TEST(Skyline, HidesOnlyWhatIsWhollyBehindItsWalls) {
    // Two houses side by side, 10 m ahead and 10 m high; then a gap, and a third.
    const std::vector<Screen> street{{{20, 10}, {5, 10}, 10}, {{5, 10}, {-10, 10}, 10}, {{-14, 10}, {-30, 10}, 10}};
    const struct {
        const char* what;
        Bounds box;
        bool hidden;
    } cases[] = {
        {"behind the joint of two houses", {{10, 0, 40}, {30, 20, 50}}, true},
        {"a tower above the roofs", {{10, 0, 40}, {30, 40, 50}}, false},
        {"partly seen through the gap", {{-90, 0, 40}, {-10, 5, 45}}, false},
        {"in front", {{-2, 0, 7}, {2, 2, 9}}, false},
        {"round the end", {{60, 0, 40}, {100, 5, 45}}, false},
        {"at the eye's back", {{-5, 0, -50}, {5, 5, -40}}, false},
    };
    // The same from every side, so that the seam between the last bearing and the first is crossed.
    for (int quarter = 0; quarter < 4; ++quarter) {
        const auto turned = [&](Vec3 point) {
            for (int turn = 0; turn < quarter; ++turn) point = {point.z, point.y, -point.x};
            return point;
        };
        Skyline skyline;
        skyline.Reset({0, 2, 0});
        for (const auto& [from, to, top] : street) {
            const Vec3 a = turned({from.x, 0, from.y}), b = turned({to.x, 0, to.y});
            skyline.Add(std::array{Screen{{a.x, a.z}, {b.x, b.z}, top}});
        }
        for (const auto& [what, box, hidden] : cases) {
            Bounds placed;
            placed.Include(turned(box.min));
            placed.Include(turned(box.max));
            EXPECT_EQ(skyline.Hides(placed), hidden) << what << ", quarter " << quarter;
        }
    }
}

}  // namespace
}  // namespace brakvel
