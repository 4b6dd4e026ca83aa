// A bicycle steers less hard on a slope, by the ground under it.

#include "engine/physics/Physics.h"
#include "game/bicycle/BicycleController.h"
#include "game/run/MotoInstance.h"
#include "support/Catalogue.h"
#include "support/Play.h"

namespace brakvel {
namespace {

/// A stretch of a shipped ramp, where the ground is so steep.
struct Slope {
    std::string scene;
    Vec3 where;
    float degrees;
};

class SlopeSteering : public testing::TestWithParam<int> {
protected:
    /// Degrees that the bicycle turns in a moment of full steer, rolling slowly uphill at `where`.
    float Turn(const std::string& scene, const Vec3& where, float slope) {
        Play play({.scene = scene, .preferences = {"Tut=1", Format("IndexMoto={}", GetParam())}});
        play.Step(0.5f);
        auto& bike = dynamic_cast<KelvoScripts::BicycleController&>(MotoInstance::instance->Controller());
        // On slick tyres only the steering torque turns the bicycle; grip would take up most of it.
        bike.wheelFrictionSettings.fFriction = bike.wheelFrictionSettings.rFriction = Vec2{0};
        const RayHit ground = play.GetWorld().Use<Physics>().Raycast(where + Vec3{0, 20, 0}, -upAxis).value();
        EXPECT_NEAR(AngleBetween(ground.normal, upAxis), slope, 0.1f) << "the ramp in " << scene;
        play.Place(ground.point, 0, speed);
        Object& frame = bike.GetObject();
        frame.Place(ground.point, Euler(-slope, 0, 0));
        for (RigidBody* body : frame.GetAllInTree<RigidBody>()) body->SetVelocity(frame.Forward() * speed);
        play.Step(0.1f);

        const float before = play.Bike().yaw;
        play.Hold("left", true);
        play.Step(0.3f);
        return before - play.Bike().yaw;
    }

    static constexpr float speed = 3;  ///< m/s
};
INSTANTIATE_TEST_SUITE_P(, SlopeSteering, testing::Values(alleycat, ridgeback),
                         [](const auto& info) { return bikeNames.at(info.param); });

TEST_P(SlopeSteering, WeakensWithTheSlopeOfTheRampUnderIt) {
    // The jump of the proving ground rises as 3.6 m × (along / 16 m)² from (200, 150) towards +z: 15° steep there.
    // In "Free" the big air rises straight by 3.8 m in 9.5 m from 16 m past (0, 10), and the table by 1.42 m in 9 m
    // from 6 m past (36, -60).
    const float along = std::tan(Radians(15)) * 16 * 16 / (2 * 3.6f);
    const std::vector<Slope> slopes{{"ProvingGround", {200, 0, 150 + along}, 15},
                                    {"Free", {0, 0, 10 + 20.75f}, Degrees(std::atan(3.8f / 9.5f))},
                                    {"Free", {36, 0, -60 + 10.5f}, Degrees(std::atan(1.42f / 9))}};
    const float flat = Turn("ProvingGround", {200, 0, 100}, 0);
    ASSERT_GT(flat, 5);
    for (const auto& [scene, where, degrees] : slopes) {
        const float turn = Turn(scene, where, degrees);
        EXPECT_NEAR(turn / flat, 1 - degrees / 30, 0.06f)
            << Format("{:.1f}° on a slope of {:.1f}° in {}, {:.1f}° on the flat", turn, degrees, scene, flat);
    }
}

}  // namespace
}  // namespace brakvel
