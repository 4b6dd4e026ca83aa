#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

class AudioSource;

/// Puts a sound of the world, such as the siren, under the player's sound switch and volume.
class EffectVolume : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { Apply(); }
    void OnFrame() override { Apply(); }

    Handle<AudioSource> source;
    float level = 1;  ///< at full volume

private:
    void Apply();
};

}  // namespace brakvel
