#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/geometry/Solid.h"
#include "engine/render/Mesh.h"

namespace brakvel {

/// Collects faces into a model, one mesh for each material. Whatever is added takes the present brush.
class MeshBuilder {
public:
    struct Brush {
        Mat4 placement{1};  ///< may mirror
        Asset<Material> material;
        Color color = white;
        float smoothAngle = 0;   ///< degrees; the faces of a solid that meet at less are shaded as one surface
        float shade = 0;         ///< how much darker a solid is at its foot than at its top, 0..1
        std::optional<Vec2> uv;  ///< one point of the texture for the whole of a solid
    };

    /// Puts the brush back as it was when the scope ends.
    class Scope {
    public:
        explicit Scope(MeshBuilder& builder) : builder(builder), saved(builder.brush) {}
        Scope(const Scope&) = delete;
        ~Scope() { builder.brush = std::move(saved); }

    private:
        MeshBuilder& builder;
        Brush saved;
    };

    /// Places what follows within the present placement.
    void Move(const Pose& pose) { brush.placement *= pose.Matrix(); }

    /// Flat faces; (b - a) × (c - a) points out of the front.
    void AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c);
    void AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d);
    /// `bands` colours the stretches between its rings in turn, in place of the brush's colour.
    void AddSolid(const Solid& solid, std::span<const Color> bands = {});
    /// Ready vertices, such as a terrain's; the brush's colour multiplies theirs.
    void AddMesh(const Mesh& mesh);
    /// A finished model, in its own materials.
    void AddModel(const Model& model);

    /// Leaves the builder empty.
    Model Finish();

    Brush brush;

private:
    struct Batch {
        Asset<Material> material;
        Mesh mesh;
    };

    Mesh& MeshOf(const Asset<Material>& material);
    void AddFlatFace(std::span<const Vec3> corners);

    std::vector<Batch> batches;
};

}  // namespace brakvel
