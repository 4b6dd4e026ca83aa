#pragma once

#include "engine/scene/Component.h"

namespace brakvel {
class AudioSource;
}

namespace brakvel::KelvoScripts {

class BicycleController;

/// The chain and the free wheel, and the knocks of a hard landing.
class BicycleSounds : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;

    Handle<AudioSource> pedallingAudioSource, freeWheelAudioSource;
    Handle<AudioSource> bodyHitAudioSource, tyreHitFAudioSource, tyreHitRAudioSource;
    float fHitCoolDown = 0, rHitCoolDown = 0, bHitCoolDown = 0, hopCoolDown = 0;  ///< seconds
    Handle<BicycleController> bicycleController;

private:
    void MixLoops();
    void KnockTyre(AudioSource& source, float force, float& coolDown);
    void KnockBody(float force);
    void CoolDown(float& seconds, float rate = 1) const;

    float pedallingVolume = 0, freeWheelVolume = 0;  ///< before the volume setting
};

}  // namespace brakvel::KelvoScripts
