#pragma once

#include <optional>

#include "services/AdFormat.h"
#include "services/local/LocalProvider.h"

namespace brakvel {

struct TestAd {
    std::string network;  ///< "max", "admob" or "placements"
    AdFormat format;
    std::string unit;
    double revenue = 0;  ///< dollars
};

struct AdFailure {
    std::string code;
    std::string message;
};

/// Answers the ad requests of every local network, as the settings say for the unit.
class TestAdServer : private LocalProvider {
public:
    using LocalProvider::LocalProvider;

    /// Calls one of the two after the unit's latency. `extras` only go into the event log.
    void Request(TestAd wanted, std::function<void(const TestAd&)> filled, std::function<void(const AdFailure&)> failed,
                 std::vector<Json::Member> extras = {});
    /// Whether a loaded ad gets on screen when it is asked to.
    bool Shows(const TestAd& ad) const;
    void RecordAd(std::string_view event, const TestAd& ad, std::vector<Json::Member> extras = {}) const;

private:
    /// With every gap filled in.
    LocalSettings::AdUnit SettingsOf(const TestAd& ad) const;
};

}  // namespace brakvel
