#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

struct Playback;
struct SoundClip;

/// Plays its clip, and any number of one-shots over it. It behaves the same with and without a sound device, and
/// falls silent when it is disabled.
class AudioSource : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// From the start.
    void Play();
    /// Leaves the one-shots to ring out.
    void Stop();
    void PlayOneShot(const Asset<SoundClip>& sound, float volumeScale = 1);
    bool IsPlaying() const;

    float Volume() const { return volume; }
    /// Clamped to 0..1.
    void SetVolume(float newVolume) { volume = Clamp01(newVolume); }

    Asset<SoundClip> clip;
    bool loop = false;
    bool playOnEnable = false;
    float pitch = 1;
    float range = 0;                ///< metres over which it fades out, heard from its direction; 0 is heard everywhere
    bool silentWhenFrozen = false;  ///< while the time scale is 0

private:
    float volume = 1;
    std::weak_ptr<Playback> playback;
};

}  // namespace brakvel
