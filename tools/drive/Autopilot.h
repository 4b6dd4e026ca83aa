#pragma once

#include <string>

#include "engine/core/Spline.h"

namespace brakvel {

class World;

/// Rides the player's bike by the keys, as a player would. Call it once before each frame.
class Autopilot {
public:
    explicit Autopilot(World& world) : world(world) {}
    virtual ~Autopilot() = default;

    /// Follows a line in the world at up to that speed in m/s, and slower through its bends.
    void Follow(const Spline& line, float topSpeed);
    /// Taps the wheelie key so as to keep the nose about that many degrees up.
    void HoldWheelie(float pitch);
    virtual void Hold(const std::string& key, bool held);
    void ReleaseAll();

    /// Metres along the line since the first `Follow`.
    float Travelled() const { return travelled; }

private:
    void Track(const Spline& line, const Vec3& position);

    World& world;
    float along = -1;  ///< metres from the line's start; negative until it is found
    float travelled = 0;
};

}  // namespace brakvel
