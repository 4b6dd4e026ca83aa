/*
 * Keeps the music switch, the sound switch and the volume, stores each change and applies it to
 * the audio sources. OnCreate feeds the stored values through the same setters that later changes
 * use, so fields, preferences and sources agree from the start. One-shot effects share one source
 * and test soundOn as they are played. The engine source belongs to the bike and is taken over by
 * ChangeBike.
 */
#include "game/audio/AudioControl.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/storage/Preferences.h"
#include "game/run/GameManager.h"
#include "game/run/MotoInstance.h"

namespace brakvel {

BRAKVEL_COMPONENT(AudioControl);

void AudioControl::Describe(Fields& fields) {
    REQUIRED(musicSource);
    REQUIRED(fxSource);
    REQUIRED(scrapSource);
    FIELD(button);
    FIELD(unlock);
    FIELD(hit);
    FIELD(onCrash);
    FIELD(hurt);
    FIELD(cash);
    FIELD(coin);
    FIELD(combos);
    FIELD(soundOnStr);
    FIELD(musicOnStr);
    FIELD(volumeStr);
    STATE(soundOn);
    STATE(musicOn);
    STATE(volume);
    STATE(bikeAudio);
    OPERATION(PlayButton);
    OPERATION(PlayScrap);
    OPERATION(StopScrap);
}

void AudioControl::OnCreate() {
    Instance = this;
    GetObject().MakePersistent();
    const Preferences& preferences = Use<Preferences>();
    // The fallbacks of 1 give music, sound and full volume when nothing is stored yet.
    TurnMusic(preferences.GetInt(musicOnStr, 1) == 1);
    TurnSound(preferences.GetInt(soundOnStr, 1) == 1);
    SetVolume(preferences.GetFloat(volumeStr, 1));
}

void AudioControl::TurnMusic(bool isOn) {
    musicOn = isOn;
    Use<Preferences>().SetInt(musicOnStr, isOn);
    isOn ? musicSource->Play() : musicSource->Stop();
}

void AudioControl::TurnSound(bool isOn) {
    soundOn = isOn;
    Use<Preferences>().SetInt(soundOnStr, isOn);
    fxSource->SetEnabled(isOn);
    // The scrape has a source of its own, which disabling fxSource does not reach. Turning the
    // sound on again leaves it silent until the next PlayScrap.
    if (!isOn) StopScrap();
    // ApplyToEngine uses bikeAudio unchecked, so its callers test it first.
    if (bikeAudio && MotoInstance::instance && GameManager::Instance) ApplyToEngine();
}

void AudioControl::SetVolume(float v) {
    // Clamped before it is stored: 1.4 is kept as 1.
    volume = Clamp01(v);
    Use<Preferences>().SetFloat(volumeStr, volume);
    for (const auto& source : {fxSource, scrapSource, musicSource, bikeAudio})
        if (source) source->SetVolume(volume);
}

void AudioControl::ChangeBike() {
    // MotoInstance::instance must be set here. A bike without an engine sound leaves bikeAudio
    // empty.
    bikeAudio = MotoInstance::instance->bikeAudio;
    if (bikeAudio) ApplyToEngine();
}

void AudioControl::ApplyToEngine() {
    bikeAudio->GetObject().SetActive(soundOn);
    bikeAudio->Play();
}

void AudioControl::PlayFx(const Asset<SoundClip>& au) {
    if (soundOn) fxSource->PlayOneShot(au);
}

void AudioControl::PlayFx(const Asset<SoundClip>& au, float perVol) {
    if (soundOn) fxSource->PlayOneShot(au, volume * perVol);
}

void AudioControl::PlayCombo() {
    if (!combos.empty()) PlayFx(GetRandom().Pick(combos));
}

void AudioControl::PlayScrap() {
    if (soundOn) scrapSource->SetEnabled(true);
}

void AudioControl::StopScrap() { scrapSource->SetEnabled(false); }

}  // namespace brakvel
