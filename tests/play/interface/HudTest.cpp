/*
 * Checks the readouts of a run, the clock of a chase and the ways out of an ended ride. Part of
 * the tests feed UiManager numbers directly and read its texts; the others crash or end the run
 * through GameManager and follow the buttons of the panels. Pausing, resetting and loading scenes
 * all change whether the ride accepts controls, so the reach of "forward" serves as the sign of a
 * live ride. Handles taken before a load show whether the scene was replaced or merely restarted.
 */
#include "Screens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/hud/UiManager.h"
#include "game/motorbike/MotoController.h"
#include "game/run/GameManager.h"
#include "game/run/Money.h"

namespace brakvel {
namespace {

TEST(Hud, ReadoutsRoundAndHideAsARiderExpects) {
    Play play(Ground());
    UiManager& hud = *UiManager::instance;
    // The readout is not the raw speed: 13.9 is shown as 26. Gear 0 hides the gear, and a tilt of
    // 8 leaves the angle empty, while 9 is shown below.
    hud.UpdateSpeed(13.9f, 0, 8);
    EXPECT_EQ(hud.speedTxt->text, "26");
    EXPECT_EQ(hud.angleTxt->text, "");
    EXPECT_FALSE(hud.gearTxt->IsLive());
    hud.UpdateSpeed(0, 3, 9);
    EXPECT_TRUE(play.Shows("9°"));
    EXPECT_TRUE(hud.gearTxt->IsLive());

    // All three distances read "50m", but the notice goes by the unrounded value and appears only
    // below 50. The half in 50.5 is rounded down to the even number.
    for (const auto& [metres, near] : {std::pair{49.6f, true}, {50.f, false}, {50.5f, false}}) {
        hud.UpdateChase(metres);
        EXPECT_EQ(hud.distance->text, "50m");
        EXPECT_EQ(hud.noticeNearby->IsActive(), near);
    }
    hud.UpdateDirection(1280, 360, 1);
    EXPECT_NEAR(hud.arrowUi->GetObject().Up().x, 1, 1e-4f) << "police to the right";
}

TEST(Hud, ASpeedOrTiltThatIsNotANumberReadsAsNone) {
    Play play(Ground());
    UiManager& hud = *UiManager::instance;
    constexpr float infinite = std::numeric_limits<float>::infinity();
    // A comparison with NaN is false, so a plain limit on the range can let it through; each
    // function that takes such a value is tried here separately.
    for (const float value : {std::numeric_limits<float>::quiet_NaN(), infinite, -infinite}) {
        SCOPED_TRACE(value);
        const auto [gear, ratio] = DunraScripts::GearFor(value, 5);
        EXPECT_EQ(gear, 1) << "as at rest";
        EXPECT_EQ(ratio, 0);
        EXPECT_EQ(BikeController::GetBikeFullTiltAngle({0, value, 1}, {0, 0, -1}, {0, 0, 0}, true), 0);
        hud.UpdateSpeed(value, gear, 9);
        EXPECT_EQ(hud.speedTxt->text, "0");
        EXPECT_EQ(hud.speedDial->fillAmount, 0);
    }
}

TEST(Hud, PauseStopsTheRideAndTheChaseClockButNotTheFlipPanel) {
    Play play(Ground());
    UiManager& hud = *UiManager::instance;
    hud.StartChase();
    const int length = play.Get("UiManager.timeChase").AsInt();
    // The clock starts one second below its length: a length of 120 would first read "01:59".
    const std::string first = Format("{:02}:{:02}", (length - 1) / 60, (length - 1) % 60);
    hud.Flip(2);
    hud.HideFlip(2);

    play.Do("key Escape down");
    play.Do("key Escape up");
    // Two seconds of pause would move a running clock past its first reading, but they are enough
    // for the flip panel, which does not wait for the ride.
    play.Step(2);
    EXPECT_TRUE(IsFrozen(play));
    EXPECT_FALSE(play.CanReach("forward"));
    EXPECT_TRUE(play.Shows(first));
    EXPECT_FALSE(play.Shows("FLIPS"));

    play.Tap("UiManager.ClosePopupPause");
    // Just over one second, so that the clock has to leave its first reading once the ride goes
    // on.
    play.Step(1.1f);
    EXPECT_FALSE(play.Shows(first));
}

TEST(Hud, TheCountdownEndsInAnEscapeOneSecondShortOfItsLength) {
    Play play(Ground());
    UiManager::instance->StartChase();
    // With a length of 60 this stops at 58.5 seconds, when the clock, which began at 59, has
    // counted down 58 times and reads "00:01". The end comes at 59, within the next second.
    play.Step(play.Get("UiManager.timeChase").AsFloat() - 1.5f);
    EXPECT_TRUE(play.Shows("00:01"));
    EXPECT_FALSE(play.Shows("ESCAPED"));
    play.Step(1);
    EXPECT_TRUE(play.Shows("ESCAPED"));
    play.Step(3);
    EXPECT_FALSE(play.Shows("ESCAPED"));
}

TEST(Hud, TheEndOfAChaseTakesTheNearbyNoticeDown) {
    Play play(Ground());
    UiManager::instance->StartChase();
    UiManager::instance->UpdateChase(20);
    EXPECT_TRUE(play.Shows("POLICE NEARBY"));
    // The distance is not updated again after this, so ending the chase has to hide the notice
    // itself.
    UiManager::instance->EndChase();
    EXPECT_FALSE(play.Shows("POLICE NEARBY"));
}

TEST(RunEnd, ShowsEachReasonAndKeepsTheRecordOverResets) {
    Play play(Ground());
    struct Case {
        void (GameManager::*end)();
        const char* title;
        float wheelie;
        const char* shown;
    };
    // The longest wheelie comes first, so the later runs can show whether a shorter one leaves the
    // record at "12s".
    const Case cases[] = {{&GameManager::OnCrash, "CRASHED!", 12.4f, "12s"},
                          {&GameManager::OnFined, "FINED!", 8, "8s"},
                          {&GameManager::OnStuck, "STUCK!", 0, "0s"}};
    for (const Case& ended : cases) {
        // The last case sets nothing, so its "0s" shows that the reset cleared the 8 of the run
        // before.
        if (ended.wheelie > 0) Money::instance->bestTime = ended.wheelie;
        (*GameManager::Instance.*ended.end)();
        play.Step(1.4f);
        // Compares addresses to find the case itself, which is why both loops have to take the
        // cases by reference.
        for (const Case& other : cases) EXPECT_EQ(play.Shows(other.title), &other == &ended) << ended.title;
        EXPECT_TRUE(play.Shows(ended.shown));
        EXPECT_TRUE(play.Shows("12s"));
        EXPECT_FALSE(play.CanReach("forward"));
        play.Tap("PopupDied.ResetBtn");
        EXPECT_TRUE(play.CanReach("forward"));
    }
    // The record is stored unrounded, although the panel shows whole seconds.
    EXPECT_FLOAT_EQ(play.Pref("BestTime").AsFloat(), 12.4f);
}

TEST(RunEnd, ClosingTheMapAfterACrashGivesAFreshRide) {
    Play play(Ground());
    HitTheWall(play);
    // The ride has already ended here, so closing the map has to start a new one, as there is none
    // to resume.
    play.Tap("PopupDied.MapBtn");
    play.Tap("UiManager.ClosePopupMap");
    play.Down("forward");
    play.Step(2);
    EXPECT_GT(play.Bike().speed, 3);
}

TEST(RunEnd, TheMapLoadsAnotherSceneOrRestartsThisOne) {
    Play play(Ground({"Dirt=1"}));
    for (int visit = 0; visit < 2; ++visit) {
        play.Tap("UiManager.ShowPause");
        play.Tap("UiManager.MapBtn");
        // On the first visit the choice leaves for another scene and this object goes with the old
        // one. On the second the run is already in Dirt, so it is restarted in place and the
        // object stays.
        const Handle<UiManager> before = UiManager::instance;
        play.Tap("UiManager.ChooseDirt");
        ASSERT_TRUE(play.Until([&] { return play.CanReach("forward"); }, 2));
        EXPECT_EQ(play.Scene(), "Dirt");
        EXPECT_EQ(static_cast<bool>(before), visit == 1);
    }
}

TEST(RunEnd, TheModeChoiceLeadsBackToTheRideOrOnToAnotherMode) {
    Play play(Ground());
    HitTheWall(play);
    play.Tap("PopupDied.MapBtn");
    play.Tap("modes");
    play.Tap("ChooseModePopup.Close");
    // The pause button can be reached again only if closing the mode choice after the crash
    // brought the ride back.
    play.TapWhenReady("UiManager.ShowPause");
    play.Tap("UiManager.MapBtn");
    play.Tap("modes");
    play.Tap("ChooseModePopup.ChooseCity");
    EXPECT_TRUE(play.Until([&] { return play.Scene() == "Free 2" && play.CanReach("forward"); }, 3));
}

TEST(RunEnd, TheBikesButtonOpensTheGarageAtItsList) {
    // Marks the first crash as already past, so that the garage hint plays no part here.
    Play play(Ground({"FirstDied=1"}));
    HitTheWall(play);
    play.Tap("PopupDied.ChooseBikeBtn");
    ASSERT_TRUE(play.Until([&] { return play.Scene() == "Gara"; }, 2));
    play.Step(0.5f);
    EXPECT_EQ(play.Do("find ChooseBike")["objects"].Items().size(), 1);
    // This way home counts as a return, the number that decides when the garage asks for a rating.
    EXPECT_EQ(play.Get("AdsManager.countbackHome"), Json(1));
}

TEST(RunEnd, PointsToTheGarageOnceAndOnlyWhenTheRemoteFlagIsOn) {
    for (const int flag : {0, 1}) {
        Play play(Ground({}, Format(R"({{"remote": {{"isShowTutHome": "{}"}}}})", flag)));
        HitTheWall(play);
        EXPECT_EQ(play.CanReach("UiManager.GaraTutBtn"), flag == 1);
        // The first crash is recorded with the flag off as well, so the hint belongs to that crash
        // alone and is not put off to a later one.
        EXPECT_EQ(play.Pref("FirstDied"), Json(1));
        play.Tap("PopupDied.ResetBtn");
        HitTheWall(play);
        EXPECT_FALSE(play.CanReach("UiManager.GaraTutBtn"));
    }
}

TEST(RunEnd, TheGarageHintLeadsThereWithoutCountingAReturn) {
    Play play(Ground({}, R"({"remote": {"isShowTutHome": "1"}})"));
    HitTheWall(play);
    play.Tap("UiManager.GaraTutBtn");
    EXPECT_TRUE(play.Until([&] { return play.Scene() == "Gara"; }, 2));
    // Unlike the bikes button, the hint leaves the counter alone, so following it does not use up
    // the return that asks for a rating.
    EXPECT_EQ(play.Get("AdsManager.countbackHome"), Json(0));
}

}  // namespace
}  // namespace brakvel
