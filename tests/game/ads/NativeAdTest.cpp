/*
 * Checks the native ad in its two forms: the overlay, which is replaced or retried over time, and
 * the view, which fills its parts from an ad. The overlay tests destroy a view to prompt the
 * overlay, then count requests and shown units. The view test uses a sparse fake ad to see how
 * missing content is handled.
 */
#include "AdsWorld.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "game/ads/NativeUI.h"
#include "services/NativeAd.h"

namespace brakvel {

namespace {

constexpr const char* threeUnits =
    R"({"remote": {"ads_config_native": {"TimeDestroy": 30, "ListId": ["a", "b", "c"]}}})";

void LeaveAView(AdsWorld& ads) {
    // Creating a view and destroying it at once is what prompts the overlay; the short run lets it
    // react.
    ads.world.Instantiate("ui/ads/nativeView").Destroy();
    ads.Run(0.5f);
}

// Offers only a headline and one picture, and records which parts the view registers.
struct SparseAd : NativeAd {
    std::string GetHeadlineText() const override { return "Headline"; }
    std::string GetBodyText() const override { return ""; }
    std::string GetCallToActionText() const override { return ""; }
    Asset<Texture> GetAdChoicesLogoTexture() const override { return nullptr; }
    std::vector<Asset<Texture>> GetImageTextures() const override { return {std::make_shared<Texture>(30, 60)}; }
    void RegisterView(Part part, Object&) override { registered.push_back(part); }

    std::vector<Part> registered;
};

}  // namespace

TEST(NativeOverlay, IsReplacedWhenAViewGoesButOnlyAfterItsTime) {
    AdsWorld ads(0, threeUnits);
    // Four views go after waits of different lengths, but only two overlays are shown, so a view
    // that goes too early changes nothing.
    for (const float wait : {0, 30, 10, 21}) {
        ads.Run(wait);
        LeaveAView(ads);
    }
    EXPECT_THAT(ads.Shown(), ElementsAre("a", "a"));
    // The old overlay is removed when its successor comes, so they do not pile up.
    EXPECT_EQ(std::ranges::count(ads.world.Roots(), "TestNativeOverlay", &Object::Name), 1);
    EXPECT_EQ(ads.Events("ad_impression").at(0)["ad_source"], "admob_sdk");
}

TEST(NativeOverlay, RestsAfterFourFailedPassesAndThenAfterEach) {
    AdsWorld ads(0, threeUnits);
    ads.Change(R"({"ads": {"fill": false, "latency": 0}})");
    ads.Run(30);
    LeaveAView(ads);
    // Four passes over three units make 12 requests.
    EXPECT_EQ(ads.Requested("admob", "native").size(), 12u);
    ads.Run(178);
    // During the rest even a departing view prompts no request. The next 3 bring the rest to its
    // end and one more pass, 12 + 3 = 15.
    LeaveAView(ads);
    EXPECT_EQ(ads.Requested("admob", "native").size(), 12u);
    ads.Run(3);
    EXPECT_EQ(ads.Requested("admob", "native").size(), 15u);

    ads.Change(R"({"ads": {"units": {"b": {"fill": true}}}})");
    // After the fifth pass the overlay rests again, so this run has to outlast a whole rest before
    // b can fill.
    ads.Run(181);
    EXPECT_THAT(ads.Shown(), ElementsAre("b"));
}

TEST(NativeView, ShowsWhatTheAdHasAndKeepsItsPicturesShape) {
    TestWorld t;
    Object& view = t.world.Instantiate("ui/ads/nativeView");
    const auto ad = std::make_shared<SparseAd>();
    view.Get<NativeUI>()->Init(ad);
    EXPECT_EQ(view.FindChild("Action")->Get<Text>()->text, "GET IT!");
    EXPECT_FALSE(view.FindChild("AdChoices")->IsActive());
    // The picture is 30 by 60, so at a width of 200 its height becomes 400.
    EXPECT_EQ(view.FindChild("Picture")->Get<UiRect>()->size, Vec2(200, 400));
    // Only parts for which the ad brought content are registered; the button with its fallback
    // text is not among them.
    EXPECT_THAT(ad->registered, ElementsAre(NativeAd::Part::headline, NativeAd::Part::image));

    view.Get<NativeUI>()->Init(nullptr);
    EXPECT_FALSE(view.IsActive());
}

}  // namespace brakvel
