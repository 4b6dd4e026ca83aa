/*
 * Starts and stops sounds in the Mixer on behalf of one component. Play keeps a weak link to the
 * Playback it begins, so Stop and IsPlaying concern that one alone; one-shots leave no link and
 * end by themselves or through StopAll.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundClip.h"

namespace brakvel {

BRAKVEL_COMPONENT(AudioSource);

void AudioSource::Describe(Fields& fields) {
    FIELD(clip);
    FIELD(loop);
    FIELD(playOnEnable);
    FIELD_IN(volume, 0, 1);
    FIELD_IN(pitch, 0.05, 10);
    FIELD_IN(range, 0, 10000);
    FIELD(silentWhenFrozen);
    OPERATION(Play);
    OPERATION(Stop);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Use<Mixer>().StopAll(*this); }

void AudioSource::Play() {
    // The link is about to be overwritten, after which Stop could no longer reach the old
    // playback.
    Stop();
    if (clip && IsLive()) playback = Use<Mixer>().Begin({.source = this, .clip = clip, .loops = loop});
}

void AudioSource::Stop() {
    if (const auto current = playback.lock()) current->ended = true;
}

void AudioSource::PlayOneShot(const Asset<SoundClip>& sound, float volumeScale) {
    if (sound && IsLive()) Use<Mixer>().Begin({.source = this, .clip = sound, .volumeScale = volumeScale});
}

bool AudioSource::IsPlaying() const {
    const auto current = playback.lock();
    return current && !current->ended;
}

}  // namespace brakvel
