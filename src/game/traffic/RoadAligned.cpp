#include "game/traffic/RoadAligned.h"

namespace brakvel {

namespace {

constexpr float slopeRate = 6;     // per second; it smooths out bumps
constexpr float leastSpeed = 3;  // m/s; a slower wheel says little about the slope

}  // namespace

BRAKVEL_COMPONENT(RoadAligned);

void RoadAligned::Describe(Fields& fields) { REQUIRED(wheel); }

void RoadAligned::OnFrame() {
    const Vec3 heading = Normalized(Cross(GetObject().Parent()->Right(), upAxis));
    const Vec3& velocity = wheel->Velocity();
    slope = Lerp(slope, velocity.y / std::max(Dot(velocity, heading), leastSpeed), slopeRate * DeltaTime());
    GetObject().SetRotation(LookRotation(heading + upAxis * slope));
}

}  // namespace brakvel
