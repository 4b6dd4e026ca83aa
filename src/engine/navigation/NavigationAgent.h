#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

/// Plans a way over the scene's NavigationMesh. It only advises: something else moves the object.
class NavigationAgent : public Component {
public:
    void SetDestination(const Vec3& point) { destination = point; }
    /// The velocity, in the world, that would take it along its way.
    Vec3 DesiredVelocity() const { return desiredVelocity; }

private:
    Vec3 destination{0};
    Vec3 desiredVelocity{0};
};

}  // namespace brakvel
