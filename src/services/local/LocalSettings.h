#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Json.h"

namespace brakvel {

class Fields;

/// How the local providers behave; docs/services.md explains each key. Latencies are real seconds.
struct LocalSettings {
    struct Fetch {
        void Describe(Fields& fields);

        bool available = true;
        bool succeeds = true;
        float latency = 0;
    };
    /// What is not given for a unit is as for all ads.
    struct AdUnit {
        void Describe(Fields& fields);

        std::optional<bool> fill, shows;
        std::optional<float> latency;
        std::optional<double> revenue;
    };
    struct Ads {
        void Describe(Fields& fields);

        bool fill = true;
        bool shows = true;
        float latency = 0.2f;
        std::optional<double> revenue;  ///< dollars for one impression; by default it goes by the format
        std::map<std::string, AdUnit> units;
        bool maxStarts = true;
        bool admobStarts = true;
        float startLatency = 0.1f;
        float duration = 5;  ///< of a full-screen ad
    };
    struct Review {
        void Describe(Fields& fields);

        bool requestSucceeds = true;
        bool launchSucceeds = true;
    };

    void Describe(Fields& fields);

    bool online = true;
    std::map<std::string, Json> remote;
    Fetch fetch;
    Ads ads;
    Review review;
    bool gdpr = false;
    bool notificationsAllowed = true;
    bool socialStarts = true;
};

/// Follows the settings file while the game runs, so that the network can come and go.
class SettingsFile {
public:
    /// An empty path gives the defaults. Throws ContentError.
    explicit SettingsFile(std::string path);

    /// A fault that has crept in since the start is logged once, until the file is sound again or faulty elsewhere,
    /// and the last sound settings stand.
    const LocalSettings& Current();

private:
    void Read();

    std::string path;
    LocalSettings settings;
    std::string toldFault;  ///< the error of the file as it stands, once logged
};

}  // namespace brakvel
