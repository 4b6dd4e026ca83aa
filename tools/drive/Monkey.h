#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace brakvel {

class Driver;

/// Plays at random: several fingers on whatever it can reach, drags, tilts, and trips to the background.
class Monkey {
public:
    Monkey(Driver& driver, uint64_t seed) : driver(driver), random(seed) {}

    /// Throws at the first fault, NaN, negative balance or state that a player could not leave.
    void Play(double seconds);

    /// How often each control was pressed, by "scene/name".
    const std::map<std::string, int>& Presses() const { return presses; }

private:
    void Act();
    void PressOne();
    void LiftOne();
    void LiftAll();
    void Drag();
    void Ride();
    void Wait(float seconds);
    void Inspect();
    std::vector<std::string> Controls();
    Json Do(const std::string& command);
    [[noreturn]] void Fail(const std::string& problem) const;

    Driver& driver;
    Random random;
    Log::Recording log;
    std::vector<std::string> held;
    std::map<std::string, int> presses;
    double lastReachable = 0, lastRunning = 0;  ///< real time
};

}  // namespace brakvel
