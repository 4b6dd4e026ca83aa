/*
 * Keeps at most one native overlay ad. A request walks the configured units one by one: a failure
 * moves to the next unit, the end of the list starts another pass, and several failed passes lead
 * to a rest. A loaded ad resets those counters, is hooked up for revenue and is rendered.
 * InitNativeData must run first, since without a parsed record no request is made.
 */
#include "game/ads/NativeAdmobManager.h"

#include "engine/core/Log.h"
#include "game/launch/RecordText.h"
#include "game/launch/RemoteConfigController.h"
#include "services/MobileAds.h"

namespace brakvel {

BRAKVEL_COMPONENT(NativeAdmobManager);

namespace {

// With three units, four failed passes make 12 requests before the rest.
constexpr int passesBeforeRest = 4;
constexpr float restTime = 180;  // game seconds

NativeTemplateStyle OverlayStyle() {
    const Color clear{0, 0, 0, 0}, black{0, 0, 0, 1}, white{1, 1, 1, 1}, green{0, 1, 0, 1};
    return {.templateId = "medium",
            .mainBackground = black,
            .primary = {.background = clear, .color = white, .fontSize = 9, .bold = true},
            .secondary = {.background = clear, .color = white, .fontSize = 8, .bold = false},
            .callToAction = {.background = green, .color = white, .fontSize = 9, .bold = true}};
}

}  // namespace

void NativeConfigRemote::Describe(Fields& fields) {
    FIELD(IsEnable);
    FIELD(TimeDestroy);
    FIELD(ListId);
}

void NativeAdmobManager::Describe(Fields& fields) {
    STATE(nativeConfigRemote);
    STATE(index);
    STATE(indexContinue);
    STATE(isLoadingNativeAds);
    STATE(isWaitingLoad);
    STATE(lastTimeLoadedNativeAds);
    STATE(nativeOverlay);
    STATE(admobAdapterForAdjust);
}

void NativeAdmobManager::InitNativeData() {
    nativeConfigRemote = TryParseRecord<NativeConfigRemote>(RemoteConfigController::instance->ads_config_native);
}

void NativeAdmobManager::RequestNativeAd(int position) {
    // Allows one ad, one request or one rest at a time. Callers may therefore ask freely, but must
    // clear the state that blocks them if they want a new load.
    if (!nativeConfigRemote || nativeOverlay || isLoadingNativeAds || isWaitingLoad) return;
    const auto& units = nativeConfigRemote->ListId;
    // A position outside the list, a null entry and an empty entry all become an empty string,
    // which ends the call without a request.
    const std::string unit = position >= 0 && position < std::ssize(units) ? units[position].value_or("") : "";
    if (unit.empty()) return;

    isLoadingNativeAds = true;
    const auto answered = [this](std::shared_ptr<NativeOverlayAd> ad, const std::string& error) {
        // Cleared before the answer is handled, because OnLoadFailed may ask for the next unit at
        // once and RequestNativeAd refuses while this is set.
        isLoadingNativeAds = false;
        if (ad)
            OnLoaded(std::move(ad));
        else
            OnLoadFailed(error);
    };
    Use<MobileAds>().LoadNativeOverlay(unit, {MediaAspectRatio::Any, AdChoicesPlacement::TopRightCorner},
                                       {*this, answered});
}

void NativeAdmobManager::CallWhenDestroyNative(bool isCheck) {
    if (!isCheck || !nativeConfigRemote || isLoadingNativeAds || isWaitingLoad) return;
    // An ad loaded at 100 with a TimeDestroy of 30 is kept until 130 and replaced by the first
    // call from then on.
    if (GetTime().now < lastTimeLoadedNativeAds + nativeConfigRemote->TimeDestroy) return;
    // The old ad has to go first, since RequestNativeAd does nothing while one is held.
    ClearNativeAds();
    StartOver();
}

// The call that starts a load normally returns false, because the answer comes later; the caller
// has to ask again.
bool NativeAdmobManager::CheckNative() {
    if (!nativeConfigRemote || !nativeConfigRemote->IsEnable) return false;
    if (!nativeOverlay) RequestNativeAds();
    return nativeOverlay != nullptr;
}

void NativeAdmobManager::ShowAd() {
    if (!nativeOverlay) return;
    Log::Info("Showing Native Overlay ad.");
    nativeOverlay->Show();
}

void NativeAdmobManager::HideAd() {
    if (!nativeOverlay) return;
    Log::Info("Hiding Native Overlay ad.");
    nativeOverlay->Hide();
}

void NativeAdmobManager::DestroyAd() {
    if (nativeOverlay) Log::Info("Destroying native overlay ad.");
    ClearNativeAds();
}

void NativeAdmobManager::ClearNativeAds() {
    // The member is emptied before Destroy runs, so nothing called from there can find the dying
    // ad through it.
    if (nativeOverlay) std::exchange(nativeOverlay, nullptr)->Destroy();
}

void NativeAdmobManager::OnLoaded(std::shared_ptr<NativeOverlayAd> ad) {
    Log::Info("Native Overlay ad loaded with response : {}", ad->GetResponseInfo());
    nativeOverlay = std::move(ad);
    index = 0;
    indexContinue = 0;
    lastTimeLoadedNativeAds = static_cast<float>(GetTime().now);
    // Listens before rendering, so that a payment raised by the display is not missed.
    nativeOverlay->paid.Listen(
        *this, [this](const AdValue& value) { ReportAndLogAdmobRevenue(admobAdapterForAdjust, value); });
    RenderAd();
}

void NativeAdmobManager::OnLoadFailed(const std::string& error) {
    if (error.empty())
        Log::Error("Unexpected error: Native Overlay ad load event  fired with null ad and null error.");
    else
        Log::Error("Native Overlay ad failed to load an ad  with error: {}", error);
    if (isWaitingLoad || !nativeConfigRemote) return;

    // With two units, a failure at index 0 tries index 1; a failure there makes the index 2, which
    // ends the pass.
    if (++index < std::ssize(nativeConfigRemote->ListId)) return RequestNativeAds();
    // Only a loaded ad clears this count. After a rest it is still at the limit, so one more
    // failed pass leads straight to the next rest.
    if (++indexContinue < passesBeforeRest) return StartOver();
    isWaitingLoad = true;
    After(restTime, [this] { RequestNativeDelay(); });
}

void NativeAdmobManager::RequestNativeDelay() {
    isLoadingNativeAds = false;
    // Must be cleared before StartOver, or RequestNativeAd would still see the rest and refuse.
    isWaitingLoad = false;
    StartOver();
}

void NativeAdmobManager::StartOver() {
    index = 0;
    RequestNativeAds();
}

void NativeAdmobManager::RenderAd() {
    Log::Info("Rendering Native Overlay ad.");
    nativeOverlay->RenderTemplate(OverlayStyle(), AdPosition::Bottom);
}

}  // namespace brakvel
