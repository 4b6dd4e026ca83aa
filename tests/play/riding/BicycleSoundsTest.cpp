/*
 * Rides the ridgeback and reads its audio sources to check how pedalling, freewheeling and landing
 * sound. The fixture owns one ride and keeps references into its bicycle; the tests set a speed or
 * a drop, let time pass and compare volumes or knocks.
 */
#include "Ride.h"
#include "engine/audio/AudioSource.h"
#include "game/audio/AudioControl.h"
#include "game/audio/BicycleSounds.h"
#include "game/bicycle/BicycleController.h"

namespace brakvel {
namespace {

struct BicycleSounds : testing::Test {
    float Level(const Handle<AudioSource>& source) const { return source->Volume() / AudioControl::Instance->volume; }
    /// Whether each tyre knocked in that time.
    std::pair<bool, bool> Listen(float seconds) {
        // The flags latch, so a knock that ends before the listening does still counts.
        bool front = false, rear = false;
        ride.RideFor(seconds, [&] {
            front |= sounds.tyreHitFAudioSource->IsPlaying();
            rear |= sounds.tyreHitRAudioSource->IsPlaying();
        });
        return {front, rear};
    }

    // This must stay the first member: the two references below are initialised from it.
    Ride ride{ridgeback};
    KelvoScripts::BicycleController& bicycle = static_cast<KelvoScripts::BicycleController&>(ride.Controller());
    const KelvoScripts::BicycleSounds& sounds = *bicycle.GetObject().GetInTree<KelvoScripts::BicycleSounds>();
};

TEST_F(BicycleSounds, ThePedalsAndTheFreeWheelTakeTurns) {
    ride.StartAt({0, 0, 0}, 0, 1);
    ride.RideFor(0.1f);
    const float crawl = ride.Bike().speed;
    // At a crawl both sounds follow the speed: 1 m/s gives each a level of about 0.25.
    EXPECT_NEAR(Level(sounds.pedallingAudioSource), 0.25f * crawl, 0.02f);
    EXPECT_NEAR(Level(sounds.freeWheelAudioSource), 0.25f * crawl, 0.02f);

    ride.StartAt({0, 0, 100}, 0, 8);
    ride.Hold("forward", true);
    ride.RideFor(1.5f);
    EXPECT_GT(Level(sounds.pedallingAudioSource), 0.95f);
    EXPECT_LT(Level(sounds.freeWheelAudioSource), 0.05f);
    EXPECT_GT(sounds.pedallingAudioSource->pitch, 1.3f) << "it rises with the speed";

    ride.Hold("forward", false);
    ride.RideFor(1.5f);
    EXPECT_NEAR(Level(sounds.pedallingAudioSource), 0.2f, 0.02f);
    EXPECT_GT(Level(sounds.freeWheelAudioSource), 0.95f);
}

TEST_F(BicycleSounds, AHardLandingKnocksBothTyresUnlessAHopIsCharging) {
    EXPECT_EQ(Listen(3), std::pair(false, false)) << "standing";
    for (const bool chargingHop : {false, true}) {
        // The drop from 1.2 metres is the same in both passes, so only the hop's state can silence
        // the tyres.
        ride.StartAt({0, 1.2f, 300}, 0, 4);
        bicycle.bunnyHopInputState = chargingHop ? 1 : 0;
        EXPECT_EQ(Listen(1.5f), std::pair(!chargingHop, !chargingHop)) << chargingHop;
        bicycle.bunnyHopInputState = 0;
        ride.RideFor(1);
    }
}

}  // namespace
}  // namespace brakvel
