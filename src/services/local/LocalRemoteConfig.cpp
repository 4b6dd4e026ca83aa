/*
 * Values pass from the settings' `remote` to the fetched set and from there to the active set,
 * which is the only one that GetValue reads. The constructor fills the active set from the cache
 * file, and ActivateAsync replaces it and writes the cache. A fetched value therefore stays unseen
 * until it is activated.
 */
#include "services/local/LocalRemoteConfig.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "engine/scene/Fields.h"
#include "engine/storage/ReplaceFile.h"

namespace brakvel {

LocalRemoteConfig::LocalRemoteConfig(World& world) : LocalProvider(world) {
    std::error_code unreachable;
    // Given an error code, `exists` answers false for a path that it cannot look up, where the
    // other form would throw.
    if (world.settings.dataFolder.empty() || !std::filesystem::exists(CachePath(), unreachable)) return;
    std::string text;
    try {
        text = ReadRegularFile(CachePath());
    } catch (const FileError& error) {
        Log::Warning("The cached remote values are left out: {}", error.what());
        return;
    }
    try {
        active = ReadAs<Values>(Json::Parse(text, CachePath()), world.resources);
    } catch (const ContentError&) {
        Log::Warning("The cached remote values are damaged, and are left out");
    }
}

void LocalRemoteConfig::CheckAndFixDependenciesAsync(Callback<DependencyStatus> done) {
    const auto status = Settings().fetch.available ? DependencyStatus::Available : DependencyStatus::Unavailable;
    Later([=] { done(status); });
}

void LocalRemoteConfig::FetchAsync(std::chrono::seconds /*cacheAge*/, Callback<bool> done) {
    const LocalSettings& settings = Settings();
    if (!settings.online || !settings.fetch.succeeds) return After(settings.fetch.latency, [done] { done(false); });

    Values values;
    // A string goes in without its quotes and anything else as its JSON text, so "on" becomes on
    // and 5 becomes 5.
    for (const auto& [key, value] : settings.remote) values[key] = value.IsString() ? value.AsString() : value.Dump();
    // The values are taken at the request, so settings edited during the latency do not reach this
    // fetch.
    After(settings.fetch.latency, [this, values, done] {
        fetched = values;
        done(true);
    });
}

void LocalRemoteConfig::ActivateAsync() {
    // Activating the same values again leaves the cache file alone.
    if (!fetched || *fetched == active) return;
    active = *fetched;
    if (!world.settings.dataFolder.empty()) SaveCache();
}

ConfigValue LocalRemoteConfig::GetValue(std::string_view key) const {
    const auto found = active.find(std::string(key));
    return {found == active.end() ? "" : found->second};
}

void LocalRemoteConfig::SaveCache() const {
    try {
        ReplaceFile(CachePath(), Write(active).Dump(2) + '\n');
    } catch (const FileError& error) {
        Log::Warning("Cannot keep the remote values in {}: {}", CachePath(), error.what());
    }
}

}  // namespace brakvel
