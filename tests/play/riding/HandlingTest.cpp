// The handling that every bike of the catalogue must have; docs/riding.md has it as a table.

#include "Ride.h"
#include "game/ads/AdsManager.h"
#include "game/garage/BikeData.h"
#include "game/hud/TutControl.h"
#include "game/run/GameManager.h"

namespace brakvel {
namespace {

class Handling : public EachBike {
protected:
    /// Metres; also leaves the bike leaning in the turn.
    float TurningRadius(const char* button, float speed) {
        ride.StartAt({100, 0, 700}, 30, speed);
        ride.Hold(button, true);
        // The throttle is switched on and off around the wanted speed, because holding it would
        // widen the turn as the bike gains speed.
        const auto keepSpeed = [&] { ride.Hold("forward", ride.Bike().speed < speed); };
        // The bike gets 1.5 seconds to settle into its lean before anything is measured.
        ride.RideFor(1.5f, keepSpeed);
        float distance = 0, turned = 0;
        BikeState last = ride.Bike();
        ride.RideFor(2, [&] {
            keepSpeed();
            const BikeState now = ride.Bike();
            distance += Distance(now.position, last.position);
            // The exchange yields the previous state and stores the new one, so it has to follow
            // the distance, which still needs the old position. Wrapping keeps a step from 179 to
            // -179 degrees at 2 instead of -358.
            turned += WrapAngle(now.yaw - std::exchange(last, now).yaw);
        });
        // Arc length over angle gives the radius: 20 metres ridden while turning 2 radians make
        // 10. The sign is that of the turn, positive to the right.
        return distance / Radians(turned);
    }
};
FOR_EACH_BIKE(Handling);

TEST_P(Handling, StandsStill) {
    const Vec3 start = ride.Bike().position;
    ride.Step(30);
    ExpectWithin("creep", Distance(ride.Bike().position, start), 0, 0.1f);
    ExpectWithin("standingRoll", ride.Bike().roll, -1, 1);
    ExpectWithin("standingPitch", ride.Bike().pitch, -2, 2);
}

TEST_P(Handling, RunsStraightToItsTopSpeedAndBrakes) {
    ride.Hold("forward", true);
    float pitch = 0;
    const auto watchPitch = [&] { pitch = std::max(pitch, std::abs(ride.Pitch())); };
    const float launch = ride.RideUntil(10, [&] {
        watchPitch();
        return ride.Bike().speed >= 10;
    });
    // The launch time is taken off, so that the top speed is read 30 seconds after the start for a
    // quick bike and a slow one alike.
    ride.RideFor(30 - launch, watchPitch);
    ExpectWithin("to10", launch, 2, 5);
    ExpectWithin("topSpeed", ride.Bike().speed, ride.IsCycle() ? 16 : 22, ride.IsCycle() ? 24 : 36);
    EXPECT_NEAR(ride.Bike().speed, GameManager::Instance->data->BikeList.at(GetParam()).Speed, 1) << "the catalogue's";
    ExpectWithin("offLine", ride.Bike().position.x, -1, 1);
    ExpectWithin("pitch", pitch, 0, 8);

    ride.Hold("forward", false);
    ride.Hold("backward", true);
    ExpectWithin("braking", ride.RideUntil(10, [&] { return ride.Bike().speed < 0.5f; }), 0, 4.5f);
    const float stop = ride.Bike().position.z;
    // The brake stays held after the stop and becomes reverse, which the next check measures as a
    // falling z.
    ride.RideFor(3);
    ExpectWithin("reversed", stop - ride.Bike().position.z, 2, 30);
    EXPECT_FALSE(ride.Crashed());
}

TEST_P(Handling, TurnsAlikeBothWaysLeansInAndRightsItself) {
    // Each row is a speed and the tightest and widest radius allowed at it. The right turn runs
    // first, because the left one must also come within 12 per cent of it: after 12 metres to the
    // right, 10.56 to 13.44 to the left.
    for (const auto& [speed, tightest, widest] : {std::array{4.f, 3.f, 8.f}, {10, 8, 20}, {18, 18, 40}}) {
        float right = 0;
        for (const float side : {1.f, -1.f}) {
            const char* button = side > 0 ? "right" : "left";
            const auto figure = [&](const char* ofRight, const char* ofLeft) {
                return Format("{}{}", side > 0 ? ofRight : ofLeft, speed);
            };
            // A left turn measures negative and the side makes it positive, so a bike that turns
            // the wrong way ends below zero and fails.
            const float radius = side * TurningRadius(button, speed);
            if (side > 0) right = radius;
            ExpectWithin(figure("radius", "leftRadius"), radius,
                         side > 0 ? tightest : std::max(tightest, right * 0.88f),
                         side > 0 ? widest : std::min(widest, right * 1.12f));
            // A right lean is a negative roll.
            if (speed > 5) ExpectWithin(figure("lean", "leftLean"), -side * ride.Bike().roll, 10, 45);
            EXPECT_LE(ride.Controller().angle, 2) << "a lean is no wheelie, " << button << speed;
            ride.Hold(button, false);
            ride.Hold("forward", false);
            ride.RideFor(3);
            ExpectWithin(figure("rollAfter", "leftRollAfter"), ride.Bike().roll, -3, 3);
            EXPECT_FALSE(ride.Crashed()) << button << speed;
        }
    }
}

TEST_P(Handling, SurvivesASlalomFlatOut) {
    ride.StartAt({0, 0, 400}, 0, ride.FindTopSpeed());
    ride.Hold("forward", true);
    float roll = 0;
    for (int swing = 0; swing < 6; ++swing) {
        ride.Hold("left", swing % 2 == 0);
        ride.Hold("right", swing % 2 == 1);
        // The last swing lasts 3 seconds, so the slip below is taken in a settled right turn and
        // not in the middle of a change of side.
        ride.RideFor(swing == 5 ? 3 : 0.7f, [&] { roll = std::max(roll, std::abs(ride.Bike().roll)); });
    }
    const Object& bike = ride.Controller().GetObject();
    ExpectWithin("slalomLean", roll, 10, 55);
    ExpectWithin("slip", AngleBetween(bike.Forward(), ride.Controller().rb->Velocity()), 0, 20);
    EXPECT_FALSE(ride.Crashed());
}

TEST_P(Handling, AHeldWheelieRisesPromptlyAndGoesOverInTheEnd) {
    for (const bool throttle : {true, false}) {
        for (const float speed : {0.f, 12.f, 20.f}) {
            const std::string run = Format("{}{}", throttle ? "Driven" : "Rolling", speed);
            ride.StartAt({0, 0, 0}, 0, speed);
            ride.Hold("forward", throttle);
            ride.Hold("wheelie", true);
            const float rise = ride.RideUntil(3, [&] { return ride.Pitch() >= 30; });
            ExpectWithin("rise" + run, rise, 0.35f, 1.4f);
            // The time to 30 degrees is added to the time from there to the crash, so the range
            // covers the whole wheelie from the first touch of the button.
            ExpectWithin("over" + run, rise + ride.RideUntil(8, [&] { return ride.Crashed(); }), 1.2f, 6);
            // A crash alone could have another cause; a pitch beyond 85 shows that the bike went
            // over backwards.
            EXPECT_GT(ride.Pitch(), 85) << run;
        }
    }
}

TEST_P(Handling, ATappedWheelieLastsOnAnyHeading) {
    for (const auto& [yaw, throttle] : {std::pair{0.f, true}, {160.f, false}, {-35.f, true}}) {
        ride.StartAt({0, 0, 700}, yaw, 8);
        ride.Hold("forward", throttle);
        // Only the longest unbroken spell above 10 degrees counts, so out of 11.5 seconds the bike
        // may lose 1.5 to the rise.
        ExpectWithin(Format("wheelieAt{}", yaw), ride.TapWheelie(11.5f), 10, 12);
        ExpectWithin(Format("driftAt{}", yaw), WrapAngle(ride.Bike().yaw - yaw), -10, 10);
        ExpectWithin(Format("landingAt{}", yaw), ride.RideUntil(9, [&] { return ride.Bike().pitch < 5; }), 0, 4);
        EXPECT_FALSE(ride.Crashed());
    }
}

TEST_P(Handling, AWheelieCanBeSteered) {
    ride.StartAt({0, 0, 700}, 0, 12);
    ride.Hold("forward", true);
    ride.TapWheelie(2);
    ride.Hold("right", true);
    // The count starts afresh in this call with the front wheel already up, so the bike may spend
    // no more than about 0.1 of the 2.5 seconds below 10 degrees.
    ExpectWithin("steeredWheelie", ride.TapWheelie(2.5f), 2.4f, 3);
    const Vec3 course = ride.Controller().rb->Velocity();
    // The run began along forwardAxis, so the angle from it to the velocity is how far the course
    // itself has bent to the right, whichever way the bike points.
    ExpectWithin("wheelieTurn", SignedAngle(forwardAxis, Horizontal(course), upAxis), 20, 170);
    ExpectWithin("wheelieSlip",
                 SignedAngle(Horizontal(course), Horizontal(ride.Controller().GetObject().Forward()), upAxis), -40, 40);
    ride.Hold("right", false);
    ride.RideFor(4);
    ExpectWithin("rollAfterWheelie", ride.Bike().roll, -3, 3);
    EXPECT_FALSE(ride.Crashed());
}

TEST_P(Handling, ALearnersWheelieReachesThirtyDegreesAndAMotorbikeNeverGoesOver) {
    TutControl::Instance->is5 = AdsManager::instance->isDoneTut = false;
    for (const bool throttle : {true, false}) {
        ride.StartAt({0, 0, 0}, 0, 0);
        ride.Hold("forward", throttle);
        ride.Hold("wheelie", true);
        int highest = 0;
        ride.RideFor(7, [&] { highest = std::max(highest, ride.Controller().angle); });
        // The bicycle may pass the vertical, being held only to 180, while the motorbike must stay
        // within 75; neither may crash.
        ExpectWithin(throttle ? "learnerDriven" : "learnerRolling", highest, 32, ride.IsCycle() ? 180 : 75);
        EXPECT_FALSE(ride.Crashed());
    }
}

TEST_P(Handling, TheJumpCanBeLandedStraightAndWithAFlipThatPays) {
    const float topSpeed = ride.FindTopSpeed();
    for (const int flips : {0, 1}) {
        const float before = ride.Balance();
        ride.Jump(topSpeed, flips);
        EXPECT_FALSE(ride.Crashed()) << flips;
        // The pitch counts whole turns, so a landed flip reads about 360 and a straight jump about
        // 0.
        ExpectWithin(Format("pitchAfter{}Flips", flips), ride.Pitch() - 360 * flips, -15, 15);
        ExpectWithin(Format("speedAfter{}Flips", flips), ride.Bike().speed, topSpeed * 0.25f, topSpeed);
        // A flip pays 25, and up to 12 more is allowed for other earnings: 0 to 12 without a flip,
        // 25 to 37 with one.
        ExpectWithin(Format("payFor{}Flips", flips), ride.Balance() - before, 25 * flips, 25 * flips + 12);
    }
}

}  // namespace
}  // namespace brakvel
