#pragma once

#include "engine/render/Skyline.h"
#include "engine/render/Stage.h"
#include "engine/scene/Component.h"

namespace brakvel {

/// Tells the renderer of walls that nothing is seen through. Whoever builds them adds it.
class Occluder : public Component, public Drawable {
public:
    void OnEnable() override { Use<Stage>().Add(*this); }
    void OnDisable() override { Use<Stage>().Remove(*this); }
    void Submit(DrawList& list) override;

    std::vector<Screen> screens;  ///< in the world
};

}  // namespace brakvel
