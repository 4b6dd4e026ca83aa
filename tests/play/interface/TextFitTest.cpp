/*
 * Looks for texts too big for their boxes, in each language and on three screen shapes. Overflows
 * forces every panel of a scene on at once and asks the canvas system for offenders, while the
 * garage test steps through the bikes as a player would. Offenders are reported as ordinary
 * failures, so one run lists them all.
 */
#include <set>

#include "Screens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "game/garage/BikeData.h"
#include "game/hud/UiManager.h"
#include "game/localization/LocalizationManager.h"

namespace brakvel {
namespace {

constexpr CodeLocalization languages[] = {CodeLocalization::en, CodeLocalization::es, CodeLocalization::pt};

/// Switches on every panel, popup and notice at once, whatever state of the game it belongs to.
void ShowEverything(World& world) {
    for (Canvas* canvas : world.FindAll<Canvas>(true))
        canvas->GetObject().ForEachInTree([](Object& object) { object.SetActive(true); });
}

std::set<std::string> Overflows(Play& play, CodeLocalization language) {
    World& world = play.GetWorld();
    LocalizationManager::Instance->ChangeLanguage(language);
    // Comes after the change of language, so the notice is raised with the new one in force.
    // Scenes without a UiManager skip it.
    if (UiManager::instance) UiManager::instance->ShowUnlock();
    ShowEverything(world);
    world.time.realNow += 0.3;  // past the entrances, without a frame in which the game could put things away

    // A set, so a text that overflows on several screens is reported once.
    std::set<std::string> overflows;
    // Width over height is about 1.33, 1.78 and 2.33, from a squarish screen to a very wide one.
    for (const Vec2 screen : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2520, 1080}}) {
        world.screenSize = screen;
        for (std::string& text : world.Use<CanvasSystem>().OverflowingTexts()) overflows.insert(std::move(text));
    }
    return overflows;
}

TEST(TextFit, NoTextOverflowsInAnyLanguageOrOnAnyShapeOfScreen) {
    for (const char* scene :
         {"Loading", "Gara", "ProvingGround", "DemoPathFinding", "DemoTargetFollow", "DemoTurnRadius", "DemoCameras"}) {
        // A balance of eight digits makes the money texts long.
        Play play({.scene = scene, .preferences = {"Money=99999999.0"}});
        play.Step(0.5f);
        for (const auto language : languages)
            for (const std::string& text : Overflows(play, language)) ADD_FAILURE() << scene << ": " << text;
        // Guards against a pass that only means nothing was drawn.
        EXPECT_GT(play.GetWorld().Use<CanvasSystem>().VisibleTexts().size(), 1);
    }
}

TEST(TextFit, EveryBikesNameDescriptionAndPriceFit) {
    Play play({.scene = "Gara", .preferences = {"Tut=1"}});
    play.TapWhenReady("GaraManager.ClaimDaily");
    for (const auto language : languages) {
        LocalizationManager::Instance->ChangeLanguage(language);
        // Taps once per bike in the list, so the bike shown at the start is only reached again by
        // the last tap.
        for (size_t count = play.GetWorld().resources.Load<BikeData>("config/bikes")->BikeList.size(); count > 0;
             --count) {
            play.TapWhenReady("GaraManager.ButtonRightBike");
            EXPECT_EQ(play.GetWorld().Use<CanvasSystem>().OverflowingTexts(), std::vector<std::string>{});
        }
    }
}

}  // namespace
}  // namespace brakvel
