#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "services/AdFormat.h"

namespace brakvel {

struct MaxAdInfo {
    std::string Text() const;

    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string NetworkName;
    double Revenue = 0;  ///< dollars for one impression
};

struct MaxError {
    std::string Text() const { return code + ": " + message; }

    std::string unit;
    std::string code;  ///< its name, such as "NoFill"
    std::string message;
};

/// The events of one format. Every show ends with `hidden` or `displayFailed`.
struct MaxAdEvents {
    Signal<const MaxAdInfo&> loaded, revenuePaid;
    Signal<const MaxError&> loadFailed, displayFailed;
    Signal<> displayed, clicked, receivedReward, hidden;
};

struct MaxSdkConfiguration {
    bool IsSuccessfullyInitialized = false;
};

/// One set for the whole app.
struct MaxSdkCallbacks {
    Signal<const MaxSdkConfiguration&> OnSdkInitializedEvent;
    MaxAdEvents AppOpen, Interstitial, Rewarded, Banner;
};

/// The MAX network. It keeps the loaded ads itself, one for each unit.
class MaxSdk {
public:
    virtual ~MaxSdk() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void InitializeSdk() = 0;

    virtual void LoadAppOpenAd(const std::string& unit) = 0;
    virtual bool IsAppOpenAdReady(const std::string& unit) const = 0;
    virtual void ShowAppOpenAd(const std::string& unit) = 0;

    virtual void LoadInterstitial(const std::string& unit) = 0;
    virtual bool IsInterstitialReady(const std::string& unit) const = 0;
    virtual void ShowInterstitial(const std::string& unit) = 0;

    virtual void LoadRewardedAd(const std::string& unit) = 0;
    virtual bool IsRewardedAdReady(const std::string& unit) const = 0;
    virtual void ShowRewardedAd(const std::string& unit) = 0;

    /// A banner loads by itself, and tries again after a failure.
    virtual void CreateBanner(const std::string& unit, AdPosition position) = 0;
    virtual void SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;

    MaxSdkCallbacks callbacks;
};

}  // namespace brakvel
