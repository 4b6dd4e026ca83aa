/*
 * Starts one game in the Gara scene and goes from map to map by tapping menu controls, so each row
 * of the table begins where the row before it ended. On arrival the bike must be within reach of
 * its controls, keep its height while untouched, and then move off under the throttle.
 */
#include "game/world/MapBuilding.h"
#include "support/Play.h"

namespace brakvel {
namespace {

struct Way {
    std::vector<const char*> taps;
    const char* scene;
};

TEST(Menus, LeadToEveryMapWhichCanBeRiddenAtOnce) {
    Play play({.scene = "Gara",
               .preferences = {"Tut=1", "Dirt=1", "FIRST_PLAY_DATE_KEY=2027-01-05", "TOTAL_DAYS_PLAYED_KEY=1"}});
    const Way ways[] = {{{"ride", "modeCareer"}, "Free 1"},
                        {{"pause", "UiManager.MapBtn", "UiManager.ChooseCity"}, "City"},
                        {{"pause", "UiManager.MapBtn", "UiManager.ChooseFree"}, "Free"},
                        {{"pause", "UiManager.MapBtn", "UiManager.ChooseDirt"}, "Dirt"},
                        {{"pause", "UiManager.MapBtn", "modes", "modePolice"}, "Free 2"}};
    for (const auto& [taps, scene] : ways) {
        for (const char* control : taps) play.TapWhenReady(control);
        const auto isRiding = [&] {
            return play.Scene() == scene && play.CanReach("forward") && !play.Do("state")["bike"].IsNull();
        };
        ASSERT_TRUE(play.Until(isRiding, 10)) << scene;

        // The land is there before anything is streamed onto it.
        const std::vector<MapBuilding*> streamers = play.GetWorld().FindAll<MapBuilding>();
        // A map without a MapBuilding passes. Where there are some, only the first is looked at,
        // and it must have no children yet.
        if (!streamers.empty()) {
            EXPECT_TRUE(streamers[0]->GetObject().Children().empty());
        }
        const Vec3 start = play.Bike().position;
        play.Step(0.3f);
        // With no control held, 0.3 s may change the height by 5 cm at most, so a bike that drops
        // on arrival fails.
        EXPECT_NEAR(play.Bike().position.y, start.y, 0.05) << scene;

        play.Down("forward");
        EXPECT_TRUE(play.Until([&] { return Distance(play.Bike().position, start) > 20; }, 6)) << scene;
        // Released because the same game goes on to the next row.
        play.Up("forward");
    }
}

}  // namespace
}  // namespace brakvel
