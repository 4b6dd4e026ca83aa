#pragma once

namespace brakvel {

/// What a navigation mesh is made for, and how finely.
struct NavigationSettings {
    float cellSize = 0.7f;     ///< metres; halving it makes the build four times as long
    float cellHeight = 0.1f;   ///< metres
    float agentRadius = 2;     ///< metres kept clear of walls
    float agentHeight = 1.6f;  ///< metres of headroom
    float agentClimb = 0.3f;   ///< the highest step, in metres
    float maxSlope = 12;       ///< degrees
};

}  // namespace brakvel
