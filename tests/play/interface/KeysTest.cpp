#include "Screens.h"
#include "support/Catalogue.h"

namespace brakvel {
namespace {

void Press(Play& play, const std::string& key) {
    play.Do("key " + key + " down");
    play.Step();
    play.Do("key " + key + " up");
    play.Step();
}

/// A bicycle standing on the proving ground, as the keyboard finds it.
PlaySettings StandingBicycle() { return Ground({Format("IndexMoto={}", ridgeback)}); }

TEST(Keys, TheReturnThatResumesTheRideDoesNotAlsoGetTheCyclistOff) {
    Play play(StandingBicycle());
    play.Step(1);
    Press(play, "Escape");
    ASSERT_TRUE(IsFrozen(play));
    Press(play, "Return");
    ASSERT_FALSE(IsFrozen(play));
    EXPECT_TRUE(Flag(play, "BicycleStatus.onBike"));

    play.Do("key W down");
    play.Step(2);
    EXPECT_GT(play.Bike().speed, 4) << "the throttle drives the bike at once";
}

}  // namespace
}  // namespace brakvel
