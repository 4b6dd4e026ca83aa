/*
 * Checks the rating popup, which appears on the way from a ride to the garage and stops the time
 * while it is open. `RatingPlay` makes that trip in its constructor, so each test starts with the
 * popup's decision already taken. The outcome shows in the stored "rate", in the "Rate" and "open"
 * events and in whether the garage can be used again.
 */
#include "ServicesPlay.h"
#include "game/ads/AdsManager.h"

namespace brakvel {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// At the first return to the garage, where the popup is offered.
struct RatingPlay : Play {
    // `review` is pasted in as JSON and sets how the store's review behaves. The count of
    // interstitials has to be in place before the taps, as the popup depends on it on entering the
    // garage.
    explicit RatingPlay(int isShowLowRate, std::string_view review = "{}", int interstitialsSeen = 0)
        : Play(Returning("ProvingGround",
                         Format(R"({{"remote": {{"isShowRate": 1, "isShowLowRate": {}}}, "review": {}}})",
                                isShowLowRate, review))) {
        AdsManager::instance->countFA = interstitialsSeen;
        TapInTurn(*this, {"UiManager.ShowPause", "UiManager.GaraBtn"});
        Step(1);
    }

    bool IsBackInTheGarage() {
        Step(0.5f);
        // Both are needed: a popup that closed but left the time at 0 would still have stopped the
        // game.
        return CanReach("ride") && GetWorld().time.scale == 1;
    }
};

}  // namespace

TEST(Rating, LowRatingsAreKeptFromTheStoreOnlyWhenTheFlagSaysSo) {
    const struct {
        int isShowLowRate;
        std::vector<std::string> stars;
        // With the flag on, no star and "star2" stay away from the store, and "star3" goes there.
        // In the second case the later, lower tap counts. With the flag off even "star0" goes.
        bool goesToStore;
    } cases[] = {{1, {}, false}, {1, {"star4", "star2"}, false}, {1, {"star3"}, true}, {0, {"star0"}, true}};
    for (const auto& example : cases) {
        RatingPlay play(example.isShowLowRate);
        EXPECT_EQ(play.GetWorld().time.scale, 0);
        TapInTurn(play, example.stars);
        play.Tap("PopupRate.Submit");
        if (example.goesToStore) play.TapWhenReady("closeReview");
        EXPECT_TRUE(play.IsBackInTheGarage());
        EXPECT_EQ(play.Pref("rate").IsNull(), !example.goesToStore);
        // The bool is the vector's length: one event if the store was reached, none otherwise.
        EXPECT_EQ(EventsNamed(play, "Rate"), std::vector<std::string>(example.goesToStore, R"({"btn_rate":1})"));
        EXPECT_THAT(EventsNamed(play, "open"), IsEmpty());
    }
}

TEST(Rating, ClosingItIsReportedAndStoresNothing) {
    RatingPlay play(0);
    play.Tap("PopupRate.CloseRate");
    EXPECT_TRUE(play.IsBackInTheGarage());
    EXPECT_TRUE(play.Pref("rate").IsNull());
    EXPECT_THAT(EventsNamed(play, "Rate"), ElementsAre(R"({"btn_quit_rate":1})"));
}

TEST(Rating, AFailedRequestOrLaunchOpensTheStorePageOnceAndResumesTheGame) {
    // The first fails before there is a review to show, the second when it should appear; both
    // must end at the same page.
    for (const char* trouble : {R"({"requestSucceeds": false})", R"({"launchSucceeds": false})"}) {
        RatingPlay play(0, trouble);
        play.Tap("PopupRate.Submit");
        EXPECT_TRUE(play.IsBackInTheGarage()) << trouble;
        EXPECT_THAT(EventsNamed(play, "open"), ElementsAre(R"({"url":"market://details?id=brakvel.ride.game"})"));
    }
}

TEST(Rating, ARequestThatFailedAtTheLaunchIsMadeAgain) {
    RatingPlay play(0, R"({"requestSucceeds": false})");
    // Mended before the tap, so only a new request can bring the review, and the store page is not
    // needed.
    play.SetServices("{}");
    TapInTurn(play, {"PopupRate.Submit", "closeReview"});
    EXPECT_TRUE(play.IsBackInTheGarage());
    EXPECT_THAT(EventsNamed(play, "open"), IsEmpty());
}

TEST(Rating, IsNotAskedOfAPlayerWhoHasSeenThreeInterstitials) {
    // With two seen the popup is still in the way; the third is what keeps it from appearing.
    EXPECT_FALSE(RatingPlay(0, "{}", 2).IsBackInTheGarage());
    EXPECT_TRUE(RatingPlay(0, "{}", 3).IsBackInTheGarage());
}

}  // namespace brakvel
