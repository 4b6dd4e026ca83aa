/*
 * Turns a goal, either the followed target or the path point A, into throttle, steer and
 * handbrake. LocateGoal sorts the goal into a quadrant or a turning circle, and HeadFor makes a
 * first decision from those flags. The rules for braking, bends and obstacles then overwrite parts
 * of it, so a later rule wins. In path mode the tracker's points must be copied and the markers
 * placed before any rule that reads them.
 */
#include "engine/core/Log.h"
#include "game/driving/AIVehicleController.h"
#include "game/driving/PathProgressTracker.h"

namespace brakvel::Varne {

namespace {

constexpr float standingSpeed = 1;       // m/s
constexpr float easeOffAngle = 20;       // degrees off the target from which the throttle is eased
constexpr float easeOffRate = 2;         // per second
constexpr float decelerationMargin = 2;  // m/s² either side of decelerationRate in which it brakes by half
constexpr float bendWarningSeconds = 1.5f;

bool IsBetween(float value, float low, float high) { return low < value && value < high; }

}  // namespace

void AIVehicleController::TargetFollowLogic() {
    if (!target) {
        Log::Error("target is missing on vehicle.");
        return Idle();
    }
    const Goal goal = LocateGoal(target->Position());
    const bool arrived = goal.distance <= stoppingDistance;
    // Set anew each frame in this mode, so a value given from outside does not last while there is
    // a target.
    useReverseIfStuck = !arrived;
    if (arrived) return HoldStill();

    HeadFor(goal);
    CheckTargetInVision(goal);
    // A target close behind is backed up to, steering to its own side. Farther behind, HeadFor's
    // choice stands, which swings the nose round instead.
    if ((RR || RL) && goal.distance < reverseDistance) Decide(-1, RR ? goal.steer : -goal.steer);
    if (AngleBetween(goal.direction, vehicleTransform->Forward()) > easeOffAngle)
        accelerationInputAi *= 1 - Clamp01(easeOffRate * DeltaTime());
    BrakeToStopWithin(goal.distance);
    // With the target in vision it keeps heading for it, even if the sensors report an obstacle.
    if (obstacleInPath && !isTargetInVision) EvadeOnWayToTarget(goal);
}

void AIVehicleController::PathFollowLogic() {
    if (!pathProgressTracker) {
        Log::Error("pathProgressTracker component is missing on vehicle");
        return Idle();
    }
    const PathProgressTracker& tracker = *pathProgressTracker;
    A = tracker.A;
    B = tracker.B;
    C = tracker.C;
    D = tracker.D;
    PlaceMarkers();
    const Goal goal = LocateGoal(A);
    // With A exactly at the vehicle there is no direction to steer in.
    if (goal.distance == 0) return HoldStill();

    HeadFor(goal);
    // HeadFor keeps the old steer until the vehicle rolls forwards; on a path the wheels are
    // straightened for setting off.
    if ((FR || FL) && ForwardSpeed() <= 0) steerInputAi = 0;
    if (FR || FL) SlowDownForBends();
    // D is treated as a place to stop at, so the vehicle slows as it gets close to that point.
    BrakeToStopWithin(Distance(D, vehicleTransform->Position()));
    if (obstacleInPath) EvadeOnPath(goal);
}

void AIVehicleController::Idle() {
    Decide(0, 0);
    handBrakeInputAi = 0;
}

void AIVehicleController::HoldStill() {
    // Throttle against the motion, -1 when rolling forwards and 1 when rolling backwards, until
    // the speed is within 1 m/s.
    Decide(std::abs(ForwardSpeed()) > standingSpeed ? -Sign(ForwardSpeed()) : 0, 0);
    handBrakeInputAi = 1;
}

AIVehicleController::Goal AIVehicleController::LocateGoal(const Vec3& point) {
    const Object& vehicle = *vehicleTransform;
    const Vec3 offset = point - vehicle.Position();
    // The circles touch the vehicle on either side. With a radius of 5, a goal 4 m to the right
    // lies 1 m from the right centre and so is inside; one that is also 6 m ahead lies about 6.1 m
    // from it and is outside.
    const Vec3 toRightCentre = vehicle.Right() * TurnRadius;
    IR = Length(Horizontal(offset - toRightCentre)) < TurnRadius;
    IL = Length(Horizontal(offset + toRightCentre)) < TurnRadius;

    const Vec3 direction = Normalized(offset);
    // A zero vector leaves all four quadrant flags false, so a goal inside a circle is in no
    // quadrant.
    const Vec3 local = IR || IL ? Vec3{0} : vehicle.DirectionToLocal(direction);
    // A goal on the car's own axis counts on the right, so that one dead ahead is driven to and one dead behind
    // is backed towards, rather than leaving the car parked.
    FR = local.z > 0 && local.x >= 0;
    FL = local.z > 0 && local.x < 0;
    RR = local.z < 0 && local.x >= 0;
    RL = local.z < 0 && local.x < 0;
    // On level ground a goal 30 degrees off the nose gives 0.5, and so does one at 150 degrees;
    // the quadrant flags tell front from rear and left from right.
    return {direction, Length(offset), std::abs(Cross(direction, vehicle.Forward()).y)};
}

/// What cannot be reached going forwards is backed away from on opposite lock.
void AIVehicleController::HeadFor(const Goal& goal) {
    // The lock for a goal behind is applied only once the vehicle rolls backwards. Steering left
    // in reverse swings the nose right, towards a goal at the right rear.
    const float backingLock = ForwardSpeed() < 0 ? 1 : 0;
    if (IR) Decide(-1, -1);
    if (IL) Decide(-1, 1);
    if (FR) Decide(1, ForwardSpeed() > 0 ? goal.steer : steerInputAi);
    if (FL) Decide(1, ForwardSpeed() > 0 ? -goal.steer : steerInputAi);
    if (RR) Decide(-1, -backingLock);
    if (RL) Decide(-1, backingLock);
    // Releases what HoldStill or a bend pulled earlier; SlowDownForBends runs later and may pull
    // it again.
    handBrakeInputAi = 0;
}

void AIVehicleController::BrakeToStopWithin(float distance) {
    if (!useSpeedBasedBraking) return;
    // Stopping from speed v within d needs v² / 2d. At 20 m/s with 20 m left that is 10 m/s²,
    // which brakes by half under the default rate of 10; with 16 m left it is 12.5, which brakes
    // fully.
    const float needed = ForwardSpeed() * ForwardSpeed() / (2 * distance);
    if (needed > decelerationRate + decelerationMargin)
        accelerationInputAi = -1;
    else if (IsBetween(needed, decelerationRate - decelerationMargin, decelerationRate + decelerationMargin))
        accelerationInputAi = -0.5f;
}

void AIVehicleController::EvadeOnWayToTarget(const Goal& goal) {
    // With an obstacle about, a target behind is no longer backed up to: the vehicle drives
    // forwards and turns to the target's side.
    if (RR || RL) Decide(1, RR ? goal.steer : -goal.steer);
    const bool near = obstacleDistance < goal.distance && obstacleDistance < ObstacleTurnDistance;
    const bool ahead = isFrontSensorDetected || Dot(goal.direction, vehicleTransform->Forward()) > 0;
    // An obstacle beyond the target is no reason to turn off. The steer goes to the side away from
    // the obstacles.
    if (near && ahead && ForwardSpeed() > 0) steerInputAi = -turnmultiplyer;
    if (ForwardSpeed() > ObstacleSlowDownSpeed) accelerationInputAi = -1;
}

void AIVehicleController::PlaceMarkers() {
    const PathProgressTracker& tracker = *pathProgressTracker;
    // IsInTheWay measures from this marker's right side, so its rotation has to follow the path at
    // A.
    pathTarget->Place(A, LookRotation(tracker.GetSplineTangent(tracker.progressDistance + tracker.offset_A)));
    progressTransform->Place(tracker.progressPoint, LookRotation(tracker.GetSplineTangent(tracker.progressDistance)));
}

void AIVehicleController::SlowDownForBends() {
    const Vec3 position = vehicleTransform->Position();
    const float speed = ForwardSpeed();
    // The angle between successive stretches of the path: 0 where it runs straight.
    const float bendAtB = AngleBetween(B - A, C - B), bendAtC = AngleBetween(C - B, D - C);
    const float sharpAngle = turnSlowDownAngle + bufferAngle, highSpeed = turnSlowDownSpeed + bufferSpeed;
    const auto isSharpAndNear = [&](float bend, const Vec3& point) {
        return bend > sharpAngle && Distance(point, position) < bendWarningSeconds * speed;
    };
    const auto isMild = [&](float bend) { return IsBetween(bend, turnSlowDownAngle, sharpAngle); };

    // By default a bend over 20 degrees counts above 15 m/s: at 18 m/s it brings full braking once
    // its point is nearer than 27 m.
    if (speed > highSpeed && (isSharpAndNear(bendAtB, B) || isSharpAndNear(bendAtC, C)))
        accelerationInputAi = -1;
    else if (IsBetween(speed, turnSlowDownSpeed, highSpeed) && (isMild(bendAtB) || isMild(bendAtC)))
        accelerationInputAi = 0;
    // Pulled when the nose is well off the direction to A at speed, whatever the bends ahead look
    // like.
    if (speed > turnSlowDownSpeed && AngleBetween(vehicleTransform->Forward(), A - position) > turnSlowDownAngle)
        handBrakeInputAi = 1;
}

void AIVehicleController::EvadeOnPath(const Goal& goal) {
    if (ForwardSpeed() > ObstacleSlowDownSpeed) accelerationInputAi = -1;
    // Steering round needs forward motion; the braking above applies at any obstacle distance.
    if (obstacleDistance >= ObstacleTurnDistance || ForwardSpeed() <= 0) return;
    const Vec3 obstacle = GetClosestSensorHitPointToCarProgress();
    if (!IsInTheWay(obstacle)) return;

    const Object& vehicle = *vehicleTransform;
    const auto sideOf = [&](const Vec3& direction) { return Sign(Dot(direction, vehicle.Right())); };
    const bool turningIntoIt =
        sideOf(obstacle - vehicle.Position()) == sideOf(goal.direction) && Dot(goal.direction, vehicle.Forward()) > 0;
    // An obstacle to one side is ignored unless the way to A leads to that same side.
    if (isFrontSensorDetected || turningIntoIt) steerInputAi = -turnmultiplyer;
}

/// On the road here or at A, or about as far off it as the vehicle; once the vehicle is off the road, anything is.
bool AIVehicleController::IsInTheWay(const Vec3& obstacle) const {
    const PathProgressTracker& tracker = *pathProgressTracker;
    const auto offPath = [&](const Vec3& point) {
        return std::abs(Dot(point - tracker.progressPoint, tracker.progressRight));
    };
    // With a road 8 m wide half is 4: an obstacle 6 m off the path still counts for a vehicle 3 m
    // off it, as the two offsets differ by 3. Offsets carry no sign, so the sides are not told
    // apart. At width 0 only the last test can hold.
    const float half = roadWidth / 2;
    const float vehicleOffset = offPath(vehicleTransform->Position()), obstacleOffset = offPath(obstacle);
    return obstacleOffset < half || std::abs(Dot(obstacle - A, pathTarget->Right())) < half ||
           std::abs(vehicleOffset - obstacleOffset) < half || vehicleOffset > half;
}

}  // namespace brakvel::Varne
