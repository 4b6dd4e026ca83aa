/*
 * Each physics step turns the body by `velocity` times the gearing and the step's length: 100
 * degrees a second over 0.02 s gives 1.4 degrees.
 */
#include "game/world/RigidbodyRotator.h"

#include "engine/physics/RigidBody.h"

namespace brakvel {

namespace {
constexpr float gearing = 0.7f;
}

BRAKVEL_COMPONENT(RigidbodyRotator);

void RigidbodyRotator::Describe(Fields& fields) {
    REQUIRED(rb);
    FIELD(velocity);
    STATE(dr);
}

void RigidbodyRotator::OnPhysicsStep() {
    dr = Euler(velocity * gearing * DeltaTime());
    Object& body = rb->GetObject();
    const Quat before = body.Rotation();
    // With `dr` on the right the turn is about the body's own axes; normalizing keeps rounding
    // errors from piling up.
    body.SetRotation(glm::normalize(before * dr));
    body.NoteStepMotion(body.Position(), before);
}

}  // namespace brakvel
