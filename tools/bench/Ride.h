#pragma once

#include <string>
#include <vector>

#include "drive/Autopilot.h"
#include "drive/Driver.h"
#include "drive/TemporaryFolder.h"

namespace brakvel {

/// Milliseconds for each frame of a stretch of play.
struct FrameTimes {
    /// 0.5 gives the median.
    double Quantile(double share) const;
    double Mean() const;

    std::vector<double> milliseconds;
    int triangles = 0, drawCalls = 0;  ///< at their peak
};

/// A player who laps a map's first circuit among the bots, and resets after a fall.
class Ride {
public:
    /// Returns once that many bots are on the road.
    Ride(const std::string& scene, int bots);

    /// Pulls wheelies until the police are after the player, then and whenever they give up.
    void ProvokePolice() { provokes = true; }
    /// Draws every so many frames and times those; with 0 it times every frame and draws none.
    FrameTimes Play(float seconds, int drawEvery = 0);
    float LapLength() const { return line.Length(); }

    static constexpr float speed = 18;  ///< m/s

private:
    void Steer();

    TemporaryFolder folder;
    Driver driver;
    Autopilot pilot;
    Spline line;
    bool provokes = false;
};

/// A save whose tutorial is done, in that folder.
DriverOptions VeteranIn(const std::string& scene, const TemporaryFolder& folder);

}  // namespace brakvel
