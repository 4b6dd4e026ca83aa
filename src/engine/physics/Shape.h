#pragma once

#include <map>
#include <memory>

#include "engine/physics/Bullet.h"

namespace brakvel {

struct Model;

/// A collider's geometry at its world scale.
struct Shape {
    std::shared_ptr<btCollisionShape> geometry;  ///< none for an empty collider
    Vec3 offset{0};                              ///< from its object, in metres along the object's axes
    float give = 0;                              ///< see SphereCollider
};

/// Makes the geometry of models. All colliders of one model share its search tree.
class MeshShapes {
public:
    std::shared_ptr<btCollisionShape> Triangles(const std::shared_ptr<Model>& model, const Vec3& scale);
    static std::shared_ptr<btCollisionShape> Hull(const Model& model, const Vec3& scale);

private:
    struct Tree;

    std::map<const Model*, std::weak_ptr<Tree>> trees;
};

}  // namespace brakvel
