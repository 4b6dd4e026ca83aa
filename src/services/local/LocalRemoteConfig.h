#pragma once

#include <map>

#include "services/FirebaseRemoteConfig.h"
#include "services/local/LocalProvider.h"

namespace brakvel {

/// Fetches from the settings' `remote`, and keeps the activated values in the data folder.
class LocalRemoteConfig : public FirebaseRemoteConfig, private LocalProvider {
public:
    explicit LocalRemoteConfig(World& world);

    void CheckAndFixDependenciesAsync(Callback<DependencyStatus> done) override;
    void FetchAsync(std::chrono::seconds cacheAge, Callback<bool> done) override;
    void ActivateAsync() override;
    ConfigValue GetValue(std::string_view key) const override;

private:
    using Values = std::map<std::string, std::string>;

    std::string CachePath() const { return world.settings.dataFolder + "/remote-config.json"; }
    void SaveCache() const;

    std::optional<Values> fetched;
    Values active;
};

}  // namespace brakvel
