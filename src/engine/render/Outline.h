#pragma once

#include "engine/render/MeshRenderer.h"

namespace brakvel {

/// While it is enabled, draws a bright rim around the solid models on its object and below it.
class Outline : public Component, public Drawable {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Submit(DrawList& list) override;

    Color color{1, 0.85f, 0.25f};
    float width = 0.08f;  ///< metres

private:
    struct Hull {
        Handle<MeshRenderer> owner;
        std::shared_ptr<const Mesh> mesh;
    };

    void BuildHulls();

    std::vector<Hull> hulls;
    Asset<Material> material;  ///< made with the hulls, when it is first drawn
};

}  // namespace brakvel
