/*
 * Checks splines by length, position and direction against shapes whose measures can be worked out
 * by hand. Distances along a line are in metres, while the Evaluate methods take a share of the
 * whole length from 0 to 1.
 */
#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/core/Spline.h"

namespace brakvel {
namespace {

TEST(Spline, ARoundedSquareHasStraightsAndTrueArcs) {
    const Spline lap = Spline::FromJson(Json::Parse(
        R"({"points": [[50, 0], [100, 0], [100, 100], [0, 100], [0, 0]], "closed": true, "cornerRadius": 20})", "lap"));
    // Each side of 100 loses 20 at both ends, leaving 60, and the four quarter arcs make one full
    // circle of radius 20.
    EXPECT_NEAR(lap.Length(), 4 * 60 + 2 * pi * 20, 0.1f);
    EXPECT_LT(Distance(lap.PositionAt(10), {60, 0, 0}), 0.01f);
    EXPECT_LT(Distance(lap.EvaluatePosition(1), {50, 0, 0}), 0.01f);
    // The lap starts in the middle of a side, 30 before the arc; a quarter arc is 10 pi long, so
    // its middle lies 5 pi further.
    const float midCorner = 30 + pi * 5;
    EXPECT_NEAR(Distance(lap.PositionAt(midCorner), {80, 0, 20}), 20, 0.02f);
    EXPECT_LT(AngleBetween(lap.DirectionAt(midCorner), {1, 0, 1}), 0.5f);
    EXPECT_NEAR(lap.NearestDistance({110, 0, -10}), midCorner, 0.7f);
}

TEST(Spline, ASmoothLineMeetsItsKnotsAndIsWalkedEvenlyHoweverTheyAreSpaced) {
    // The knots are about 8, 16 and 190 apart, so a walk by curve parameter instead of distance
    // would take very uneven steps.
    const std::vector<Vec3> points{{0, 0, 0}, {0, 0, 8}, {10, 2, 20}, {200, 0, 30}};
    const Spline line = Spline::Through(points);
    for (const Vec3& point : points) EXPECT_LT(Distance(line.PositionAt(line.NearestDistance(point)), point), 0.01f);
    for (float metres = 0; metres + 1 < line.Length(); ++metres) {
        EXPECT_NEAR(Distance(line.PositionAt(metres), line.PositionAt(metres + 1)), 1, 0.03f) << metres;
        EXPECT_LT(AngleBetween(line.DirectionAt(metres), line.DirectionAt(metres + 1)), 15) << metres;
    }
    EXPECT_EQ(line.PositionAt(-5), points.front());
    EXPECT_LT(Distance(line.PositionAt(1e6f), points.back()), 0.01f);
}

TEST(Spline, OneWithoutLengthStaysPut) {
    const Vec3 spot{1, 2, 3};
    // A single point, a closed one and repeated points all have length 0, where dividing by the
    // length would give NaN.
    for (const Spline& dot : {Spline::Through({spot}), Spline::Through({spot}, true), Spline::Through({spot, spot}),
                              Spline::Rounded({spot, spot, spot}, 5, true)}) {
        EXPECT_EQ(dot.Length(), 0);
        EXPECT_EQ(dot.EvaluatePosition(0.5f), spot);
        EXPECT_EQ(dot.EvaluateTangent(0.5f), Vec3{0});
        EXPECT_EQ(dot.NearestDistance({9, 9, 9}), 0);
    }
    EXPECT_EQ(Spline().PositionAt(1), Vec3{0});
}

}  // namespace
}  // namespace brakvel
