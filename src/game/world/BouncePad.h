#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace brakvel {

/// Throws off any body that meets its collider.
class BouncePad : public Component, public ContactListener {
public:
    void Describe(Fields& fields) override;
    void OnContact(const Contact& contact) override;

    float bounceForce = 10;  ///< an impulse, N s
    bool useNormal = true;   ///< away from its surface; else straight down
};

}  // namespace brakvel
