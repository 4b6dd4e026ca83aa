/*
 * Plays one long session from the first launch to a restart, by way of the tutorial, the first
 * purchase, a police chase and a new map. The fixture keeps a single game throughout, and each
 * step begins on the screen where the one before it ended, so their order is part of the test.
 * Steps wait for what should appear next and throw if it does not come, which ends the session
 * there; money and stored preferences are checked along the way.
 */
#include "engine/navigation/SplineContainer.h"
#include "engine/render/Material.h"
#include "game/garage/BikeData.h"
#include "game/run/GameManager.h"
#include "game/run/Money.h"
#include "game/run/MotoInstance.h"
#include "game/traffic/BikeBotControl.h"
#include "support/Thumbs.h"

namespace brakvel {
namespace {

constexpr float minute = 60;
constexpr float wheelieSeconds = 6, restSeconds = 10;  ///< the rhythm of a rider of no special skill
constexpr float cruisingSpeed = 17;                    ///< m/s
constexpr Color red{1, 0, 0};

/// A first launch with the shipped settings. Only fingers touch the game; its state is read, and never set.
class NewPlayer : public testing::Test {
protected:
    float Clock() { return static_cast<float>(play.GetWorld().time.realNow); }
    static float Balance() { return Money::instance->money; }
    static bool RunHasEnded() { return GameManager::Instance->isStop; }
    // Needs the catalogue, which is there once LeaveTheLoadingScreen has run.
    const Bike& CheapestBike() { return catalogue->BikeList.at(1); }

    /// Sits through any ad that comes between the player and the control.
    void Tap(const std::string& control) {
        // Either the control or an ad in front of it ends the wait. Half a second later the
        // control is tried again, and if it is out of reach the ad is closed first, with up to a
        // minute for its button to come.
        Await(control, [&] { return play.CanReach(control) || play.CanReach("closeAd"); });
        play.Step(0.5f);
        if (!play.CanReach(control)) play.TapWhenReady("closeAd", minute);
        play.TapWhenReady(control);
    }
    void TapAll(std::initializer_list<const char*> controls) {
        for (const char* control : controls) Tap(control);
    }

    // Throws instead of asserting, because an assertion would leave only the helper that it stands
    // in, and the steps after it would play on from the wrong screen.
    void Await(std::string_view what, const std::function<bool()>& condition, float limitSeconds = 20) {
        if (!play.Until(condition, limitSeconds))
            throw std::runtime_error(Format("at {:.0f} s, in {}: no \"{}\" came; the screen has {}", Clock(),
                                            play.Scene(), what, play.Do("ui")["texts"].Dump()));
    }
    void AwaitText(std::string_view text) {
        Await(text, [&] { return play.Shows(text); });
    }
    void AwaitScene(std::string_view scene) {
        Await(
            scene, [&] { return play.Scene() == scene; }, minute);
        // Gives an ad two seconds to show itself over the new scene, so that it is closed before
        // the next step begins.
        play.Step(2);
        if (play.Shows("TEST AD")) play.TapWhenReady("closeAd", minute);
    }
    void HoldUntilText(const std::string& control, std::string_view text) {
        play.Hold(control, true);
        AwaitText(text);
        play.Hold(control, false);
    }

    /// Along the map's main road, with wheelies on the straights and a stunt in each. Restarts when a run ends.
    void RideUntil(std::string_view goal, const std::function<bool()>& reached, float limitSeconds) {
        // Looked up at each call, since the scene may have changed since the last ride.
        const Spline& road = *BikeBotControl::Instance->spline->First();
        Thumbs thumbs(play);
        // Handed to Await as its condition, so the bike is steered each time the goal is checked.
        // After a crash the fingers are lifted before the reset button is tapped, and that Tap
        // steps the game from inside the condition.
        const auto rideAFrame = [&] {
            if (RunHasEnded()) {
                thumbs.ReleaseAll();
                Tap("PopupDied.ResetBtn");
            }
            thumbs.Follow(road, cruisingSpeed);
            // The rhythm repeats every 16 seconds: at 20 seconds the remainder is 4 and the wheel
            // goes up, at 25 it is 9 and the bike just rides.
            const bool showsOff = std::fmod(Clock(), wheelieSeconds + restSeconds) < wheelieSeconds;
            showsOff && !BendIsNear(road) ? thumbs.HoldWheelie(30) : thumbs.Hold("Space", false);
            // An empty combo means that this wheelie has had no stunt yet, which keeps it to one
            // for each.
            if (Money::instance->time > 2 && Money::instance->combo == 0 && play.CanReach("skill1")) play.Tap("skill1");
            return reached();
        };
        Await(goal, rideAFrame, limitSeconds);
        thumbs.ReleaseAll();
    }
    static bool BendIsNear(const Spline& road) {
        const Object& bike = MotoInstance::instance->GetObject();
        // Looks 50 ahead and wraps at the end of the road: on a road of 1000, a bike at 980 looks
        // at 30.
        const float ahead = std::fmod(road.NearestDistance(bike.Position()) + 50, road.Length());
        // Compares the road there with where the bike points now, both flattened, so that a raised
        // front wheel does not count as a bend.
        return AngleBetween(Horizontal(bike.Forward()), Horizontal(road.DirectionAt(ahead))) > 15;
    }

    void LeaveTheLoadingScreen() {
        AwaitText("Brakvel");
        Tap("english");
        AwaitScene("Free 1");
        catalogue = GameManager::Instance->data;
    }

    // Each prompt is awaited before the control that it asks for is used, and the wheelie is held
    // until the next prompt appears.
    void FollowTheTutorial() {
        AwaitText("to lift the front wheel");
        HoldUntilText("wheelie", "to bring the wheel down");
        play.Tap("backward");
        AwaitText("again and keep it up");
        HoldUntilText("wheelie", "Tap STUNT");
        TapAll({"skill1", "endTutorial"});
        // The tutorial counts as finished once it is stored.
        Await("stored tutorial", [&] { return !play.Pref("Tut").IsNull(); });
    }

    void EarnWhatTheFirstDailyRewardLeavesToPay() {
        // With a price of 1000 and a reward of 300, the ride would go on until the balance is 700.
        const float needed = CheapestBike().price - Money::instance->moneyValues.firstDayMoney;
        ASSERT_LT(Balance(), needed) << "the first bike is not a gift";
        RideUntil(
            "money for a bike", [&] { return Balance() >= needed; }, 10 * minute);
        EXPECT_GE(play.Pref("numberUnlock").AsInt(), 2);
    }

    // Holds the wheelie with nothing to balance it until the bike goes over. The popup that
    // follows is where the next step finds its way to the garage.
    void TipOver() {
        play.Hold("wheelie", true);
        Await("crash", RunHasEnded);
        play.Hold("wheelie", false);
        AwaitText("CRASH");
        EXPECT_GT(play.Pref("BestTime").AsFloat(), 1);
    }

    void ClaimTheDailyReward() {
        const float earned = Balance();
        Tap("PopupDied.GaraBtn");
        AwaitScene("Gara");
        Tap("claim");
        EXPECT_EQ(Balance(), earned + Money::instance->moneyValues.firstDayMoney);
    }

    // The ride and the daily reward together cover the price, so this has to come after both.
    void BuyTheCheapestBike() {
        const float before = Balance();
        TapAll({"bikes", "bike1", "buy", "confirm"});
        EXPECT_EQ(Balance(), before - CheapestBike().price);
        EXPECT_EQ(play.Pref("Bike1"), Json(1));
        EXPECT_LT(Clock(), 10 * minute);
        RecordProperty("secondsToFirstPurchase", RoundToInt(Clock()));
        Tap("back");
    }

    void PaintItWithMoneyFromAnAd() {
        const float before = Balance();
        TapAll({"addMoney", "closeAd", "customise", "item2", "buyItem", "confirm", "back"});
        // The ad brings 600 and the paint costs 500, which leaves 100 more than before.
        EXPECT_NEAR(Balance(), before + 600 - 500, 0.01);
    }

    // The bike costs no money and sells for half its price. "bike1" is tapped at the end to go
    // back to the bought bike, which the chase expects to find under the rider.
    void WinABikeByAnAdAndSellIt() {
        const float before = Balance();
        TapAll({"bikes", "bike5", "buyWithAd", "closeAd", "sell", "confirm", "bike1", "back"});
        EXPECT_NEAR(Balance(), before + catalogue->BikeList.at(5).price / 2, 0.01);
    }

    void EscapeThePolice() {
        TapAll({"nextRider", "ride", "modePolice"});
        AwaitScene("Free 2");
        EXPECT_EQ(MotoInstance::instance->GetObject().Name(), CheapestBike().Name);
        RideUntil(
            "chase", [] { return GameManager::Instance->isChasing; }, minute);
        // A fine ends the chase too, so the run must still be going; the text awaited below
        // confirms the escape.
        RideUntil(
            "escape", [] { return !GameManager::Instance->isChasing && !RunHasEnded(); }, 5 * minute);
        AwaitText("ESCAPED");
    }

    void UnlockTheDirtMap() {
        TapAll({"pause", "UiManager.GaraBtn"});
        AwaitScene("Gara");
        EXPECT_FALSE(play.CanReach("claim")) << "one reward a day";
        // The first tap on the locked map leads to the offer to unlock it, and the second one
        // starts the ride.
        TapAll({"ride", "modeDirt", "unlockWithAd", "closeAd", "modeDirt"});
        AwaitScene("Dirt");
    }

    void RideOnInSpanish() {
        TapAll({"pause", "UiManager.ShowPopupSetting", "nextLanguage", "PopupSetting.Close"});
        // Rides until 15 minutes on the clock, but for at least one: from 14.5 minutes the end is
        // at 15.5. The ride also waits until no money is still being added, so that the balance is
        // settled.
        const float before = Balance(), end = std::max(15 * minute, Clock() + minute);
        RideUntil(
            "end of the ride", [&] { return Clock() > end && !Money::instance->adding; }, 15 * minute);
        EXPECT_GT(Balance(), before);
        Tap("pause");
        AwaitText("Reiniciar");
    }

    void FindAllAsLeftAfterARestart() {
        const float balance = Balance();
        // Lets go of the old game's catalogue before the restart, so that the fixture does not
        // hold on to it.
        catalogue = {};
        play.Restart({.now = "2027-01-05T09:20"});
        AwaitScene("Gara");
        EXPECT_EQ(Balance(), balance);
        // From here on the checks look for what earlier steps left behind: the bought bike, the
        // second rider, the red paint, and no trace of the bike that was sold.
        EXPECT_TRUE(play.Shows("Zipper") && play.CanReach("ride") && play.CanReach("sell"));
        EXPECT_EQ(MotoInstance::instance->riderNow->Name(), "Rider1");
        EXPECT_EQ(MotoInstance::instance->colorMaterial->color, red);
        EXPECT_TRUE(play.Pref("Bike5").IsNull());
        TapAll({"ride", "modeDirt"});
        AwaitScene("Dirt");
    }

    // Declared before the catalogue, so that the catalogue is released first and the game after
    // it.
    Play play{PlaySettings{}};
    Asset<BikeData> catalogue;
};

TEST_F(NewPlayer, PlaysTheFirstQuarterOfAnHourByTouchAlone) {
    LeaveTheLoadingScreen();
    FollowTheTutorial();
    EarnWhatTheFirstDailyRewardLeavesToPay();
    TipOver();
    ClaimTheDailyReward();
    BuyTheCheapestBike();
    PaintItWithMoneyFromAnAd();
    WinABikeByAnAdAndSellIt();
    EscapeThePolice();
    UnlockTheDirtMap();
    RideOnInSpanish();
    FindAllAsLeftAfterARestart();
}

}  // namespace
}  // namespace brakvel
