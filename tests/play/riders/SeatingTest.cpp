/*
 * Checks where the rider's hands, feet and hips are on the bike while riding, turning, stopping,
 * striking poses and getting off. RiderPlay does the measuring: OnGrip and OnPeg compare a bone's
 * distance from its anchor with a fixed gap, and Where gives a position in the bike's space, so
 * that travel does not count. A typical test holds a control, lets the pose settle, measures, and
 * releases the control before the next phase. Some tests run for each bike, some for one of each
 * type, and the rest for a single type.
 */
#include "RiderPlay.h"
#include "engine/animation/Animator.h"
#include "game/bicycle/BicycleController.h"
#include "game/bicycle/ProceduralIKHandler.h"

namespace brakvel {
namespace {

class EveryBike : public testing::TestWithParam<int> {};
FOR_EACH_BIKE(EveryBike);

// One motorcycle and one bicycle, for behaviour that both types share.
class BothTypes : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Riders, BothTypes, testing::Values(sparrow, ridgeback));

// The callback must advance the game by one frame itself; the loop only counts the time. A failed
// ASSERT leaves just this helper, so the caller still goes on to its later phases.
void ExpectHoldsOn(RiderPlay& play, const char* when, float seconds, const std::function<void()>& frame) {
    for (float time = 0; time < seconds; time += 1 / 60.f) {
        frame();
        for (const char* side : {"Left", "Right"}) {
            ASSERT_TRUE(play.OnGrip(side)) << side << " hand " << when << " at " << time;
            ASSERT_TRUE(play.OnPeg(side)) << side << " foot " << when << " at " << time;
        }
    }
}

TEST_P(EveryBike, TheRiderHoldsOnAtSpeedInTurnsAndInAWheelie) {
    // Spreads the six riders over the bikes: bike 7 gets rider 1.
    RiderPlay play(GetParam(), GetParam() % 6);
    EXPECT_TRUE(play.LeftFootIsDown());
    // The left peg is left out, because at rest that foot is on the ground.
    EXPECT_TRUE(play.OnPeg("Right") && play.OnGrip("Left") && play.OnGrip("Right"));

    const auto step = [&] { play.Step(); };
    play.Down("forward");
    // Time for the left foot to come up, as both feet are checked from here on.
    play.Step(1.5f);
    for (const char* turn : {"left", "right"}) {
        play.Down(turn);
        ExpectHoldsOn(play, turn, 1.2f, step);
        play.Up(turn);
    }
    ExpectHoldsOn(play, "straight", 1.5f, step);
    // Balance takes the step as well as holding the wheelie, so it stands in for the plain step.
    ExpectHoldsOn(play, "in a wheelie", 2, [&] { play.Balance(); });
    // Without this the check above could pass with the front wheel still on the ground.
    EXPECT_GT(play.Bike().pitch, 10);
}

TEST_P(EveryBike, TheRiderSitsStillInTheGarage) {
    RiderPlay play(GetParam(), 5, "Gara");
    // The rider component is switched off here, so the seated pose has to be right without it.
    EXPECT_FALSE(play.Hub().Rider().IsEnabled());
    EXPECT_TRUE(play.OnPeg("Right") && play.OnGrip("Left") && play.OnGrip("Right"));
    EXPECT_LT(play.Where("LeftFoot").y, 0.17f);
    EXPECT_LT(Gap(play.Hub().GetObject(), "mixamorig:Hips", "Seat"), 0.16f);
}

TEST_P(BothTypes, TheLeftFootComesDownAtAStopAndPaddlesBackwards) {
    RiderPlay play(GetParam());
    play.Down("forward");
    play.Step(1.5f);
    play.Up("forward");
    EXPECT_TRUE(play.OnPeg("Left"));

    play.Down("backward");
    // Only the end of the clip's name is compared, so one test serves both types of bike.
    ASSERT_TRUE(play.Until([&] { return play.Hub().Rider().clipInfoCurrent.ends_with("Reverse"); }, 6));
    play.Step(1);
    Bounds stride;
    for (int frame = 0; frame < 60; ++frame) {
        play.Step();
        // The box grows to hold every position of the foot over one second, so its length along z
        // is the stride. The bike's own movement backwards is not in it.
        stride.Include(play.Where("LeftFoot"));
    }
    EXPECT_GT(stride.Size().z, 0.25f);

    play.Up("backward");
    ASSERT_TRUE(play.Until([&] { return play.Hub().Rider().clipInfoCurrent.ends_with("Idle"); }, 20));
    play.Step(1);
    EXPECT_TRUE(play.LeftFootIsDown());
}

TEST(Motorcyclist, PutsTheInnerFootOutInATurnOffTheThrottle) {
    RiderPlay play(sparrow);
    play.Place({0, 0, 0}, 0, 9);
    for (const auto& [turn, inner, outer] : {std::array{"left", "Left", "Right"}, {"right", "Right", "Left"}}) {
        play.Down(turn);
        // The sign of the lean depends on the side, so its size is compared.
        EXPECT_TRUE(play.Until([&] { return std::abs(play.Hub().Controller().turnLeanAmount) > 22; }, 3));
        play.Step(0.5f);
        EXPECT_FALSE(play.OnPeg(inner)) << turn;
        EXPECT_TRUE(play.OnPeg(outer)) << turn;
        play.Up(turn);
        // A second to come upright, so that the next turn does not start from the opposite lean.
        play.Step(1);
    }
}

TEST(Motorcyclist, IsThrownForwardByTheBrakeAndRollsTheThrottle) {
    RiderPlay play(sparrow);
    // The direction of the hand with the throttle closed, in the bike's space, so that only the
    // wrist's roll shows in the later comparison.
    const Vec3 closed = play.Hub().GetObject().DirectionToLocal(play.Part("RightHand").Up());
    play.Down("forward");
    ASSERT_TRUE(play.Until([&] { return play.Get("MotoProceduralIKHandler.smoothGearRatio").AsFloat() > 0.6f; }, 8));
    const Vec3 open = play.Hub().GetObject().DirectionToLocal(play.Part("RightHand").Up());
    // The hand must roll between 12 and 20 degrees.
    EXPECT_NEAR(AngleBetween(closed, open), 16, 4);

    // Lets the pose under acceleration settle, since it is the baseline for the shift under
    // braking.
    play.Step(2);
    const float accelerating = play.Where("mixamorig:Hips").z;
    play.Up("forward");
    play.Down("backward");
    play.Step(0.8f);
    EXPECT_GT(play.Where("mixamorig:Hips").z, accelerating + 0.015f);
}

TEST(Motorcyclist, HoldsTheLastPoseWhileTheBikeIsSteeperThan80Degrees) {
    RiderPlay play(sparrow);
    Object& bike = play.Hub().GetObject();
    // One tilt on each side of the limit. The steeper one comes first, so the second also shows
    // that the animator is switched on again.
    for (const auto& [tilt, animated] : {std::pair{85.f, false}, {70.f, true}}) {
        bike.Place({0, 1, 0}, Euler(-tilt, 0, 0));
        play.Step(0.05f);
        EXPECT_EQ(play.Hub().Rider().anim->IsEnabled(), animated) << tilt;
    }
}

TEST(Cyclist, PedalsAndSways) {
    RiderPlay play(ridgeback);
    play.Down("forward");
    play.Step(2);
    Bounds foot, head;
    for (int frame = 0; frame < 90; ++frame) {
        play.Step();
        foot.Include(play.Where("RightFoot"));
        head.Include(play.Where("Head"));
    }
    EXPECT_GT(foot.Size().y, 0.28f);
    EXPECT_GT(head.Size().x, 0.01f);
    // The head must sway visibly, but stay within a range of 20 cm.
    EXPECT_LT(head.Size().x, 0.2f);
}

TEST(Cyclist, FidgetsBackToRestAndRisesWithABunnyHop) {
    RiderPlay play(ridgeback);
    auto& body = *play.Hub().riderNow->Get<KelvoScripts::ProceduralIKHandler>();
    for (int change = 0; change < 4; ++change) {
        const int before = body.returnToOrg;
        ASSERT_TRUE(play.Until([&] { return body.returnToOrg != before; }, 1.15f));
        // The changes alternate between rest and fidget. After a change from an even count the
        // noise must be zero, and after one from an odd count it must not be.
        EXPECT_EQ(body.perlinNoise == 0, before % 2 == 0);
    }

    const float seated = body.hipIKTarget->LocalPosition().y;
    // Down for one frame and then released, like a short press.
    play.Hub().controller->bunnyHopInputState = -1;
    play.Step();
    play.Hub().controller->bunnyHopInputState = 0;
    play.Step(0.14f);
    // The hip target must be about 0.2 above the seat height at 0.14 s after the release, and back
    // within 0.02 a second later.
    EXPECT_NEAR(body.hipIKTarget->LocalPosition().y, seated + 0.2f, 0.03f);
    play.Step(1);
    EXPECT_NEAR(body.hipIKTarget->LocalPosition().y, seated, 0.02f);
}

TEST(Cyclist, GetsOffAndOnOnlyAtRestAndNotTwiceInARow) {
    RiderPlay play(ridgeback);
    const RiderStatus& status = play.Hub().Status();
    Object &riding = play.Part("Geometry"), &standing = play.Part("Standing");

    play.Press("Return");
    EXPECT_FALSE(status.onBike);
    play.Step(1);
    // Pressed again while the rider is still getting off, which must change nothing.
    play.Press("Return");
    EXPECT_FALSE(status.onBike);
    play.Step(0.6f);
    // About 1.6 s after the first press the clip is over and the two models have changed places.
    EXPECT_TRUE(standing.IsActive() && !riding.IsActive());
    EXPECT_LT(Distance(standing.FindBelow("Head")->Position(), play.Part("Head").Position()), 0.1f)
        << "the standing model takes over where the clip ends";

    play.Press("Return");
    EXPECT_TRUE(status.onBike && riding.IsActive() && !standing.IsActive());
    play.Step(1.6f);
    EXPECT_TRUE(play.OnGrip("Left") && play.OnGrip("Right") && play.OnPeg("Right") && play.LeftFootIsDown());

    play.Down("forward");
    play.Step(1.5f);
    // The same key at speed must be ignored, so the rider is still on the bike with the left foot
    // on its peg.
    play.Press("Return");
    EXPECT_TRUE(status.onBike && play.OnPeg("Left"));
}

TEST(Cyclist, GetsOnFromTheSideWhereTheyStand) {
    for (const float side : {-1.f, 1.f}) {
        RiderPlay play(ridgeback);
        play.Press("Return");
        play.Step(1.6f);
        // Moves the standing model to one side of the bike, so that the way back on has to start
        // from there.
        play.Part("Standing").SetLocalPosition({0.5f * side, 0, 0.1f});
        play.Step();
        play.Press("Return");
        play.Step(0.15f);
        // Multiplying by the side lets one comparison serve both: hips at x = -0.2 on side -1 give
        // 0.2.
        EXPECT_GT(play.Where("mixamorig:Hips").x * side, 0.15f) << side;
    }
}

TEST_P(EveryBike, TheButtonsStrikeSixDifferentPosesThatEndWithTheWheelie) {
    RiderPlay play(GetParam());
    play.Down("forward");
    play.Step(2);
    while (!play.CanReach("skill1") && play.GetWorld().time.now < 6) play.Balance();

    using Limbs = std::array<Vec3, 4>;
    const auto limbs = [&] {
        return Limbs{play.Where("LeftHand"), play.Where("RightHand"), play.Where("LeftFoot"), play.Where("RightFoot")};
    };
    // Begins with the rider's ordinary pose in the wheelie, so the first skill has to differ from
    // that too.
    std::vector<Limbs> seen{limbs()};
    for (int skill = 1; skill <= 6; ++skill) {
        play.Tap(Format("skill{}", skill));
        // Half a second for the pose to blend in, with the wheelie kept up because the poses end
        // with it.
        for (int frame = 0; frame < 30; ++frame) play.Balance();
        ASSERT_EQ(play.Hub().Rider().ActiveSkill(), skill);
        // Two poses count as different when at least one hand or foot is more than 0.4 m away from
        // where it was, even if the other three have not moved.
        for (const Limbs& other : seen) {
            float furthest = 0;
            for (size_t limb = 0; limb < other.size(); ++limb)
                furthest = std::max(furthest, Distance(other[limb], limbs()[limb]));
            EXPECT_GT(furthest, 0.4f) << "pose " << skill;
        }
        // Pose 5 is the only one that takes the right hand off the grip.
        EXPECT_EQ(play.OnGrip("Right"), skill != 5) << "pose " << skill;
        const bool standsOnSeat = Gap(play.Hub().GetObject(), "LeftFoot", "Seat") < standingGap;
        // In poses 4 and 6 the left foot stands on the seat; in the others the right foot stays on
        // its peg.
        EXPECT_TRUE(skill == 4 || skill == 6 ? standsOnSeat : play.OnPeg("Right")) << "pose " << skill;
        seen.push_back(limbs());
    }

    // Letting go brings the wheel down, which must clear the pose without another tap.
    play.Hold("wheelie", false);
    ASSERT_TRUE(play.Until([&] { return play.Hub().Rider().ActiveSkill() == 0; }, 5));
    play.Step(0.4f);
    EXPECT_TRUE(play.OnPeg("Left") && play.OnPeg("Right") && play.OnGrip("Left"));
}

TEST_P(BothTypes, OnlyANewPoseCountsAsACombo) {
    RiderPlay play(GetParam());
    RiderAnimController& rider = play.Hub().Rider();
    // The count at this moment is stored in the lambda, so combos() gives only what the test has
    // added.
    const auto combos = [&, atFirst = play.Get("Money.combo").AsInt()] {
        return play.Get("Money.combo").AsInt() - atFirst;
    };
    rider.Skill(3);
    play.Step(0.1f);
    rider.Skill(3);
    EXPECT_EQ(combos(), 1);
    // Repeating the same pose must not restart its blend: after 0.1 s the weight is still about
    // halfway, whereas a new pose sets it back to 0.
    EXPECT_NEAR(rider.skill1Weight, 0.5f, 0.01f);

    rider.Skill(4);
    EXPECT_EQ(combos(), 2);
    EXPECT_TRUE(rider.skill4 && !rider.skill3 && rider.skill1Weight == 0);

    rider.hipHeight = 0.3f;
    // Numbers on either side of 1 to 6 add no combo and leave pose 4 active, though the hip target
    // ends up at the new hipHeight.
    for (const int unknown : {0, 7}) rider.Skill(unknown);
    EXPECT_EQ(combos(), 2);
    EXPECT_EQ(rider.skill4TargetHip->LocalPosition().y, 0.3f);

    rider.isTest = true;
    // With isTest set, UnSkill must leave the pose as it is.
    rider.UnSkill();
    EXPECT_EQ(rider.ActiveSkill(), 4);
}

}  // namespace
}  // namespace brakvel
