#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "services/AdFormat.h"
#include "services/Callback.h"

namespace brakvel {

struct AdValue {
    int64_t micros = 0;  ///< millionths of the currency's unit
    std::string currencyCode;
};

/// What every kind of AdMob ad offers.
class AdmobAd {
public:
    virtual ~AdmobAd() = default;
    virtual std::string GetResponseInfo() const = 0;
    virtual void Destroy() = 0;

    Signal<const AdValue&> paid;
    Signal<> impressionRecorded, clicked;
};

/// An app-open, interstitial or rewarded ad, good for one show.
/// Every show ends with `closed` or `failed`, even when the ad is destroyed meanwhile.
class FullScreenAd : public AdmobAd {
public:
    virtual bool CanShowAd() const = 0;
    virtual void Show(Callback<> reward) = 0;

    Signal<> opened, closed;
    Signal<const std::string&> failed;
};

struct AdRequest {
    std::map<std::string, std::string> extras;
};

class BannerView : public AdmobAd {
public:
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    Signal<> loaded, loadFailed;
};

enum class MediaAspectRatio { Any };
enum class AdChoicesPlacement { TopRightCorner };

struct NativeAdOptions {
    MediaAspectRatio mediaAspectRatio;
    AdChoicesPlacement adChoicesPlacement;
};

struct NativeTextStyle {
    Color background;
    Color color;
    int fontSize;
    bool bold;
};

struct NativeTemplateStyle {
    std::string templateId;
    Color mainBackground;
    NativeTextStyle primary, secondary, callToAction;
};

/// A native ad that the network draws over the game.
class NativeOverlayAd : public AdmobAd {
public:
    /// Draws it and shows it.
    virtual void RenderTemplate(const NativeTemplateStyle& style, AdPosition position) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// The AdMob network. It hands each loaded ad to the caller.
class MobileAds {
public:
    /// The ad, or else the text of the error.
    template <class Ad>
    using Loaded = Callback<std::shared_ptr<Ad>, std::string>;

    virtual ~MobileAds() = default;

    /// Answers whether the start-up gave a status.
    virtual void Initialize(Callback<bool> done) = 0;
    virtual void Load(AdFormat format, const std::string& unit, Loaded<FullScreenAd> done) = 0;
    virtual void LoadNativeOverlay(const std::string& unit, NativeAdOptions options, Loaded<NativeOverlayAd> done) = 0;
    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& unit, AdSize size, AdPosition position) = 0;
};

}  // namespace brakvel
