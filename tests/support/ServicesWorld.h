#pragma once

#include <gmock/gmock.h>

#include "drive/TemporaryFolder.h"
#include "support/TestWorld.h"

namespace brakvel {

/// The persistent objects over the local providers, with no scene. They start in the first frame.
struct ServicesWorld : TemporaryFolder, TestWorld {
    /// `settings` are the providers', as JSON text. The tutorial counts as done.
    explicit ServicesWorld(std::string_view settings = "{}", uint64_t seed = 1);

    /// Lays these over the providers' settings.
    void Change(std::string_view settings);
    /// A trip to the background and back.
    void LeaveAndReturn();

    bool CanReach(std::string_view control);
    void Tap(std::string_view control);
    /// Waits for the close button of the ad that is coming or on screen, and taps it.
    void SitThroughAd();

    template <class T>
    T& The() {
        return *world.FindFirst<T>();
    }
    /// A field of a component, as the driver reads it.
    Json Get(std::string_view type, std::string_view field);

    /// The parameters of each logged event of this name.
    std::vector<Json> Events(std::string_view name, std::string_view service = "analytics") const;
    /// The units that a network was asked for, or has shown, in one format.
    std::vector<std::string> Requested(std::string_view network, std::string_view format) const;
    std::vector<std::string> Shown() const;
    /// The whole seconds of game time between one rise of the count and the next, over so many seconds.
    std::vector<int> GapsBetween(const std::function<size_t()>& count, float seconds);

private:
    std::vector<Json> AllEvents() const;

    Json providerSettings = Json::Record();
};

}  // namespace brakvel
