#pragma once

#include <optional>

#include "engine/render/DrawList.h"
#include "engine/render/Environment.h"
#include "engine/render/View.h"

namespace brakvel {

/// What lies beyond the fog: the sky's gradient, the sun, drifting clouds and a skyline of mountains.
class Sky {
public:
    /// Its items around the eye, from the back to the front. Below the horizon it has none.
    const DrawList& Around(const View& view, const Atmosphere& atmosphere, double time);

private:
    void Build(const Atmosphere& atmosphere);

    std::optional<Atmosphere> builtFor;
    DrawList list;
    Asset<Material> cloudMaterial;
};

}  // namespace brakvel
