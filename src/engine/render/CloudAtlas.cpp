/*
 * Paints five clouds and a sun into one texture, cell below cell, on the CPU. For each cell `Heap`
 * scatters puffs, and `CloudAt` or `SunAt` then gives the colour and alpha of each pixel. `Cloud`
 * returns the area of one cell and must agree with the layout that `Paint` uses. The seed is
 * fixed, so the order of the random draws decides the shapes: another draw anywhere changes the
 * clouds after it.
 */
#include "engine/render/CloudAtlas.h"

#include "engine/core/ColorBytes.h"
#include "engine/core/Random.h"

namespace brakvel::CloudAtlas {

namespace {

constexpr int cloudCount = 5;
constexpr int cellSize = 160;  ///< pixels high, and half as many as it is wide
constexpr float baseLine = 0.14f;
constexpr Color belly{0.8f, 0.87f, 0.97f};

/// In a cell that reaches from -1 to 1 across and from 0 to 1 upwards.
struct Puff {
    Vec2 centre;
    float radius;
};

/// A heap of puffs on a flat base, the high ones at the back.
std::vector<Puff> Heap(Random& random) {
    std::vector<Puff> puffs;
    const float summit = random.Range(-0.25f, 0.25f);
    const float tallness = random.Range(0.7f, 1.f);
    // The rows reach 0.2, 0.48 and 0.76 to each side, so the heap narrows upwards. The low row
    // comes last because `CloudAt` lays later puffs over earlier ones.
    for (const float row : {1.f, 0.5f, 0.f}) {
        const float reach = Lerp(0.76f, 0.2f, row);
        for (float x = -reach; x <= reach; x += random.Range(0.2f, 0.3f)) {
            const float radius = Lerp(0.25f, 0.12f, std::abs(x) / 0.8f) * random.Range(0.85f, 1.15f);
            const float height = baseLine + radius * 0.45f + row * 0.36f * tallness * random.Range(0.8f, 1.1f);
            puffs.push_back({{x + summit * row, height}, radius});
        }
    }
    return puffs;
}

Color CloudAt(const std::vector<Puff>& puffs, const Vec2& point) {
    constexpr float edge = 0.02f;
    float cover = 0;
    float light = 1;
    for (const auto& [centre, radius] : puffs) {
        const float depth = radius - Length(point - centre);
        if (depth <= 0) continue;
        const float topness = InverseLerp(-0.9f * radius, 0.7f * radius, point.y - centre.y);
        // The weight reaches 1 at a depth of 0.05, where this puff's light replaces that of the
        // puffs behind it. Nearer the rim the two blend, which softens the seam.
        light = Lerp(light, topness, depth / (2.5f * edge));
        cover = std::max(cover, Clamp01(depth / edge));
    }
    const float aboveBase = point.y - baseLine;
    const Color color = Lerp(belly, white, 0.55f * light + 0.6f * Clamp01(aboveBase / 0.35f));
    // Nothing shows at or below the base line, and the alpha is whole again 0.05 above it. This
    // cuts the round puffs off to a flat base.
    return color.WithAlpha(cover * Clamp01(aboveBase / (2.5f * edge)));
}

Color SunAt(const Vec2& point) {
    // Doubled, so that 1 falls on the edge of the cell's left half, which is all the sun uses. The
    // disc is full up to 0.16 and gone at 0.2; the halo, being cubed, is down to 0.125 at 0.5.
    const float distance = Length(point - Vec2(-0.5f, 0.5f)) * 2;
    const float halo = Clamp01(1 - distance);
    return white.WithAlpha(std::max(InverseLerp(0.2f, 0.16f, distance), halo * halo * halo));
}

}  // namespace

Asset<Texture> Paint() {
    auto atlas = std::make_shared<Texture>(2 * cellSize, (cloudCount + 1) * cellSize);
    Random random(3);
    for (int cell = 0; cell <= cloudCount; ++cell) {
        const std::vector<Puff> puffs = Heap(random);
        for (int y = 0; y < cellSize; ++y) {
            for (int x = 0; x < atlas->width; ++x) {
                // Row 0 of a cell is its top, so y is turned over: it runs from 1 down to 1/160.
                const Vec2 point = Vec2(x - cellSize, cellSize - y) / static_cast<float>(cellSize);
                atlas->At(x, cell * cellSize + y) = ToBytes(cell < cloudCount ? CloudAt(puffs, point) : SunAt(point));
            }
        }
    }
    return atlas;
}

// Odd numbers swap the left and right edges, which mirrors the cloud. Five cells and two ways
// round give ten looks: 7 is cell 2 mirrored, {1, 2/6, 0, 3/6}.
Vec4 Cloud(int number) {
    const auto cell = static_cast<float>(number % cloudCount);
    const auto mirrored = static_cast<float>(number % 2);
    return {mirrored, cell / (cloudCount + 1), 1 - mirrored, (cell + 1) / (cloudCount + 1)};
}

}  // namespace brakvel::CloudAtlas
