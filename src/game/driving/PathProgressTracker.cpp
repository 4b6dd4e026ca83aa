/*
 * Moves a progress point along a spline as the vehicle passes it, and samples the points A to D
 * ahead of it. Restart measures the spline and resets the count, and every distance is later
 * divided by that length, so a changed spline needs another Restart. Each frame refreshes the
 * points first, because Advance compares the vehicle with the fresh progressPoint, and a lap is
 * completed last.
 */
#include "game/driving/PathProgressTracker.h"

#include "engine/core/Log.h"
#include "game/driving/AIVehicleController.h"
#include "game/traffic/BikeBotControl.h"

namespace brakvel::Varne {

namespace {

constexpr size_t searchStepsPerSpan = 10;

}  // namespace

BRAKVEL_COMPONENT(PathProgressTracker);

void PathProgressTracker::Describe(Fields& fields) {
    FIELD(aiVehicleController);
    FIELD(pathContainer);
    FIELD(offset_A);
    FIELD(offset_AB);
    FIELD(offset_BC);
    FIELD(totalLaps);
    FIELD(loopCircuit);
    FIELD(OnLapCompleted);
    FIELD(OnAllLapsCompleted);
    STATE(progressPoint), STATE(progressTangent), STATE(progressRight), STATE(progressDistance);
    STATE(A), STATE(B), STATE(C), STATE(D);
    STATE(speed), STATE(currentLap), STATE(splineLength);
    OPERATION(ResetProgress);
}

void PathProgressTracker::OnEnable() {
    if (!aiVehicleController) Log::Error("{} carries no AI driver component", Name());
    // Must come before Restart, which disables the component when it finds no spline.
    if (const auto& traffic = BikeBotControl::Instance; !pathContainer && traffic)
        pathContainer = GetRandom().Range(0, 2) == 0 ? traffic->spline : traffic->spline2;
    Restart();
}

void PathProgressTracker::OnFrame() {
    if (!aiVehicleController || !spline()) return;
    speed = Length(aiVehicleController->LocalVehiclevelocity);
    LookAhead();
    // At the end of an open path the points are still refreshed, but without this return
    // CompleteLap would fire again in every frame.
    if (reachedEnd) return;
    Advance();
    if (progressDistance >= splineLength) CompleteLap();
}

void PathProgressTracker::ResetProgress() {
    progressDistance = 0;
    currentLap = 1;
    reachedEnd = false;
}

void PathProgressTracker::Restart() {
    if (!spline()) {
        // CheckContainer logs a missing container itself, so this message is left for one that is
        // empty.
        if (CheckContainer()) Log::Error("The container {} holds no spline", pathContainer->Name());
        SetEnabled(false);
        return;
    }
    splineLength = spline()->Length();
    ResetProgress();
}

Vec3 PathProgressTracker::GetSplinePoint(float distance) const {
    return CheckContainer() ? pathContainer->EvaluatePosition(ShareOf(distance)) : Vec3{0};
}

Vec3 PathProgressTracker::GetSplineTangent(float distance) const {
    return CheckContainer() ? Normalized(pathContainer->EvaluateTangent(ShareOf(distance))) : forwardAxis;
}

Vec3 PathProgressTracker::GetClosestPointOnCircuit(const Vec3& point) const {
    if (!spline()) {
        Log::Error("Spline is not initialized.");
        return Vec3{0};
    }
    if (spline()->Knots().size() < 2) return Vec3{0};
    // Ten steps for each span between knots: 5 knots give 40 steps. The result is the best sample,
    // not the exact nearest point.
    const size_t steps = (spline()->Knots().size() - 1) * searchStepsPerSpan;
    Vec3 closest = spline()->EvaluatePosition(0);
    for (size_t step = 1; step <= steps; ++step) {
        const Vec3 sample = spline()->EvaluatePosition(static_cast<float>(step) / static_cast<float>(steps));
        if (Distance(sample, point) < Distance(closest, point)) closest = sample;
    }
    return closest;
}

bool PathProgressTracker::CheckContainer() const {
    if (!pathContainer) Log::Error("No spline container is assigned to {}", Name());
    return static_cast<bool>(pathContainer);
}

void PathProgressTracker::LookAhead() {
    // The offsets add up. From 100 m, with the default offsets and a speed of 20, A to D lie at
    // 115, 125, 135 and 155 m. On a loop of 120 m B wraps to 5, while on an open path it stays at
    // 120.
    float distance = progressDistance;
    const auto further = [&](float metres) {
        distance += metres;
        return GetSplinePoint(loopCircuit ? Wrapped(distance) : std::min(distance, splineLength));
    };
    A = further(offset_A);
    B = further(offset_AB);
    C = further(offset_BC);
    D = further(speed);
    progressPoint = GetSplinePoint(Wrapped(progressDistance));
    progressTangent = GetSplineTangent(Wrapped(progressDistance));
    progressRight = Normalized(Cross(progressTangent, upAxis));
}

void PathProgressTracker::Advance() {
    const Vec3 gap = progressPoint - GetObject().Position();
    // A negative product means that the point lies behind the vehicle. It then moves on by half
    // the gap, 2 m for a gap of 4, and otherwise waits, so a vehicle that reverses does not pull
    // it back.
    if (Dot(gap, progressTangent) < 0) progressDistance += Length(gap) / 2;
}

void PathProgressTracker::CompleteLap() {
    // Carries the excess into the next lap: 203 m on a loop of 200 m become 3.
    if (loopCircuit) progressDistance -= splineLength;
    // A spline without length would complete a lap in every frame, so it counts as ended even on a
    // loop.
    reachedEnd = !loopCircuit || splineLength <= 0;
    ++currentLap;
    OnLapCompleted.Invoke();
    // Listeners of OnLapCompleted already see the new lap number. With 3 laps, the third
    // completion makes it 4, which gets past this line.
    if (currentLap <= totalLaps) return;
    OnAllLapsCompleted.Invoke();
    if (loopCircuit) currentLap = 1;
}

}  // namespace brakvel::Varne
