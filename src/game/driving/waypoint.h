#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brakvel::Varne {

/// A place on the roads, and the places that can be driven to from it.
class waypoint : public Component {
public:
    void Describe(Fields& fields) override { FIELD(connections); }
    Vec3 Position() const { return GetObject().Position(); }

    std::vector<Handle<waypoint>> connections;  ///< one way each
};

using Route = std::vector<Handle<waypoint>>;

}  // namespace brakvel::Varne
