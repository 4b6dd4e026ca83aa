/*
 * The Describe methods name the keys of the settings file and the ranges of its numbers, and
 * reading fills a settings object through them. SettingsFile reads the file again at each call of
 * Current, so an edit counts from the next question on. A fault throws out of the constructor, but
 * Current only logs it.
 */
#include "services/local/LocalSettings.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

namespace brakvel {

void LocalSettings::Fetch::Describe(Fields& fields) {
    FIELD(available);
    FIELD(succeeds);
    FIELD_IN(latency, 0, 3600);
}

void LocalSettings::AdUnit::Describe(Fields& fields) {
    FIELD(fill);
    FIELD(shows);
    FIELD_IN(latency, 0, 3600);
    FIELD_IN(revenue, 0, 1000);
}

void LocalSettings::Ads::Describe(Fields& fields) {
    FIELD(fill);
    FIELD(shows);
    FIELD_IN(latency, 0, 3600);
    FIELD_IN(revenue, 0, 1000);
    FIELD(units);
    FIELD(maxStarts);
    FIELD(admobStarts);
    FIELD_IN(startLatency, 0, 3600);
    // TestAdCard divides by the duration, so it must stay above zero.
    FIELD_IN(duration, 0.1, 120);
}

void LocalSettings::Review::Describe(Fields& fields) {
    FIELD(requestSucceeds);
    FIELD(launchSucceeds);
}

void LocalSettings::Describe(Fields& fields) {
    FIELD(online);
    FIELD(remote);
    FIELD(fetch);
    FIELD(ads);
    FIELD(review);
    FIELD(gdpr);
    FIELD(notificationsAllowed);
    FIELD(socialStarts);
}

SettingsFile::SettingsFile(std::string path) : path(std::move(path)) { Read(); }

// The reference is to the member itself, which a later call may overwrite.
const LocalSettings& SettingsFile::Current() {
    try {
        Read();
        // After a sound read the same fault counts as new, and is logged again if it returns.
        toldFault.clear();
    } catch (const ContentError& error) {
        // An editor may leave the file half-written for a while: a fault is told once, not at every request.
        if (error.what() != toldFault) Log::Warning("The services keep their settings: {}", error.what());
        toldFault = error.what();
    }
    return settings;
}

void SettingsFile::Read() {
    if (path.empty()) return;
    // The file is read into a fresh object, so a throw half-way leaves the old settings whole, and
    // a key taken out of the file goes back to its default.
    LocalSettings fresh;
    Loader strict;
    brakvel::Read(fresh, Json::ParseFile(path), strict);
    settings = std::move(fresh);
}

}  // namespace brakvel
