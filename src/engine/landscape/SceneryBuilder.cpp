/*
 * Sorts faces into mesh builders, one for each pairing of draw distance and shadow casting, and
 * two more for the ground and the walls that are hit. What is added goes through Drawn and
 * Touched, which copy the current `frame` into the brush, so a caller sets `frame` before adding
 * anything. Install then finishes the builders and hangs the results under the parent object.
 */
#include "engine/landscape/SceneryBuilder.h"

#include "engine/core/Plan.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Occluder.h"

namespace brakvel {

namespace {

// In the order of Finish, whose value is the index. `hidden` comes after the last entry, so Face
// skips drawing for it. `solid` and `inlay` share a material but go to different builders, as only
// `solid` casts shadows.
constexpr std::array materialPaths{"materials/plain", "materials/ground", "materials/marking",
                                   "materials/plain", "materials/unlit",  "materials/water"};
constexpr std::array drawDistances{65.f, 110.f, 175.f, 10000.f};  // metres, by reach

// Three corners make a triangle; otherwise exactly four are read.
void AddFace(MeshBuilder& builder, std::initializer_list<Vec3> corners) {
    const Vec3* at = corners.begin();
    if (corners.size() == 3) return builder.AddTriangle(at[0], at[1], at[2]);
    builder.AddQuad(at[0], at[1], at[2], at[3]);
}

/// A box in plan, clockwise from above.
std::array<Vec2, 4> CornersOf(const Vec3& low, const Vec3& high) {
    return {{{low.x, high.z}, {high.x, high.z}, {high.x, low.z}, {low.x, low.z}}};
}

void InstallCollider(Object& parent, MeshBuilder& faces, std::string_view layer) {
    const auto model = std::make_shared<Model>(faces.Finish());
    if (model->pieces.empty()) return;
    World& world = parent.GetWorld();
    Object& object = world.CreateObject(std::string(layer == "ground" ? "Ground" : "Walls"), &parent);
    object.SetLayer(world.resources.GetLayers().Named(layer));
    object.Add<MeshCollider>([&](MeshCollider& collider) { collider.model = model; });
}

}  // namespace

SceneryBuilder::SceneryBuilder(Resources& resources) {
    for (size_t finish = 0; finish < materials.size(); ++finish)
        materials[finish] = resources.Load<Material>(materialPaths[finish]);
}

MeshBuilder& SceneryBuilder::Drawn(Reach reach, bool castsShadows) {
    MeshBuilder& builder = drawn[static_cast<size_t>(reach)][castsShadows];
    // Set on every call, since `frame` may have moved since the last face.
    builder.brush.placement = frame.Matrix();
    return builder;
}

MeshBuilder& SceneryBuilder::Drawn(const Paint& paint) {
    MeshBuilder& builder = Drawn(paint.reach, paint.finish == Finish::solid);
    builder.brush.material = materials[static_cast<size_t>(paint.finish)];
    builder.brush.color = paint.color;
    return builder;
}

MeshBuilder& SceneryBuilder::Touched(Hit hit) {
    MeshBuilder& builder = hit == Hit::ground ? ground : walls;
    builder.brush.placement = frame.Matrix();
    return builder;
}

void SceneryBuilder::Face(std::initializer_list<Vec3> corners, const Paint& paint) {
    if (paint.finish != Finish::hidden) AddFace(Drawn(paint), corners);
    if (paint.hit != Hit::none) AddFace(Touched(paint.hit), corners);
}

void SceneryBuilder::Floor(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Paint& paint) {
    // The cross product of the diagonals points up if the corners already run the right way. With
    // a (0, 0, 0), b (0, 0, 1), c (1, 0, 1) and d (1, 0, 0) its y is 2, so the order stays;
    // otherwise b and d change places, which turns the face over.
    if (Cross(c - a, d - b).y >= 0) return Face({a, b, c, d}, paint);
    Face({a, d, c, b}, paint);
}

void SceneryBuilder::Panel(const Vec2& low, const Vec2& high, float z, const Paint& paint) {
    Face({{low, z}, {high.x, low.y, z}, {high, z}, {low.x, high.y, z}}, paint);
}

void SceneryBuilder::Sides(const Vec3& low, const Vec3& high, const Paint& paint) {
    const std::array<Vec2, 4> corners = CornersOf(low, high);
    for (size_t side = 0; side < corners.size(); ++side) {
        // The remainder leads the last side back to the first corner. The first side runs towards
        // +x at high z, so it faces +z, outwards.
        const Vec2 &from = corners[side], &to = corners[(side + 1) % corners.size()];
        Face({{from.x, low.y, from.y}, {to.x, low.y, to.y}, {to.x, high.y, to.y}, {from.x, high.y, from.y}}, paint);
    }
}

void SceneryBuilder::Occlude(const Vec3& low, const Vec3& high) {
    const std::array<Vec2, 4> corners = CornersOf(low, high);
    // `frame` is applied here because screens bypass the mesh builders. Only the plan and the
    // top's height are kept; low.y plays no part.
    const auto top = [&](size_t corner) { return frame.Apply(AtHeight(corners[corner % corners.size()], high.y)); };
    for (size_t side = 0; side < corners.size(); ++side)
        screens.push_back({InPlan(top(side)), InPlan(top(side + 1)), top(side).y});
}

void SceneryBuilder::Box(const Vec3& low, const Vec3& high, const Paint& paint) {
    Sides(low, high, paint);
    Floor({low.x, high.y, low.z}, {low.x, high.y, high.z}, high, {high.x, high.y, low.z}, paint);
}

void SceneryBuilder::Add(const Mesh& mesh, const Paint& paint) {
    Drawn(paint).AddMesh(mesh);
    AddHit(mesh, paint.hit);
}

void SceneryBuilder::Add(const Model& model, Reach reach, const Color& tint) {
    // Models always go to a shadow-casting builder. Being hit takes a separate AddHit.
    MeshBuilder& builder = Drawn(reach, true);
    builder.brush.color = tint;
    builder.AddModel(model);
}

void SceneryBuilder::AddHit(const Mesh& mesh, Hit hit) {
    if (hit != Hit::none) Touched(hit).AddMesh(mesh);
}

void SceneryBuilder::Install(Object& parent) {
    InstallCollider(parent, ground, "ground");
    InstallCollider(parent, walls, "default");
    Object& looks = parent.GetWorld().CreateObject("Looks", &parent);
    if (!screens.empty()) looks.Add<Occluder>([&](Occluder& occluder) { occluder.screens = std::move(screens); });
    for (size_t reach = 0; reach < drawn.size(); ++reach)
        for (const bool castsShadows : {true, false}) {
            const auto model = std::make_shared<Model>(drawn[reach][castsShadows].Finish());
            // Pairings of reach and shadow that nothing was added to get no renderer.
            if (model->pieces.empty()) continue;
            looks.Add<MeshRenderer>([&](MeshRenderer& renderer) {
                renderer.model = model;
                renderer.drawDistance = drawDistances[reach];
                renderer.castShadows = castsShadows;
            });
        }
}

}  // namespace brakvel
