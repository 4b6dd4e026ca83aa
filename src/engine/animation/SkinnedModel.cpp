/*
 * Builds a skinned model from recipes, one section of the body at a time. SkinBuilder first reads
 * where the skeleton's bones rest, then builds the recipe of a section and ties its vertices to
 * the section's chain of bones. Finish turns the sections into models of their own and merges them
 * into the complete one. Bones are numbered in one list for the whole model, which is why any
 * selection of sections can later be merged without touching its weights.
 */
#include "engine/animation/SkinnedModel.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

namespace brakvel {
namespace {

// An empty part leaves the box as it was, since its corners enclose nothing.
void Cover(Bounds& bounds, const Bounds& part) {
    if (part.IsEmpty()) return;
    bounds.Include(part.min);
    bounds.Include(part.max);
}

/// A mesh for each material.
using Batches = std::vector<std::pair<Asset<Material>, std::shared_ptr<Mesh>>>;

// Finds the mesh for a material or adds an empty one at the end. The reference stays good while
// the batches grow, because the mesh itself lives behind a shared pointer.
Mesh& MeshOf(Batches& batches, const Asset<Material>& material) {
    for (const auto& [batchMaterial, mesh] : batches)
        if (batchMaterial == material) return *mesh;
    return *batches.emplace_back(material, std::make_shared<Mesh>()).second;
}

/// Adds the triangles of `part` to `mesh`, whose vertices they will follow.
void AppendIndices(Mesh& mesh, const Mesh& part) {
    // Call it before the part's vertices are added, as the count at this moment is the offset:
    // with 100 vertices present, index 2 becomes 102.
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const uint32_t index : part.indices) mesh.indices.push_back(first + index);
}

Asset<Model> ModelOf(const Batches& batches) {
    auto model = std::make_shared<Model>();
    for (const auto& [material, mesh] : batches) {
        // The mesh is shared with the batches, not copied.
        model->pieces.push_back({mesh, material});
        Cover(model->bounds, mesh->bounds);
    }
    return model;
}

/// One mesh for each material, so that the parts cost no more draw calls than a single one.
Asset<Model> Merged(const std::vector<const Model*>& parts) {
    Batches batches;
    for (const Model* part : parts)
        for (const Model::Piece& piece : part->pieces) {
            // Vertices and skin grow in step, so that an entry of one belongs to the entry of the
            // other at the same index.
            Mesh& mesh = MeshOf(batches, piece.material);
            AppendIndices(mesh, *piece.mesh);
            mesh.vertices.insert(mesh.vertices.end(), piece.mesh->vertices.begin(), piece.mesh->vertices.end());
            mesh.skin.insert(mesh.skin.end(), piece.mesh->skin.begin(), piece.mesh->skin.end());
            Cover(mesh.bounds, piece.mesh->bounds);
        }
    return ModelOf(batches);
}

/// A stretch of the body: a recipe, and the chain of bones that runs through it.
struct Section {
    // Ordered along the body: the joints lie where the second and later bones begin.
    std::vector<std::string> bones;
    std::vector<std::string> mirrorBones;  ///< when given, the recipe is built again across x for these
    float softness = 0.06f;                ///< metres either side of a joint over which its two bones share the skin
    Json recipe;

    void Describe(Fields& fields) {
        REQUIRED(bones);
        FIELD(mirrorBones);
        FIELD_IN(softness, 0.001, 1);
        REQUIRED(recipe);
    }
};

// Collects sections through Add and gives them away in Finish, which moves the bones out and so
// has to come last.
class SkinBuilder {
public:
    SkinBuilder(const Json& skeleton, Json params, Resources& resources)
        : resources(resources), params(std::move(params)) {
        // Starts with the children of the skeleton's top object, whose own position is not read.
        // The top object therefore cannot be named in a chain.
        ReadRestPoses(resources.Resolve<Template>(skeleton)->Data(), {});
    }

    void Add(const std::string& name, const Json& data) {
        const auto section = ReadAs<Section>(data, resources);
        Batches& batches = sections.emplace_back(name, Batches{}).second;
        // Both sides go into the same batches, so a mirrored limb adds no mesh for a material that
        // the first side already uses.
        AddSide(batches, section, ChainOf(section.bones, data), {1, 1, 1});
        if (!section.mirrorBones.empty()) AddSide(batches, section, ChainOf(section.mirrorBones, data), {-1, 1, 1});
    }

    void Finish(SkinnedModel& skinned) {
        std::vector<const Model*> all;
        for (const auto& [name, batches] : sections) {
            Asset<Model> model = ModelOf(batches);
            // The plain pointer stays good after the move below, because the model is then owned
            // by the section map.
            all.push_back(model.get());
            skinned.sections.emplace(name, std::move(model));
        }
        skinned.model = Merged(all);
        skinned.bones = std::move(bones);
    }

private:
    using Chain = std::vector<uint8_t>;

    // Adds up positions from parent to child: a bone at y 0.2 under one that rests at y 1 rests at
    // 1.2. A child without a position rests where its parent does, and rotations in the skeleton
    // are not read. The pose may refer into the map during the recursion, since a std::map does
    // not move its entries when it grows.
    void ReadRestPoses(const Json& object, const Pose& pose) {
        const Json* children = object.Find("children");
        if (!children) return;
        for (const auto& [name, child] : children->Members()) {
            const Json* position = child.Find("position");
            restPoses[name] = pose * Pose{position ? ReadAs<Vec3>(*position, resources) : Vec3{0}};
            ReadRestPoses(child, restPoses[name]);
        }
    }

    // Gives the bones' indices in the model's list, where a bone is entered the first time that a
    // chain names it. Sections that name the same bone share its index, and bones that no chain
    // names are left out.
    Chain ChainOf(const std::vector<std::string>& names, const Json& section) {
        if (names.empty()) section.Fail("a section needs a bone");
        Chain chain;
        for (const std::string& name : names) {
            if (!restPoses.contains(name)) section.Fail("the skeleton has no bone \"" + name + "\"");
            const auto index = std::ranges::find(bones, name, &SkinnedModel::Bone::name) - bones.begin();
            if (index == std::ssize(bones)) bones.push_back({name, restPoses[name]});
            chain.push_back(static_cast<uint8_t>(index));
        }
        return chain;
    }

    /// Walks down the chain to the first joint that the point has not fully passed.
    SkinWeight Weigh(const Vec3& point, const Chain& chain, float softness) const {
        // A joint is judged by how far the point lies along the bone that starts there. The last
        // joint has no further one to aim at and takes the direction of the bone before it. With a
        // softness of 0.06, a point 0.03 past the joint gives (0.03 + 0.06) / 0.12 = 0.75, leaning
        // to the joint's own bone; from 0.06 on it counts as passed and the next joint is tried.
        const auto place = [&](size_t link) { return bones[chain[link]].rest.position; };
        for (size_t joint = 1; joint < chain.size(); ++joint) {
            const bool isLast = joint + 1 == chain.size();
            const Vec3 onward = Normalized(isLast ? place(joint) - place(joint - 1) : place(joint + 1) - place(joint));
            const float passed = InverseLerp(-softness, softness, Dot(point - place(joint), onward));
            if (passed < 1) return {{chain[joint - 1], chain[joint]}, passed};
        }
        // Reached past the last joint, or with a chain of a single bone: the point follows the
        // last bone alone.
        return {{chain.back(), chain.back()}, 0};
    }

    void AddSide(Batches& batches, const Section& section, const Chain& chain, const Vec3& scale) {
        // Wraps the section's recipe as the one part of a model, which lets the scale mirror it
        // and gives it the shared params.
        const Json recipe =
            Json::Record({{"params", params}, {"scale", Write(scale)}, {"parts", Json::List({section.recipe})}});
        const Asset<Model> built = Model::Load(recipe, resources);
        for (const Model::Piece& piece : built->pieces) {
            Mesh& mesh = MeshOf(batches, piece.material);
            // Has to precede the loop below, which changes the vertex count that the indices are
            // shifted by.
            AppendIndices(mesh, *piece.mesh);
            for (const Vertex& vertex : piece.mesh->vertices) {
                mesh.vertices.push_back(vertex);
                // Compares the built point, mirrored or not, with the rest positions directly, so
                // recipes must be laid out in the skeleton's space at rest.
                mesh.skin.push_back(Weigh(vertex.position, chain, section.softness));
                mesh.bounds.Include(vertex.position);
            }
        }
    }

    Resources& resources;
    Json params;
    // Holds the bones below the skeleton's top object, while the list after it holds only those in
    // use.
    std::map<std::string, Pose> restPoses;
    std::vector<SkinnedModel::Bone> bones;
    std::vector<std::pair<std::string, Batches>> sections;
};

}  // namespace

Asset<SkinnedModel> SkinnedModel::Load(const Json& data, Resources& resources) {
    data.AllowOnly({"skeleton", "params", "sections"});
    const Json* params = data.Find("params");
    // Recipes without params get an empty record.
    SkinBuilder builder(data["skeleton"], params ? *params : Json::Record(), resources);
    for (const auto& [name, section] : data["sections"].Members()) builder.Add(name, section);
    auto skinned = std::make_shared<SkinnedModel>();
    builder.Finish(*skinned);
    return skinned;
}

Asset<Model> SkinnedModel::Sections(const std::vector<std::string>& names) const {
    // Merged selections are kept by their exact list, so the same names in another order are
    // merged and stored again.
    if (const auto found = chosen.find(names); found != chosen.end()) return found->second;
    std::vector<const Model*> parts;
    for (const std::string& name : names) {
        const auto section = sections.find(name);
        if (section == sections.end()) throw ContentError(Format("the model has no section \"{}\"", name));
        // The pointers are borrowed from the section map and used only until the merge has copied
        // the vertices.
        parts.push_back(section->second.get());
    }
    return chosen[names] = Merged(parts);
}

}  // namespace brakvel
