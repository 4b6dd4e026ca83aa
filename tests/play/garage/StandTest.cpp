/*
 * Checks the stand and the garage's screens as a player handles them: arrows, drags, the scrolling
 * list and the texts. Input goes in as taps or as raw pointer commands, with steps of play between
 * them so that frames can act on it. The bike's state, the selected indices and the canvas's own
 * overflow check give the results.
 */
#include "GaragePlay.h"
#include "engine/ui/CanvasSystem.h"
#include "game/localization/LocalizationManager.h"

namespace brakvel {
namespace {

TEST(GarageStand, TheArrowsWrapAndEveryBikeStandsStill) {
    // Both stored indices lie outside their lists and have to be read as 0. The first step back
    // then wraps to rider 5.
    Play play(InGarage(0, {"IndexMoto=99", "IndexRider=-1"}));
    play.TapWhenReady("previousRider");
    EXPECT_EQ(play.Get("GaraManager.riderIndex"), Json(5));
    // Nine steps over eight bikes pass the end of the list: step 8 comes back to position 0 and
    // step 9 to position 1.
    for (int step = 1; step <= 9; ++step) {
        play.Tap("nextBike");
        play.Step(1);
        SCOPED_TRACE(BikeAt(static_cast<size_t>(step % 8)).Name);
        EXPECT_EQ(play.Get("GaraManager.motoIndex"), Json(step % 8));
        // Changing the bike also drops rider 5, which was only looked at, and puts rider 0 back.
        EXPECT_EQ(play.Get("GaraManager.riderIndex"), Json(0));
        const BikeState bike = play.Bike();
        EXPECT_LT(Distance(bike.position, GaraManager::Instance->posSpawn->Position()), 0.08f);
        // The three sizes are added up, so tilt and movement share one limit and cannot cancel
        // each other out.
        EXPECT_LT(std::abs(bike.pitch) + std::abs(bike.roll) + bike.speed, 1);
    }
}

TEST(GarageStand, ADragTurnsTheBikeAndAPressDoesNot) {
    Play play(InGarage(0));
    const float before = play.Bike().yaw;
    play.Do("pointer down 600 300");
    play.Step(0.2f);
    EXPECT_NEAR(play.Bike().yaw, before, 0.1);
    play.Do("pointer move 700 300");
    // Lets a frame see the move before the pointer is lifted.
    play.Step();
    play.Do("pointer up 700 300");
    play.Step(1);
    // The drag covers 100 pixels to the right and turns the bike by -20, which is 0.2 for each
    // pixel.
    EXPECT_NEAR(play.Bike().yaw, before - 20, 0.5);
}

TEST(GarageStand, TheLastBikeOfTheListIsADragAway) {
    Play play(InGarage(0));
    play.TapWhenReady("bikes");
    play.Step(0.3f);
    EXPECT_FALSE(play.CanReach("bike7"));
    // Moves 600 pixels to the left in two parts, with a step after each command, so that the list
    // sees a drag and not a tap at one spot.
    for (const char* command :
         {"pointer down 800 570", "pointer move 600 570", "pointer move 200 570", "pointer up 200 570"}) {
        play.Do(command);
        play.Step(0.1f);
    }
    EXPECT_EQ(play.Get("GaraManager.motoIndex"), Json(0)) << "a drag chooses nothing";
    play.TapWhenReady("bike7");
    EXPECT_EQ(play.Get("GaraManager.motoIndex"), Json(7));
}

TEST(GarageStand, OpensThePanelThatARunAskedForOnce) {
    Play play(InGarage(0));
    // The request is set from outside the scene and has to outlive the load. The first opening
    // uses it up, so the second shows the plain garage.
    GaraState::instance->garaState = garaState::chooseBike;
    for (const bool listOpens : {true, false}) {
        play.GetWorld().scenes.Open("Gara");
        play.Step();
        EXPECT_EQ(play.CanReach("bike1"), listOpens);
    }
}

TEST(GarageStand, NoTextOverflowsInAnyLanguage) {
    // Bike 7 is owned so that "sell" can be reached at the end of the arrows, while the others
    // above 0 still show their buy texts.
    Play play(InGarage(0, {"Bike7=1"}));
    const auto check = [&](const std::string& control) {
        play.TapWhenReady(control);
        play.Step(0.3f);
        // The 1280 by 720 screen comes last, so the next control is tapped at that size.
        for (const Vec2 screen : {Vec2{960, 720}, Vec2{1680, 720}, Vec2{1280, 720}}) {
            play.GetWorld().screenSize = screen;
            EXPECT_EQ(play.GetWorld().Use<CanvasSystem>().OverflowingTexts(), std::vector<std::string>{}) << control;
        }
    };
    for (const auto language : {CodeLocalization::es, CodeLocalization::pt, CodeLocalization::en}) {
        LocalizationManager::Instance->ChangeLanguage(language);
        // A day number of three digits gives the reward's text a long value to fit.
        GaraManager::Instance->ShowDaily(365);
        play.Step(0.3f);
        EXPECT_TRUE(play.GetWorld().Use<CanvasSystem>().OverflowingTexts().empty());
        check("claim");
        // Seven steps lead from bike 0 to the owned bike 7, where the sale is opened next.
        for (int bike = 1; bike < 8; ++bike) check("nextBike");
        for (const char* control : {"sell", "cancel", "nextBike", "bikes", "bike1", "buy", "cancel", "back"})
            check(control);
        // Two steps back from bike 0 reach bike 6, which is too dear here and so shows the money
        // popup. Two steps forward return to bike 0, where "ride" can be reached and the next
        // language starts.
        for (const char* control : {"previousBike", "previousBike", "buy", "GaraManager.BuyMoto", "Money.CloseHettien",
                                    "cancel", "nextBike", "nextBike"})
            check(control);
        for (const char* control : {"riders", "done", "customise", "item1", "buyItem", "cancel", "back", "ride",
                                    "modeDirt", "ChooseModePopup.BtnCloseUnlock", "ChooseModePopup.Close"})
            check(control);
    }
    EXPECT_EQ(play.log.Count("Missing text"), 0);
}

}  // namespace
}  // namespace brakvel
