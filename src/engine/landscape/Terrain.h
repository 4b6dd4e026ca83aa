#pragma once

#include <optional>
#include <vector>

#include "engine/landscape/Region.h"

namespace brakvel {

class RoadNetwork;

/// One change to the land's height: in full inside its region, fading out over `edge` metres around it.
struct Landform {
    void Describe(Fields& fields);
    float Apply(const Vec2& point, float height) const;

    std::optional<Region> in;  ///< without one it is everywhere
    float edge = 30;
    std::optional<float> level;  ///< the land is brought to this height
    float raise = 0;
    float bumps = 0;  ///< metres of noise, up and down
    float bumpSize = 60;
};

/// A colour for the ground in a region, or between two heights.
struct GroundCover {
    void Describe(Fields& fields);
    /// Negative where it lies.
    float DistanceTo(const Vec3& point) const;

    Color color;
    std::optional<Region> in;
    float above = -infinity, below = infinity;
};

struct Sea {
    void Describe(Fields& fields);

    float level = 0;
    std::vector<Color> colors;  ///< from the surf to the deep
    std::vector<float> depths;  ///< metres at which each colour gives way to the next
};

struct TerrainPlan {
    void Describe(Fields& fields);
    /// Before any road is cut into it.
    float NaturalHeight(const Vec2& point) const;

    Vec4 area{0};  ///< x0, z0, x1, z1
    float cell = 8;
    float level = 0;
    std::vector<Landform> forms;  ///< applied in order
    Color color;
    std::optional<Color> patchColor;  ///< blended in by noise
    std::vector<GroundCover> covers;  ///< later ones lie on top
    std::optional<Color> cliffColor;
    float cliffSlope = 38;  ///< degrees
    Asset<Sea> sea;         ///< optional
};

/// A grid of heights, two triangles a cell.
class Terrain {
public:
    using Corner = glm::ivec2;
    using Triangle = std::array<Corner, 3>;

    static constexpr float roadLift = 0.1f;  ///< metres that a road lies above the land beside it

    Terrain() = default;
    /// The plan's land, cut and banked to carry the roads.
    Terrain(const TerrainPlan& plan, const RoadNetwork& roads);

    float HeightAt(const Vec2& point) const;
    /// In degrees.
    float SlopeAt(const Vec2& point) const;
    Corner Cells() const { return cells; }
    Vec3 Point(const Corner& corner) const { return AtHeight(origin + Vec2(corner) * cell, heights[IndexOf(corner)]); }
    size_t IndexOf(const Corner& corner) const { return corner.y * (cells.x + 1) + corner.x; }
    /// They face up.
    static std::array<Triangle, 2> TrianglesOf(const Corner& cell);

private:
    Triangle TriangleAt(const Vec2& point) const;
    Vec3 NormalOf(const Triangle& triangle) const;
    void KeepBelow(const Vec3& point);

    Vec2 origin{0};
    float cell = 1;
    Corner cells{0};
    std::vector<float> heights;
};

}  // namespace brakvel
