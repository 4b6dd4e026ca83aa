#include "game/traffic/RoadAligned.h"

namespace brakvel {

namespace {

constexpr float slopeRate = 6;   // per second; it smooths out bumps
constexpr float leastSpeed = 3;  // m/s; a slower wheel says little about the way

}  // namespace

BRAKVEL_COMPONENT(RoadAligned);

void RoadAligned::Describe(Fields& fields) { REQUIRED(wheel); }

void RoadAligned::OnFrame() {
    const Vec3 heading = Normalized(Cross(GetObject().Parent()->Right(), upAxis));
    const Vec3& velocity = wheel->Velocity();
    const bool rolling = Dot(velocity, heading) > leastSpeed;
    const Vec3 course = rolling ? Normalized(Horizontal(velocity)) : heading;
    slope = Lerp(slope, rolling ? velocity.y / Dot(velocity, course) : 0, slopeRate * DeltaTime());
    GetObject().SetRotation(LookRotation(course + upAxis * slope));
}

}  // namespace brakvel
