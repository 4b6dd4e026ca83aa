/*
 * Rides the bike through game scenes, frame by frame, and judges the main camera by what it shows.
 * The first group runs the same rides in each of three camera modes and checks for smooth motion
 * and a clear line to the bike; Sees and HasBikeInSight answer by projection and by a raycast.
 * Some later tests need to know what covers what, so Sight collects the triangles that renderers
 * submit and finds the nearest one under each point of a grid. These answers hold for the current
 * frame and have to be asked for again after a step.
 */
#include "engine/physics/Physics.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "game/bicycle/BicycleController.h"
#include "game/camera/BicycleCamera.h"
#include "game/riders/RiderAnimController.h"
#include "game/run/MotoInstance.h"
#include "game/traffic/BikeBotControl.h"
#include "support/Catalogue.h"
#include "support/Play.h"

namespace brakvel {
namespace {

class BikeCameraTest : public testing::TestWithParam<BikeCameraRig::Mode> {
protected:
    BikeCameraTest() {
        // The mode button is tapped until the parameter's mode comes up, and the camera then gets
        // 0.6 seconds to move over before a test starts measuring.
        play.Step(0.5f);
        while (Bike().mode != GetParam()) play.Tap("UiManager.SwitchCam");
        play.Step(0.6f);
    }

    // Bike, camera and rig are looked up afresh at each call, because a reset destroys the ridden
    // object.
    static BikeController& Bike() { return MotoInstance::instance->Controller(); }
    Camera& Eye() { return *Camera::Main(play.GetWorld()); }
    BikeCameraRig& Rig() { return *Eye().GetObject().Get<BikeCameraRig>(); }
    bool Sees(const Vec3& point) {
        const Vec3 pixel = Eye().WorldToScreen(point);
        // Zero is the middle of the picture and 0.5 its edge: a point at three quarters of the
        // width gives 0.75 - 0.5 = 0.25. The depth in z has to be positive as well, since a point
        // behind the eye could also project inside the picture.
        const Vec2 fromCentre = glm::abs(Vec2(pixel) / play.GetWorld().screenSize - 0.5f);
        return pixel.z > 0 && fromCentre.x < 0.5f && fromCentre.y < 0.5f;
    }
    /// The first-person camera is on the bike; the others see it with nothing in between.
    bool HasBikeInSight() {
        const Vec3 eye = Eye().GetObject().Position(), bike = Bike().target->DrawnPose().position;
        if (Rig().brain->Live() == Rig().camF.Get()) return Distance(eye, bike) < 1.2f;
        const LayerMask scenery = Rig().cam2->boom.obstacles;
        return Sees(bike) &&
               !play.GetWorld().Use<Physics>().Raycast(bike, Normalized(eye - bike), Distance(eye, bike), scenery);
    }

    Play play{{.scene = "ProvingGround", .preferences = {"Tut=1"}}};
};

TEST_P(BikeCameraTest, ShowsTheBikeAndTheRoadAheadWithoutJudderThroughAWheelie) {
    play.Place({0, 0, 0}, 0, 20);
    play.Down("forward");
    play.Step(2);
    Vec3 last = Eye().GetObject().Position();
    float lastStride = 0;
    for (int frame = 0; frame < 150; ++frame) {
        // Letting go above 25 degrees and pulling again below holds the front wheel up without
        // going over backwards; the first 31 frames are plain riding.
        play.Hold("wheelie", frame > 30 && play.Bike().pitch < 25);
        play.Step();
        const Vec3 eye = Eye().GetObject().Position();
        // The exchange stores the new position and hands back the old one. At about 20 m/s a frame
        // is some 0.33 m, so a frame that stood still would miss the 0.03 m allowance by far.
        const float stride = eye.z - std::exchange(last, eye).z;
        // Without interpolation every sixth frame would stand still.
        ASSERT_NEAR(stride, frame == 0 ? stride : lastStride, 0.03f) << frame;
        lastStride = stride;
        ASSERT_TRUE(HasBikeInSight()) << frame;
        ASSERT_TRUE(Sees(play.Bike().position + forwardAxis * 40.f)) << frame;
    }
}

TEST_P(BikeCameraTest, SwingsRoundATurnWithoutJudder) {
    play.Place({0, 0, 300}, 0, 18);
    play.Down("forward");
    play.Step(1.5f);
    play.Down("right");
    const Object& eye = Eye().GetObject();
    Vec3 lastPosition = eye.Position(), lastForward = eye.Forward();
    float lastStride = 0, lastTurn = 0;
    for (int frame = 0; frame < 150; ++frame) {
        play.Step();
        const float stride = Distance(eye.Position(), std::exchange(lastPosition, eye.Position()));
        const float turn = AngleBetween(eye.Forward(), std::exchange(lastForward, eye.Forward()));
        // Leaning in, and glancing into the turn in first person, it speeds up and slows down, but smoothly.
        if (frame > 0) {
            ASSERT_NEAR(stride, lastStride, 0.01f) << frame;
            // The allowance grows with the turn itself: at 0.8 degrees a frame the next may differ
            // by 0.3.
            ASSERT_NEAR(turn, lastTurn, 0.1f + lastTurn / 4) << frame;
        }
        lastStride = stride;
        lastTurn = turn;
        ASSERT_TRUE(HasBikeInSight()) << frame;
    }
    // A camera that never turned would pass the checks for smoothness, so the last frame must
    // still turn by over 0.2 degrees, or 12 a second.
    EXPECT_GT(lastTurn, 0.2f) << "degrees a frame: it follows the bike round";
}

TEST_P(BikeCameraTest, StaysAboveTheRampAndBeforeTheWall) {
    const std::tuple<Vec3, float, float> starts[] = {{{200, 0, 140}, 0, 20}, {{-200, 0, 147.5f}, 180, 0}};
    for (const auto& [position, yaw, speed] : starts) {
        play.Place(position, yaw, speed);
        for (int frame = 0; frame < 110; ++frame) {
            play.Step();
            ASSERT_TRUE(HasBikeInSight()) << yaw << " at frame " << frame;
        }
    }
}

TEST_P(BikeCameraTest, KeepsTheThrownRiderInViewAndOutlivesTheReset) {
    const Handle<Camera> camera = Eye();
    play.Place({0, 0, 0}, 0, 18);
    play.Down("forward");
    play.Down("wheelie");
    const Handle<Object> ridden = Bike().target;
    // The rig follows something other than the ridden bike once the rider is thrown; that change
    // marks the crash here and in the test with the posts.
    ASSERT_TRUE(play.Until([&] { return Rig().target->target != ridden; }, 6));
    for (int frame = 0; frame < 120; ++frame) {
        play.Step();
        ASSERT_TRUE(Sees(Rig().target->target->Position())) << frame;
        ASSERT_GT(Eye().GetObject().Position().y, 0.3f) << frame;
    }
    play.TapWhenReady("PopupDied.ResetBtn");
    play.Step(0.5f);
    EXPECT_FALSE(ridden);
    EXPECT_EQ(camera.Get(), &Eye());
    EXPECT_TRUE(HasBikeInSight());
}

TEST_P(BikeCameraTest, OutlivesAResetFromThePauseMenu) {
    play.Place({0, 0, 300}, 0, 0);
    play.Tap("UiManager.ShowPause");
    play.TapWhenReady("UiManager.ResetBtn");
    play.Step(0.1f);
    EXPECT_LT(play.Bike().position.z, 1);
    EXPECT_TRUE(HasBikeInSight());
}

INSTANTIATE_TEST_SUITE_P(EveryMode, BikeCameraTest,
                         testing::Values(BikeCameraRig::freeLook, BikeCameraRig::sideOrbit,
                                         BikeCameraRig::firstPerson));

/// Rides the proving ground in first person at each speed, a second each, and looks at the picture then.
void InFirstPerson(std::vector<std::string> preferences, std::initializer_list<float> speeds,
                   const std::function<void(Play&, float)>& look) {
    preferences.emplace_back("Tut=1");
    Play play({.scene = "ProvingGround", .preferences = std::move(preferences)});
    play.Step(0.5f);
    play.Tap("UiManager.SwitchCam");
    for (const float speed : speeds) {
        play.Place({0, 0, 0}, 0, speed);
        play.Hold("forward", speed > 0);
        play.Step(1);
        look(play, speed);
    }
}

TEST(FirstPerson, ShowsTheHandlebarOfEveryBikeAtRestAndFlatOut) {
    for (size_t index = 0; index < bikeNames.size(); ++index)
        InFirstPerson({Format("IndexMoto={}", index)}, {0.f, 22.f}, [&](Play& play, float speed) {
            Object& bike = MotoInstance::instance->GetObject();
            const Vec3 grip = bike.FindBelow("GripLeft")->DrawnPose().position;
            const Vec3 pixel = Camera::Main(play.GetWorld())->WorldToScreen(grip);
            EXPECT_GT(pixel.z, 0);
            EXPECT_GT(pixel.y, 0) << bikeNames[index] << " at " << speed;
        });
}

/// What the main camera shows of some renderers, face by face, as it draws them: the faces that look at the eye,
/// beyond the near plane, of renderers on its layers that are not faded away.
class Sight {
public:
    explicit Sight(World& world) : world(world), eye(*Camera::Main(world)) {}

    /// Renderers that `counts` picks are the ones looked for; the others only hide them.
    void Add(MeshRenderer& shown, bool counts) {
        if (!eye.cullingMask.Holds(shown.GetObject().Layer()) || shown.tint.a <= 0) return;
        DrawList list;
        shown.Submit(list);
        for (const DrawItem& item : list.items) {
            const auto place = [&](uint32_t vertex) {
                const Vec4 position(item.mesh->vertices[vertex].position, 1);
                if (item.boneCount == 0) return Vec3(item.matrix * position);
                // Bones are applied with the vector on the left and item.matrix with it on the
                // right, so the two are stored transposed to each other. A blend of 0 is all the
                // first bone, 1 all the second.
                const SkinWeight& weight = item.mesh->skin[vertex];
                return Lerp(Vec3(position * list.bones[item.firstBone + weight.bones[0]]),
                            Vec3(position * list.bones[item.firstBone + weight.bones[1]]), weight.blend);
            };
            const auto& corners = item.mesh->indices;
            // Three indices make a face. One with a tint below 0.5 still hides what is behind it
            // but does not count as seen.
            for (size_t first = 0; first + 2 < corners.size(); first += 3)
                faces.push_back({{place(corners[first]), place(corners[first + 1]), place(corners[first + 2])},
                                 counts && shown.tint.a >= 0.5f});
        }
    }

    /// The share of a grid of points over part of the picture (0..1 across, 0..1 up) at which the nearest face is
    /// one that is looked for and mostly opaque.
    float Share(const Vec2& from, const Vec2& to, float step) const {
        // From 0.02 to 0.98 in steps of 0.04 there are about 25 points each way. The range must
        // hold at least one point, as the result is divided by their number.
        int covered = 0, points = 0;
        for (float x = from.x; x <= to.x; x += step)
            for (float y = from.y; y <= to.y; y += step, ++points) covered += IsSeen(Vec2(x, y) * world.screenSize);
        return static_cast<float>(covered) / static_cast<float>(points);
    }

private:
    struct Face {
        std::array<Vec3, 3> corners;
        bool counts;
    };

    // Solves for the point where the ray meets the plane of the face, as weights u and v of its
    // two edges; inside the face both are at least 0 and add up to at most 1. The result is the
    // distance along the ray, or infinity for a miss. It can be negative for a face behind the
    // eye, which IsSeen drops by its near plane.
    static float DistanceTo(const Ray& ray, const std::array<Vec3, 3>& t) {
        const Vec3 edge1 = t[1] - t[0], edge2 = t[2] - t[0], across = Cross(ray.direction, edge2);
        const float determinant = Dot(edge1, across);  // negative for a face that looks away
        if (determinant < 1e-9f) return infinity;
        const Vec3 offset = ray.origin - t[0];
        const float u = Dot(offset, across) / determinant;
        const Vec3 up = Cross(offset, edge1);
        const float v = Dot(ray.direction, up) / determinant;
        if (u < 0 || v < 0 || u + v > 1) return infinity;
        return Dot(edge2, up) / determinant;
    }

    bool IsSeen(const Vec2& pixel) const {
        const Ray ray = eye.RayThrough(pixel);
        // The near clip is a depth along the view axis, and a slanted ray reaches it later: 60
        // degrees off the axis, where the dot product is 0.5, at twice the distance.
        const float nearPlane = eye.nearClip / Dot(ray.direction, eye.GetObject().DrawnPose().rotation * forwardAxis);
        float nearest = infinity;
        bool counts = false;
        for (const Face& face : faces)
            if (const float distance = DistanceTo(ray, face.corners); distance > nearPlane && distance < nearest) {
                // A nearer face replaces the flag along with the distance, so one that does not
                // count wipes out a counted one behind it.
                nearest = distance;
                counts = face.counts;
            }
        return counts;
    }

    World& world;
    const Camera& eye;
    std::vector<Face> faces;
};

bool IsBelow(const Object& object, const Object& root) {
    for (const Object* up = &object; up; up = up->Parent())
        if (up == &root) return true;
    return false;
}

/// The share of the bottom middle of the picture, between the hands, where the nearest face of the bike and all on
/// it is one of the rider's own.
float RiderBelowTheBars(World& world) {
    Sight sight(world);
    const Object& rider = MotoInstance::instance->Rider().GetObject();
    // Everything on the bike is added, for parts in front of the rider have to hide the body as
    // they do in the picture; the rider's own faces alone count.
    for (MeshRenderer* shown : MotoInstance::instance->GetObject().GetAllInTree<MeshRenderer>())
        sight.Add(*shown, IsBelow(shown->GetObject(), rider));
    return sight.Share({0.38f, 0.01f}, {0.62f, 0.3f}, 0.02f);
}

TEST(FirstPerson, EveryRiderSeesTheBikeBelowTheBarsAndNotTheirOwnBody) {
    for (const int bike : {sparrow, alleycat})
        for (int rider = 0; rider < 6; ++rider)
            InFirstPerson({Format("IndexMoto={}", bike), Format("IndexRider={}", rider)}, {0.f, 18.f},
                          [&](Play& play, float speed) {
                              EXPECT_LT(RiderBelowTheBars(play.GetWorld()), 0.02f)
                                  << bikeNames[bike] << ", rider " << rider << " at " << speed;
                          });
}

/// Trunks and posts that stand alone near the map's start: something thin and tall, with room around it.
std::vector<Vec3> LonePosts(World& world, const Vec3& near, LayerMask walls, LayerMask ground) {
    Physics& physics = world.Use<Physics>();
    std::vector<Vec3> found;
    // The ray falls from 200 to -200 and stops at the first wall or ground, so a wall under higher
    // ground is not reported.
    const auto wallBelow = [&](float x, float z) {
        const auto top = physics.Raycast({x, 200, z}, -upAxis, 400, LayerMask{walls.bits | ground.bits});
        return top && walls.Holds(top->collider->GetObject().Layer()) ? top : std::nullopt;
    };
    for (float x = near.x - 60; x < near.x + 60; x += 0.5f)
        for (float z = near.z - 60; z < near.z + 60; z += 0.5f) {
            const auto top = wallBelow(x, z);
            if (!top) continue;
            // The ground is measured 3 m to the side, clear of the trunk, and the top must stand
            // at least 2.5 m above it.
            const auto floor = physics.Raycast(top->point + Vec3(3, 0, 0), -upAxis, 20, ground);
            if (!floor || top->point.y - floor->point.y < 2.5f) continue;
            bool alone = true;
            for (const Vec2 aside :
                 {Vec2(1.5f, 0), Vec2(-1.5f, 0), Vec2(0, 1.5f), Vec2(0, -1.5f), Vec2(3, 3), Vec2(-3, 3), Vec2(3, -3),
                  Vec2(-3, -3), Vec2(0, 8), Vec2(0, -8), Vec2(4, 6), Vec2(-4, 6)})
                alone &= !wallBelow(x + aside.x, z + aside.y);
            // Neighbouring grid points hit the same trunk; tops closer than 3 m to one already
            // found are taken as that one.
            if (alone && std::ranges::none_of(found, [&](const Vec3& p) { return Distance(p, top->point) < 3; }))
                found.push_back({x, floor->point.y, z});
        }
    return found;
}

/// The bike goes over backwards just past a tree or a post, which then stands between it and the camera.
TEST(ChaseCamera, ComesOutFromBehindATreeOrAPostBesideTheCrash) {
    Play play({.scene = "Dirt", .preferences = {"Tut=1"}});
    play.Step(1);
    World& world = play.GetWorld();
    const LayerMask walls = LayerMask::Only(world.resources.GetLayers().Named("default"));
    const LayerMask ground = LayerMask::Only(world.resources.GetLayers().Named("ground"));
    const auto posts = LonePosts(world, play.Bike().position, walls, ground);
    ASSERT_GE(posts.size(), 2);
    Physics& physics = world.Use<Physics>();
    const Object& eye = Camera::Main(world)->GetObject();
    const auto rig = [&] { return eye.Get<BikeCameraRig>(); };
    // Where the camera stands from a bike at rest on open ground.
    play.Place({150, -7.7f, -100}, 0, 0);
    play.Step(2);
    // The level direction from a resting bike to its camera. Stepping against it from a post puts
    // the post between the two.
    const Vec3 towardsEye = Normalized(Horizontal(eye.Position() - play.Bike().position));
    for (const Vec3& post : posts)
        for (const float gap : {1.f, 1.6f, 2.4f})
            for (const float run : {15.f, 17.f}) {
                // The ride starts short of the chosen spot by the run of 15 or 17 m, about what
                // the bike covers before it goes over.
                play.Place(post - towardsEye * gap + Vec3(0, 0.3f, -run), 0, 0);
                play.Step(1.5f);
                play.Down("wheelie");
                play.Down("forward");
                const Handle<Object> ridden = MotoInstance::instance->Controller().target;
                const bool crashed = play.Until([&] { return rig()->target->target != ridden; }, 4);
                play.Up("forward");
                play.Up("wheelie");
                float blocked = 0, longest = 0;
                for (int frame = 0; crashed && frame < 150; ++frame) {
                    play.Step();
                    bool hidden = false;
                    // Either of the two being hidden makes the frame count: the bike, and what the
                    // rig follows after the crash. The bike's handle may have gone empty.
                    for (const Object* seen : {ridden.Get(), rig()->target->target.Get()}) {
                        if (!seen) continue;
                        const Vec3 at = seen->DrawnPose().position;
                        const Vec3 to = eye.Position() - at;
                        hidden |= physics.Raycast(at, Normalized(to), Length(to), walls).has_value();
                    }
                    // One clear frame resets the streak, so it takes about 30 hidden frames in a
                    // row to reach the limit of 0.5.
                    blocked = hidden ? blocked + 1.f / 60 : 0;
                    longest = std::max(longest, blocked);
                }
                // Without a crash the loop never runs and the time hidden stays 0, so the crash
                // has to be checked by itself.
                EXPECT_TRUE(crashed) << post.z << " " << gap << " " << run;
                EXPECT_LT(longest, 0.5f) << "seconds that the post at " << post.z << " hid the crash";
                play.TapWhenReady("PopupDied.ResetBtn");
                play.Step(0.5f);
            }
}

TEST(ChaseCamera, FadesABotThatRidesCloseBehindTheBike) {
    Play play({.scene = "Free 1", .preferences = {"Tut=1"}});
    World& world = play.GetWorld();
    const auto bot = [&]() -> BikeController* {
        for (BikeController* bike : world.FindAll<BikeController>())
            if (bike->ai && bike->currentSpeed > 4) return bike;
        return nullptr;
    };
    ASSERT_TRUE(play.Until([&] { return bot() != nullptr; }, 20));
    play.Step(2);
    for (const float ahead : {2.5f, 4.f}) {
        const Object& rider = bot()->GetObject();
        const Vec3 heading = Normalized(Horizontal(rider.Forward()));
        // The angle is 0 along +z and 90 along +x, hence x before z. Taking over the bot's heading
        // and speed keeps it close behind.
        play.Place(rider.Position() + heading * ahead + upAxis * 0.2f, Degrees(std::atan2(heading.x, heading.z)),
                   bot()->currentSpeed);
        play.Down("forward");
        float most = 0;
        for (int frame = 0; frame < 90; ++frame) {
            play.Step();
            // Nine of the 90 frames are examined, as each look tests the collected faces at some
            // 600 points.
            if (frame % 10 != 0) continue;
            Sight sight(world);
            // The player's bike hides what is behind it without counting; bots count while their
            // tint is at least 0.5, so fading below that takes them out of the share.
            for (MeshRenderer* shown : MotoInstance::instance->GetObject().GetAllInTree<MeshRenderer>())
                sight.Add(*shown, false);
            for (const Object* other : BikeBotControl::Instance->ActiveBots())
                for (MeshRenderer* shown : other->GetAllInTree<MeshRenderer>()) sight.Add(*shown, true);
            most = std::max(most, sight.Share({0.02f, 0.02f}, {0.98f, 0.98f}, 0.04f));
        }
        play.Up("forward");
        EXPECT_LT(most, 0.08f) << "of the picture hidden by a bot " << ahead << " m behind";
    }
}

TEST(FirstPerson, ShowsTheBotsWhole) {
    Play play({.scene = "Free 1", .preferences = {"Tut=1"}});
    ASSERT_TRUE(play.Until([&] { return !BikeBotControl::Instance->ActiveBots().empty(); }, 20));
    play.Tap("UiManager.SwitchCam");
    play.Step();
    ASSERT_EQ(MotoInstance::instance->Controller().mode, BikeCameraRig::firstPerson);
    const LayerMask shown = Camera::Main(play.GetWorld())->cullingMask;
    for (const Object* bot : BikeBotControl::Instance->ActiveBots())
        for (const MeshRenderer* part : bot->GetAllInTree<MeshRenderer>())
            EXPECT_TRUE(shown.Holds(part->GetObject().Layer())) << part->GetObject().Path();
}

TEST(DemoCameras, TheBicyclePlaysItsRideWithAHopAndEachButtonGivesItsView) {
    Play play({.scene = "DemoCameras"});
    World& world = play.GetWorld();
    const auto& bicycle = *world.FindFirst<KelvoScripts::BicycleController>();
    ASSERT_TRUE(play.Until([&] { return bicycle.isBunnyHopping && bicycle.GetObject().Position().y > 0.4f; }, 4));
    play.Step(4);
    EXPECT_NEAR(bicycle.GetObject().Position().z, 2.5f, 2);
    // An up component over 0.95 means a lean of less than about 18 degrees.
    EXPECT_GT(bicycle.GetObject().Up().y, 0.95f);

    // The motorbike comes last because the checks after the loop are about its camera.
    for (const auto& [button, seer] : {std::pair{"lookRound", "Bystander"},
                                       {"lookDown", "Lookout"},
                                       {"bicycle", "BicycleRig"},
                                       {"motorbike", "MotorbikeRig"}}) {
        play.Tap(button);
        EXPECT_EQ(Camera::Main(world)->GetObject().Root().Name(), seer);
    }
    play.Step(2);
    EXPECT_LT(Distance(Camera::Main(world)->GetObject().Position(), world.FindNamed("Motorbike")->Position()), 6);
    EXPECT_LT(play.Get("MotoCamera.speedAngle").AsFloat(), 88);
}

}  // namespace
}  // namespace brakvel
