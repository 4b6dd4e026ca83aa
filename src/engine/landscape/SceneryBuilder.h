#pragma once

#include <array>
#include <initializer_list>

#include "engine/geometry/MeshBuilder.h"
#include "engine/render/Skyline.h"

namespace brakvel {

class Object;

/// From how far off something is still drawn.
enum class Reach { near, middle, distant, far };
constexpr auto EnumNames(Reach) { return std::array{"near", "middle", "distant", "far"}; }

/// Only `solid` casts shadows. A `marking` lies on the ground, an `inlay` on a wall, and a `glow` needs no light.
/// What is `hidden` is only hit.
enum class Finish { solid, ground, marking, inlay, glow, water, hidden };

/// What a face is to a bike.
enum class Hit { none, ground, wall };
constexpr auto EnumNames(Hit) { return std::array{"none", "ground", "wall"}; }

struct Paint {
    Color color;
    Finish finish = Finish::solid;
    Reach reach = Reach::far;
    Hit hit = Hit::none;

    Paint Colored(const Color& other) const { return {other, finish, reach, hit}; }
};

/// Merges the fixed things of a map into a few meshes, and the same faces into its colliders.
class SceneryBuilder {
public:
    explicit SceneryBuilder(Resources& resources);

    /// A triangle or a quad; (b - a) × (c - a) points out of its front.
    void Face(std::initializer_list<Vec3> corners, const Paint& paint);
    /// A quad with its upper side in front, whichever way round it is given.
    void Floor(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Paint& paint);
    /// An upright rectangle that faces +z, between the corners (x, y).
    void Panel(const Vec2& low, const Vec2& high, float z, const Paint& paint);
    /// The four upright sides of a box.
    void Sides(const Vec3& low, const Vec3& high, const Paint& paint);
    /// Says that nothing is seen through this box, which stands on the ground.
    void Occlude(const Vec3& low, const Vec3& high);
    /// Its sides and its top.
    void Box(const Vec3& low, const Vec3& high, const Paint& paint);
    void Add(const Mesh& mesh, const Paint& paint);
    /// In its own materials, times the tint.
    void Add(const Model& model, Reach reach, const Color& tint);
    void AddHit(const Mesh& mesh, Hit hit);

    /// Gives the object children that show what was built, and that are hit. Call it once, last.
    void Install(Object& parent);

    Pose frame;  ///< places whatever is added

private:
    MeshBuilder& Drawn(Reach reach, bool castsShadows);
    MeshBuilder& Drawn(const Paint& paint);
    MeshBuilder& Touched(Hit hit);

    std::array<Asset<Material>, 6> materials;         ///< by finish
    std::array<std::array<MeshBuilder, 2>, 4> drawn;  ///< by reach, then by whether it casts shadows
    MeshBuilder ground, walls;
    std::vector<Screen> screens;
};

}  // namespace brakvel
