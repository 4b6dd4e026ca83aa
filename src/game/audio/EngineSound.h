#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

class AudioSource;
class BikeController;

/// Makes the loop on its object follow the throttle and the speed of the bike. In the garage it is silent.
class EngineSound : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;

    Handle<BikeController> motoController;  ///< the bike above it, unless set
    Curve engineRPM;                        ///< added pitch by the engine's position
    float EngineFlow = 1;                   ///< how fast pitch and volume follow, per second
    float vol = 1;                          ///< the volume setting

protected:
    virtual void OnThrottle() = 0;
    virtual void InAir() = 0;
    virtual void Coasting() = 0;

    /// The share of the way that this frame covers.
    float Flow() const { return Clamp01(DeltaTime() * EngineFlow); }
    /// Under throttle the pitch picks up from where the last throttle frame left it.
    void Rev(float enginePosition);
    void PitchTowards(float pitch);
    void VolumeTowards(float volume);

    Handle<AudioSource> source;

private:
    float prevPitch = 0;
};

}  // namespace brakvel
