#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/ads/AdRevenue.h"
#include "services/MobileAds.h"

namespace brakvel {

/// Holds a manager's AdMob ad of one full-screen format. It loads and shows it, logs its events, reports its revenue
/// and tells the facade when it ends; which unit to load, and when, is up to the manager.
class AdmobSlot {
public:
    /// `platform` goes into its revenue reports.
    AdmobSlot(Component& manager, AdFormat format, std::string platform)
        : revenuePlatform(std::move(platform)), manager(manager), format(format) {}

    /// In place of the ad that is held.
    void Load(const std::string& unit, std::function<void(bool loaded)> done = {});
    bool CanShowAd() const { return ad && ad->CanShowAd(); }
    /// The facade sends `count` once the ad is on screen.
    void Show(std::function<void()> count = {});
    /// Shows it unless an ad is on screen or this one is not ready, which is logged. Says whether it did.
    bool TryShow(std::string_view announcement = {}, std::function<void()> count = {});
    void Destroy();

    friend Json WriteValue(const AdmobSlot& slot) { return slot.ad != nullptr; }

    /// After the ad has closed (true) or failed to open (false).
    std::function<void(bool closed)> onEnded;
    std::string revenuePlatform;
    bool isLoading = false;

private:
    void RegisterEventHandlers();
    void ReportRevenue(const AdValue& value) const;
    void End(bool closed);

    Component& manager;
    const AdFormat format;
    std::shared_ptr<FullScreenAd> ad;
};

}  // namespace brakvel
