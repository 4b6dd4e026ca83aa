/*
 * Carries one full-screen ad from request to end. Load empties the slot and asks for a new ad, and
 * a loaded ad gets its listeners before the manager's callback runs. Show first asks the facade,
 * which may refuse. When the ad closes or fails to open, End tells the manager and then the
 * facade. The manager has to set onEnded before an ad is shown, since End calls it unchecked.
 */
#include "game/ads/AdmobSlot.h"

#include "engine/core/Log.h"
#include "game/ads/AdsControl.h"

namespace brakvel {

namespace {

/// Whole lines, so that a search for one from the log leads here.
struct LogLines {
    const char *loaded, *loadFailed, *notReady, *impression, *clicked, *opened, *closed, *failed;
};

constexpr LogLines appOpenLines{
    .loaded = "App open ad loaded with response : ",
    .loadFailed = "app open ad failed to load an ad with error : ",
    .notReady = "App open ad is not ready yet.",
    .impression = "App open ad recorded an impression.",
    .clicked = "App open ad was clicked.",
    .opened = "App open ad full screen content opened.",
    .closed = "App open ad full screen content closed.",
    .failed = "App open ad failed to open full screen content with error : ",
};

constexpr LogLines interstitialLines{
    .loaded = "Interstitial ad loaded with response : ",
    .loadFailed = "interstitial ad failed to load an ad with error : ",
    .notReady = "Interstitial ad is not ready yet.",
    .impression = "Interstitial ad recorded an impression.",
    .clicked = "Interstitial ad was clicked.",
    .opened = "Interstitial ad full screen content opened.",
    .closed = "Interstitial ad full screen content closed.",
    .failed = "Interstitial ad failed to open full screen content with error : ",
};

constexpr LogLines rewardedLines{
    .loaded = "Rewarded ad loaded with response : ",
    .loadFailed = "Rewarded ad failed to load an ad with error : ",
    .notReady = "RW ad is not ready yet.",
    .impression = "Rewarded ad recorded an impression.",
    .clicked = "Rewarded ad was clicked.",
    .opened = "Rewarded ad full screen content opened.",
    .closed = "Rewarded ad full screen content closed.",
    .failed = "Rewarded ad failed to open full screen content with error : ",
};

const LogLines& LinesOf(AdFormat format) {
    if (format == AdFormat::appOpen) return appOpenLines;
    return format == AdFormat::rewarded ? rewardedLines : interstitialLines;
}

}  // namespace

// The held ad is destroyed before the answer comes, so a failed load leaves the slot empty. This
// method does not check isLoading; callers do that.
void AdmobSlot::Load(const std::string& unit, std::function<void(bool)> done) {
    isLoading = true;
    Destroy();
    if (format == AdFormat::rewarded) Log::Info("Loading the rewarded ad.");

    const auto answered = [this, done](std::shared_ptr<FullScreenAd> loaded, const std::string& error) {
        // Cleared before the callback runs, so that the callback finds the slot free for another
        // load.
        isLoading = false;
        if (loaded) {
            Log::Info("{}{}", LinesOf(format).loaded, loaded->GetResponseInfo());
            ad = loaded;
            RegisterEventHandlers();
        } else {
            Log::Error("{}{}", LinesOf(format).loadFailed, error);
        }
        if (done) done(loaded != nullptr);
    };
    manager.Use<MobileAds>().Load(format, unit, {manager, answered});
}

// The ad is used without a check, so the caller must have seen CanShowAd return true. Earning the
// reward only sets a flag in the facade.
void AdmobSlot::Show(std::function<void()> count) {
    if (AdsControl::Instance->ShowingFullScreenAd(format, std::move(count)))
        ad->Show({manager, [] { AdsControl::Instance->isGetReward = true; }});
}

bool AdmobSlot::TryShow(std::string_view announcement, std::function<void()> count) {
    if (AdsControl::Instance->isShowingAds) return false;
    if (!CanShowAd()) {
        Log::Error("{}", LinesOf(format).notReady);
        return false;
    }
    if (!announcement.empty()) Log::Info("{}", announcement);
    Show(std::move(count));
    return true;
}

// Does no harm on an empty slot. Afterwards CanShowAd is false until another load succeeds.
void AdmobSlot::Destroy() {
    if (ad) ad->Destroy();
    ad.reset();
}

// The listeners hang on the ad, so each loaded ad needs its own set. They may keep a reference to
// the lines because those are constants that last as long as the program.
void AdmobSlot::RegisterEventHandlers() {
    const LogLines& lines = LinesOf(format);
    ad->paid.Listen(manager, [this](const AdValue& value) { ReportRevenue(value); });
    ad->impressionRecorded.Listen(manager, [&lines] { Log::Info("{}", lines.impression); });
    ad->clicked.Listen(manager, [&lines] { Log::Info("{}", lines.clicked); });
    ad->opened.Listen(manager, [this, &lines] {
        Log::Info("{}", lines.opened);
        AdsControl::Instance->FullScreenAdDisplayed(format);
    });
    ad->closed.Listen(manager, [this, &lines] {
        Log::Info("{}", lines.closed);
        End(true);
    });
    ad->failed.Listen(manager, [this, &lines](const std::string& error) {
        Log::Error("{}{}", lines.failed, error);
        End(false);
    });
}

void AdmobSlot::ReportRevenue(const AdValue& value) const {
    if (format == AdFormat::appOpen)
        ReportAndLogAdmobRevenue(revenuePlatform, value);
    else
        ReportAdmobRevenue(revenuePlatform, value);
}

void AdmobSlot::End(bool closed) {
    // The manager comes first: in AdmobVsMaxMediationManager this is where a closed interstitial
    // can set isGetReward, and the flag has to be set by the time the facade hears of the end.
    onEnded(closed);
    AdsControl::Instance->EndFullScreenAd(format, closed);
}

}  // namespace brakvel
