#include "engine/physics/PhysicsSettings.h"

#include "engine/core/Format.h"

namespace brakvel {

Asset<PhysicsSettings> PhysicsSettings::Load(const Json& data, Resources& resources) {
    auto settings = std::make_shared<PhysicsSettings>();
    Loader loader{&resources};
    Read(*settings, data, loader);
    // A layer is named here as a key, which reading the map leaves unchecked.
    if (const Json* touches = data.Find("touches"))
        for (const auto& [layer, allowed] : touches->Members())
            if (resources.GetLayers().Named(layer) < 0) allowed.Fail(Format("unknown layer \"{}\"", layer));
    return settings;
}

}  // namespace brakvel
