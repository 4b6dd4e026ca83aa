/*
 * A touching collider that belongs to a body gets one impulse against the contact normal, or
 * against the up axis when `useNormal` is off; one without a body is passed over.
 */
#include "game/world/BouncePad.h"

#include "engine/physics/Physics.h"

namespace brakvel {

BRAKVEL_COMPONENT(BouncePad);

void BouncePad::Describe(Fields& fields) {
    FIELD(bounceForce);
    FIELD(useNormal);
}

void BouncePad::OnContact(const Contact& contact) {
    RigidBody* body = contact.other.collider ? contact.other.collider->Body() : nullptr;
    if (body) body->AddForce(-(useNormal ? contact.normal : upAxis) * bounceForce, ForceMode::impulse);
}

}  // namespace brakvel
