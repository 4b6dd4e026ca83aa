// The shapes of recipes that are an outline turned about an axis.
#include "engine/geometry/RecipeBuilder.h"
#include "engine/geometry/Solids.h"

namespace brakvel {
namespace {

// The settings shared by all turned shapes, and the way from an outline of (radius, height) to the
// mesh. A shape derives from this, calls this `Describe` from its own, and passes its outline to
// `Turn`.
struct Turned {
    int sides = 12;
    Axis axis = Axis::y;
    Vec2 arc{0, 360};
    std::vector<Color> bands;

    void Describe(Fields& fields) {
        FIELD_IN(sides, 1, 256);
        FIELD(axis);
        FIELD(arc);
        FIELD(bands);
    }
    void Turn(std::span<const Vec2> outline, RecipeBuilder& recipe) const {
        if (outline.size() < 2) recipe.Fail("an outline needs two points");
        if (arc.y <= arc.x) recipe.Fail("an arc goes from the smaller angle to the larger");
        // The sides are spread over the arc, however short it is: 12 sides on a quarter turn are
        // 7.5 degrees each.
        Solid solid = Solids::Lathe(outline, recipe.Detailed(sides, 5), arc);
        solid.LayAlong(axis);
        recipe.mesh.AddSolid(solid, bands);
    }
};

/// Points on a circle about (centre, 0), from its lowest point outwards and up.
std::vector<Vec2> CircleOutline(float centre, float radius, float degrees, int steps) {
    std::vector<Vec2> outline;
    for (int step = 0; step < steps; ++step) {
        const float angle = Radians(degrees) * static_cast<float>(step) / static_cast<float>(steps);
        outline.emplace_back(centre + radius * std::sin(angle), -radius * std::cos(angle));
    }
    // Written out and not computed, because the sine of a half or full turn is not exactly 0 in
    // floats. `Lathe` tests for equality whether an outline closes or ends on the axis, and would
    // leave an arc's cut faces open otherwise.
    outline.emplace_back(centre, degrees < 360 ? radius : -radius);
    return outline;
}

struct LatheShape : Turned {
    std::vector<Vec2> lathe;
    bool closed = false;

    void Describe(Fields& fields) {
        Turned::Describe(fields);
        FIELD(lathe);
        FIELD(closed);
    }
    void Build(RecipeBuilder& recipe) const {
        std::vector<Vec2> outline = lathe;
        // Repeating the first point is how `Lathe` recognises a loop, which stands free of the
        // axis like a ring.
        if (closed && !lathe.empty()) outline.push_back(lathe.front());
        Turn(outline, recipe);
    }
};

struct SphereShape : Turned {
    Vec3 sphere{1};
    int rings = 0;  ///< 0: half as many as sides

    void Describe(Fields& fields) {
        Turned::Describe(fields);
        FIELD(sphere);
        FIELD_IN(rings, 2, 128);
    }
    void Build(RecipeBuilder& recipe) const {
        // The outline is a unit circle and the mesh is scaled, so the three numbers are radii
        // along x, y and z and may differ.
        recipe.mesh.Move({.scale = sphere});
        // With 12 sides and no `rings`, the half circle gets 6 steps.
        Turn(CircleOutline(0, 1, 180, recipe.Detailed(rings > 0 ? rings : std::max(sides / 2, 2))), recipe);
    }
};

struct CylinderShape : Turned {
    Vec2 cylinder{1};  ///< radius, length
    float taper = 1;
    float bevel = 0;

    void Describe(Fields& fields) {
        Turned::Describe(fields);
        FIELD(cylinder);
        FIELD(taper);
        FIELD(bevel);
    }
    void Build(RecipeBuilder& recipe) const {
        const float foot = cylinder.x, top = foot * taper, half = cylinder.y / 2;
        // From the foot's centre to the top's centre. It begins and ends on the axis, so part of a
        // turn is closed as well.
        std::vector<Vec2> outline{{0, -half}, {foot, bevel - half}, {top, half - bevel}, {0, half}};
        if (bevel > 0) {
            // The later point goes in first. A radius of 1, length of 2 and bevel of 0.1 give (0,
            // -1), (0.9, -1), (1, -0.9), (1, 0.9), (0.9, 1), (0, 1). The side is then band 2,
            // where without a bevel it is band 1.
            outline.insert(outline.end() - 1, {top - bevel, half});
            outline.insert(outline.begin() + 1, {foot - bevel, -half});
        }
        Turn(outline, recipe);
    }
};

struct ConeShape : Turned {
    Vec2 cone{1};  ///< radius, length

    void Describe(Fields& fields) {
        Turned::Describe(fields);
        FIELD(cone);
    }
    void Build(RecipeBuilder& recipe) const {
        // Band 0 is the base and band 1 the slope.
        Turn(std::array{Vec2{0, -cone.y / 2}, Vec2{cone.x, -cone.y / 2}, Vec2{0, cone.y / 2}}, recipe);
    }
};

struct TorusShape : Turned {
    Vec2 torus{1, 0.25f};  ///< the radius of the ring, and of its section
    // Steps round the section; `sides` counts those round the ring.
    int rings = 6;

    void Describe(Fields& fields) {
        Turned::Describe(fields);
        FIELD(torus);
        FIELD_IN(rings, 3, 128);
    }
    void Build(RecipeBuilder& recipe) const {
        Turn(CircleOutline(torus.x, torus.y, 360, recipe.Detailed(rings, 4)), recipe);
    }
};

BRAKVEL_SHAPE("lathe", LatheShape);
BRAKVEL_SHAPE("sphere", SphereShape);
BRAKVEL_SHAPE("cylinder", CylinderShape);
BRAKVEL_SHAPE("cone", ConeShape);
BRAKVEL_SHAPE("torus", TorusShape);

}  // namespace
}  // namespace brakvel
