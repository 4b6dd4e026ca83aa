/*
 * Lets bots ride the circuits of the maps and checks that they keep to the road, get round
 * obstacles, come at the right times and ride again after a fall. Most tests go through Traffic,
 * which puts the bots on one circuit, steps the game ten times a second and notes after each step
 * how the active bots are doing. The expectations then read the totals that have gathered.
 */
#include <set>

#include "engine/core/Plan.h"
#include "engine/landscape/Landscape.h"
#include "game/driving/PathProgressTracker.h"
#include "game/run/DetectDirt.h"
#include "game/traffic/AiVisual.h"
#include "game/traffic/BikeBotControl.h"
#include "support/Play.h"

namespace brakvel {
namespace {

using Varne::PathProgressTracker;

/// A run whose bots all take one circuit, and a record of how they ride.
struct Traffic {
    Traffic(const std::string& scene, int circuit) : play({.scene = scene, .preferences = {"Tut=1"}}) {
        // The choice on the right is made before either assignment, so both splines end up as the
        // chosen one, and a bot gets the same circuit whichever of the two it is given.
        control.spline = control.spline2 = circuit == 1 ? control.spline : control.spline2;
    }

    // Note counts each look as a tenth of a second, so the step here and the division there must
    // change together. 160 seconds make 1600 looks.
    void Watch(float seconds) {
        for (int look = 0; look < RoundToInt(seconds * 10); ++look) {
            play.Step(0.1f);
            for (Object* bot : control.ActiveBots()) Note(*bot);
        }
    }

    // Falls and wheelies are counted where they begin, by comparing with the look before: a bot
    // that lies down for 20 looks adds one fall. A bot seen for the first time starts from an
    // empty Ride.
    void Note(Object& bot) {
        Ride& ride = rides[&bot];
        const bool down = bot.Get<RiderStatus>()->dislodged, reared = WrapAngle(bot.EulerAngles().x) < -20;
        falls += down && !ride.down;
        wheelies += reared && !ride.reared;
        // Speed times a tenth of a second: at 12 m/s a look adds 1.2 metres.
        ride = {down, reared, ride.metres + bot.Get<RigidBody>()->Speed() / 10};
        lapped = lapped || bot.Get<PathProgressTracker>()->currentLap > 1;
        const float beyondEdge = Landscape::Of(control).Roads().Near(InPlan(bot.Position())).beyondEdge;
        // A bot that is down may slide off the road without having strayed. The last place found
        // is kept for the failure message.
        if (!down && beyondEdge > 0) strayedTo = bot.Position();
    }

    Object& FirstBot() { return *control.ActiveBots().at(0); }
    // The distance is measured along the circuit that the bots ride, since the constructor has
    // made both splines the same.
    void ParkPlayerOnCircuit(float metres, float yaw) {
        play.Place(control.spline->First()->PositionAt(metres), yaw, 0);
    }

    struct Ride {
        bool down = false, reared = false;
        float metres = 0;
    };

    Play play;
    // Bound after `play` has been constructed, because the instance that it refers to is looked up
    // at that moment. The order of these two members matters.
    BikeBotControl& control = *BikeBotControl::Instance;
    std::map<Object*, Ride> rides;
    int falls = 0, wheelies = 0;
    bool lapped = false;
    std::optional<Vec3> strayedTo;
};

struct Course {
    const char* scene;
    int circuit;
    float seconds;
};

struct Bots : testing::TestWithParam<Course> {};

TEST_P(Bots, LapTheCircuitOnTheRoadAndPullTheOddWheelie) {
    const auto [scene, circuit, seconds] = GetParam();
    Traffic traffic(scene, circuit);
    traffic.Watch(seconds);

    EXPECT_EQ(traffic.control.ActiveBots().size(), 5u);
    EXPECT_TRUE(traffic.lapped);
    // The distance asks for an average of 8 m/s, which is 4800 metres in 600 seconds. One fall
    // anywhere in the traffic waives it for all the bots.
    for (const auto& [bot, ride] : traffic.rides) EXPECT_TRUE(traffic.falls > 0 || ride.metres > 8 * seconds);
    EXPECT_LE(traffic.falls, 1);
    // Counted over all the bots together: a ride of 160 seconds needs more than 16 wheelies.
    EXPECT_GT(traffic.wheelies, seconds / 10);
    EXPECT_FALSE(traffic.strayedTo) << Write(traffic.strayedTo).Dump();
    EXPECT_FALSE(traffic.play.Get("GameManager.isStop").AsBool()) << "the player stands at the spawn point unharmed";
    EXPECT_EQ(traffic.FirstBot().Get<AiVisual>()->dirt->IsLive(), std::string_view(scene) == "Dirt");
}

INSTANTIATE_TEST_SUITE_P(Maps, Bots,
                         testing::Values(Course{"Free 1", 1, 600}, Course{"Free 1", 2, 600}, Course{"Free 2", 1, 160},
                                         Course{"City", 2, 110}, Course{"Dirt", 1, 160}, Course{"Dirt", 2, 90},
                                         Course{"Free", 1, 160}, Course{"Free", 2, 110}),
                         [](const auto& test) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so "Free 1" on circuit 2 becomes "Free1_2".
                             std::string name = Format("{}_{}", test.param.scene, test.param.circuit);
                             std::erase(name, ' ');
                             return name;
                         });

TEST(BotTraffic, GetsRoundThePlayerAndACrateInItsLane) {
    for (const auto& [scene, circuit] : {std::pair{"City", 1}, {"Free 1", 1}, {"Free 1", 2}, {"Free 2", 2}}) {
        SCOPED_TRACE(Format("{} {}", scene, circuit));
        Traffic traffic(scene, circuit);
        traffic.ParkPlayerOnCircuit(120, 90);
        const Placement inLane{.position = traffic.control.spline->First()->PositionAt(240)};
        traffic.play.GetWorld().Instantiate(
            *ReadAs<Asset<Template>>(Json::Parse(R"({"BoxCollider": {"size": [1.5, 3, 1.5]}})", "crate"),
                                     traffic.play.GetWorld().resources),
            inLane);
        traffic.Watch(55);

        // 250 lies beyond both the player at 120 and the crate at 240, so a bot that has come this
        // far has passed them both.
        for (Object* bot : traffic.control.ActiveBots())
            EXPECT_GT(bot->Get<PathProgressTracker>()->progressDistance, 250);
        EXPECT_EQ(traffic.falls, 0);
        EXPECT_FALSE(traffic.play.Get("GameManager.isStop").AsBool());
    }
}

TEST(BotTraffic, ComesOneEveryFiveSecondsButNeverOntoAnotherBike) {
    Traffic traffic("City", 1);
    const auto countAfter = [&](float seconds) {
        traffic.play.Step(seconds);
        return traffic.control.ActiveBots().size();
    };
    // The ten paused seconds do not count towards the five: 2 and 2.8 seconds of play make 4.8,
    // still too early, and another 0.4 makes 5.2, when the first bot is there.
    EXPECT_EQ(countAfter(2), 0u);
    traffic.play.Tap("pause");
    EXPECT_EQ(countAfter(10), 0u) << "no bot comes while the game is paused";
    traffic.play.Tap("resume");
    EXPECT_EQ(countAfter(2.8f), 0u);
    EXPECT_EQ(countAfter(0.4f), 1u);

    // Off its bike, the bot does not ride away, and so goes on blocking the place where the next
    // one would come.
    traffic.FirstBot().Get<RiderStatus>()->onBike = false;
    EXPECT_EQ(countAfter(5), 1u) << "a bot stands at the spawn point";

    // Giving the bot back clears the spawn point, so that from here on the player alone keeps it
    // blocked.
    traffic.control.ReturnMoto(&traffic.FirstBot());
    traffic.ParkPlayerOnCircuit(2, 0);
    EXPECT_EQ(countAfter(5), 0u) << "the player stands there";
}

TEST(BotTraffic, AFallenBotShowsItsOwnRagdollAndRidesAgainFromThePool) {
    Play play({.scene = "City", .preferences = {"Tut=1"}});
    BikeBotControl& control = *BikeBotControl::Instance;
    // Both limits are cut before the first bot comes, which leaves one bike to be used again in
    // each life. The references taken below therefore stay good throughout the loop.
    control.maxBot = 1;
    control.prefabMotos.resize(1);
    play.Step(5.2f);
    Object& bot = *control.ActiveBots().at(0);
    RiderStatus& status = *bot.Get<RiderStatus>();
    const AiVisual& visual = *bot.Get<AiVisual>();
    const auto& tracker = *bot.Get<PathProgressTracker>();
    const SplineContainer* circuit = tracker.pathContainer.Get();

    std::set<Object*> ridersSeen;
    for (int life = 0; life < 4; ++life) {
        play.Step(6);
        ASSERT_EQ(control.ActiveBots(), std::vector{&bot});
        EXPECT_GT(tracker.progressDistance, 25);
        EXPECT_EQ(tracker.pathContainer.Get(), circuit);
        EXPECT_FALSE(status.dislodged || status.instantiatedRagdoll);
        EXPECT_EQ(std::ranges::count_if(visual.riders, [](const auto& rider) { return rider->IsActive(); }), 1);
        EXPECT_TRUE(visual.anim->characterGeometry->IsActive());
        ridersSeen.insert(visual.riderNow.Get());

        // Sets the fall off by hand, so that each life ends at a known moment.
        status.dislodged = true;
        play.Step(0.2f);
        ASSERT_TRUE(status.instantiatedRagdoll);
        EXPECT_LT(Distance(status.instantiatedRagdoll->Position(), bot.Position()), 3);
        // The riders and their ragdolls are parallel lists: the rider at index 2 must leave the
        // ragdoll at index 2.
        EXPECT_EQ(status.ragdollPrefab,
                  visual.ridersRagdoll.at(std::ranges::find(visual.riders, visual.riderNow) - visual.riders.begin()));
        // The fallen bike is still there 2.8 seconds after the fall, must be gone half a second
        // later, and has 5.1 seconds more to come back at the spawn point.
        play.Step(2.6f);
        EXPECT_TRUE(bot.IsActive());
        ASSERT_TRUE(play.Until([&] { return !bot.IsActive(); }, 0.5f));
        ASSERT_TRUE(play.Until([&] { return bot.IsActive(); }, 5.1f));
        EXPECT_LT(Distance(bot.Position(), control.posSpawn->Position()), 0.1f);
    }
    // Over four lives the rider has to change at least once.
    EXPECT_GT(ridersSeen.size(), 1u);
    EXPECT_FALSE(play.Get("GameManager.isStop").AsBool());
}

}  // namespace
}  // namespace brakvel
