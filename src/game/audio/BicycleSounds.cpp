/*
 * Mixes a pedalling loop with a free-wheel loop and fires knocks from the forces in the wheel
 * joints. In each frame the loops are set from speed and throttle, then the hop input is read,
 * because it mutes the tyre knocks, and then the wheel loads are compared with thresholds. A knock
 * starts a cooldown that must reach zero before the same sound can fire again. Every level is
 * scaled by the volume in AudioControl, whose Instance must exist.
 */
#include "game/audio/BicycleSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/ConfigurableJoint.h"
#include "game/audio/AudioControl.h"
#include "game/bicycle/BicycleController.h"

namespace brakvel::KelvoScripts {

BRAKVEL_COMPONENT(BicycleSounds);

namespace {

float LoadOn(const Object& wheel) { return Length(wheel.Get<ConfigurableJoint>()->CurrentForce()); }

// Clamps before scaling, so a level of 2 at a setting of 0.5 gives 0.5 and not 1.
void SetLevel(AudioSource& source, float volume) { source.SetVolume(Clamp01(volume) * AudioControl::Instance->volume); }

void Knock(AudioSource& source, float pitch, float volume) {
    source.pitch = pitch;
    SetLevel(source, volume);
    source.Play();
}

}  // namespace

void BicycleSounds::Describe(Fields& fields) {
    REQUIRED(pedallingAudioSource);
    REQUIRED(freeWheelAudioSource);
    REQUIRED(bodyHitAudioSource);
    REQUIRED(tyreHitFAudioSource);
    REQUIRED(tyreHitRAudioSource);
    FIELD(fHitCoolDown);
    FIELD(rHitCoolDown);
    FIELD(bHitCoolDown);
    STATE(hopCoolDown);
    STATE(bicycleController);
}

void BicycleSounds::OnStart() { bicycleController = GetObject().GetInParents<BicycleController>(); }

void BicycleSounds::OnFrame() {
    MixLoops();
    // Held up while the hop charges, then drained at 5 a second, which mutes the tyre knocks for
    // about 0.2 s more.
    if (bicycleController->bunnyHopInputState == 1) hopCoolDown = 1;
    CoolDown(hopCoolDown, 5);
    const float frontLoad = LoadOn(bicycleController->FrontWheel());
    KnockTyre(*tyreHitFAudioSource, frontLoad, fHitCoolDown);
    KnockTyre(*tyreHitRAudioSource, LoadOn(bicycleController->RearWheel()), rHitCoolDown);
    KnockBody(frontLoad);
}

void BicycleSounds::MixLoops() {
    const BicycleController& bike = *bicycleController;
    const float speed = Length(bike.rb->Velocity());
    // Above 2 m/s the volumes carry over from frame to frame; below it they follow the speed
    // alone, down to silence at rest.
    if (speed > 2) {
        const float pitch = Clamp(1 + 0.05f * speed, 1, 3);
        const bool pedals = bike.rawCustomAccelerationAxis > 0 && !bike.isAirborne;
        if (pedals) pedallingAudioSource->pitch = pitch;
        // Half throttle already gives full volume. Without pedalling the loop fades by 1 a second,
        // but not below 0.2.
        pedallingVolume =
            pedals ? Clamp01(bike.customAccelerationAxis + 0.5f) : Clamp(pedallingVolume - DeltaTime(), 0.2f, 1);

        // A raw throttle between 0 and 1 passes this test and the pedalling one, so both loops can
        // sound together.
        const bool coasts = bike.rawCustomAccelerationAxis < 1 || bike.isAirborne;
        if (coasts) freeWheelAudioSource->pitch = pitch;
        freeWheelVolume = Clamp01(freeWheelVolume + (coasts ? 2 : -2) * DeltaTime());
    } else {
        pedallingVolume = freeWheelVolume = 0.25f * speed;
    }
    SetLevel(*pedallingAudioSource, pedallingVolume);
    SetLevel(*freeWheelAudioSource, freeWheelVolume);
}

void BicycleSounds::KnockTyre(AudioSource& source, float force, float& coolDown) {
    // Testing for exactly zero works because CoolDown clamps there. A force of 800 gives pitch 0.8
    // and volume 0.16; from 1000 on the volume stays at 0.2.
    if (force > 500 && coolDown == 0 && hopCoolDown == 0) {
        Knock(source, Clamp(force / 1000, 0.75f, 1.5f), std::min(force / 5000, 0.2f));
        coolDown = 1;
    }
    CoolDown(coolDown);
}

void BicycleSounds::KnockBody(float force) {
    if (force > 1000 && bHitCoolDown == 0) {
        // The force is above 1000 here, so SetLevel clamps the volume to 1 and only the pitch
        // tells a harder hit: 1500 plays at 1.5.
        Knock(*bodyHitAudioSource, force / 1000, force / 1000);
        bHitCoolDown = 1;
    }
    CoolDown(bHitCoolDown);
}

void BicycleSounds::CoolDown(float& seconds, float rate) const { seconds = Clamp01(seconds - rate * DeltaTime()); }

}  // namespace brakvel::KelvoScripts
