#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/NavigationSettings.h"
#include "engine/scene/Component.h"

namespace brakvel {

/// Where agents can go, made from the colliders that the scene has at its start. It is baked a tile a frame, so that
/// it adds nothing to the load; a question that comes sooner finishes the work.
class NavigationMesh : public Component {
public:
    NavigationMesh();
    ~NavigationMesh() override;

    void Describe(Fields& fields) override;
    void OnFrame() override;

    /// The corners after `from` on the shortest way. It ends as near to `to` as one can get from there, and is empty
    /// when either is far from the mesh.
    void FindWay(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners);

    Vec3 center{0};  ///< of the area, from its object, along the world's axes
    Vec3 size{100, 20, 100};
    LayerMask layers = allLayers;
    NavigationSettings settings;

private:
    struct Graph;
    Graph& GetGraph();

    std::unique_ptr<Graph> graph;
};

}  // namespace brakvel
