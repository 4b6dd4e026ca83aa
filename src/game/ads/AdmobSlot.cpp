#include "game/ads/AdmobSlot.h"

#include "engine/core/Log.h"
#include "game/ads/AdsControl.h"

namespace brakvel {

namespace {

/// What the log calls a format.
struct Wording {
    const char* usual;
    const char* whenLoadFails;
    const char* whenNotReady;
};

Wording WordingOf(AdFormat format) {
    if (format == AdFormat::interstitial) return {"Interstitial", "interstitial", "Interstitial"};
    if (format == AdFormat::rewarded) return {"Rewarded", "Rewarded", "RW"};
    return {"App open", "app open", "App open"};
}

}  // namespace

void AdmobSlot::Load(const std::string& unit, std::function<void(bool)> done) {
    isLoading = true;
    Destroy();
    if (format == AdFormat::rewarded) Log::Info("Loading the rewarded ad.");

    const auto answered = [this, done](std::shared_ptr<FullScreenAd> loaded, const std::string& error) {
        isLoading = false;
        if (loaded) {
            Log::Info("{} ad loaded with response : {}", WordingOf(format).usual, loaded->GetResponseInfo());
            ad = loaded;
            RegisterEventHandlers();
        } else {
            Log::Error("{} ad failed to load an ad with error : {}", WordingOf(format).whenLoadFails, error);
        }
        if (done) done(loaded != nullptr);
    };
    manager.Use<MobileAds>().Load(format, unit, {manager, answered});
}

void AdmobSlot::Show() {
    AdsControl::Instance->isShowingAds = true;
    ad->Show({manager, [] { AdsControl::Instance->isGetReward = true; }});
}

bool AdmobSlot::TryShow(std::string_view announcement) {
    if (AdsControl::Instance->isShowingAds) return false;
    if (!CanShowAd()) {
        Log::Error("{} ad is not ready yet.", WordingOf(format).whenNotReady);
        return false;
    }
    if (!announcement.empty()) Log::Info("{}", announcement);
    Show();
    return true;
}

void AdmobSlot::Destroy() {
    if (ad) ad->Destroy();
    ad.reset();
}

void AdmobSlot::RegisterEventHandlers() {
    const char* name = WordingOf(format).usual;
    ad->paid.Listen(manager, [this](const AdValue& value) {
        format == AdFormat::appOpen ? ReportAndLogAdmobRevenue(value) : ReportAdmobRevenue(value, revenuePlatform);
    });
    ad->impressionRecorded.Listen(manager, [name] { Log::Info("{} ad recorded an impression.", name); });
    ad->clicked.Listen(manager, [name] { Log::Info("{} ad was clicked.", name); });
    ad->opened.Listen(manager, [name] { Log::Info("{} ad full screen content opened.", name); });
    ad->closed.Listen(manager, [this, name] {
        Log::Info("{} ad full screen content closed.", name);
        End(true);
    });
    ad->failed.Listen(manager, [this, name](const std::string& error) {
        Log::Error("{} ad failed to open full screen content with error : {}", name, error);
        End(false);
    });
}

void AdmobSlot::End(bool closed) {
    onEnded(closed);
    AdsControl::Instance->EndFullScreenAd(format);
}

}  // namespace brakvel
