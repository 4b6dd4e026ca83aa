/*
 * Checks how the facebook component deals with its provider: it activates the app once the SDK has
 * started, only logs a failed start, and stops game time while an SDK screen covers the game.
 */
#include "services/FB.h"
#include "support/ServicesWorld.h"

namespace brakvel {

namespace {

/// Unlike the local provider, it has screens that hide the game.
struct SdkWithScreens : FB {
    bool IsInitialized() const override { return false; }
    // The callback for a finished start is dropped, so this SDK never reports that it is up. The
    // other one is kept for the test to call.
    void Init(Callback<>, Callback<bool> gameShown) override { showGame = gameShown; }
    void ActivateApp() override {}

    Callback<bool> showGame;
};

}  // namespace

TEST(SocialSdk, TheAppIsActivatedOnceTheSdkIsUpAndAtOnceWhenItAlreadyIs) {
    ServicesWorld s;
    s.Run(0.1f);
    EXPECT_EQ(s.Events("activateApp", "social").size(), 1u);
    // This second component finds the SDK already running, so it activates the app without another
    // start, and the start is still logged just once.
    s.Make(R"({"facebook": {}})");
    EXPECT_EQ(s.Events("activateApp", "social").size(), 2u);
    EXPECT_EQ(s.log.Count("succeed to Initialize the Facebook SDK from init "), 1);
}

TEST(SocialSdk, AFailedStartIsOnlyLogged) {
    ServicesWorld s(R"({"socialStarts": false})");
    s.Run(0.1f);
    EXPECT_THAT(s.Events("activateApp", "social"), testing::IsEmpty());
    EXPECT_EQ(s.log.Count("Failed to Initialize the Facebook SDK"), 1);
}

TEST(SocialSdk, TheGameStandsStillBehindOneOfItsScreens) {
    TestWorld t;
    const auto sdk = std::make_shared<SdkWithScreens>();
    // Provided before the component is made, so that the component starts with this SDK.
    t.world.Provide<FB>(sdk);
    t.Make(R"({"facebook": {}})");
    sdk->showGame(false);
    EXPECT_EQ(t.world.time.scale, 0);
    sdk->showGame(true);
    EXPECT_EQ(t.world.time.scale, 1);
}

}  // namespace brakvel
