#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "drive/Driver.h"
#include "drive/TemporaryFolder.h"
#include "support/FaultWatch.h"

namespace brakvel {

struct PlaySettings {
    std::string scene;                     ///< empty: from the loading screen
    std::vector<std::string> preferences;  ///< "Tut=1", "Money=500.0"
    std::string services;                  ///< the local providers' settings, as JSON text
    Vec2 size{1280, 720};
    std::string now = "2027-01-05T09:00";
    uint64_t seed = 1;
};

struct BikeState {
    Vec3 position;
    float speed;
    float pitch, roll, yaw;  ///< -180..180; nose up is positive
};

/// The whole game in a data folder of its own, played through the driver. One at a time.
/// A command that fails throws, and so ends the test.
class Play {
public:
    /// Runs the first frame.
    explicit Play(const PlaySettings& settings);
    /// Quits and launches again on the same save.
    void Restart(const PlaySettings& settings);

    Json Do(std::string_view command);
    /// The answer, even when it is an error.
    Json Try(std::string_view command) { return driver->Run(command); }

    /// At least one frame.
    void Step(float seconds = 0);
    /// Runs frames until the condition holds; false when it has not within the limit.
    [[nodiscard]] bool Until(const std::function<bool()>& condition, float limitSeconds);
    void Down(const std::string& control) { Do("down " + control); }
    void Up(const std::string& control) { Do("up " + control); }
    void Tap(const std::string& control) { Do("tap " + control); }
    /// Keeps a finger on the control, or off it.
    void Hold(const std::string& control, bool held);
    /// Waits for the control to come within reach, as behind an opening popup, and taps it.
    void TapWhenReady(const std::string& control, float limitSeconds = 10);
    void Place(const Vec3& position, float yaw, float speed);

    Json Get(const std::string& field) { return Do("get " + field)["value"]; }
    Json Pref(const std::string& key) { return Do("pref " + key)["value"]; }
    BikeState Bike();
    const std::string& Scene() { return GetWorld().scenes.ActiveName(); }
    bool CanReach(const std::string& control);
    /// Some visible text contains this.
    bool Shows(std::string_view text);
    /// The lines of events.jsonl.
    std::vector<Json> Events() const;
    /// Rewrites the providers' settings.
    void SetServices(std::string_view json) const { folder.Write("services.json", json); }

    World& GetWorld() { return driver->GetWorld(); }

    FaultWatch log;
    TemporaryFolder folder;

private:
    std::unique_ptr<Driver> driver;
    std::map<std::string, bool> holding;
};

}  // namespace brakvel
