/*
 * Makes one object for each local provider and registers it with the world under the interfaces it
 * implements, so that callers need to know only those. The settings are registered under their own
 * type, and the providers look them up through the world when they need them.
 */
#include "services/local/LocalServices.h"

#include "services/local/LocalConsent.h"
#include "services/local/LocalMaxSdk.h"
#include "services/local/LocalMobileAds.h"
#include "services/local/LocalNotificationCenter.h"
#include "services/local/LocalPlacements.h"
#include "services/local/LocalReachability.h"
#include "services/local/LocalRemoteConfig.h"
#include "services/local/LocalReports.h"
#include "services/local/LocalSocialSdk.h"
#include "services/local/LocalStore.h"

namespace brakvel {

namespace {

// All the interfaces named share one object, so LocalStore keeps one set of state for both
// ReviewManager and StorePage.
template <class Provider, class... Interfaces>
void Provide(World& world) {
    const auto provider = std::make_shared<Provider>(world);
    (world.Provide<Interfaces>(provider), ...);
}

}  // namespace

void ProvideLocalServices(World& world, const std::string& settingsFile) {
    // The constructor reads the file, so a faulty one throws here, before any provider is made.
    world.Provide(std::make_shared<SettingsFile>(settingsFile));
    Provide<LocalReachability, Reachability>(world);
    Provide<LocalRemoteConfig, FirebaseRemoteConfig>(world);
    Provide<LocalMaxSdk, MaxSdk>(world);
    Provide<LocalMobileAds, MobileAds>(world);
    Provide<LocalConsent, Consent>(world);
    Provide<LocalPlacements, GadsmeSDK>(world);
    Provide<LocalReports, Analytics, Attribution>(world);
    Provide<LocalStore, ReviewManager, StorePage>(world);
    Provide<LocalNotificationCenter, AndroidNotificationCenter>(world);
    Provide<LocalSocialSdk, FB>(world);
}

}  // namespace brakvel
