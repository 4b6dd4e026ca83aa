/*
 * Decides whether a screen's ad request may go ahead, blocks touches for a second as a warning,
 * then passes the request to `adsControl` and reports the outcome to analytics. InitDataStructAds
 * supplies the placement rules and the tutorial flag that ShowForceAds depends on. Returning to
 * the app and the connection check are handled here too.
 */
#include "game/ads/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "game/ads/AdsControl.h"
#include "game/analytics/FirebaseAnalyticsControl.h"
#include "game/launch/BuildIndexes.h"
#include "game/launch/RecordText.h"
#include "game/launch/RemoteConfigController.h"
#include "services/Reachability.h"

namespace brakvel {

BRAKVEL_COMPONENT(AdsManager);

namespace {

constexpr int frameRate = 60;
constexpr float warningTime = 1;            // real seconds from a request to its ad
constexpr float internetCheckInterval = 5;  // game seconds

void Report(adType type, AdsPos position, bool shown) {
    FirebaseAnalyticsControl::Instance->LogEventAds(type, position, shown);
}

}  // namespace

// Goes through `instance`, so it needs OnCreate to have run.
bool AdsManager::IsConnectedToInternet() { return instance->Use<Reachability>().IsReachable(); }

void AdsManager::Describe(Fields& fields) {
    REQUIRED(adsControl);
    REQUIRED(BlockAds);
    REQUIRED(noAdPanel);
    REQUIRED(noInternet);
    STATE(structAds);
    STATE(lastTiemShowAds);
    STATE(isShowingAds);
    STATE(lastInternetStatus);
    STATE(isDoneTut);
    STATE(countbackHome);
    STATE(countFA);
    OPERATION(ShowFirstBanner);
}

void AdsManager::OnCreate() {
    GetTime().frameRateCap = frameRate;
    instance = this;
    GetObject().Root().MakePersistent();
}

void AdsManager::OnPause(bool paused) {
    Log::Info("Pause");
    if (paused)
        isShowingAds = adsControl->isShowingAds;
    else if (!isShowingAds && GetWorld().scenes.ActiveIndex() != loadingSceneIndex)
        ShowOpenAds();
}

void AdsManager::InitDataStructAds(std::string_view value) {
    // A faulty record leaves the default rules and drops earlier ones.
    structAds = TryParseRecord<StructAdsConfig>(value).value_or(StructAdsConfig{});
    // Only the presence of the key counts, not its value.
    isDoneTut = Use<Preferences>().Has("Tut");
}

void AdsManager::ShowForceAds(AdsPos adPos) {
    Log::Info("Force Ads");
    // A refusal by the rules is silent; only a missing ad is reported, as not shown.
    if (!isDoneTut || !AllowsInterstitial(adPos)) return;
    if (!adsControl->CheckFA()) return Report(adType::fa, adPos, false);

    const auto afterShow = [this, adPos](bool shown) {
        Report(adType::fa, adPos, shown);
        ++countFA;
    };
    BlockThen([this, afterShow] {
        // Taken as the request goes out, so `TimeShow` counts from here and not from the end of
        // the ad.
        lastTiemShowAds = static_cast<float>(GetTime().now);
        adsControl->ShowFAAds({*this, afterShow});
    });
}

void AdsManager::ShowRewaredAds(Callback<> ac, AdsPos adpos) {
    if (!adsControl->CheckRW()) return ReportMissingReward(adpos);
    // An ad that fails to show is as missing as one that never loaded.
    const auto told = [this, adpos](bool shown) {
        if (!shown) return ReportMissingReward(adpos);
        Report(adType::rw, adpos, true);
    };
    BlockThen([this, ac, adpos, told] {
        // Asked again, because the ad may have been lost during the wait.
        if (!adsControl->CheckRW()) return ReportMissingReward(adpos);
        adsControl->ShowReward(ac, {*this, told});
    });
}

void AdsManager::ShowBanner() {
    Log::Error("showbanner");
    Log::Error("structAds.ConfigBanner{}", "StructInfoAds");
    if (!structAds.ConfigBanner.IsShow) return;
    Log::Error("structAds.ConfigBanner.IsShow{}", BoolText(true));
    adsControl->ShowBanner();
}

void AdsManager::ShowFirstBanner() {
    Log::Error("show first banner");
    if (structAds.ConfigBanner.IsShow) adsControl->ShowBannerFirstGame();
}

void AdsManager::ShowOpenAds() {
    if (RemoteConfigController::instance && RemoteConfigController::instance->isShowOA == 1) adsControl->ShowOpenAds();
}

Routine AdsManager::CheckInternetRoutine() {
    while (true) {
        co_await Seconds(internetCheckInterval);
        const bool online = IsConnectedToInternet();
        // Acts only on a change. A connection lost 7 seconds in is noticed at the check at 10, and
        // a panel closed by other code is not raised again while the device stays offline.
        if (online != lastInternetStatus) noInternet->SetActive(!online);
        lastInternetStatus = online;
    }
}

bool AdsManager::AllowsInterstitial(AdsPos adPos) const {
    const auto entry = structAds.StructAds.find(NameOf(adPos));
    // A position that the record does not name gets no interstitial.
    if (entry == structAds.StructAds.end()) return false;
    const StructInfoAds& rules = entry->second;
    // With the last request at 100 and a `TimeShow` of 30, 129 is refused and 130 allowed. The
    // last time starts at 0, so the first interstitial has to wait as well.
    return rules.IsShow && GetTime().now - lastTiemShowAds >= rules.TimeShow;
}

// The ad may be gone when the wait is over, so the block ends with the wait; the facade raises its own for a show.
void AdsManager::BlockThen(std::function<void()> request) {
    BlockAds->SetActive(true);
    // Counted in real time, so a halted game clock cannot leave the block up.
    AfterReal(warningTime, [this, request] {
        BlockAds->SetActive(false);
        request();
    });
}

// Serves an ad missing at the request, one gone after the wait and one that failed to show, so
// analytics sees all three alike.
void AdsManager::ReportMissingReward(AdsPos adpos) {
    Report(adType::rw, adpos, false);
    noAdPanel->SetActive(true);
}

}  // namespace brakvel
