// The shapes of recipes that are a section carried along a path.
#include "engine/geometry/RecipeBuilder.h"
#include "engine/geometry/Solids.h"

namespace brakvel {
namespace {

/// Replaces each inner corner of a path by a curve that begins `reach` before it.
std::vector<Vec4> Rounded(const std::vector<Vec4>& path, float reach, int steps) {
    std::vector<Vec4> rounded{path.front()};
    for (size_t index = 1; index + 1 < path.size(); ++index) {
        const Vec4& corner = path[index];
        const auto towards = [&](const Vec4& other) {
            // Limited to 45% of the segment, so that the curves at its two ends cannot meet. On a
            // segment of length 1, a reach of 0.2 is kept and one of 0.8 becomes 0.45. The radius
            // is blended along with the position.
            return glm::mix(corner, other, std::min(reach / Distance(Vec3{corner}, Vec3{other}), 0.45f));
        };
        const Vec4 from = towards(path[index - 1]), to = towards(path[index + 1]);
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            // A quadratic curve that has the corner as its control point: it leaves and arrives
            // along the two segments and passes inside the corner.
            rounded.push_back(glm::mix(glm::mix(from, corner, t), glm::mix(corner, to, t), t));
        }
    }
    rounded.push_back(path.back());
    return rounded;
}

// A pipe through given points. Its bands are the stretches between rings, so rounding adds to
// them: three points make 2 bands, but with a bend at detail 1 the corner becomes three points and
// there are 4.
struct TubeShape {
    std::vector<std::vector<float>> tube;  ///< x, y, z, and a radius of the point's own
    // For the points that bring no radius of their own.
    float radius = 0.02f;
    int sides = 6;
    // How far before a corner the rounding begins; 0 leaves the corners sharp.
    float bend = 0;
    bool caps = true;
    std::vector<Color> bands;

    void Describe(Fields& fields) {
        FIELD(tube);
        FIELD(radius);
        FIELD_IN(sides, 3, 256);
        FIELD(bend);
        FIELD(caps);
        FIELD(bands);
    }
    void Build(RecipeBuilder& recipe) const {
        std::vector<Vec4> path;
        for (const std::vector<float>& point : tube) {
            if (point.size() != 3 && point.size() != 4) recipe.Fail("a tube's point is [x, y, z] or [x, y, z, radius]");
            path.emplace_back(point[0], point[1], point[2], point.size() == 4 ? point[3] : radius);
        }
        // Checked before `Rounded` and the end caps, which read the first and last entries.
        if (path.size() < 2) recipe.Fail("a tube needs two points");
        if (bend > 0) path = Rounded(path, bend, recipe.Detailed(2, 1));
        recipe.mesh.AddSolid(Solids::Tube(path, recipe.Detailed(sides, 4), caps), bands);
    }
};

/// A spiral of wire about a line.
struct CoilShape {
    // The two ends of the line that the wire winds about.
    std::array<Vec3, 2> coil{};
    float radius = 0.04f;
    // The wire's own radius, while `radius` is that of the winding.
    float wire = 0.008f;
    int turns = 5;

    void Describe(Fields& fields) {
        FIELD(coil);
        FIELD(radius);
        FIELD(wire);
        FIELD_IN(turns, 1, 100);
    }
    void Build(RecipeBuilder& recipe) const {
        // At detail 1, five turns of 6 steps make 30 steps and 31 points.
        const int stepsPerTurn = recipe.Detailed(6, 4), steps = turns * stepsPerTurn;
        // Turns the circle's plane so that it lies square to the line.
        const Quat frame = FromToRotation(forwardAxis, coil[1] - coil[0]);
        std::vector<Vec4> path;
        for (int step = 0; step <= steps; ++step) {
            const float angle = 2 * pi * static_cast<float>(step) / static_cast<float>(stepsPerTurn);
            const Vec3 centre = Lerp(coil[0], coil[1], static_cast<float>(step) / static_cast<float>(steps));
            path.emplace_back(centre + frame * Vec3{std::cos(angle), std::sin(angle), 0} * radius, wire);
        }
        // Three sides whatever the detail, and open ends.
        recipe.mesh.AddSolid(Solids::Tube(path, 3, false));
    }
};

// One section, placed at each row of `loft` with that row's size, offset and tilt, and skinned
// from row to row.
struct LoftShape {
    std::vector<std::vector<float>> loft;  ///< along, offset, width, height, and a tilt in degrees
    std::vector<Vec2> profile;             ///< the right half of the section, from its foot up, within ±1
    float squareness = 0;                  ///< without a profile: 0 is an ellipse, 1 a rectangle
    int sides = 10;
    Axis axis = Axis::z;
    std::vector<Color> bands;

    void Describe(Fields& fields) {
        FIELD(loft);
        FIELD(profile);
        FIELD_IN(squareness, 0, 1);
        FIELD_IN(sides, 3, 256);
        FIELD(axis);
        FIELD(bands);
    }

    std::vector<Vec2> Section(int count) const {
        std::vector<Vec2> section = profile;
        // The left half is the profile in reverse with x negated. Points on the centre line are
        // left out, as they would be doubled: (0, -1), (1, 0), (0, 1) gains only (-1, 0).
        for (auto point = profile.rbegin(); point != profile.rend(); ++point)
            if (point->x != 0) section.emplace_back(-point->x, point->y);
        const auto squared = [&](float value) {
            // The exponent runs from 1, which leaves the circle as it is, to 0.1, which pushes
            // 0.707 out to 0.966 and so nearly into the corner. Values near zero are cut off
            // first, since such a power would blow rounding errors up: 1e-8 would become 0.16.
            return std::abs(value) < 1e-4f ? 0 : Sign(value) * std::pow(std::abs(value), 1 - 0.9f * squareness);
        };
        for (int side = 0; profile.empty() && side < count; ++side) {
            const float angle = 2 * pi * (static_cast<float>(side) + 0.5f) / static_cast<float>(count);
            // Starts beside the foot and climbs the right side first, which makes the section
            // anticlockwise, as `Skin` expects.
            section.emplace_back(squared(std::sin(angle)), squared(-std::cos(angle)));
        }
        return section;
    }

    void Build(RecipeBuilder& recipe) const {
        // Doubling a half count keeps the section even and so alike on both sides: 9 sides become
        // 10.
        const std::vector<Vec2> section = Section(2 * recipe.Detailed((sides + 1) / 2));
        std::vector<Ring> rings;
        for (const std::vector<float>& row : loft) {
            if (row.size() != 4 && row.size() != 5) recipe.Fail("a section is [along, offset, width, height, tilt]");
            // The section spans -1 to 1, so width and height are halved to serve as scales.
            const Pose pose{
                {0, row[1], row[0]}, Euler(row.size() == 5 ? row[4] : 0, 0, 0), {row[2] / 2, row[3] / 2, 1}};
            Ring& ring = rings.emplace_back();
            for (const Vec2& point : section) ring.push_back(pose.Apply({point, 0}));
        }
        if (rings.size() < 2) recipe.Fail("a loft needs two sections");
        Solid solid = Solid::Skin(rings);
        solid.AddEndCaps(rings);
        // Rows that run towards -z make the skin and caps face inwards. Only the first and last
        // rows are compared.
        if (loft.back()[0] < loft.front()[0]) solid.TurnInsideOut();
        solid.LayAlong(axis);
        recipe.mesh.AddSolid(solid, bands);
    }
};

BRAKVEL_SHAPE("tube", TubeShape);
BRAKVEL_SHAPE("coil", CoilShape);
BRAKVEL_SHAPE("loft", LoftShape);

}  // namespace
}  // namespace brakvel
