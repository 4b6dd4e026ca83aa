#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace brakvel {

class BikeController;
class RigidBody;

/// Whether the rider is on the bike. It throws the rider off as a ragdoll, puts them back, and holds a parked bike.
class RiderStatus : public Component, public ContactListener {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnContact(const Contact& contact) override;

    /// 0 freezes the bike on its stand, 1 releases it.
    void BikeStand(int instruction);

    bool onBike = true;
    bool dislodged = false;      ///< thrown off; setting and clearing it takes effect in the next frame
    float impactThreshold = 10;  ///< m/s
    Asset<Template> ragdollPrefab;
    Handle<Object> inactiveColliders;  ///< optional: they stand in for the wheels while the rider is down

    Handle<Object> instantiatedRagdoll;
    bool isChecking = false;  ///< the wheelie-crash trigger may throw the rider
    Handle<RigidBody> rb;

protected:
    /// An impact beyond the threshold.
    virtual void OnHardImpact(const Touch& other) = 0;
    /// Switches the controller a moment later.
    Routine ToggleController(bool toggle);

    Handle<BikeController> controller;

private:
    void ThrowOff();
    void PutBack();
    void SetRiding(bool riding);

    bool prevOnBike = false;
    bool prevDislodged = false;
};

}  // namespace brakvel
