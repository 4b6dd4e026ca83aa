/*
 * Benchmarks a scene by playing it frame by frame. The constructor puts bots on the road and
 * copies the line to follow from the same spline container the bots use. In `Play`, `Steer` sets
 * the keys first and a driver step then runs the game with them, so each frame sees fresh input.
 * The times come from the driver's own answers.
 */
#include "Ride.h"

#include <numeric>

#include "engine/core/Plan.h"
#include "game/driving/PathProgressTracker.h"
#include "game/hud/UiManager.h"
#include "game/riding/BikeController.h"
#include "game/run/GameManager.h"
#include "game/traffic/BikeBotControl.h"

namespace brakvel {
namespace {

constexpr float botSpeed = 12;  // m/s

/// Evenly round the first circuit. The spawner would never find a gap in dense traffic.
void SpreadBots(BikeBotControl& traffic, int count) {
    for (int index = 0; index < count; ++index) {
        Object& bot = traffic.PoolBike(index % static_cast<int>(traffic.prefabMotos.size()));
        auto& tracker = *bot.Get<Varne::PathProgressTracker>();
        tracker.pathContainer = traffic.spline;
        tracker.Restart();
        // Dividing by one more than the count keeps both ends of the line free: three bots stand
        // at 1/4, 2/4 and 3/4 of its length.
        const float along = tracker.splineLength * (static_cast<float>(index) + 1) / static_cast<float>(count + 1);
        tracker.progressDistance = along;
        const float yaw = YawOf(InPlan(tracker.GetSplineTangent(along)));
        bot.Get<BikeController>()->PlaceRolling(tracker.GetSplinePoint(along), yaw, botSpeed);
    }
}

}  // namespace

double FrameTimes::Quantile(double share) const {
    std::vector<double> sorted = milliseconds;
    std::ranges::sort(sorted);
    return sorted.at(static_cast<size_t>(share * static_cast<double>(sorted.size() - 1)));
}

double FrameTimes::Mean() const {
    return std::reduce(milliseconds.begin(), milliseconds.end()) / static_cast<double>(milliseconds.size());
}

DriverOptions VeteranIn(const std::string& scene, const TemporaryFolder& folder) {
    return {.game = {.dataFolder = folder.Path(), .scene = scene}, .preferences = {"Tut=1", "FirstDied=1", "rate=1"}};
}

// Members are built in the order of their declaration, so the folder exists before the driver
// takes its path, and the driver before the pilot takes its world.
Ride::Ride(const std::string& scene, int bots) : driver(VeteranIn(scene, folder)), pilot(driver.GetWorld()) {
    BikeBotControl& traffic = *BikeBotControl::Instance;
    traffic.maxBot = bots;
    SpreadBots(traffic, bots);
    driver.Run("step 2");
    line = *traffic.spline->First();
}

void Ride::Steer() {
    if (GameManager::Instance->isStop) {
        pilot.ReleaseAll();
        return UiManager::instance->RespawnFromChest();
    }
    pilot.Follow(line, speed);
    if (provokes) pilot.Hold("Space", !GameManager::Instance->isChasing);
}

FrameTimes Ride::Play(float seconds, int drawEvery) {
    if (drawEvery > 0) driver.Run("step 0.2 draw");  // the first pictures compile shaders and upload meshes
    FrameTimes times;
    for (int frame = 0; frame < RoundToInt(seconds / Driver::frameTime); ++frame) {
        Steer();
        const bool draws = drawEvery > 0 && frame % drawEvery == 0;
        // A step of 0 seconds still runs exactly one frame, so each pass is one sample.
        const Json answer = driver.Run(draws ? "step 0 draw" : "step 0");
        if (draws || drawEvery == 0) times.milliseconds.push_back(answer["total_ms"].AsDouble());
        if (!draws) continue;
        times.triangles = std::max(times.triangles, answer["triangles"].AsInt());
        times.drawCalls = std::max(times.drawCalls, answer["draw_calls"].AsInt());
    }
    return times;
}

}  // namespace brakvel
