// A bicycle from the shop, in each of the three modes, as a player gets there: by touch alone.

#include "../garage/GaragePlay.h"
#include "engine/render/Material.h"
#include "game/run/MotoInstance.h"
#include "support/Catalogue.h"

namespace brakvel {
namespace {

// What item4 must leave on the bike's material in every mode once it is bought.
constexpr Color green{0, 1, 0};

TEST(Bicycles, AreBoughtRecolouredAndRiddenInEveryMode) {
    for (const int bike : {alleycat, ridgeback}) {
        SCOPED_TRACE(bikeNames.at(bike));
        Play play(InGarage(20000, {"Dirt=1"}));
        TapAll(play, {"bikes", Format("bike{}", bike).c_str(), "buy", "GaraManager.BuyMoto", "back"});
        TapAll(play, {"customise", "item4", "buyItem", "GaraManager.BuyUpgrade", "back"});
        // The upgrade costs 500 on top of the bike, so both purchases together must leave exactly
        // this much of the 20000.
        EXPECT_EQ(Balance(play), 20000 - BikeAt(bike).price - 500);

        // Each pass starts and ends in the garage, since its last step waits for Gara, and the
        // bought bike must keep its colour through all three.
        for (const auto& [mode, scene] :
             {std::pair{"modeCareer", "Free 1"}, {"modePolice", "Free 2"}, {"modeDirt", "Dirt"}}) {
            SCOPED_TRACE(mode);
            TapAll(play, {"ride", mode});
            // The instance is awaited along with the scene's name, because the lines below read
            // through its pointer.
            ASSERT_TRUE(play.Until([&] { return play.Scene() == scene && MotoInstance::instance; }, 10));
            play.Step(1);
            EXPECT_TRUE(MotoInstance::instance->isCycle);
            EXPECT_EQ(MotoInstance::instance->colorMaterial->color, green);
            play.Down("forward");
            EXPECT_TRUE(play.Until([&] { return play.Bike().speed > 8; }, 5));
            play.Up("forward");
            TapAll(play, {"UiManager.ShowPause", "UiManager.GaraBtn"});
            ASSERT_TRUE(play.Until([&] { return play.Scene() == "Gara"; }, 10));
        }
    }
}

}  // namespace
}  // namespace brakvel
