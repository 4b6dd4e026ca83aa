/*
 * Plays the part of the AdMob network with test ads that are handed to the caller. Load and
 * LoadNativeOverlay ask the test server and wrap its answer in a new ad object, while
 * CreateBannerView returns a view at once, which asks for its ad in LoadAd. Full-screen ads go to
 * the test player for their one show; banners and native ads fill a strip. The ads must be owned
 * by a shared_ptr, since their callbacks reach them through it.
 */
#include "services/local/LocalMobileAds.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/local/TestAdPlayer.h"
#include "services/local/TestAdStrip.h"

namespace brakvel {

namespace {

constexpr const char* network = "admob";
constexpr float unitsPerFontSize = 3.6f;  // a phone's text sizes on the canvas

std::string TextOf(const AdFailure& failure) { return failure.code + ": " + failure.message; }

/// What the three kinds of ad share.
template <class Kind>
class LocalAd : public Kind, public std::enable_shared_from_this<LocalAd<Kind>>, protected LocalProvider {
public:
    LocalAd(World& world, TestAd ad) : LocalProvider(world), ad(std::move(ad)) {}

    std::string GetResponseInfo() const override { return "test ad for " + ad.unit; }
    // Takes the ad that was seen, because a banner's own `ad` is just its request and the filled
    // one goes straight to the strip.
    void CountImpression(const TestAd& seen) {
        this->impressionRecorded.Raise();
        // Dollars become millionths: 0.0125 gives 12500. Rounding keeps a product that falls just
        // short of a whole number from losing one.
        this->paid.Raise({std::llround(seen.revenue * 1'000'000), "USD"});
    }

protected:
    /// For a strip, which the ad owns.
    std::function<void(const TestAd&)> ImpressionCounter() {
        // The ad owns the strip and the strip keeps this function, so a strong pointer here would
        // be a ring that is never freed.
        return [weak = this->weak_from_this()](const TestAd& seen) {
            if (const auto self = weak.lock()) self->CountImpression(seen);
        };
    }

    const TestAd ad;
};

class LocalFullScreenAd : public LocalAd<FullScreenAd> {
public:
    using LocalAd::LocalAd;

    bool CanShowAd() const override { return !isSpent && Settings().online; }
    // Spends an ad that has not been shown. A show under way is not stopped and still raises its
    // last event.
    void Destroy() override { isSpent = true; }

    void Show(Callback<> reward) override {
        // The callbacks hold this pointer, so the ad outlives a caller that lets go of it during
        // the show.
        const auto self = shared_from_this();
        const auto fail = [self](const AdFailure& failure) { self->failed.Raise(TextOf(failure)); };
        // Tested and set in one step before play starts, so a show that fails uses the ad up too.
        if (std::exchange(isSpent, true)) return Later([fail] { fail({"AdReused", "an ad is good for one show"}); });

        const auto open = [self, ad = ad] {
            self->opened.Raise();
            self->CountImpression(ad);
        };
        const auto close = [self, reward](bool earnedReward) {
            // The reward goes first, so it is settled when `closed` is raised. It does nothing if
            // its owner is gone.
            if (earnedReward) reward();
            self->closed.Raise();
        };
        world.Use<TestAdPlayer>().Play({ad, open, close, fail});
    }

private:
    bool isSpent = false;
};

template <class Kind>
class LocalStripAd : public LocalAd<Kind> {
public:
    LocalStripAd(World& world, TestAd ad, const char* screenPath)
        : LocalAd<Kind>(world, std::move(ad)), screenPath(screenPath) {}

    void Show() override { Strip().SetWanted(true); }
    void Hide() override { Strip().SetWanted(false); }
    void Destroy() override { Strip().Destroy(); }

protected:
    // Made on first use and not in the constructor, where weak_from_this is still empty and no
    // impression would be counted.
    TestAdStrip& Strip() { return strip ? *strip : strip.emplace(this->world, screenPath, this->ImpressionCounter()); }

private:
    // The text is not copied, so it must outlive the ad; the derived classes pass literals.
    const char* screenPath;
    std::optional<TestAdStrip> strip;
};

class LocalBannerView : public LocalStripAd<BannerView> {
public:
    LocalBannerView(World& world, TestAd ad) : LocalStripAd(world, std::move(ad), "ui/local/banner") {}

    void LoadAd(const AdRequest& request) override {
        // The cast is needed to reach Strip, because shared_from_this gives the LocalAd base. The
        // pointer also keeps the view alive until the answer comes.
        const auto self = std::static_pointer_cast<LocalBannerView>(shared_from_this());
        const auto fill = [self](const TestAd& fresh) {
            self->Strip().Fill(fresh);
            self->loaded.Raise();
        };
        const auto fail = [self](const AdFailure&) { self->loadFailed.Raise(); };
        world.Use<TestAdServer>().Request(ad, fill, fail, {request.extras.begin(), request.extras.end()});
    }
};

class LocalNativeOverlayAd : public LocalStripAd<NativeOverlayAd> {
public:
    LocalNativeOverlayAd(World& world, TestAd ad) : LocalStripAd(world, std::move(ad), "ui/local/nativeOverlay") {}

    /// The strip has one layout, whichever template the style names.
    void RenderTemplate(const NativeTemplateStyle& style, AdPosition /*position*/) override {
        Strip().Screen().FindBelow("Strip")->Get<Image>()->color = style.mainBackground;
        Apply(style.primary, "Primary");
        Apply(style.secondary, "Secondary");
        Apply(style.callToAction, "CallToAction");
        // Comes after the styling, so the strip has its colours and fonts before it gets the ad.
        Strip().Fill(ad);
    }

private:
    void Apply(const NativeTextStyle& style, std::string_view name) {
        // The screen must have an object of this name, with an Image on it and a Text in its tree.
        Object& field = *Strip().Screen().FindBelow(name);
        field.Get<Image>()->color = style.background;
        Text& text = *field.GetInTree<Text>();
        text.color = style.color;
        // A font size of 10 becomes 36 canvas units.
        text.size = static_cast<float>(style.fontSize) * unitsPerFontSize;
        text.font = style.bold ? FontWeight::bold : FontWeight::regular;
    }
};

// `Ad` is the class that is made and `Kind` the interface the caller sees. Success gives the ad
// and an empty text, failure a null pointer and the error's text.
template <class Ad, class Kind>
void Request(World& world, const TestAd& wanted, const MobileAds::Loaded<Kind>& done) {
    world.Use<TestAdServer>().Request(
        wanted, [&world, done](const TestAd& ad) { done(std::make_shared<Ad>(world, ad), ""); },
        [done](const AdFailure& failure) { done(nullptr, TextOf(failure)); });
}

}  // namespace

void LocalMobileAds::Initialize(Callback<bool> done) {
    Record(network, "initialize");
    const LocalSettings::Ads& ads = Settings().ads;
    // The setting is copied now, so a change during the wait does not alter this answer.
    After(ads.startLatency, [done, starts = ads.admobStarts] { done(starts); });
}

void LocalMobileAds::Load(AdFormat format, const std::string& unit, Loaded<FullScreenAd> done) {
    Request<LocalFullScreenAd>(world, {network, format, unit}, done);
}

void LocalMobileAds::LoadNativeOverlay(const std::string& unit, NativeAdOptions, Loaded<NativeOverlayAd> done) {
    Request<LocalNativeOverlayAd>(world, {network, AdFormat::native, unit}, done);
}

std::shared_ptr<BannerView> LocalMobileAds::CreateBannerView(const std::string& unit, AdSize, AdPosition) {
    // Sends no request yet: this TestAd names what LoadAd will ask for.
    return std::make_shared<LocalBannerView>(world, TestAd{network, AdFormat::banner, unit});
}

}  // namespace brakvel
