/*
 * Recomputes the source's volume on enabling and in every frame, so a changed setting is heard
 * while the sound plays.
 */
#include "game/audio/EffectVolume.h"

#include "engine/audio/AudioSource.h"
#include "game/audio/AudioControl.h"

namespace brakvel {

BRAKVEL_COMPONENT(EffectVolume);

void EffectVolume::Describe(Fields& fields) {
    REQUIRED(source);
    FIELD_IN(level, 0, 1);
}

void EffectVolume::Apply() {
    // A level of 0.5 at a setting of 0.8 gives 0.4.
    if (const auto& audio = AudioControl::Instance) source->SetVolume(audio->soundOn ? level * audio->volume : 0);
}

}  // namespace brakvel
