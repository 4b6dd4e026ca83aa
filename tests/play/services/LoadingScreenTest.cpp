/*
 * Times the loading screen: how long it stays, which scene follows, and what can hold it up or cut
 * it short. A `Play` starts at this screen when no scene is given, and the services text sets the
 * ad flags and how slow the fetch is. `Restart` carries the stored state over, which is how the
 * tests get a second launch.
 */
#include "ServicesPlay.h"
#include "game/localization/LocalizationManager.h"

namespace brakvel {

namespace {

bool Reaches(Play& play, const char* scene, float limitSeconds) {
    return play.Until([&] { return play.Scene() == scene; }, limitSeconds);
}

}  // namespace

TEST(LoadingScreen, TakesANewPlayerToTheFirstRideAndOthersToTheGarage) {
    Play play({});
    play.Step(2.8f);
    EXPECT_EQ(play.Scene(), "Loading");
    // The count is full while the scene is still the loading one; the change follows between 2.8
    // and 3.3 s.
    EXPECT_GE(play.Get("LoadingManager.count").AsFloat(), 100);
    EXPECT_TRUE(Reaches(play, "Free 1", 0.5f));

    play.Restart({.preferences = {"Tut=1"}});
    EXPECT_TRUE(Reaches(play, "Gara", 3.3f));
    play.Step(0.1f);
    EXPECT_THAT(play.log.LinesAt(Log::Level::warning), testing::IsEmpty()) << "the shipped values are sound";
}

TEST(LoadingScreen, ShowsTheAppOpenAdFromTheSecondLaunchUnlessToldOtherwise) {
    const auto launch = [](int showOAFirstGame) {
        return Returning(
            "", Format(R"({{"remote": {{"isShowOA": 1, "isWaitOpen": 1, "showOAFirstGame": {}}}}})", showOAFirstGame));
    };
    const auto showsAd = [](Play& play) { return play.Until([&] { return play.CanReach("closeAd"); }, 1.5f); };
    {
        Play play(launch(1));
        EXPECT_TRUE(showsAd(play));
    }
    Play play(launch(0));
    EXPECT_FALSE(showsAd(play));
    // Coming back from the background is not a second launch, and must not bring the ad either.
    play.Do("away");
    play.Do("back");
    EXPECT_FALSE(showsAd(play));

    play.Restart(launch(0));
    EXPECT_TRUE(showsAd(play));
    // Far beyond the usual 3.3 s: the open ad holds the loading screen until it is closed.
    play.Step(10);
    EXPECT_EQ(play.Scene(), "Loading");
    play.Tap("closeAd");
    EXPECT_TRUE(Reaches(play, "Gara", 4));
    EXPECT_EQ(EventsNamed(play, "impression").size(), 1u);
}

TEST(LoadingScreen, WaitsForSlowServicesButALanguageButtonGoesAheadWithoutAbandoningThem) {
    Play play(Returning("", R"({"fetch": {"latency": 20}, "remote": {"isShowRate": 1}})"));
    std::set<std::string> tips;
    for (int cycle = 0; cycle < 4; ++cycle) {
        play.Step(4);
        tips.insert(play.Do("ui")["texts"].Dump());
    }
    EXPECT_GT(tips.size(), 1u);
    EXPECT_EQ(play.Scene(), "Loading");
    // After 16 of the fetch's 20 s the count has stopped at 90 to wait.
    EXPECT_NEAR(play.Get("LoadingManager.count").AsFloat(), 90, 1);

    play.Tap("LoadingManager.ChoosePor");
    EXPECT_TRUE(play.Shows("Preparando tudo"));
    ASSERT_TRUE(Reaches(play, "Gara", 1.2f));
    EXPECT_THAT(EventsNamed(play, "portugues"), testing::IsEmpty());  // lost, as the fetch was running
    // Takes the time past 20 s, so the fetch ends in the garage. Its values and the ads must still
    // arrive there.
    play.Step(4);
    EXPECT_EQ(play.Get("RemoteConfigController.isShowRate"), 1);
    EXPECT_EQ(play.Get("AdsManager.isDoneTut"), true);
    play.Tap("addMoney");
    EXPECT_TRUE(play.Until([&] { return play.CanReach("skipAd"); }, 2));
}

TEST(LoadingScreen, OnlyTheFirstStartOfTheLoadCounts) {
    Play play(Returning("", ""));
    play.Step(0.2f);
    play.Tap("LoadingManager.ChooseEng");
    // The second tap falls 0.9 s into the load. It changes the language, but must not begin the
    // wait again: the garage is due within 0.5 s, counted from the first tap.
    play.Step(0.7f);
    play.Tap("LoadingManager.ChooseSpain");
    ASSERT_TRUE(Reaches(play, "Gara", 0.5f));
    EXPECT_EQ(LocalizationManager::code, CodeLocalization::es);
    EXPECT_THAT(EventsNamed(play, "espanol"), testing::ElementsAre(R"({"espanol":1})"));
    // A load that was started twice would log this twice.
    EXPECT_EQ(play.log.Count("showbanner"), 1);
}

}  // namespace brakvel
