#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "game/ads/DataAdsMediationConfig.h"
#include "services/AdFormat.h"
#include "services/Callback.h"

namespace brakvel {

class AdmobAutoFloorManager;
class AdmobBanner;
class AdmobVsMaxMediationManager;
class MaxMediation;
class NativeAdmobManager;

/// The ad facade: it starts the managers of the record's mediation mode, routes every request to them, and holds what
/// they share with the game. Without a record every check answers false and every show does nothing.
class AdsControl : public Component {
public:
    inline static Handle<AdsControl> Instance;
    static constexpr int maxBannerType = 0;
    static constexpr int admobBannerType = 1;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    /// Hands an earned reward to the game, so that it never runs inside a network's event.
    void OnFrame() override;

    /// From the remote `my_mediation`. Only the first call counts.
    void Init();
    void Init(const std::string& text);
    /// Replaces the record after a repeated fetch; a faulty text drops it.
    void ReInitAllData(const std::string& text);
    /// Restarts the managers with the present record.
    void ReInitMediation();
    /// On a return to the app: restarts the managers if a network is down.
    void CheckOnPause();
    void ManagerExistingPrivacySettings();

    bool CheckFA() const;
    bool CheckRW() const;
    void ShowFAAds();
    /// `action` runs when the next interstitial ends, told whether it came on screen. It runs at once, told false,
    /// without a record, and while a full-screen ad is on screen: that ad keeps its own action.
    void ShowFAAds(Callback<bool> action);
    /// `action` runs once if the reward is earned. `shown` is told whether the ad, or the interstitial that stands in
    /// for it, came on screen: false when it failed to show, or when nothing could be shown. While a full-screen ad is
    /// on screen, `shown` is told false at once and `action` is dropped: that ad keeps its own.
    void ShowReward(Callback<> action = {}, Callback<bool> shown = {});
    void ShowOpenAds();
    void ShowBanner();
    /// Shows the banner as soon as there is one.
    void ShowBannerFirstGame();
    void HiddenBanner();

    /// The managers' call as they show a full-screen ad. `count`, the show's analytics event, goes out once the ad is
    /// on screen, and not at all when it fails to show. False while another full-screen ad is on screen: the manager
    /// then shows nothing.
    [[nodiscard]] bool ShowingFullScreenAd(AdFormat format, std::function<void()> count = {});
    /// The managers' call when that ad has come on screen.
    void FullScreenAdDisplayed(AdFormat format);
    /// The managers' call when a full-screen ad has closed (`closed`) or failed to show.
    void EndFullScreenAd(AdFormat format, bool closed);
    /// The managers' call when AdMob is up.
    void LoadAdmobBannerIfChosen();
    void SetActiveBlockShowFAAds(bool active) { objBlockShowAds->SetActive(active); }
    void CallActionFA(bool shown) { std::exchange(faAction, {})(shown); }

    /// The app-open ad has loaded or failed, or none will come.
    bool& IsLoadOpenAdsDone() { return isLoadOpenAdsDone; }
    brakvel::NativeAdmobManager* NativeAdmobManager() const { return nativeAdmobManager.Get(); }
    brakvel::AdmobBanner& AdmobBanner() const { return *admobBanner; }
    int Banner_type() const { return banner_type; }
    int Banner_collab() const { return banner_collab; }

    bool isShowingAds = false;  ///< a full-screen ad is on screen
    bool isGetReward = false;   ///< earned, and not yet handed to the game
    bool isCanShowBanner = false;

private:
    /// A full-screen ad from its show to its end.
    struct Showing {
        std::function<void()> count;  ///< not sent yet
        Callback<bool> shown;         ///< of the rewarded request that it serves
        bool isDisplayed = false;
    };

    /// Says whether the text was free of faults.
    bool TakeRecord(const std::string& text);
    void StartManagers();
    bool IsMode(DataAdsMediationConfig::Mode wanted) const;
    /// The idle mode starts no manager, yet sends banner and app-open requests the way of the waterfall mode.
    bool RoutesToMaxMediation() const;
    Routine CallBanner();
    /// Shows a full-screen ad of one format through the mode's manager: side by side, the one that chooses between
    /// both networks; else AdMob's floors when they hold an ad, and MAX when they do not.
    template <auto sideBySideShow, auto admobHasAd, auto admobShow, auto maxShow>
    void ShowThroughMode();

    std::string defaultData;
    std::string nameDefaultData = "data_adsconfig_default";  ///< the preference with the last remote text that parsed
    Handle<MaxMediation> maxMediation;
    Handle<AdmobAutoFloorManager> admobAutoFloorManager;
    Handle<AdmobVsMaxMediationManager> admobVsMaxMediationManager;
    Handle<brakvel::NativeAdmobManager> nativeAdmobManager;
    Handle<brakvel::AdmobBanner> admobBanner;
    Handle<Object> objBlockShowAds;  ///< keeps fingers off the game until the ad has ended

    std::optional<DataAdsMediationConfig> dataAdsMediationConfig;
    bool isInit = false;  ///< a text has been tried, even a faulty one
    bool isLoadOpenAdsDone = false;
    int banner_collab = 0;
    int banner_type = 0;
    Callback<bool> faAction;
    Callback<> rwAction;
    Callback<bool> rwShown;  ///< from a rewarded request until a manager shows an ad for it
    std::map<AdFormat, Showing> showing;
};

}  // namespace brakvel
