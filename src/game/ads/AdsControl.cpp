/*
 * Turns the remote mediation text into a record, starts the managers of the record's mode, and
 * routes the game's ad requests to them. TakeRecord fills `dataAdsMediationConfig`, which IsMode
 * reads for the routing, so a text has to be taken before a request can lead anywhere. A
 * full-screen request goes through ShowThroughMode to a manager, which answers with
 * ShowingFullScreenAd, then FullScreenAdDisplayed, then EndFullScreenAd. Meanwhile the game's
 * callbacks wait in `faAction`, `rwAction`, `rwShown` and `showing`, and `isShowingAds` keeps a
 * second full-screen ad out.
 */
#include "game/ads/AdsControl.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "game/ads/AdmobAutoFloorManager.h"
#include "game/ads/AdmobBanner.h"
#include "game/ads/AdmobVsMaxMediationManager.h"
#include "game/ads/MaxMediation.h"
#include "game/ads/NativeAdmobManager.h"
#include "game/analytics/AnalyticsNames.h"
#include "game/launch/BuildIndexes.h"
#include "game/launch/RecordText.h"
#include "game/launch/RemoteConfigController.h"
#include "services/Consent.h"

namespace brakvel {

BRAKVEL_COMPONENT(AdsControl);

namespace {

// The values go in by position and are all strings in the record, so two swapped units would still
// compile.
MaxUnits MaxUnitsOf(const DataAdsMediationConfig& record) {
    return {record.MaxSDKKey, record.IdFA, record.IdRW, record.IdBN, record.IdOpenAds};
}

AdmobVsMaxMediationManager::Setup SideBySideSetupOf(const DataAdsMediationConfig& record) {
    return {.max = MaxUnitsOf(record),
            .admobAppOpen = record.IdOpenAdsAdmob,
            .appOpenType = record.TypeOpenAds,
            .interstitialFloors = record.ListIDAddValueFA,
            .rewardedFloors = record.ListIDAddValueRW,
            .margin = record.ValueAdd,
            .interstitialBenchmark = record.BenchmarkFA,
            .rewardedBenchmark = record.BenchmarkRW};
}

}  // namespace

using enum DataAdsMediationConfig::Mode;

void AdsControl::Describe(Fields& fields) {
    RECORD_TEXT(defaultData);
    FIELD(nameDefaultData);
    REQUIRED(maxMediation);
    REQUIRED(admobAutoFloorManager);
    REQUIRED(admobVsMaxMediationManager);
    REQUIRED(nativeAdmobManager);
    REQUIRED(admobBanner);
    REQUIRED(objBlockShowAds);
    STATE(dataAdsMediationConfig);
    STATE(isInit);
    STATE(isShowingAds);
    STATE(isGetReward);
    STATE(isCanShowBanner);
    STATE(isLoadOpenAdsDone);
    STATE(banner_collab);
    STATE(banner_type);
}

void AdsControl::OnCreate() {
    Instance = this;
    GetObject().Root().MakePersistent();
}

void AdsControl::OnFrame() {
    // Flag and action are both cleared before the action runs. So a reward is paid once, and an
    // action that asks for another rewarded ad can store its successor without losing it.
    if (std::exchange(isGetReward, false)) std::exchange(rwAction, {})();
}

void AdsControl::Init() {
    const std::string& text = RemoteConfigController::instance->My_mediation();
    Log::Error("RemoteConfigController.instance.My_mediation {}", WithSdkKeyMasked(text));
    Init(text);
}

void AdsControl::Init(const std::string& text) {
    // TakeRecord sets `isInit` even for a faulty text, so a later text has to come in through
    // ReInitAllData.
    if (isInit) return;
    if (TakeRecord(text) && !text.empty()) Log::Error("init xong adscontrol {}", WithSdkKeyMasked(text));
    StartManagers();
    // Without a record no manager is started that could report an app-open ad, so the flag is set
    // here for whoever waits on it.
    if (!dataAdsMediationConfig) isLoadOpenAdsDone = true;
}

// Unlike Init, this runs however often it is called. After a faulty text the record is empty and
// StartManagers returns at once; managers that already run are not stopped here.
void AdsControl::ReInitAllData(const std::string& text) {
    TakeRecord(text);
    StartManagers();
}

void AdsControl::ReInitMediation() {
    // Reads the remote text only if none has been tried yet; otherwise the present record is used
    // again.
    if (!isInit) TakeRecord(RemoteConfigController::instance->My_mediation());
    if (!dataAdsMediationConfig) return;
    const DataAdsMediationConfig& record = *dataAdsMediationConfig;
    admobBanner->Init(record.IdBNAdmob);
    if (IsMode(sideBySide)) admobVsMaxMediationManager->ReInit(SideBySideSetupOf(record));
    if (IsMode(waterfall)) {
        maxMediation->ReInit(MaxUnitsOf(record));
        admobAutoFloorManager->ReInit(record.DataAdmobAutoFloorFA, record.DataAdmobAutoFloorRW,
                                      record.DataAdmobAutoFloorBN, record.TimeDelayLoad, record.TimeDelayReload);
    }
}

void AdsControl::CheckOnPause() {
    if (!isInit) ReInitMediation();
    if (IsMode(sideBySide)) admobVsMaxMediationManager->ReInit(false);
    // MAX is asked first, and the AdMob floors are restarted only if its ReInit returns true.
    if (IsMode(waterfall) && maxMediation->ReInit(false)) admobAutoFloorManager->ReInit(false);
}

void AdsControl::ManagerExistingPrivacySettings() {
    Consent& consent = Use<Consent>();
    if (consent.Geography() == UserGeography::GDPR) consent.ShowCmpForExistingUser({});
}

// A text with a record is used and stored. An empty text, or one that parses to no record, falls
// back to the stored text, or to `defaultData` if nothing is stored, and still returns true. A
// faulty text returns false and gets no fallback.
bool AdsControl::TakeRecord(const std::string& text) {
    banner_collab = RemoteConfigController::instance->Banner_collab();
    banner_type = RemoteConfigController::instance->Banner_type();
    nativeAdmobManager->InitNativeData();
    // Set before the parse, because a faulty text leaves the method early.
    isInit = true;

    Preferences& preferences = Use<Preferences>();
    // Dropped first, so that a faulty text cannot leave the previous record in force.
    dataAdsMediationConfig.reset();
    try {
        if (!text.empty())
            dataAdsMediationConfig = ParseRecord<std::optional<DataAdsMediationConfig>>(text, "my_mediation");
    } catch (const ContentError&) {
        Log::Warning("my_mediation is faulty: no ads until it is fetched again");  // the error could quote the key
        return false;
    }
    // Storing only in this branch keeps an empty or faulty text from replacing the last good one.
    if (dataAdsMediationConfig)
        preferences.SetString(nameDefaultData, text);
    else
        dataAdsMediationConfig =
            TryParseRecord<DataAdsMediationConfig>(preferences.GetString(nameDefaultData, defaultData));
    return true;
}

void AdsControl::StartManagers() {
    if (!dataAdsMediationConfig) return;
    const DataAdsMediationConfig& record = *dataAdsMediationConfig;
    // The AdMob banner is set up in every mode, since the idle mode can show it too.
    admobBanner->Init(record.IdBNAdmob);
    if (IsMode(sideBySide)) admobVsMaxMediationManager->Init(SideBySideSetupOf(record));
    if (IsMode(waterfall)) {
        maxMediation->Init(MaxUnitsOf(record));
        admobAutoFloorManager->Init(record.DataAdmobAutoFloorFA, record.DataAdmobAutoFloorRW,
                                    record.DataAdmobAutoFloorBN, record.TimeDelayLoad, record.TimeDelayReload);
    }
}

// False without a record, so callers need no check of their own. `TypeMediation` is a plain number
// from the record: a value such as 7 equals no mode, and every route stays closed.
bool AdsControl::IsMode(DataAdsMediationConfig::Mode wanted) const {
    return dataAdsMediationConfig && dataAdsMediationConfig->TypeMediation == wanted;
}

bool AdsControl::RoutesToMaxMediation() const { return IsMode(waterfall) || IsMode(idle); }

// The order of the two questions does not decide who shows: ShowThroughMode prefers the AdMob
// floors.
bool AdsControl::CheckFA() const {
    if (IsMode(sideBySide)) return admobVsMaxMediationManager->GetFA();
    return IsMode(waterfall) && (maxMediation->GetFA() != MaxMediation::notReady || admobAutoFloorManager->GetFA());
}

bool AdsControl::CheckRW() const {
    // Side by side, a ready interstitial is enough, for it may stand in for the rewarded ad.
    if (IsMode(sideBySide))
        return admobVsMaxMediationManager->CheckRewardReady() || admobVsMaxMediationManager->GetFA();
    return IsMode(waterfall) && (admobAutoFloorManager->GetRW() || maxMediation->GetRW() != MaxMediation::notReady);
}

void AdsControl::ShowFAAds() {
    if (dataAdsMediationConfig) ShowFAAds({});
}

// The member pointers let both formats share one route. For an interstitial in waterfall mode,
// GetFA true leads to ShowFAAd, and false to MAX's ShowForceAds. MAX is not asked again here, so
// callers must have passed CheckFA or CheckRW first.
template <auto sideBySideShow, auto admobHasAd, auto admobShow, auto maxShow>
void AdsControl::ShowThroughMode() {
    // Raised before the manager is called: if the ad fails within that call, EndFullScreenAd still
    // lowers the overlay last.
    SetActiveBlockShowFAAds(true);
    if (IsMode(sideBySide))
        ((*admobVsMaxMediationManager).*sideBySideShow)();
    else if (((*admobAutoFloorManager).*admobHasAd)())
        ((*admobAutoFloorManager).*admobShow)();
    else
        ((*maxMediation).*maxShow)();
}

void AdsControl::ShowFAAds(Callback<bool> action) {
    if (isShowingAds) return action(false);
    faAction = std::move(action);
    if (!dataAdsMediationConfig) return CallActionFA(false);
    // The action stays in `faAction` until an interstitial ends or a later request replaces it.
    if (!CheckFA()) return;
    ShowThroughMode<&AdmobVsMaxMediationManager::ShowForceAds, &AdmobAutoFloorManager::GetFA,
                    &AdmobAutoFloorManager::ShowFAAd, &MaxMediation::ShowForceAds>();
}

void AdsControl::ShowReward(Callback<> action, Callback<bool> shown) {
    if (isShowingAds) return shown(false);
    rwAction = std::move(action);
    rwShown = std::move(shown);
    if (CheckRW())
        ShowThroughMode<&AdmobVsMaxMediationManager::ShowRewarded, &AdmobAutoFloorManager::GetRW,
                        &AdmobAutoFloorManager::ShowAdRW, &MaxMediation::ShowRewarded>();
    // A manager that began a show has moved `rwShown` into `showing`, which leaves an empty
    // callback here. This relies on ShowingFullScreenAd being called before the manager's show
    // method returns.
    std::exchange(rwShown, {})(false);  // still here: no manager has shown an ad for it
}

void AdsControl::ShowOpenAds() {
    if (IsMode(sideBySide)) admobVsMaxMediationManager->ShowOpenAdIfReady();
    if (RoutesToMaxMediation()) maxMediation->ShowOpenAdIfReady();
}

void AdsControl::ShowBanner() {
    Log::Error("checkisInit{}", BoolText(isInit));
    if (isInit) Log::Error("isInit{}", BoolText(isInit));
    if (!dataAdsMediationConfig) return;
    Log::Error("dataAdsMediationConfig{}", "DataAdsMediationConfig");
    Log::Error("dataAdsMediationConfig.TypeMediation{}", dataAdsMediationConfig->TypeMediation);

    // Side by side ignores `banner_type`. In the other two modes 0 means MAX, and any other value
    // goes to AdMob. HiddenBanner must keep the same branches, or it would hide a different banner
    // from the one shown.
    if (IsMode(sideBySide))
        admobVsMaxMediationManager->ShowBanner();
    else if (RoutesToMaxMediation() && banner_type == maxBannerType)
        maxMediation->ShowBanner();
    else if (RoutesToMaxMediation())
        admobBanner->ShowAdmobBanner();
}

void AdsControl::ShowBannerFirstGame() { Start(CallBanner()); }

// Looks at `isCanShowBanner` once a frame and goes on waiting for as long as nobody sets it.
Routine AdsControl::CallBanner() {
    while (!isCanShowBanner) co_await NextFrame();
    if (GetWorld().scenes.ActiveIndex() == loadingSceneIndex) co_await NextFrame();
    ShowBanner();
}

void AdsControl::HiddenBanner() {
    if (IsMode(sideBySide))
        admobVsMaxMediationManager->HiddenBanner();
    else if (RoutesToMaxMediation() && banner_type == maxBannerType)
        maxMediation->HiddenBanner();
    else if (RoutesToMaxMediation())
        admobBanner->HiddenAdmobBanner();
}

bool AdsControl::ShowingFullScreenAd(AdFormat format, std::function<void()> count) {
    if (std::exchange(isShowingAds, true)) return false;
    // `rwShown` goes to whichever format is shown, so an interstitial standing in for a rewarded
    // ad answers that request. ShowReward empties it before returning, so a later, unrelated ad
    // does not inherit it.
    showing[format] = {.count = std::move(count), .shown = std::exchange(rwShown, {})};
    return true;
}

// A show is reported only now, for a network may yet fail to draw the ad.
void AdsControl::FullScreenAdDisplayed(AdFormat format) {
    Showing& ad = showing[format];
    // Lets EndFullScreenAd call this again for an ad already reported: the event and `shown` go
    // out once per show.
    if (std::exchange(ad.isDisplayed, true)) return;
    if (const auto count = std::exchange(ad.count, {})) count();
    std::exchange(ad.shown, {})(true);
}

// An app-open ad lowers the overlay too: a request that it made a manager decline has left the overlay up.
void AdsControl::EndFullScreenAd(AdFormat format, bool closed) {
    if (closed) FullScreenAdDisplayed(format);  // a network that tells no opening has shown it all the same
    // Taken out before the callbacks run, so that a new ad of this format gets a fresh entry.
    const Showing ended = std::exchange(showing[format], {});
    if (!ended.isDisplayed) ended.shown(false);
    // Flag and overlay are cleared before CallActionFA, so an action that asks for the next ad is
    // not turned away. An interstitial that failed to show arrives there with false.
    isShowingAds = false;
    SetActiveBlockShowFAAds(false);
    if (format == AdFormat::interstitial) CallActionFA(ended.isDisplayed);
}

void AdsControl::LoadAdmobBannerIfChosen() {
    if (banner_type != admobBannerType) return;
    admobBanner->LoadBannerAdMob();
    // Releases the wait in CallBanner.
    isCanShowBanner = true;
}

}  // namespace brakvel
