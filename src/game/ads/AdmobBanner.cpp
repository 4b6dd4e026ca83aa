/*
 * Creates the banner view on the first load, hides it and requests an ad. Its events reset or
 * advance the backoff and report revenue. ShowAdmobBanner does nothing until a load has created
 * the view.
 */
#include "game/ads/AdmobBanner.h"

#include "engine/core/Log.h"
#include "game/ads/AdsControl.h"
#include "services/MobileAds.h"

namespace brakvel {

BRAKVEL_COMPONENT(AdmobBanner);

void AdmobBanner::Describe(Fields& fields) {
    STATE(_adUnitId);
    STATE(isShowing);
    STATE(_bannerView);
    STATE(bannerRetryAttempt);
    STATE(admobAdapterForAdjust);
}

void AdmobBanner::LoadBannerAdMob() {
    if (_adUnitId.empty()) return;
    if (!_bannerView) CreateBannerView();
    // Also clears isShowing, as ShowAdmobBanner would otherwise return early and leave the view
    // hidden.
    HiddenAdmobBanner();

    AdRequest request;
    if (AdsControl::Instance->Banner_collab() == 0) request.extras["collapsible"] = "bottom";
    _bannerView->LoadAd(request);
}

void AdmobBanner::ShowAdmobBanner() {
    if (_adUnitId.empty() || isShowing || !_bannerView) return;
    _bannerView->Show();
    isShowing = true;
}

void AdmobBanner::HiddenAdmobBanner() {
    if (_adUnitId.empty()) return;
    isShowing = false;
    if (_bannerView) _bannerView->Hide();
}

// A retry keeps the view and its listeners, and its request goes without the collapsible extra.
void AdmobBanner::LoadBannerAdMobAgain() { _bannerView->LoadAd({}); }

void AdmobBanner::CreateBannerView() {
    DestroyBannerView();
    _bannerView = Use<MobileAds>().CreateBannerView(_adUnitId, AdSize::Banner, AdPosition::Bottom);
    ListenToAdEvents();
}

void AdmobBanner::DestroyBannerView() {
    if (!_bannerView) return;
    Log::Info("Destroying banner view.");
    // The member is emptied before Destroy runs, so it no longer points to the view being
    // destroyed.
    std::exchange(_bannerView, nullptr)->Destroy();
}

// The listeners belong to one view, so each new view has to be given them.
void AdmobBanner::ListenToAdEvents() {
    _bannerView->loaded.Listen(*this, [this] { bannerRetryAttempt.Reset(); });
    _bannerView->loadFailed.Listen(*this,
                                   [this] { bannerRetryAttempt.Retry(*this, [this] { LoadBannerAdMobAgain(); }); });
    _bannerView->paid.Listen(*this, [this](const AdValue& value) { ReportAdmobRevenue(admobAdapterForAdjust, value); });
}

}  // namespace brakvel
