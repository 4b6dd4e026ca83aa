/*
 * Throws riders off their bikes and checks the ragdolls that take their place. Some tests crash
 * the bike for real, into a wall or over backwards, and follow the tumble until it ends. The
 * others set dislodged in RiderStatus and look at instantiatedRagdoll a moment later. Where
 * several bikes are involved, all riders fall together, so a ragdoll tied to another bike's rider
 * would show.
 */
#include "RiderPlay.h"
#include "engine/physics/Collider.h"
#include "game/bicycle/BicycleController.h"
#include "game/bicycle/CyclistAnimController.h"
#include "game/bicycle/CyclistRagdoll.h"
#include "game/motorbike/MotoAnimController.h"
#include "game/motorbike/MotoController.h"
#include "game/riders/RagdollDrive.h"
#include "game/riders/RagdollImitation.h"

namespace brakvel {
namespace {

// The highest speed among all rigid bodies in the tree, so a ragdoll counts as still only when
// every part is slow. Without any bodies it gives 0.
float FastestPart(const Object& ragdoll) {
    float fastest = 0;
    for (const RigidBody* part : ragdoll.GetAllInTree<RigidBody>()) fastest = std::max(fastest, part->Speed());
    return fastest;
}

/// Follows a ragdoll on level ground from its first frame until it lies still.
void ExpectTumblesLikeABody(RiderPlay& play, float launchSpeed) {
    // Stops as soon as the ragdoll exists, so the checks before the loop see its starting pose and
    // velocity.
    ASSERT_TRUE(play.Until([&] { return bool(play.Hub().Status().instantiatedRagdoll); }, 10));
    Object& ragdoll = *play.Hub().Status().instantiatedRagdoll;
    const auto parts = ragdoll.GetAllInTree<RigidBody>();
    ASSERT_EQ(parts.size(), 11u);
    const auto span = [&](const char* from, const char* to) {
        return Distance(ragdoll.FindBelow(from)->Position(), ragdoll.FindBelow(to)->Position());
    };
    EXPECT_LT(Distance(ragdoll.Position(), play.Part("mixamorig:Hips").Position()), 0.7f);
    const Object& wreck = play.Hub().GetObject();
    // Every part starts with exactly the velocity of the wreck. This holds only until the next
    // step, so it is compared before the loop.
    for (const RigidBody* part : parts) EXPECT_EQ(part->Velocity(), wreck.Get<RigidBody>()->Velocity());
    const BoxCollider& box = *wreck.Get<BoxCollider>();
    // The ragdoll's position relative to the box centre, in the bike's space. It is inside when
    // each axis is within half the size: with a box 0.4 m wide, 0.1 m to the side is inside and
    // 0.3 m is not.
    const auto isInsideTheBike = [&] {
        const Vec3 fromCenter = wreck.PointToLocal(ragdoll.Position()) - box.center;
        return glm::all(glm::lessThan(glm::abs(fromCenter), box.size / 2.f));
    };

    // Ends after 60 slow frames in a row. A single faster frame starts the count again, and 600
    // frames are the limit.
    for (int frame = 0, stillFrames = 0; stillFrames < 60; ++frame) {
        ASSERT_LT(frame, 10 * 60) << "it never lies still";
        play.Step();
        stillFrames = FastestPart(ragdoll) < 0.03f ? stillFrames + 1 : 0;
        // The limit grows with the launch: 32 m/s for a launch at 16, and 41 for one at 22.
        ASSERT_LT(FastestPart(ragdoll), 1.5f * launchSpeed + 8) << "it explodes in frame " << frame;
        // The joints must hold the limbs together: thigh to shin has to stay between 0.36 and 0.48
        // m however hard the body lands.
        ASSERT_NEAR(span("LeftThigh", "LeftShin"), 0.42f, 0.06f) << "frame " << frame;
        ASSERT_NEAR(span("RightArm", "RightForeArm"), 0.29f, 0.06f) << "frame " << frame;
        // Frames 0 to 10 are exempt, because the ragdoll starts where the rider sat and needs time
        // to come clear.
        ASSERT_FALSE(frame > 10 && isInsideTheBike()) << "frame " << frame;
        for (const RigidBody* part : parts) ASSERT_GT(part->WorldCenterOfMass().y, 0) << part->Name() << " sinks";
    }
    EXPECT_FALSE(play.Part("Geometry").IsActive());
    EXPECT_LT(ragdoll.Position().y, 0.55f) << "it lies, or is slumped against the wall";
}

class Ragdoll : public testing::TestWithParam<int> {};
FOR_EACH_BIKE(Ragdoll);

TEST_P(Ragdoll, TumblesFromTheWall) {
    RiderPlay play(GetParam(), 1);
    play.Place({-200, 0, 135}, 0, 16);
    play.Down("forward");
    ExpectTumblesLikeABody(play, 16);
}

TEST_P(Ragdoll, TumblesFromAWheelieThatGoesOver) {
    RiderPlay play(GetParam(), 4);
    play.Place({0, 0, 0}, 0, 18);
    play.Down("forward");
    // Held down without any balancing, so the bike keeps rotating until it goes over.
    play.Down("wheelie");
    // More than the 18 it starts with, since the throttle is held and speed can still be gained.
    ExpectTumblesLikeABody(play, 22);
}

TEST(CyclistRagdoll, LeavesTheRiderVisibleInFirstPersonAndIsUndoneByR) {
    RiderPlay play(ridgeback);
    RiderStatus& status = play.Hub().Status();
    while (play.Hub().Controller().mode != 2) play.Hub().Controller().ButtonSwitchCam();
    // Dislodges the rider without a crash; the ragdoll is made while the game steps on.
    status.dislodged = true;
    play.Step(0.2f);
    EXPECT_TRUE(play.Part("Geometry").IsActive());

    // Leaves mode 2, after which the rider's model must be hidden in favour of the ragdoll.
    play.Hub().Controller().ButtonSwitchCam();
    play.Step();
    EXPECT_FALSE(play.Part("Geometry").IsActive());

    play.Press("R");
    EXPECT_TRUE(play.Part("Geometry").IsActive());
    // The key must clear both the flag and the ragdoll.
    EXPECT_FALSE(status.dislodged || status.instantiatedRagdoll);
}

TEST(RagdollsAmongBots, EachUsesItsOwnBikeRiderCopyAndImitation) {
    RiderPlay play(sparrow, 2, "Free 1");
    const auto riders = [&] { return play.GetWorld().FindAll<DunraScripts::MotoAnimController>(); };
    // The player's rider is one of the three, and the bots may take a while to appear.
    ASSERT_TRUE(play.Until([&] { return riders().size() == 3; }, 20));
    play.Step(1);
    const auto all = riders();
    for (const auto* rider : all) {
        Object& bike = rider->motoController->GetObject();
        // The feet are checked on bots only, because the player's bike is at rest and its rider
        // has the left foot on the ground.
        if (rider->motoController->ai) {
            EXPECT_LT(Gap(bike, "LeftFoot", "PegLeft"), standingGap);
        }
        EXPECT_LT(Gap(bike, "LeftHand", "GripLeft"), holdingGap);
        // All are dislodged before the next step, so the ragdolls come into being side by side.
        bike.Get<RiderStatus>()->dislodged = true;
    }
    play.Step(0.05f);

    for (auto* rider : all) {
        Object& bike = rider->motoController->GetObject();
        Object& ragdoll = *bike.Get<RiderStatus>()->instantiatedRagdoll;
        const RagdollImitation* imitation = ragdoll.Get<RagdollImitation>();
        // Compared by address, since another rider's copy would look just the same.
        EXPECT_EQ(imitation->CharacterCopyPosition.Get(), &rider->GetObject());
        EXPECT_LT(Distance(ragdoll.FindBelow("Head")->Position(), rider->camPar->Position()), 0.4f);
        EXPECT_FALSE(rider->characterGeometry->IsActive());
        const auto drives = ragdoll.GetAllInTree<RagdollDrive>();
        // One fewer than the 11 bodies, so one part has no drive.
        EXPECT_EQ(drives.size(), 10u);
        for (const RagdollDrive* drive : drives) {
            EXPECT_EQ(drive->ragdollJointImitation.Get(), imitation);
            // A target outside this tree would make the part imitate another ragdoll's copy.
            EXPECT_TRUE(drive->target->IsWithin(ragdoll));
        }
    }
}

TEST(RagdollsOfTwoBicycles, EachUsesItsOwnBikeRiderCopyAndImitation) {
    RiderPlay play(ridgeback, 2);
    World& world = play.GetWorld();
    // Puts a second bicycle beside the player's, ridden by the computer. MotoInstance is set to
    // null because Hub() reads that type's static instance, which must go on meaning the player's
    // bike. Rider4 is switched on together with the ragdoll prefab named for it.
    world.Instantiate(*world.resources.Resolve<Template>(Json::Parse(R"({
        "extends": "templates/bikes/alleycat", "position": [6, 0, 20],
        "MotoInstance": null, "MobileController": null, "BicycleController": {"ai": true},
        "BicycleStatus": {"ragdollPrefab": "templates/riders/ragdolls#bicycle4"},
        "children": {"Detectors": null, "Riders": {"children": {"Rider4": {"active": true}}}}})",
                                                                     "test")));
    play.Step(1);
    const auto riders = world.FindAll<KelvoScripts::CyclistAnimController>();
    ASSERT_EQ(riders.size(), 2u);
    // The status is reached through each rider's own controller, so both fall in the same step.
    for (const auto* rider : riders) rider->bicycleController->GetObject().Get<RiderStatus>()->dislodged = true;
    play.Step(0.05f);

    for (const auto* rider : riders) {
        const KelvoScripts::BicycleController& bike = *rider->bicycleController;
        Object& ragdoll = *bike.GetObject().Get<RiderStatus>()->instantiatedRagdoll;
        const auto* imitation = ragdoll.Get<KelvoScripts::RagdollJointImitation>();
        // Stops the test here, because the lines below dereference it.
        ASSERT_TRUE(imitation) << bike.GetObject().Name();
        EXPECT_EQ(imitation->bicycleController.Get(), &bike);
        EXPECT_EQ(imitation->CharacterCopyPosition.Get(), &rider->GetObject());
        EXPECT_TRUE(imitation->CharacterCopyAnimations->IsWithin(ragdoll));
        EXPECT_LT(Distance(ragdoll.FindBelow("Head")->Position(), rider->camPar->Position()), 0.4f);
        const auto drives = ragdoll.GetAllInTree<KelvoScripts::RagdollJointConfig>();
        EXPECT_EQ(drives.size(), 10u);
        for (const RagdollDrive* drive : drives) {
            EXPECT_EQ(drive->ragdollJointImitation.Get(), imitation);
            EXPECT_TRUE(drive->target->IsWithin(ragdoll));
        }
    }
}

}  // namespace
}  // namespace brakvel
