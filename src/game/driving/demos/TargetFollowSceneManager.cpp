/*
 * Waits until the vehicle has been within 5 m of its target for the whole delay, then puts the
 * target at a random place in the area.
 */
#include "game/driving/demos/TargetFollowSceneManager.h"

namespace brakvel::Varne {

namespace {

constexpr float reachedDistance = 5;  // metres

}  // namespace

BRAKVEL_COMPONENT(TargetFollowSceneManager);

void TargetFollowSceneManager::Describe(Fields& fields) {
    REQUIRED(AIVehicleController);
    FIELD(areaSize);
    FIELD(delay);
    STATE(timer);
}

void TargetFollowSceneManager::OnFrame() {
    Object& target = *AIVehicleController->target;
    if (Distance(target.Position(), AIVehicleController->vehicleTransform->Position()) < reachedDistance) {
        timer += DeltaTime();
        if (timer < delay) return;
        const auto across = [&](float size) { return GetRandom().Range(-size / 2, size / 2); };
        // A size of 100 gives -50 to 50. The height is kept.
        target.SetPosition(Vec3{across(areaSize.x), target.Position().y, across(areaSize.z)});
    }
    // Reached after a move and whenever the vehicle is out of range, so broken stays do not add
    // up.
    timer = 0;
}

}  // namespace brakvel::Varne
