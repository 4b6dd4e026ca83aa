// The shapes of recipes that have flat faces.
#include "engine/geometry/RecipeBuilder.h"
#include "engine/geometry/Solids.h"

namespace brakvel {
namespace {

struct BoxShape {
    Vec3 box{1};
    float bevel = 0;
    Vec2 taper{1};

    void Describe(Fields& fields) {
        FIELD(box);
        FIELD(bevel);
        FIELD(taper);
    }
    void Build(RecipeBuilder& recipe) const {
        constexpr int sidesOfBevelledBox = 8;
        // The bevel is dropped as a whole when the recipe's detail allows fewer than eight sides.
        const bool bevelled = recipe.Detailed(sidesOfBevelledBox) >= sidesOfBevelledBox;
        recipe.mesh.AddSolid(Solids::Box(box, bevelled ? bevel : 0, taper));
    }
};

/// One face, with a whole texture on it: it looks up along y, or back along z.
struct PlaneShape {
    Vec2 plane{1};
    Axis axis = Axis::y;

    void Describe(Fields& fields) {
        FIELD(plane);
        FIELD(axis);
    }
    void Build(RecipeBuilder& recipe) const {
        // The face is built in the xy plane looking along -z, and this turn carries its corners
        // and normal alike to the chosen axis.
        const Quat turn = axis == Axis::y ? Euler(90, 0, 0) : axis == Axis::x ? Euler(0, -90, 0) : noRotation;
        Mesh face;
        // The texture corners double as positions about the centre: with a plane of 2 by 4, (0, 0)
        // lands at (-1, -2) and (1, 1) at (1, 2). Their order makes the front look along -z before
        // the turn, so changing it would turn the face round.
        for (const Vec2 uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}})
            face.vertices.push_back({turn * Vec3{(uv - 0.5f) * plane, 0}, turn * -forwardAxis, uv});
        face.indices = {0, 1, 2, 0, 2, 3};
        recipe.mesh.AddMesh(face);
    }
};

struct ExtrudeShape {
    std::vector<Vec2> extrude;
    float depth = 1;
    float bevel = 0;
    Axis axis = Axis::z;

    void Describe(Fields& fields) {
        FIELD(extrude);
        REQUIRED(depth);
        FIELD(bevel);
        FIELD(axis);
    }
    void Build(RecipeBuilder& recipe) const {
        if (extrude.size() < 3) recipe.Fail("an outline needs three points");
        Solid solid = Solids::Extrusion(extrude, depth, bevel);
        solid.LayAlong(axis);
        recipe.mesh.AddSolid(solid);
    }
};

struct HullShape {
    std::vector<Vec3> hull;
    bool symmetric = false;

    void Describe(Fields& fields) {
        FIELD(hull);
        FIELD(symmetric);
    }
    void Build(RecipeBuilder& recipe) const {
        std::vector<Vec3> points = hull;
        // The mirror images across x = 0 join the given points, so half an outline is enough:
        // (0.5, 1, 2) also gives (-0.5, 1, 2). The loop reads `hull` and not `points`, which grows
        // meanwhile.
        for (const Vec3& point : hull)
            if (symmetric) points.emplace_back(-point.x, point.y, point.z);
        const Solid solid = Solids::Hull(points);
        // A hull without faces is how points that enclose no volume show themselves.
        if (solid.faces.empty()) recipe.Fail("the points of a hull must not lie in one plane");
        recipe.mesh.AddSolid(solid);
    }
};

BRAKVEL_SHAPE("box", BoxShape);
BRAKVEL_SHAPE("plane", PlaneShape);
BRAKVEL_SHAPE("extrude", ExtrudeShape);
BRAKVEL_SHAPE("hull", HullShape);

}  // namespace
}  // namespace brakvel
