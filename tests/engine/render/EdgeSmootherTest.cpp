/*
 * Checks the edge smoother on images made in memory. One test draws a staircase and measures
 * whether smoothing spreads it into the straight line it approximates; the other feeds noise in
 * awkward sizes, down to a single pixel.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/render/EdgeSmoother.h"

namespace brakvel {
namespace {

constexpr Texture::Pixel dark{0, 0, 0, 255}, light{255, 255, 255, 255};

TEST(EdgeSmoother, TurnsStairsIntoTheLineThatTheyStandFor) {
    for (const bool upright : {false, true}) {
        Texture image(51, 51, dark);
        // Swapping the coordinates lets the same staircase test both near-level and near-upright
        // edges.
        const auto at = [&](int along, int across) -> Texture::Pixel& {
            return upright ? image.At(across, along) : image.At(along, across);
        };
        for (int along = 0; along < 51; ++along)
            for (int across = 0; across < 10 + along / 8; ++across) at(along, across) = light;
        EdgeSmoother().Smooth(image);

        // Summing a column's brightness gives the edge's height with fractions. Columns 8 to 15
        // hold 11 light pixels each, and the ideal line climbs there from 10.56 to 11.44, which
        // averages 11. The outermost steps are left out because the border cuts them short.
        for (int along = 8; along < 40; ++along) {
            float covered = 0;
            for (int across = 0; across < 51; ++across) covered += at(along, across)[0] / 255.f;
            EXPECT_NEAR(covered, 9.5f + (along + 0.5f) / 8, 0.05f) << along;
        }
    }
}

TEST(EdgeSmoother, StaysInsidePicturesOfAnySize) {
    EdgeSmoother smoother;
    Random random(1);
    for (const auto& [width, height] : {std::pair{33, 17}, {1, 1}, {4, 4}, {5, 40}, {64, 4}}) {
        Texture image(width, height);
        for (Texture::Pixel& pixel : image.pixels) pixel = random.Chance(0.5f) ? light : dark;
        const Texture before = image;
        smoother.Smooth(image);
        for (int x = 0; x < width; ++x) EXPECT_EQ(image.At(x, 0), before.At(x, 0));
    }
}

}  // namespace
}  // namespace brakvel
