#pragma once

#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace brakvel {

class Collider;
class Object;

/// The other party of a touch. At an exit it may be gone already, so its name, tag and layer come as copies.
struct Touch {
    bool HasTag(std::string_view wanted) const { return tag == wanted; }

    Handle<Collider> collider;
    Handle<Object> object;  ///< the collider's own
    std::string name;
    std::string tag;
    int layer = 0;
};

/// Two solid colliders have met.
struct Contact {
    Touch other;
    Vec3 point{0};
    Vec3 normal = upAxis;      ///< out of the other's surface
    Vec3 relativeVelocity{0};  ///< the other body's, less this one's, just before they met
};

/// For a component that wants to know what touches the colliders of its object, or those of its object's rigid body.
/// The calls come after each physics step, to both parties, while the component is live. A trigger reports solid
/// colliders only, and only when one of the two is on or below a RigidBody.
class ContactListener {
public:
    virtual void OnContact(const Contact&) {}
    virtual void OnTriggerEnter(const Touch& /*other*/) {}
    /// In each later step of the overlap.
    virtual void OnTriggerStay(const Touch& /*other*/) {}
    /// Also when either collider was disabled or destroyed.
    virtual void OnTriggerExit(const Touch& /*other*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace brakvel
