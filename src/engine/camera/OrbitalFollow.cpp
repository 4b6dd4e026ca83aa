/*
 * Damps the shown bias towards `headingBias`, so that a changed setting swings the camera round,
 * then has the boom place the shot.
 */
#include "engine/camera/OrbitalFollow.h"

namespace brakvel {

BRAKVEL_COMPONENT(OrbitalFollow);

void OrbitalFollow::Describe(Fields& fields) {
    orbit.Describe(fields);
    FIELD(headingBias);
    boom.Describe(fields);
}

void OrbitalFollow::Place(Shot& shot, const VirtualCamera& camera, float deltaTime, bool cut) {
    constexpr float swingTime = 0.5f;
    boom.Place(shot, camera, orbit, shownBias.Follow(headingBias, swingTime, deltaTime, cut), deltaTime, cut);
}

}  // namespace brakvel
