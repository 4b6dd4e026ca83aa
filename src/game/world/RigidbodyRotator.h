#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

class RigidBody;

/// Turns a kinematic body about its own axes, step by step, so that it pushes what it meets.
class RigidbodyRotator : public Component {
public:
    void Describe(Fields& fields) override;
    void OnPhysicsStep() override;

    Handle<RigidBody> rb;
    Vec3 velocity{0};      ///< degrees a second about x, y and z, of which 70 % are turned
    Quat dr = noRotation;  ///< the turn of the last step
};

}  // namespace brakvel
